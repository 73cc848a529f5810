#pragma once

class Registry;

// Registers staking's objects: StakingApi, StakingStorage, StakingRepository and the app-wide
// StakingCubit (whose mutations end with a wallet refresh). Needs DioClient, WalletApi,
// WalletCubit, Preferences and AnalyticsService.
void composeStaking(Registry &r);
