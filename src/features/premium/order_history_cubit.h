#pragma once

#include "core/error/failure.h"
#include "core/network/models/premium_dto.h"
#include "core/state/state_holder.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <optional>

class PremiumRepository;

struct OrderHistoryState final {
    QList<MembershipOrder> orders; // the loaded pages, in the service's order
    std::optional<qint64> total;   // the service's count, when it gave one
    int page = 1;                  // the last page loaded
    bool hasMore = false;
    bool loading = true;
    bool loadingMore = false;
    std::optional<Failure> failure; // of the last first-page load

    bool operator==(const OrderHistoryState &) const = default;
};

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

    const OrderHistoryState &state() const { return m_state.get(); }
    bool loading() const { return state().loading; }
    bool loadingMore() const { return state().loadingMore; }
    bool hasMore() const { return state().hasMore; }
    bool hasFailure() const { return state().failure.has_value(); }
    const std::optional<Failure> &failure() const { return state().failure; }
    int page() const { return state().page; }
    int orderCount() const { return int(state().orders.size()); }
    int headerCount() const { return int(state().total.value_or(state().orders.size())); }

    // "9.9", "10", "12.5": rounded half away from zero at two decimals, trailing zeros cut (no
    // token).
    [[nodiscard]] static QString amountNumber(const money::Decimal &amount);

Q_SIGNALS:
    void stateChanged();

private:
    // Publishes `next`; the rows follow its orders (a further page is inserted, anything else resets).
    void emitState(OrderHistoryState next);

    PremiumRepository &m_repository;
    StateHolder<OrderHistoryState> m_state;
    quint64 m_generation = 0;
};
