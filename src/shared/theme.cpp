#include "shared/theme.h"

#include "shared/kit_fonts.h"

Theme::Theme(QObject *parent) : QObject(parent)
{
    KitFonts::install();
}

QString Theme::fontFamily()
{
    return KitFonts::textFamily();
}

QString Theme::iconFontFamily()
{
    return KitFonts::iconFamily();
}

QColor Theme::alpha(const QColor &color, double opacity)
{
    QColor c = color;
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return c;
}
