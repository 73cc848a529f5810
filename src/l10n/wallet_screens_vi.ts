<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>AddressBookPage</name>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="47"/>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="52"/>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="48"/>
        <source>Are you sure you want to delete this saved address?</source>
        <translation>Bạn có chắc muốn xóa địa chỉ đã lưu này không?</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="51"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="58"/>
        <source>Address deleted</source>
        <translation>Đã xóa địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="60"/>
        <source>Something went wrong</source>
        <translation>Đã có lỗi xảy ra</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="72"/>
        <source>Address book</source>
        <translation>Sổ địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="85"/>
        <source>Add address</source>
        <translation>Thêm địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="98"/>
        <source>Search by label or address</source>
        <translation>Tìm theo nhãn hoặc địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="145"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="158"/>
        <source>No saved addresses yet</source>
        <translation>Chưa có địa chỉ nào được lưu</translation>
    </message>
</context>
<context>
    <name>AddressEntryDialog</name>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="61"/>
        <source>Please enter a label</source>
        <translation>Vui lòng nhập nhãn</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="62"/>
        <source>Please enter an address</source>
        <translation>Vui lòng nhập địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="63"/>
        <source>Please select a network</source>
        <translation>Vui lòng chọn mạng lưới</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="69"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="83"/>
        <source>Something went wrong</source>
        <translation>Đã có lỗi xảy ra</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="81"/>
        <source>Address saved</source>
        <translation>Đã lưu địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="108"/>
        <source>Edit address</source>
        <translation>Sửa địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="108"/>
        <source>Add address</source>
        <translation>Thêm địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="114"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="119"/>
        <source>Label</source>
        <translation>Nhãn</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="124"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="129"/>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="135"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="139"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="144"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="160"/>
        <source>Network</source>
        <translation>Mạng lưới</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="166"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="172"/>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="181"/>
        <source>Only the label can be changed. To edit the address, network or token, delete this entry and add a new one.</source>
        <translation>Chỉ có thể thay đổi nhãn. Để sửa địa chỉ, mạng lưới hoặc token, hãy xóa mục này và thêm mục mới.</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="194"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="201"/>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>DateRangeSheet</name>
    <message>
        <location filename="../features/wallet/widgets/DateRangeSheet.qml" line="10"/>
        <source>Select time</source>
        <translation>Chọn thời gian</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/DateRangeSheet.qml" line="167"/>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>DepositPage</name>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="30"/>
        <location filename="../features/wallet/DepositPage.qml" line="38"/>
        <source>Address copied</source>
        <translation>Đã sao chép địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="36"/>
        <source>My %1 (%2) deposit address:</source>
        <extracomment>%1 token symbol, %2 network label; the address follows on the next line</extracomment>
        <translation>Địa chỉ nạp %1 (%2) của tôi:</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="45"/>
        <source>Deposit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="67"/>
        <location filename="../features/wallet/DepositPage.qml" line="77"/>
        <source>Currency</source>
        <translation>Loại tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="79"/>
        <location filename="../features/wallet/DepositPage.qml" line="88"/>
        <source>Network</source>
        <translation>Mạng lưới</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="84"/>
        <source>Select network</source>
        <translation>Chọn mạng lưới</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="177"/>
        <source>Only send %1 to this address. Sending any other asset may result in permanent loss.</source>
        <extracomment>%1 is the token symbol</extracomment>
        <translation>Chỉ gửi %1 tới địa chỉ này. Gửi tài sản khác có thể dẫn đến mất vĩnh viễn.</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="188"/>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
</context>
<context>
    <name>TokenHistoryPage</name>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="18"/>
        <source>%1 history</source>
        <extracomment>%1 is the token symbol; the word order differs by language</extracomment>
        <translation>Lịch sử %1</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="21"/>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="22"/>
        <source>Yesterday</source>
        <translation>Hôm qua</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="61"/>
        <source>Select time</source>
        <translation>Chọn thời gian</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="101"/>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="102"/>
        <source>Deposit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="103"/>
        <source>Withdraw</source>
        <translation>Rút tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="104"/>
        <source>Earn</source>
        <translation>Lợi nhuận</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="105"/>
        <source>Purchase</source>
        <translation>Mua</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="106"/>
        <source>Transfer</source>
        <translation>Chuyển</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="107"/>
        <source>Redeem</source>
        <translation>Quy đổi</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="109"/>
        <source>Adjustment</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="159"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="171"/>
        <source>No transactions for this token yet</source>
        <translation>Chưa có giao dịch cho mã thông báo này</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <location filename="../features/wallet/widgets/WalletSelector.qml" line="9"/>
        <source>Loading…</source>
        <translation>Đang tải…</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletSelector.qml" line="11"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>WalletTransactionCard</name>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="22"/>
        <source>Deposit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="23"/>
        <source>Withdraw</source>
        <translation>Rút tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="24"/>
        <source>Earn</source>
        <translation>Lợi nhuận</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="25"/>
        <source>Purchase</source>
        <translation>Mua</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="26"/>
        <source>Transfer</source>
        <translation>Chuyển</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="27"/>
        <source>Redeem</source>
        <translation>Quy đổi</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="28"/>
        <source>Adjustment (credit)</source>
        <translation>Điều chỉnh (cộng)</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="29"/>
        <source>Adjustment (debit)</source>
        <translation>Điều chỉnh (trừ)</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="30"/>
        <source>Adjustment</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="31"/>
        <source>Transaction</source>
        <translation>Giao dịch</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="37"/>
        <source>Completed</source>
        <translation>Hoàn thành</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="38"/>
        <source>Pending</source>
        <translation>Đang xử lý</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="39"/>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="139"/>
        <source>Network</source>
        <translation>Mạng lưới</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="140"/>
        <source>Tx hash</source>
        <translation>Mã giao dịch</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="141"/>
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="142"/>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="155"/>
        <source>View on explorer</source>
        <translation>Xem trên explorer</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="218"/>
        <source>Address copied</source>
        <translation>Đã sao chép địa chỉ</translation>
    </message>
</context>
<context>
    <name>WithdrawConfirmPage</name>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="20"/>
        <source>Could not find your email address. Please try again later.</source>
        <translation>Không tìm thấy địa chỉ email của bạn. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="21"/>
        <source>Enter the 6-digit code</source>
        <translation>Nhập mã gồm 6 chữ số</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="22"/>
        <source>This code no longer matches your withdrawal. Request a new code.</source>
        <translation>Mã này không còn khớp với lệnh rút của bạn. Hãy yêu cầu mã mới.</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="36"/>
        <source>Network fee changed</source>
        <translation>Phí mạng lưới đã thay đổi</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="36"/>
        <source>The fee was updated. Please review and submit again.</source>
        <translation>Phí đã được cập nhật. Vui lòng kiểm tra và gửi lại.</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="39"/>
        <source>Withdrawal request submitted</source>
        <translation>Đã gửi yêu cầu rút tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="49"/>
        <source>Confirm withdrawal</source>
        <translation>Xác nhận rút tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="78"/>
        <source>You will receive %1 %2</source>
        <extracomment>%1 amount, %2 token symbol</extracomment>
        <translation>Bạn sẽ nhận %1 %2</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="89"/>
        <source>via %1</source>
        <extracomment>%1 is the network id</extracomment>
        <translation>qua %1</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="107"/>
        <source>RECIPIENT</source>
        <translation>NGƯỜI NHẬN</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="136"/>
        <source>Amount received</source>
        <translation>Số tiền nhận được</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="142"/>
        <source>Network fee</source>
        <translation>Phí mạng lưới</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="149"/>
        <source>Total deduction</source>
        <translation>Tổng khấu trừ</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="156"/>
        <source>Sending code…</source>
        <translation>Đang gửi mã…</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="156"/>
        <source>Enter the code sent to your email</source>
        <translation>Nhập mã đã gửi tới email của bạn</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="165"/>
        <source>6-digit code</source>
        <translation>Mã 6 số</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="180"/>
        <source>Resend code</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Gửi lại mã</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="180"/>
        <source>Resend in %1s</source>
        <translation>Gửi lại sau %1s</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="197"/>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>WithdrawPage</name>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="74"/>
        <source>Withdraw</source>
        <translation>Rút tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="96"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="104"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="107"/>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="110"/>
        <source>Send to</source>
        <translation>Gửi đến</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="120"/>
        <source>Recipient address</source>
        <translation>Địa chỉ người nhận</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="145"/>
        <source>Invalid %1 address</source>
        <extracomment>%1 is the network&apos;s name</extracomment>
        <translation>Địa chỉ %1 không hợp lệ</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="153"/>
        <source>%1 network detected</source>
        <extracomment>%1 is the network&apos;s name</extracomment>
        <translation>Đã phát hiện mạng %1</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="156"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="174"/>
        <source>Select a network</source>
        <translation>Chọn mạng lưới</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="165"/>
        <source>Choose network</source>
        <translation>Chọn mạng lưới</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="167"/>
        <source>Select a token first</source>
        <translation>Hãy chọn token trước</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="169"/>
        <source>No networks available for %1</source>
        <extracomment>%1 is the token symbol</extracomment>
        <translation>Không có mạng lưới khả dụng cho %1</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="179"/>
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="201"/>
        <source>Max</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="211"/>
        <source>Minimum withdrawal</source>
        <translation>Rút tối thiểu</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="216"/>
        <source>Amount available</source>
        <translation>Số dư khả dụng</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="223"/>
        <source>Remaining</source>
        <translation>Còn lại</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="232"/>
        <source>Minimum withdrawal is %1 %2</source>
        <extracomment>%1 minimum amount, %2 token symbol</extracomment>
        <translation>Mức rút tối thiểu là %1 %2</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="240"/>
        <source>Insufficient balance: %1 %2 needed, %3 available</source>
        <extracomment>%1 amount plus fee, %2 token symbol, %3 available amount</extracomment>
        <translation>Số dư không đủ: cần %1 %2, hiện có %3</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="256"/>
        <source>Save this address to my address book</source>
        <translation>Lưu địa chỉ này vào sổ địa chỉ của tôi</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="283"/>
        <source>Amount received</source>
        <translation>Số tiền nhận được</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="293"/>
        <source>Network fee</source>
        <translation>Phí mạng lưới</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="323"/>
        <source>Total deduction</source>
        <translation>Tổng khấu trừ</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="330"/>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
</context>
</TS>
