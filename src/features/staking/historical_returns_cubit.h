#pragma once

#include "core/error/failure.h"
#include "core/network/models/staking_dto.h"
#include "core/state/state_holder.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QQmlEngine>

#include <memory>
#include <optional>

class Clock;
class StakingRepository;
class TokenRegistry;

// The date filters of the returns list, in chip order.
namespace ReturnsDateFilter {
Q_NAMESPACE
QML_ELEMENT
enum Value { All, Days30, Days90, Year1, Custom };
Q_ENUM_NS(Value)
} // namespace ReturnsDateFilter

// What an earnings entry was, for the entries the view names in the reader's language; Other
// shows the service's memo or type as it is.
namespace EarningsSource {
Q_NAMESPACE
QML_ELEMENT
enum Value { Other, HourlyReward, MiningReward, Redemption, Transfer };
Q_ENUM_NS(Value)
} // namespace EarningsSource

struct HistoricalReturnsState final {
    bool isLoading = false;
    std::optional<Failure> error;
    QList<StakingEarningsItem> earnings;
    std::optional<qint64> page;
    std::optional<qint64> total;
    ReturnsDateFilter::Value dateFilter = ReturnsDateFilter::All;
    std::optional<QString> customStartDate; // "Y-MM-DD"
    std::optional<QString> customEndDate;
    std::optional<qint64> packageId;
    std::optional<QString> packageNo;

    bool operator==(const HistoricalReturnsState &) const = default;
    bool hasMore() const { return total && page && earnings.size() < *total; }
};

// The staking earnings of the account or of one package, twenty a page in the service's order,
// narrowed by a date filter whose bounds go out as UTC ISO times. Every first-page load and every
// further page takes a new generation: only the newest request may change the list or end the
// loading state, so quick filter changes show the last filter's entries only.
class HistoricalReturnsCubit final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StakingScreens")
    Q_DISABLE_COPY_MOVE(HistoricalReturnsCubit)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(ReturnsDateFilter::Value dateFilter READ dateFilter NOTIFY stateChanged)
    Q_PROPERTY(QString customStartDate READ customStartDate NOTIFY stateChanged)
    Q_PROPERTY(QString customEndDate READ customEndDate NOTIFY stateChanged)
    Q_PROPERTY(QString packageNo READ packageNo CONSTANT)
    // The failure's sentence in the active language ("" without a failure).
    Q_PROPERTY(QString errorText READ errorText NOTIFY textsChanged)
public:
    static constexpr int pageSize = 20;

    enum Role {
        PackageNoRole = Qt::UserRole + 1, // "" when the entry names none
        SourceLabelRole,                  // memo, else type, else ""
        IsTransferRole,
        SourceRole,     // EarningsSource::Value
        AmountTextRole, // "-1.5 ORVA" for a transfer, "+0.3288 ORVA" otherwise
        TimeTextRole,   // "Jan 5, 2026 14:03" local time; the raw text when unreadable
    };

    HistoricalReturnsCubit(std::shared_ptr<StakingRepository> repository, std::shared_ptr<TokenRegistry> tokens,
                           std::optional<qint64> packageId, std::optional<QString> packageNo, const Clock &clock,
                           QObject *parent = nullptr);
    ~HistoricalReturnsCubit() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const HistoricalReturnsState &state() const { return m_state.get(); }

    QCoro::Task<> loadInitial();
    QCoro::Task<> loadMore();
    QCoro::Task<> setDateFilter(ReturnsDateFilter::Value filter);
    QCoro::Task<> setCustomDates(QString start, QString end);
    // Started, not awaited: for the page.
    Q_INVOKABLE void startLoadInitial();
    Q_INVOKABLE void startLoadMore();
    Q_INVOKABLE void selectFilter(ReturnsDateFilter::Value filter);
    // The sheet's two picked days (local dates), in the order picked.
    Q_INVOKABLE void selectCustomRange(QDate start, QDate end);
    // The sheet's starting days: the stored custom days when both are stored (a part that is not a
    // number reads as today's), else invalid dates (the sheet then uses its own defaults).
    Q_INVOKABLE QDate sheetStart() const { return sheetDate(state().customStartDate); }
    Q_INVOKABLE QDate sheetEnd() const { return sheetDate(state().customEndDate); }
    void close() { m_closed = true; }

    // The query bounds of the current filter at the clock's "now", as sent ("…Z"); none when not sent.
    std::optional<QString> startTime() const;
    std::optional<QString> endTime() const;

    bool isLoading() const { return state().isLoading; }
    bool hasError() const { return state().error.has_value(); }
    bool hasMore() const { return state().hasMore(); }
    int count() const { return int(state().earnings.size()); }
    ReturnsDateFilter::Value dateFilter() const { return state().dateFilter; }
    QString customStartDate() const { return state().customStartDate.value_or(QString()); }
    QString customEndDate() const { return state().customEndDate.value_or(QString()); }
    QString packageNo() const { return state().packageNo.value_or(QString()); }
    QString errorText() const;

    // "2026-03-05" (year unpadded) for a day.
    [[nodiscard]] static QString dayText(QDate day);

Q_SIGNALS:
    void stateChanged();
    void textsChanged();

private:
    void emitState(HistoricalReturnsState next);
    QCoro::Task<> fetch(qint64 page, bool replace, quint64 generation);
    QDate sheetDate(const std::optional<QString> &text) const;
    QString amountText(const StakingEarningsItem &e) const;

    std::shared_ptr<StakingRepository> m_repository;
    std::shared_ptr<TokenRegistry> m_tokens;
    const Clock &m_clock;
    StateHolder<HistoricalReturnsState> m_state;
    quint64 m_generation = 0;
    bool m_closed = false;
};
