// The wallet's and staking's answers: their envelope (code, message) and every record read from its
// data, over the exact-number tree. Any input may be refused with JsonReadError; nothing else may
// escape, crash or trip a sanitizer.
#include "core/network/api_response.h"
#include "core/network/models/staking_dto.h"
#include "core/network/models/wallet_dto.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {
template <typename T> void readAs(const QByteArray &body)
{
    try {
        const auto r = ApiResponse<T>::fromBody(body, &T::fromJson);
        (void)r.isSuccess();
    } catch (const JsonReadError &) {
    }
}

void readCode(const QByteArray &body)
{
    try {
        (void)ApiResponse<NoData>::fromBody(body).isSuccess();
    } catch (const JsonReadError &) {
    }
}

template <typename... Records> void readEach(const QByteArray &body)
{
    (readAs<Records>(body), ...);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    readCode(body);
    readEach<BalanceResponse, TokensResponse, NetworksResponse, PricesResponse, DepositInfoResponse,
             TransactionsResponse, EstimateFeeResponse, AddressListResponse, WithdrawAddress>(body);
    readEach<StakingTierListResponse, StakingSummaryResponse, StakingPackageListResponse, StakingPackageDetailResponse,
             StakingPackageEarningsResponse, StakingEarningsListResponse, StakingPurchaseResponse, StakingRenewResponse,
             StakingRedeemResponse>(body);
    return 0;
}
