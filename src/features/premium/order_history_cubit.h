#pragma once

#include "core/error/failure.h"
#include "core/network/models/premium_dto.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <optional>

class PremiumRepository;

// The user's membership orders, twenty a page, in the service's order. Roles are plain text, shown
// as text (never markup).
class OrderHistoryCubit final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PremiumScreens")
    Q_DISABLE_COPY_MOVE(OrderHistoryCubit)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
    Q_PROPERTY(int count READ orderCount NOTIFY stateChanged)
    // The service's count when known, else the orders loaded.
    Q_PROPERTY(int headerCount READ headerCount NOTIFY stateChanged)
public:
    enum Role {
        PlanNameRole = Qt::UserRole + 1,
        OrderNoRole,
        StatusRole,
        AmountRole, // number part; "Free" for a grant is decided by isAdminGrant in the view
        TokenRole,
        PaymentLabelRole,
        NetworkRole,
        DurationDaysRole,
        CreatedAtRole, // "yyyy-MM-dd HH:mm" local time
        IsAdminGrantRole,
    };

    explicit OrderHistoryCubit(PremiumRepository &repository, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QCoro::Task<> loadFirstPage();
    QCoro::Task<> loadMore();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void requestMore();
    // The row's values by role name, for the details sheet.
    Q_INVOKABLE QVariantMap orderAt(int row) const;

    bool loading() const { return m_loading; }
    bool loadingMore() const { return m_loadingMore; }
    bool hasMore() const { return m_hasMore; }
    bool hasFailure() const { return m_failure.has_value(); }
    const std::optional<Failure> &failure() const { return m_failure; }
    int page() const { return m_page; }
    int orderCount() const { return int(m_orders.size()); }
    int headerCount() const { return int(m_total.value_or(m_orders.size())); }

    // "9.9", "10", "12.5": two decimals, trailing zeros cut (no token).
    [[nodiscard]] static QString amountNumber(double amount);

Q_SIGNALS:
    void stateChanged();

private:
    PremiumRepository &m_repository;
    QList<MembershipOrder> m_orders;
    std::optional<qint64> m_total;
    int m_page = 1;
    bool m_hasMore = false;
    bool m_loading = true;
    bool m_loadingMore = false;
    std::optional<Failure> m_failure;
    quint64 m_generation = 0;
};
