<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppDateRangeSheet</name>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="12" />
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="168" />
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>AppOverlayHost</name>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="60" />
        <source>Premium node</source>
        <translation>高级节点</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="61" />
        <source>This node is for Premium members. Upgrade to connect to premium nodes.</source>
        <translation>该节点仅供高级会员使用。升级后即可连接高级节点。</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="64" />
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="65" />
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>CountryDialogs</name>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="15" />
        <source>Switch routing region?</source>
        <translation>切换路由区域？</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="16" />
        <source>Switching to %1 will disconnect and reconnect the VPN.</source>
        <translation>切换到%1将断开并重新连接 VPN。</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="19" />
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="20" />
        <location filename="../features/home/CountryDialogs.qml" line="32" />
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="27" />
        <source>Location changed</source>
        <translation>位置已变化</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="28" />
        <source>It looks like you're now in %1. Switch your routing region?</source>
        <translation>你似乎现在位于%1。要切换路由区域吗？</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="31" />
        <source>Keep current</source>
        <translation>保持当前</translation>
    </message>
</context>
<context>
    <name>CountryRulesSheet</name>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="11" />
        <source>Routing Region</source>
        <translation>路由区域</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="66" />
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73" />
        <source>Detecting…</source>
        <translation>正在检测…</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73" />
        <source>Detected from your IP address</source>
        <translation>根据你的 IP 地址检测</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116" />
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116" />
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>FreeQuotaCard</name>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="16" />
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="21" />
        <source>Premium members enjoy unlimited access</source>
        <translation>高级会员可无限制访问</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="22" />
        <source>Standard members get %1 of free access daily</source>
        <translation>标准会员每天可免费访问 %1</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="36" />
        <source>Today's free access</source>
        <translation>今日免费访问</translation>
    </message>
</context>
<context>
    <name>HomeShellController</name>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="224" />
        <source>Only 5 minutes of free access left.</source>
        <translation>免费访问仅剩 5 分钟。</translation>
    </message>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="226" />
        <source>1 minute of free access left.</source>
        <translation>免费访问仅剩 1 分钟。</translation>
    </message>
</context>
<context>
    <name>HomeShellPage</name>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="66" />
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="67" />
        <source>Account</source>
        <translation>账户</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <location filename="../features/home/HomeTab.qml" line="145" />
        <source>Smart Connect</source>
        <translation>智能连接</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="148" />
        <source>Auto-select best node</source>
        <translation>自动选择最佳节点</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="150" />
        <source>Tap to change node</source>
        <translation>点击更换节点</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="175" />
        <source>Detecting…</source>
        <translation>正在检测…</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176" />
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176" />
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>HomeTexts</name>
    <message>
        <location filename="../features/home/home_texts.cpp" line="8" />
        <source>Global Proxy</source>
        <translation>全局代理</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="9" />
        <source>Direct Mode</source>
        <translation>直连模式</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="10" />
        <source>Rule Mode</source>
        <translation>规则模式</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="17" />
        <source>All traffic routed through the proxy node</source>
        <translation>所有流量经由代理节点</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="18" />
        <source>No proxy — direct connection, lowest latency</source>
        <translation>不使用代理 — 直接连接，延迟最低</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="19" />
        <source>Smart split routing</source>
        <translation>智能分流</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="26" />
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="27" />
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="28" />
        <source>Thailand</source>
        <translation>泰国</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="29" />
        <source>Vietnam</source>
        <translation>越南</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="30" />
        <source>USA</source>
        <translation>美国</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="31" />
        <source>Singapore</source>
        <translation>新加坡</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="32" />
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="33" />
        <source>Korea</source>
        <translation>韩国</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="34" />
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="35" />
        <source>UK</source>
        <translation>英国</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="42" />
        <source>No nodes available — pull to refresh the node list</source>
        <translation>暂无可用节点 — 下拉刷新节点列表</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="43" />
        <source>VPN permission denied</source>
        <translation>VPN 权限被拒绝</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="44" />
        <source>Failed to start VPN tunnel</source>
        <translation>无法启动 VPN 隧道</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="46" />
        <source>Tunnel is up but could not select node "%1". Try switching from the node list.</source>
        <translation>隧道已建立，但无法选择节点"%1"。请尝试在节点列表中切换。</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="47" />
        <source>Your daily free access has run out. Upgrade to Premium for unlimited access.</source>
        <translation>今日免费访问时长已用完。升级高级会员即可无限制访问。</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="49" />
        <source>Your Premium membership has expired, so the premium node was disconnected. Connect to a Standard node or renew Premium to continue.</source>
        <translation>你的高级会员已过期，高级节点已断开。请连接标准节点或续费高级会员以继续。</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="58" />
        <location filename="../features/home/home_texts.cpp" line="69" />
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="59" />
        <source>Secured</source>
        <translation>已保护</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="60" />
        <location filename="../features/home/home_texts.cpp" line="71" />
        <source>Disconnecting…</source>
        <translation>正在断开…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="61" />
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="62" />
        <source>Not protected</source>
        <translation>未受保护</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70" />
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70" />
        <source>Connected · %1</source>
        <translation>已连接 · %1</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="72" />
        <source>Connection error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="73" />
        <source>One-tap secure connection</source>
        <translation>一键安全连接</translation>
    </message>
</context>
<context>
    <name>MembershipBadge</name>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34" />
        <source>Premium</source>
        <translation>高级会员</translation>
    </message>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34" />
        <source>Standard</source>
        <translation>标准</translation>
    </message>
</context>
<context>
    <name>NodeSortFilterBar</name>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31" />
        <location filename="../features/node/NodeSortFilterBar.qml" line="51" />
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31" />
        <location filename="../features/node/NodeSortFilterBar.qml" line="46" />
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91" />
        <source>Premium</source>
        <translation>高级会员</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91" />
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>NodesSheet</name>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="13" />
        <source>Select node</source>
        <translation>选择节点</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="143" />
        <source>Failed to load nodes</source>
        <translation>节点加载失败</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="151" />
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="160" />
        <source>No nodes available</source>
        <translation>暂无可用节点</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="201" />
        <source>Smart Connect</source>
        <translation>智能连接</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="202" />
        <source>Auto-select · lowest latency first</source>
        <translation>自动选择 · 延迟最低优先</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="215" />
        <source>No nodes match this filter</source>
        <translation>没有符合此筛选条件的节点</translation>
    </message>
</context>
<context>
    <name>PremiumCard</name>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="43" />
        <source>Premium Nodes</source>
        <translation>高级节点</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="51" />
        <source>Global high-speed nodes · lower latency</source>
        <translation>全球高速节点 · 更低延迟</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="71" />
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>ProxyModeSheet</name>
    <message>
        <location filename="../features/home/ProxyModeSheet.qml" line="9" />
        <source>Link Mode</source>
        <translation>连接模式</translation>
    </message>
</context>
<context>
    <name>RoutingRulesPage</name>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="24" />
        <source>Discard changes?</source>
        <translation>放弃更改？</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="25" />
        <source>You have unsaved routing changes.</source>
        <translation>你有未保存的路由更改。</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="27" />
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="28" />
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50" />
        <source>Couldn't save routing rules</source>
        <translation>无法保存路由规则</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50" />
        <source>Couldn't load routing rules</source>
        <translation>无法加载路由规则</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="57" />
        <source>Routing rules</source>
        <translation>路由规则</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="95" />
        <source>These services bypass the VPN and go out over your real IP. Everything else keeps following your node's country routing.</source>
        <translation>这些服务绕过 VPN，使用你的真实 IP 访问。其他流量仍遵循节点所在国家的路由。</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="114" />
        <source>No services match your search</source>
        <translation>没有与搜索匹配的服务</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="154" />
        <source>Routing is by service domain / IP range, not by installed app (iOS cannot identify traffic per app). Rules are maintained by ORVA and may lag when a service changes domains.</source>
        <translation>路由按服务域名 / IP 段进行，而非按已安装的应用（iOS 无法按应用识别流量）。规则由 ORVA 维护，服务更换域名时可能会有延迟。</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173" />
        <source>Apply &amp; reconnect</source>
        <translation>应用并重新连接</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173" />
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>RulesSearchField</name>
    <message>
        <location filename="../features/routing/RulesSearchField.qml" line="32" />
        <source>Search services</source>
        <translation>搜索服务</translation>
    </message>
</context>
<context>
    <name>ServiceRuleRow</name>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="81" />
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="114" />
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="129" />
        <source>Direct</source>
        <translation>直连</translation>
    </message>
</context>
<context>
    <name>TrafficCard</name>
    <message>
        <location filename="../shared/TrafficCard.qml" line="23" />
        <source>Available data</source>
        <translation>可用流量</translation>
    </message>
    <message>
        <location filename="../shared/TrafficCard.qml" line="27" />
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
</context>
</TS>