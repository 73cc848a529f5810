<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>PackageDetailPage</name>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="23"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="25"/>
        <source>Active</source>
        <translation>Đang hoạt động</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="26"/>
        <source>Pending renewal</source>
        <translation>Chờ gia hạn</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="27"/>
        <source>Completed</source>
        <translation>Đã hoàn thành</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="44"/>
        <source>Pledge Redemption</source>
        <translation>Rút khoản staking</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="45"/>
        <source>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</source>
        <translation>Nếu bạn rút khoản staking trước khi kỳ staking kết thúc, phần thưởng staking sẽ bị trừ vào số tiền đã staking. Bạn có chắc chắn muốn tiếp tục không?</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="48"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="120"/>
        <source>Live Staking Status</source>
        <translation>Trạng thái staking trực tiếp</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="155"/>
        <source>Network Nodes</source>
        <translation>Nút mạng</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="160"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="205"/>
        <source>Reward / minute</source>
        <translation>Thưởng / phút</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="166"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="206"/>
        <source>Reward / hour</source>
        <translation>Thưởng / giờ</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="171"/>
        <source>Next reward in</source>
        <translation>Phần thưởng tiếp theo sau</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="188"/>
        <source>Start date</source>
        <translation>Ngày bắt đầu</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="189"/>
        <source>End date</source>
        <translation>Ngày kết thúc</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="190"/>
        <source>Remaining days</source>
        <translation>Số ngày còn lại</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="202"/>
        <source>Principal</source>
        <translation>Tiền gốc</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="203"/>
        <source>Daily Rewards</source>
        <translation>Phần thưởng hằng ngày</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="204"/>
        <source>Daily Value (USDT)</source>
        <translation>Giá trị hằng ngày (USDT)</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="207"/>
        <location filename="../features/staking/PackageDetailPage.qml" line="277"/>
        <source>Total Earned</source>
        <translation>Tổng đã nhận</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="208"/>
        <source>Last 24H Mined</source>
        <translation>Đã khai thác 24 giờ qua</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="223"/>
        <source>Current ORVA value</source>
        <translation>Giá trị ORVA hiện tại</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="283"/>
        <source>Progress</source>
        <translation>Tiến độ</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="301"/>
        <source>Total Rewards</source>
        <translation>Tổng phần thưởng</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="332"/>
        <source>Auto-renew</source>
        <translation>Tự động gia hạn</translation>
    </message>
    <message>
        <location filename="../features/staking/PackageDetailPage.qml" line="368"/>
        <source>Redeem</source>
        <translation>Rút</translation>
    </message>
</context>
<context>
    <name>RenewPackagePage</name>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="23"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="113"/>
        <source>Payment Method</source>
        <translation>Phương thức thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="36"/>
        <source>Confirm Renewal</source>
        <translation>Xác nhận gia hạn</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="37"/>
        <source>Renewing will extend your staking period using the same principal amount. Your accumulated rewards will remain unaffected.</source>
        <translation>Gia hạn sẽ kéo dài kỳ staking của bạn với cùng số tiền gốc. Phần thưởng đã tích lũy của bạn không bị ảnh hưởng.</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="39"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="40"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="57"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="222"/>
        <source>Renew Package</source>
        <translation>Gia hạn gói</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="82"/>
        <source>Previous Period</source>
        <translation>Kỳ trước</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="96"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="146"/>
        <source>New Period</source>
        <translation>Kỳ mới</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="131"/>
        <source>Insufficient balance</source>
        <translation>Số dư không đủ</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="144"/>
        <source>Principal</source>
        <translation>Tiền gốc</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="150"/>
        <source>Renew from</source>
        <translation>Gia hạn từ</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="159"/>
        <source>Refund amount</source>
        <translation>Số tiền hoàn lại</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="165"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="173"/>
        <location filename="../features/staking/RenewPackagePage.qml" line="188"/>
        <source>Amount to pay</source>
        <translation>Số tiền cần thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="179"/>
        <source>Exchange rate</source>
        <translation>Tỷ giá</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="195"/>
        <source>Price difference</source>
        <translation>Chênh lệch giá</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewPackagePage.qml" line="205"/>
        <source>Free renewal. The cost of the new package is equal to or less than your old package.</source>
        <translation>Gia hạn miễn phí. Chi phí của gói mới bằng hoặc thấp hơn gói cũ của bạn.</translation>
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
        <translation>Thời gian staking (%1 ngày)</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="70"/>
        <source>Network Nodes</source>
        <translation>Nút mạng</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewPeriodCard.qml" line="71"/>
        <source>Daily Rewards</source>
        <translation>Phần thưởng hằng ngày</translation>
    </message>
</context>
<context>
    <name>RenewSuccessPage</name>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="26"/>
        <location filename="../features/staking/RenewSuccessPage.qml" line="49"/>
        <source>Renewal Successful</source>
        <translation>Gia hạn thành công</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="65"/>
        <source>Package No.</source>
        <translation>Mã gói</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="67"/>
        <source>Principal</source>
        <translation>Tiền gốc</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="69"/>
        <source>Start date</source>
        <translation>Ngày bắt đầu</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="71"/>
        <source>End date</source>
        <translation>Ngày kết thúc</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="73"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="75"/>
        <source>Renew from</source>
        <translation>Gia hạn từ</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="80"/>
        <source>Amount to pay</source>
        <translation>Số tiền cần thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="88"/>
        <source>Exchange rate</source>
        <translation>Tỷ giá</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="94"/>
        <source>Refund amount</source>
        <translation>Số tiền hoàn lại</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="99"/>
        <source>Payment Method</source>
        <translation>Phương thức thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewSuccessPage.qml" line="107"/>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>RenewalCountdownText</name>
    <message>
        <location filename="../features/staking/components/RenewalCountdownText.qml" line="34"/>
        <source>Package has expired. Renew to continue earning rewards.</source>
        <translation>Gói đã hết hạn. Hãy gia hạn để tiếp tục nhận thưởng.</translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewalCountdownText.qml" line="35"/>
        <source>Package has expired. Renew to continue earning rewards. Auto-redeem in  </source>
        <translation>Gói đã hết hạn. Hãy gia hạn để tiếp tục nhận thưởng. Tự động rút sau  </translation>
    </message>
    <message>
        <location filename="../features/staking/components/RenewalCountdownText.qml" line="38"/>
        <source>  if no action is taken.</source>
        <translation>  nếu bạn không thực hiện thao tác nào.</translation>
    </message>
</context>
<context>
    <name>StakingBalanceRow</name>
    <message>
        <location filename="../features/staking/components/StakingBalanceRow.qml" line="39"/>
        <source>Deposit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingBalanceRow.qml" line="63"/>
        <source>Your Balance</source>
        <translation>Số dư của bạn</translation>
    </message>
</context>
<context>
    <name>StakingPackages</name>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="21"/>
        <location filename="../features/staking/renew_cubit.cpp" line="20"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="170"/>
        <location filename="../features/staking/renew_cubit.cpp" line="280"/>
        <source>Staking Time (%1 day)</source>
        <translation>Thời gian staking (%1 ngày)</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="173"/>
        <source>1 month</source>
        <translation>1 tháng</translation>
    </message>
    <message>
        <location filename="../features/staking/subscribe_cubit.cpp" line="174"/>
        <source>%1 months</source>
        <translation>%1 tháng</translation>
    </message>
</context>
<context>
    <name>SubscribePackagePage</name>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="22"/>
        <location filename="../features/staking/SubscribePackagePage.qml" line="108"/>
        <source>Payment Method</source>
        <translation>Phương thức thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="35"/>
        <location filename="../features/staking/SubscribePackagePage.qml" line="212"/>
        <source>Subscribe</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="94"/>
        <source>Network Nodes</source>
        <translation>Nút mạng</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="95"/>
        <source>Daily Rewards</source>
        <translation>Phần thưởng hằng ngày</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="96"/>
        <source>365 Day Rewards</source>
        <translation>Phần thưởng 365 ngày</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="97"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="100"/>
        <source>Staking Time (%1 day)</source>
        <translation>Thời gian staking (%1 ngày)</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="126"/>
        <source>Insufficient balance</source>
        <translation>Số dư không đủ</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="131"/>
        <source>Quantity</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="173"/>
        <source>ORVA to Pay</source>
        <translation>ORVA cần thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="181"/>
        <source>Current Rate</source>
        <translation>Tỷ giá hiện tại</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="191"/>
        <source>%1 to Pay</source>
        <extracomment>%1 token symbol</extracomment>
        <translation>%1 cần thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribePackagePage.qml" line="212"/>
        <source>Sold Out</source>
        <translation>Đã bán hết</translation>
    </message>
</context>
<context>
    <name>SubscribeSuccessPage</name>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="26"/>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="49"/>
        <source>Purchase Successful</source>
        <translation>Mua thành công</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="63"/>
        <source>Plan</source>
        <translation>Gói</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="65"/>
        <source>Package No.</source>
        <translation>Mã gói</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="67"/>
        <source>Principal</source>
        <translation>Tiền gốc</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="69"/>
        <source>Daily Rewards</source>
        <translation>Phần thưởng hằng ngày</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="71"/>
        <source>APY</source>
        <translation>APY</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="73"/>
        <source>Quantity</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="75"/>
        <source>Unit price</source>
        <translation>Đơn giá</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="77"/>
        <source>Total Amount</source>
        <translation>Tổng số tiền</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="83"/>
        <source>Current Rate</source>
        <translation>Tỷ giá hiện tại</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="92"/>
        <source>%1 to Pay</source>
        <extracomment>%1 token symbol</extracomment>
        <translation>%1 cần thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="97"/>
        <source>Start date</source>
        <translation>Ngày bắt đầu</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="99"/>
        <source>End date</source>
        <translation>Ngày kết thúc</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="101"/>
        <source>Payment Method</source>
        <translation>Phương thức thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/SubscribeSuccessPage.qml" line="109"/>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
</TS>
