/*
 * Holds the inputs of the withdrawal form and derives from them, on each read, the fee, limits,
 * warnings and whether sending is allowed. A change of token, network, address or amount restarts
 * a short timer, and when it fires a fee estimate is requested. Estimates are numbered through
 * m_estimateRequest, so an answer overtaken by a newer request or a changed pair is ignored. Until
 * an estimate is held, the fee listed for the chosen token and network is used. send() turns a
 * valid form into the details for the confirmation step.
 */
#include "features/wallet/withdraw_form.h"

#include "core/error/failure_helpers.h"
#include "core/utils/amount_input.h"
#include "core/utils/guarded_task.h"
#include "core/utils/wallet_formatter.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_view_logic.h"

#include <QPointer>

using money::Decimal;

WithdrawForm::WithdrawForm(std::shared_ptr<WalletRepository> repository, WalletCubit &wallet, QObject *parent)
    : TokenNetworkPicker(std::move(repository), Side::Withdraw, parent), m_wallet(&wallet)
{
    // Single shot with a restart on each edit: a burst of typing leads to one request after the
    // last key.
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] { guardedTask(fetchEstimateFee(), "fee estimate"); });
    // The available balance is read from the wallet on demand, so a wallet change also changes the
    // values derived from it here.
    connect(m_wallet, &WalletCubit::stateChanged, this, &WithdrawForm::stateChanged);
}

void WithdrawForm::publish()
{
    Q_EMIT stateChanged();
    Q_EMIT textsChanged();
}

void WithdrawForm::start()
{
    loadLists();
    if (!m_wallet->hasBalance())
        m_wallet->startRefresh();
    m_wallet->startEnsureRefData();
}

void WithdrawForm::narrowNetworks(TokenNetworkChoice &next)
{
    next.offerNetworksOfToken();
    // Dropping a network the token does not offer comes first; otherwise it would block the
    // automatic pick below. A token with one network gets that network, one with several leaves
    // the choice open.
    if (next.network && !next.offered(next.network)) {
        next.network.reset();
        retireEstimate();
    }
    if (next.networks.size() == 1 && !next.network)
        next.network = next.networks.first();
}

void WithdrawForm::listArrived(TokenNetworkChoice next)
{
    narrowNetworks(next);
    publishChoice(std::move(next));
    publish();
}

void WithdrawForm::tokenChosen(TokenNetworkChoice next)
{
    m_autoDetected = false;
    // Must come before scheduling, so no fee of the previous token stays in force while the timer
    // runs.
    retireEstimate();
    narrowNetworks(next);
    publishChoice(std::move(next));
    validateAddress();
    scheduleEstimateFee();
    publish();
}

void WithdrawForm::networkChosen(TokenNetworkChoice next)
{
    m_autoDetected = false;
    retireEstimate();
    publishChoice(std::move(next));
    // Reads the network from choice(), so the new choice has to be published first.
    validateAddress();
    scheduleEstimateFee();
    publish();
}

QString WithdrawForm::networkOptionLabel(const NetworkInfo &network) const
{
    return network.name.value_or(network.network.value_or(QString()));
}

void WithdrawForm::setAddress(const QString &text)
{
    // The text is kept as typed for the view; checks and requests use the trimmed form.
    m_address = text;
    const QString address = text.trimmed();
    // With no networks loaded there is nothing to check against, so no error is shown.
    if (address.isEmpty() || choice().networks.isEmpty()) {
        m_addressError.reset();
        publish();
        return;
    }
    const NetworkInfo *match = nullptr;
    // The first match in list order wins when several networks accept the same address.
    for (const NetworkInfo &n : choice().networks) {
        if (n.matchesAddress(address)) {
            match = &n;
            break;
        }
    }
    if (match) {
        if (!choice().network || choice().network->network != match->network) {
            TokenNetworkChoice next = choice();
            // Copied before publishing, because match points into the list that publishChoice()
            // replaces.
            next.network = *match;
            m_autoDetected = true;
            retireEstimate();
            publishChoice(std::move(next));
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
    const std::optional<NetworkInfo> &network = choice().network;
    if (address.isEmpty() || !network)
        return;
    // A network without a pattern accepts any address. The error holds the network's name, not a
    // full message.
    if (network->addressRegex && !network->addressRegex->isEmpty() && !network->matchesAddress(address))
        m_addressError = network->name.value_or(network->network.value_or(QString()));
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
    // Accepts a decimal comma: "0,5" becomes "0.5".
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
    const QString token = choice().token ? choice().token->symbol.value_or(QString()) : QString();
    // An estimate needs a complete form. With a part missing, or an amount that is not above zero,
    // the held estimate is dropped and nothing is requested.
    if (address.isEmpty() || amountText.isEmpty() || !choice().network || !choice().network->network ||
        !choice().token || !choice().token->symbol) {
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
    // Taking a new number retires any request still pending, including one from fillMaxAmount(),
    // which shares the counter.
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
    if (avail <= 0 || !choice().network)
        co_return;
    QPointer<WithdrawForm> self(this);
    const QString address = m_address.trimmed();
    // With an address a fresh estimate is fetched for the whole balance, since the final amount is
    // not known before the fee. Without one, the fee already in force is used.
    if (!address.isEmpty() && choice().token && choice().token->symbol && choice().network->network) {
        auto repository = m_repository;
        const quint64 request = ++m_estimateRequest;
        m_feeLoading = true;
        publish();
        const auto result = co_await repository->estimateWithdrawFee(
            address, availableText(), *choice().network->network, *choice().token->symbol);
        if (!self)
            co_return;
        applyEstimate(request, result);
    }
    // The largest amount is cut (never rounded) to the token's decimals, so it plus the fee never
    // exceeds what is available.
    Decimal largest = available() - feeInToken();
    // A fee larger than the balance gives 0, not a negative amount.
    if (largest < 0)
        largest = Decimal();
    largest = WalletFormat::quantizeAmount(tokenDecimals(), largest);
    m_amountText = largest > 0 ? formatCrypto(largest) : QStringLiteral("0");
    publish();
}

WithdrawalRoute WithdrawForm::send() const
{
    const QString address = m_address.trimmed();
    // The cut amount is what gets sent, so it is tested besides canSend(): with two decimals 5.129
    // goes out as 5.12, while 0.001 becomes 0 and yields an empty route.
    const Decimal cut = WalletFormat::quantizeAmount(tokenDecimals(), amount());
    if (!canSend() || address.isEmpty() || !choice().network || cut <= 0)
        return {};
    WithdrawDetails d;
    d.address = address;
    d.amount = cut;
    d.network = networkId();
    d.token = choice().token ? choice().token->symbol.value_or(QStringLiteral("USDT")) : QStringLiteral("USDT");
    d.saveToAddressBook = m_save;
    // Only a real estimate is handed on; the listed fee is not, so the confirmation step then
    // starts without a fee.
    if (m_estimate && m_estimate->feeAmount)
        d.expectedFee = *m_estimate->feeAmount;
    if (m_estimate && m_estimate->feeToken)
        d.feeToken = *m_estimate->feeToken;
    return WithdrawalRoute{d};
}

// Derived values ------------------------------------------------------------------------------

std::optional<int> WithdrawForm::tokenDecimals() const
{
    if (!choice().token || !choice().token->decimals)
        return std::nullopt;
    // Limited to 0 to 8 places: a token with 18 decimals is treated as having 8.
    return int(std::clamp<qint64>(*choice().token->decimals, 0, 8));
}

QString WithdrawForm::formatCrypto(const Decimal &x) const
{
    return WalletFormat::formatAmount(x, tokenDecimals());
}

QString WithdrawForm::symbol() const
{
    // USDT stands in until a token is chosen, so the balance lookup below shows that token's
    // funds. A chosen token without a symbol gives an empty text.
    return choice().token ? choice().token->symbol.value_or(QString()) : QStringLiteral("USDT");
}

QString WithdrawForm::tokenIconUrl() const
{
    const QString icon = choice().token ? choice().token->iconUrl.value_or(QString()) : QString();
    // An icon value that fails the check reaches the view as an empty text.
    return WalletView::isWebAddress(icon) ? icon : QString();
}

std::optional<TokenNetworkInfo> WithdrawForm::tokenNetworkEntry() const
{
    if (!choice().token || !choice().network)
        return std::nullopt;
    return choice().token->getNetworkInfo(choice().network->network.value_or(QString()));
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
    // A fee in another token does not come out of this balance, so it counts as 0 in the sums.
    return feeIsOtherToken() ? Decimal() : Decimal::parseOr0(feeText());
}

bool WithdrawForm::availableHighlighted() const
{
    const Decimal a = amount();
    return a > 0 && a + feeInToken() > available();
}

QString WithdrawForm::remainingText() const
{
    // With 100 available, 99.5 entered and a fee of 1 the rest is -0.5, which is shown as 0.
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
    // Excludes amounts under the minimum, so this and minimumWarning() are not both on. With a
    // minimum of 10 and 5 available, 6 triggers the minimum warning and 12 this one.
    return a > 0 && a >= minimum() && a + feeInToken() > available();
}

QString WithdrawForm::neededText() const
{
    return formatCrypto(amount() + feeInToken());
}

bool WithdrawForm::ready() const
{
    // Looser than canSend(): neither the minimum nor the balance is tested.
    return choice().token && choice().network && !m_address.trimmed().isEmpty() && !m_addressError && amount() > 0;
}

bool WithdrawForm::canSend() const
{
    if (!choice().token || m_address.trimmed().isEmpty() || !choice().network || m_amountText.trimmed().isEmpty() ||
        m_addressError)
        return false;
    const Decimal a = amount();
    // Both limits are inclusive: with 100 available and a fee of 1, an amount of 99 passes and
    // anything above it fails.
    return a > 0 && a >= minimum() && a + feeInToken() <= available();
}
