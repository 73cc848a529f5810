#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

// The toast overlay's queue. C++ code without a view (session expiry, background flows) and QML both
// show toasts through it; the overlay at the root draws what it holds. At most 10 are shown at once:
// an eleventh dismisses the oldest.
class ToastCenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(ToastCenter)
    Q_PROPERTY(QVariantList toasts READ toasts NOTIFY toastsChanged)
public:
    enum class Kind { Success, Error, Warning, Info };
    Q_ENUM(Kind)

    static ToastCenter &instance();
    static ToastCenter *create(QQmlEngine *, QJSEngine *);

    static constexpr int maxVisible = 10;

    // Returns the toast's id. `title` may be empty.
    Q_INVOKABLE int show(ToastCenter::Kind kind, const QString &message, const QString &title = QString());
    Q_INVOKABLE void dismiss(int id);
    Q_INVOKABLE void clear();

    // Each entry: {id, kind, title, message}.
    QVariantList toasts() const { return m_toasts; }

Q_SIGNALS:
    void toastsChanged();
    void shown(int id, ToastCenter::Kind kind, const QString &message, const QString &title);

private:
    ToastCenter() = default;
    QVariantList m_toasts;
    int m_nextId = 1;
};
