<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HotKeyService</name>
    <message>
        <location filename="../features/desktop/hot_key_service.cpp" line="103"/>
        <source>Disconnecting…</source>
        <translation>正在断开连接…</translation>
    </message>
    <message>
        <location filename="../features/desktop/hot_key_service.cpp" line="103"/>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
</context>
<context>
    <name>MenuBarService</name>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="49"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="50"/>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="51"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="52"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="53"/>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="54"/>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="55"/>
        <source>Disconnecting</source>
        <translation>正在断开</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="56"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="57"/>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="58"/>
        <source>No node selected</source>
        <translation>未选择节点</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="59"/>
        <source>Smart</source>
        <translation>智能</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="60"/>
        <source>Ping</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="61"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="62"/>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="63"/>
        <source>Total down</source>
        <translation>累计下载</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="64"/>
        <source>Total up</source>
        <translation>累计上传</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="65"/>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="66"/>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="67"/>
        <source>Session</source>
        <translation>本次连接</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="68"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="69"/>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="70"/>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="71"/>
        <source>Direct</source>
        <translation>直连</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="72"/>
        <source>Open app</source>
        <translation>打开应用</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="73"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="74"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="76"/>
        <source>ORVA VPN is still running — click the tray icon to reopen</source>
        <extracomment>Keep the product name &quot;ORVA VPN&quot; as it is.</extracomment>
        <translation>ORVA VPN 仍在运行 — 点击托盘图标即可重新打开</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="77"/>
        <source>Local proxy</source>
        <translation>本地代理</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="78"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
</TS>
