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
    explicit ConfigLinks(QObject *parent = nullptr) : QObject(parent) {}

    QString termsOfUseUrl() const { return EnvConfig::termsOfUseUrl(); }
    QString privacyPolicyUrl() const { return EnvConfig::privacyPolicyUrl(); }
    QString faqUrl() const { return EnvConfig::faqUrl(); }
    QString envName() const { return EnvConfig::envName(); }
    bool isProd() const { return EnvConfig::isProd(); }
};
