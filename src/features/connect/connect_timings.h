#pragma once

#include <chrono>

// The connection controller's fixed waits, taken by constructor so tests can pass short ones.
struct ConnectTimings {
    // Pause between tunnel-down checks while waiting for a stop to take effect.
    std::chrono::milliseconds pollInterval{300};
    // How long a disconnect waits for the tunnel to go down.
    std::chrono::milliseconds disconnectDeadline{5000};
    // Pause between attempts to select the node in the core, and how many attempts.
    std::chrono::milliseconds selectRetry{200};
    int selectAttempts = 6;
    // Gap between the two reconciliation passes.
    std::chrono::milliseconds syncGap{1000};
    // Limit of one latency batch through the tunnel.
    std::chrono::milliseconds batchProbeLimit{12000};
    // Direct probes run this many at a time.
    int probeChunk = 16;
};
