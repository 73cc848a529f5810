/*
 * Maps a benefit key to its icon regardless of letter case; "zap" and "bolt" share one icon, and
 * an unknown or empty key gets the star.
 */
#include "features/premium/premium_style.h"

QString PremiumStyle::benefitIcon(const QString &key)
{
    const QString k = key.toLower();
    if (k == QLatin1String("zap") || k == QLatin1String("bolt"))
        return bolt();
    if (k == QLatin1String("globe"))
        return globe();
    if (k == QLatin1String("shield"))
        return shield();
    if (k == QLatin1String("crown"))
        return crown();
    if (k == QLatin1String("devices"))
        return devices();
    return star();
}
