<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
