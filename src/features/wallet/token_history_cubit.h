#pragma once

#include "features/wallet/wallet_repository.h"
#include "shared/variant_rows_model.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>
#include <optional>

class TokenRegistry;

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
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY changed)
    Q_PROPERTY(QString failureText READ failureText NOTIFY textsChanged)
    Q_PROPERTY(QString type READ type NOTIFY changed)
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY changed)
    // The range's days as the start of each day in local time, the form the date sheet works in.
    Q_PROPERTY(QDateTime startDate READ startDayStart NOTIFY changed)
    Q_PROPERTY(QDateTime endDate READ endDayStart NOTIFY changed)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY changed)
    // Headings ({heading: true, key}) and rows ({heading: false, ...card fields}) in list order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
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
    Q_INVOKABLE void selectType(const QString &type); // "" = all
    Q_INVOKABLE void setRange(QDate start, QDate end);
    Q_INVOKABLE void clearRange();

    QString token() const { return m_token; }
    bool loading() const { return m_loading; }
    bool loadingMore() const { return m_loadingMore; }
    bool hasMore() const { return m_hasMore; }
    int count() const { return int(m_items.size()); }
    int page() const { return m_page; }
    bool hasFailure() const { return m_failure.has_value(); }
    QString failureText() const;
    QString type() const { return m_type.value_or(QString()); }
    bool hasRange() const { return m_start.has_value(); }
    QDate startDate() const { return m_start.value_or(QDate()); }
    QDate endDate() const { return m_end.value_or(QDate()); }
    QDateTime startDayStart() const { return m_start ? m_start->startOfDay() : QDateTime(); }
    QDateTime endDayStart() const { return m_end ? m_end->startOfDay() : QDateTime(); }
    QString rangeLabel() const;
    QVariantList rows() const { return m_rows; }
    VariantRowsModel *rowModel() { return &m_rowModel; }
    const QList<TransactionItem> &items() const { return m_items; }
    WalletRepository::HistoryFilter filter() const;

Q_SIGNALS:
    void changed();
    void textsChanged();
    void firstPageFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void emptyAndReload();

    std::shared_ptr<WalletRepository> m_repository;
    std::shared_ptr<TokenRegistry> m_registry;
    QString m_token;
    QList<TransactionItem> m_items;
    QVariantList m_rows;
    VariantRowsModel m_rowModel;
    int m_page = 1;
    bool m_hasMore = false;
    bool m_loading = true;
    bool m_loadingMore = false;
    std::optional<Failure> m_failure;
    std::optional<QString> m_type;
    std::optional<QDate> m_start;
    std::optional<QDate> m_end;
    quint64 m_query = 0; // the first-page load in force
};
