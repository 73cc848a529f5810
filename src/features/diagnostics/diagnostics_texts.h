#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The text forms of DiagnosticsText for the diagnostics views.
class DiagnosticsTexts final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(DiagnosticsTexts)
public:
    explicit DiagnosticsTexts(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString paddedLevel(const QString &level);
    Q_INVOKABLE static QString bytes(double n);
};
