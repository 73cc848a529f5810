#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

// The system's preferred languages (BCP 47 names, most preferred first); reports changes.
class SystemLanguages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(SystemLanguages)
    Q_PROPERTY(QStringList languages READ languages NOTIFY languagesChanged)
public:
    // No default constructor: QML would make a reader of its own instead of asking create().
    explicit SystemLanguages(QObject *parent);
    static SystemLanguages *create(QQmlEngine *, QJSEngine *);

    QStringList languages() const { return m_languages; }
    // Reads the list again; emits languagesChanged when it differs.
    void refresh();

Q_SIGNALS:
    void languagesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_languages;
};
