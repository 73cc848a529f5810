<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>EarningsRow</name>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="18"/>
        <source>Hourly reward</source>
        <translation>Phần thưởng theo giờ</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="19"/>
        <source>Mining reward</source>
        <translation>Phần thưởng khai thác</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="20"/>
        <source>Redemption</source>
        <translation>Chuộc</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="21"/>
        <source>Transfer to wallet</source>
        <translation>Chuyển vào ví</translation>
    </message>
    <message>
        <location filename="../features/staking/EarningsRow.qml" line="34"/>
        <source>Package No.</source>
        <translation>Mã gói</translation>
    </message>
</context>
<context>
    <name>ExpiredPackageRow</name>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="81"/>
        <source>Pending renewal</source>
        <translation>Chờ gia hạn</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="82"/>
        <source>Auto-renewing</source>
        <translation>Đang tự gia hạn</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="103"/>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackageRow.qml" line="117"/>
        <source>Renew Package</source>
        <translation>Gia hạn gói</translation>
    </message>
</context>
<context>
    <name>ExpiredPackagesPage</name>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="13"/>
        <source>Expired Packages</source>
        <translation>Gói đã hết hạn</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="42"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="48"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/staking/ExpiredPackagesPage.qml" line="58"/>
        <source>No expired packages</source>
        <translation>Không có gói hết hạn</translation>
    </message>
</context>
<context>
    <name>HistoricalReturnsPage</name>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="21"/>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="22"/>
        <source>30 days</source>
        <translation>30 ngày</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="23"/>
        <source>90 days</source>
        <translation>90 ngày</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="24"/>
        <source>1 year</source>
        <translation>1 năm</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="29"/>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="60"/>
        <source>Historical Returns</source>
        <translation>Lịch sử lợi nhuận</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="166"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="175"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="199"/>
        <source>No earnings in this period</source>
        <translation>Không có thu nhập trong khoảng thời gian này</translation>
    </message>
    <message>
        <location filename="../features/staking/HistoricalReturnsPage.qml" line="205"/>
        <source>Try adjusting the date filter</source>
        <translation>Hãy thử điều chỉnh bộ lọc ngày</translation>
    </message>
</context>
<context>
    <name>PledgeRedemptionPage</name>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="30"/>
        <source>Pledge Redemption</source>
        <translation>Chuộc khoản stake</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="47"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="78"/>
        <source>Plan</source>
        <translation>Gói</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="84"/>
        <source>Package No.</source>
        <translation>Mã gói</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="90"/>
        <source>Principal</source>
        <translation>Tiền gốc</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="96"/>
        <source>Total Earned</source>
        <translation>Tổng thu nhập</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="102"/>
        <source>Actual Redemption Amount</source>
        <translation>Số tiền chuộc thực tế</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/PledgeRedemptionPage.qml" line="127"/>
        <source>If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?</source>
        <translation>Nếu bạn chuộc khoản stake trước khi kỳ staking kết thúc, phần thưởng staking sẽ bị trừ vào số tiền đã stake. Bạn có chắc chắn muốn tiếp tục không?</translation>
    </message>
</context>
<context>
    <name>RedemptionSuccessPage</name>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="42"/>
        <source>Pledge Redemption</source>
        <translation>Chuộc khoản stake</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="64"/>
        <source>Redemption Successful</source>
        <translation>Chuộc thành công</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="98"/>
        <source>Refunded</source>
        <translation>Đã hoàn trả</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="106"/>
        <source>Total Earned</source>
        <translation>Tổng thu nhập</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="114"/>
        <source>Plan</source>
        <translation>Gói</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="121"/>
        <source>Package No.</source>
        <translation>Mã gói</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="128"/>
        <source>Redemption Time</source>
        <translation>Thời gian chuộc</translation>
    </message>
    <message>
        <location filename="../features/staking/redemption/RedemptionSuccessPage.qml" line="137"/>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>RenewalCountdownText</name>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="20"/>
        <source>Package has expired. Renew to continue earning rewards.</source>
        <translation>Gói đã hết hạn. Hãy gia hạn để tiếp tục nhận thưởng.</translation>
    </message>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="31"/>
        <source>Package has expired. Renew to continue earning rewards. Auto-redeem in  </source>
        <translation>Gói đã hết hạn. Hãy gia hạn để tiếp tục nhận thưởng. Tự động chuộc sau  </translation>
    </message>
    <message>
        <location filename="../features/staking/RenewalCountdownText.qml" line="33"/>
        <source>  if no action is taken.</source>
        <translation>  nếu bạn không thực hiện thao tác nào.</translation>
    </message>
</context>
<context>
    <name>TransferPage</name>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="27"/>
        <source>Insufficient balance</source>
        <translation>Số dư không đủ</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="30"/>
        <location filename="../features/staking/transfer/TransferPage.qml" line="155"/>
        <source>Minimum 0.01 ORVA</source>
        <translation>Tối thiểu 0.01 ORVA</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="58"/>
        <source>Transfer</source>
        <translation>Chuyển</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="81"/>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="81"/>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="88"/>
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="88"/>
        <source>ORVA Wallet</source>
        <translation>Ví ORVA</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="91"/>
        <source>ORVA Amount</source>
        <translation>Số lượng ORVA</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="137"/>
        <source>Max</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="165"/>
        <source>Staking balance: </source>
        <translation>Số dư staking: </translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="176"/>
        <source>Current Price</source>
        <translation>Giá hiện tại</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferPage.qml" line="198"/>
        <source>Confirm Transfer</source>
        <translation>Xác nhận chuyển</translation>
    </message>
</context>
<context>
    <name>TransferSuccessPage</name>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="57"/>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="79"/>
        <source>Transfer Successful</source>
        <translation>Chuyển thành công</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="113"/>
        <source>ORVA Amount</source>
        <translation>Số lượng ORVA</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="120"/>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <location filename="../features/staking/transfer/TransferSuccessPage.qml" line="129"/>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
</TS>
