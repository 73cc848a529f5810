#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSize>

#include <QWindow>

// The desktop window: size, position, resizable and maximizable flags, show, focus, hide, and
// prevent-close (the close button then reports a close request instead of closing).
class WindowControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(WindowControl)
    Q_PROPERTY(bool preventClose READ preventClose WRITE setPreventClose NOTIFY preventCloseChanged)
    Q_PROPERTY(bool attached READ isAttached NOTIFY attachedChanged)
public:
    static inline const QSize initialSize{900, 700};

    // No default constructor: QML would make a window layer of its own instead of asking create().
    explicit WindowControl(QObject *parent) : QObject(parent) {}
    static WindowControl *create(QQmlEngine *, QJSEngine *);

    // The window this layer drives; the root view hands it over once.
    Q_INVOKABLE void attach(QWindow *window);
    bool isAttached() const { return !m_window.isNull(); }

    // The start-up options: 900 × 700, centred on its screen, the system's normal title bar.
    Q_INVOKABLE void applyInitialOptions();
    Q_INVOKABLE void setResizable(bool resizable);
    Q_INVOKABLE void setMaximizable(bool maximizable);
    Q_INVOKABLE void show();
    Q_INVOKABLE void focus();
    Q_INVOKABLE void hide();
    // Start-up's show step: fixed size, not maximizable, shown and focused.
    Q_INVOKABLE void showPrepared();

    bool preventClose() const { return m_preventClose; }
    void setPreventClose(bool prevent);

Q_SIGNALS:
    void preventCloseChanged();
    void attachedChanged();
    // The close button was pressed while prevent-close is set; the window stayed open.
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWindow> m_window;
    bool m_preventClose = false;
};
