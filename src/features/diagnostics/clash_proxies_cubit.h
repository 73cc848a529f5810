#pragma once

#include "core/state/state_holder.h"
#include "features/diagnostics/diagnostics_toast.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <expected>
#include <memory>

class ClashApiClient;

// One proxy group whose member can be chosen.
struct ProxySelector {
    QString name;
    QString type;
    QString now;
    QStringList options;
    bool operator==(const ProxySelector &) const = default;
};

struct ClashProxiesState final {
    bool loading = false;
    QString error; // why the last load failed; "" after a good one
    QList<ProxySelector> groups;

    bool operator==(const ClashProxiesState &) const = default;
};

// The core's selector and latency-test groups, and switching one of them. A switch shows at once;
// a refused one is undone by the reload that follows it.
class ClashProxiesCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DiagnosticsScreens")
    Q_DISABLE_COPY_MOVE(ClashProxiesCubit)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QVariantList groups READ groupsForView NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)

public:
    ClashProxiesCubit(ClashApiClient &api, DiagnosticsToast toast, QObject *parent = nullptr);
    ~ClashProxiesCubit() override;

    const ClashProxiesState &state() const { return m_state.get(); }
    bool loading() const { return state().loading; }
    QString error() const { return state().error; }
    const QList<ProxySelector> &groups() const { return state().groups; }
    QVariantList groupsForView() const;
    int count() const { return int(state().groups.size()); }

    QCoro::Task<> refresh();
    QCoro::Task<> pickProxy(QString group, QString option);
    Q_INVOKABLE void startRefresh() { refresh(); }
    Q_INVOKABLE void pick(const QString &group, const QString &option) { pickProxy(group, option); }

    // The listed groups of a GET /proxies answer, sorted by name, or the reason it cannot be read.
    [[nodiscard]] static std::expected<QList<ProxySelector>, QString> parseSelectors(const QString &body);

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(ClashProxiesState next);

    ClashApiClient &m_api;
    DiagnosticsToast m_toast;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    StateHolder<ClashProxiesState> m_state;
};
