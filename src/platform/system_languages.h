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
    static SystemLanguages &instance();
    static SystemLanguages *create(QQmlEngine *, QJSEngine *);

    QStringList languages() const { return m_languages; }
    // Reads the list again; emits languagesChanged when it differs. Tests pass a list.
    void refresh();
    void setForTesting(const QStringList &languages);

Q_SIGNALS:
    void languagesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SystemLanguages();
    QStringList m_languages;
};
