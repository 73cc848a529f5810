#pragma once

#include <QDebug>
#include <QHash>
#include <QObject>
#include <QString>

#include <QStringList>

#include <any>
#include <cxxabi.h>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

// The one process-wide service registry, keyed by type. Three lifetimes: ready instances, lazy
// singletons (made on first request, kept for the life of the process) and per-use factories
// (made on every request; the caller owns the result).
class Registry final {
public:
    enum class Lifetime { Ready, Lazy, Factory };

    static Registry &instance();

    template <typename T> void registerReady(std::shared_ptr<T> object)
    {
        Entry e;
        e.lifetime = Lifetime::Ready;
        e.instance = std::move(object);
        put<T>(std::move(e));
        noteRegistration<T>(Lifetime::Ready, [] {});
    }

    // `make` runs once, on the first request; it may request what it needs from the registry.
    template <typename T> void registerLazy(std::function<std::shared_ptr<T>()> make)
    {
        Entry e;
        e.lifetime = Lifetime::Lazy;
        e.make = [make = std::move(make)]() -> std::any { return make(); };
        put<T>(std::move(e));
        noteRegistration<T>(Lifetime::Lazy, [this] { get<T>(); });
    }

    // `make` runs on every request; the caller owns what it returns.
    template <typename T> void registerFactory(std::function<std::unique_ptr<T>()> make)
    {
        Entry e;
        e.lifetime = Lifetime::Factory;
        m_factories[std::type_index(typeid(T))] = [make = std::move(make)]() -> void * { return make().release(); };
        put<T>(std::move(e));
        noteRegistration<T>(Lifetime::Factory, [this] { create<T>(); });
    }

    // Ready instance or lazy singleton. Requesting an unregistered type is a programming error.
    template <typename T> T &get() { return *shared<T>(); }

    template <typename T> std::shared_ptr<T> shared()
    {
        auto it = m_entries.find(std::type_index(typeid(T)));
        Q_ASSERT_X(it != m_entries.end(), "Registry::get", typeid(T).name());
        if (it == m_entries.end())
            qFatal("Registry: %s is not registered", qPrintable(typeName<T>()));
        Entry &e = it->second;
        Q_ASSERT_X(e.lifetime != Lifetime::Factory, "Registry::get", "use create() for factories");
        if (!e.instance.has_value()) {
            // Mark before making so that a cycle in the maker functions asserts instead of recursing.
            Q_ASSERT_X(!e.making, "Registry::get", "cyclic construction");
            e.making = true;
            e.instance = e.make();
            e.making = false;
        }
        return std::any_cast<std::shared_ptr<T>>(e.instance);
    }

    // Per-use factory: a new object on every call, owned by the caller.
    template <typename T> std::unique_ptr<T> create()
    {
        auto it = m_factories.find(std::type_index(typeid(T)));
        Q_ASSERT_X(it != m_factories.end(), "Registry::create", typeid(T).name());
        if (it == m_factories.end())
            qFatal("Registry: no factory for %s", qPrintable(typeName<T>()));
        return std::unique_ptr<T>(static_cast<T *>(it->second()));
    }

    template <typename T> bool isRegistered() const { return m_entries.count(std::type_index(typeid(T))) > 0; }

    // Start-up's check list: `require<T>()` notes a type the client cannot run without;
    // `missingRequired()` names each noted type that is not registered (empty when all are).
    template <typename T> void require() { m_required.push_back({std::type_index(typeid(T)), typeName<T>()}); }
    QStringList missingRequired() const
    {
        QStringList missing;
        for (const auto &[type, name] : m_required)
            if (!m_entries.count(type))
                missing << name;
        return missing;
    }

    // A readable name of T for messages: the QObject class name, else the demangled C++ name.
    template <typename T> static QString typeName()
    {
        if constexpr (std::is_base_of_v<QObject, T>) {
            return QString::fromLatin1(T::staticMetaObject.className());
        } else {
            int status = 0;
            char *plain = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
            const QString name = QString::fromLatin1(status == 0 && plain ? plain : typeid(T).name());
            std::free(plain);
            return name;
        }
    }

    template <typename T> bool isMade() const
    {
        auto it = m_entries.find(std::type_index(typeid(T)));
        return it != m_entries.end() && it->second.instance.has_value();
    }

    // Every registration by name and lifetime, with a way to make it once (a lazy singleton is made
    // and kept, a factory's object made and dropped): the composition root's test asks for each.
    struct Registration {
        QString name;
        Lifetime lifetime;
        std::function<void()> make;
    };
    std::vector<Registration> registrations() const
    {
        std::vector<Registration> out;
        for (const auto &[type, r] : m_registrations)
            out.push_back(r);
        return out;
    }

    int count(Lifetime lifetime) const;
    int count() const { return int(m_entries.size()); }

    // Tests only: forget every registration so that a test can fill the registry anew.
    void reset();

private:
    struct Entry {
        Lifetime lifetime = Lifetime::Lazy;
        std::any instance; // std::shared_ptr<T>
        std::function<std::any()> make;
        bool making = false;
    };

    template <typename T> void noteRegistration(Lifetime lifetime, std::function<void()> make)
    {
        m_registrations[std::type_index(typeid(T))] = Registration{typeName<T>(), lifetime, std::move(make)};
    }

    template <typename T> void put(Entry e) { m_entries[std::type_index(typeid(T))] = std::move(e); }

    std::unordered_map<std::type_index, Entry> m_entries;
    std::unordered_map<std::type_index, std::function<void *()>> m_factories;
    std::vector<std::pair<std::type_index, QString>> m_required;
    std::unordered_map<std::type_index, Registration> m_registrations;
};

// The process-wide registry. Only the composition root (src/app) and the QML singletons' create()
// functions reach it; everything else gets what it needs through its constructor.
inline Registry &di()
{
    return Registry::instance();
}
