#include "features/wallet/withdraw_confirm_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "core/utils/wallet_formatter.h"
#include "features/auth/auth_repository.h"
#include "features/wallet/wallet_cubit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

using money::Decimal;

WithdrawConfirmCubit::WithdrawConfirmCubit(AuthRepository &auth, std::shared_ptr<WalletRepository> wallet,
                                           WalletCubit &walletCubit, std::shared_ptr<TokenRegistry> registry,
                                           EmailReader email, WithdrawDetails details, QObject *parent)
    : QObject(parent), m_auth(&auth), m_wallet(std::move(wallet)), m_walletCubit(&walletCubit),
      m_registry(std::move(registry)), m_email(std::move(email)), m_details(std::move(details)),
      m_fee(m_details.expectedFee)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        --m_cooldown;
        if (m_cooldown <= 0)
            m_timer.stop();
        Q_EMIT changed();
    });
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool WithdrawConfirmCubit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        Q_EMIT textsChanged();
    return QObject::eventFilter(watched, event);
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
    return m_details.feeToken && !m_details.feeToken->isEmpty() &&
           m_details.feeToken->compare(m_details.token, Qt::CaseInsensitive) != 0;
}

QString WithdrawConfirmCubit::feeText() const
{
    if (!hasFee())
        return QStringLiteral("-");
    const std::optional<int> d =
        feeIsOtherToken() && m_registry ? m_registry->decimals(*m_details.feeToken) : decimals();
    return WalletFormat::formatAmount(Decimal::parseOr0(m_fee), d);
}

QString WithdrawConfirmCubit::feeSymbol() const
{
    return feeIsOtherToken() ? m_details.feeToken->toUpper() : tokenUpper();
}

bool WithdrawConfirmCubit::showTotal() const
{
    return hasFee() && !feeIsOtherToken();
}

QString WithdrawConfirmCubit::totalText() const
{
    return WalletFormat::formatAmount(m_details.amount + Decimal::parseOr0(m_fee), decimals());
}

QString WithdrawConfirmCubit::failureText() const
{
    return m_failure ? describeFailure(*m_failure) : QString();
}

QVariantMap WithdrawConfirmCubit::metadata() const
{
    return {{QStringLiteral("amount"), m_details.amount.toNumberText()},
            {QStringLiteral("address"), m_details.address},
            {QStringLiteral("network"), m_details.network},
            {QStringLiteral("token"), m_details.token}};
}

void WithdrawConfirmCubit::setError(QString kind, std::optional<Failure> failure)
{
    m_errorKind = std::move(kind);
    m_failure = std::move(failure);
    Q_EMIT changed();
    Q_EMIT textsChanged();
}

void WithdrawConfirmCubit::clearError()
{
    if (!m_errorKind.isEmpty())
        setError(QString());
}

void WithdrawConfirmCubit::startSendOtp()
{
    guardedTask(sendOtp(), "withdraw code");
}

void WithdrawConfirmCubit::resend()
{
    if (m_cooldown >= 1 || m_sendingCode || m_verifying)
        return;
    Q_EMIT codeCleared();
    startSendOtp();
}

void WithdrawConfirmCubit::startCooldown()
{
    m_timer.stop();
    m_cooldown = cooldownSeconds;
    m_timer.start();
    Q_EMIT changed();
}

QCoro::Task<> WithdrawConfirmCubit::sendOtp()
{
    QPointer<WithdrawConfirmCubit> self(this);
    m_sendingCode = true;
    setError(QString());
    const QString email = m_email ? m_email() : QString();
    if (email.isEmpty()) {
        m_sendingCode = false;
        setError(QStringLiteral("noEmail"));
        co_return;
    }
    AuthRepository *auth = m_auth;
    const auto result = co_await auth->sendOtp(email, OtpType::withdraw, metadata());
    if (!self)
        co_return;
    m_sendingCode = false;
    if (!result) {
        setError(QStringLiteral("failure"), result.error());
        co_return;
    }
    startCooldown();
}

void WithdrawConfirmCubit::startVerify(const QString &code)
{
    guardedTask(verify(code), "withdraw submit");
}

QCoro::Task<> WithdrawConfirmCubit::verify(QString code)
{
    if (m_verifying)
        co_return;
    code = code.trimmed();
    if (code.size() < 6) {
        setError(QStringLiteral("shortCode"));
        co_return;
    }
    QPointer<WithdrawConfirmCubit> self(this);
    setError(QString());
    m_verifying = true;
    Q_EMIT changed();
    auto repository = m_wallet;
    WalletCubit *walletCubit = m_walletCubit;
    const WithdrawDetails details = m_details;
    WithdrawRequest request{details.address, details.amount, code, details.network, details.token, m_fee};
    const auto result = co_await repository->withdraw(std::move(request));
    if (!self) {
        // The tokens left the wallet even though the page is gone: the balance must not stay stale.
        if (result)
            walletCubit->startRefresh();
        co_return;
    }
    m_verifying = false;
    if (result) {
        if (details.saveToAddressBook) {
            guardedTask(
                [](std::shared_ptr<WalletRepository> repo, WithdrawDetails d) -> QCoro::Task<> {
                    const auto list = co_await repo->getAddresses();
                    const QString wanted = d.address.toLower();
                    if (list) {
                        for (const WithdrawAddress &a : list->addresses) {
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
        Q_EMIT changed();
        Q_EMIT succeeded();
        co_return;
    }
    const Failure failure = result.error();
    const int code3 = failure.kind == Failure::Kind::Server ? failure.code.value_or(0) : 0;
    if (code3 == 3023) {
        Q_EMIT changed();
        co_await handleFeeChanged();
        co_return;
    }
    if (code3 == 3027) {
        Q_EMIT codeCleared();
        setError(QStringLiteral("codeMismatch"));
        co_return;
    }
    setError(QStringLiteral("failure"), failure);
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
    if (result) {
        m_fee = result->feeAmount;
        m_details.feeToken = result->feeToken;
    } else {
        m_fee.reset();
    }
    Q_EMIT changed();
}
