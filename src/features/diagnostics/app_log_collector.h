#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <deque>

// The app's own log lines for the in-app viewer: the HTTP exchanges the exchange logger writes
// (already masked there). Bounded: the oldest line goes when a new one arrives at the limit; rows are
// inserted at the end and removed at the front, so a view keeps its place.
class AppLogCollector final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_DISABLE_COPY_MOVE(AppLogCollector)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TimeRole = Qt::UserRole + 1, LineRole };
    static constexpr int kDefaultLimit = 1000;

    explicit AppLogCollector(int limit, QObject *parent = nullptr);

    void append(const QString &line, const QDateTime &at = QDateTime::currentDateTime());
    Q_INVOKABLE void clear();
    int count() const { return int(m_lines.size()); }
    // Every kept line as "HH:mm:ss.zzz line", oldest first.
    Q_INVOKABLE QString allText() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    struct Line {
        QString time;
        QString text;
    };
    int m_limit;
    std::deque<Line> m_lines;
};
