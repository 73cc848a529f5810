/*
 * Wires a staking repository to routes served inside the test process. The constructor fills and
 * starts the service, then builds the client on its address and the repository on that client, so
 * a test can use the repository at once.
 */
#pragma once

#include "core/analytics/analytics_service.h"
#include "core/network/api/staking_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/utils/clock.h"
#include "fake_service.h"
#include "features/staking/staking_repository.h"
#include "features/staking/staking_storage.h"
#include "platform/preferences.h"

#include <QTemporaryDir>

#include <memory>

// The real staking repository over the stand-in service on loopback, with a clock the test moves.
struct StakingRig {
    QTemporaryDir dir;
    FakeService service;
    ManualClock clock;
    // Declared before the repository so that destruction, which runs in reverse, takes the
    // repository down before the client its APIs were made from.
    std::unique_ptr<HttpClient> client;
    std::shared_ptr<StakingRepository> repository;

    explicit StakingRig(QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC))
        : clock(std::move(start))
    {
        installHappyPath(service);
        service.start();
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        auto prefs = std::make_shared<Preferences>(dir.filePath(QStringLiteral("p.ini")));
        repository = std::make_shared<StakingRepository>(
            std::make_shared<StakingApi>(*client), std::make_shared<WalletApi>(*client),
            std::make_shared<StakingStorage>(prefs, clock), std::make_shared<AnalyticsService>());
    }
    Q_DISABLE_COPY_MOVE(StakingRig)
};
