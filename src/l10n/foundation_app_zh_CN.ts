<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConsentPage</name>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="25" />
        <source>You need to agree to the data collection to use the app.</source>
        <translation>您需要同意数据收集才能使用本应用。</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="155" />
        <source>Your privacy &amp; data</source>
        <translation>您的隐私与数据</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="165" />
        <source>Before you continue, here's what this app collects and why. We ask for your consent first — you're in control.</source>
        <translation>在继续之前，请了解本应用收集哪些数据以及原因。我们会先征得您的同意——一切由您掌控。</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="173" />
        <source>Account information you provide</source>
        <translation>您提供的账户信息</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="174" />
        <source>Your email, password, nickname and invite code — used to create and secure your account.</source>
        <translation>您的邮箱、密码、昵称和邀请码——用于创建并保护您的账户。</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="178" />
        <source>Purchase data</source>
        <translation>购买数据</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="179" />
        <source>Subscription and purchase details, including a device identifier, are processed to manage and restore your premium plan.</source>
        <translation>我们会处理订阅和购买信息（包括设备标识符），用于管理和恢复您的高级套餐。</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="183" />
        <source>VPN permission</source>
        <translation>VPN 权限</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="184" />
        <source>Permission to configure a VPN so the app can route your device's network traffic. Your browsing activity is not logged.</source>
        <translation>配置 VPN 的权限，以便应用路由您设备的网络流量。我们不会记录您的浏览活动。</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="191" />
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="201" />
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="208" />
        <source>By tapping Agree, you consent to the data practices described above.</source>
        <translation>点击“同意”即表示您同意上述数据处理方式。</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="217" />
        <source>Agree &amp; Continue</source>
        <translation>同意并继续</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="230" />
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <location filename="../features/app/PlaceholderPage.qml" line="29" />
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
</TS>