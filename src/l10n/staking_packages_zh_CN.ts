<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PackageDetailPage</name>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="23"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="25"/>
        <source>Active</source>
        <translation>进行中</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="26"/>
        <source>Pending renewal</source>
        <translation>待续期</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="27"/>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="44"/>
        <source>Pledge Redemption</source>
        <translation>质押赎回</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="45"/>
        <source>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</source>
        <translation>如果在质押期结束前赎回，质押收益将从质押金额中扣除。确定要继续吗？</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="48"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="120"/>
        <source>Live Staking Status</source>
        <translation>实时质押状态</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="155"/>
        <source>Network Nodes</source>
        <translation>网络节点</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="160"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="205"/>
        <source>Reward / minute</source>
        <translation>每分钟收益</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="166"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="206"/>
        <source>Reward / hour</source>
        <translation>每小时收益</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="171"/>
        <source>Next reward in</source>
        <translation>距下次收益</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="188"/>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="189"/>
        <source>End date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="190"/>
        <source>Remaining days</source>
        <translation>剩余天数</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="202"/>
        <source>Principal</source>
        <translation>本金</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="203"/>
        <source>Daily Rewards</source>
        <translation>每日收益</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="204"/>
        <source>Daily Value (USDT)</source>
        <translation>每日价值 (USDT)</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="207"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="277"/>
        <source>Total Earned</source>
        <translation>累计收益</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="208"/>
        <source>Last 24H Mined</source>
        <translation>近 24 小时产出</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="223"/>
        <source>Current ORVA value</source>
        <translation>当前 ORVA 价值</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="283"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="301"/>
        <source>Total Rewards</source>
        <translation>全部收益</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="332"/>
        <source>Auto-renew</source>
        <translation>自动续期</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="368"/>
        <source>Redeem</source>
        <translation>赎回</translation>
    </message>
</context>
<context>
    <name>RenewPackagePage</name>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="23"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="113"/>
        <source>Payment Method</source>
        <translation>支付方式</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="36"/>
        <source>Confirm Renewal</source>
        <translation>确认续期</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="37"/>
        <source>Renewing will extend your staking period using the same principal amount. Your accumulated rewards will remain unaffected.</source>
        <translation>续期将以相同的本金延长您的质押周期。您已累积的收益不受影响。</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="39"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="40"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="57"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="222"/>
        <source>Renew Package</source>
        <translation>续期套餐</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="82"/>
        <source>Previous Period</source>
        <translation>上一周期</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="96"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="146"/>
        <source>New Period</source>
        <translation>新周期</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="131"/>
        <source>Insufficient balance</source>
        <translation>余额不足</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="144"/>
        <source>Principal</source>
        <translation>本金</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="150"/>
        <source>Renew from</source>
        <translation>续期自</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="159"/>
        <source>Refund amount</source>
        <translation>退款金额</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="165"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="173"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="188"/>
        <source>Amount to pay</source>
        <translation>应付金额</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="179"/>
        <source>Exchange rate</source>
        <translation>汇率</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="195"/>
        <source>Price difference</source>
        <translation>差价</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="205"/>
        <source>Free renewal. The cost of the new package is equal to or less than your old package.</source>
        <translation>免费续期。新套餐的费用等于或低于您的旧套餐。</translation>
    </message>
</context>
<context>
    <name>RenewPeriodCard</name>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="68"/>
        <source>APY</source>
        <translation>年化收益率</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="69"/>
        <source>Staking Time (%1 day)</source>
        <translation>质押时长（%1 天）</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="70"/>
        <source>Network Nodes</source>
        <translation>网络节点</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="71"/>
        <source>Daily Rewards</source>
        <translation>每日收益</translation>
    </message>
</context>
<context>
    <name>RenewSuccessPage</name>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="26"/>
        <location filename="../features/staking/RenewSuccessPage.qml" line="49"/>
        <source>Renewal Successful</source>
        <translation>续期成功</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="65"/>
        <source>Package No.</source>
        <translation>套餐编号</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="67"/>
        <source>Principal</source>
        <translation>本金</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="69"/>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="71"/>
        <source>End date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="73"/>
        <source>APY</source>
        <translation>年化收益率</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="75"/>
        <source>Renew from</source>
        <translation>续期自</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="80"/>
        <source>Amount to pay</source>
        <translation>应付金额</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="88"/>
        <source>Exchange rate</source>
        <translation>汇率</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="94"/>
        <source>Refund amount</source>
        <translation>退款金额</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="99"/>
        <source>Payment Method</source>
        <translation>支付方式</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="107"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>RenewalCountdownText</name>
    <message>
        <location filename="../features/staking/components/RenewalCountdownText.qml" line="34"/>
        <source>Package has expired. Renew to continue earning rewards.</source>
        <translation>套餐已到期。续期即可继续获得收益。</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewalCountdownText.qml" line="35"/>
        <source>Package has expired. Renew to continue earning rewards. Auto-redeem in  </source>
        <translation>套餐已到期。续期即可继续获得收益。若不进行任何操作，将在  </translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewalCountdownText.qml" line="38"/>
        <source>  if no action is taken.</source>
        <translation> 后自动赎回。</translation>
    </message>
</context>
<context>
    <name>StakingBalanceRow</name>
    <message>
        <location filename="../features/staking/components/StakingBalanceRow.qml" line="39"/>
        <source>Deposit</source>
        <translation>充值</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingBalanceRow.qml" line="63"/>
        <source>Your Balance</source>
        <translation>您的余额</translation>
    </message>
</context>
<context>
    <name>StakingPackages</name>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="21"/>
        <location filename="../features/staking/renew_cubit.cpp" line="20"/>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="170"/>
        <location filename="../features/staking/renew_cubit.cpp" line="280"/>
        <source>Staking Time (%1 day)</source>
        <translation>质押时长（%1 天）</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="173"/>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="174"/>
        <source>%1 months</source>
        <translation>%1 个月</translation>
    </message>
</context>
<context>
    <name>SubscribePackagePage</name>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="22"/>
        <location filename="../features/staking/SubscribePackagePage.qml" line="108"/>
        <source>Payment Method</source>
        <translation>支付方式</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="35"/>
        <location filename="../features/staking/SubscribePackagePage.qml" line="212"/>
        <source>Subscribe</source>
        <translation>认购</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="94"/>
        <source>Network Nodes</source>
        <translation>网络节点</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="95"/>
        <source>Daily Rewards</source>
        <translation>每日收益</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="96"/>
        <source>365 Day Rewards</source>
        <translation>365 天收益</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="97"/>
        <source>APY</source>
        <translation>年化收益率</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="100"/>
        <source>Staking Time (%1 day)</source>
        <translation>质押时长（%1 天）</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="126"/>
        <source>Insufficient balance</source>
        <translation>余额不足</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="131"/>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="173"/>
        <source>ORVA to Pay</source>
        <translation>需支付 ORVA</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="181"/>
        <source>Current Rate</source>
        <translation>当前汇率</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="191"/>
        <source>%1 to Pay</source>
        <extracomment>%1 token symbol</extracomment>
        <translation>需支付 %1</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="212"/>
        <source>Sold Out</source>
        <translation>已售罄</translation>
    </message>
</context>
<context>
    <name>SubscribeSuccessPage</name>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="26"/>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="49"/>
        <source>Purchase Successful</source>
        <translation>购买成功</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="63"/>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="65"/>
        <source>Package No.</source>
        <translation>套餐编号</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="67"/>
        <source>Principal</source>
        <translation>本金</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="69"/>
        <source>Daily Rewards</source>
        <translation>每日收益</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="71"/>
        <source>APY</source>
        <translation>年化收益率</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="73"/>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="75"/>
        <source>Unit price</source>
        <translation>单价</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="77"/>
        <source>Total Amount</source>
        <translation>总金额</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="83"/>
        <source>Current Rate</source>
        <translation>当前汇率</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="92"/>
        <source>%1 to Pay</source>
        <extracomment>%1 token symbol</extracomment>
        <translation>需支付 %1</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="97"/>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="99"/>
        <source>End date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="101"/>
        <source>Payment Method</source>
        <translation>支付方式</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="109"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
</TS>
