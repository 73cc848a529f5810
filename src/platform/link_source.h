#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

// Where links of the client's scheme come from: the one the process was started with, and those
// that later starts hand over to the running client.
class LinkSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The start link, at most once per run.
    virtual QCoro::Task<std::optional<QString>> initialLink() = 0;

Q_SIGNALS:
    void linkReceived(const QString &link);
};

// A link source fed by hand: the start arguments' link, and whatever `deliver` is given.
class ManualLinkSource final : public LinkSource {
    Q_OBJECT
public:
    explicit ManualLinkSource(std::optional<QString> initial = std::nullopt, QObject *parent = nullptr)
        : LinkSource(parent), m_initial(std::move(initial))
    {
    }
    QCoro::Task<std::optional<QString>> initialLink() override
    {
        std::optional<QString> link = std::exchange(m_initial, std::nullopt);
        co_return link;
    }
    void setInitial(std::optional<QString> link) { m_initial = std::move(link); }
    void deliver(const QString &link) { Q_EMIT linkReceived(link); }

private:
    std::optional<QString> m_initial;
};
