#pragma once

#include <optional>
#include <utility>

// Holds a cubit's one immutable state. publish() reports whether the state really changed: an equal
// state is dropped, but the very first publication always goes out. A cubit calls it and emits its
// stateChanged() signal only when it returns true.
template <typename State> class StateHolder final {
public:
    explicit StateHolder(State initial = State{}) : m_state(std::move(initial)) {}

    const State &get() const { return m_state; }

    [[nodiscard]] bool publish(State next)
    {
        if (m_published && next == m_state)
            return false;
        m_state = std::move(next);
        m_published = true;
        return true;
    }

private:
    State m_state;
    bool m_published = false;
};
