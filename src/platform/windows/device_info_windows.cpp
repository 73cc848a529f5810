/*
 * Reads the computer name from the Win32 API and the Windows product name from the registry, each
 * with QSysInfo as its fallback.
 */
#include "platform/device_info.h"

#include <QSettings>
#include <QSysInfo>

#include <windows.h>

namespace {
class WindowsDeviceInfo final : public DeviceInfo {
public:
    QString computerName() const override
    {
        wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1];
        // Goes in as the buffer's capacity with the terminator and comes back as the name's length
        // without it.
        DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
        if (GetComputerNameW(buffer, &size))
            return QString::fromWCharArray(buffer, int(size));
        return QSysInfo::machineHostName();
    }
    QString productName() const override
    {
        const QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                            QSettings::NativeFormat);
        const QString name = key.value(QStringLiteral("ProductName")).toString();
        return name.isEmpty() ? QSysInfo::prettyProductName() : name;
    }
};
} // namespace

std::shared_ptr<DeviceInfo> makeWindowsDeviceInfo()
{
    return std::make_shared<WindowsDeviceInfo>();
}
