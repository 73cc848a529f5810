#pragma once

#include "core/network/models/staking_dto.h"
#include "core/state/state_holder.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <memory>

class StakingRepository;

struct ExpiredPackagesState final {
    QList<StakingPackageItem> packages; // of the last good load
    bool loading = true;
    bool failed = false; // the last load failed (the old list stays)

    bool operator==(const ExpiredPackagesState &) const = default;
};

// The packages waiting for renewal ("pending_renewal"), the first 50, read straight from the
// service. Every load replaces the whole list; a failed load keeps the old list but the page shows
// the failure instead.
class ExpiredPackagesCubit final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StakingScreens")
    Q_DISABLE_COPY_MOVE(ExpiredPackagesCubit)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    static constexpr int pageSize = 50;
    static inline const QString pendingStatus = QStringLiteral("pending_renewal");

    enum Role {
        TierNameRole = Qt::UserRole + 1, // "" when absent
        NumberRole,                      // "#" + package number, else "#" + id
        AutoRenewRole,
        RenewalDeadlineRole, // "" when absent
        EndAtRole,           // "" when absent
        HistoryLocationRole, // the returns route of this package
        RecordRole,          // packageAt(row)
    };

    explicit ExpiredPackagesCubit(std::shared_ptr<StakingRepository> repository, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QCoro::Task<> load();
    Q_INVOKABLE void reload();
    // The package as the renew route's attached object: its record's JSON text in the service's
    // keys. Text, not a map: in QML a map's amounts and ids would become doubles and lose digits.
    Q_INVOKABLE QString packageAt(int row) const;
    void close() { m_closed = true; }

    const ExpiredPackagesState &state() const { return m_state.get(); }
    bool loading() const { return state().loading; }
    bool failed() const { return state().failed; }
    int count() const { return int(state().packages.size()); }
    const QList<StakingPackageItem> &packages() const { return state().packages; }

Q_SIGNALS:
    void stateChanged();

private:
    // Publishes `next`; a new list resets the rows.
    void emitState(ExpiredPackagesState next);

    std::shared_ptr<StakingRepository> m_repository;
    StateHolder<ExpiredPackagesState> m_state;
    bool m_closed = false;
    quint64 m_generation = 0;
};
