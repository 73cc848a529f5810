<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation>What's New</translation>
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
        <translation>You're on the latest version</translation>
    </message>
    <message>
        <location filename="../features/update/update_dialogs.cpp" line="97"/>
        <source>Failed to check for updates</source>
        <translation>Failed to check for updates</translation>
    </message>
</context>
</TS>
