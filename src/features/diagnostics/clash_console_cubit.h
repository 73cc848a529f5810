#pragma once

#include "core/network/clash_api_client.h"
#include "features/diagnostics/diagnostics_toast.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

// A raw request console for the core's local API: method, path as typed, optional body, and the
// status, time and body of the answer.
class ClashConsoleCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DiagnosticsScreens")
    Q_DISABLE_COPY_MOVE(ClashConsoleCubit)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    // "ok", "error" or "warn": how the status badge is coloured.
    Q_PROPERTY(QString statusKind READ statusKind NOTIFY stateChanged)
    Q_PROPERTY(QString requestLine READ requestLine NOTIFY stateChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString shownBody READ shownBody NOTIFY stateChanged)
    Q_PROPERTY(QStringList methods READ methods CONSTANT)
    Q_PROPERTY(QStringList quickPaths READ quickPaths CONSTANT)

public:
    // Longest answer text shown; the copy button still copies all of it.
    static constexpr int kMaxShownChars = 64 * 1024;

    ClashConsoleCubit(ClashApiClient &api, DiagnosticsToast toast, std::function<void(const QString &)> copyText,
                      QObject *parent = nullptr);
    ~ClashConsoleCubit() override;

    QString method() const { return m_method; }
    void setMethod(const QString &method);
    bool busy() const { return m_busy; }
    bool hasResult() const { return m_result.has_value(); }
    const std::optional<ClashApiResult> &result() const { return m_result; }
    QString statusText() const;
    QString statusKind() const;
    QString requestLine() const;
    QString elapsedText() const;
    QString errorText() const;
    QString shownBody() const;
    static QStringList methods();
    static QStringList quickPaths();

    QCoro::Task<> send(QString path, QString body);
    Q_INVOKABLE void startSend(const QString &path, const QString &body) { send(path, body); }
    Q_INVOKABLE void copyBody();

Q_SIGNALS:
    void stateChanged();

private:
    ClashApiClient &m_api;
    DiagnosticsToast m_toast;
    std::function<void(const QString &)> m_copyText;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QString m_method = QStringLiteral("GET");
    bool m_busy = false;
    std::optional<ClashApiResult> m_result;
};
