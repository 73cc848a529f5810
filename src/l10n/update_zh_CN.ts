<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SoftwareUpdateGroup</name>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="10"/>
        <source>Software update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="22"/>
        <source>App update</source>
        <translation>应用更新</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="23"/>
        <source>Current version %1 (build %2)</source>
        <translation>当前版本 %1（构建 %2）</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="24"/>
        <source>Never checked</source>
        <translation>从未检查</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="25"/>
        <source>Last checked %1</source>
        <translation>上次检查 %1</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="35"/>
        <source>Check automatically</source>
        <translation>自动检查</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="36"/>
        <source>Check periodically and notify me when a new version is available</source>
        <translation>定期检查，有新版本时通知我</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="54"/>
        <source>Ready to install</source>
        <translation>可以安装</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="55"/>
        <source>Check now</source>
        <translation>立即检查</translation>
    </message>
</context>
<context>
    <name>UpdateDialogHost</name>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="37"/>
        <source>VPN is connected</source>
        <translation>VPN 已连接</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="38"/>
        <source>Installing the update will disconnect your VPN. You can reconnect once the app restarts.</source>
        <translation>安装更新将断开 VPN 连接。应用重新启动后可再次连接。</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="41"/>
        <location filename="../features/update/UpdateDialogHost.qml" line="57"/>
        <source>Maybe Later</source>
        <translation>稍后再说</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="42"/>
        <source>Disconnect &amp; Install</source>
        <translation>断开并安装</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="50"/>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="52"/>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="53"/>
        <source>New Version Available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="60"/>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="63"/>
        <location filename="../features/update/UpdateDialogHost.qml" line="68"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="65"/>
        <source>Install and Relaunch</source>
        <translation>安装并重新启动</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="69"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="139"/>
        <source>%1 %2 is available — you have %3. Download it now?</source>
        <translation>%1 %2 已发布，您当前的版本是 %3。现在下载吗？</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="149"/>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="186"/>
        <source>Skip this version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="206"/>
        <source>Downloading update…</source>
        <translation>正在下载更新…</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="207"/>
        <source>Ready to install</source>
        <translation>可以安装</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="208"/>
        <source>Installing…</source>
        <translation>正在安装…</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="209"/>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="228"/>
        <source>Something went wrong. You can try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <location filename="../features/update/update_dialogs.cpp" line="88"/>
        <source>You&apos;re on the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <location filename="../features/update/update_dialogs.cpp" line="97"/>
        <source>Failed to check for updates</source>
        <translation>检查更新失败</translation>
    </message>
</context>
</TS>
