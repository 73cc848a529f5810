<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>AboutPage</name>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="69" />
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="113" />
        <source>Privacy-first · fast, secure access</source>
        <translation>Privacy-first · fast, secure access</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="129" />
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="130" />
        <source>BUILD</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="131" />
        <source>PLATFORM</source>
        <translation>PLATFORM</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="176" />
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="181" />
        <source>App version</source>
        <translation>App version</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="182" />
        <source>Tap to check for updates</source>
        <translation>Tap to check for updates</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="190" />
        <source>Core engine</source>
        <translation>Core engine</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="199" />
        <source>Operating system</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="207" />
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="211" />
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="218" />
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="225" />
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="232" />
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="242" />
        <source>© %1. All rights reserved.</source>
        <translation>© %1. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>AccountErrorState</name>
    <message>
        <location filename="../features/settings/widgets/AccountErrorState.qml" line="52" />
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>AccountTab</name>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127" />
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="166" />
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="199" />
        <source>%1 remaining</source>
        <translation>%1 remaining</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223" />
        <source>Renew</source>
        <translation>Renew</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223" />
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246" />
        <source>Unlimited</source>
        <comment>data tile</comment>
        <translation>Unlimited</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246" />
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="247" />
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="249" />
        <source>Unlimited</source>
        <comment>time tile</comment>
        <translation>Unlimited</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="252" />
        <source>Free time</source>
        <translation>Free time</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="317" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="21" />
        <source>%1d %2h</source>
        <translation>%1d %2h</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="23" />
        <source>%1h %2m</source>
        <translation>%1h %2m</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="25" />
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="29" />
        <source>%1d</source>
        <translation>%1d</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPage</name>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="30" />
        <source>Account deleted</source>
        <translation>Account deleted</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="56" />
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="81" />
        <source>Delete this account?</source>
        <translation>Delete this account?</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="90" />
        <source>This action cannot be undone. All session data and tokens tied to your account will be permanently removed.</source>
        <translation>This action cannot be undone. All session data and tokens tied to your account will be permanently removed.</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="120" />
        <source>Send confirmation code</source>
        <translation>Send confirmation code</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="136" />
        <source>Confirm deletion</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="145" />
        <source>A 6-digit code was sent to %1</source>
        <translation>A 6-digit code was sent to %1</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="156" />
        <source>6-digit code</source>
        <translation>6-digit code</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="169" />
        <source>Permanently delete</source>
        <translation>Permanently delete</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="21" />
        <source>Device signed out</source>
        <translation>Device signed out</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="30" />
        <source>No other devices were signed out</source>
        <translation>No other devices were signed out</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/settings/devices/DevicesPage.qml" line="32" />
        <source>%n device(s) signed out</source>
        <translation>
            <numerusform>%n device signed out</numerusform><numerusform>%n devices signed out</numerusform></translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="40" />
        <source>Sign out this device?</source>
        <translation>Sign out this device?</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="41" />
        <source>%1 will lose access the next time it contacts the server — usually within a few seconds.</source>
        <translation>%1 will lose access the next time it contacts the server — usually within a few seconds.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="44" />
        <location filename="../features/settings/devices/DevicesPage.qml" line="58" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="45" />
        <location filename="../features/settings/devices/DevicesPage.qml" line="174" />
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="54" />
        <source>Sign out other devices?</source>
        <translation>Sign out other devices?</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="55" />
        <source>Every other session in this app will be signed out. You'll stay signed in here, and sessions on other ORVA sites aren't affected.</source>
        <translation>Every other session in this app will be signed out. You'll stay signed in here, and sessions on other ORVA sites aren't affected.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="59" />
        <location filename="../features/settings/devices/DevicesPage.qml" line="277" />
        <source>Sign out other devices</source>
        <translation>Sign out other devices</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="67" />
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="84" />
        <source>Couldn't load your devices</source>
        <translation>Couldn't load your devices</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="133" />
        <source>Last active %1</source>
        <translation>Last active %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="141" />
        <source>Signed in %1</source>
        <translation>Signed in %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="149" />
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="211" />
        <source>These are the sessions currently signed in to your account in this app. Sign out any you don't recognise.</source>
        <translation>These are the sessions currently signed in to your account in this app. Sign out any you don't recognise.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="224" />
        <source>No active sessions</source>
        <translation>No active sessions</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="232" />
        <source>This device</source>
        <translation>This device</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="245" />
        <source>Other devices</source>
        <translation>Other devices</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="297" />
        <source>Activity times refresh about every 5 minutes, so they may lag slightly behind.</source>
        <translation>Activity times refresh about every 5 minutes, so they may lag slightly behind.</translation>
    </message>
</context>
<context>
    <name>DevicesScreen</name>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="136" />
        <source>iOS device</source>
        <translation>iOS device</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="138" />
        <source>Android device</source>
        <translation>Android device</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="140" />
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="142" />
        <source>Windows PC</source>
        <translation>Windows PC</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="144" />
        <source>Linux PC</source>
        <translation>Linux PC</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="145" />
        <source>Unknown device</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="154" />
        <source>today %1</source>
        <translation>today %1</translation>
    </message>
</context>
<context>
    <name>LinkedAccountsPage</name>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="29" />
        <source>Google account unlinked</source>
        <translation>Google account unlinked</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="38" />
        <source>Unlink Google?</source>
        <translation>Unlink Google?</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="39" />
        <source>You'll no longer sign in with this Google account. If it provided your account email, that email becomes unverified — and this can't be undone.</source>
        <translation>You'll no longer sign in with this Google account. If it provided your account email, that email becomes unverified — and this can't be undone.</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="42" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="43" />
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="190" />
        <source>Unlink</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="51" />
        <source>Linked accounts</source>
        <translation>Linked accounts</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="68" />
        <source>Couldn't load linked accounts</source>
        <translation>Couldn't load linked accounts</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="91" />
        <source>Link a Google account to sign in with one tap. You can unlink it anytime, as long as you keep another way to sign in.</source>
        <translation>Link a Google account to sign in with one tap. You can unlink it anytime, as long as you keep another way to sign in.</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="159" />
        <source>Linked on %1</source>
        <translation>Linked on %1</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="167" />
        <source>Add a password first to unlink</source>
        <translation>Add a password first to unlink</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="114" />
        <source>Withdrawal</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="115" />
        <location filename="../features/notification/notification_card_logic.cpp" line="122" />
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="116" />
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="117" />
        <location filename="../features/notification/notification_card_logic.cpp" line="123" />
        <source>Tx Hash</source>
        <translation>Tx Hash</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="118" />
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="121" />
        <location filename="../features/notification/notification_card_logic.cpp" line="133" />
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="124" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="126" />
        <source>Package</source>
        <translation>Package</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="127" />
        <source>Redeemable</source>
        <translation>Redeemable</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="128" />
        <source>Holding Period</source>
        <translation>Holding Period</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="129" />
        <source>Current Earnings</source>
        <translation>Current Earnings</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="130" />
        <source>Actual Redemption</source>
        <translation>Actual Redemption</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="135" />
        <source>Lock Period</source>
        <translation>Lock Period</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138" />
        <location filename="../features/notification/notification_card_logic.cpp" line="140" />
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138" />
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="140" />
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>NotificationPage</name>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="40" />
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="65" />
        <source>No notifications yet</source>
        <translation>No notifications yet</translation>
    </message>
</context>
<context>
    <name>ProxyInfoPage</name>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="16" />
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="21" />
        <source>Local proxy</source>
        <translation>Local proxy</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="107" />
        <source>Proxy is running</source>
        <translation>Proxy is running</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="108" />
        <source>VPN disconnected — this proxy isn't listening right now</source>
        <translation>VPN disconnected — this proxy isn't listening right now</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="123" />
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="127" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="134" />
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139" />
        <source>Username / Password</source>
        <translation>Username / Password</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139" />
        <source>Not required</source>
        <translation>Not required</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="152" />
        <source>Copy server and port</source>
        <translation>Copy server and port</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="165" />
        <source>Set it up in Telegram</source>
        <translation>Set it up in Telegram</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="173" />
        <source>Open Telegram → Settings → Advanced → Proxy Settings (called Connection type on Windows).</source>
        <translation>Open Telegram → Settings → Advanced → Proxy Settings (called Connection type on Windows).</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="174" />
        <source>Click Add Proxy and pick SOCKS5.</source>
        <translation>Click Add Proxy and pick SOCKS5.</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="175" />
        <source>Paste the server and port above; leave username and password empty.</source>
        <translation>Paste the server and port above; leave username and password empty.</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="176" />
        <source>Save, then switch the proxy on — turn on Use for Calls if you want calls tunnelled too.</source>
        <translation>Save, then switch the proxy on — turn on Use for Calls if you want calls tunnelled too.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="46" />
        <source>Email not loaded yet, try again</source>
        <translation>Email not loaded yet, try again</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="95" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="103" />
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="107" />
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="113" />
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="114" />
        <source>Choose the right language</source>
        <translation>Choose the right language</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="121" />
        <source>Connection shortcut</source>
        <translation>Connection shortcut</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="123" />
        <source>Press it anywhere to connect or disconnect</source>
        <translation>Press it anywhere to connect or disconnect</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="124" />
        <source>Another app is using this shortcut</source>
        <translation>Another app is using this shortcut</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="134" />
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="135" />
        <source>See where your account is signed in</source>
        <translation>See where your account is signed in</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="141" />
        <source>Order History</source>
        <translation>Order History</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="147" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="151" />
        <source>Local proxy</source>
        <translation>Local proxy</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="152" />
        <source>Server and port for apps like Telegram</source>
        <translation>Server and port for apps like Telegram</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="153" />
        <source>Connect the VPN to see the details</source>
        <translation>Connect the VPN to see the details</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="163" />
        <location filename="../features/settings/SettingsPage.qml" line="167" />
        <source>Routing rules</source>
        <translation>Routing rules</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="168" />
        <source>Choose which services bypass the VPN</source>
        <translation>Choose which services bypass the VPN</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="182" />
        <location filename="../features/settings/SettingsPage.qml" line="186" />
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="187" />
        <source>Version, engine, privacy &amp; help</source>
        <translation>Version, engine, privacy &amp; help</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="193" />
        <source>Account actions</source>
        <translation>Account actions</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="197" />
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="198" />
        <source>Permanently remove your account</source>
        <translation>Permanently remove your account</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="205" />
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
</context>
</TS>