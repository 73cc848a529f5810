#pragma once

#include "features/connect/clash_log_entry.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class ConnectCubit;
class LogStorageService;
class QJSEngine;
class QNetworkAccessManager;
class QNetworkReply;
class QQmlEngine;

// Where the core's HTTP API listens and the secret it expects.
struct ClashLogSource {
    QString baseUrl;
    QString secret;
};

struct ClashLogTimings {
    // The live stream gives up when the core does not answer within this.
    std::chrono::milliseconds connectLimit{5000};
    // Views hear about new lines in batches, at most every third frame: under a flood every batch
    // replaces each visible row, and laying out a screenful of rows is what such a frame costs.
    std::chrono::milliseconds notifyCoalesce{50};
};

// The log lines as rows; rows are inserted at the end and removed at the front, never reset, so a
// view keeps its scroll position while lines stream in. When every row is new at once, the rows are
// changed in place instead.
class ClashLogModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { LevelRole = Qt::UserRole + 1, PayloadRole, TimestampRole, TimeTextRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the rows in line with `entries` given that `appended` lines were added at the end since
    // the last call: one removal at the front and one insertion at the end at most, or, when no old
    // row is left, the rows changed in place (and the count made up at the end).
    void sync(const std::deque<ClashLogEntry> &entries, qsizetype appended);

private:
    std::deque<ClashLogEntry> m_rows;
};

// The VPN core's last 500 log lines: its console output while no live stream runs, and the live log
// stream of its API once connected. Every line also goes to the diagnostic log file, whose tail is
// reloaded at start-up.
class ClashLogStore final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(ClashLogStore)
    Q_PROPERTY(bool streaming READ streaming NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(QString level READ level NOTIFY changed)
    Q_PROPERTY(QStringList levels READ levels CONSTANT)
    Q_PROPERTY(QAbstractListModel *model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    static constexpr int kMaxEntries = 500;
    static constexpr qsizetype kMaxStreamLine = 16 * 1024; // bytes

    // Hands the store's line handler to the core's process-log stream.
    using ProcessLogSubscriber = std::function<void(QObject *context, std::function<void(const QString &)> onLine)>;

    ClashLogStore(ConnectCubit &connect, LogStorageService &logFile, ProcessLogSubscriber processLogs,
                  ClashLogSource source, ClashLogTimings timings = {}, QObject *parent = nullptr);
    ~ClashLogStore() override;

    static ClashLogStore *create(QQmlEngine *, QJSEngine *);

    QList<ClashLogEntry> entries() const { return QList<ClashLogEntry>(m_entries.begin(), m_entries.end()); }
    static QStringList levels();
    bool streaming() const { return m_streaming; }
    std::optional<QString> error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    QString level() const { return m_level; }
    QAbstractListModel *model() { return &m_model; }
    int count() const { return int(m_entries.size()); }

    QCoro::Task<> start();
    QCoro::Task<> stop();
    QCoro::Task<> setLevel(QString level);
    Q_INVOKABLE void clear();
    QCoro::Task<> hydrate();

    Q_INVOKABLE void startStream();
    Q_INVOKABLE void stopStream();
    Q_INVOKABLE void chooseLevel(const QString &level);

    [[nodiscard]] static QString levelForTunnelLine(const QString &line);

    // A line of the core's console output (the process-log stream).
    void onTunnelLine(const QString &line);

Q_SIGNALS:
    // Coalesced: one per frame however many lines arrived.
    void changed();

private:
    // `utf8`: the line's bytes as the stream sent them, when there are any.
    void onLine(const QString &line, QByteArrayView utf8 = {});
    void append(ClashLogEntry entry);
    // The current local time. Lines come in bursts, and turning an instant into local time asks the
    // system's time-zone data each time, so lines of the same millisecond share one conversion.
    QDateTime now();
    void setError(const QString &text);
    void closeClient();
    void notify();
    void flushNotify();
    void onStreamData();
    void onStreamFinished();

    QPointer<ConnectCubit> m_connect;
    LogStorageService &m_logFile;
    ClashLogSource m_source;
    ClashLogTimings m_timings;
    std::deque<ClashLogEntry> m_entries;
    qsizetype m_appendedSinceSync = 0;
    ClashLogModel m_model;
    QTimer m_notifyTimer;

    bool m_streaming = false;
    std::optional<QString> m_error;
    QString m_level = QStringLiteral("info");
    qint64 m_nowMs = -1;
    QDateTime m_now;

    std::unique_ptr<QNetworkAccessManager> m_nam;
    QPointer<QNetworkReply> m_reply;
    QTimer m_connectTimer;
    QByteArray m_pending;
    bool m_skippingLine = false; // inside a stream line that already went out cut
    QStringDecoder m_decoder;
};
