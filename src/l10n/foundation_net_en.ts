<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</TS>
