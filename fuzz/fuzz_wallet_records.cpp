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

// Every reader of one service area over the same bytes: the envelope's code alone, then each record.
template <typename Api, typename... Records> void readEach(const QByteArray &body)
{
    readCode<Api>(body);
    (readAs<Api, Records>(body), ...);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    readEach<WalletApi, BalanceResponse, TokensResponse, NetworksResponse, PricesResponse, DepositInfoResponse,
             TransactionsResponse, EstimateFeeResponse, AddressListResponse, WithdrawAddress>(body);
    readEach<StakingApi, StakingTierListResponse, StakingSummaryResponse, StakingPackageListResponse,
             StakingPackageDetailResponse, StakingPackageEarningsResponse, StakingEarningsListResponse,
             StakingPurchaseResponse, StakingRenewResponse, StakingRedeemResponse>(body);
    return 0;
}
