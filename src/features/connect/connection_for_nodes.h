#pragma once

#include "features/node/node_connection.h"

class ConnectCubit;

// The connection as the nodes sheet reads it: its status and mode while the holder lives, and its
// tunnel as the prober.
[[nodiscard]] NodeConnection nodeConnectionOf(ConnectCubit &connect);
