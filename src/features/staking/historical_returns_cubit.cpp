/*
 * Loads staking earnings page by page and presents them as rows with ready-made texts. A filter
 * change stores the filter and runs loadInitial, which fetches page 1 and replaces the list, while
 * loadMore fetches the next page and appends it. Both go through fetch, which turns the filter
 * into time bounds and picks the account or package query. Each load takes a new m_generation
 * value, and an answer with an older value is ignored. All changes pass through emitState, which
 * turns them into row insertions, a model reset or plain signals.
 */
#include "features/staking/historical_returns_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/clock.h"
#include "core/utils/date_time_utils.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "core/utils/wallet_formatter.h"
#include "features/staking/staking_repository.h"
#include "shared/holder_texts.h"

#include <QLocale>
#include <QPointer>

namespace {

// 30 and 90 days of 86,400 seconds each.
constexpr qint64 days30Seconds = 2'592'000;
constexpr qint64 days90Seconds = 7'776'000;

// "Y-MM-DD" as stored for the custom range; none when it does not name a real day.
std::optional<QDate> parseDay(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Exactly three parts are needed, but padding is not: "2026-3-5" and "2026-03-05" name the
    // same day.
    const QStringList parts = text->split(u'-');
    if (parts.size() != 3)
        return std::nullopt;
    bool y = false, m = false, d = false;
    const QDate day(parts[0].toInt(&y), parts[1].toInt(&m), parts[2].toInt(&d));
    // Checks both the number parsing and the calendar: "2026-02-30" parses as three numbers but is
    // no real day, so it gives none.
    if (!y || !m || !d || !day.isValid())
        return std::nullopt;
    return day;
}

QDateTime localAt(QDate day, QTime time)
{
    return QDateTime(day, time, Qt::LocalTime);
}

} // namespace

HistoricalReturnsCubit::HistoricalReturnsCubit(std::shared_ptr<StakingRepository> repository,
                                               std::shared_ptr<TokenRegistry> tokens, std::optional<qint64> packageId,
                                               std::optional<QString> packageNo, const Clock &clock, QObject *parent)
    : QAbstractListModel(parent), m_repository(std::move(repository)), m_tokens(std::move(tokens)), m_clock(clock)
{
    // The package is set in the initial state before anything listens, so no signal is needed. It
    // stays the same for the life of the model, which lets packageNo be a constant property.
    HistoricalReturnsState s;
    s.packageId = packageId;
    s.packageNo = std::move(packageNo);
    m_state = StateHolder<HistoricalReturnsState>(std::move(s));
    LanguageChangeRelay::follow(this);
}

HistoricalReturnsCubit::~HistoricalReturnsCubit() = default;

void HistoricalReturnsCubit::emitState(HistoricalReturnsState next)
{
    // After close() nothing is published any more, not even the end of a load.
    if (m_closed)
        return;
    const QList<StakingEarningsItem> &old = state().earnings;
    // True when the old list is an unchanged start of the longer new one. Going from 20 to 40
    // entries then inserts rows 20 to 39 and the view keeps its place; a first page over an empty
    // list counts as an insertion too. The reference `old` points into the published state, so it
    // must not be used after publish.
    const bool appended =
        next.earnings.size() > old.size() && std::equal(old.cbegin(), old.cend(), next.earnings.cbegin());
    const bool listChanged = next.earnings != old;
    if (listChanged && appended) {
        beginInsertRows({}, int(old.size()), int(next.earnings.size() - 1));
        (void)m_state.publish(std::move(next));
        endInsertRows();
    } else if (listChanged) {
        // Any other difference, such as a new filter's entries or a shorter list, rebuilds all
        // rows.
        beginResetModel();
        (void)m_state.publish(std::move(next));
        endResetModel();
    } else if (!m_state.publish(std::move(next))) {
        return;
    }
    // errorText notifies through textsChanged, so a changed failure needs that signal besides
    // stateChanged.
    Q_EMIT stateChanged();
    Q_EMIT textsChanged();
}

int HistoricalReturnsCubit::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(state().earnings.size());
}

QString HistoricalReturnsCubit::amountText(const StakingEarningsItem &e) const
{
    // A missing amount counts as zero.
    const money::Decimal amount = e.amount.value_or(money::Decimal());
    // The formatter gets the value without its sign, because the sign is chosen separately below.
    const money::Decimal magnitude = amount.isNegative() ? -amount : amount;
    const QString digits = WalletFormat::formatAmount(magnitude, m_tokens ? m_tokens->decimals(QStringLiteral("ORVA"))
                                                                          : std::optional<int>());
    // An empty memo is treated like a missing one and falls back to the type. data() picks its
    // label by the same rule, and the two must agree or the sign would contradict IsTransferRole.
    const QString label = e.memo && !e.memo->isEmpty() ? *e.memo : e.type.value_or(QString());
    // The match ignores case and the amount's own sign: an amount of 1.5 labelled "Transfer out"
    // shows "-1.5 ORVA".
    const bool transfer = label.toLower().contains(QLatin1String("transfer"));
    // A negative entry that is not a transfer keeps its sign: the magnitude alone would read as a gain.
    const QChar sign = transfer || amount.isNegative() ? u'-' : u'+';
    return sign + digits + QStringLiteral(" ORVA");
}

QVariant HistoricalReturnsCubit::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StakingEarningsItem &e = state().earnings.at(index.row());
    const QString label = e.memo && !e.memo->isEmpty() ? *e.memo : e.type.value_or(QString());
    switch (role) {
    case PackageNoRole:
        return e.packageNo.value_or(QString());
    case Qt::DisplayRole:
    case SourceLabelRole:
        return label;
    case IsTransferRole:
        return label.toLower().contains(QLatin1String("transfer"));
    case SourceRole:
        // These names are compared exactly, including case, against the service's text. "Hourly
        // reward" gives HourlyReward, while "hourly reward" falls through to Other.
        if (label == QLatin1String("Hourly reward"))
            return EarningsSource::HourlyReward;
        if (label == QLatin1String("Mining reward"))
            return EarningsSource::MiningReward;
        if (label == QLatin1String("Redemption"))
            return EarningsSource::Redemption;
        return label.toLower().contains(QLatin1String("transfer")) ? EarningsSource::Transfer : EarningsSource::Other;
    case AmountTextRole:
        return amountText(e);
    case TimeTextRole: {
        if (!e.createdAt)
            return QString();
        // Text that cannot be parsed as a time is shown as received instead of leaving the row
        // blank.
        const auto t = DateTimeUtils::parseAndLocalize(e.createdAt);
        if (!t)
            return *e.createdAt;
        // The C locale keeps the month names English whatever the system locale is.
        return QLocale::c().toString(t->date(), QStringLiteral("MMM d, yyyy")) + u' ' +
               t->time().toString(QStringLiteral("HH:mm"));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoricalReturnsCubit::roleNames() const
{
    return {{PackageNoRole, "packageNo"}, {SourceLabelRole, "sourceLabel"}, {IsTransferRole, "isTransfer"},
            {SourceRole, "source"},       {AmountTextRole, "amountText"},   {TimeTextRole, "timeText"}};
}

QString HistoricalReturnsCubit::errorText() const
{
    // Described on each read and not stored, so the state holds the failure itself and no sentence
    // in a fixed language.
    return state().error ? describeFailure(*state().error) : QString();
}

QString HistoricalReturnsCubit::dayText(QDate day)
{
    // parseDay and sheetDate split this form at the hyphens, so its order of year, month and day
    // has to stay.
    return QStringLiteral("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QDate HistoricalReturnsCubit::sheetDate(const std::optional<QString> &text) const
{
    const HistoricalReturnsState &s = state();
    // Both stored days are required even though one is converted, so the sheet never opens with
    // half a range.
    if (!s.customStartDate || !s.customEndDate || !text)
        return {};
    const QStringList parts = text->split(u'-');
    if (parts.size() != 3)
        return {};
    // Each unreadable part is filled in by itself: in March, "2026-xx-07" becomes 7 March 2026.
    // parseDay is stricter and rejects such text. The combination can still be an invalid date,
    // for example day 31 in a shorter month.
    const QDate today = m_clock.now().toLocalTime().date();
    bool ok = false;
    int y = parts[0].toInt(&ok);
    if (!ok)
        y = today.year();
    int m = parts[1].toInt(&ok);
    if (!ok)
        m = today.month();
    int d = parts[2].toInt(&ok);
    if (!ok)
        d = today.day();
    return QDate(y, m, d);
}

std::optional<QString> HistoricalReturnsCubit::startTime() const
{
    // The day is taken in local time, since the filters mean the reader's days; the UTC conversion
    // comes last.
    const QDateTime now = m_clock.now().toLocalTime();
    const QDate today = now.date();
    switch (state().dateFilter) {
    case ReturnsDateFilter::All:
        return std::nullopt;
    case ReturnsDateFilter::Days30:
        // Counts back from today's local midnight, not from the present moment: on 31 January the
        // bound is 1 January at 00:00 local time. With endTime at the end of today, the range
        // includes both days.
        return DateTimeUtils::toUtcIso(localAt(today, QTime(0, 0)).addSecs(-days30Seconds));
    case ReturnsDateFilter::Days90:
        return DateTimeUtils::toUtcIso(localAt(today, QTime(0, 0)).addSecs(-days90Seconds));
    case ReturnsDateFilter::Year1: {
        QDate day(today.year() - 1, today.month(), today.day());
        if (!day.isValid()) // 29 February a year back is 1 March
            day = QDate(today.year() - 1, 3, 1);
        return DateTimeUtils::toUtcIso(localAt(day, QTime(0, 0)));
    }
    case ReturnsDateFilter::Custom:
        // A custom day that does not parse sends no lower bound, leaving the range open on that
        // side.
        if (const auto day = parseDay(state().customStartDate))
            return DateTimeUtils::toUtcIso(localAt(*day, QTime(0, 0)));
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> HistoricalReturnsCubit::endTime() const
{
    const QDate today = m_clock.now().toLocalTime().date();
    switch (state().dateFilter) {
    case ReturnsDateFilter::All:
        return std::nullopt;
    case ReturnsDateFilter::Custom:
        // The end day is included up to its last whole second, so picking the same day twice
        // covers that day.
        if (const auto day = parseDay(state().customEndDate))
            return DateTimeUtils::toUtcIso(localAt(*day, QTime(23, 59, 59)));
        return std::nullopt;
    // The 30-day, 90-day and one-year filters share this bound, the last second of today in local
    // time.
    default:
        return DateTimeUtils::toUtcIso(localAt(today, QTime(23, 59, 59)));
    }
}

QCoro::Task<> HistoricalReturnsCubit::fetch(qint64 page, bool replace, quint64 generation)
{
    QPointer<HistoricalReturnsCubit> self(this);
    auto repository = m_repository;
    // Bounds and package are read before the first await, while this object surely exists. The
    // repository copy keeps that object alive until its answer arrives.
    const auto start = startTime();
    const auto end = endTime();
    const auto packageId = state().packageId;
    // Both queries fill the same locals, so the handling after the wait is written once.
    QList<StakingEarningsItem> list;
    std::optional<qint64> gotPage, gotTotal;
    std::optional<Failure> failure;
    if (packageId) {
        const auto r = co_await repository->getPackageEarnings(*packageId, start, end, int(page));
        if (r) {
            list = r->list;
            gotPage = r->page;
            gotTotal = r->total;
        } else {
            failure = r.error();
        }
    } else {
        const auto r = co_await repository->getEarnings(start, end, int(page));
        if (r) {
            list = r->list;
            gotPage = r->page;
            gotTotal = r->total;
        } else {
            failure = r.error();
        }
    }
    // Tested before any member is touched: the object may be gone, closed or already serving a
    // newer request.
    if (!self || m_closed || generation != m_generation)
        co_return;
    HistoricalReturnsState s = state();
    // The list, page and total survive a failure, so calling loadMore again asks for the same
    // page.
    if (failure) {
        s.error = failure;
        emitState(std::move(s));
        co_return;
    }
    s.error.reset();
    // Page 1 replaces the list; later pages are added behind the entries already there.
    s.earnings = replace ? list : s.earnings + list;
    // Uses the page number from the reply when there is one, else the requested one. loadMore
    // counts on from it, and hasMore stays false without it.
    s.page = gotPage.value_or(page);
    if (gotTotal)
        s.total = gotTotal;
    emitState(std::move(s));
}

QCoro::Task<> HistoricalReturnsCubit::loadInitial()
{
    QPointer<HistoricalReturnsCubit> self(this);
    // Raising the generation makes any request still under way stale, whether it was a first or a
    // further page.
    const quint64 generation = ++m_generation;
    HistoricalReturnsState s = state();
    s.isLoading = true;
    s.error.reset();
    emitState(std::move(s));
    co_await fetch(1, true, generation);
    // If a newer load has started, isLoading belongs to it; clearing the flag here would end its
    // loading display too early.
    if (!self || generation != m_generation)
        co_return;
    // Read again because fetch has published since; reusing the earlier copy would bring back the
    // old list.
    s = state();
    s.isLoading = false;
    emitState(std::move(s));
}

QCoro::Task<> HistoricalReturnsCubit::loadMore()
{
    // Prevents a page from being requested twice while the view scrolls. Until a first load has
    // given both page and total, hasMore is false and nothing is fetched.
    if (state().isLoading || !state().hasMore())
        co_return;
    QPointer<HistoricalReturnsCubit> self(this);
    const quint64 generation = ++m_generation;
    // With 20 of 45 entries loaded and page at 1, this asks for page 2.
    const qint64 next = state().page.value_or(0) + 1;
    HistoricalReturnsState s = state();
    s.isLoading = true;
    s.error.reset();
    emitState(std::move(s));
    co_await fetch(next, false, generation);
    if (!self || generation != m_generation)
        co_return;
    s = state();
    s.isLoading = false;
    emitState(std::move(s));
}

QCoro::Task<> HistoricalReturnsCubit::setDateFilter(ReturnsDateFilter::Value filter)
{
    // Choosing the active filter again does not reload. Custom ranges use setCustomDates, which
    // has no such check because its days may differ.
    if (filter == state().dateFilter)
        co_return;
    // The old rows stay visible until the first page of the new filter replaces them.
    HistoricalReturnsState s = state();
    s.dateFilter = filter;
    s.error.reset();
    emitState(std::move(s));
    co_await loadInitial();
}

// The texts are taken by value so that the coroutine owns them, whatever happens to the caller's
// strings.
QCoro::Task<> HistoricalReturnsCubit::setCustomDates(QString start, QString end)
{
    HistoricalReturnsState s = state();
    s.dateFilter = ReturnsDateFilter::Custom;
    s.customStartDate = std::move(start);
    s.customEndDate = std::move(end);
    s.error.reset();
    emitState(std::move(s));
    co_await loadInitial();
}

void HistoricalReturnsCubit::startLoadInitial()
{
    guardedTask(loadInitial(), "staking returns load");
}

void HistoricalReturnsCubit::startLoadMore()
{
    guardedTask(loadMore(), "staking returns next page");
}

void HistoricalReturnsCubit::selectFilter(ReturnsDateFilter::Value filter)
{
    guardedTask(setDateFilter(filter), "staking returns filter");
}

void HistoricalReturnsCubit::selectCustomRange(QDate start, QDate end)
{
    // An invalid day is ignored before any state changes. Stored as text it would not parse, and
    // the custom filter would then run without that bound.
    if (!start.isValid() || !end.isValid())
        return;
    guardedTask(setCustomDates(dayText(start), dayText(end)), "staking returns range");
}
