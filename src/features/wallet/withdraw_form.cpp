#include "features/wallet/withdraw_form.h"

#include "core/error/failure_helpers.h"
#include "core/utils/amount_input.h"
#include "core/utils/guarded_task.h"
#include "core/utils/wallet_formatter.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_view_logic.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>

using money::Decimal;

WithdrawForm::WithdrawForm(std::shared_ptr<WalletRepository> repository, WalletCubit &wallet, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_wallet(&wallet)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] { guardedTask(fetchEstimateFee(), "fee estimate"); });
    connect(m_wallet, &WalletCubit::stateChanged, this, &WithdrawForm::changed);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool WithdrawForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        Q_EMIT textsChanged();
    return QObject::eventFilter(watched, event);
}

void WithdrawForm::publish()
{
    Q_EMIT changed();
    Q_EMIT textsChanged();
}

void WithdrawForm::start()
{
    guardedTask(fetchPaymentTokens(), "withdraw tokens");
    guardedTask(fetchNetworks(), "withdraw networks");
    if (!m_wallet->hasBalance())
        m_wallet->startRefresh();
    m_wallet->startEnsureRefData();
}

void WithdrawForm::retryTokens()
{
    guardedTask(fetchPaymentTokens(), "withdraw tokens");
}

void WithdrawForm::retryNetworks()
{
    guardedTask(fetchNetworks(), "withdraw networks");
}

QCoro::Task<> WithdrawForm::fetchPaymentTokens()
{
    QPointer<WithdrawForm> self(this);
    auto repository = m_repository;
    m_tokensLoading = true;
    m_tokensFailure.reset();
    publish();
    const auto result = co_await repository->getPaymentTokens();
    if (!self)
        co_return;
    m_tokensLoading = false;
    if (!result) {
        m_tokensFailure = result.error();
        publish();
        co_return;
    }
    m_tokens.clear();
    for (const PaymentToken &t : result->tokens) {
        if (t.withdrawEnabled.value_or(false))
            m_tokens << t;
    }
    if (m_tokens.size() == 1)
        m_token = m_tokens.first();
    filterNetworksByToken();
    publish();
}

QCoro::Task<> WithdrawForm::fetchNetworks()
{
    QPointer<WithdrawForm> self(this);
    auto repository = m_repository;
    m_networksLoading = true;
    m_networksFailure.reset();
    publish();
    const auto result = co_await repository->getNetworks();
    if (!self)
        co_return;
    m_networksLoading = false;
    if (!result) {
        m_networksFailure = result.error();
        publish();
        co_return;
    }
    m_allNetworks = result->networks;
    filterNetworksByToken();
    publish();
}

void WithdrawForm::filterNetworksByToken()
{
    if (!m_token) {
        m_networks = m_allNetworks;
    } else {
        QSet<QString> ids;
        for (const TokenNetworkInfo &n : m_token->networks) {
            if (n.network)
                ids.insert(*n.network);
        }
        m_networks.clear();
        for (const NetworkInfo &n : m_allNetworks) {
            if (n.network && ids.contains(*n.network))
                m_networks << n;
        }
    }
    if (m_network) {
        const bool kept = std::any_of(m_networks.cbegin(), m_networks.cend(),
                                      [&](const NetworkInfo &n) { return n.network == m_network->network; });
        if (!kept) {
            m_network.reset();
            retireEstimate();
        }
    }
    if (m_networks.size() == 1 && !m_network)
        m_network = m_networks.first();
}

void WithdrawForm::selectToken(int index)
{
    if (index < 0 || index >= m_tokens.size() || !m_tokens[index].withdrawEnabled.value_or(false))
        return;
    m_token = m_tokens[index];
    m_network.reset();
    m_autoDetected = false;
    retireEstimate();
    filterNetworksByToken();
    validateAddress();
    scheduleEstimateFee();
    publish();
}

void WithdrawForm::selectNetwork(int index)
{
    if (index < 0 || index >= m_networks.size())
        return;
    m_network = m_networks[index];
    m_autoDetected = false;
    retireEstimate();
    validateAddress();
    scheduleEstimateFee();
    publish();
}

void WithdrawForm::setAddress(const QString &text)
{
    m_address = text;
    const QString address = text.trimmed();
    if (address.isEmpty() || m_networks.isEmpty()) {
        m_addressError.reset();
        publish();
        return;
    }
    const NetworkInfo *match = nullptr;
    for (const NetworkInfo &n : m_networks) {
        if (n.matchesAddress(address)) {
            match = &n;
            break;
        }
    }
    if (match) {
        if (!m_network || m_network->network != match->network) {
            m_network = *match;
            m_autoDetected = true;
            retireEstimate();
        }
        validateAddress();
        scheduleEstimateFee();
    } else {
        m_autoDetected = false;
        validateAddress();
    }
    publish();
}

void WithdrawForm::validateAddress()
{
    const QString address = m_address.trimmed();
    m_addressError.reset();
    if (address.isEmpty() || !m_network)
        return;
    if (m_network->addressRegex && !m_network->addressRegex->isEmpty() && !m_network->matchesAddress(address))
        m_addressError = m_network->name.value_or(m_network->network.value_or(QString()));
}

bool WithdrawForm::setAmount(const QString &text)
{
    const std::optional<QString> next = AmountInput::accept(text);
    if (!next) {
        publish(); // the view writes the kept text back
        return false;
    }
    m_amountText = *next;
    scheduleEstimateFee();
    publish();
    return true;
}

void WithdrawForm::setSaveToAddressBook(bool save)
{
    if (save == m_save)
        return;
    m_save = save;
    publish();
}

void WithdrawForm::retireEstimate()
{
    // An estimate asked for the previous token or network would show that fee and enable Send
    // against it until the next estimate answers: its answer is dropped, the fee falls back to the
    // new pair's listed fee at once.
    ++m_estimateRequest;
    m_feeLoading = false;
    m_estimate.reset();
}

void WithdrawForm::scheduleEstimateFee()
{
    m_debounce.start();
}

QString WithdrawForm::normalizedAmount() const
{
    QString t = m_amountText.trimmed();
    t.replace(u',', u'.');
    return t;
}

void WithdrawForm::applyEstimate(quint64 request, const Result<EstimateFeeResponse> &result)
{
    // Only the newest request decides; an older answer would show a fee for other inputs.
    if (request != m_estimateRequest)
        return;
    m_feeLoading = false;
    if (result)
        m_estimate = *result;
    else
        m_estimate.reset();
}

QCoro::Task<> WithdrawForm::fetchEstimateFee()
{
    const QString address = m_address.trimmed();
    const QString amountText = normalizedAmount();
    const QString network = networkId();
    const QString token = m_token ? m_token->symbol.value_or(QString()) : QString();
    if (address.isEmpty() || amountText.isEmpty() || !m_network || !m_network->network || !m_token ||
        !m_token->symbol) {
        m_estimate.reset();
        publish();
        co_return;
    }
    const auto value = Decimal::parse(amountText);
    if (!value || *value <= 0) {
        m_estimate.reset();
        publish();
        co_return;
    }
    QPointer<WithdrawForm> self(this);
    auto repository = m_repository;
    const quint64 request = ++m_estimateRequest;
    m_feeLoading = true;
    publish();
    const auto result = co_await repository->estimateWithdrawFee(address, amountText, network, token);
    if (!self)
        co_return;
    applyEstimate(request, result);
    publish();
}

void WithdrawForm::startMax()
{
    guardedTask(fillMaxAmount(), "withdraw max");
}

QCoro::Task<> WithdrawForm::fillMaxAmount()
{
    const Decimal avail = available();
    if (avail <= 0 || !m_network)
        co_return;
    QPointer<WithdrawForm> self(this);
    const QString address = m_address.trimmed();
    if (!address.isEmpty() && m_token && m_token->symbol && m_network->network) {
        auto repository = m_repository;
        const quint64 request = ++m_estimateRequest;
        m_feeLoading = true;
        publish();
        const auto result =
            co_await repository->estimateWithdrawFee(address, availableText(), *m_network->network, *m_token->symbol);
        if (!self)
            co_return;
        applyEstimate(request, result);
    }
    // The largest amount is cut (never rounded) to the token's decimals, so it plus the fee never
    // exceeds what is available.
    Decimal largest = available() - feeInToken();
    if (largest < 0)
        largest = Decimal();
    largest = WalletFormat::quantizeAmount(tokenDecimals(), largest);
    m_amountText = largest > 0 ? formatCrypto(largest) : QStringLiteral("0");
    publish();
}

WithdrawalRoute WithdrawForm::send() const
{
    const QString address = m_address.trimmed();
    const Decimal cut = WalletFormat::quantizeAmount(tokenDecimals(), amount());
    if (!canSend() || address.isEmpty() || !m_network || cut <= 0)
        return {};
    WithdrawDetails d;
    d.address = address;
    d.amount = cut;
    d.network = networkId();
    d.token = m_token ? m_token->symbol.value_or(QStringLiteral("USDT")) : QStringLiteral("USDT");
    d.saveToAddressBook = m_save;
    if (m_estimate && m_estimate->feeAmount)
        d.expectedFee = *m_estimate->feeAmount;
    if (m_estimate && m_estimate->feeToken)
        d.feeToken = *m_estimate->feeToken;
    return WithdrawalRoute{d};
}

// Derived values ------------------------------------------------------------------------------

std::optional<int> WithdrawForm::tokenDecimals() const
{
    if (!m_token || !m_token->decimals)
        return std::nullopt;
    return int(std::clamp<qint64>(*m_token->decimals, 0, 8));
}

QString WithdrawForm::formatCrypto(const Decimal &x) const
{
    return WalletFormat::formatAmount(x, tokenDecimals());
}

QString WithdrawForm::symbol() const
{
    return m_token ? m_token->symbol.value_or(QString()) : QStringLiteral("USDT");
}

QString WithdrawForm::tokenIconUrl() const
{
    const QString icon = m_token ? m_token->iconUrl.value_or(QString()) : QString();
    return WalletView::isWebAddress(icon) ? icon : QString();
}

std::optional<TokenNetworkInfo> WithdrawForm::tokenNetworkEntry() const
{
    if (!m_token || !m_network)
        return std::nullopt;
    return m_token->getNetworkInfo(m_network->network.value_or(QString()));
}

QString WithdrawForm::minimumText() const
{
    const auto entry = tokenNetworkEntry();
    return entry && entry->minWithdraw ? *entry->minWithdraw : QStringLiteral("0");
}

QString WithdrawForm::availableText() const
{
    const auto &balance = m_wallet->state().balance;
    if (!balance)
        return QStringLiteral("0");
    const auto row = balance->getToken(symbol());
    return row && row->available ? *row->available : QStringLiteral("0");
}

QString WithdrawForm::feeText() const
{
    if (m_estimate && m_estimate->feeAmount)
        return *m_estimate->feeAmount;
    const auto entry = tokenNetworkEntry();
    return entry && entry->withdrawFee ? *entry->withdrawFee : QStringLiteral("0");
}

QString WithdrawForm::feeSymbol() const
{
    if (m_estimate && m_estimate->feeToken && !m_estimate->feeToken->isEmpty())
        return *m_estimate->feeToken;
    return symbol();
}

bool WithdrawForm::feeIsOtherToken() const
{
    return m_estimate && m_estimate->feeToken && !m_estimate->feeToken->isEmpty() &&
           m_estimate->feeToken->compare(symbol(), Qt::CaseInsensitive) != 0;
}

Decimal WithdrawForm::amount() const
{
    return Decimal::parseOr0(normalizedAmount());
}

Decimal WithdrawForm::minimum() const
{
    return Decimal::parseOr0(minimumText());
}

Decimal WithdrawForm::available() const
{
    return Decimal::parseOr0(availableText());
}

Decimal WithdrawForm::feeInToken() const
{
    return feeIsOtherToken() ? Decimal() : Decimal::parseOr0(feeText());
}

bool WithdrawForm::availableHighlighted() const
{
    const Decimal a = amount();
    return a > 0 && a + feeInToken() > available();
}

QString WithdrawForm::remainingText() const
{
    Decimal rest = available() - (amount() + feeInToken());
    if (rest < 0)
        rest = Decimal();
    return formatCrypto(rest);
}

bool WithdrawForm::minimumWarning() const
{
    return !m_amountText.trimmed().isEmpty() && amount() < minimum();
}

bool WithdrawForm::balanceWarning() const
{
    const Decimal a = amount();
    return a > 0 && a >= minimum() && a + feeInToken() > available();
}

QString WithdrawForm::neededText() const
{
    return formatCrypto(amount() + feeInToken());
}

bool WithdrawForm::ready() const
{
    return m_token && m_network && !m_address.trimmed().isEmpty() && !m_addressError && amount() > 0;
}

bool WithdrawForm::canSend() const
{
    if (!m_token || m_address.trimmed().isEmpty() || !m_network || m_amountText.trimmed().isEmpty() || m_addressError)
        return false;
    const Decimal a = amount();
    return a > 0 && a >= minimum() && a + feeInToken() <= available();
}

QString WithdrawForm::tokensFailureText() const
{
    return m_tokensFailure ? describeFailure(*m_tokensFailure) : QString();
}

QString WithdrawForm::networksFailureText() const
{
    return m_networksFailure ? describeFailure(*m_networksFailure) : QString();
}

QVariantList WithdrawForm::tokens() const
{
    QVariantList out;
    for (const PaymentToken &t : m_tokens) {
        const QString icon = t.iconUrl.value_or(QString());
        out << QVariantMap{{QStringLiteral("symbol"), t.symbol.value_or(QString())},
                           {QStringLiteral("title"), t.symbol.value_or(QString()).toUpper()},
                           {QStringLiteral("subtitle"), t.displayName.value_or(QString())},
                           {QStringLiteral("iconUrl"), WalletView::isWebAddress(icon) ? icon : QString()},
                           {QStringLiteral("selected"), m_token && t.symbol == m_token->symbol}};
    }
    return out;
}

QVariantList WithdrawForm::networks() const
{
    QVariantList out;
    for (const NetworkInfo &n : m_networks) {
        out << QVariantMap{{QStringLiteral("label"), n.name.value_or(n.network.value_or(QString()))},
                           {QStringLiteral("id"), n.network.value_or(QString())},
                           {QStringLiteral("selected"), m_network && n.network == m_network->network}};
    }
    return out;
}
