#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

// The connection's status as the tray shows it. The tray channel carries it as text ("connected"),
// because the runner's side is a separate program in the product; the popover and the menu read it
// as this kind, so a misspelt name is a build or lint error rather than a silent "not connected".
namespace TrayStatusEnum {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrayStatus)
enum class TrayStatus { Disconnected, Connecting, Connected, Disconnecting, Error };
Q_ENUM_NS(TrayStatus)
} // namespace TrayStatusEnum

using TrayStatusEnum::TrayStatus;

// The routing mode as the tray shows it; the channel carries it as text too ("rule", "global",
// "direct").
namespace TrayModeEnum {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrayMode)
enum class TrayMode { Rule, Global, Direct };
Q_ENUM_NS(TrayMode)
} // namespace TrayModeEnum

using TrayModeEnum::TrayMode;

namespace TrayStatusText {
// "connected", "connecting", "disconnected", "disconnecting", "error".
[[nodiscard]] QString wireName(TrayStatus status);
// Text the channel does not know (or no text at all) reads as not connected, as the tray shows it.
[[nodiscard]] TrayStatus fromWire(const QVariant &value);
// The key of the status's shown text among the tray's labels ("statusConnected").
[[nodiscard]] QString labelKey(TrayStatus status);
} // namespace TrayStatusText

namespace TrayModeText {
// Text the channel does not know (or no text at all) reads as rule mode, as the tray shows it.
[[nodiscard]] TrayMode fromWire(const QVariant &value);
} // namespace TrayModeText
