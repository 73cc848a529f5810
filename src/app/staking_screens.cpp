#include "app/staking_screens.h"

#include "core/di/registry.h"
#include "core/network/models/wallet_json.h"
#include "core/router/app_router.h"
#include "core/utils/clock.h"
#include "core/utils/logging.h"
#include "core/utils/token_registry.h"
#include "features/staking/package_detail_cubit.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_repository.h"
#include "features/wallet/wallet_cubit.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace {

StakingPaymentDeps paymentDeps()
{
    StakingPaymentDeps d;
    d.wallet = &di().get<WalletCubit>();
    d.staking = &di().get<StakingCubit>();
    d.repository = di().shared<StakingRepository>();
    d.tokens = &di().get<TokenRegistry>();
    d.clock = &Clock::system();
    d.push = [](QString location, QVariant extra) { return AppRouter::instance().pushAsync(location, extra); };
    d.replaceTop = [](QString location, QVariant extra) { AppRouter::instance().replace(location, extra); };
    return d;
}

// The route's record read strictly: an unreadable one gives none, and the page shows nothing to buy.
template <typename T> std::optional<T> recordOf(const QVariant &extra)
{
    QByteArray text;
    if (extra.typeId() == QMetaType::QString || extra.typeId() == QMetaType::QByteArray)
        text = extra.toString().toUtf8();
    else if (extra.canConvert<QVariantMap>() && !extra.toMap().isEmpty())
        text = QJsonDocument(QJsonObject::fromVariantMap(extra.toMap())).toJson(QJsonDocument::Compact);
    if (text.isEmpty())
        return std::nullopt;
    try {
        return T::fromJson(WJsonIn::parse(text.toStdString()));
    } catch (const std::exception &e) {
        qCWarning(lcApp) << "Staking: the page's record is unreadable:" << e.what();
        return std::nullopt;
    }
}

} // namespace

StakingScreens *StakingScreens::create(QQmlEngine *engine, QJSEngine *)
{
    auto *self = new StakingScreens(engine);
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

// Subscribe, package detail and renewal holders.

SubscribeCubit *StakingScreens::subscribe(QObject *owner, const QVariant &extra)
{
    auto *c = new SubscribeCubit(paymentDeps(), recordOf<StakingTierItem>(extra), owner);
    QJSEngine::setObjectOwnership(c, QJSEngine::CppOwnership);
    c->startOpen();
    return c;
}

RenewCubit *StakingScreens::renew(QObject *owner, const QVariant &extra)
{
    auto *c = new RenewCubit(paymentDeps(), recordOf<StakingPackageItem>(extra), owner);
    QJSEngine::setObjectOwnership(c, QJSEngine::CppOwnership);
    c->startOpen();
    return c;
}

PackageDetailView *StakingScreens::packageDetail(QObject *owner, qint64 packageId)
{
    auto cubit = std::make_unique<PackageDetailCubit>(di().shared<StakingRepository>(), packageId, Clock::system());
    auto *v = new PackageDetailView(std::move(cubit), di().get<TokenRegistry>(), owner);
    QJSEngine::setObjectOwnership(v, QJSEngine::CppOwnership);
    v->startLoad();
    return v;
}

// Returns, expired packages, redemption and transfer holders.
