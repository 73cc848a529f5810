#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

class LanguageManager;

// The texts the home screens derive from holder values, translated here so that they are tested
// as tables and shared by the cards, sheets and toasts. A binding that shows one of them passes
// `revision` as the last argument: it changes with the language, so the binding is evaluated again
// and the text follows a language switch at once (the engine's retranslation only reaches texts
// made with qsTr in QML). The value itself is not used.
class HomeTexts final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(HomeTexts)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    explicit HomeTexts(LanguageManager &languages, QObject *parent = nullptr);
    static HomeTexts *create(QQmlEngine *, QJSEngine *);

    int revision() const { return m_revision; }

    // ProxyMode order: rule, global, direct.
    Q_INVOKABLE static QString proxyModeLabel(int mode, int revision = 0);
    Q_INVOKABLE static QString proxyModeDescription(int mode, int revision = 0);
    // The name of a routing region: General for no code, the country names of the fixed list,
    // else the option's own label.
    Q_INVOKABLE static QString countryRulesLabel(const QString &code, const QString &ownLabel = QString(),
                                                 int revision = 0);
    // Toast text of a connection error (ConnectError order; -1 for none); empty when there is none.
    Q_INVOKABLE static QString connectErrorText(int connectError, const QString &nodeName);
    // ConnectStatus order: disconnected, connecting, connected, disconnecting, error.
    Q_INVOKABLE static QString statusText(int status, const QString &elapsed, int revision = 0);
    Q_INVOKABLE static QString powerCaption(int status, const QString &nodeName, int revision = 0);
    // Node card subtitle parts: city and country joined by " · ", those present and non-empty.
    Q_INVOKABLE static QString placeText(const QVariant &city, const QVariant &country);
    // The code of the routing region shown for a stored code: General ("") for none and for a code
    // outside the list, else the listed code.
    Q_INVOKABLE static QString regionCode(const QString &code);

Q_SIGNALS:
    void revisionChanged();

private:
    int m_revision = 0;
};
