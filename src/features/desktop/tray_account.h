#pragma once

#include "core/network/models/vpn_node.h"
#include "features/node/node_storage.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The signed-in user as the tray shows them: the account, whether premium nodes are open to them,
// and the nodes they may pick (the stored list at once, then a fresh one).
class TrayAccount {
public:
    virtual ~TrayAccount() = default;

    [[nodiscard]] virtual QString email() const = 0;
    [[nodiscard]] virtual bool isPremium() const = 0;
    [[nodiscard]] virtual std::optional<NodeCache> nodeCache() const = 0;
    // None when the fetch failed.
    virtual QCoro::Task<std::optional<QList<VpnNode>>> fetchNodes() = 0;

protected:
    TrayAccount() = default;
    TrayAccount(const TrayAccount &) = default;
    TrayAccount &operator=(const TrayAccount &) = default;
};
