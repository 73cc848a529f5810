#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// The consent screen's one action: store the agreement, then leave for "/home" when a token is
// stored, else for "/login". `submitting` is never cleared: the screen is left at the end.
class ConsentController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_DISABLE_COPY_MOVE(ConsentController)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
public:
    explicit ConsentController(QObject *parent = nullptr);

    bool submitting() const { return m_submitting; }
    Q_INVOKABLE void agree();
    QCoro::Task<> agreeAsync();

Q_SIGNALS:
    void submittingChanged();

private:
    bool m_submitting = false;
};
