#pragma once

#include "embedding/plugin_host_api.h"

#if defined(_WIN32)
#define TUNLINK_PLUGIN_EXPORT __declspec(dllexport)
#else
#define TUNLINK_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The library's only export: the host calls it once with the registrar it made for this plug-in.
TUNLINK_PLUGIN_EXPORT void TunlinkPluginCApiRegisterWithRegistrar(OrvaPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
