<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PointsStorePage</name>
    <message>
        <location filename="../features/trailmark/PointsStorePage.qml" line="13"/>
        <source>Redemption Store</source>
        <translation>兑换商店</translation>
    </message>
</context>
<context>
    <name>RewardHistoryPage</name>
    <message>
        <location filename="../features/trailmark/RewardHistoryPage.qml" line="17"/>
        <source>Reward History</source>
        <translation>奖励记录</translation>
    </message>
    <message>
        <location filename="../features/trailmark/RewardHistoryPage.qml" line="45"/>
        <source>No records yet</source>
        <translation>暂无记录</translation>
    </message>
</context>
<context>
    <name>TrailmarkBalanceHeader</name>
    <message>
        <location filename="../features/trailmark/TrailmarkBalanceHeader.qml" line="29"/>
        <source>Days earned</source>
        <translation>已获天数</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkBalanceHeader.qml" line="36"/>
        <source>Membership left</source>
        <translation>会员剩余</translation>
    </message>
</context>
<context>
    <name>TrailmarkCheckinCard</name>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="23"/>
        <source>Daily Check-in</source>
        <translation>每日签到</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="32"/>
        <source>Day %1 / %2</source>
        <translation>第 %1 / %2 天</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="56"/>
        <source>+%1 Points daily · +%2 Points on completion</source>
        <translation>每日 +%1 Points · 完成周期 +%2 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="63"/>
        <source>Up to %1 Points per %2-day cycle</source>
        <translation>每 %2 天周期最多 %1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="90"/>
        <source>Stay connected %1 min today to unlock check-in</source>
        <translation>今日保持连接 %1 分钟即可解锁签到</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="98"/>
        <source>Checked in today</source>
        <translation>今日已签到</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="98"/>
        <source>Check in</source>
        <translation>签到</translation>
    </message>
</context>
<context>
    <name>TrailmarkErrorView</name>
    <message>
        <location filename="../features/trailmark/TrailmarkErrorView.qml" line="12"/>
        <source>Something went wrong</source>
        <translation>出错了</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkErrorView.qml" line="18"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>TrailmarkFrequencyBadge</name>
    <message>
        <location filename="../features/trailmark/TrailmarkFrequencyBadge.qml" line="19"/>
        <source>Repeatable</source>
        <translation>可重复</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkFrequencyBadge.qml" line="19"/>
        <source>One-time</source>
        <translation>一次性</translation>
    </message>
</context>
<context>
    <name>TrailmarkLedgerTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="23"/>
        <source>Daily check-in reward</source>
        <translation>每日签到奖励</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="24"/>
        <source>Streak completion bonus</source>
        <translation>连续签到完成奖励</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="25"/>
        <source>Task reward: %1</source>
        <translation>任务奖励：%1</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="26"/>
        <source>Redeemed %1-day membership</source>
        <translation>已兑换 %1 天会员</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="28"/>
        <source>Reward</source>
        <translation>奖励</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="58"/>
        <source>Balance %1 Points</source>
        <translation>余额 %1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="79"/>
        <source>Membership days</source>
        <translation>会员天数</translation>
    </message>
</context>
<context>
    <name>TrailmarkPage</name>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="42"/>
        <source>Checked in · +%1 Points</source>
        <translation>已签到 · +%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="44"/>
        <source>You&apos;ve already checked in today</source>
        <translation>你今天已经签到过了</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="46"/>
        <source>Streak complete! Bonus awarded</source>
        <translation>连续签到完成！已发放奖励</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="48"/>
        <source>Reward claimed</source>
        <translation>奖励已领取</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="50"/>
        <source>Already claimed</source>
        <translation>已领取过</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="52"/>
        <source>Redeemed successfully</source>
        <translation>兑换成功</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="54"/>
        <source>Not enough Points</source>
        <translation>Points 不足</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="56"/>
        <source>Connect for at least %1 min today to check in</source>
        <translation>今日需连接至少 %1 分钟才能签到</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="58"/>
        <source>You haven&apos;t met this task&apos;s condition yet</source>
        <translation>你尚未满足此任务的条件</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="60"/>
        <source>Out of stock</source>
        <translation>已售罄</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="63"/>
        <source>Something went wrong, please try again</source>
        <translation>出错了，请重试</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="77"/>
        <source>Reward History</source>
        <translation>奖励记录</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="154"/>
        <source>Redemption Store</source>
        <translation>兑换商店</translation>
    </message>
</context>
<context>
    <name>TrailmarkProductTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="27"/>
        <source>%1-day membership</source>
        <translation>%1 天会员</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="34"/>
        <source>%1 Points</source>
        <translation>%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="43"/>
        <source>%1 more Points needed</source>
        <translation>还需 %1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="53"/>
        <source>Redeem</source>
        <translation>兑换</translation>
    </message>
</context>
<context>
    <name>TrailmarkTaskTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="47"/>
        <source>+%1 Membership days</source>
        <translation>+%1 天会员</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="48"/>
        <source>+%1 Points</source>
        <translation>+%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="70"/>
        <source>Claimed</source>
        <translation>已领取</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="77"/>
        <source>Claim</source>
        <translation>领取</translation>
    </message>
</context>
<context>
    <name>TrailmarkTasksSection</name>
    <message>
        <location filename="../features/trailmark/TrailmarkTasksSection.qml" line="18"/>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTasksSection.qml" line="59"/>
        <source>All tasks done — check in daily to keep earning Points</source>
        <translation>任务已全部完成 — 每日签到继续赚取 Points</translation>
    </message>
</context>
</TS>
