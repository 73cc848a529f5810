/*
 * Collects the VPN core's log from two inputs, its HTTP log stream and the tunnel process's
 * console, and offers it to QML as a list model. New lines become entries that append files on
 * disk and keeps in a bounded queue; a single-shot timer then lets the model catch up in one
 * batch. The flag m_streaming decides which input counts: while it is set, console lines are
 * dropped. A stream ends through stop, setError or onStreamFinished, and all three release the
 * network objects in closeClient.
 */
#include "features/connect/clash_log_store.h"

#include "base/logging.h"
#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/utils/guarded_task.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/log_storage_service.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QRegularExpression>

// ---------------------------------------------------------------------------------------------
// Rows

int ClashLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ClashLogModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ClashLogEntry &e = m_rows[size_t(index.row())];
    switch (role) {
    case LevelRole:
        return e.level;
    case Qt::DisplayRole:
    case PayloadRole:
        return e.payload;
    case TimestampRole:
        return e.timestamp;
    case TimeTextRole:
        return e.timestamp.toString(QStringLiteral("HH:mm:ss"));
    default:
        return {};
    }
}

QHash<int, QByteArray> ClashLogModel::roleNames() const
{
    return {{LevelRole, "level"}, {PayloadRole, "payload"}, {TimestampRole, "timestamp"}, {TimeTextRole, "timeText"}};
}

void ClashLogModel::sync(const std::deque<ClashLogEntry> &entries, qsizetype appended)
{
    // Lines that came and went between two frames never reach the view.
    appended = qMin<qsizetype>(appended, qsizetype(entries.size()));
    // With 5 rows shown, 5 entries stored and 2 of them appended, 3 old rows remain, so drop is 5
    // - 3 = 2: two rows leave the front and two join the end.
    const qsizetype keptOld = qsizetype(entries.size()) - appended; // old rows still in the store
    const qsizetype drop = qsizetype(m_rows.size()) - keptOld;
    // An emptied store is kept out of this branch: there keptOld is 0 and drop is the full row
    // count, so the plain removal below clears the view.
    if (keptOld == 0 && !m_rows.empty() && !entries.empty()) {
        // Every row is new (a flood between two frames): the rows take their new lines in place.
        // Removing them all and inserting as many would have a view build its rows twice, once
        // where the removed rows were and once where the reader follows the end.
        const qsizetype common = qMin(qsizetype(m_rows.size()), qsizetype(entries.size()));
        // Surplus rows go first, so that the copy and the change signal cover only rows that exist
        // on both sides.
        if (qsizetype(m_rows.size()) > common) {
            beginRemoveRows({}, int(common), int(m_rows.size()) - 1);
            m_rows.erase(m_rows.begin() + common, m_rows.end());
            endRemoveRows();
        }
        std::copy(entries.begin(), entries.begin() + common, m_rows.begin());
        Q_EMIT dataChanged(index(0), index(int(common) - 1));
        if (qsizetype(entries.size()) > common) {
            beginInsertRows({}, int(common), int(entries.size()) - 1);
            m_rows.insert(m_rows.end(), entries.begin() + common, entries.end());
            endInsertRows();
        }
        return;
    }
    if (drop > 0) {
        beginRemoveRows({}, 0, int(drop - 1));
        m_rows.erase(m_rows.begin(), m_rows.begin() + drop);
        endRemoveRows();
    }
    if (appended > 0) {
        const int first = int(m_rows.size());
        beginInsertRows({}, first, first + int(appended) - 1);
        m_rows.insert(m_rows.end(), entries.end() - appended, entries.end());
        endInsertRows();
    }
}

// ---------------------------------------------------------------------------------------------
// Store

ClashLogStore::ClashLogStore(ConnectCubit &connect, LogStorageService &logFile, ProcessLogSubscriber processLogs,
                             ClashLogSource source, ClashLogTimings timings, QObject *parent)
    : QObject(parent), m_connect(&connect), m_logFile(logFile), m_source(std::move(source)), m_timings(timings),
      m_decoder(QStringDecoder::Utf8)
{
    // As a member, the model is destroyed before the QObject base deletes its children, and its
    // own destructor takes it off that list, so it is not deleted twice.
    m_model.setParent(this);
    m_notifyTimer.setSingleShot(true);
    m_notifyTimer.setInterval(m_timings.notifyCoalesce);
    QObject::connect(&m_notifyTimer, &QTimer::timeout, this, &ClashLogStore::flushNotify);
    m_connectTimer.setSingleShot(true);
    QObject::connect(&m_connectTimer, &QTimer::timeout, this,
                     [this] { setError(QStringLiteral("Connection to the core's log stream timed out")); });

    if (processLogs)
        processLogs(this, [this](const QString &line) { onTunnelLine(line); });
    // This signal comes for other state changes too; the m_streaming test keeps a repeated
    // Connected from opening a second stream.
    QObject::connect(&connect, &ConnectCubit::stateChanged, this, [this] {
        // The stream is never stopped on a disconnect: it ends when the core goes away.
        if (m_connect && m_connect->state().status == ConnectStatus::Connected && !m_streaming)
            guardedTask(start(), "Opening the core's log stream");
    });
}

void ClashLogStore::startStream()
{
    guardedTask(start(), "Opening the core's log stream");
}

void ClashLogStore::stopStream()
{
    guardedTask(stop(), "Closing the core's log stream");
}

void ClashLogStore::chooseLevel(const QString &level)
{
    guardedTask(setLevel(level), "Changing the log level");
}

ClashLogStore::~ClashLogStore()
{
    closeClient();
}

ClashLogStore *ClashLogStore::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<ClashLogStore>();
}

QStringList ClashLogStore::levels()
{
    return {QStringLiteral("info"), QStringLiteral("warning"), QStringLiteral("error"), QStringLiteral("debug")};
}

QString ClashLogStore::levelForTunnelLine(const QString &line)
{
    // Matches whole upper-case words only, and the first one in the line wins: "WARN retry after
    // ERROR" gives "warning", while "INFORMATION" does not match and falls back to "info".
    static const QRegularExpression word(QStringLiteral("\\b(FATAL|ERROR|WARN(?:ING)?|DEBUG|TRACE|INFO)\\b"));
    const QRegularExpressionMatch m = word.match(line);
    if (!m.hasMatch())
        return QStringLiteral("info");
    const QStringView w = m.capturedView(1);
    if (w == QLatin1String("FATAL"))
        return QStringLiteral("fatal");
    if (w == QLatin1String("ERROR"))
        return QStringLiteral("error");
    if (w.startsWith(QLatin1String("WARN")))
        return QStringLiteral("warning");
    if (w == QLatin1String("DEBUG") || w == QLatin1String("TRACE"))
        return QStringLiteral("debug");
    return QStringLiteral("info");
}

void ClashLogStore::onTunnelLine(const QString &line)
{
    const QString text = line.trimmed();
    if (text.isEmpty() || m_streaming)
        return;
    append({levelForTunnelLine(text), text, now()});
}

void ClashLogStore::onLine(const QString &line, QByteArrayView utf8)
{
    const QString text = line.trimmed();
    if (text.isEmpty())
        return;
    // The entry starts as "raw" with the whole line, and stays so when the line is not a JSON
    // object or its fields have the wrong type.
    ClashLogEntry entry{QStringLiteral("raw"), text, now()};
    QJsonParseError err{};
    // The stream's own bytes, when at hand, spare encoding the line again.
    const QByteArray json = utf8.isNull() ? text.toUtf8() : QByteArray::fromRawData(utf8.data(), utf8.size());
    // The json array may only borrow the bytes of m_pending, so parsing has to end before
    // onStreamData shortens that buffer.
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        const QJsonObject o = doc.object();
        const QJsonValue type = o.value(QStringLiteral("type"));
        const QJsonValue payload = o.value(QStringLiteral("payload"));
        // An absent field is accepted, a null or a number is not: {"type":"error"} becomes an
        // "error" entry with the whole line as payload, while {"type":1} stays "raw".
        const bool typeOk = type.isUndefined() || type.isString();
        const bool payloadOk = payload.isUndefined() || payload.isString();
        if (typeOk && payloadOk) {
            entry.level = type.isString() ? type.toString() : QStringLiteral("info");
            entry.payload = payload.isString() ? payload.toString() : text;
        }
    }
    append(std::move(entry));
}

QDateTime ClashLogStore::now()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // Lines that arrive within the same millisecond share one QDateTime, which saves building it
    // anew in a flood.
    if (ms != m_nowMs) {
        m_nowMs = ms;
        m_now = QDateTime::fromMSecsSinceEpoch(ms);
    }
    return m_now;
}

void ClashLogStore::append(ClashLogEntry entry)
{
    // The file gets the entry before it is moved into the queue and left without its contents.
    m_logFile.append(entry);
    m_entries.push_back(std::move(entry));
    // Counts lines that the limit may already have pushed out again, so it can exceed the queue's
    // size; sync cuts it down.
    ++m_appendedSinceSync;
    while (m_entries.size() > size_t(kMaxEntries))
        m_entries.pop_front();
    notify();
}

void ClashLogStore::notify()
{
    // A running timer is not restarted; otherwise a steady flow of lines would keep putting the
    // update off.
    if (!m_notifyTimer.isActive())
        m_notifyTimer.start();
}

void ClashLogStore::flushNotify()
{
    m_notifyTimer.stop();
    m_model.sync(m_entries, m_appendedSinceSync);
    m_appendedSinceSync = 0;
    Q_EMIT changed();
}

QCoro::Task<> ClashLogStore::start()
{
    if (m_streaming)
        co_return;
    // Set before the request exists, so a second start returns at once and console lines stop from
    // here on, not from the first data.
    m_streaming = true;
    m_error.reset();
    notify();

    const QUrl url(m_source.baseUrl + QStringLiteral("/logs?level=") + m_level);
    if (!url.isValid() || url.scheme().isEmpty()) {
        setError(QStringLiteral("Invalid log stream address"));
        co_return;
    }
    m_nam = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    const QString &secret = m_source.secret;
    if (!secret.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + secret.toUtf8());
    m_pending.clear();
    m_skippingLine = false;
    // A new decoder, because the old one may still carry an error or half a character from the
    // previous stream.
    m_decoder = QStringDecoder(QStringDecoder::Utf8);
    m_reply = m_nam->get(request);
    // The handlers compare this copy with m_reply, so a late signal from a replaced reply cannot
    // act on the current stream.
    QNetworkReply *reply = m_reply;
    m_connectTimer.start(m_timings.connectLimit);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != m_reply)
            return;
        // The limit covers only the wait for the response headers; once they are in, the stream
        // may stay silent for any time.
        m_connectTimer.stop();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200)
            setError(QStringLiteral("HTTP %1 %2 is the tunnel up?").arg(status).arg(QChar(0x2014)));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == m_reply)
            onStreamData();
    });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == m_reply)
            onStreamFinished();
    });
}

void ClashLogStore::onStreamData()
{
    if (!m_reply)
        return;
    m_pending += m_reply->readAll();
    // A chunk holds many lines: they are read where they lie and the chunk is shortened once.
    qsizetype from = 0;
    for (;;) {
        const qsizetype nl = m_pending.indexOf('\n', from);
        if (nl < 0)
            break;
        const QByteArrayView bytes(m_pending.constData() + from, nl - from);
        from = nl + 1;
        // The first newline after a cut line ends the skipping, and the bytes before it are that
        // line's tail, so they are dropped.
        if (std::exchange(m_skippingLine, false))
            continue;
        const QString line = m_decoder.decode(bytes);
        if (m_decoder.hasError()) {
            setError(QStringLiteral("FormatException: the log stream sent malformed UTF-8"));
            // setError has emptied m_pending by now, so neither the view nor the offset may be
            // used again.
            return;
        }
        onLine(line, bytes);
        if (!m_reply)
            return;
    }
    m_pending.remove(0, from);
    // A line longer than any the core writes: its start goes out cut, the rest up to its newline
    // is dropped, so an endless line cannot take all memory.
    if (m_pending.size() > kMaxStreamLine) {
        // Only the first overflow of a line is filed. The cut may split a character, so this
        // decodes apart from m_decoder and leaves its state alone.
        if (!m_skippingLine)
            onLine(QString::fromUtf8(m_pending.left(kMaxStreamLine)));
        m_skippingLine = true;
        m_pending.clear();
    }
}

void ClashLogStore::onStreamFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_connectTimer.stop();
    if (reply->error() != QNetworkReply::NoError) {
        setError(reply->errorString());
        return;
    }
    // Data may still be unread when the reply finishes, so it is taken in before the buffer is
    // judged.
    onStreamData();
    if (!m_reply)
        return; // the rest of the data ended in an error
    if (std::exchange(m_skippingLine, false))
        m_pending.clear(); // the tail of a line that already went out cut
    // The last line may come without a newline, in which case the loop in onStreamData left it in
    // the buffer.
    if (!m_pending.trimmed().isEmpty()) {
        const QString line = m_decoder.decode(m_pending);
        m_pending.clear();
        if (m_decoder.hasError()) {
            setError(QStringLiteral("FormatException: the log stream sent malformed UTF-8"));
            return;
        }
        onLine(line);
    }
    // The core ended the stream: its console output is filed again from now on.
    m_streaming = false;
    closeClient();
    notify();
}

void ClashLogStore::setError(const QString &text)
{
    qCDebug(lcCore) << "log stream stopped:" << text;
    m_error = text;
    m_streaming = false;
    closeClient();
    notify();
}

void ClashLogStore::closeClient()
{
    m_connectTimer.stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        // Cleared before the abort, because abort emits finished at once and a handler must not
        // find this reply as the current one.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
    }
    if (m_nam) {
        // Deleted later, not now: this can run inside a signal of the reply, which the manager
        // owns and would destroy along with itself.
        m_nam.release()->deleteLater();
    }
    m_pending.clear();
}

QCoro::Task<> ClashLogStore::stop()
{
    closeClient();
    m_streaming = false;
    notify();
    co_return;
}

QCoro::Task<> ClashLogStore::setLevel(QString level)
{
    if (level == m_level)
        co_return;
    m_level = level;
    notify();
    // The level is part of the request's address, so an open stream has to be reopened; a closed
    // one picks it up at its next start.
    if (m_streaming) {
        QPointer<ClashLogStore> self(this);
        co_await stop();
        if (self)
            co_await start();
    }
}

void ClashLogStore::clear()
{
    guardedTask(m_logFile.clear(), "Deleting the core log file");
    if (m_entries.empty())
        return;
    m_entries.clear();
    // The queue is empty and nothing counts as new, so the next sync removes all rows.
    m_appendedSinceSync = 0;
    notify();
}

QCoro::Task<> ClashLogStore::hydrate()
{
    if (!m_entries.empty())
        co_return;
    QPointer<ClashLogStore> self(this);
    const QList<ClashLogEntry> recent = co_await m_logFile.loadRecentAsync();
    // Lines may have come in during the load; the loaded ones are then discarded, since adding
    // them behind newer lines would break the order.
    if (!self || recent.isEmpty() || !m_entries.empty())
        co_return;
    for (const ClashLogEntry &e : recent)
        m_entries.push_back(e);
    while (m_entries.size() > size_t(kMaxEntries))
        m_entries.pop_front();
    // The loaded entries count as appended, since the model has seen none of them.
    m_appendedSinceSync = qsizetype(m_entries.size());
    notify();
}
