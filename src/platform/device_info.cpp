/*
 * Chooses at compile time what stands behind platformDefault(): the separate Windows factory under
 * Q_OS_WIN, elsewhere a stateless class that asks QSysInfo afresh on each call.
 */
#include "platform/device_info.h"

#include <QSysInfo>

#ifdef Q_OS_WIN
std::shared_ptr<DeviceInfo> makeWindowsDeviceInfo(); // windows/device_info_windows.cpp
#endif

namespace {
class QtDeviceInfo final : public DeviceInfo {
public:
    QString computerName() const override { return QSysInfo::machineHostName(); }
    QString productName() const override { return QSysInfo::prettyProductName(); }
};
} // namespace

std::shared_ptr<DeviceInfo> DeviceInfo::platformDefault()
{
#ifdef Q_OS_WIN
    return makeWindowsDeviceInfo();
#else
    return std::make_shared<QtDeviceInfo>();
#endif
}
