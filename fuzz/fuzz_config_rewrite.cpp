// The tunnel configuration rewrite: never fails a load, and a second pass changes nothing (a pass
// that keeps adding rules would grow the configuration at every connect).
#include "features/connect/vpn_config_loader.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString once = rewriteNodeRoutes(input);
    const QString twice = rewriteNodeRoutes(once);
    if (twice != once) {
        std::fprintf(stderr, "rewrite is not idempotent\nonce:  %s\ntwice: %s\n", qPrintable(once), qPrintable(twice));
        std::abort();
    }
    (void)injectNodeDirectRoute(input);
    (void)excludeNodeIpsFromTun(input);
    return 0;
}
