/*
 * Wraps the connection as closures over a QPointer, which answer false once the cubit is
 * destroyed, together with its tunnel pointer, fetched once here.
 */
#include "features/connect/connection_for_nodes.h"

#include "features/connect/connect_cubit.h"
#include "features/connect/vpn_tunnel.h"

#include <QPointer>

NodeConnection nodeConnectionOf(ConnectCubit &connect)
{
    const QPointer<ConnectCubit> cubit(&connect);
    NodeConnection out;
    out.connected = [cubit] { return cubit && cubit->state().status == ConnectStatus::Connected; };
    out.globalMode = [cubit] { return cubit && cubit->state().proxyMode == ProxyMode::Global; };
    out.prober = connect.tunnelPtr();
    return out;
}
