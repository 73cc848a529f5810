#include "features/staking/staking_routes.h"

#include <QUrl>

namespace StakingRoutes {

QString history(qint64 packageId, const std::optional<QString> &packageNo)
{
    QString location = QStringLiteral("/staking/history?packageId=") + QString::number(packageId);
    if (packageNo)
        location += QStringLiteral("&packageNo=") + QString::fromLatin1(QUrl::toPercentEncoding(*packageNo));
    return location;
}

} // namespace StakingRoutes
