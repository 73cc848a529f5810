#pragma once

class Registry;

// Registers the wallet's objects: WalletApi, TokenRegistry, WalletRepository and WalletCubit as
// lazy singletons, AddressBookCubit as a per-use factory. Needs DioClient and AnalyticsService.
void composeWallet(Registry &r);
