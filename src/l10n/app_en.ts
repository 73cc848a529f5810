<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConsentPage</name>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="25"/>
        <source>You need to agree to the data collection to use the app.</source>
        <translation>You need to agree to the data collection to use the app.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="155"/>
        <source>Your privacy &amp; data</source>
        <translation>Your privacy &amp; data</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="165"/>
        <source>Before you continue, here&apos;s what this app collects and why. We ask for your consent first — you&apos;re in control.</source>
        <translation>Before you continue, here&apos;s what this app collects and why. We ask for your consent first — you&apos;re in control.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="173"/>
        <source>Account information you provide</source>
        <translation>Account information you provide</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="174"/>
        <source>Your email, password, nickname and invite code — used to create and secure your account.</source>
        <translation>Your email, password, nickname and invite code — used to create and secure your account.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="178"/>
        <source>Purchase data</source>
        <translation>Purchase data</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="179"/>
        <source>Subscription and purchase details, including a device identifier, are processed to manage and restore your premium plan.</source>
        <translation>Subscription and purchase details, including a device identifier, are processed to manage and restore your premium plan.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="183"/>
        <source>VPN permission</source>
        <translation>VPN permission</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="184"/>
        <source>Permission to configure a VPN so the app can route your device&apos;s network traffic. Your browsing activity is not logged.</source>
        <translation>Permission to configure a VPN so the app can route your device&apos;s network traffic. Your browsing activity is not logged.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="191"/>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="201"/>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="208"/>
        <source>By tapping Agree, you consent to the data practices described above.</source>
        <translation>By tapping Agree, you consent to the data practices described above.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="217"/>
        <source>Agree &amp; Continue</source>
        <translation>Agree &amp; Continue</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="230"/>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <location filename="../features/app/PlaceholderPage.qml" line="29"/>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ApiErrorCodes</name>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="20"/>
        <source>Too many requests. Please wait a moment and try again.</source>
        <translation>Too many requests. Please wait a moment and try again.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="21"/>
        <source>Email already registered</source>
        <translation>Email already registered</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="22"/>
        <location filename="../core/error/api_error_codes.cpp" line="114"/>
        <source>User not found</source>
        <translation>User not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="23"/>
        <source>Invalid email or password</source>
        <translation>Invalid email or password</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="24"/>
        <source>Invalid private key format</source>
        <translation>Invalid private key format</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="25"/>
        <source>Email already bound to another account</source>
        <translation>Email already bound to another account</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="26"/>
        <source>This account already has a private key</source>
        <translation>This account already has a private key</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="27"/>
        <location filename="../core/error/api_error_codes.cpp" line="34"/>
        <location filename="../core/error/api_error_codes.cpp" line="35"/>
        <location filename="../core/error/api_error_codes.cpp" line="36"/>
        <location filename="../core/error/api_error_codes.cpp" line="73"/>
        <source>Invalid or expired code</source>
        <translation>Invalid or expired code</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="28"/>
        <source>No email is bound to this account</source>
        <translation>No email is bound to this account</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="29"/>
        <location filename="../core/error/api_error_codes.cpp" line="54"/>
        <source>Account disabled</source>
        <translation>Account disabled</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="30"/>
        <source>Too many login attempts, please try again later</source>
        <translation>Too many login attempts, please try again later</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="31"/>
        <location filename="../core/error/api_error_codes.cpp" line="32"/>
        <source>Session expired</source>
        <translation>Session expired</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="33"/>
        <source>Private key verification failed</source>
        <translation>Private key verification failed</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="37"/>
        <source>Too many requests, try again later</source>
        <translation>Too many requests, try again later</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="38"/>
        <location filename="../core/error/api_error_codes.cpp" line="74"/>
        <source>Too many failed attempts, please request a new code</source>
        <translation>Too many failed attempts, please request a new code</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="39"/>
        <location filename="../core/error/api_error_codes.cpp" line="81"/>
        <source>Verification code does not match the operation details</source>
        <translation>Verification code does not match the operation details</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="40"/>
        <source>Google sign-in is temporarily unavailable</source>
        <translation>Google sign-in is temporarily unavailable</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="41"/>
        <source>Sign-in failed. Please try again.</source>
        <translation>Sign-in failed. Please try again.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="42"/>
        <source>Verify your email with Google first.</source>
        <translation>Verify your email with Google first.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="43"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="44"/>
        <source>This Google account is already in use.</source>
        <translation>This Google account is already in use.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="45"/>
        <source>A different Google account is already linked. Unlink it in the mobile app first.</source>
        <translation>A different Google account is already linked. Unlink it in the mobile app first.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="46"/>
        <source>Linked account not found.</source>
        <translation>Linked account not found.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="47"/>
        <source>Add a password or private key before unlinking.</source>
        <translation>Add a password or private key before unlinking.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="48"/>
        <source>VPN account not found</source>
        <translation>VPN account not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="49"/>
        <source>VPN server error, please try again later</source>
        <translation>VPN server error, please try again later</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="50"/>
        <source>Free quota exceeded — upgrade to keep connecting</source>
        <translation>Free quota exceeded — upgrade to keep connecting</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="51"/>
        <source>Node not found</source>
        <translation>Node not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="52"/>
        <source>Account suspended</source>
        <translation>Account suspended</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="53"/>
        <source>Account expired</source>
        <translation>Account expired</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="55"/>
        <source>Wallet not found</source>
        <translation>Wallet not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="56"/>
        <location filename="../core/error/api_error_codes.cpp" line="86"/>
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="57"/>
        <source>Amount is below the minimum limit</source>
        <translation>Amount is below the minimum limit</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="58"/>
        <source>Invalid withdrawal address</source>
        <translation>Invalid withdrawal address</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="59"/>
        <source>A withdrawal is already in progress</source>
        <translation>A withdrawal is already in progress</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="60"/>
        <source>Amount too small after fee deduction</source>
        <translation>Amount too small after fee deduction</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="61"/>
        <source>Unsupported network</source>
        <translation>Unsupported network</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="62"/>
        <source>Withdrawal is not enabled for this token</source>
        <translation>Withdrawal is not enabled for this token</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="63"/>
        <source>Invalid amount</source>
        <translation>Invalid amount</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="64"/>
        <source>Transaction not found</source>
        <translation>Transaction not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="65"/>
        <source>Withdrawal record not found</source>
        <translation>Withdrawal record not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="66"/>
        <source>Update conflict, please try again</source>
        <translation>Update conflict, please try again</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="67"/>
        <source>Unsupported token type</source>
        <translation>Unsupported token type</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="68"/>
        <source>Invalid transaction data</source>
        <translation>Invalid transaction data</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="69"/>
        <source>Withdrawal temporarily unavailable, please try again later</source>
        <translation>Withdrawal temporarily unavailable, please try again later</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="70"/>
        <source>Payment service error, please try again later</source>
        <translation>Payment service error, please try again later</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="71"/>
        <source>This withdrawal is no longer pending</source>
        <translation>This withdrawal is no longer pending</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="72"/>
        <source>Insufficient frozen balance</source>
        <translation>Insufficient frozen balance</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="75"/>
        <source>Purchase is not enabled for this token</source>
        <translation>Purchase is not enabled for this token</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="76"/>
        <source>Token price is temporarily unavailable</source>
        <translation>Token price is temporarily unavailable</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="77"/>
        <source>The fee has changed, please refresh and try again</source>
        <translation>The fee has changed, please refresh and try again</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="78"/>
        <source>Address not found</source>
        <translation>Address not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="79"/>
        <source>This address is already in your address book</source>
        <translation>This address is already in your address book</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="80"/>
        <source>Address book limit reached</source>
        <translation>Address book limit reached</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="82"/>
        <source>This token is not supported on the selected network</source>
        <translation>This token is not supported on the selected network</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="83"/>
        <source>Deposit is not enabled for this token</source>
        <translation>Deposit is not enabled for this token</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="84"/>
        <source>Plan not found</source>
        <translation>Plan not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="85"/>
        <source>This plan is unavailable</source>
        <translation>This plan is unavailable</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="87"/>
        <source>Membership not found</source>
        <translation>Membership not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="88"/>
        <source>Unsupported payment method</source>
        <translation>Unsupported payment method</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="89"/>
        <source>Redemption code not found</source>
        <translation>Redemption code not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="90"/>
        <source>This redemption code has already been used</source>
        <translation>This redemption code has already been used</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="91"/>
        <source>This redemption code is disabled</source>
        <translation>This redemption code is disabled</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="92"/>
        <source>This redemption code has expired</source>
        <translation>This redemption code has expired</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="93"/>
        <source>Invalid redemption code</source>
        <translation>Invalid redemption code</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="94"/>
        <source>Staking tier not found</source>
        <translation>Staking tier not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="95"/>
        <source>This staking tier is sold out</source>
        <translation>This staking tier is sold out</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="96"/>
        <source>Staking package not found</source>
        <translation>Staking package not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="97"/>
        <source>This operation is not allowed for the package&apos;s status</source>
        <translation>This operation is not allowed for the package&apos;s status</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="98"/>
        <source>Earnings balance is insufficient</source>
        <translation>Earnings balance is insufficient</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="99"/>
        <source>Invalid transfer amount</source>
        <translation>Invalid transfer amount</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="100"/>
        <source>Could not calculate the redeem amount</source>
        <translation>Could not calculate the redeem amount</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="101"/>
        <source>This staking tier is unavailable and cannot be renewed</source>
        <translation>This staking tier is unavailable and cannot be renewed</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="102"/>
        <source>Amount must be greater than zero</source>
        <translation>Amount must be greater than zero</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="103"/>
        <source>At least 1 node is required</source>
        <translation>At least 1 node is required</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="104"/>
        <source>Unsupported payment token</source>
        <translation>Unsupported payment token</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="105"/>
        <source>Not enough packages remaining in this tier</source>
        <translation>Not enough packages remaining in this tier</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="106"/>
        <source>Quantity must be between 1 and 50</source>
        <translation>Quantity must be between 1 and 50</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="107"/>
        <source>Stats not found</source>
        <translation>Stats not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="108"/>
        <source>Settings not found</source>
        <translation>Settings not found</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="109"/>
        <source>Unsupported language</source>
        <translation>Unsupported language</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="110"/>
        <source>Unsupported theme</source>
        <translation>Unsupported theme</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="111"/>
        <source>Avatar file is too large (max 5MB)</source>
        <translation>Avatar file is too large (max 5MB)</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="112"/>
        <source>Unsupported avatar format (JPG/PNG/WebP only)</source>
        <translation>Unsupported avatar format (JPG/PNG/WebP only)</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="113"/>
        <source>Avatar upload failed</source>
        <translation>Avatar upload failed</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="115"/>
        <source>Nickname can only contain letters, numbers, and underscores</source>
        <translation>Nickname can only contain letters, numbers, and underscores</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="116"/>
        <source>Notification not found</source>
        <translation>Notification not found</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../core/error/failure_helpers.cpp" line="49"/>
        <location filename="../core/error/failure_helpers.cpp" line="57"/>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location filename="../core/error/failure_helpers.cpp" line="51"/>
        <source>Session expired</source>
        <translation>Session expired</translation>
    </message>
    <message>
        <location filename="../core/error/failure_helpers.cpp" line="53"/>
        <source>Network error</source>
        <translation>Network error</translation>
    </message>
</context>
<context>
    <name>SettingsSaveNotice</name>
    <message>
        <location filename="../shared/settings_save_notice.cpp" line="33"/>
        <source>Settings can&apos;t be saved</source>
        <translation>Settings can&apos;t be saved</translation>
    </message>
    <message>
        <location filename="../shared/settings_save_notice.cpp" line="38"/>
        <source>ORVA VPN can&apos;t read or write its settings files. Changes will be lost when the app closes.</source>
        <translation>ORVA VPN can&apos;t read or write its settings files. Changes will be lost when the app closes.</translation>
    </message>
</context>
<context>
    <name>ReceiptPage</name>
    <message>
        <location filename="../shared/ReceiptPage.qml" line="136"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>SessionExpiredHandler</name>
    <message>
        <location filename="../core/utils/session_expired_handler.cpp" line="91"/>
        <source>Session expired, please log in again</source>
        <translation>Session expired, please log in again</translation>
    </message>
</context>
<context>
    <name>AppDateRangeSheet</name>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="12"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="168"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>AppOverlayHost</name>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="60"/>
        <source>Premium node</source>
        <translation>Premium node</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="61"/>
        <source>This node is for Premium members. Upgrade to connect to premium nodes.</source>
        <translation>This node is for Premium members. Upgrade to connect to premium nodes.</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="64"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="65"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>CountryDialogs</name>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="15"/>
        <source>Switch routing region?</source>
        <translation>Switch routing region?</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="16"/>
        <source>Switching to %1 will disconnect and reconnect the VPN.</source>
        <translation>Switching to %1 will disconnect and reconnect the VPN.</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="19"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="20"/>
        <location filename="../features/home/CountryDialogs.qml" line="32"/>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="27"/>
        <source>Location changed</source>
        <translation>Location changed</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="28"/>
        <source>It looks like you&apos;re now in %1. Switch your routing region?</source>
        <translation>It looks like you&apos;re now in %1. Switch your routing region?</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="31"/>
        <source>Keep current</source>
        <translation>Keep current</translation>
    </message>
</context>
<context>
    <name>CountryRulesSheet</name>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="11"/>
        <source>Routing Region</source>
        <translation>Routing Region</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="66"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73"/>
        <source>Detecting…</source>
        <translation>Detecting…</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73"/>
        <source>Detected from your IP address</source>
        <translation>Detected from your IP address</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116"/>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116"/>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>FreeQuotaCard</name>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="16"/>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="21"/>
        <source>Premium members enjoy unlimited access</source>
        <translation>Premium members enjoy unlimited access</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="22"/>
        <source>Standard members get %1 of free access daily</source>
        <translation>Standard members get %1 of free access daily</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="36"/>
        <source>Today&apos;s free access</source>
        <translation>Today&apos;s free access</translation>
    </message>
</context>
<context>
    <name>HomeShellController</name>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="224"/>
        <source>Only 5 minutes of free access left.</source>
        <translation>Only 5 minutes of free access left.</translation>
    </message>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="226"/>
        <source>1 minute of free access left.</source>
        <translation>1 minute of free access left.</translation>
    </message>
</context>
<context>
    <name>HomeShellPage</name>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="66"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="67"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <location filename="../features/home/HomeTab.qml" line="145"/>
        <source>Smart Connect</source>
        <translation>Smart Connect</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="148"/>
        <source>Auto-select best node</source>
        <translation>Auto-select best node</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="150"/>
        <source>Tap to change node</source>
        <translation>Tap to change node</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="175"/>
        <source>Detecting…</source>
        <translation>Detecting…</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>HomeTexts</name>
    <message>
        <location filename="../features/home/home_texts.cpp" line="8"/>
        <source>Global Proxy</source>
        <translation>Global Proxy</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="9"/>
        <source>Direct Mode</source>
        <translation>Direct Mode</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="10"/>
        <source>Rule Mode</source>
        <translation>Rule Mode</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="17"/>
        <source>All traffic routed through the proxy node</source>
        <translation>All traffic routed through the proxy node</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="18"/>
        <source>No proxy — direct connection, lowest latency</source>
        <translation>No proxy — direct connection, lowest latency</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="19"/>
        <source>Smart split routing</source>
        <translation>Smart split routing</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="26"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="27"/>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="28"/>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="29"/>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="30"/>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="31"/>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="32"/>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="33"/>
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="34"/>
        <source>Germany</source>
        <translation>Germany</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="35"/>
        <source>UK</source>
        <translation>UK</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="42"/>
        <source>No nodes available — pull to refresh the node list</source>
        <translation>No nodes available — pull to refresh the node list</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="43"/>
        <source>VPN permission denied</source>
        <translation>VPN permission denied</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="44"/>
        <source>Failed to start VPN tunnel</source>
        <translation>Failed to start VPN tunnel</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="46"/>
        <source>Tunnel is up but could not select node &quot;%1&quot;. Try switching from the node list.</source>
        <translation>Tunnel is up but could not select node &quot;%1&quot;. Try switching from the node list.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="47"/>
        <source>Your daily free access has run out. Upgrade to Premium for unlimited access.</source>
        <translation>Your daily free access has run out. Upgrade to Premium for unlimited access.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="49"/>
        <source>Your Premium membership has expired, so the premium node was disconnected. Connect to a Standard node or renew Premium to continue.</source>
        <translation>Your Premium membership has expired, so the premium node was disconnected. Connect to a Standard node or renew Premium to continue.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="58"/>
        <location filename="../features/home/home_texts.cpp" line="69"/>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="59"/>
        <source>Secured</source>
        <translation>Secured</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="60"/>
        <location filename="../features/home/home_texts.cpp" line="71"/>
        <source>Disconnecting…</source>
        <translation>Disconnecting…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="61"/>
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="62"/>
        <source>Not protected</source>
        <translation>Not protected</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70"/>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70"/>
        <source>Connected · %1</source>
        <translation>Connected · %1</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="72"/>
        <source>Connection error</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="73"/>
        <source>One-tap secure connection</source>
        <translation>One-tap secure connection</translation>
    </message>
</context>
<context>
    <name>MembershipBadge</name>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34"/>
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>NodeRowList</name>
    <message>
        <location filename="../features/node/NodeRowList.qml" line="27"/>
        <source>Smart Connect</source>
        <translation>Smart Connect</translation>
    </message>
    <message>
        <location filename="../features/node/NodeRowList.qml" line="28"/>
        <source>Auto-select · lowest latency first</source>
        <translation>Auto-select · lowest latency first</translation>
    </message>
    <message>
        <location filename="../features/node/NodeRowList.qml" line="43"/>
        <source>No nodes match this filter</source>
        <translation>No nodes match this filter</translation>
    </message>
</context>
<context>
    <name>NodeSortFilterBar</name>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31"/>
        <location filename="../features/node/NodeSortFilterBar.qml" line="51"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31"/>
        <location filename="../features/node/NodeSortFilterBar.qml" line="46"/>
        <source>Latency</source>
        <translation>Latency</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91"/>
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91"/>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>NodesSheet</name>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="13"/>
        <source>Select node</source>
        <translation>Select node</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="143"/>
        <source>Failed to load nodes</source>
        <translation>Failed to load nodes</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="151"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="160"/>
        <source>No nodes available</source>
        <translation>No nodes available</translation>
    </message>
</context>
<context>
    <name>PremiumCard</name>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="43"/>
        <source>Premium Nodes</source>
        <translation>Premium Nodes</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="51"/>
        <source>Global high-speed nodes · lower latency</source>
        <translation>Global high-speed nodes · lower latency</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="71"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>ProxyModeSheet</name>
    <message>
        <location filename="../features/home/ProxyModeSheet.qml" line="9"/>
        <source>Link Mode</source>
        <translation>Link Mode</translation>
    </message>
</context>
<context>
    <name>RoutingRulesPage</name>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="24"/>
        <source>Discard changes?</source>
        <translation>Discard changes?</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="25"/>
        <source>You have unsaved routing changes.</source>
        <translation>You have unsaved routing changes.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="27"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="28"/>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50"/>
        <source>Couldn&apos;t save routing rules</source>
        <translation>Couldn&apos;t save routing rules</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50"/>
        <source>Couldn&apos;t load routing rules</source>
        <translation>Couldn&apos;t load routing rules</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="57"/>
        <source>Routing rules</source>
        <translation>Routing rules</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="95"/>
        <source>These services bypass the VPN and go out over your real IP. Everything else keeps following your node&apos;s country routing.</source>
        <translation>These services bypass the VPN and go out over your real IP. Everything else keeps following your node&apos;s country routing.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="114"/>
        <source>No services match your search</source>
        <translation>No services match your search</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="154"/>
        <source>Routing is by service domain / IP range, not by installed app (iOS cannot identify traffic per app). Rules are maintained by ORVA and may lag when a service changes domains.</source>
        <translation>Routing is by service domain / IP range, not by installed app (iOS cannot identify traffic per app). Rules are maintained by ORVA and may lag when a service changes domains.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173"/>
        <source>Apply &amp; reconnect</source>
        <translation>Apply &amp; reconnect</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>RulesSearchField</name>
    <message>
        <location filename="../features/routing/RulesSearchField.qml" line="32"/>
        <source>Search services</source>
        <translation>Search services</translation>
    </message>
</context>
<context>
    <name>ServiceRuleRow</name>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="81"/>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="114"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="129"/>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
</context>
<context>
    <name>TrafficCard</name>
    <message>
        <location filename="../shared/TrafficCard.qml" line="23"/>
        <source>Available data</source>
        <translation>Available data</translation>
    </message>
    <message>
        <location filename="../shared/TrafficCard.qml" line="27"/>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
</context>
<context>
    <name>AuthValidation</name>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="166"/>
        <source>Email and password are required</source>
        <translation>Email and password are required</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="168"/>
        <source>Email is required</source>
        <translation>Email is required</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="170"/>
        <source>Enter a valid email</source>
        <translation>Enter a valid email</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="172"/>
        <source>Password must be between 8 and 64 characters</source>
        <translation>Password must be between 8 and 64 characters</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="174"/>
        <source>Password must contain an uppercase letter</source>
        <translation>Password must contain an uppercase letter</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="176"/>
        <source>Password must contain a lowercase letter</source>
        <translation>Password must contain a lowercase letter</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="178"/>
        <source>Password must contain a number</source>
        <translation>Password must contain a number</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="180"/>
        <source>Password must contain a special character</source>
        <translation>Password must contain a special character</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="182"/>
        <source>Nickname must be between 3 and 30 characters</source>
        <translation>Nickname must be between 3 and 30 characters</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="184"/>
        <source>Nickname can only contain letters, numbers, and underscores</source>
        <translation>Nickname can only contain letters, numbers, and underscores</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="186"/>
        <source>Invite code must be 4–20 letters, numbers, or underscores</source>
        <translation>Invite code must be 4–20 letters, numbers, or underscores</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="188"/>
        <source>Password is required</source>
        <translation>Password is required</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="190"/>
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="192"/>
        <source>All fields are required</source>
        <translation>All fields are required</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="194"/>
        <source>Invalid state, restart registration</source>
        <translation>Invalid state, restart registration</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="196"/>
        <location filename="../features/auth/auth_validation.cpp" line="202"/>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="198"/>
        <source>Enter the verification code</source>
        <translation>Enter the verification code</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="200"/>
        <source>Enter the 6-digit code</source>
        <translation>Enter the 6-digit code</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordPage</name>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="42"/>
        <source>Password changed</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="45"/>
        <source>Password reset successful</source>
        <translation>Password reset successful</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="132"/>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="132"/>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="270"/>
        <source>Reset password</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="158"/>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="159"/>
        <source>Enter the email tied to your account</source>
        <translation>Enter the email tied to your account</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="163"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="177"/>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="189"/>
        <source>Choose a new password</source>
        <translation>Choose a new password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="193"/>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="209"/>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="223"/>
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="232"/>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="278"/>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="244"/>
        <source>Enter verification code</source>
        <translation>Enter verification code</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="247"/>
        <source>Code sent to %1</source>
        <translation>Code sent to %1</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="253"/>
        <source>6-digit code</source>
        <translation>6-digit code</translation>
    </message>
</context>
<context>
    <name>GoogleSignInButton</name>
    <message>
        <location filename="../features/auth/GoogleSignInButton.qml" line="26"/>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <location filename="../features/auth/GoogleSignInButton.qml" line="82"/>
        <source>Continue with Google</source>
        <translation>Continue with Google</translation>
    </message>
</context>
<context>
    <name>LanguagePickerSheet</name>
    <message>
        <location filename="../features/locale/LanguagePickerSheet.qml" line="12"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../features/locale/LanguagePickerSheet.qml" line="30"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>LoginCubit</name>
    <message>
        <location filename="../features/auth/login_cubit.cpp" line="43"/>
        <source>Login failed</source>
        <translation>Login failed</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="76"/>
        <source>%1 already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>%1 already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="77"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="80"/>
        <source>Email already registered</source>
        <translation>Email already registered</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="84"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="85"/>
        <source>Sign in with password</source>
        <translation>Sign in with password</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="120"/>
        <location filename="../features/auth/LoginPage.qml" line="178"/>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="130"/>
        <source>Connect to nodes around the world</source>
        <translation>Connect to nodes around the world</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="141"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="152"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="163"/>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="170"/>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="194"/>
        <source>Don&apos;t have an account?</source>
        <translation>Don&apos;t have an account?</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="201"/>
        <source>Sign up</source>
        <translation>Sign up</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="66"/>
        <source>This account already exists, so your invite code wasn&apos;t recorded.</source>
        <translation>This account already exists, so your invite code wasn&apos;t recorded.</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="70"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="143"/>
        <location filename="../features/auth/RegisterPage.qml" line="319"/>
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="170"/>
        <source>Enter your email</source>
        <translation>Enter your email</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="178"/>
        <source>We will send a 6-digit code to verify your account</source>
        <translation>We will send a 6-digit code to verify your account</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="187"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="201"/>
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="215"/>
        <source>Invite code for Google (optional)</source>
        <translation>Invite code for Google (optional)</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="245"/>
        <source>Code sent to %1</source>
        <translation>Code sent to %1</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="253"/>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="262"/>
        <source>6-digit code</source>
        <translation>6-digit code</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="279"/>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="292"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="306"/>
        <source>Invite code (optional)</source>
        <translation>Invite code (optional)</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="69"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="113"/>
        <source>Privacy-first · fast, secure access</source>
        <translation>Privacy-first · fast, secure access</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="129"/>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="130"/>
        <source>BUILD</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="131"/>
        <source>PLATFORM</source>
        <translation>PLATFORM</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="176"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="181"/>
        <source>App version</source>
        <translation>App version</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="182"/>
        <source>Tap to check for updates</source>
        <translation>Tap to check for updates</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="190"/>
        <source>Core engine</source>
        <translation>Core engine</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="199"/>
        <source>Operating system</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="207"/>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="211"/>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="218"/>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="225"/>
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="232"/>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="242"/>
        <source>© %1. All rights reserved.</source>
        <translation>© %1. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>AccountErrorState</name>
    <message>
        <location filename="../features/settings/widgets/AccountErrorState.qml" line="52"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>AccountTab</name>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127"/>
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="166"/>
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="199"/>
        <source>%1 remaining</source>
        <translation>%1 remaining</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223"/>
        <source>Renew</source>
        <translation>Renew</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246"/>
        <source>Unlimited</source>
        <comment>data tile</comment>
        <translation>Unlimited</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246"/>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="247"/>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="249"/>
        <source>Unlimited</source>
        <comment>time tile</comment>
        <translation>Unlimited</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="252"/>
        <source>Free time</source>
        <translation>Free time</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="317"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="21"/>
        <source>%1d %2h</source>
        <translation>%1d %2h</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="23"/>
        <source>%1h %2m</source>
        <translation>%1h %2m</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="25"/>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="29"/>
        <source>%1d</source>
        <translation>%1d</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPage</name>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="30"/>
        <source>Account deleted</source>
        <translation>Account deleted</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="56"/>
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="81"/>
        <source>Delete this account?</source>
        <translation>Delete this account?</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="90"/>
        <source>This action cannot be undone. All session data and tokens tied to your account will be permanently removed.</source>
        <translation>This action cannot be undone. All session data and tokens tied to your account will be permanently removed.</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="120"/>
        <source>Send confirmation code</source>
        <translation>Send confirmation code</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="136"/>
        <source>Confirm deletion</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="145"/>
        <source>A 6-digit code was sent to %1</source>
        <translation>A 6-digit code was sent to %1</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="156"/>
        <source>6-digit code</source>
        <translation>6-digit code</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="169"/>
        <source>Permanently delete</source>
        <translation>Permanently delete</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="21"/>
        <source>Device signed out</source>
        <translation>Device signed out</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="30"/>
        <source>No other devices were signed out</source>
        <translation>No other devices were signed out</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/settings/devices/DevicesPage.qml" line="32"/>
        <source>%n device(s) signed out</source>
        <translation>
            <numerusform>%n device signed out</numerusform>
            <numerusform>%n devices signed out</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="40"/>
        <source>Sign out this device?</source>
        <translation>Sign out this device?</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="41"/>
        <source>%1 will lose access the next time it contacts the server — usually within a few seconds.</source>
        <translation>%1 will lose access the next time it contacts the server — usually within a few seconds.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="44"/>
        <location filename="../features/settings/devices/DevicesPage.qml" line="58"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="45"/>
        <location filename="../features/settings/devices/DevicesPage.qml" line="174"/>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="54"/>
        <source>Sign out other devices?</source>
        <translation>Sign out other devices?</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="55"/>
        <source>Every other session in this app will be signed out. You&apos;ll stay signed in here, and sessions on other ORVA sites aren&apos;t affected.</source>
        <translation>Every other session in this app will be signed out. You&apos;ll stay signed in here, and sessions on other ORVA sites aren&apos;t affected.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="59"/>
        <location filename="../features/settings/devices/DevicesPage.qml" line="277"/>
        <source>Sign out other devices</source>
        <translation>Sign out other devices</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="67"/>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="84"/>
        <source>Couldn&apos;t load your devices</source>
        <translation>Couldn&apos;t load your devices</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="133"/>
        <source>Last active %1</source>
        <translation>Last active %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="141"/>
        <source>Signed in %1</source>
        <translation>Signed in %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="149"/>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="211"/>
        <source>These are the sessions currently signed in to your account in this app. Sign out any you don&apos;t recognise.</source>
        <translation>These are the sessions currently signed in to your account in this app. Sign out any you don&apos;t recognise.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="224"/>
        <source>No active sessions</source>
        <translation>No active sessions</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="232"/>
        <source>This device</source>
        <translation>This device</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="245"/>
        <source>Other devices</source>
        <translation>Other devices</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="297"/>
        <source>Activity times refresh about every 5 minutes, so they may lag slightly behind.</source>
        <translation>Activity times refresh about every 5 minutes, so they may lag slightly behind.</translation>
    </message>
</context>
<context>
    <name>DevicesScreen</name>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="136"/>
        <source>iOS device</source>
        <translation>iOS device</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="138"/>
        <source>Android device</source>
        <translation>Android device</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="140"/>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="142"/>
        <source>Windows PC</source>
        <translation>Windows PC</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="144"/>
        <source>Linux PC</source>
        <translation>Linux PC</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="145"/>
        <source>Unknown device</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="154"/>
        <source>today %1</source>
        <translation>today %1</translation>
    </message>
</context>
<context>
    <name>LinkedAccountsPage</name>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="29"/>
        <source>Google account unlinked</source>
        <translation>Google account unlinked</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="38"/>
        <source>Unlink Google?</source>
        <translation>Unlink Google?</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="39"/>
        <source>You&apos;ll no longer sign in with this Google account. If it provided your account email, that email becomes unverified — and this can&apos;t be undone.</source>
        <translation>You&apos;ll no longer sign in with this Google account. If it provided your account email, that email becomes unverified — and this can&apos;t be undone.</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="42"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="43"/>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="190"/>
        <source>Unlink</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="51"/>
        <source>Linked accounts</source>
        <translation>Linked accounts</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="68"/>
        <source>Couldn&apos;t load linked accounts</source>
        <translation>Couldn&apos;t load linked accounts</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="91"/>
        <source>Link a Google account to sign in with one tap. You can unlink it anytime, as long as you keep another way to sign in.</source>
        <translation>Link a Google account to sign in with one tap. You can unlink it anytime, as long as you keep another way to sign in.</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="159"/>
        <source>Linked on %1</source>
        <translation>Linked on %1</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="167"/>
        <source>Add a password first to unlink</source>
        <translation>Add a password first to unlink</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="114"/>
        <source>Withdrawal</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="115"/>
        <location filename="../features/notification/notification_card_logic.cpp" line="122"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="116"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="117"/>
        <location filename="../features/notification/notification_card_logic.cpp" line="123"/>
        <source>Tx Hash</source>
        <translation>Tx Hash</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="118"/>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="121"/>
        <location filename="../features/notification/notification_card_logic.cpp" line="133"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="124"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="126"/>
        <source>Package</source>
        <translation>Package</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="127"/>
        <source>Redeemable</source>
        <translation>Redeemable</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="128"/>
        <source>Holding Period</source>
        <translation>Holding Period</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="129"/>
        <source>Current Earnings</source>
        <translation>Current Earnings</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="130"/>
        <source>Actual Redemption</source>
        <translation>Actual Redemption</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="135"/>
        <source>Lock Period</source>
        <translation>Lock Period</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138"/>
        <location filename="../features/notification/notification_card_logic.cpp" line="140"/>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138"/>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="140"/>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>NotificationPage</name>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="40"/>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="65"/>
        <source>No notifications yet</source>
        <translation>No notifications yet</translation>
    </message>
</context>
<context>
    <name>ProxyInfoPage</name>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="16"/>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="21"/>
        <source>Local proxy</source>
        <translation>Local proxy</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="107"/>
        <source>Proxy is running</source>
        <translation>Proxy is running</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="108"/>
        <source>VPN disconnected — this proxy isn&apos;t listening right now</source>
        <translation>VPN disconnected — this proxy isn&apos;t listening right now</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="123"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="127"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="134"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139"/>
        <source>Username / Password</source>
        <translation>Username / Password</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139"/>
        <source>Not required</source>
        <translation>Not required</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="152"/>
        <source>Copy server and port</source>
        <translation>Copy server and port</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="165"/>
        <source>Set it up in Telegram</source>
        <translation>Set it up in Telegram</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="173"/>
        <source>Open Telegram → Settings → Advanced → Proxy Settings (called Connection type on Windows).</source>
        <translation>Open Telegram → Settings → Advanced → Proxy Settings (called Connection type on Windows).</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="174"/>
        <source>Click Add Proxy and pick SOCKS5.</source>
        <translation>Click Add Proxy and pick SOCKS5.</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="175"/>
        <source>Paste the server and port above; leave username and password empty.</source>
        <translation>Paste the server and port above; leave username and password empty.</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="176"/>
        <source>Save, then switch the proxy on — turn on Use for Calls if you want calls tunnelled too.</source>
        <translation>Save, then switch the proxy on — turn on Use for Calls if you want calls tunnelled too.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="46"/>
        <source>Email not loaded yet, try again</source>
        <translation>Email not loaded yet, try again</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="95"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="103"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="107"/>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="113"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="114"/>
        <source>Choose the right language</source>
        <translation>Choose the right language</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="121"/>
        <source>Connection shortcut</source>
        <translation>Connection shortcut</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="123"/>
        <source>Press it anywhere to connect or disconnect</source>
        <translation>Press it anywhere to connect or disconnect</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="124"/>
        <source>Another app is using this shortcut</source>
        <translation>Another app is using this shortcut</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="134"/>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="135"/>
        <source>See where your account is signed in</source>
        <translation>See where your account is signed in</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="141"/>
        <source>Order History</source>
        <translation>Order History</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="147"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="151"/>
        <source>Local proxy</source>
        <translation>Local proxy</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="152"/>
        <source>Server and port for apps like Telegram</source>
        <translation>Server and port for apps like Telegram</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="153"/>
        <source>Connect the VPN to see the details</source>
        <translation>Connect the VPN to see the details</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="163"/>
        <location filename="../features/settings/SettingsPage.qml" line="167"/>
        <source>Routing rules</source>
        <translation>Routing rules</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="168"/>
        <source>Choose which services bypass the VPN</source>
        <translation>Choose which services bypass the VPN</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="182"/>
        <location filename="../features/settings/SettingsPage.qml" line="186"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="187"/>
        <source>Version, engine, privacy &amp; help</source>
        <translation>Version, engine, privacy &amp; help</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="193"/>
        <source>Account actions</source>
        <translation>Account actions</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="197"/>
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="198"/>
        <source>Permanently remove your account</source>
        <translation>Permanently remove your account</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="205"/>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
</context>
<context>
    <name>HotKeyService</name>
    <message>
        <location filename="../features/desktop/hot_key_service.cpp" line="103"/>
        <source>Disconnecting…</source>
        <translation>Disconnecting…</translation>
    </message>
    <message>
        <location filename="../features/desktop/hot_key_service.cpp" line="103"/>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
</context>
<context>
    <name>MenuBarService</name>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="49"/>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="50"/>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="51"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="52"/>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="53"/>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="54"/>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="55"/>
        <source>Disconnecting</source>
        <translation>Disconnecting</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="56"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="57"/>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="58"/>
        <source>No node selected</source>
        <translation>No node selected</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="59"/>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="60"/>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="61"/>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="62"/>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="63"/>
        <source>Total down</source>
        <translation>Total down</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="64"/>
        <source>Total up</source>
        <translation>Total up</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="65"/>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="66"/>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="67"/>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="68"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="69"/>
        <source>Rule</source>
        <translation>Rule</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="70"/>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="71"/>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="72"/>
        <source>Open app</source>
        <translation>Open app</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="73"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="74"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="76"/>
        <source>ORVA VPN is still running — click the tray icon to reopen</source>
        <extracomment>Keep the product name &quot;ORVA VPN&quot; as it is.</extracomment>
        <translation>ORVA VPN is still running — click the tray icon to reopen</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="77"/>
        <source>Local proxy</source>
        <translation>Local proxy</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="78"/>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>BenefitsGrid</name>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="11"/>
        <source>Unlimited high-speed bandwidth</source>
        <translation>Unlimited high-speed bandwidth</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="12"/>
        <source>Access to all premium nodes</source>
        <translation>Access to all premium nodes</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="13"/>
        <source>Military-grade encryption</source>
        <translation>Military-grade encryption</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="14"/>
        <source>Priority connection &amp; support</source>
        <translation>Priority connection &amp; support</translation>
    </message>
</context>
<context>
    <name>CheckoutOrderRow</name>
    <message>
        <location filename="../features/premium/CheckoutOrderRow.qml" line="12"/>
        <source>Order</source>
        <translation>Order</translation>
    </message>
</context>
<context>
    <name>CheckoutPendingPage</name>
    <message>
        <location filename="../features/premium/CheckoutPendingPage.qml" line="62"/>
        <source>The payment page could not be opened</source>
        <translation>The payment page could not be opened</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutPendingPage.qml" line="96"/>
        <source>Waiting for payment</source>
        <translation>Waiting for payment</translation>
    </message>
</context>
<context>
    <name>CheckoutTerminalBody</name>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="16"/>
        <source>Payment confirmed</source>
        <translation>Payment confirmed</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="17"/>
        <source>We couldn&apos;t verify your membership yet. Check your connection and try again — your payment is safe.</source>
        <translation>We couldn&apos;t verify your membership yet. Check your connection and try again — your payment is safe.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="18"/>
        <source>Check again</source>
        <translation>Check again</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="20"/>
        <source>Checkout expired</source>
        <translation>Checkout expired</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="21"/>
        <source>The checkout window elapsed. Nothing was charged.</source>
        <translation>The checkout window elapsed. Nothing was charged.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="22"/>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="30"/>
        <source>Start a new checkout</source>
        <translation>Start a new checkout</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="24"/>
        <source>Payment failed</source>
        <translation>Payment failed</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="25"/>
        <source>The payment could not be completed.</source>
        <translation>The payment could not be completed.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="26"/>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="28"/>
        <source>Payment received — plan not activated</source>
        <translation>Payment received — plan not activated</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="29"/>
        <source>The amount received didn&apos;t match the plan price, so the plan was not activated. Please contact support with the order number above and we&apos;ll resolve it, or start a new checkout with the exact amount.</source>
        <translation>The amount received didn&apos;t match the plan price, so the plan was not activated. Please contact support with the order number above and we&apos;ll resolve it, or start a new checkout with the exact amount.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="32"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="33"/>
        <source>Something went wrong with this checkout. Please try again later.</source>
        <translation>Something went wrong with this checkout. Please try again later.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="34"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CheckoutWaitingBody</name>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="15"/>
        <source>Still confirming. We&apos;ll update this automatically once the payment confirms — you can safely leave this screen.</source>
        <translation>Still confirming. We&apos;ll update this automatically once the payment confirms — you can safely leave this screen.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="17"/>
        <source>Payment detected — confirming on-chain</source>
        <translation>Payment detected — confirming on-chain</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="18"/>
        <source>Confirmed — activating your membership</source>
        <translation>Confirmed — activating your membership</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="19"/>
        <source>Waiting for your payment</source>
        <translation>Waiting for your payment</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="26"/>
        <source>Send exactly this amount</source>
        <translation>Send exactly this amount</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="46"/>
        <source>Please transfer exactly the amount shown. Sending less will not activate the plan; any amount sent in excess is not refunded automatically. In either case, contact support with your order number and we will resolve it.</source>
        <translation>Please transfer exactly the amount shown. Sending less will not activate the plan; any amount sent in excess is not refunded automatically. In either case, contact support with your order number and we will resolve it.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="91"/>
        <source>Reopen payment page</source>
        <translation>Reopen payment page</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="98"/>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>ConfirmBillingPage</name>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="25"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="31"/>
        <source>Confirm billing</source>
        <translation>Confirm billing</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="49"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="51"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="53"/>
        <source>Your balance</source>
        <translation>Your balance</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="55"/>
        <source>After purchase</source>
        <translation>After purchase</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="69"/>
        <source>Confirm &amp; Pay</source>
        <translation>Confirm &amp; Pay</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="79"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConfirmSubscriptionSheet</name>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="9"/>
        <source>Confirm Subscription</source>
        <translation>Confirm Subscription</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="18"/>
        <source>You will be redirected to a secure payment page. The order is valid for 15 minutes.</source>
        <translation>You will be redirected to a secure payment page. The order is valid for 15 minutes.</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="33"/>
        <source>Billing Period</source>
        <translation>Billing Period</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="35"/>
        <source>Payment method</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="36"/>
        <source>Crypto (USDT)</source>
        <translation>Crypto (USDT)</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="39"/>
        <source>USDT amount</source>
        <translation>USDT amount</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="59"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="66"/>
        <source>Create Order</source>
        <translation>Create Order</translation>
    </message>
</context>
<context>
    <name>LegalFooter</name>
    <message>
        <location filename="../features/premium/LegalFooter.qml" line="13"/>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <location filename="../features/premium/LegalFooter.qml" line="22"/>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
</context>
<context>
    <name>OrderCard</name>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="76"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="76"/>
        <source>Admin Grant</source>
        <translation>Admin Grant</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="77"/>
        <source>Billing Period</source>
        <translation>Billing Period</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderCard.qml" line="77"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="78"/>
        <source>Created At</source>
        <translation>Created At</translation>
    </message>
</context>
<context>
    <name>OrderDetailsSheet</name>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="8"/>
        <source>Order Details</source>
        <translation>Order Details</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="15"/>
        <source>Order Number</source>
        <translation>Order Number</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="16"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="17"/>
        <source>Billing Period</source>
        <translation>Billing Period</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderDetailsSheet.qml" line="17"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="18"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="19"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="20"/>
        <source>Created At</source>
        <translation>Created At</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="22"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>OrderHistoryPage</name>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="16"/>
        <source>All Orders</source>
        <translation>All Orders</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="56"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="73"/>
        <source>No orders yet</source>
        <translation>No orders yet</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="106"/>
        <source>Order History</source>
        <translation>Order History</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderHistoryPage.qml" line="116"/>
        <source>%n order(s)</source>
        <translation>
            <numerusform>%n order</numerusform>
            <numerusform>%n orders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PremiumHero</name>
    <message>
        <location filename="../features/premium/PremiumHero.qml" line="25"/>
        <source>ORVA Premium</source>
        <translation>ORVA Premium</translation>
    </message>
    <message>
        <location filename="../features/premium/PremiumHero.qml" line="34"/>
        <source>A secure, fast, and stable private network</source>
        <translation>A secure, fast, and stable private network</translation>
    </message>
</context>
<context>
    <name>PremiumTexts</name>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="11"/>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="13"/>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="15"/>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="17"/>
        <source>Refunded</source>
        <translation>Refunded</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="37"/>
        <source>Free</source>
        <translation>Free</translation>
    </message>
</context>
<context>
    <name>SubscriptionPage</name>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="20"/>
        <source>Crypto payment is temporarily unavailable</source>
        <translation>Crypto payment is temporarily unavailable</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="22"/>
        <location filename="../features/premium/SubscriptionPage.qml" line="120"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="36"/>
        <source>Order still pending</source>
        <translation>Order still pending</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="37"/>
        <source>You already have a crypto order waiting for payment. Creating a new one abandons it — if you&apos;ve paid the old order, don&apos;t start a new one.</source>
        <translation>You already have a crypto order waiting for payment. Creating a new one abandons it — if you&apos;ve paid the old order, don&apos;t start a new one.</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="40"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="41"/>
        <source>Create new</source>
        <translation>Create new</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="61"/>
        <source>Go Premium</source>
        <translation>Go Premium</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="67"/>
        <source>Order History</source>
        <translation>Order History</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="100"/>
        <source>Premium benefits</source>
        <translation>Premium benefits</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="137"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="139"/>
        <source>Subscribe</source>
        <translation>Subscribe</translation>
    </message>
</context>
<context>
    <name>SubscriptionSuccessPage</name>
    <message numerus="yes">
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="17"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="68"/>
        <source>You&apos;re Premium!</source>
        <translation>You&apos;re Premium!</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="78"/>
        <source>Premium is now active on your account.</source>
        <translation>Premium is now active on your account.</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="94"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="96"/>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="109"/>
        <source>USDT amount</source>
        <translation>USDT amount</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="117"/>
        <source>Start exploring</source>
        <translation>Start exploring</translation>
    </message>
</context>
<context>
    <name>TokenSubscriptionBody</name>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="15"/>
        <source>%1 USDT / month</source>
        <translation>%1 USDT / month</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="34"/>
        <source>Payment awaiting confirmation — view</source>
        <translation>Payment awaiting confirmation — view</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="51"/>
        <source>Billing Period</source>
        <translation>Billing Period</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="96"/>
        <source>Payment unavailable</source>
        <translation>Payment unavailable</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="104"/>
        <source>Couldn&apos;t load payment methods.</source>
        <translation>Couldn&apos;t load payment methods.</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="119"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="136"/>
        <source>Payment method</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="147"/>
        <source>Crypto (USDT)</source>
        <translation>Crypto (USDT)</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="167"/>
        <source>USDT amount</source>
        <translation>USDT amount</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="192"/>
        <source>Only send USDT through the selected network. Using another network may result in permanent loss.</source>
        <translation>Only send USDT through the selected network. Using another network may result in permanent loss.</translation>
    </message>
</context>
<context>
    <name>PointsStorePage</name>
    <message>
        <location filename="../features/trailmark/PointsStorePage.qml" line="13"/>
        <source>Redemption Store</source>
        <translation>Redemption Store</translation>
    </message>
</context>
<context>
    <name>RewardHistoryPage</name>
    <message>
        <location filename="../features/trailmark/RewardHistoryPage.qml" line="17"/>
        <source>Reward History</source>
        <translation>Reward History</translation>
    </message>
    <message>
        <location filename="../features/trailmark/RewardHistoryPage.qml" line="45"/>
        <source>No records yet</source>
        <translation>No records yet</translation>
    </message>
</context>
<context>
    <name>TrailmarkBalanceHeader</name>
    <message>
        <location filename="../features/trailmark/TrailmarkBalanceHeader.qml" line="29"/>
        <source>Days earned</source>
        <translation>Days earned</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkBalanceHeader.qml" line="36"/>
        <source>Membership left</source>
        <translation>Membership left</translation>
    </message>
</context>
<context>
    <name>TrailmarkCheckinCard</name>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="23"/>
        <source>Daily Check-in</source>
        <translation>Daily Check-in</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="32"/>
        <source>Day %1 / %2</source>
        <translation>Day %1 / %2</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="56"/>
        <source>+%1 Points daily · +%2 Points on completion</source>
        <translation>+%1 Points daily · +%2 Points on completion</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="63"/>
        <source>Up to %1 Points per %2-day cycle</source>
        <translation>Up to %1 Points per %2-day cycle</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="90"/>
        <source>Stay connected %1 min today to unlock check-in</source>
        <translation>Stay connected %1 min today to unlock check-in</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="98"/>
        <source>Checked in today</source>
        <translation>Checked in today</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="98"/>
        <source>Check in</source>
        <translation>Check in</translation>
    </message>
</context>
<context>
    <name>TrailmarkErrorView</name>
    <message>
        <location filename="../features/trailmark/TrailmarkErrorView.qml" line="12"/>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkErrorView.qml" line="18"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>TrailmarkFrequencyBadge</name>
    <message>
        <location filename="../features/trailmark/TrailmarkFrequencyBadge.qml" line="19"/>
        <source>Repeatable</source>
        <translation>Repeatable</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkFrequencyBadge.qml" line="19"/>
        <source>One-time</source>
        <translation>One-time</translation>
    </message>
</context>
<context>
    <name>TrailmarkLedgerTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="23"/>
        <source>Daily check-in reward</source>
        <translation>Daily check-in reward</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="24"/>
        <source>Streak completion bonus</source>
        <translation>Streak completion bonus</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="25"/>
        <source>Task reward: %1</source>
        <translation>Task reward: %1</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="26"/>
        <source>Redeemed %1-day membership</source>
        <translation>Redeemed %1-day membership</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="28"/>
        <source>Reward</source>
        <translation>Reward</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="58"/>
        <source>Balance %1 Points</source>
        <translation>Balance %1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="79"/>
        <source>Membership days</source>
        <translation>Membership days</translation>
    </message>
</context>
<context>
    <name>TrailmarkPage</name>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="42"/>
        <source>Checked in · +%1 Points</source>
        <translation>Checked in · +%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="44"/>
        <source>You&apos;ve already checked in today</source>
        <translation>You&apos;ve already checked in today</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="46"/>
        <source>Streak complete! Bonus awarded</source>
        <translation>Streak complete! Bonus awarded</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="48"/>
        <source>Reward claimed</source>
        <translation>Reward claimed</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="50"/>
        <source>Already claimed</source>
        <translation>Already claimed</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="52"/>
        <source>Redeemed successfully</source>
        <translation>Redeemed successfully</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="54"/>
        <source>Not enough Points</source>
        <translation>Not enough Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="56"/>
        <source>Connect for at least %1 min today to check in</source>
        <translation>Connect for at least %1 min today to check in</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="58"/>
        <source>You haven&apos;t met this task&apos;s condition yet</source>
        <translation>You haven&apos;t met this task&apos;s condition yet</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="60"/>
        <source>Out of stock</source>
        <translation>Out of stock</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="63"/>
        <source>Something went wrong, please try again</source>
        <translation>Something went wrong, please try again</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="77"/>
        <source>Reward History</source>
        <translation>Reward History</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="154"/>
        <source>Redemption Store</source>
        <translation>Redemption Store</translation>
    </message>
</context>
<context>
    <name>TrailmarkProductTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="27"/>
        <source>%1-day membership</source>
        <translation>%1-day membership</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="34"/>
        <source>%1 Points</source>
        <translation>%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="43"/>
        <source>%1 more Points needed</source>
        <translation>%1 more Points needed</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="53"/>
        <source>Redeem</source>
        <translation>Redeem</translation>
    </message>
</context>
<context>
    <name>TrailmarkTaskTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="47"/>
        <source>+%1 Membership days</source>
        <translation>+%1 Membership days</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="48"/>
        <source>+%1 Points</source>
        <translation>+%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="70"/>
        <source>Claimed</source>
        <translation>Claimed</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="77"/>
        <source>Claim</source>
        <translation>Claim</translation>
    </message>
</context>
<context>
    <name>TrailmarkTasksSection</name>
    <message>
        <location filename="../features/trailmark/TrailmarkTasksSection.qml" line="18"/>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTasksSection.qml" line="59"/>
        <source>All tasks done — check in daily to keep earning Points</source>
        <translation>All tasks done — check in daily to keep earning Points</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateGroup</name>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="10"/>
        <source>Software update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="22"/>
        <source>App update</source>
        <translation>App update</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="23"/>
        <source>Current version %1 (build %2)</source>
        <translation>Current version %1 (build %2)</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="24"/>
        <source>Never checked</source>
        <translation>Never checked</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="25"/>
        <source>Last checked %1</source>
        <translation>Last checked %1</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="35"/>
        <source>Check automatically</source>
        <translation>Check automatically</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="36"/>
        <source>Check periodically and notify me when a new version is available</source>
        <translation>Check periodically and notify me when a new version is available</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="54"/>
        <source>Ready to install</source>
        <translation>Ready to install</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="55"/>
        <source>Check now</source>
        <translation>Check now</translation>
    </message>
</context>
<context>
    <name>UpdateDialogHost</name>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="37"/>
        <source>VPN is connected</source>
        <translation>VPN is connected</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="38"/>
        <source>Installing the update will disconnect your VPN. You can reconnect once the app restarts.</source>
        <translation>Installing the update will disconnect your VPN. You can reconnect once the app restarts.</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="41"/>
        <location filename="../features/update/UpdateDialogHost.qml" line="57"/>
        <source>Maybe Later</source>
        <translation>Maybe Later</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="42"/>
        <source>Disconnect &amp; Install</source>
        <translation>Disconnect &amp; Install</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="50"/>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="52"/>
        <source>Update Required</source>
        <translation>Update Required</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="53"/>
        <source>New Version Available</source>
        <translation>New Version Available</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="60"/>
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="63"/>
        <location filename="../features/update/UpdateDialogHost.qml" line="68"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="65"/>
        <source>Install and Relaunch</source>
        <translation>Install and Relaunch</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="69"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="139"/>
        <source>%1 %2 is available — you have %3. Download it now?</source>
        <translation>%1 %2 is available — you have %3. Download it now?</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="149"/>
        <source>What&apos;s New</source>
        <translation>What&apos;s New</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="186"/>
        <source>Skip this version</source>
        <translation>Skip this version</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="206"/>
        <source>Downloading update…</source>
        <translation>Downloading update…</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="207"/>
        <source>Ready to install</source>
        <translation>Ready to install</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="208"/>
        <source>Installing…</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="209"/>
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="228"/>
        <source>Something went wrong. You can try again.</source>
        <translation>Something went wrong. You can try again.</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <location filename="../features/update/update_dialogs.cpp" line="88"/>
        <source>You&apos;re on the latest version</source>
        <translation>You&apos;re on the latest version</translation>
    </message>
    <message>
        <location filename="../features/update/update_dialogs.cpp" line="97"/>
        <source>Failed to check for updates</source>
        <translation>Failed to check for updates</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="47"/>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="52"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="48"/>
        <source>Are you sure you want to delete this saved address?</source>
        <translation>Are you sure you want to delete this saved address?</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="51"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="58"/>
        <source>Address deleted</source>
        <translation>Address deleted</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="60"/>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="72"/>
        <source>Address book</source>
        <translation>Address book</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="85"/>
        <source>Add address</source>
        <translation>Add address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="98"/>
        <source>Search by label or address</source>
        <translation>Search by label or address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="145"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="158"/>
        <source>No saved addresses yet</source>
        <translation>No saved addresses yet</translation>
    </message>
</context>
<context>
    <name>AddressEntryDialog</name>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="61"/>
        <source>Please enter a label</source>
        <translation>Please enter a label</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="62"/>
        <source>Please enter an address</source>
        <translation>Please enter an address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="63"/>
        <source>Please select a network</source>
        <translation>Please select a network</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="69"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="83"/>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="81"/>
        <source>Address saved</source>
        <translation>Address saved</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="108"/>
        <source>Edit address</source>
        <translation>Edit address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="108"/>
        <source>Add address</source>
        <translation>Add address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="114"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="119"/>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="124"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="129"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="135"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="139"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="144"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="160"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="166"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="172"/>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="181"/>
        <source>Only the label can be changed. To edit the address, network or token, delete this entry and add a new one.</source>
        <translation>Only the label can be changed. To edit the address, network or token, delete this entry and add a new one.</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="194"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="201"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DateRangeSheet</name>
    <message>
        <location filename="../features/wallet/widgets/DateRangeSheet.qml" line="10"/>
        <source>Select time</source>
        <translation>Select time</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/DateRangeSheet.qml" line="167"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>DepositPage</name>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="30"/>
        <location filename="../features/wallet/DepositPage.qml" line="38"/>
        <source>Address copied</source>
        <translation>Address copied</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="36"/>
        <source>My %1 (%2) deposit address:</source>
        <extracomment>%1 token symbol, %2 network label; the address follows on the next line</extracomment>
        <translation>My %1 (%2) deposit address:</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="45"/>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="67"/>
        <location filename="../features/wallet/DepositPage.qml" line="77"/>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="79"/>
        <location filename="../features/wallet/DepositPage.qml" line="88"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="84"/>
        <source>Select network</source>
        <translation>Select network</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="177"/>
        <source>Only send %1 to this address. Sending any other asset may result in permanent loss.</source>
        <extracomment>%1 is the token symbol</extracomment>
        <translation>Only send %1 to this address. Sending any other asset may result in permanent loss.</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="188"/>
        <source>Share</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>TokenHistoryPage</name>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="18"/>
        <source>%1 history</source>
        <extracomment>%1 is the token symbol; the word order differs by language</extracomment>
        <translation>%1 history</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="21"/>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="22"/>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="61"/>
        <source>Select time</source>
        <translation>Select time</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="101"/>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="102"/>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="103"/>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="104"/>
        <source>Earn</source>
        <translation>Earn</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="105"/>
        <source>Purchase</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="106"/>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="107"/>
        <source>Redeem</source>
        <translation>Redeem</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="109"/>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="159"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="171"/>
        <source>No transactions for this token yet</source>
        <translation>No transactions for this token yet</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <location filename="../features/wallet/widgets/WalletSelector.qml" line="9"/>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletSelector.qml" line="11"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>WalletTransactionCard</name>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="22"/>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="23"/>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="24"/>
        <source>Earn</source>
        <translation>Earn</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="25"/>
        <source>Purchase</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="26"/>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="27"/>
        <source>Redeem</source>
        <translation>Redeem</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="28"/>
        <source>Adjustment (credit)</source>
        <translation>Adjustment (credit)</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="29"/>
        <source>Adjustment (debit)</source>
        <translation>Adjustment (debit)</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="30"/>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="31"/>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="37"/>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="38"/>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="39"/>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="139"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="140"/>
        <source>Tx hash</source>
        <translation>Tx hash</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="141"/>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="142"/>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="155"/>
        <source>View on explorer</source>
        <translation>View on explorer</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="218"/>
        <source>Address copied</source>
        <translation>Address copied</translation>
    </message>
</context>
<context>
    <name>WithdrawConfirmPage</name>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="20"/>
        <source>Could not find your email address. Please try again later.</source>
        <translation>Could not find your email address. Please try again later.</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="21"/>
        <source>Enter the 6-digit code</source>
        <translation>Enter the 6-digit code</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="22"/>
        <source>This code no longer matches your withdrawal. Request a new code.</source>
        <translation>This code no longer matches your withdrawal. Request a new code.</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="36"/>
        <source>Network fee changed</source>
        <translation>Network fee changed</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="36"/>
        <source>The fee was updated. Please review and submit again.</source>
        <translation>The fee was updated. Please review and submit again.</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="39"/>
        <source>Withdrawal request submitted</source>
        <translation>Withdrawal request submitted</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="49"/>
        <source>Confirm withdrawal</source>
        <translation>Confirm withdrawal</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="78"/>
        <source>You will receive %1 %2</source>
        <extracomment>%1 amount, %2 token symbol</extracomment>
        <translation>You will receive %1 %2</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="89"/>
        <source>via %1</source>
        <extracomment>%1 is the network id</extracomment>
        <translation>via %1</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="107"/>
        <source>RECIPIENT</source>
        <translation>RECIPIENT</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="136"/>
        <source>Amount received</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="142"/>
        <source>Network fee</source>
        <translation>Network fee</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="149"/>
        <source>Total deduction</source>
        <translation>Total deduction</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="156"/>
        <source>Sending code…</source>
        <translation>Sending code…</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="156"/>
        <source>Enter the code sent to your email</source>
        <translation>Enter the code sent to your email</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="165"/>
        <source>6-digit code</source>
        <translation>6-digit code</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="180"/>
        <source>Resend code</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Resend code</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="180"/>
        <source>Resend in %1s</source>
        <translation>Resend in %1s</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="197"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>WithdrawPage</name>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="74"/>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="96"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="104"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="107"/>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="110"/>
        <source>Send to</source>
        <translation>Send to</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="120"/>
        <source>Recipient address</source>
        <translation>Recipient address</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="145"/>
        <source>Invalid %1 address</source>
        <extracomment>%1 is the network&apos;s name</extracomment>
        <translation>Invalid %1 address</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="153"/>
        <source>%1 network detected</source>
        <extracomment>%1 is the network&apos;s name</extracomment>
        <translation>%1 network detected</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="156"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="174"/>
        <source>Select a network</source>
        <translation>Select a network</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="165"/>
        <source>Choose network</source>
        <translation>Choose network</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="167"/>
        <source>Select a token first</source>
        <translation>Select a token first</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="169"/>
        <source>No networks available for %1</source>
        <extracomment>%1 is the token symbol</extracomment>
        <translation>No networks available for %1</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="179"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="201"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="211"/>
        <source>Minimum withdrawal</source>
        <translation>Minimum withdrawal</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="216"/>
        <source>Amount available</source>
        <translation>Amount available</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="223"/>
        <source>Remaining</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="232"/>
        <source>Minimum withdrawal is %1 %2</source>
        <extracomment>%1 minimum amount, %2 token symbol</extracomment>
        <translation>Minimum withdrawal is %1 %2</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="240"/>
        <source>Insufficient balance: %1 %2 needed, %3 available</source>
        <extracomment>%1 amount plus fee, %2 token symbol, %3 available amount</extracomment>
        <translation>Insufficient balance: %1 %2 needed, %3 available</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="256"/>
        <source>Save this address to my address book</source>
        <translation>Save this address to my address book</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="283"/>
        <source>Amount received</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="293"/>
        <source>Network fee</source>
        <translation>Network fee</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="323"/>
        <source>Total deduction</source>
        <translation>Total deduction</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="330"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>PackageDetailPage</name>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="23"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="25"/>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="26"/>
        <source>Pending renewal</source>
        <translation>Pending renewal</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="27"/>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="44"/>
        <source>Pledge Redemption</source>
        <translation>Pledge Redemption</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="45"/>
        <source>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</source>
        <translation>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="48"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="120"/>
        <source>Live Staking Status</source>
        <translation>Live Staking Status</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="155"/>
        <source>Network Nodes</source>
        <translation>Network Nodes</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="160"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="205"/>
        <source>Reward / minute</source>
        <translation>Reward / minute</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="166"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="206"/>
        <source>Reward / hour</source>
        <translation>Reward / hour</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="171"/>
        <source>Next reward in</source>
        <translation>Next reward in</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="188"/>
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="189"/>
        <source>End date</source>
        <translation>End date</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="190"/>
        <source>Remaining days</source>
        <translation>Remaining days</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="202"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="203"/>
        <source>Daily Rewards</source>
        <translation>Daily Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="204"/>
        <source>Daily Value (USDT)</source>
        <translation>Daily Value (USDT)</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="207"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="277"/>
        <source>Total Earned</source>
        <translation>Total Earned</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="208"/>
        <source>Last 24H Mined</source>
        <translation>Last 24H Mined</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="223"/>
        <source>Current ORVA value</source>
        <translation>Current ORVA value</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="283"/>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="301"/>
        <source>Total Rewards</source>
        <translation>Total Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="332"/>
        <source>Auto-renew</source>
        <translation>Auto-renew</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="368"/>
        <source>Redeem</source>
        <translation>Redeem</translation>
    </message>
</context>
<context>
    <name>RenewPackagePage</name>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="23"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="113"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="36"/>
        <source>Confirm Renewal</source>
        <translation>Confirm Renewal</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="37"/>
        <source>Renewing will extend your staking period using the same principal amount. Your accumulated rewards will remain unaffected.</source>
        <translation>Renewing will extend your staking period using the same principal amount. Your accumulated rewards will remain unaffected.</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="39"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="40"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="57"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="222"/>
        <source>Renew Package</source>
        <translation>Renew Package</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="82"/>
        <source>Previous Period</source>
        <translation>Previous Period</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="96"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="146"/>
        <source>New Period</source>
        <translation>New Period</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="131"/>
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="144"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="150"/>
        <source>Renew from</source>
        <translation>Renew from</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="159"/>
        <source>Refund amount</source>
        <translation>Refund amount</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="165"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="173"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="188"/>
        <source>Amount to pay</source>
        <translation>Amount to pay</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="179"/>
        <source>Exchange rate</source>
        <translation>Exchange rate</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="195"/>
        <source>Price difference</source>
        <translation>Price difference</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="205"/>
        <source>Free renewal. The cost of the new package is equal to or less than your old package.</source>
        <translation>Free renewal. The cost of the new package is equal to or less than your old package.</translation>
    </message>
</context>
<context>
    <name>RenewPeriodCard</name>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="68"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="69"/>
        <source>Staking Time (%1 day)</source>
        <translation>Staking Time (%1 day)</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="70"/>
        <source>Network Nodes</source>
        <translation>Network Nodes</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="71"/>
        <source>Daily Rewards</source>
        <translation>Daily Rewards</translation>
    </message>
</context>
<context>
    <name>RenewSuccessPage</name>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="26"/>
        <location filename="../features/staking/RenewSuccessPage.qml" line="49"/>
        <source>Renewal Successful</source>
        <translation>Renewal Successful</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="65"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="67"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="69"/>
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="71"/>
        <source>End date</source>
        <translation>End date</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="73"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="75"/>
        <source>Renew from</source>
        <translation>Renew from</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="80"/>
        <source>Amount to pay</source>
        <translation>Amount to pay</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="88"/>
        <source>Exchange rate</source>
        <translation>Exchange rate</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="94"/>
        <source>Refund amount</source>
        <translation>Refund amount</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="99"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="107"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>RenewalCountdownText</name>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="20"/>
        <source>Package has expired. Renew to continue earning rewards.</source>
        <translation>Package has expired. Renew to continue earning rewards.</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="31"/>
        <source>Package has expired. Renew to continue earning rewards. Auto-redeem in  </source>
        <translation>Package has expired. Renew to continue earning rewards. Auto-redeem in  </translation>
    </message>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="33"/>
        <source>  if no action is taken.</source>
        <translation>  if no action is taken.</translation>
    </message>
</context>
<context>
    <name>StakingBalanceRow</name>
    <message>
        <location filename="../features/staking/components/StakingBalanceRow.qml" line="39"/>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingBalanceRow.qml" line="63"/>
        <source>Your Balance</source>
        <translation>Your Balance</translation>
    </message>
</context>
<context>
    <name>StakingLoadFailedBox</name>
    <message>
        <location filename="../features/staking/components/StakingLoadFailedBox.qml" line="40"/>
        <source>Your wallet balance could not be loaded.</source>
        <translation>Your wallet balance could not be loaded.</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingLoadFailedBox.qml" line="49"/>
        <source>The staking plans could not be loaded.</source>
        <translation>The staking plans could not be loaded.</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingLoadFailedBox.qml" line="55"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>StakingPaymentSection</name>
    <message>
        <location filename="../features/staking/components/StakingPaymentSection.qml" line="21"/>
        <location filename="../features/staking/components/StakingPaymentSection.qml" line="32"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingPaymentSection.qml" line="50"/>
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
</context>
<context>
    <name>StakingPackages</name>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="21"/>
        <location filename="../features/staking/renew_cubit.cpp" line="20"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="170"/>
        <location filename="../features/staking/renew_cubit.cpp" line="280"/>
        <source>Staking Time (%1 day)</source>
        <translation>Staking Time (%1 day)</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="173"/>
        <source>1 month</source>
        <translation>1 month</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="174"/>
        <source>%1 months</source>
        <translation>%1 months</translation>
    </message>
    <message>
        <location filename="../features/staking/renew_cubit.cpp" line="63"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
</context>
<context>
    <name>SubscribePackagePage</name>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="22"/>
        <location filename="../features/staking/SubscribePackagePage.qml" line="108"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="35"/>
        <location filename="../features/staking/SubscribePackagePage.qml" line="212"/>
        <source>Subscribe</source>
        <translation>Subscribe</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="94"/>
        <source>Network Nodes</source>
        <translation>Network Nodes</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="95"/>
        <source>Daily Rewards</source>
        <translation>Daily Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="96"/>
        <source>365 Day Rewards</source>
        <translation>365 Day Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="97"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="100"/>
        <source>Staking Time (%1 day)</source>
        <translation>Staking Time (%1 day)</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="126"/>
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="131"/>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="173"/>
        <source>ORVA to Pay</source>
        <translation>ORVA to Pay</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="181"/>
        <source>Current Rate</source>
        <translation>Current Rate</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="191"/>
        <source>%1 to Pay</source>
        <extracomment>%1 token symbol</extracomment>
        <translation>%1 to Pay</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="212"/>
        <source>Sold Out</source>
        <translation>Sold Out</translation>
    </message>
</context>
<context>
    <name>SubscribeSuccessPage</name>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="26"/>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="49"/>
        <source>Purchase Successful</source>
        <translation>Purchase Successful</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="63"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="65"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="67"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="69"/>
        <source>Daily Rewards</source>
        <translation>Daily Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="71"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="73"/>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="75"/>
        <source>Unit price</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="77"/>
        <source>Total Amount</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="83"/>
        <source>Current Rate</source>
        <translation>Current Rate</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="92"/>
        <source>%1 to Pay</source>
        <extracomment>%1 token symbol</extracomment>
        <translation>%1 to Pay</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="97"/>
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="99"/>
        <source>End date</source>
        <translation>End date</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="101"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="109"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>EarningsRow</name>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="18"/>
        <source>Hourly reward</source>
        <translation>Hourly reward</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="19"/>
        <source>Mining reward</source>
        <translation>Mining reward</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="20"/>
        <source>Redemption</source>
        <translation>Redemption</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="21"/>
        <source>Transfer to wallet</source>
        <translation>Transfer to wallet</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="34"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
</context>
<context>
    <name>ExpiredPackageRow</name>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="81"/>
        <source>Pending renewal</source>
        <translation>Pending renewal</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="82"/>
        <source>Auto-renewing</source>
        <translation>Auto-renewing</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="103"/>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="117"/>
        <source>Renew Package</source>
        <translation>Renew Package</translation>
    </message>
</context>
<context>
    <name>ExpiredPackagesPage</name>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="13"/>
        <source>Expired Packages</source>
        <translation>Expired Packages</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="42"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="48"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="58"/>
        <source>No expired packages</source>
        <translation>No expired packages</translation>
    </message>
</context>
<context>
    <name>HistoricalReturnsPage</name>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="21"/>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="22"/>
        <source>30 days</source>
        <translation>30 days</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="23"/>
        <source>90 days</source>
        <translation>90 days</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="24"/>
        <source>1 year</source>
        <translation>1 year</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="29"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="60"/>
        <source>Historical Returns</source>
        <translation>Historical Returns</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="166"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="175"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="199"/>
        <source>No earnings in this period</source>
        <translation>No earnings in this period</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="205"/>
        <source>Try adjusting the date filter</source>
        <translation>Try adjusting the date filter</translation>
    </message>
</context>
<context>
    <name>PledgeRedemptionPage</name>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="30"/>
        <source>Pledge Redemption</source>
        <translation>Pledge Redemption</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="47"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="78"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="84"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="90"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="96"/>
        <source>Total Earned</source>
        <translation>Total Earned</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="102"/>
        <source>Actual Redemption Amount</source>
        <translation>Actual Redemption Amount</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="127"/>
        <source>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</source>
        <translation>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</translation>
    </message>
</context>
<context>
    <name>RedemptionSuccessPage</name>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="42"/>
        <source>Pledge Redemption</source>
        <translation>Pledge Redemption</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="64"/>
        <source>Redemption Successful</source>
        <translation>Redemption Successful</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="98"/>
        <source>Refunded</source>
        <translation>Refunded</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="106"/>
        <source>Total Earned</source>
        <translation>Total Earned</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="114"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="121"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="128"/>
        <source>Redemption Time</source>
        <translation>Redemption Time</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="137"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>TransferPage</name>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="27"/>
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="30"/>
        <location filename="../features/staking/transfer/TransferPage.qml" line="155"/>
        <source>Minimum 0.01 ORVA</source>
        <translation>Minimum 0.01 ORVA</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="58"/>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="81"/>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="81"/>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="88"/>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="88"/>
        <source>ORVA Wallet</source>
        <translation>ORVA Wallet</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="91"/>
        <source>ORVA Amount</source>
        <translation>ORVA Amount</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="137"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="165"/>
        <source>Staking balance: </source>
        <translation>Staking balance: </translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="176"/>
        <source>Current Price</source>
        <translation>Current Price</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="198"/>
        <source>Confirm Transfer</source>
        <translation>Confirm Transfer</translation>
    </message>
</context>
<context>
    <name>TransferSuccessPage</name>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="57"/>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="79"/>
        <source>Transfer Successful</source>
        <translation>Transfer Successful</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="113"/>
        <source>ORVA Amount</source>
        <translation>ORVA Amount</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="120"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="129"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
</TS>
