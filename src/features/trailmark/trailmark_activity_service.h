#pragma once

class ConnectCubit;
class TrailmarkCubit;

// Made once by the home shell so that the programme's holder exists from then on; it has no
// operations of its own.
class TrailmarkActivityService final {
public:
    TrailmarkActivityService(ConnectCubit &connect, TrailmarkCubit &trailmark)
        : m_connect(connect), m_trailmark(trailmark)
    {
    }

private:
    [[maybe_unused]] ConnectCubit &m_connect;
    [[maybe_unused]] TrailmarkCubit &m_trailmark;
};
