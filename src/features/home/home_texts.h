#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

// The texts the home screens derive from holder values, translated here so that they are tested
// as tables and shared by the cards, sheets and toasts.
class HomeTexts final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(HomeTexts)
public:
    explicit HomeTexts(QObject *parent = nullptr) : QObject(parent) {}

    // ProxyMode order: rule, global, direct.
    Q_INVOKABLE static QString proxyModeLabel(int mode);
    Q_INVOKABLE static QString proxyModeDescription(int mode);
    // The name of a routing region: General for no code, the country names of the fixed list,
    // else the option's own label.
    Q_INVOKABLE static QString countryRulesLabel(const QString &code, const QString &ownLabel = QString());
    // Toast text of a connection error (ConnectError order; -1 for none); empty when there is none.
    Q_INVOKABLE static QString connectErrorText(int connectError, const QString &nodeName);
    // ConnectStatus order: disconnected, connecting, connected, disconnecting, error.
    Q_INVOKABLE static QString statusText(int status, const QString &elapsed);
    Q_INVOKABLE static QString powerCaption(int status, const QString &nodeName);
    // Node card subtitle parts: city and country joined by " · ", those present and non-empty.
    Q_INVOKABLE static QString placeText(const QVariant &city, const QVariant &country);
};
