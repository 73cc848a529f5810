/*
 * Declares the data and the objects behind the live connection list. Parsed records become
 * ConnectionRow values inside a ClashConnectionsState, and the cubit owns that state, the poll
 * timer and the list model shown in QML. Changes go through emitState, which copies the state's
 * rows into the model, so the model must not be filled from elsewhere. The API client is held by
 * reference and must outlive the cubit.
 */
#pragma once

#include "core/state/state_holder.h"
#include "features/diagnostics/diagnostics_toast.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <memory>

class ClashApiClient;

// One open connection as shown.
struct ConnectionRow {
    QString destination;
    // 0 when the record has no readable port.
    int port = 0;
    QString network;
    // In the order received, node first; chainText reverses it for display.
    QStringList chain;
    // Compares field by field. emitState relies on it to leave the model alone when a poll brings
    // the same rows.
    bool operator==(const ConnectionRow &) const = default;

    [[nodiscard]] static ConnectionRow fromJson(const QJsonObject &record);
    // "dest:port"
    QString target() const { return destination + QLatin1Char(':') + QString::number(port); }
    // The chain from the group that chose down to the node: "group › node".
    QString chainText() const;
};

// A flat, read-only list for views. It holds its own list of rows and is replaced as a whole
// through setRows, never row by row.
class ConnectionListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { NetworkRole = Qt::UserRole + 1, TargetRole, ChainRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setRows(QList<ConnectionRow> rows);
    const QList<ConnectionRow> &rows() const { return m_rows; }

private:
    QList<ConnectionRow> m_rows;
};

struct ClashConnectionsState final {
    bool watching = false; // polling runs
    QString error;         // why the last poll failed; "" after a good one
    // Both totals are taken from the answer as they stand, not summed over the rows, and keep
    // their last value when a poll fails.
    qint64 uploadTotal = 0;
    qint64 downloadTotal = 0;
    QList<ConnectionRow> rows;

    bool operator==(const ClashConnectionsState &) const = default;
};

// The core's open connections, polled only while the user watches, and closing all of them.
class ClashConnectionsCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DiagnosticsScreens")
    Q_DISABLE_COPY_MOVE(ClashConnectionsCubit)
    Q_PROPERTY(bool watching READ watching NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(double uploadTotal READ uploadTotalForView NOTIFY stateChanged)
    Q_PROPERTY(double downloadTotal READ downloadTotalForView NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(QAbstractListModel *rows READ rowModel CONSTANT)

public:
    // Construction sends no request: the period is only set here, and start sets the timer going.
    ClashConnectionsCubit(ClashApiClient &api, DiagnosticsToast toast,
                          std::chrono::milliseconds pollPeriod = std::chrono::milliseconds(1500),
                          QObject *parent = nullptr);
    ~ClashConnectionsCubit() override;

    const ClashConnectionsState &state() const { return m_state.get(); }
    bool watching() const { return state().watching; }
    QString error() const { return state().error; }
    qint64 uploadTotal() const { return state().uploadTotal; }
    qint64 downloadTotal() const { return state().downloadTotal; }
    // QML numbers are doubles, so the totals are converted for the properties; whole numbers stay
    // exact up to 2^53.
    double uploadTotalForView() const { return double(state().uploadTotal); }
    double downloadTotalForView() const { return double(state().downloadTotal); }
    int count() const { return int(state().rows.size()); }
    QAbstractListModel *rowModel() { return &m_model; }
    const QList<ConnectionRow> &rows() const { return state().rows; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    // Works without start too: it makes one request and publishes the outcome, leaving watching as
    // it was.
    QCoro::Task<> poll();
    QCoro::Task<> deleteAll();
    // Lets QML start the coroutine. The returned task is dropped, but a QCoro coroutine starts at
    // once and runs on without it.
    Q_INVOKABLE void startDeleteAll() { deleteAll(); }

Q_SIGNALS:
    void stateChanged();

private:
    // Publishes `next`; the row model follows the state's rows.
    void emitState(ClashConnectionsState next);

    ClashApiClient &m_api;
    DiagnosticsToast m_toast;
    // Each running coroutine holds its own share, so the flag can still be read after the cubit is
    // gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QTimer m_timer;
    StateHolder<ClashConnectionsState> m_state;
    ConnectionListModel m_model;
};
