#pragma once

#include <QString>

// Every preference key of the client, declared once. Each area's storage class owns the type and
// default of its keys; nothing else spells a key.
namespace PrefKeys {
// Start-up and consent
inline const QString consentAccepted = QStringLiteral("consent_accepted_v1"); // bool, false
inline const QString hasRunBefore = QStringLiteral("has_run_before");         // bool, false
inline const QString debugApiBaseUrl = QStringLiteral("DEBUG_API_BASE_URL");  // string, none
// Connection and nodes
inline const QString selectedNode = QStringLiteral("selected_node_v1");
inline const QString proxyMode = QStringLiteral("proxy_mode_v1");
inline const QString nodeCache = QStringLiteral("node_cache_v1");
inline const QString connectedAt = QStringLiteral("connected_at_v1");
inline const QString countryRulesCode = QStringLiteral("country_rules_code_v1");
inline const QString countryRulesManual = QStringLiteral("country_rules_manual_v1");
inline const QString countryRulesLastDetected = QStringLiteral("country_rules_last_detected_v1");
// Language
inline const QString appLocale = QStringLiteral("app_locale");
// Premium
inline const QString pendingCheckout = QStringLiteral("pending_checkout_v1");
// Staking
inline const QString stakingTiersCache = QStringLiteral("staking_tiers_cache_v1");
inline const QString stakingTiersCacheSavedAt = QStringLiteral("staking_tiers_cache_saved_at_v1");
// Hot key and updates
inline const QString hotKeyCombo = QStringLiteral("hot_key_combo_v1");
inline const QString updateLastCheckedMs = QStringLiteral("update_last_checked_ms");
inline const QString updateAutoCheck = QStringLiteral("update_auto_check");
inline const QString updateSkippedVersion = QStringLiteral("update_skipped_version");
inline const QString updatePendingRelease = QStringLiteral("update_pending_release");
} // namespace PrefKeys
