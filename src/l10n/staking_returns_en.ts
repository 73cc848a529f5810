<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>EarningsRow</name>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="18"/>
        <source>Hourly reward</source>
        <translation>Hourly reward</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="19"/>
        <source>Mining reward</source>
        <translation>Mining reward</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="20"/>
        <source>Redemption</source>
        <translation>Redemption</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="21"/>
        <source>Transfer to wallet</source>
        <translation>Transfer to wallet</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="34"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
</context>
<context>
    <name>ExpiredPackageRow</name>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="81"/>
        <source>Pending renewal</source>
        <translation>Pending renewal</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="82"/>
        <source>Auto-renewing</source>
        <translation>Auto-renewing</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="103"/>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="117"/>
        <source>Renew Package</source>
        <translation>Renew Package</translation>
    </message>
</context>
<context>
    <name>ExpiredPackagesPage</name>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="13"/>
        <source>Expired Packages</source>
        <translation>Expired Packages</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="42"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="48"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="58"/>
        <source>No expired packages</source>
        <translation>No expired packages</translation>
    </message>
</context>
<context>
    <name>HistoricalReturnsPage</name>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="21"/>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="22"/>
        <source>30 days</source>
        <translation>30 days</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="23"/>
        <source>90 days</source>
        <translation>90 days</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="24"/>
        <source>1 year</source>
        <translation>1 year</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="29"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="60"/>
        <source>Historical Returns</source>
        <translation>Historical Returns</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="166"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="175"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="199"/>
        <source>No earnings in this period</source>
        <translation>No earnings in this period</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="205"/>
        <source>Try adjusting the date filter</source>
        <translation>Try adjusting the date filter</translation>
    </message>
</context>
<context>
    <name>PledgeRedemptionPage</name>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="30"/>
        <source>Pledge Redemption</source>
        <translation>Pledge Redemption</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="47"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="78"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="84"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="90"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="96"/>
        <source>Total Earned</source>
        <translation>Total Earned</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="102"/>
        <source>Actual Redemption Amount</source>
        <translation>Actual Redemption Amount</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="127"/>
        <source>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</source>
        <translation>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</translation>
    </message>
</context>
<context>
    <name>RedemptionSuccessPage</name>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="42"/>
        <source>Pledge Redemption</source>
        <translation>Pledge Redemption</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="64"/>
        <source>Redemption Successful</source>
        <translation>Redemption Successful</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="98"/>
        <source>Refunded</source>
        <translation>Refunded</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="106"/>
        <source>Total Earned</source>
        <translation>Total Earned</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="114"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="121"/>
        <source>Package No.</source>
        <translation>Package No.</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="128"/>
        <source>Redemption Time</source>
        <translation>Redemption Time</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="137"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>RenewalCountdownText</name>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="20"/>
        <source>Package has expired. Renew to continue earning rewards.</source>
        <translation>Package has expired. Renew to continue earning rewards.</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="31"/>
        <source>Package has expired. Renew to continue earning rewards. Auto-redeem in  </source>
        <translation>Package has expired. Renew to continue earning rewards. Auto-redeem in  </translation>
    </message>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="33"/>
        <source>  if no action is taken.</source>
        <translation>  if no action is taken.</translation>
    </message>
</context>
<context>
    <name>TransferPage</name>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="27"/>
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="30"/>
        <location filename="../features/staking/transfer/TransferPage.qml" line="155"/>
        <source>Minimum 0.01 ORVA</source>
        <translation>Minimum 0.01 ORVA</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="58"/>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="81"/>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="81"/>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="88"/>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="88"/>
        <source>ORVA Wallet</source>
        <translation>ORVA Wallet</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="91"/>
        <source>ORVA Amount</source>
        <translation>ORVA Amount</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="137"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="165"/>
        <source>Staking balance: </source>
        <translation>Staking balance: </translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="176"/>
        <source>Current Price</source>
        <translation>Current Price</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="198"/>
        <source>Confirm Transfer</source>
        <translation>Confirm Transfer</translation>
    </message>
</context>
<context>
    <name>TransferSuccessPage</name>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="57"/>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="79"/>
        <source>Transfer Successful</source>
        <translation>Transfer Successful</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="113"/>
        <source>ORVA Amount</source>
        <translation>ORVA Amount</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="120"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="129"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
</TS>
