#pragma once

#include "core/network/models/notification_models.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QSet>

// The loaded notifications as rows for the notification screen. It follows the holder's state and
// moves only the rows that changed: a next page appends, a delete removes one row, opening a card
// updates that row, so the list keeps its scroll position.
class NotificationListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by NotificationCubit")
    // "en", "vi" or "zh": the language whose translations the titles and texts use.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageCodeChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        HasIdRole,
        TitleRole,
        ContentRole,
        TypeRole,
        CreatedAtRole,
        ExpandableRole,
        ExpandedRole,
        GlyphRole,
        PlateColorRole,
        RowsRole, // list of {label, value, isState, ok}
    };

    explicit NotificationListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void update(const QList<NotificationItem> &items, const QSet<qint64> &expanded);

    QString languageCode() const { return m_language; }
    void setLanguageCode(const QString &code);

Q_SIGNALS:
    void languageCodeChanged();

private:
    QList<NotificationItem> m_items;
    QSet<qint64> m_expanded;
    QString m_language = QStringLiteral("en");
};
