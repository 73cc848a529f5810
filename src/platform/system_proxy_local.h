#pragma once

#include "platform/platform_error.h"

#include "platform/system_proxy.h"

#include <QString>

#include <optional>

// The system proxy of this machine, kept as the Windows values in a small JSON record file in the
// application's data folder, so the whole road (set, clear, stale guard) runs and can be checked.
class LocalSystemProxy final : public SystemProxy {
public:
    struct Record {
        std::optional<int> proxyEnable;
        std::optional<QString> proxyServer;
        std::optional<QString> proxyOverride;
        bool operator==(const Record &) const = default;
    };

    explicit LocalSystemProxy(QString recordFile);
    static QString defaultRecordFile();

    QCoro::Task<PlatformResult<void>> set(QString host, int port, QString bypass) override;
    QCoro::Task<PlatformResult<ClearOutcome>> clearOnce() override;
    QCoro::Task<PlatformResult<QString>> readEnabled() override;
    QCoro::Task<PlatformResult<QString>> readServer() override;

    const QString &recordFile() const { return m_file; }
    [[nodiscard]] static Record readRecord(const QString &file);
    [[nodiscard]] static bool writeRecord(const QString &file, const Record &record, QString *error = nullptr);

private:
    QString m_file;
};
