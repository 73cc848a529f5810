<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>BenefitsGrid</name>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="11"/>
        <source>Unlimited high-speed bandwidth</source>
        <translation>Băng thông tốc độ cao không giới hạn</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="12"/>
        <source>Access to all premium nodes</source>
        <translation>Truy cập mọi máy chủ cao cấp</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="13"/>
        <source>Military-grade encryption</source>
        <translation>Mã hóa cấp quân sự</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="14"/>
        <source>Priority connection &amp; support</source>
        <translation>Ưu tiên kết nối và hỗ trợ</translation>
    </message>
</context>
<context>
    <name>CheckoutOrderRow</name>
    <message>
        <location filename="../features/premium/CheckoutOrderRow.qml" line="12"/>
        <source>Order</source>
        <translation>Đơn hàng</translation>
    </message>
</context>
<context>
    <name>CheckoutPendingPage</name>
    <message>
        <location filename="../features/premium/CheckoutPendingPage.qml" line="62"/>
        <source>The payment page could not be opened</source>
        <translation>Không mở được trang thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutPendingPage.qml" line="96"/>
        <source>Waiting for payment</source>
        <translation>Đang chờ thanh toán</translation>
    </message>
</context>
<context>
    <name>CheckoutTerminalBody</name>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="16"/>
        <source>Payment confirmed</source>
        <translation>Đã xác nhận thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="17"/>
        <source>We couldn&apos;t verify your membership yet. Check your connection and try again — your payment is safe.</source>
        <translation>Chưa thể xác minh gói thành viên của bạn. Hãy kiểm tra kết nối và thử lại — khoản thanh toán của bạn vẫn an toàn.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="18"/>
        <source>Check again</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="20"/>
        <source>Checkout expired</source>
        <translation>Phiên thanh toán đã hết hạn</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="21"/>
        <source>The checkout window elapsed. Nothing was charged.</source>
        <translation>Đã hết thời gian thanh toán. Bạn chưa bị trừ tiền.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="22"/>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="30"/>
        <source>Start a new checkout</source>
        <translation>Bắt đầu thanh toán mới</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="24"/>
        <source>Payment failed</source>
        <translation>Thanh toán thất bại</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="25"/>
        <source>The payment could not be completed.</source>
        <translation>Không thể hoàn tất thanh toán.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="26"/>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="28"/>
        <source>Payment received — plan not activated</source>
        <translation>Đã nhận thanh toán — gói chưa được kích hoạt</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="29"/>
        <source>The amount received didn&apos;t match the plan price, so the plan was not activated. Please contact support with the order number above and we&apos;ll resolve it, or start a new checkout with the exact amount.</source>
        <translation>Số tiền nhận được không khớp với giá gói nên gói chưa được kích hoạt. Vui lòng liên hệ hỗ trợ kèm mã đơn hàng ở trên để được giải quyết, hoặc bắt đầu thanh toán mới với đúng số tiền.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="32"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="33"/>
        <source>Something went wrong with this checkout. Please try again later.</source>
        <translation>Phiên thanh toán này gặp sự cố. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="34"/>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>CheckoutWaitingBody</name>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="15"/>
        <source>Still confirming. We&apos;ll update this automatically once the payment confirms — you can safely leave this screen.</source>
        <translation>Vẫn đang xác nhận. Chúng tôi sẽ tự động cập nhật khi thanh toán được xác nhận — bạn có thể rời màn hình này.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="17"/>
        <source>Payment detected — confirming on-chain</source>
        <translation>Đã nhận thấy thanh toán — đang xác nhận trên chuỗi</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="18"/>
        <source>Confirmed — activating your membership</source>
        <translation>Đã xác nhận — đang kích hoạt gói thành viên</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="19"/>
        <source>Waiting for your payment</source>
        <translation>Đang chờ bạn thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="26"/>
        <source>Send exactly this amount</source>
        <translation>Gửi chính xác số tiền này</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="46"/>
        <source>Please transfer exactly the amount shown. Sending less will not activate the plan; any amount sent in excess is not refunded automatically. In either case, contact support with your order number and we will resolve it.</source>
        <translation>Vui lòng chuyển đúng số tiền hiển thị. Gửi thiếu sẽ không kích hoạt gói; số tiền gửi thừa không được hoàn lại tự động. Trong cả hai trường hợp, hãy liên hệ bộ phận hỗ trợ kèm mã đơn hàng để được giải quyết.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="91"/>
        <source>Reopen payment page</source>
        <translation>Mở lại trang thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="98"/>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>ConfirmBillingPage</name>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="25"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="31"/>
        <source>Confirm billing</source>
        <translation>Xác nhận thanh toán</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="49"/>
        <source>Plan</source>
        <translation>Gói</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="51"/>
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="53"/>
        <source>Your balance</source>
        <translation>Số dư của bạn</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="55"/>
        <source>After purchase</source>
        <translation>Sau khi mua</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="69"/>
        <source>Confirm &amp; Pay</source>
        <translation>Xác nhận và thanh toán</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="79"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ConfirmSubscriptionSheet</name>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="9"/>
        <source>Confirm Subscription</source>
        <translation>Xác nhận đăng ký</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="18"/>
        <source>You will be redirected to a secure payment page. The order is valid for 15 minutes.</source>
        <translation>Bạn sẽ được chuyển đến trang thanh toán an toàn. Đơn hàng có hiệu lực trong 15 phút.</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="33"/>
        <source>Billing Period</source>
        <translation>Chu kỳ thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="35"/>
        <source>Payment method</source>
        <translation>Phương thức thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="36"/>
        <source>Crypto (USDT)</source>
        <translation>Tiền mã hóa (USDT)</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="39"/>
        <source>USDT amount</source>
        <translation>Số tiền USDT</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="59"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="66"/>
        <source>Create Order</source>
        <translation>Tạo đơn hàng</translation>
    </message>
</context>
<context>
    <name>LegalFooter</name>
    <message>
        <location filename="../features/premium/LegalFooter.qml" line="13"/>
        <source>Terms of Service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <location filename="../features/premium/LegalFooter.qml" line="22"/>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
</context>
<context>
    <name>OrderCard</name>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="76"/>
        <source>Payment Method</source>
        <translation>Phương thức thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="76"/>
        <source>Admin Grant</source>
        <translation>Quản trị viên cấp</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="77"/>
        <source>Billing Period</source>
        <translation>Chu kỳ thanh toán</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderCard.qml" line="77"/>
        <source>%n day(s)</source>
        <translation><numerusform>%n ngày</numerusform></translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="78"/>
        <source>Created At</source>
        <translation>Ngày tạo</translation>
    </message>
</context>
<context>
    <name>OrderDetailsSheet</name>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="8"/>
        <source>Order Details</source>
        <translation>Chi tiết đơn hàng</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="15"/>
        <source>Order Number</source>
        <translation>Mã đơn hàng</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="16"/>
        <source>Plan</source>
        <translation>Gói</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="17"/>
        <source>Billing Period</source>
        <translation>Chu kỳ thanh toán</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderDetailsSheet.qml" line="17"/>
        <source>%n day(s)</source>
        <translation><numerusform>%n ngày</numerusform></translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="18"/>
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="19"/>
        <source>Network</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="20"/>
        <source>Created At</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="22"/>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
</context>
<context>
    <name>OrderHistoryPage</name>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="16"/>
        <source>All Orders</source>
        <translation>Tất cả đơn hàng</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="56"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="73"/>
        <source>No orders yet</source>
        <translation>Chưa có đơn hàng nào</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="106"/>
        <source>Order History</source>
        <translation>Lịch sử đơn hàng</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderHistoryPage.qml" line="116"/>
        <source>%n order(s)</source>
        <translation><numerusform>%n đơn hàng</numerusform></translation>
    </message>
</context>
<context>
    <name>PremiumHero</name>
    <message>
        <location filename="../features/premium/PremiumHero.qml" line="25"/>
        <source>ORVA Premium</source>
        <translation>ORVA Premium</translation>
    </message>
    <message>
        <location filename="../features/premium/PremiumHero.qml" line="34"/>
        <source>A secure, fast, and stable private network</source>
        <translation>Mạng riêng an toàn, nhanh và ổn định</translation>
    </message>
</context>
<context>
    <name>PremiumTexts</name>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="11"/>
        <source>Pending</source>
        <translation>Đang chờ</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="13"/>
        <source>Completed</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="15"/>
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="17"/>
        <source>Refunded</source>
        <translation>Đã hoàn tiền</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="37"/>
        <source>Free</source>
        <translation>Miễn phí</translation>
    </message>
</context>
<context>
    <name>SubscriptionPage</name>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="20"/>
        <source>Crypto payment is temporarily unavailable</source>
        <translation>Thanh toán bằng tiền mã hóa tạm thời không khả dụng</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="22"/>
        <location filename="../features/premium/SubscriptionPage.qml" line="120"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="36"/>
        <source>Order still pending</source>
        <translation>Đơn hàng vẫn đang chờ</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="37"/>
        <source>You already have a crypto order waiting for payment. Creating a new one abandons it — if you&apos;ve paid the old order, don&apos;t start a new one.</source>
        <translation>Bạn đang có một đơn hàng tiền mã hóa chờ thanh toán. Tạo đơn mới sẽ bỏ đơn cũ — nếu bạn đã thanh toán đơn cũ, đừng tạo đơn mới.</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="40"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="41"/>
        <source>Create new</source>
        <translation>Tạo mới</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="61"/>
        <source>Go Premium</source>
        <translation>Nâng cấp Premium</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="67"/>
        <source>Order History</source>
        <translation>Lịch sử đơn hàng</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="100"/>
        <source>Premium benefits</source>
        <translation>Quyền lợi Premium</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="137"/>
        <source>Total</source>
        <translation>Tổng cộng</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="139"/>
        <source>Subscribe</source>
        <translation>Đăng ký</translation>
    </message>
</context>
<context>
    <name>SubscriptionSuccessPage</name>
    <message numerus="yes">
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="17"/>
        <source>%n day(s)</source>
        <translation><numerusform>%n ngày</numerusform></translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="68"/>
        <source>You&apos;re Premium!</source>
        <translation>Bạn đã là Premium!</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="78"/>
        <source>Premium is now active on your account.</source>
        <translation>Premium đã được kích hoạt cho tài khoản của bạn.</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="94"/>
        <source>Plan</source>
        <translation>Gói</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="96"/>
        <source>Duration</source>
        <translation>Thời hạn</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="109"/>
        <source>USDT amount</source>
        <translation>Số tiền USDT</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="117"/>
        <source>Start exploring</source>
        <translation>Bắt đầu khám phá</translation>
    </message>
</context>
<context>
    <name>TokenSubscriptionBody</name>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="15"/>
        <source>%1 USDT / month</source>
        <translation>%1 USDT / tháng</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="34"/>
        <source>Payment awaiting confirmation — view</source>
        <translation>Thanh toán đang chờ xác nhận — xem</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="51"/>
        <source>Billing Period</source>
        <translation>Chu kỳ thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="96"/>
        <source>Payment unavailable</source>
        <translation>Không thể thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="104"/>
        <source>Couldn&apos;t load payment methods.</source>
        <translation>Không tải được phương thức thanh toán.</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="119"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="136"/>
        <source>Payment method</source>
        <translation>Phương thức thanh toán</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="147"/>
        <source>Crypto (USDT)</source>
        <translation>Tiền mã hóa (USDT)</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="167"/>
        <source>USDT amount</source>
        <translation>Số tiền USDT</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="192"/>
        <source>Only send USDT through the selected network. Using another network may result in permanent loss.</source>
        <translation>Chỉ gửi USDT qua mạng đã chọn. Dùng mạng khác có thể làm mất tiền vĩnh viễn.</translation>
    </message>
</context>
</TS>
