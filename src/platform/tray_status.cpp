#include "platform/tray_status.h"

#include <QMetaEnum>

namespace TrayStatusText {

QString wireName(TrayStatus status)
{
    const char *key = QMetaEnum::fromType<TrayStatus>().valueToKey(static_cast<int>(status));
    return key ? QString::fromLatin1(key).toLower() : QStringLiteral("disconnected");
}

TrayStatus fromWire(const QVariant &value)
{
    const QString text = value.toString();
    const QMetaEnum meta = QMetaEnum::fromType<TrayStatus>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (QString::fromLatin1(meta.key(i)).toLower() == text)
            return static_cast<TrayStatus>(meta.value(i));
    }
    return TrayStatus::Disconnected;
}

QString labelKey(TrayStatus status)
{
    const char *key = QMetaEnum::fromType<TrayStatus>().valueToKey(static_cast<int>(status));
    return QStringLiteral("status") + QString::fromLatin1(key ? key : "Disconnected");
}

} // namespace TrayStatusText
