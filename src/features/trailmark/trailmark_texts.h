#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

// Texts of the programme's screens made from the server's records: the language picker of its
// localized texts and the ledger time.
class TrailmarkTexts final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(TrailmarkTexts)
public:
    explicit TrailmarkTexts(QObject *parent = nullptr) : QObject(parent) {}

    // The text of `lookup` (language code → text) for `language`, else for "en" (each trimmed, the
    // first that is not blank), else `fallback` as it is (undefined stays undefined).
    Q_INVOKABLE static QVariant pick(const QString &language, const QVariantMap &lookup, const QVariant &fallback);
    // Local "yyyy-MM-dd HH:mm" of milliseconds since the epoch; the year without leading zeros.
    Q_INVOKABLE static QString formatTime(double msSinceEpoch);
};
