#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

// What the programme's screens need besides the holder: the language picker of the server's texts,
// the ledger time and the glyphs of the icon font, named by role.
class TrailmarkKit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(TrailmarkKit)
    Q_PROPERTY(QString receipt READ receipt CONSTANT)       // reward history
    Q_PROPERTY(QString storefront READ storefront CONSTANT) // points store entry
    Q_PROPERTY(QString chevronRight READ chevronRight CONSTANT)
    Q_PROPERTY(QString schedule READ schedule CONSTANT) // check-in time note
    Q_PROPERTY(QString taskAlt READ taskAlt CONSTANT)   // every task done
public:
    explicit TrailmarkKit(QObject *parent = nullptr) : QObject(parent) {}

    static QString receipt() { return QString(QChar(0xe8b0)); }
    static QString storefront() { return QString(QChar(0xea12)); }
    static QString chevronRight() { return QString(QChar(0xe5cc)); }
    static QString schedule() { return QString(QChar(0xe8b5)); }
    static QString taskAlt() { return QString(QChar(0xe2e6)); }

    // The text of `lookup` (language code → text) for `language`, else for "en" (each trimmed, the
    // first that is not blank), else `fallback` as it is (undefined stays undefined).
    Q_INVOKABLE static QVariant pick(const QString &language, const QVariantMap &lookup, const QVariant &fallback);
    // Local "yyyy-MM-dd HH:mm" of milliseconds since the epoch; the year without leading zeros.
    Q_INVOKABLE static QString formatTime(double msSinceEpoch);
};
