#pragma once

#include <QString>

#include <memory>

// What the client tells about the computer it runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual QString computerName() const = 0;
    virtual QString productName() const = 0; // e.g. "Windows 11 Pro"

    // The platform's source (Windows: the computer name and the registry's product name).
    static std::shared_ptr<DeviceInfo> platformDefault();
};

// Fixed answers, for tests.
class FixedDeviceInfo final : public DeviceInfo {
public:
    FixedDeviceInfo(QString computer, QString product) : m_computer(std::move(computer)), m_product(std::move(product))
    {
    }
    QString computerName() const override { return m_computer; }
    QString productName() const override { return m_product; }

private:
    QString m_computer;
    QString m_product;
};
