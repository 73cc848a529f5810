#pragma once

#include "core/state/state_holder.h"
#include "features/wallet/wallet_repository.h"
#include "features/wallet/wallet_view_logic.h"
#include "shared/variant_rows_model.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>
#include <optional>

class TokenRegistry;

struct TokenHistoryState final {
    QList<TransactionItem> items; // the loaded pages, in the service's order
    int page = 1;                 // the last page loaded
    bool hasMore = false;
    bool loading = true;
    bool loadingMore = false;
    std::optional<Failure> failure; // of the last first-page load
    WalletHistoryFilter::Value type = WalletHistoryFilter::All;
    std::optional<QDate> start;
    std::optional<QDate> end;

    bool operator==(const TokenHistoryState &) const = default;
};

// One token's history for the history screen: page 1 on opening and after every filter change,
// further pages near the end of the list, rows grouped by local day. Only the newest query's
// answers are applied: a filter change or reload supersedes running loads, and a superseded
// further page still ends "loading more" so paging never stops for good.
class TokenHistoryCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made per screen by WalletScreens")
    Q_DISABLE_COPY_MOVE(TokenHistoryCubit)
    Q_PROPERTY(QString token READ token CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY textsChanged)
    Q_PROPERTY(WalletHistoryFilter::Value type READ type NOTIFY stateChanged)
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY stateChanged)
    // The range's days as the start of each day in local time, the form the date sheet works in.
    Q_PROPERTY(QDateTime startDate READ startDayStart NOTIFY stateChanged)
    Q_PROPERTY(QDateTime endDate READ endDayStart NOTIFY stateChanged)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY stateChanged)
    // Headings ({heading: true, key}) and rows ({heading: false, ...card fields}) in list order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    // The same rows for the list view: a further page is appended, so the reader keeps their place.
    Q_PROPERTY(VariantRowsModel *rowModel READ rowModel CONSTANT)
public:
    static constexpr int pageSize = 20;

    TokenHistoryCubit(std::shared_ptr<WalletRepository> repository, std::shared_ptr<TokenRegistry> registry,
                      QString token, QObject *parent = nullptr);

    QCoro::Task<> loadFirstPage();
    QCoro::Task<> loadMore();

    Q_INVOKABLE void reload();
    Q_INVOKABLE void startLoadMore();
    Q_INVOKABLE void selectType(WalletHistoryFilter::Value type);
    Q_INVOKABLE void setRange(QDate start, QDate end);
    Q_INVOKABLE void clearRange();

    const TokenHistoryState &state() const { return m_state.get(); }
    QString token() const { return m_token; }
    bool loading() const { return state().loading; }
    bool loadingMore() const { return state().loadingMore; }
    bool hasMore() const { return state().hasMore; }
    int count() const { return int(state().items.size()); }
    int page() const { return state().page; }
    bool hasFailure() const { return state().failure.has_value(); }
    QString failureText() const;
    WalletHistoryFilter::Value type() const { return state().type; }
    bool hasRange() const { return state().start.has_value(); }
    QDate startDate() const { return state().start.value_or(QDate()); }
    QDate endDate() const { return state().end.value_or(QDate()); }
    QDateTime startDayStart() const { return state().start ? state().start->startOfDay() : QDateTime(); }
    QDateTime endDayStart() const { return state().end ? state().end->startOfDay() : QDateTime(); }
    QString rangeLabel() const;
    QVariantList rows() const { return m_rows; }
    VariantRowsModel *rowModel() { return &m_rowModel; }
    const QList<TransactionItem> &items() const { return state().items; }
    WalletRepository::HistoryFilter filter() const;

Q_SIGNALS:
    void stateChanged();
    void textsChanged();
    void firstPageFinished();

private:
    // Publishes `next`; the rows are rebuilt from it.
    void emitState(TokenHistoryState next);
    void rebuild();
    // Publishes `next` with no rows and loads page 1 for it (a filter changed).
    void emptyAndReload(TokenHistoryState next);

    std::shared_ptr<WalletRepository> m_repository;
    std::shared_ptr<TokenRegistry> m_registry;
    QString m_token;
    StateHolder<TokenHistoryState> m_state;
    QVariantList m_rows; // headings and rows of state().items, in list order
    VariantRowsModel m_rowModel;
    quint64 m_query = 0; // the first-page load in force
};
