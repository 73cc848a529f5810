#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// Runs a piece of QML once on the next turn of the event loop, however often it was asked for in
// this one: a burst of model changes ends in one `due`, after the views have taken them in.
// Not final: QML derives from the types it creates.
class DeferredCall : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_DISABLE_COPY_MOVE(DeferredCall)

public:
    explicit DeferredCall(QObject *parent = nullptr);

    Q_INVOKABLE void schedule();

Q_SIGNALS:
    void due();

private:
    bool m_pending = false;
};
