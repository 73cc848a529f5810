#include "shared/theme.h"

#include "shared/kit_fonts.h"

#include <iterator>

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

QString Theme::monoFontFamily()
{
    return KitFonts::monoFamily();
}

int Theme::textSize(int style)
{
    static constexpr int sizes[] = {11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 26, 28};
    return style >= 0 && style < int(std::size(sizes)) ? sizes[style] : bodySize();
}

QColor Theme::alpha(const QColor &color, double opacity)
{
    QColor c = color;
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return c;
}
