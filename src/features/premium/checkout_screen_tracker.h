#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class CheckoutCubit;

// Which checkout-pending pages are showing, app-wide: the home shell does not resume a stored order
// while one is, and the return link from the browser makes the newest one poll at once.
class CheckoutScreenTracker final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("App-wide: made by the composition root")
    Q_DISABLE_COPY_MOVE(CheckoutScreenTracker)
    Q_PROPERTY(int showingCount READ showingCount NOTIFY showingCountChanged)
public:
    explicit CheckoutScreenTracker(QObject *parent) : QObject(parent) {}

    int showingCount() const { return m_showing; }
    // A page mounted with its holder, and the same page going away.
    Q_INVOKABLE void attach(CheckoutCubit *cubit);
    Q_INVOKABLE void detach(CheckoutCubit *cubit);
    // One immediate poll on the most recently mounted page; nothing when none is showing.
    Q_INVOKABLE void pollNowIfShowing();

Q_SIGNALS:
    void showingCountChanged();

private:
    int m_showing = 0;
    QPointer<CheckoutCubit> m_active;
};
