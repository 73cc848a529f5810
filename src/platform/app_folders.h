#pragma once

#include <QString>

#include <memory>

// The standard folders the client writes to.
class AppFolders {
public:
    virtual ~AppFolders() = default;
    virtual QString temporary() const = 0;
    virtual QString downloads() const = 0;          // empty when the platform has none
    virtual QString applicationSupport() const = 0; // created on first request
    virtual QString documents() const = 0;
    virtual QString executableDir() const = 0;

    // The platform's standard folders; the composition root hands them to whoever needs them.
    static std::unique_ptr<AppFolders> platformDefault();
};

// Folders under one root; tests point it at a temporary directory.
class FixedAppFolders final : public AppFolders {
public:
    explicit FixedAppFolders(QString root) : m_root(std::move(root)) {}
    QString temporary() const override;
    QString downloads() const override;
    QString applicationSupport() const override;
    QString documents() const override;
    QString executableDir() const override;

private:
    QString sub(const char *name) const;
    QString m_root;
};
