#pragma once

#include <QObject>
#include <QQmlEngine>

// The registry as seen from QML: `Di.get("ConnectCubit")` for long-lived holders (null when the
// type is not registered) and `Di.create("LoginCubit", page)` for a per-screen holder that the
// page owns and that closes with it.
class DiQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Di)
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(DiQml)
public:
    explicit DiQml(QObject *parent = nullptr) : QObject(parent) {}
    static DiQml *create(QQmlEngine *, QJSEngine *) { return new DiQml(); }

    Q_INVOKABLE QObject *get(const QString &className) const;
    Q_INVOKABLE QObject *create(const QString &className, QObject *parent) const;
    Q_INVOKABLE bool has(const QString &className) const;
};
