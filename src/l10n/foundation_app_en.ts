<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConsentPage</name>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="25" />
        <source>You need to agree to the data collection to use the app.</source>
        <translation>You need to agree to the data collection to use the app.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="155" />
        <source>Your privacy &amp; data</source>
        <translation>Your privacy &amp; data</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="165" />
        <source>Before you continue, here's what this app collects and why. We ask for your consent first — you're in control.</source>
        <translation>Before you continue, here's what this app collects and why. We ask for your consent first — you're in control.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="173" />
        <source>Account information you provide</source>
        <translation>Account information you provide</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="174" />
        <source>Your email, password, nickname and invite code — used to create and secure your account.</source>
        <translation>Your email, password, nickname and invite code — used to create and secure your account.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="178" />
        <source>Purchase data</source>
        <translation>Purchase data</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="179" />
        <source>Subscription and purchase details, including a device identifier, are processed to manage and restore your premium plan.</source>
        <translation>Subscription and purchase details, including a device identifier, are processed to manage and restore your premium plan.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="183" />
        <source>VPN permission</source>
        <translation>VPN permission</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="184" />
        <source>Permission to configure a VPN so the app can route your device's network traffic. Your browsing activity is not logged.</source>
        <translation>Permission to configure a VPN so the app can route your device's network traffic. Your browsing activity is not logged.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="191" />
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="201" />
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="208" />
        <source>By tapping Agree, you consent to the data practices described above.</source>
        <translation>By tapping Agree, you consent to the data practices described above.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="217" />
        <source>Agree &amp; Continue</source>
        <translation>Agree &amp; Continue</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="230" />
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <location filename="../features/app/PlaceholderPage.qml" line="29" />
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
</TS>