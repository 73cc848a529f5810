#pragma once

#include "core/state/state_holder.h"
#include "features/settings/identities/identity_repository.h"
#include "features/settings/identities/linked_accounts_state.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>

class LanguageManager;

// The providers the screen draws a mark of its own for; any other shows the link icon.
namespace IdentityProvider {
Q_NAMESPACE
QML_ELEMENT
enum Value { Other, Google };
Q_ENUM_NS(Value)
} // namespace IdentityProvider

// The linked-accounts screen's holder: the outside identities of the account and unlinking one.
// Made per screen; the route closes it with the screen.
class LinkedAccountsCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made per screen by the registry")
    Q_DISABLE_COPY_MOVE(LinkedAccountsCubit)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
    // Also announced on a language switch: the text is made here, in the active language.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureTextChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString unlinkingProvider READ unlinkingProvider NOTIFY stateChanged)
    Q_PROPERTY(QVariantList identities READ identities NOTIFY stateChanged)
public:
    enum class UnlinkOutcome { Unlinked, Busy, Failed };
    Q_ENUM(UnlinkOutcome)

    LinkedAccountsCubit(std::shared_ptr<IdentityRepository> repository, LanguageManager &languages,
                        QObject *parent = nullptr);
    ~LinkedAccountsCubit() override;

    const LinkedAccountsState &state() const { return m_state.get(); }
    bool isClosed() const { return m_closed; }
    Q_INVOKABLE void close() { m_closed = true; }

    QCoro::Task<> load(bool silent = false);
    QCoro::Task<UnlinkOutcome> unlink(QString provider);

    Q_INVOKABLE void startLoad(bool silent = false);
    Q_INVOKABLE void startUnlink(const QString &provider);
    Q_INVOKABLE bool canUnlink(const QString &provider) const { return state().canUnlink(provider); }

    bool isLoading() const { return state().isLoading; }
    bool hasLoaded() const { return state().hasLoaded; }
    bool hasFailure() const { return state().failure.has_value(); }
    QString failureText() const;
    bool busy() const { return state().isBusy(); }
    QString unlinkingProvider() const { return state().unlinkingProvider.value_or(QString()); }
    // Each identity as {provider, label, email, linkedOn, canUnlink}.
    QVariantList identities() const;

Q_SIGNALS:
    void stateChanged();
    void failureTextChanged();
    void unlinkFinished(const QString &provider, LinkedAccountsCubit::UnlinkOutcome outcome);
    void loadFinished();

private:
    void emitState(LinkedAccountsState s);

    std::shared_ptr<IdentityRepository> m_repository;
    StateHolder<LinkedAccountsState> m_state;
    bool m_closed = false;
};
