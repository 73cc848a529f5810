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

QObject *Registry::getByName(const QString &className)
{
    auto it = m_byName.find(className);
    return it == m_byName.end() ? nullptr : (*it)();
}

void Registry::reset()
{
    m_byName.clear();
    m_entries.clear();
    m_factories.clear();
    m_required.clear();
    m_registrations.clear();
}
