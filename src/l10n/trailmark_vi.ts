<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>PointsStorePage</name>
    <message>
        <location filename="../features/trailmark/PointsStorePage.qml" line="13"/>
        <source>Redemption Store</source>
        <translation>Cửa hàng đổi thưởng</translation>
    </message>
</context>
<context>
    <name>RewardHistoryPage</name>
    <message>
        <location filename="../features/trailmark/RewardHistoryPage.qml" line="17"/>
        <source>Reward History</source>
        <translation>Lịch sử thưởng</translation>
    </message>
    <message>
        <location filename="../features/trailmark/RewardHistoryPage.qml" line="45"/>
        <source>No records yet</source>
        <translation>Chưa có bản ghi nào</translation>
    </message>
</context>
<context>
    <name>TrailmarkBalanceHeader</name>
    <message>
        <location filename="../features/trailmark/TrailmarkBalanceHeader.qml" line="29"/>
        <source>Days earned</source>
        <translation>Ngày đã nhận</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkBalanceHeader.qml" line="36"/>
        <source>Membership left</source>
        <translation>Hội viên còn lại</translation>
    </message>
</context>
<context>
    <name>TrailmarkCheckinCard</name>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="23"/>
        <source>Daily Check-in</source>
        <translation>Điểm danh hằng ngày</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="32"/>
        <source>Day %1 / %2</source>
        <translation>Ngày %1 / %2</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="56"/>
        <source>+%1 Points daily · +%2 Points on completion</source>
        <translation>+%1 Points mỗi ngày · +%2 Points khi hoàn thành</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="63"/>
        <source>Up to %1 Points per %2-day cycle</source>
        <translation>Tối đa %1 Points mỗi chu kỳ %2 ngày</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="90"/>
        <source>Stay connected %1 min today to unlock check-in</source>
        <translation>Giữ kết nối %1 phút hôm nay để mở khóa điểm danh</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="98"/>
        <source>Checked in today</source>
        <translation>Hôm nay đã điểm danh</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkCheckinCard.qml" line="98"/>
        <source>Check in</source>
        <translation>Điểm danh</translation>
    </message>
</context>
<context>
    <name>TrailmarkErrorView</name>
    <message>
        <location filename="../features/trailmark/TrailmarkErrorView.qml" line="12"/>
        <source>Something went wrong</source>
        <translation>Đã xảy ra lỗi</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkErrorView.qml" line="18"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>TrailmarkFrequencyBadge</name>
    <message>
        <location filename="../features/trailmark/TrailmarkFrequencyBadge.qml" line="19"/>
        <source>Repeatable</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkFrequencyBadge.qml" line="19"/>
        <source>One-time</source>
        <translation>Một lần</translation>
    </message>
</context>
<context>
    <name>TrailmarkLedgerTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="23"/>
        <source>Daily check-in reward</source>
        <translation>Thưởng điểm danh hằng ngày</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="24"/>
        <source>Streak completion bonus</source>
        <translation>Thưởng hoàn thành chuỗi</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="25"/>
        <source>Task reward: %1</source>
        <translation>Thưởng nhiệm vụ: %1</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="26"/>
        <source>Redeemed %1-day membership</source>
        <translation>Đã đổi hội viên %1 ngày</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="28"/>
        <source>Reward</source>
        <translation>Phần thưởng</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="58"/>
        <source>Balance %1 Points</source>
        <translation>Số dư %1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkLedgerTile.qml" line="79"/>
        <source>Membership days</source>
        <translation>Ngày hội viên</translation>
    </message>
</context>
<context>
    <name>TrailmarkPage</name>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="42"/>
        <source>Checked in · +%1 Points</source>
        <translation>Đã điểm danh · +%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="44"/>
        <source>You&apos;ve already checked in today</source>
        <translation>Hôm nay bạn đã điểm danh rồi</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="46"/>
        <source>Streak complete! Bonus awarded</source>
        <translation>Hoàn thành chuỗi! Đã nhận thưởng thêm</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="48"/>
        <source>Reward claimed</source>
        <translation>Đã nhận thưởng</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="50"/>
        <source>Already claimed</source>
        <translation>Đã nhận rồi</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="52"/>
        <source>Redeemed successfully</source>
        <translation>Đổi thành công</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="54"/>
        <source>Not enough Points</source>
        <translation>Không đủ Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="56"/>
        <source>Connect for at least %1 min today to check in</source>
        <translation>Hãy kết nối ít nhất %1 phút hôm nay để điểm danh</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="58"/>
        <source>You haven&apos;t met this task&apos;s condition yet</source>
        <translation>Bạn chưa đạt điều kiện của nhiệm vụ này</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="60"/>
        <source>Out of stock</source>
        <translation>Đã hết hàng</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="63"/>
        <source>Something went wrong, please try again</source>
        <translation>Đã xảy ra lỗi, vui lòng thử lại</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="77"/>
        <source>Reward History</source>
        <translation>Lịch sử thưởng</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkPage.qml" line="154"/>
        <source>Redemption Store</source>
        <translation>Cửa hàng đổi thưởng</translation>
    </message>
</context>
<context>
    <name>TrailmarkProductTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="27"/>
        <source>%1-day membership</source>
        <translation>Hội viên %1 ngày</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="34"/>
        <source>%1 Points</source>
        <translation>%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="43"/>
        <source>%1 more Points needed</source>
        <translation>Cần thêm %1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkProductTile.qml" line="53"/>
        <source>Redeem</source>
        <translation>Đổi</translation>
    </message>
</context>
<context>
    <name>TrailmarkTaskTile</name>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="47"/>
        <source>+%1 Membership days</source>
        <translation>+%1 ngày hội viên</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="48"/>
        <source>+%1 Points</source>
        <translation>+%1 Points</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="70"/>
        <source>Claimed</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTaskTile.qml" line="77"/>
        <source>Claim</source>
        <translation>Nhận</translation>
    </message>
</context>
<context>
    <name>TrailmarkTasksSection</name>
    <message>
        <location filename="../features/trailmark/TrailmarkTasksSection.qml" line="18"/>
        <source>Tasks</source>
        <translation>Nhiệm vụ</translation>
    </message>
    <message>
        <location filename="../features/trailmark/TrailmarkTasksSection.qml" line="59"/>
        <source>All tasks done — check in daily to keep earning Points</source>
        <translation>Đã hoàn thành mọi nhiệm vụ — hãy điểm danh mỗi ngày để tiếp tục nhận Points</translation>
    </message>
</context>
</TS>
