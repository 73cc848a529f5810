#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSizeF>

// Sizes that scale with the window. The design size is the window's own logical size, taken again
// whenever the window size changes, so in the 900 × 700 window every unit is 1 and scaled sizes
// come out 1:1 in logical pixels. w: width ÷ design width; h: max(height, 700) ÷ design height;
// sp: the width unit.
class Adaptive : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(Adaptive)
    Q_PROPERTY(qreal w READ w NOTIFY changed)
    Q_PROPERTY(qreal h READ h NOTIFY changed)
    Q_PROPERTY(qreal sp READ sp NOTIFY changed)
    Q_PROPERTY(QSizeF designSize READ designSize NOTIFY changed)
    Q_PROPERTY(QSizeF windowSize READ windowSize NOTIFY changed)
public:
    // No default constructor: QML would make units of its own instead of asking create().
    explicit Adaptive(QObject *parent) : QObject(parent) {}
    static Adaptive *create(QQmlEngine *, QJSEngine *);

    qreal w() const;
    qreal h() const;
    qreal sp() const { return w(); }
    QSizeF designSize() const { return m_design; }
    QSizeF windowSize() const { return m_window; }

    // The root view calls this on every change of the window's size or pixel ratio.
    Q_INVOKABLE void update(qreal windowWidth, qreal windowHeight);
    // As update(), with a design size of its own (tests).
    void setSizes(QSizeF design, QSizeF window);

Q_SIGNALS:
    void changed();

private:
    QSizeF m_design{900, 700};
    QSizeF m_window{900, 700};
};
