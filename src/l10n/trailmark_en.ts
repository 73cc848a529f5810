<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PointsStorePage</name>
    <message>
        <location filename="../features/trailmark/PointsStorePage.qml" line="13"/>
        <source>Redemption Store</source>
        <translation>Redemption Store</translation>
    </message>
</context>
<context>
    <name>RewardHistoryPage</name>
    <message>
        <location filename="../features/trailmark/RewardHistoryPage.qml" line="17"/>
        <source>Reward History</source>
        <translation>Reward History</translation>
    </message>
    <message>
        <location filename="../features/trailmark/RewardHistoryPage.qml" line="45"/>
        <source>No records yet</source>
        <translation>No records yet</translation>
    </message>
</context>
<context>
    <name>TrailmarkBalanceHeader</name>
    <message>
        <location filename="../features/trailmark/TrailmarkBalanceHeader.qml" line="29"/>
        <source>Days earned</source>
        <translation>Days earned</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkBalanceHeader.qml" line="36"/>
        <source>Membership left</source>
        <translation>Membership left</translation>
    </message>
</context>
<context>
    <name>TrailmarkCheckinCard</name>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="23"/>
        <source>Daily Check-in</source>
        <translation>Daily Check-in</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="32"/>
        <source>Day %1 / %2</source>
        <translation>Day %1 / %2</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="56"/>
        <source>+%1 Points daily · +%2 Points on completion</source>
        <translation>+%1 Points daily · +%2 Points on completion</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="63"/>
        <source>Up to %1 Points per %2-day cycle</source>
        <translation>Up to %1 Points per %2-day cycle</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="90"/>
        <source>Stay connected %1 min today to unlock check-in</source>
        <translation>Stay connected %1 min today to unlock check-in</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="98"/>
        <source>Checked in today</source>
        <translation>Checked in today</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="98"/>
        <source>Check in</source>
        <translation>Check in</translation>
    </message>
</context>
<context>
    <name>TrailmarkErrorView</name>
    <message>
        <location filename="../features/trailmark/TrailmarkErrorView.qml" line="12"/>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkErrorView.qml" line="18"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>TrailmarkFrequencyBadge</name>
    <message>
        <location filename="../features/trailmark/TrailmarkFrequencyBadge.qml" line="19"/>
        <source>Repeatable</source>
        <translation>Repeatable</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkFrequencyBadge.qml" line="19"/>
        <source>One-time</source>
        <translation>One-time</translation>
    </message>
</context>
<context>
    <name>TrailmarkLedgerTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="23"/>
        <source>Daily check-in reward</source>
        <translation>Daily check-in reward</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="24"/>
        <source>Streak completion bonus</source>
        <translation>Streak completion bonus</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="25"/>
        <source>Task reward: %1</source>
        <translation>Task reward: %1</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="26"/>
        <source>Redeemed %1-day membership</source>
        <translation>Redeemed %1-day membership</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="28"/>
        <source>Reward</source>
        <translation>Reward</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="58"/>
        <source>Balance %1 Points</source>
        <translation>Balance %1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="79"/>
        <source>Membership days</source>
        <translation>Membership days</translation>
    </message>
</context>
<context>
    <name>TrailmarkPage</name>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="42"/>
        <source>Checked in · +%1 Points</source>
        <translation>Checked in · +%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="44"/>
        <source>You&apos;ve already checked in today</source>
        <translation>You&apos;ve already checked in today</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="46"/>
        <source>Streak complete! Bonus awarded</source>
        <translation>Streak complete! Bonus awarded</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="48"/>
        <source>Reward claimed</source>
        <translation>Reward claimed</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="50"/>
        <source>Already claimed</source>
        <translation>Already claimed</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="52"/>
        <source>Redeemed successfully</source>
        <translation>Redeemed successfully</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="54"/>
        <source>Not enough Points</source>
        <translation>Not enough Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="56"/>
        <source>Connect for at least %1 min today to check in</source>
        <translation>Connect for at least %1 min today to check in</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="58"/>
        <source>You haven&apos;t met this task&apos;s condition yet</source>
        <translation>You haven&apos;t met this task&apos;s condition yet</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="60"/>
        <source>Out of stock</source>
        <translation>Out of stock</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="63"/>
        <source>Something went wrong, please try again</source>
        <translation>Something went wrong, please try again</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="77"/>
        <source>Reward History</source>
        <translation>Reward History</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="154"/>
        <source>Redemption Store</source>
        <translation>Redemption Store</translation>
    </message>
</context>
<context>
    <name>TrailmarkProductTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="27"/>
        <source>%1-day membership</source>
        <translation>%1-day membership</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="34"/>
        <source>%1 Points</source>
        <translation>%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="43"/>
        <source>%1 more Points needed</source>
        <translation>%1 more Points needed</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="53"/>
        <source>Redeem</source>
        <translation>Redeem</translation>
    </message>
</context>
<context>
    <name>TrailmarkTaskTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="47"/>
        <source>+%1 Membership days</source>
        <translation>+%1 Membership days</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="48"/>
        <source>+%1 Points</source>
        <translation>+%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="70"/>
        <source>Claimed</source>
        <translation>Claimed</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="77"/>
        <source>Claim</source>
        <translation>Claim</translation>
    </message>
</context>
<context>
    <name>TrailmarkTasksSection</name>
    <message>
        <location filename="../features/trailmark/TrailmarkTasksSection.qml" line="18"/>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTasksSection.qml" line="59"/>
        <source>All tasks done — check in daily to keep earning Points</source>
        <translation>All tasks done — check in daily to keep earning Points</translation>
    </message>
</context>
</TS>
