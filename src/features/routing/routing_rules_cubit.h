/*
 * Declares the list model and the holder behind the routing-rules screen. QML reads properties
 * that share one stateChanged signal, binds its list to visibleApps and calls the invokable
 * methods; the holder answers by publishing a new RoutingRulesState, from which the model takes
 * its rows. The model pointer stays the same for the holder's whole life, hence CONSTANT.
 */
#pragma once

#include "core/state/state_holder.h"
#include "features/routing/routing_rules_state.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class RulesRepository;

// The visible catalog rows of the routing-rules screen.
class RoutingAppsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        // Starts above Qt::UserRole to stay clear of Qt's own roles; roleNames() must list a role
        // before QML delegates can use it.
        AppKeyRole = Qt::UserRole + 1,
        AppNameRole,
        IconUrlRole,
        CategoryRole,
        RoutableRole,
        ModeRole,
        DefaultModeRole
    };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Call after each published state; it picks between row updates and a full reset.
    void update(const RoutingRulesState &state);

private:
    QList<AppCatalogEntry> m_rows;
    // Parallel to m_rows: m_modes[i] is the draft's mode for m_rows[i], and both have the same
    // length.
    QList<RuleMode> m_modes;
};

// The routing-rules screen's holder: loads the catalog and the user's choices, edits a draft and
// saves it. One per screen; it closes with the screen.
class RoutingRulesCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the registry for each routing-rules screen")
    Q_DISABLE_COPY_MOVE(RoutingRulesCubit)
    Q_PROPERTY(RoutingRulesEnums::RoutingRulesStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(bool dirty READ dirty NOTIFY stateChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    // -1 when there is no error, else a RoutingRulesError value.
    Q_PROPERTY(int error READ errorValue NOTIFY stateChanged)
    Q_PROPERTY(QAbstractListModel *visibleApps READ visibleAppsModel CONSTANT)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY stateChanged)
public:
    using OnSaved = std::function<QCoro::Task<>()>;

    RoutingRulesCubit(RulesRepository &repository, OnSaved onSaved, QObject *parent = nullptr);
    ~RoutingRulesCubit() override;

    const RoutingRulesState &state() const { return m_state.get(); }

    // Tasks for C++ callers that want to wait; QML uses startLoad() and startApply().
    QCoro::Task<> load();
    QCoro::Task<> apply();
    Q_INVOKABLE void toggleService(const QString &appKey, RuleMode mode);
    Q_INVOKABLE void setSearch(const QString &text);
    Q_INVOKABLE void discardDraft();
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void startApply();

    RoutingRulesStatus status() const { return state().status; }
    bool dirty() const { return state().dirty(); }
    QString searchQuery() const { return state().searchQuery; }
    // Load maps to 0 and Save to 1, so 0 can't stand for no error.
    int errorValue() const { return state().error ? int(*state().error) : -1; }
    QAbstractListModel *visibleAppsModel() { return &m_model; }
    int visibleCount() const { return m_model.rowCount(); }

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(RoutingRulesState s);

    // Held by reference, so the repository must outlive this object.
    RulesRepository &m_repository;
    // May be empty; apply() then ends after publishing the saved state.
    OnSaved m_onSaved;
    // Changed through emitState() alone, which keeps the model in step.
    StateHolder<RoutingRulesState> m_state;
    RoutingAppsModel m_model;
};
