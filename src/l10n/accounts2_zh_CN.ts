<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutPage</name>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="69" />
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="113" />
        <source>Privacy-first · fast, secure access</source>
        <translation>隐私优先 · 极速安全加速</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="129" />
        <source>VERSION</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="130" />
        <source>BUILD</source>
        <translation>构建</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="131" />
        <source>PLATFORM</source>
        <translation>平台</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="176" />
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="181" />
        <source>App version</source>
        <translation>应用版本</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="182" />
        <source>Tap to check for updates</source>
        <translation>点击检查更新</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="190" />
        <source>Core engine</source>
        <translation>核心引擎</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="199" />
        <source>Operating system</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="207" />
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="211" />
        <source>Website</source>
        <translation>官网</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="218" />
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="225" />
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="232" />
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="242" />
        <source>© %1. All rights reserved.</source>
        <translation>© %1。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>AccountErrorState</name>
    <message>
        <location filename="../features/settings/widgets/AccountErrorState.qml" line="52" />
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>AccountTab</name>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127" />
        <source>Premium</source>
        <translation>高级</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127" />
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="166" />
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="199" />
        <source>%1 remaining</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223" />
        <source>Renew</source>
        <translation>续费</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223" />
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246" />
        <source>Unlimited</source>
        <comment>data tile</comment>
        <translation>无上限</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246" />
        <source>Data</source>
        <translation>流量</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="247" />
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="249" />
        <source>Unlimited</source>
        <comment>time tile</comment>
        <translation>不限量</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="252" />
        <source>Free time</source>
        <translation>时长</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="317" />
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="21" />
        <source>%1d %2h</source>
        <translation>%1天%2时</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="23" />
        <source>%1h %2m</source>
        <translation>%1时%2分</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="25" />
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="29" />
        <source>%1d</source>
        <translation>%1天</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPage</name>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="30" />
        <source>Account deleted</source>
        <translation>账户已删除</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="56" />
        <source>Delete account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="81" />
        <source>Delete this account?</source>
        <translation>删除此账户？</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="90" />
        <source>This action cannot be undone. All session data and tokens tied to your account will be permanently removed.</source>
        <translation>此操作无法撤销。与您账户关联的所有会话数据和令牌将被永久删除。</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="120" />
        <source>Send confirmation code</source>
        <translation>发送确认码</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="136" />
        <source>Confirm deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="145" />
        <source>A 6-digit code was sent to %1</source>
        <translation>6位验证码已发送至 %1</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="156" />
        <source>6-digit code</source>
        <translation>6位验证码</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="169" />
        <source>Permanently delete</source>
        <translation>永久删除</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="21" />
        <source>Device signed out</source>
        <translation>已登出该设备</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="30" />
        <source>No other devices were signed out</source>
        <translation>没有其他设备被登出</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/settings/devices/DevicesPage.qml" line="32" />
        <source>%n device(s) signed out</source>
        <translation>
            <numerusform>已登出 %n 台设备</numerusform></translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="40" />
        <source>Sign out this device?</source>
        <translation>登出此设备？</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="41" />
        <source>%1 will lose access the next time it contacts the server — usually within a few seconds.</source>
        <translation>%1 将在下次连接服务器时失去访问权限——通常只需几秒。</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="44" />
        <location filename="../features/settings/devices/DevicesPage.qml" line="58" />
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="45" />
        <location filename="../features/settings/devices/DevicesPage.qml" line="174" />
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="54" />
        <source>Sign out other devices?</source>
        <translation>登出其他设备？</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="55" />
        <source>Every other session in this app will be signed out. You'll stay signed in here, and sessions on other ORVA sites aren't affected.</source>
        <translation>本应用中的其他会话都将被登出。当前设备仍保持登录，其他 ORVA 站点的会话不受影响。</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="59" />
        <location filename="../features/settings/devices/DevicesPage.qml" line="277" />
        <source>Sign out other devices</source>
        <translation>登出其他设备</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="67" />
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="84" />
        <source>Couldn't load your devices</source>
        <translation>无法加载设备列表</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="133" />
        <source>Last active %1</source>
        <translation>最近活动 %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="141" />
        <source>Signed in %1</source>
        <translation>登录于 %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="149" />
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="211" />
        <source>These are the sessions currently signed in to your account in this app. Sign out any you don't recognise.</source>
        <translation>以下是当前登录本应用账号的会话。若有不认识的设备，请将其登出。</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="224" />
        <source>No active sessions</source>
        <translation>暂无活动会话</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="232" />
        <source>This device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="245" />
        <source>Other devices</source>
        <translation>其他设备</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="297" />
        <source>Activity times refresh about every 5 minutes, so they may lag slightly behind.</source>
        <translation>活动时间约每 5 分钟更新一次，可能略有延迟。</translation>
    </message>
</context>
<context>
    <name>DevicesScreen</name>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="136" />
        <source>iOS device</source>
        <translation>iOS 设备</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="138" />
        <source>Android device</source>
        <translation>Android 设备</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="140" />
        <source>Mac</source>
        <translation>Mac 电脑</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="142" />
        <source>Windows PC</source>
        <translation>Windows 电脑</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="144" />
        <source>Linux PC</source>
        <translation>Linux 电脑</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="145" />
        <source>Unknown device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="154" />
        <source>today %1</source>
        <translation>今天 %1</translation>
    </message>
</context>
<context>
    <name>LinkedAccountsPage</name>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="29" />
        <source>Google account unlinked</source>
        <translation>已取消关联 Google 账户</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="38" />
        <source>Unlink Google?</source>
        <translation>取消关联 Google？</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="39" />
        <source>You'll no longer sign in with this Google account. If it provided your account email, that email becomes unverified — and this can't be undone.</source>
        <translation>您将无法再用此 Google 账户登录。若它是账户邮箱来源，该邮箱将变为未验证，且无法恢复。</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="42" />
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="43" />
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="190" />
        <source>Unlink</source>
        <translation>取消关联</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="51" />
        <source>Linked accounts</source>
        <translation>关联账户</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="68" />
        <source>Couldn't load linked accounts</source>
        <translation>无法加载关联账户</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="91" />
        <source>Link a Google account to sign in with one tap. You can unlink it anytime, as long as you keep another way to sign in.</source>
        <translation>关联 Google 账户即可一键登录。只要保留其他登录方式，随时可以取消关联。</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="159" />
        <source>Linked on %1</source>
        <translation>关联于 %1</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="167" />
        <source>Add a password first to unlink</source>
        <translation>请先添加密码再取消关联</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="114" />
        <source>Withdrawal</source>
        <translation>提现</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="115" />
        <location filename="../features/notification/notification_card_logic.cpp" line="122" />
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="116" />
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="117" />
        <location filename="../features/notification/notification_card_logic.cpp" line="123" />
        <source>Tx Hash</source>
        <translation>交易哈希</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="118" />
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="121" />
        <location filename="../features/notification/notification_card_logic.cpp" line="133" />
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="124" />
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="126" />
        <source>Package</source>
        <translation>套餐</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="127" />
        <source>Redeemable</source>
        <translation>可赎回</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="128" />
        <source>Holding Period</source>
        <translation>持有期限</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="129" />
        <source>Current Earnings</source>
        <translation>当前收益</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="130" />
        <source>Actual Redemption</source>
        <translation>实际赎回</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="135" />
        <source>Lock Period</source>
        <translation>锁定期</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138" />
        <location filename="../features/notification/notification_card_logic.cpp" line="140" />
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138" />
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="140" />
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>NotificationPage</name>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="40" />
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="65" />
        <source>No notifications yet</source>
        <translation>暂无通知</translation>
    </message>
</context>
<context>
    <name>ProxyInfoPage</name>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="16" />
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="21" />
        <source>Local proxy</source>
        <translation>本地代理</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="107" />
        <source>Proxy is running</source>
        <translation>代理运行中</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="108" />
        <source>VPN disconnected — this proxy isn't listening right now</source>
        <translation>VPN 已断开 — 该代理当前未在监听</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="123" />
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="127" />
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="134" />
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139" />
        <source>Username / Password</source>
        <translation>用户名 / 密码</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139" />
        <source>Not required</source>
        <translation>无需填写</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="152" />
        <source>Copy server and port</source>
        <translation>复制服务器和端口</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="165" />
        <source>Set it up in Telegram</source>
        <translation>在 Telegram 中设置</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="173" />
        <source>Open Telegram → Settings → Advanced → Proxy Settings (called Connection type on Windows).</source>
        <translation>打开 Telegram → Settings → Advanced → Proxy Settings（Windows 上叫 Connection type）。</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="174" />
        <source>Click Add Proxy and pick SOCKS5.</source>
        <translation>点击 Add Proxy，选择 SOCKS5。</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="175" />
        <source>Paste the server and port above; leave username and password empty.</source>
        <translation>粘贴上方的服务器和端口；用户名和密码留空。</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="176" />
        <source>Save, then switch the proxy on — turn on Use for Calls if you want calls tunnelled too.</source>
        <translation>保存后启用该代理 — 如需通话也走 VPN，请开启 Use for Calls。</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="46" />
        <source>Email not loaded yet, try again</source>
        <translation>邮箱尚未加载，请重试</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="95" />
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="103" />
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="107" />
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="113" />
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="114" />
        <source>Choose the right language</source>
        <translation>选择合适的语言</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="121" />
        <source>Connection shortcut</source>
        <translation>连接快捷键</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="123" />
        <source>Press it anywhere to connect or disconnect</source>
        <translation>在任意位置按下即可连接或断开</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="124" />
        <source>Another app is using this shortcut</source>
        <translation>其他应用正在使用此快捷键</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="134" />
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="135" />
        <source>See where your account is signed in</source>
        <translation>查看账户在哪些设备登录</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="141" />
        <source>Order History</source>
        <translation>订单记录</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="147" />
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="151" />
        <source>Local proxy</source>
        <translation>本地代理</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="152" />
        <source>Server and port for apps like Telegram</source>
        <translation>供 Telegram 等应用使用的服务器和端口</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="153" />
        <source>Connect the VPN to see the details</source>
        <translation>连接 VPN 后查看详情</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="163" />
        <location filename="../features/settings/SettingsPage.qml" line="167" />
        <source>Routing rules</source>
        <translation>分流规则</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="168" />
        <source>Choose which services bypass the VPN</source>
        <translation>选择哪些服务不走 VPN</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="182" />
        <location filename="../features/settings/SettingsPage.qml" line="186" />
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="187" />
        <source>Version, engine, privacy &amp; help</source>
        <translation>版本、引擎、隐私与帮助</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="193" />
        <source>Account actions</source>
        <translation>账户操作</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="197" />
        <source>Delete account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="198" />
        <source>Permanently remove your account</source>
        <translation>永久删除您的账户</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="205" />
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
</context>
</TS>