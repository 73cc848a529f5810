/*
 * Keeps the routing-rules screen's state and feeds it to a list model for QML. Each change copies
 * the current state, edits the copy and hands it to emitState(), which refreshes the model before
 * signalling. load() fills the catalog and derives the saved choices from it; toggleService() and
 * discardDraft() then work on the draft, and apply() sends it and takes the answer as the new
 * saved configuration. Both coroutines can resume after the screen has closed, so they test a
 * QPointer before touching members again.
 */
#include "features/routing/routing_rules_cubit.h"

#include "base/logging.h"
#include "features/routing/rules_repository.h"

#include <QHash>
#include <QPointer>

int RoutingAppsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent (a row) has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RoutingAppsModel::data(const QModelIndex &index, int role) const
{
    // An invalid or out-of-range index, or one from another model, stops here, so at() below is
    // not reached with a bad row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AppCatalogEntry &e = m_rows.at(index.row());
    switch (role) {
    case AppKeyRole:
        return e.appKey;
    case Qt::DisplayRole:
    case AppNameRole:
        return e.appName;
    case IconUrlRole:
        return e.iconUrl.value_or(QString());
    case CategoryRole:
        return e.category.value_or(QString());
    case RoutableRole:
        return e.routable;
    case ModeRole:
        return int(m_modes.at(index.row()));
    case DefaultModeRole:
        return int(e.defaultMode);
    default:
        return {};
    }
}

QHash<int, QByteArray> RoutingAppsModel::roleNames() const
{
    return {{AppKeyRole, "appKey"},          {AppNameRole, "appName"},   {IconUrlRole, "iconUrl"},
            {CategoryRole, "category"},      {RoutableRole, "routable"}, {ModeRole, "mode"},
            {DefaultModeRole, "defaultMode"}};
}

void RoutingAppsModel::update(const RoutingRulesState &state)
{
    // The search filter is applied here, so m_rows holds matching entries and a row number is not
    // an index into the catalog.
    const QList<AppCatalogEntry> rows = state.visibleApps();
    // One index of the draft instead of a search per row.
    QHash<QString, RuleMode> chosen;
    chosen.reserve(state.draft.appSelections.size());
    // If a key occurs twice in the draft, the first selection wins.
    for (const auto &[key, mode] : state.draft.appSelections)
        if (!chosen.contains(key))
            chosen.insert(key, mode);
    QList<RuleMode> modes;
    modes.reserve(rows.size());
    // An entry without a selection shows its default, so modes ends up exactly as long as rows.
    for (const AppCatalogEntry &e : rows)
        modes.append(chosen.value(e.appKey, e.defaultMode));
    if (rows == m_rows) {
        // Same rows: only the chosen modes can differ, so the list keeps its place.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Index i is valid in both lists because m_rows and m_modes are replaced together
            // below. Toggling one app out of forty emits one dataChanged, for that row and
            // ModeRole alone.
            if (modes[i] != m_modes[i]) {
                m_modes[i] = modes[i];
                Q_EMIT dataChanged(index(int(i)), index(int(i)), {ModeRole});
            }
        }
        return;
    }
    // A different row set, such as after a new search text, resets the model; both lists must
    // change between the begin and end calls so views don't read a half-updated pair.
    beginResetModel();
    m_rows = rows;
    m_modes = modes;
    endResetModel();
}

RoutingRulesCubit::RoutingRulesCubit(RulesRepository &repository, OnSaved onSaved, QObject *parent)
    : QObject(parent), m_repository(repository), m_onSaved(std::move(onSaved))
{
    // The model is a member that also has this object as parent. It is destroyed before the
    // QObject base and leaves the child list then, so it is not deleted twice.
    m_model.setParent(this);
}

RoutingRulesCubit::~RoutingRulesCubit() = default;

void RoutingRulesCubit::emitState(RoutingRulesState s)
{
    // When publish() returns false, neither the model nor QML hears anything. The model goes first
    // because visibleCount is read from it by handlers of stateChanged.
    if (m_state.publish(std::move(s))) {
        m_model.update(m_state.get());
        Q_EMIT stateChanged();
    }
}

QCoro::Task<> RoutingRulesCubit::load()
{
    // Becomes null if the screen closes while the requests run.
    QPointer<RoutingRulesCubit> self(this);
    {
        RoutingRulesState s = state();
        s.status = RoutingRulesStatus::Loading;
        s.error.reset();
        emitState(std::move(s));
    }
    // Both requests are in flight together; the tasks start eagerly.
    auto catalogTask = m_repository.fetchCatalog();
    auto userTask = m_repository.fetchUserRouting();
    const auto catalog = co_await std::move(catalogTask);
    const auto user = co_await std::move(userTask);
    if (!self)
        co_return;
    // The state is read afresh after the wait, so a search typed meanwhile is kept. On failure the
    // catalog, saved configuration and draft stay as they were.
    RoutingRulesState s = state();
    if (!catalog || !user) {
        qCWarning(lcVpn) << "routing rules load failed:" << (!catalog ? catalog.error() : user.error()).toString();
        s.status = RoutingRulesStatus::Error;
        s.error = RoutingRulesError::Load;
        emitState(std::move(s));
        co_return;
    }
    // The saved choices are what the catalog reports differing from each default; the service's
    // own selection map is not used.
    UserRoutingConfig saved;
    QHash<QString, qsizetype> at; // key -> index in the selections: one pass, not a search per entry
    for (const AppCatalogEntry &e : *catalog) {
        // An entry at its default is no user choice and gets no selection.
        if (e.mode == e.defaultMode)
            continue;
        const auto it = at.constFind(e.appKey);
        if (it != at.constEnd()) {
            saved.appSelections[*it].second = e.mode; // a repeated key: the last entry counts
        } else {
            // The size before the append is the index the new selection gets: 0 for the first, 1
            // for the second.
            at.insert(e.appKey, saved.appSelections.size());
            saved.appSelections.append({e.appKey, e.mode});
        }
    }
    saved.customDomains = user->customDomains;
    s.status = RoutingRulesStatus::Ready;
    s.catalog = *catalog;
    s.savedConfig = saved;
    // The draft starts equal to the saved configuration, so dirty() is false after a load.
    s.draft = saved;
    s.error.reset();
    emitState(std::move(s));
}

void RoutingRulesCubit::toggleService(const QString &appKey, RuleMode mode)
{
    // Points into the current catalog, so it must not be used after emitState() replaces the
    // state.
    const AppCatalogEntry *entry = nullptr;
    for (const AppCatalogEntry &e : state().catalog) {
        if (e.appKey == appKey) {
            entry = &e;
            break;
        }
    }
    if (!entry || !entry->routable)
        return;
    RoutingRulesState s = state();
    // Picking the default passes nullopt instead of a mode, matching load(), which records no
    // selection for entries at their default.
    s.draft.setSelection(appKey, mode == entry->defaultMode ? std::nullopt : std::optional<RuleMode>(mode));
    emitState(std::move(s));
}

void RoutingRulesCubit::setSearch(const QString &text)
{
    RoutingRulesState s = state();
    s.searchQuery = text;
    emitState(std::move(s));
}

void RoutingRulesCubit::discardDraft()
{
    RoutingRulesState s = state();
    s.draft = s.savedConfig;
    // Clears the error as well, but leaves the status alone.
    s.error.reset();
    emitState(std::move(s));
}

QCoro::Task<> RoutingRulesCubit::apply()
{
    if (!state().dirty())
        co_return;
    QPointer<RoutingRulesCubit> self(this);
    {
        RoutingRulesState s = state();
        s.status = RoutingRulesStatus::Saving;
        s.error.reset();
        emitState(std::move(s));
    }
    // The repository takes the draft by value, so toggles made during the save don't alter what is
    // sent.
    const auto saved = co_await m_repository.putUserRouting(state().draft);
    if (!self)
        co_return;
    RoutingRulesState s = state();
    s.status = RoutingRulesStatus::Ready;
    if (!saved) {
        qCWarning(lcVpn) << "routing rules save failed:" << saved.error().toString();
        // The draft is kept, so the state stays dirty and apply() can be called again.
        s.error = RoutingRulesError::Save;
        emitState(std::move(s));
        co_return;
    }
    // Both copies come from the answer, not from what was sent, so the screen shows what the
    // service reports.
    s.savedConfig = *saved;
    s.draft = *saved;
    s.error.reset();
    emitState(std::move(s));
    if (m_onSaved) {
        // The callback is copied: the reconnect it starts may outlive this screen.
        OnSaved onSaved = m_onSaved;
        // Runs last, after the state is published, and no member is used once it returns.
        co_await onSaved();
    }
}

void RoutingRulesCubit::startLoad()
{
    // The returned task is dropped; a QCoro task keeps running without its handle.
    load();
}

void RoutingRulesCubit::startApply()
{
    apply();
}
