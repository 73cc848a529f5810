#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QString>

#include <memory>
#include <optional>

class DeviceInfo;

// Which computer signs in: the cleaned computer name, looked up once per run and shared by every
// request that waits for it.
class DeviceContext final {
public:
    explicit DeviceContext(std::shared_ptr<DeviceInfo> deviceInfo);

    // The cleaned computer name; nothing when it is unknown or folds to nothing. Any error of the
    // lookup also gives nothing, and the answer is kept for the rest of the run.
    QCoro::Task<std::optional<QString>> deviceName();

    // The computer name as ASCII a header can carry: control characters become spaces, letters
    // with diacritics lose them, typographic punctuation becomes its ASCII form, anything else
    // beyond ASCII goes; white space runs shrink to one space; at most 64 characters.
    [[nodiscard]] static std::optional<QString> sanitizeDeviceName(const std::optional<QString> &input);

    static constexpr int kMaxLength = 64;

private:
    std::shared_ptr<DeviceInfo> m_deviceInfo;
    std::optional<QFuture<std::optional<QString>>> m_lookup;
};
