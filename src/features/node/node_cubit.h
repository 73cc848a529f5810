#pragma once

#include "core/state/state_holder.h"
#include "features/node/node_connection.h"
#include "features/node/node_state.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <memory>

class ClashApiClient;
class LanguageManager;
class NodeRepository;
class NodeStorage;

struct NodeProbeTimings {
    std::chrono::milliseconds batchLimit{12000}; // one batch through the tunnel while connected
    int chunk = 16;                              // direct probes at once while not connected
};

// The nodes sheet's holder: the node list (cache first, then the service) and the latency of every
// node, measured through the tunnel while connected and directly otherwise. One per sheet.
class NodeCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the registry for each nodes sheet")
    Q_DISABLE_COPY_MOVE(NodeCubit)
    Q_PROPERTY(NodeEnums::NodeStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(QVariantList nodes READ nodesValue NOTIFY stateChanged)
    // The length of `nodes` without making the list of 2,000 records a view would otherwise read.
    Q_PROPERTY(int nodeCount READ nodeCount NOTIFY stateChanged)
    // Node id → milliseconds, or null for a node measured and unreachable.
    Q_PROPERTY(QVariantMap pingResults READ pingResultsValue NOTIFY stateChanged)
    Q_PROPERTY(QStringList pingLoading READ pingLoadingValue NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
    // Also announced on a language switch: the text is made here, in the active language.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureTextChanged)

public:
    NodeCubit(NodeRepository &repository, NodeStorage &storage, ClashApiClient &clashApi, NodeConnection connection,
              LanguageManager &languages, NodeProbeTimings timings = {}, QObject *parent = nullptr);
    ~NodeCubit() override;

    const NodeState &state() const { return m_state.get(); }

    QCoro::Task<> loadAsync();
    QCoro::Task<> pingAllAsync();
    // For views: promises that settle when the work is done.
    Q_INVOKABLE QCoro::QmlTask load();
    Q_INVOKABLE QCoro::QmlTask pingAll();

    NodeStatus status() const { return state().status; }
    QVariantList nodesValue() const;
    int nodeCount() const { return int(state().nodes.size()); }
    QVariantMap pingResultsValue() const;
    QStringList pingLoadingValue() const;
    bool hasFailure() const { return state().failure.has_value(); }
    QString failureText() const;

Q_SIGNALS:
    void stateChanged();
    void failureTextChanged();

private:
    void emitState(NodeState s);
    QCoro::Task<bool> nativeBatchProbe();
    QCoro::Task<> coreDelayTest();
    QCoro::Task<> chunkedDirectProbe();

    NodeRepository &m_repository;
    NodeStorage &m_storage;
    ClashApiClient &m_clashApi;
    NodeConnection m_connection;
    NodeProbeTimings m_timings;
    StateHolder<NodeState> m_state;
};
