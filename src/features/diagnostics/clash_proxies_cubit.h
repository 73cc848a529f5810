#pragma once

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

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    const QList<ProxySelector> &groups() const { return m_groups; }
    QVariantList groupsForView() const;
    int count() const { return int(m_groups.size()); }

    QCoro::Task<> refresh();
    QCoro::Task<> pickProxy(QString group, QString option);
    Q_INVOKABLE void startRefresh() { refresh(); }
    Q_INVOKABLE void pick(const QString &group, const QString &option) { pickProxy(group, option); }

    // The listed groups of a GET /proxies answer, sorted by name, or the reason it cannot be read.
    [[nodiscard]] static std::expected<QList<ProxySelector>, QString> parseSelectors(const QString &body);

Q_SIGNALS:
    void stateChanged();

private:
    ClashApiClient &m_api;
    DiagnosticsToast m_toast;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_loading = false;
    QString m_error;
    QList<ProxySelector> m_groups;
};
