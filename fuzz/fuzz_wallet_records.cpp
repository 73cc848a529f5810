// The wallet's and staking's answers: their envelope (code, message) and every record read from its
// data, by their own JSON reader. Any input may be refused with JsonReadError; nothing else may
// escape, crash or trip a sanitizer.
#include "core/network/api/staking_api.h"
#include "core/network/api/wallet_api.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {
template <typename Api, typename T> void readAs(const QByteArray &body)
{
    try {
        const auto r = Api::template readEnvelope<T>(body, &T::fromJson);
        (void)r.isSuccess();
    } catch (const JsonReadError &) {
    }
}

template <typename Api> void readCode(const QByteArray &body)
{
    try {
        (void)Api::readCodeOnly(body).isSuccess();
    } catch (const JsonReadError &) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    readCode<WalletApi>(body);
    readAs<WalletApi, BalanceResponse>(body);
    readAs<WalletApi, TokensResponse>(body);
    readAs<WalletApi, NetworksResponse>(body);
    readAs<WalletApi, PricesResponse>(body);
    readAs<WalletApi, DepositInfoResponse>(body);
    readAs<WalletApi, TransactionsResponse>(body);
    readAs<WalletApi, EstimateFeeResponse>(body);
    readAs<WalletApi, AddressListResponse>(body);
    readAs<WalletApi, WithdrawAddress>(body);
    readCode<StakingApi>(body);
    readAs<StakingApi, StakingTierListResponse>(body);
    readAs<StakingApi, StakingSummaryResponse>(body);
    readAs<StakingApi, StakingPackageListResponse>(body);
    readAs<StakingApi, StakingPackageDetailResponse>(body);
    readAs<StakingApi, StakingPackageEarningsResponse>(body);
    readAs<StakingApi, StakingEarningsListResponse>(body);
    readAs<StakingApi, StakingPurchaseResponse>(body);
    readAs<StakingApi, StakingRenewResponse>(body);
    readAs<StakingApi, StakingRedeemResponse>(body);
    return 0;
}
