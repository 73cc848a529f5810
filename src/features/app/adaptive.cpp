/*
 * Turns the window size into scale factors and signals when they may have changed. update() passes
 * one size as both design and window, so w() stays 1 and h() exceeds 1 only below 700: a height of
 * 560 gives 700 / 560 = 1.25.
 */
#include "features/app/adaptive.h"

#include "core/di/qml_singleton.h"

#include <algorithm>

Adaptive *Adaptive::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<Adaptive>();
}

qreal Adaptive::w() const
{
    return m_design.width() > 0 ? m_window.width() / m_design.width() : 1.0;
}

qreal Adaptive::h() const
{
    return m_design.height() > 0 ? std::max<qreal>(m_window.height(), 700.0) / m_design.height() : 1.0;
}

void Adaptive::update(qreal windowWidth, qreal windowHeight)
{
    setSizes(QSizeF(windowWidth, windowHeight), QSizeF(windowWidth, windowHeight));
}

void Adaptive::setSizes(QSizeF design, QSizeF window)
{
    if (design.width() <= 0 || design.height() <= 0)
        return; // a window that is not laid out yet keeps the last units
    // Repeated sizes emit nothing, which spares the bindings a useless evaluation.
    if (design == m_design && window == m_window)
        return;
    m_design = design;
    m_window = window;
    Q_EMIT changed();
}
