#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <functional>

// The consent screen's one action: store the agreement, then leave for "/home" when a token is
// stored, else for "/login". `submitting` is never cleared: the screen is left at the end.
class ConsentController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_DISABLE_COPY_MOVE(ConsentController)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
public:
    struct Deps {
        std::function<void()> accept;                // stores the agreement
        std::function<QCoro::Task<bool>()> signedIn; // whether a token is stored
        std::function<void(const QString &)> goTo;   // replaces the route stack
    };

    ConsentController(Deps deps, QObject *parent);
    // The consent page makes this holder itself; the composition root supplies the dependencies
    // (src/app/session_composition.cpp).
    explicit ConsentController(QObject *parent = nullptr);

    bool submitting() const { return m_submitting; }
    Q_INVOKABLE void agree();
    QCoro::Task<> agreeAsync();

Q_SIGNALS:
    void submittingChanged();

private:
    Deps m_deps;
    bool m_submitting = false;
};
