/*
 * Supplies the single registry, built on first use, and empties its four containers together so
 * that none outlives the others.
 */
#include "core/di/registry.h"

Registry &Registry::instance()
{
    static Registry registry;
    return registry;
}

int Registry::count(Lifetime lifetime) const
{
    int n = 0;
    for (const auto &[type, entry] : m_entries)
        n += entry.lifetime == lifetime ? 1 : 0;
    return n;
}

void Registry::reset()
{
    m_entries.clear();
    m_factories.clear();
    m_required.clear();
    m_registrations.clear();
}
