#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <chrono>

class QTimer;
struct Failure;

// The toasts on screen, newest first: what the toast overlay draws.
class ToastModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by ToastCenter")
public:
    enum Role { IdRole = Qt::UserRole + 1, KindRole, MessageRole, DescriptionRole };
    struct Toast {
        int id = 0;
        int kind = 0;
        QString message;
        QString description;
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void prepend(Toast t);
    bool removeId(int id);
    void removeLast();
    void clear();
    const QList<Toast> &rows() const { return m_rows; }

private:
    QList<Toast> m_rows;
};

// The toast overlay's queue. C++ code without a view (session expiry, background flows) and QML both
// show toasts through it; the overlay at the root draws what it holds. At most 10 are shown at once:
// an eleventh dismisses the oldest. Each toast closes by itself after its duration (4 s unless the
// caller asks for another).
class ToastCenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(ToastCenter)
    Q_PROPERTY(QVariantList toasts READ toasts NOTIFY toastsChanged)
    Q_PROPERTY(ToastModel *model READ model CONSTANT)
public:
    enum class Kind { Success, Error, Warning, Info };
    Q_ENUM(Kind)

    // No default constructor: QML would make a queue of its own instead of asking create().
    explicit ToastCenter(QObject *parent) : QObject(parent) {}
    static ToastCenter *create(QQmlEngine *, QJSEngine *);

    static constexpr int maxVisible = 10;
    static constexpr int defaultDurationMs = 4000;

    // Returns the toast's id. `title` is the optional second line under the message (its
    // description); `durationMs` <= 0 means the default 4 s.
    Q_INVOKABLE int show(ToastCenter::Kind kind, const QString &message, const QString &title = QString(),
                         int durationMs = 0);
    // The failure's sentence in the active language as an error toast.
    void showFailure(const Failure &failure);
    Q_INVOKABLE void dismiss(int id);
    Q_INVOKABLE void clear();

    // Each entry, oldest first: {id, kind, title, description, message}.
    QVariantList toasts() const;
    ToastModel *model() { return &m_model; }

Q_SIGNALS:
    void toastsChanged();
    void shown(int id, ToastCenter::Kind kind, const QString &message, const QString &title);

private:
    ToastModel m_model;
    QHash<int, QTimer *> m_timers;
    int m_nextId = 1;
};
