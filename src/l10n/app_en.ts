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
    <message>
        <location filename="../features/node/NodesSheet.qml" line="201"/>
        <source>Smart Connect</source>
        <translation>Smart Connect</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="202"/>
        <source>Auto-select · lowest latency first</source>
        <translation>Auto-select · lowest latency first</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="215"/>
        <source>No nodes match this filter</source>
        <translation>No nodes match this filter</translation>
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
</TS>
