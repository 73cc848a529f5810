/*
 * Registers the wallet's objects and two bridges to other areas: token formatting for the premium
 * screens and a maker for withdrawal confirmations. One TokenRegistry is shared by the repository,
 * the formatter and the confirmations, so they work from the same token data. Lazy entries live on
 * in the registry, while address books and confirmations are made anew for each use.
 */
#include "app/wallet_composition.h"

#include "core/analytics/analytics_service.h"
#include "core/di/registry.h"
#include "core/network/api/wallet_api.h"
#include "core/network/dio_client.h"
#include "core/utils/token_registry.h"
#include "features/auth/auth_repository.h"
#include "features/premium/token_format_source.h"
#include "features/profile/profile_cubit.h"
#include "features/wallet/address_book/address_book_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_repository.h"
#include "features/wallet/withdraw_confirm_cubit.h"

namespace {

// Adapts the token registry to the interface the premium screens use. Unknown decimals stay
// nullopt, so the caller can tell them from 0, but a missing icon becomes an empty string.
class RegistryTokens final : public TokenFormatSource {
public:
    explicit RegistryTokens(std::shared_ptr<TokenRegistry> tokens) : m_tokens(std::move(tokens)) {}
    std::optional<int> decimalsOf(const QString &symbol) const override { return m_tokens->decimals(symbol); }
    QString iconUrlOf(const QString &symbol) const override { return m_tokens->iconUrl(symbol).value_or(QString()); }

private:
    std::shared_ptr<TokenRegistry> m_tokens;
};

} // namespace

void composeWallet(Registry &r)
{
    r.registerLazy<WalletApi>([&r] { return std::make_shared<WalletApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<TokenRegistry>([] { return std::make_shared<TokenRegistry>(nullptr); });
    // Premium screens format token amounts with the wallet's token list.
    r.registerLazy<TokenFormatSource>([&r] { return std::make_shared<RegistryTokens>(r.shared<TokenRegistry>()); });
    r.registerLazy<WalletRepository>([&r] {
        return std::make_shared<WalletRepository>(r.shared<WalletApi>(), r.shared<TokenRegistry>(),
                                                  r.shared<AnalyticsService>());
    });
    r.registerLazy<WalletCubit>([&r] { return std::make_shared<WalletCubit>(r.shared<WalletRepository>()); });
    r.registerFactory<AddressBookCubit>(
        [&r] { return std::make_unique<AddressBookCubit>(r.shared<WalletRepository>()); });
    // The registry holds a maker and not the cubit itself, because a confirmation needs withdrawal
    // details that are known only when its page opens.
    r.registerLazy<WithdrawConfirmFactory>([&r] {
        auto factory = std::make_shared<WithdrawConfirmFactory>();
        factory->make = [&r](WithdrawDetails details) {
            // The details are moved into the new cubit, which the caller owns. The email is
            // supplied as a callback, so it is read from the profile when asked for and not frozen
            // at construction.
            return std::make_unique<WithdrawConfirmCubit>(
                r.get<AuthRepository>(), r.shared<WalletRepository>(), r.get<WalletCubit>(), r.shared<TokenRegistry>(),
                [&r] { return r.get<ProfileCubit>().email(); }, std::move(details));
        };
        return factory;
    });
}
