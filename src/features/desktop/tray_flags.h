#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// The tray's small flag pictures: each country's vector flag stretched to 96 × 72 and sent once as
// PNG. A flag that fails to render is neither cached nor tried again by the caller.
class TrayFlags final {
public:
    explicit TrayFlags(QString assetFolder = QStringLiteral(":/Orva/assets/flags")) : m_folder(std::move(assetFolder))
    {
    }

    [[nodiscard]] std::optional<QByteArray> png(const QString &code);
    bool isPending(const QString &code) const { return !code.isEmpty() && !m_sent.contains(code.toLower()); }
    void markSent(const QString &code) { m_sent.insert(code.toLower()); }

private:
    QString m_folder;
    QHash<QString, QByteArray> m_cache;
    QSet<QString> m_sent;
};
