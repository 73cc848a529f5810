# Instrumentation for fuzzing. With clang as the compiler, libFuzzer's own coverage
# (-fsanitize=fuzzer). With gcc, whose coverage hooks libFuzzer does not read, the comparison hooks
# (trace-cmp) feed libFuzzer's value profile, and its driver comes from clang's runtime library
# (libclang-rt-14-dev): clang must be installed, the project itself may still be built by gcc.
set(ORVA_FUZZ_SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(${ORVA_FUZZ_SANITIZE} -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=address,undefined)
  set(ORVA_FUZZ_ENGINE -fsanitize=fuzzer)
else()
  find_program(ORVA_CLANG NAMES clang clang-14)
  if(NOT ORVA_CLANG)
    message(FATAL_ERROR "ORVA_FUZZ needs clang (for libFuzzer); install clang and libclang-rt-14-dev")
  endif()
  execute_process(COMMAND ${ORVA_CLANG} -print-file-name=libclang_rt.fuzzer-x86_64.a
                  OUTPUT_VARIABLE ORVA_LIBFUZZER OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${ORVA_LIBFUZZER}")
    file(GLOB ORVA_LIBFUZZER /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a)
    list(GET ORVA_LIBFUZZER 0 ORVA_LIBFUZZER)
  endif()
  if(NOT EXISTS "${ORVA_LIBFUZZER}")
    message(FATAL_ERROR "ORVA_FUZZ: libFuzzer not found; install libclang-rt-14-dev")
  endif()
  add_compile_options(${ORVA_FUZZ_SANITIZE} -fsanitize-coverage=trace-cmp)
  add_link_options(-fsanitize=address,undefined)
  set(ORVA_FUZZ_ENGINE ${ORVA_LIBFUZZER})
endif()
