/*
 * Runs the last step of a withdrawal as a small state machine around two service calls, one that
 * mails a code and one that submits the withdrawal with it. Each step copies the current state,
 * alters the copy and publishes it through emitState(). The calls are coroutines that may outlive
 * the object, so after each wait in a member coroutine a QPointer is checked before members are
 * touched. The withdrawal details come from the constructor, while the fee starts as the form's
 * estimate and can be replaced when the service rejects it.
 */
#include "features/wallet/withdraw_confirm_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "core/utils/wallet_formatter.h"
#include "features/auth/auth_repository.h"
#include "features/wallet/wallet_cubit.h"
#include "shared/holder_texts.h"

#include <QPointer>

using money::Decimal;

namespace {

// The form's fee estimate is in force until the service asks for another.
WithdrawConfirmState initialState(const WithdrawDetails &details)
{
    WithdrawConfirmState s;
    s.fee = details.expectedFee;
    s.feeToken = details.feeToken;
    return s;
}

} // namespace

WithdrawConfirmCubit::WithdrawConfirmCubit(AuthRepository &auth, std::shared_ptr<WalletRepository> wallet,
                                           WalletCubit &walletCubit, std::shared_ptr<TokenRegistry> registry,
                                           EmailReader email, WithdrawDetails details, QObject *parent)
    : QObject(parent), m_auth(&auth), m_wallet(std::move(wallet)), m_walletCubit(&walletCubit),
      m_registry(std::move(registry)), m_email(std::move(email)), m_details(std::move(details)),
      m_state(initialState(m_details))
{
    m_timer.setInterval(1000);
    // One tick per second: a cooldown of 1 becomes 0, the timer stops and the 0 is still
    // published, which is what lets resend() through again.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        WithdrawConfirmState next = state();
        --next.cooldown;
        if (next.cooldown <= 0)
            m_timer.stop();
        emitState(std::move(next));
    });
    LanguageChangeRelay::follow(this);
}

std::optional<int> WithdrawConfirmCubit::decimals() const
{
    return m_registry ? m_registry->decimals(m_details.token) : std::nullopt;
}

QString WithdrawConfirmCubit::amountText() const
{
    return WalletFormat::formatAmount(m_details.amount, decimals());
}

bool WithdrawConfirmCubit::feeIsOtherToken() const
{
    // A missing or empty fee token counts as the withdrawn token, and case is ignored, so "usdt"
    // and "USDT" are the same.
    const std::optional<QString> &feeToken = state().feeToken;
    return feeToken && !feeToken->isEmpty() && feeToken->compare(m_details.token, Qt::CaseInsensitive) != 0;
}

QString WithdrawConfirmCubit::feeText() const
{
    if (!hasFee())
        return QStringLiteral("-");
    // The fee is formatted with its own token's decimals when that token differs. Without a
    // registry decimals() gives nullopt, so the formatter gets no precision.
    const std::optional<int> d = feeIsOtherToken() && m_registry ? m_registry->decimals(*state().feeToken) : decimals();
    return WalletFormat::formatAmount(Decimal::parseOr0(state().fee), d);
}

QString WithdrawConfirmCubit::feeSymbol() const
{
    return feeIsOtherToken() ? state().feeToken->toUpper() : tokenUpper();
}

bool WithdrawConfirmCubit::showTotal() const
{
    // Amount and fee can be added only in the same token: 100 with a fee of 1.5 shows 101.5, but a
    // fee in another token shows no total.
    return hasFee() && !feeIsOtherToken();
}

QString WithdrawConfirmCubit::totalText() const
{
    return WalletFormat::formatAmount(m_details.amount + Decimal::parseOr0(state().fee), decimals());
}

QString WithdrawConfirmCubit::failureText() const
{
    return state().failure ? describeFailure(*state().failure) : QString();
}

// Sent along with the code request. verify() takes the same four values from m_details, so the
// withdrawal submitted matches the one the code was requested for.
QVariantMap WithdrawConfirmCubit::metadata() const
{
    return {{QStringLiteral("amount"), m_details.amount.toNumberText()},
            {QStringLiteral("address"), m_details.address},
            {QStringLiteral("network"), m_details.network},
            {QStringLiteral("token"), m_details.token}};
}

void WithdrawConfirmCubit::emitState(WithdrawConfirmState next)
{
    publishState(this, m_state, std::move(next), &WithdrawConfirmState::failure);
}

WithdrawConfirmState WithdrawConfirmCubit::withError(WithdrawConfirmError::Value error,
                                                     std::optional<Failure> failure) const
{
    // Starts from the current state, so the cooldown and busy flags carry over and callers reset
    // those they own. Leaving out the failure clears an earlier one.
    WithdrawConfirmState next = state();
    next.error = error;
    next.failure = std::move(failure);
    return next;
}

void WithdrawConfirmCubit::clearError()
{
    emitState(withError(WithdrawConfirmError::None));
}

void WithdrawConfirmCubit::startSendOtp()
{
    guardedTask(sendOtp(), "withdraw code");
}

void WithdrawConfirmCubit::resend()
{
    // Refuses while the cooldown runs, a code is being sent or a withdrawal is being submitted.
    if (state().cooldown >= 1 || state().sendingCode || state().verifying)
        return;
    Q_EMIT codeCleared();
    startSendOtp();
}

void WithdrawConfirmCubit::startCooldown(WithdrawConfirmState next)
{
    // Restarting the timer gives the first second its full length, even if an earlier cooldown was
    // still running.
    m_timer.stop();
    next.cooldown = cooldownSeconds;
    m_timer.start();
    emitState(std::move(next));
}

QCoro::Task<> WithdrawConfirmCubit::sendOtp()
{
    QPointer<WithdrawConfirmCubit> self(this);
    WithdrawConfirmState sending = withError(WithdrawConfirmError::None);
    sending.sendingCode = true;
    emitState(std::move(sending));
    const QString email = m_email ? m_email() : QString();
    // The busy flag is already published here, so this exit has to take it back as well as report
    // the error.
    if (email.isEmpty()) {
        WithdrawConfirmState next = withError(WithdrawConfirmError::NoEmail);
        next.sendingCode = false;
        emitState(std::move(next));
        co_return;
    }
    AuthRepository *auth = m_auth;
    const auto result = co_await auth->sendOtp(email, OtpType::withdraw, metadata());
    if (!self)
        co_return;
    if (!result) {
        // A failed request starts no cooldown.
        WithdrawConfirmState next = withError(WithdrawConfirmError::Failure, result.error());
        next.sendingCode = false;
        emitState(std::move(next));
        co_return;
    }
    // Read again after the wait, since other steps may have published a newer state in the
    // meantime.
    WithdrawConfirmState sent = state();
    sent.sendingCode = false;
    startCooldown(std::move(sent));
}

void WithdrawConfirmCubit::startVerify(const QString &code)
{
    guardedTask(verify(code), "withdraw submit");
}

QCoro::Task<> WithdrawConfirmCubit::verify(QString code)
{
    // Keeps a second tap from submitting the same withdrawal twice while the first is pending.
    if (state().verifying)
        co_return;
    code = code.trimmed();
    // Checked after trimming, so "12345 " counts as five characters and is turned down without a
    // request.
    if (code.size() < 6) {
        emitState(withError(WithdrawConfirmError::ShortCode));
        co_return;
    }
    QPointer<WithdrawConfirmCubit> self(this);
    WithdrawConfirmState verifying = withError(WithdrawConfirmError::None);
    verifying.verifying = true;
    emitState(std::move(verifying));
    // Local copies, because members are gone if this object is destroyed during the wait. The
    // WalletCubit is held by plain pointer and must outlive the request.
    auto repository = m_wallet;
    WalletCubit *walletCubit = m_walletCubit;
    const WithdrawDetails details = m_details;
    WithdrawRequest request{details.address, details.amount, code, details.network, details.token, state().fee};
    const auto result = co_await repository->withdraw(std::move(request));
    if (!self) {
        // The tokens left the wallet even though the page is gone: the balance must not stay stale.
        if (result)
            walletCubit->startRefresh();
        co_return;
    }
    // The cooldown may have ticked during the wait, so only the verifying flag is changed on a
    // fresh copy.
    WithdrawConfirmState done = state();
    done.verifying = false;
    if (result) {
        if (details.saveToAddressBook) {
            // Runs on its own, so success is not held up by the address book. The repository and
            // details are passed as parameters, not captured: parameters are copied into the
            // coroutine, while captures would die with the temporary lambda at its first
            // suspension.
            guardedTask(
                [](std::shared_ptr<WalletRepository> repo, WithdrawDetails d) -> QCoro::Task<> {
                    const auto list = co_await repo->getAddresses();
                    const QString wanted = d.address.toLower();
                    if (list) {
                        for (const WithdrawAddress &a : list->addresses) {
                            // The address is compared without case, network and token exactly. If
                            // the list could not be loaded, the entry is created without this
                            // duplicate check.
                            if (a.address.value_or(QString()).toLower() == wanted && a.network == d.network &&
                                a.token == d.token)
                                co_return;
                        }
                    }
                    CreateAddressRequest create{d.address, QStringLiteral("--"), d.network, d.token};
                    co_await repo->createAddress(std::move(create));
                }(repository, details),
                "save withdrawal address");
        }
        walletCubit->startRefresh();
        emitState(std::move(done));
        Q_EMIT succeeded();
        co_return;
    }
    const Failure failure = result.error();
    // Codes count only when the server sent them; other kinds of failure become 0 and end in the
    // general error below.
    const int code3 = failure.kind == Failure::Kind::Server ? failure.code.value_or(0) : 0;
    if (code3 == 3023) {
        // Published before the new estimate is awaited, so the page is no longer busy meanwhile.
        // The withdrawal is not resubmitted; the user has to confirm again with the new fee.
        emitState(std::move(done));
        co_await handleFeeChanged();
        co_return;
    }
    emitState(std::move(done));
    if (code3 == 3027) {
        Q_EMIT codeCleared();
        emitState(withError(WithdrawConfirmError::CodeMismatch));
        co_return;
    }
    emitState(withError(WithdrawConfirmError::Failure, failure));
}

QCoro::Task<> WithdrawConfirmCubit::handleFeeChanged()
{
    Q_EMIT feeChanged();
    QPointer<WithdrawConfirmCubit> self(this);
    auto repository = m_wallet;
    const auto result = co_await repository->estimateWithdrawFee(m_details.address, m_details.amount.toNumberText(),
                                                                 m_details.network, m_details.token);
    if (!self)
        co_return;
    WithdrawConfirmState next = state();
    if (result) {
        next.fee = result->feeAmount;
        next.feeToken = result->feeToken;
    } else {
        // Without a fee, hasFee() is false, feeText() shows "-" and the total disappears, so the
        // rejected fee is neither displayed nor sent again.
        next.fee.reset();
    }
    emitState(std::move(next));
}
