/*
 * Copies a few configuration values into an object that QML can bind to. The copies are made once,
 * in the constructor, and have no setters, which is what lets the properties be CONSTANT without
 * change signals.
 */
#pragma once

#include "core/config/env_config.h"

#include <QObject>
#include <QQmlEngine>

// The configuration values that screens show or open, for QML.
class ConfigLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(ConfigLinks)
    Q_PROPERTY(QString termsOfUseUrl READ termsOfUseUrl CONSTANT)
    Q_PROPERTY(QString privacyPolicyUrl READ privacyPolicyUrl CONSTANT)
    Q_PROPERTY(QString faqUrl READ faqUrl CONSTANT)
    Q_PROPERTY(QString envName READ envName CONSTANT)
    Q_PROPERTY(bool isProd READ isProd CONSTANT)
public:
    // `config` is only read here and no reference to it is kept, so it need not outlive this
    // object.
    ConfigLinks(const EnvConfig &config, QObject *parent = nullptr)
        : QObject(parent), m_termsOfUseUrl(config.termsOfUseUrl()), m_privacyPolicyUrl(config.privacyPolicyUrl()),
          m_faqUrl(config.faqUrl()), m_envName(config.envName()), m_isProd(config.isProd())
    {
    }

    // The QML engine calls this factory, since without a default constructor it cannot build the
    // singleton itself.
    static ConfigLinks *create(QQmlEngine *, QJSEngine *);

    QString termsOfUseUrl() const { return m_termsOfUseUrl; }
    QString privacyPolicyUrl() const { return m_privacyPolicyUrl; }
    QString faqUrl() const { return m_faqUrl; }
    QString envName() const { return m_envName; }
    bool isProd() const { return m_isProd; }

private:
    QString m_termsOfUseUrl;
    QString m_privacyPolicyUrl;
    QString m_faqUrl;
    QString m_envName;
    bool m_isProd;
};
