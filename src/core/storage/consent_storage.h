#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

class Preferences;

// Whether the user agreed to the data practices. Once given, consent stays given (also across
// sign-out); the client never resets it.
class ConsentStorage final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("From the registry")
    Q_DISABLE_COPY_MOVE(ConsentStorage)
    Q_PROPERTY(bool accepted READ isAccepted NOTIFY acceptedChanged)
public:
    explicit ConsentStorage(std::shared_ptr<Preferences> preferences, QObject *parent = nullptr);

    bool isAccepted() const;
    Q_INVOKABLE void accept();

Q_SIGNALS:
    void acceptedChanged();

private:
    std::shared_ptr<Preferences> m_preferences;
};
