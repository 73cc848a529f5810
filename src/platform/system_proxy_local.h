#pragma once

#include "system_proxy.h"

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

    QCoro::Task<std::expected<void, QString>> set(QString host, int port, QString bypass) override;
    QCoro::Task<std::expected<ClearOutcome, QString>> clearOnce() override;
    QCoro::Task<std::expected<QString, QString>> readEnabled() override;
    QCoro::Task<std::expected<QString, QString>> readServer() override;

    const QString &recordFile() const { return m_file; }
    [[nodiscard]] static Record readRecord(const QString &file);
    [[nodiscard]] static bool writeRecord(const QString &file, const Record &record, QString *error = nullptr);

private:
    QString m_file;
};
