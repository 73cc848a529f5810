#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

// A reply on a method channel: success with a value, an error (code, message), or not
// implemented (no handler on the other side, or the handler does not know the method).
struct ChannelReply {
    enum class Kind { Success, Error, NotImplemented };
    Kind kind = Kind::NotImplemented;
    QVariant value;
    QString code;
    QString message;

    static ChannelReply success(QVariant value = {}) { return {Kind::Success, std::move(value), {}, {}}; }
    static ChannelReply error(QString code, QString message = {})
    {
        return {Kind::Error, {}, std::move(code), std::move(message)};
    }
    static ChannelReply notImplemented() { return {}; }
    bool isSuccess() const { return kind == Kind::Success; }
    bool operator==(const ChannelReply &) const = default;
};

class MethodChannelHost;

// The runner's named channels ("com.tavel.desk/menu_bar", "com.tavel.desk/hotkey"), in process.
// The client calls the runner with invokeMethod and answers the runner's calls with its handler;
// the runner side (the tray and hot-key host, or a test) installs its own handler on the same
// MethodChannelHost. A side without a handler answers "not implemented".
class MethodChannel final {
public:
    using Handler = std::function<QCoro::Task<ChannelReply>(const QString &method, const QVariant &arguments)>;

    MethodChannel(QString name, MethodChannelHost &host) : m_name(std::move(name)), m_host(&host) {}
    const QString &name() const { return m_name; }

    // Client → runner.
    QCoro::Task<ChannelReply> invokeMethod(QString method, QVariant arguments = {}) const;
    // Runner → client: the client's handler (an empty handler removes it).
    void setMethodCallHandler(Handler handler) const;

    static inline const QString menuBar = QStringLiteral("com.tavel.desk/menu_bar");
    static inline const QString hotKey = QStringLiteral("com.tavel.desk/hotkey");

private:
    QString m_name;
    MethodChannelHost *m_host;
};

// The switchboard of the channels: the handlers of both sides, by channel name. The composition
// root makes one and hands it to the client's services and to the runner's hosts.
class MethodChannelHost final {
public:
    MethodChannelHost() = default;
    Q_DISABLE_COPY_MOVE(MethodChannelHost)

    // The runner's end.
    void setRunnerHandler(const QString &channel, MethodChannel::Handler handler);
    QCoro::Task<ChannelReply> callClient(QString channel, QString method, QVariant arguments = {});

    // The client's end (through MethodChannel).
    void setClientHandler(const QString &channel, MethodChannel::Handler handler);
    QCoro::Task<ChannelReply> callRunner(QString channel, QString method, QVariant arguments = {});

private:
    QHash<QString, MethodChannel::Handler> m_client;
    QHash<QString, MethodChannel::Handler> m_runner;
};
