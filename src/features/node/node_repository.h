#pragma once

#include "core/network/api/node_api.h"
#include "core/network/models/vpn_node.h"
#include "core/utils/result.h"

#include <QCoroTask>
#include <QList>

// Node answers as a value or a Failure; nothing here throws to its callers.
class NodeRepository {
public:
    explicit NodeRepository(NodeApi &api) : m_api(api) {}
    virtual ~NodeRepository() = default;

    // The nodes in the order the service sent them.
    virtual QCoro::Task<Result<QList<VpnNode>>> fetchNodes();
    virtual QCoro::Task<Result<FreeQuotaResponse>> getFreeQuota();

private:
    NodeApi &m_api;
};
