<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AppDateRangeSheet</name>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="12" />
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="168" />
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>AppOverlayHost</name>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="60" />
        <source>Premium node</source>
        <translation>Premium node</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="61" />
        <source>This node is for Premium members. Upgrade to connect to premium nodes.</source>
        <translation>This node is for Premium members. Upgrade to connect to premium nodes.</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="64" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="65" />
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>CountryDialogs</name>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="15" />
        <source>Switch routing region?</source>
        <translation>Switch routing region?</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="16" />
        <source>Switching to %1 will disconnect and reconnect the VPN.</source>
        <translation>Switching to %1 will disconnect and reconnect the VPN.</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="19" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="20" />
        <location filename="../features/home/CountryDialogs.qml" line="32" />
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="27" />
        <source>Location changed</source>
        <translation>Location changed</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="28" />
        <source>It looks like you're now in %1. Switch your routing region?</source>
        <translation>It looks like you're now in %1. Switch your routing region?</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="31" />
        <source>Keep current</source>
        <translation>Keep current</translation>
    </message>
</context>
<context>
    <name>CountryRulesSheet</name>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="11" />
        <source>Routing Region</source>
        <translation>Routing Region</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="66" />
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73" />
        <source>Detecting…</source>
        <translation>Detecting…</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73" />
        <source>Detected from your IP address</source>
        <translation>Detected from your IP address</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116" />
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116" />
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>FreeQuotaCard</name>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="16" />
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="21" />
        <source>Premium members enjoy unlimited access</source>
        <translation>Premium members enjoy unlimited access</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="22" />
        <source>Standard members get %1 of free access daily</source>
        <translation>Standard members get %1 of free access daily</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="36" />
        <source>Today's free access</source>
        <translation>Today's free access</translation>
    </message>
</context>
<context>
    <name>HomeShellController</name>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="224" />
        <source>Only 5 minutes of free access left.</source>
        <translation>Only 5 minutes of free access left.</translation>
    </message>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="226" />
        <source>1 minute of free access left.</source>
        <translation>1 minute of free access left.</translation>
    </message>
</context>
<context>
    <name>HomeShellPage</name>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="66" />
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="67" />
        <source>Account</source>
        <translation>Account</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <location filename="../features/home/HomeTab.qml" line="145" />
        <source>Smart Connect</source>
        <translation>Smart Connect</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="148" />
        <source>Auto-select best node</source>
        <translation>Auto-select best node</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="150" />
        <source>Tap to change node</source>
        <translation>Tap to change node</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="175" />
        <source>Detecting…</source>
        <translation>Detecting…</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176" />
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176" />
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>HomeTexts</name>
    <message>
        <location filename="../features/home/home_texts.cpp" line="8" />
        <source>Global Proxy</source>
        <translation>Global Proxy</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="9" />
        <source>Direct Mode</source>
        <translation>Direct Mode</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="10" />
        <source>Rule Mode</source>
        <translation>Rule Mode</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="17" />
        <source>All traffic routed through the proxy node</source>
        <translation>All traffic routed through the proxy node</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="18" />
        <source>No proxy — direct connection, lowest latency</source>
        <translation>No proxy — direct connection, lowest latency</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="19" />
        <source>Smart split routing</source>
        <translation>Smart split routing</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="26" />
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="27" />
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="28" />
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="29" />
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="30" />
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="31" />
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="32" />
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="33" />
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="34" />
        <source>Germany</source>
        <translation>Germany</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="35" />
        <source>UK</source>
        <translation>UK</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="42" />
        <source>No nodes available — pull to refresh the node list</source>
        <translation>No nodes available — pull to refresh the node list</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="43" />
        <source>VPN permission denied</source>
        <translation>VPN permission denied</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="44" />
        <source>Failed to start VPN tunnel</source>
        <translation>Failed to start VPN tunnel</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="46" />
        <source>Tunnel is up but could not select node "%1". Try switching from the node list.</source>
        <translation>Tunnel is up but could not select node "%1". Try switching from the node list.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="47" />
        <source>Your daily free access has run out. Upgrade to Premium for unlimited access.</source>
        <translation>Your daily free access has run out. Upgrade to Premium for unlimited access.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="49" />
        <source>Your Premium membership has expired, so the premium node was disconnected. Connect to a Standard node or renew Premium to continue.</source>
        <translation>Your Premium membership has expired, so the premium node was disconnected. Connect to a Standard node or renew Premium to continue.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="58" />
        <location filename="../features/home/home_texts.cpp" line="69" />
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="59" />
        <source>Secured</source>
        <translation>Secured</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="60" />
        <location filename="../features/home/home_texts.cpp" line="71" />
        <source>Disconnecting…</source>
        <translation>Disconnecting…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="61" />
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="62" />
        <source>Not protected</source>
        <translation>Not protected</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70" />
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70" />
        <source>Connected · %1</source>
        <translation>Connected · %1</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="72" />
        <source>Connection error</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="73" />
        <source>One-tap secure connection</source>
        <translation>One-tap secure connection</translation>
    </message>
</context>
<context>
    <name>MembershipBadge</name>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34" />
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>NodeSortFilterBar</name>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31" />
        <location filename="../features/node/NodeSortFilterBar.qml" line="51" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31" />
        <location filename="../features/node/NodeSortFilterBar.qml" line="46" />
        <source>Latency</source>
        <translation>Latency</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91" />
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91" />
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>NodesSheet</name>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="13" />
        <source>Select node</source>
        <translation>Select node</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="143" />
        <source>Failed to load nodes</source>
        <translation>Failed to load nodes</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="151" />
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="160" />
        <source>No nodes available</source>
        <translation>No nodes available</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="201" />
        <source>Smart Connect</source>
        <translation>Smart Connect</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="202" />
        <source>Auto-select · lowest latency first</source>
        <translation>Auto-select · lowest latency first</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="215" />
        <source>No nodes match this filter</source>
        <translation>No nodes match this filter</translation>
    </message>
</context>
<context>
    <name>PremiumCard</name>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="43" />
        <source>Premium Nodes</source>
        <translation>Premium Nodes</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="51" />
        <source>Global high-speed nodes · lower latency</source>
        <translation>Global high-speed nodes · lower latency</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="71" />
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>ProxyModeSheet</name>
    <message>
        <location filename="../features/home/ProxyModeSheet.qml" line="9" />
        <source>Link Mode</source>
        <translation>Link Mode</translation>
    </message>
</context>
<context>
    <name>RoutingRulesPage</name>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="24" />
        <source>Discard changes?</source>
        <translation>Discard changes?</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="25" />
        <source>You have unsaved routing changes.</source>
        <translation>You have unsaved routing changes.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="27" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="28" />
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50" />
        <source>Couldn't save routing rules</source>
        <translation>Couldn't save routing rules</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50" />
        <source>Couldn't load routing rules</source>
        <translation>Couldn't load routing rules</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="57" />
        <source>Routing rules</source>
        <translation>Routing rules</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="95" />
        <source>These services bypass the VPN and go out over your real IP. Everything else keeps following your node's country routing.</source>
        <translation>These services bypass the VPN and go out over your real IP. Everything else keeps following your node's country routing.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="114" />
        <source>No services match your search</source>
        <translation>No services match your search</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="154" />
        <source>Routing is by service domain / IP range, not by installed app (iOS cannot identify traffic per app). Rules are maintained by ORVA and may lag when a service changes domains.</source>
        <translation>Routing is by service domain / IP range, not by installed app (iOS cannot identify traffic per app). Rules are maintained by ORVA and may lag when a service changes domains.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173" />
        <source>Apply &amp; reconnect</source>
        <translation>Apply &amp; reconnect</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173" />
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>RulesSearchField</name>
    <message>
        <location filename="../features/routing/RulesSearchField.qml" line="32" />
        <source>Search services</source>
        <translation>Search services</translation>
    </message>
</context>
<context>
    <name>ServiceRuleRow</name>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="81" />
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="114" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="129" />
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
</context>
<context>
    <name>TrafficCard</name>
    <message>
        <location filename="../shared/TrafficCard.qml" line="23" />
        <source>Available data</source>
        <translation>Available data</translation>
    </message>
    <message>
        <location filename="../shared/TrafficCard.qml" line="27" />
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
</context>
</TS>