/*
 * Picks a benefit's glyph by its lower-cased key, so "ZAP" and "Bolt" both give bolt(), while an
 * empty key gives star().
 */
#include "shared/icons.h"

QString Icons::benefitIcon(const QString &key)
{
    const QString k = key.toLower();
    if (k == QLatin1String("zap") || k == QLatin1String("bolt"))
        return bolt();
    if (k == QLatin1String("globe"))
        return globe();
    if (k == QLatin1String("shield"))
        return shield();
    if (k == QLatin1String("crown"))
        return premium();
    if (k == QLatin1String("devices"))
        return devices();
    return star();
}
