// The VPN core's output and log stream: bytes split into lines (cut at the line cap), ANSI codes
// stripped, levels read, and stored log records read back.
#include "core/utils/json_reader.h"
#include "features/connect/clash_log_entry.h"
#include "features/connect/clash_log_store.h"
#include "platform/command_runner.h"
#include "tunlink/tunlink.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    LineSplitter splitter([](const QString &line) {
        if (line.size() > LineSplitter::kMaxLineLength)
            std::abort();
        (void)ClashLogStore::levelForTunnelLine(Tunlink::stripAnsi(line).trimmed());
    });
    // Fed in two pieces, so a line (or a character) split between reads is covered too.
    const qsizetype half = bytes.size() / 2;
    splitter.feed(bytes.first(half));
    splitter.feed(bytes.sliced(half));
    splitter.finish();

    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray());
    try {
        if (doc.isObject())
            (void)ClashLogEntry::fromJson(doc.object()).toJsonBytes();
    } catch (const JsonReadError &) {
    }
    return 0;
}
