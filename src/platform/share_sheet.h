#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// Sharing plain text. The desktop has no system share sheet: the text goes to the clipboard and
// the caller tells the user so. Also reads the clipboard's plain text for paste buttons.
class ShareSheet final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ShareSheet(QObject *parent = nullptr) : QObject(parent) {}
    // True when the text was handed on (here: copied).
    Q_INVOKABLE bool share(const QString &text) const;
    Q_INVOKABLE void copy(const QString &text) const;
    Q_INVOKABLE QString clipboardText() const;
};
