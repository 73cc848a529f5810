<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>EarningsRow</name>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="18"/>
        <source>Hourly reward</source>
        <translation>每小时奖励</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="19"/>
        <source>Mining reward</source>
        <translation>挖矿奖励</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="20"/>
        <source>Redemption</source>
        <translation>赎回</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="21"/>
        <source>Transfer to wallet</source>
        <translation>划转至钱包</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="34"/>
        <source>Package No.</source>
        <translation>套餐编号</translation>
    </message>
</context>
<context>
    <name>ExpiredPackageRow</name>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="81"/>
        <source>Pending renewal</source>
        <translation>待续期</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="82"/>
        <source>Auto-renewing</source>
        <translation>自动续期中</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="103"/>
        <source>History</source>
        <translation>记录</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="117"/>
        <source>Renew Package</source>
        <translation>续期套餐</translation>
    </message>
</context>
<context>
    <name>ExpiredPackagesPage</name>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="13"/>
        <source>Expired Packages</source>
        <translation>已到期套餐</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="42"/>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="48"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="58"/>
        <source>No expired packages</source>
        <translation>暂无到期套餐</translation>
    </message>
</context>
<context>
    <name>HistoricalReturnsPage</name>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="21"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="22"/>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="23"/>
        <source>90 days</source>
        <translation>90 天</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="24"/>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="29"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="60"/>
        <source>Historical Returns</source>
        <translation>历史收益</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="166"/>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="175"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="199"/>
        <source>No earnings in this period</source>
        <translation>该时间段内暂无收益</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="205"/>
        <source>Try adjusting the date filter</source>
        <translation>请尝试调整日期筛选</translation>
    </message>
</context>
<context>
    <name>PledgeRedemptionPage</name>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="30"/>
        <source>Pledge Redemption</source>
        <translation>质押赎回</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="47"/>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="78"/>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="84"/>
        <source>Package No.</source>
        <translation>套餐编号</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="90"/>
        <source>Principal</source>
        <translation>本金</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="96"/>
        <source>Total Earned</source>
        <translation>累计收益</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="102"/>
        <source>Actual Redemption Amount</source>
        <translation>实际赎回金额</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="127"/>
        <source>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</source>
        <translation>若在质押期结束前赎回，已获得的质押奖励将从质押金额中扣除。确定要继续吗？</translation>
    </message>
</context>
<context>
    <name>RedemptionSuccessPage</name>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="42"/>
        <source>Pledge Redemption</source>
        <translation>质押赎回</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="64"/>
        <source>Redemption Successful</source>
        <translation>赎回成功</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="98"/>
        <source>Refunded</source>
        <translation>已退还</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="106"/>
        <source>Total Earned</source>
        <translation>累计收益</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="114"/>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="121"/>
        <source>Package No.</source>
        <translation>套餐编号</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="128"/>
        <source>Redemption Time</source>
        <translation>赎回时间</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="137"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>RenewalCountdownText</name>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="20"/>
        <source>Package has expired. Renew to continue earning rewards.</source>
        <translation>套餐已到期，续期即可继续获得奖励。</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="31"/>
        <source>Package has expired. Renew to continue earning rewards. Auto-redeem in  </source>
        <translation>套餐已到期，续期即可继续获得奖励。若不进行任何操作，将在  </translation>
    </message>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="33"/>
        <source>  if no action is taken.</source>
        <translation> 后将自动赎回。</translation>
    </message>
</context>
<context>
    <name>TransferPage</name>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="27"/>
        <source>Insufficient balance</source>
        <translation>余额不足</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="30"/>
        <location filename="../features/staking/transfer/TransferPage.qml" line="155"/>
        <source>Minimum 0.01 ORVA</source>
        <translation>最少 0.01 ORVA</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="58"/>
        <source>Transfer</source>
        <translation>划转</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="81"/>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="81"/>
        <source>Staking</source>
        <translation>质押</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="88"/>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="88"/>
        <source>ORVA Wallet</source>
        <translation>ORVA 钱包</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="91"/>
        <source>ORVA Amount</source>
        <translation>ORVA 数量</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="137"/>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="165"/>
        <source>Staking balance: </source>
        <translation>质押余额：</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="176"/>
        <source>Current Price</source>
        <translation>当前价格</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="198"/>
        <source>Confirm Transfer</source>
        <translation>确认划转</translation>
    </message>
</context>
<context>
    <name>TransferSuccessPage</name>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="57"/>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="79"/>
        <source>Transfer Successful</source>
        <translation>划转成功</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="113"/>
        <source>ORVA Amount</source>
        <translation>ORVA 数量</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="120"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="129"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
</TS>
