<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PackageDetailPage</name>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="23"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="25"/>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="26"/>
        <source>Pending renewal</source>
        <translation>Pending renewal</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="27"/>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="44"/>
        <source>Pledge Redemption</source>
        <translation>Pledge Redemption</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="45"/>
        <source>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</source>
        <translation>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="48"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="120"/>
        <source>Live Staking Status</source>
        <translation>Live Staking Status</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="155"/>
        <source>Network Nodes</source>
        <translation>Network Nodes</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="160"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="205"/>
        <source>Reward / minute</source>
        <translation>Reward / minute</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="166"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="206"/>
        <source>Reward / hour</source>
        <translation>Reward / hour</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="171"/>
        <source>Next reward in</source>
        <translation>Next reward in</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="188"/>
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="189"/>
        <source>End date</source>
        <translation>End date</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="190"/>
        <source>Remaining days</source>
        <translation>Remaining days</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="202"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="203"/>
        <source>Daily Rewards</source>
        <translation>Daily Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="204"/>
        <source>Daily Value (USDT)</source>
        <translation>Daily Value (USDT)</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="207"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="277"/>
        <source>Total Earned</source>
        <translation>Total Earned</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="208"/>
        <source>Last 24H Mined</source>
        <translation>Last 24H Mined</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="223"/>
        <source>Current ORVA value</source>
        <translation>Current ORVA value</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="283"/>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="301"/>
        <source>Total Rewards</source>
        <translation>Total Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="332"/>
        <source>Auto-renew</source>
        <translation>Auto-renew</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="368"/>
        <source>Redeem</source>
        <translation>Redeem</translation>
    </message>
</context>
<context>
    <name>RenewPackagePage</name>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="23"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="113"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="36"/>
        <source>Confirm Renewal</source>
        <translation>Confirm Renewal</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="37"/>
        <source>Renewing will extend your staking period using the same principal amount. Your accumulated rewards will remain unaffected.</source>
        <translation>Renewing will extend your staking period using the same principal amount. Your accumulated rewards will remain unaffected.</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="39"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="40"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="57"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="222"/>
        <source>Renew Package</source>
        <translation>Renew Package</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="82"/>
        <source>Previous Period</source>
        <translation>Previous Period</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="96"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="146"/>
        <source>New Period</source>
        <translation>New Period</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="131"/>
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="144"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="150"/>
        <source>Renew from</source>
        <translation>Renew from</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="159"/>
        <source>Refund amount</source>
        <translation>Refund amount</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="165"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="173"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="188"/>
        <source>Amount to pay</source>
        <translation>Amount to pay</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="179"/>
        <source>Exchange rate</source>
        <translation>Exchange rate</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="195"/>
        <source>Price difference</source>
        <translation>Price difference</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="205"/>
        <source>Free renewal. The cost of the new package is equal to or less than your old package.</source>
        <translation>Free renewal. The cost of the new package is equal to or less than your old package.</translation>
    </message>
</context>
<context>
    <name>RenewPeriodCard</name>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="68"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="69"/>
        <source>Staking Time (%1 day)</source>
        <translation>Staking Time (%1 day)</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="70"/>
        <source>Network Nodes</source>
        <translation>Network Nodes</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="71"/>
        <source>Daily Rewards</source>
        <translation>Daily Rewards</translation>
    </message>
</context>
<context>
    <name>RenewSuccessPage</name>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="26"/>
        <location filename="../features/staking/RenewSuccessPage.qml" line="49"/>
        <source>Renewal Successful</source>
        <translation>Renewal Successful</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="65"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="67"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="69"/>
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="71"/>
        <source>End date</source>
        <translation>End date</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="73"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="75"/>
        <source>Renew from</source>
        <translation>Renew from</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="80"/>
        <source>Amount to pay</source>
        <translation>Amount to pay</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="88"/>
        <source>Exchange rate</source>
        <translation>Exchange rate</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="94"/>
        <source>Refund amount</source>
        <translation>Refund amount</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="99"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="107"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>RenewalCountdownText</name>
    <message>
        <location filename="../features/staking/components/RenewalCountdownText.qml" line="34"/>
        <source>Package has expired. Renew to continue earning rewards.</source>
        <translation>Package has expired. Renew to continue earning rewards.</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewalCountdownText.qml" line="35"/>
        <source>Package has expired. Renew to continue earning rewards. Auto-redeem in  </source>
        <translation>Package has expired. Renew to continue earning rewards. Auto-redeem in  </translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewalCountdownText.qml" line="38"/>
        <source>  if no action is taken.</source>
        <translation>  if no action is taken.</translation>
    </message>
</context>
<context>
    <name>StakingBalanceRow</name>
    <message>
        <location filename="../features/staking/components/StakingBalanceRow.qml" line="39"/>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingBalanceRow.qml" line="63"/>
        <source>Your Balance</source>
        <translation>Your Balance</translation>
    </message>
</context>
<context>
    <name>StakingPackages</name>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="21"/>
        <location filename="../features/staking/renew_cubit.cpp" line="20"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="170"/>
        <location filename="../features/staking/renew_cubit.cpp" line="280"/>
        <source>Staking Time (%1 day)</source>
        <translation>Staking Time (%1 day)</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="173"/>
        <source>1 month</source>
        <translation>1 month</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="174"/>
        <source>%1 months</source>
        <translation>%1 months</translation>
    </message>
</context>
<context>
    <name>SubscribePackagePage</name>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="22"/>
        <location filename="../features/staking/SubscribePackagePage.qml" line="108"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="35"/>
        <location filename="../features/staking/SubscribePackagePage.qml" line="212"/>
        <source>Subscribe</source>
        <translation>Subscribe</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="94"/>
        <source>Network Nodes</source>
        <translation>Network Nodes</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="95"/>
        <source>Daily Rewards</source>
        <translation>Daily Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="96"/>
        <source>365 Day Rewards</source>
        <translation>365 Day Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="97"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="100"/>
        <source>Staking Time (%1 day)</source>
        <translation>Staking Time (%1 day)</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="126"/>
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="131"/>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="173"/>
        <source>ORVA to Pay</source>
        <translation>ORVA to Pay</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="181"/>
        <source>Current Rate</source>
        <translation>Current Rate</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="191"/>
        <source>%1 to Pay</source>
        <extracomment>%1 token symbol</extracomment>
        <translation>%1 to Pay</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="212"/>
        <source>Sold Out</source>
        <translation>Sold Out</translation>
    </message>
</context>
<context>
    <name>SubscribeSuccessPage</name>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="26"/>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="49"/>
        <source>Purchase Successful</source>
        <translation>Purchase Successful</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="63"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="65"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="67"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="69"/>
        <source>Daily Rewards</source>
        <translation>Daily Rewards</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="71"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="73"/>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="75"/>
        <source>Unit price</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="77"/>
        <source>Total Amount</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="83"/>
        <source>Current Rate</source>
        <translation>Current Rate</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="92"/>
        <source>%1 to Pay</source>
        <extracomment>%1 token symbol</extracomment>
        <translation>%1 to Pay</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="97"/>
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="99"/>
        <source>End date</source>
        <translation>End date</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="101"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="109"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
</TS>
