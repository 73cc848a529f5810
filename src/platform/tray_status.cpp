/*
 * Maps the tray channel's lower-case text to the status and mode kinds and back through the enums'
 * own key names, so renaming an enumerator also changes its wire text.
 */
#include "platform/tray_status.h"

#include <QMetaEnum>

namespace {

// The kind whose key, in lower case, is `value`'s text; `fallback` for any other text.
template <typename Kind> Kind kindOfWireName(const QVariant &value, Kind fallback)
{
    const QString text = value.toString();
    const QMetaEnum meta = QMetaEnum::fromType<Kind>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        // Only the key is lowered, so "connected" finds Connected while "CONNECTED" ends in the
        // fallback.
        if (QString::fromLatin1(meta.key(i)).toLower() == text)
            return static_cast<Kind>(meta.value(i));
    }
    return fallback;
}

} // namespace

namespace TrayStatusText {

QString wireName(TrayStatus status)
{
    const char *key = QMetaEnum::fromType<TrayStatus>().valueToKey(static_cast<int>(status));
    return key ? QString::fromLatin1(key).toLower() : QStringLiteral("disconnected");
}

TrayStatus fromWire(const QVariant &value)
{
    return kindOfWireName(value, TrayStatus::Disconnected);
}

QString labelKey(TrayStatus status)
{
    // The key keeps its capital here, so Connected gives "statusConnected"; a value outside the
    // enum gives "statusDisconnected".
    const char *key = QMetaEnum::fromType<TrayStatus>().valueToKey(static_cast<int>(status));
    return QStringLiteral("status") + QString::fromLatin1(key ? key : "Disconnected");
}

} // namespace TrayStatusText

namespace TrayModeText {

TrayMode fromWire(const QVariant &value)
{
    return kindOfWireName(value, TrayMode::Rule);
}

} // namespace TrayModeText
