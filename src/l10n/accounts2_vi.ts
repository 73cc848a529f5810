<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="vi">
<context>
    <name>AboutPage</name>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="69" />
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="113" />
        <source>Privacy-first · fast, secure access</source>
        <translation>Ưu tiên riêng tư · truy cập nhanh, an toàn</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="129" />
        <source>VERSION</source>
        <translation>PHIÊN BẢN</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="130" />
        <source>BUILD</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="131" />
        <source>PLATFORM</source>
        <translation>NỀN TẢNG</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="176" />
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="181" />
        <source>App version</source>
        <translation>Phiên bản ứng dụng</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="182" />
        <source>Tap to check for updates</source>
        <translation>Nhấn để kiểm tra cập nhật</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="190" />
        <source>Core engine</source>
        <translation>Lõi xử lý</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="199" />
        <source>Operating system</source>
        <translation>Hệ điều hành</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="207" />
        <source>Links</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="211" />
        <source>Website</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="218" />
        <source>Privacy Policy</source>
        <translation>Chính sách bảo mật</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="225" />
        <source>Terms of Use</source>
        <translation>Điều khoản sử dụng</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="232" />
        <source>FAQ</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="242" />
        <source>© %1. All rights reserved.</source>
        <translation>© %1. Bảo lưu mọi quyền.</translation>
    </message>
</context>
<context>
    <name>AccountErrorState</name>
    <message>
        <location filename="../features/settings/widgets/AccountErrorState.qml" line="52" />
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>AccountTab</name>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127" />
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127" />
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="166" />
        <source>Anonymous</source>
        <translation>Ẩn danh</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="199" />
        <source>%1 remaining</source>
        <translation>Còn lại %1</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223" />
        <source>Renew</source>
        <translation>Gia hạn</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223" />
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246" />
        <source>Unlimited</source>
        <comment>data tile</comment>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246" />
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="247" />
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="249" />
        <source>Unlimited</source>
        <comment>time tile</comment>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="252" />
        <source>Free time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="317" />
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="21" />
        <source>%1d %2h</source>
        <translation>%1n %2g</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="23" />
        <source>%1h %2m</source>
        <translation>%1g %2p</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="25" />
        <source>%1m</source>
        <translation>%1p</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="29" />
        <source>%1d</source>
        <translation>%1n</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPage</name>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="30" />
        <source>Account deleted</source>
        <translation>Đã xóa tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="56" />
        <source>Delete account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="81" />
        <source>Delete this account?</source>
        <translation>Xóa tài khoản này?</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="90" />
        <source>This action cannot be undone. All session data and tokens tied to your account will be permanently removed.</source>
        <translation>Hành động này không thể hoàn tác. Mọi dữ liệu phiên và token gắn với tài khoản của bạn sẽ bị xóa vĩnh viễn.</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="120" />
        <source>Send confirmation code</source>
        <translation>Gửi mã xác nhận</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="136" />
        <source>Confirm deletion</source>
        <translation>Xác nhận xóa</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="145" />
        <source>A 6-digit code was sent to %1</source>
        <translation>Mã 6 số đã được gửi đến %1</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="156" />
        <source>6-digit code</source>
        <translation>Mã 6 số</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="169" />
        <source>Permanently delete</source>
        <translation>Xóa vĩnh viễn</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="21" />
        <source>Device signed out</source>
        <translation>Đã đăng xuất thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="30" />
        <source>No other devices were signed out</source>
        <translation>Không có thiết bị nào bị đăng xuất</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/settings/devices/DevicesPage.qml" line="32" />
        <source>%n device(s) signed out</source>
        <translation>
            <numerusform>Đã đăng xuất %n thiết bị</numerusform></translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="40" />
        <source>Sign out this device?</source>
        <translation>Đăng xuất thiết bị này?</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="41" />
        <source>%1 will lose access the next time it contacts the server — usually within a few seconds.</source>
        <translation>%1 sẽ mất quyền truy cập ngay lần kết nối tiếp theo tới máy chủ — thường trong vài giây.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="44" />
        <location filename="../features/settings/devices/DevicesPage.qml" line="58" />
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="45" />
        <location filename="../features/settings/devices/DevicesPage.qml" line="174" />
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="54" />
        <source>Sign out other devices?</source>
        <translation>Đăng xuất các thiết bị khác?</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="55" />
        <source>Every other session in this app will be signed out. You'll stay signed in here, and sessions on other ORVA sites aren't affected.</source>
        <translation>Mọi phiên khác trong ứng dụng này sẽ bị đăng xuất. Bạn vẫn đăng nhập ở đây, và các phiên trên những trang ORVA khác không bị ảnh hưởng.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="59" />
        <location filename="../features/settings/devices/DevicesPage.qml" line="277" />
        <source>Sign out other devices</source>
        <translation>Đăng xuất các thiết bị khác</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="67" />
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="84" />
        <source>Couldn't load your devices</source>
        <translation>Không tải được danh sách thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="133" />
        <source>Last active %1</source>
        <translation>Hoạt động lần cuối %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="141" />
        <source>Signed in %1</source>
        <translation>Đăng nhập lúc %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="149" />
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="211" />
        <source>These are the sessions currently signed in to your account in this app. Sign out any you don't recognise.</source>
        <translation>Đây là các phiên đang đăng nhập vào tài khoản của bạn trong ứng dụng này. Hãy đăng xuất những phiên bạn không nhận ra.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="224" />
        <source>No active sessions</source>
        <translation>Không có phiên nào đang hoạt động</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="232" />
        <source>This device</source>
        <translation>Thiết bị này</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="245" />
        <source>Other devices</source>
        <translation>Thiết bị khác</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="297" />
        <source>Activity times refresh about every 5 minutes, so they may lag slightly behind.</source>
        <translation>Thời gian hoạt động được cập nhật khoảng 5 phút một lần nên có thể chậm hơn thực tế một chút.</translation>
    </message>
</context>
<context>
    <name>DevicesScreen</name>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="136" />
        <source>iOS device</source>
        <translation>Thiết bị iOS</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="138" />
        <source>Android device</source>
        <translation>Thiết bị Android</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="140" />
        <source>Mac</source>
        <translation>Máy Mac</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="142" />
        <source>Windows PC</source>
        <translation>Máy Windows</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="144" />
        <source>Linux PC</source>
        <translation>Máy Linux</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="145" />
        <source>Unknown device</source>
        <translation>Thiết bị không xác định</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="154" />
        <source>today %1</source>
        <translation>hôm nay %1</translation>
    </message>
</context>
<context>
    <name>LinkedAccountsPage</name>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="29" />
        <source>Google account unlinked</source>
        <translation>Đã gỡ liên kết Google</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="38" />
        <source>Unlink Google?</source>
        <translation>Gỡ liên kết Google?</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="39" />
        <source>You'll no longer sign in with this Google account. If it provided your account email, that email becomes unverified — and this can't be undone.</source>
        <translation>Bạn sẽ không đăng nhập bằng Google này nữa. Nếu nó là nguồn email tài khoản, email sẽ thành chưa xác minh — và không thể hoàn tác.</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="42" />
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="43" />
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="190" />
        <source>Unlink</source>
        <translation>Gỡ liên kết</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="51" />
        <source>Linked accounts</source>
        <translation>Tài khoản liên kết</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="68" />
        <source>Couldn't load linked accounts</source>
        <translation>Không tải được tài khoản liên kết</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="91" />
        <source>Link a Google account to sign in with one tap. You can unlink it anytime, as long as you keep another way to sign in.</source>
        <translation>Liên kết tài khoản Google để đăng nhập nhanh. Bạn có thể gỡ bất cứ lúc nào, miễn là còn cách đăng nhập khác.</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="159" />
        <source>Linked on %1</source>
        <translation>Đã liên kết %1</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="167" />
        <source>Add a password first to unlink</source>
        <translation>Thêm mật khẩu trước khi gỡ</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="114" />
        <source>Withdrawal</source>
        <translation>Rút tiền</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="115" />
        <location filename="../features/notification/notification_card_logic.cpp" line="122" />
        <source>Network</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="116" />
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="117" />
        <location filename="../features/notification/notification_card_logic.cpp" line="123" />
        <source>Tx Hash</source>
        <translation>Tx Hash</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="118" />
        <source>Reason</source>
        <translation>Lý do</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="121" />
        <location filename="../features/notification/notification_card_logic.cpp" line="133" />
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="124" />
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="126" />
        <source>Package</source>
        <translation>Gói</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="127" />
        <source>Redeemable</source>
        <translation>Có thể rút</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="128" />
        <source>Holding Period</source>
        <translation>Thời gian nắm giữ</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="129" />
        <source>Current Earnings</source>
        <translation>Thu nhập hiện tại</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="130" />
        <source>Actual Redemption</source>
        <translation>Số tiền rút thực tế</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="135" />
        <source>Lock Period</source>
        <translation>Thời gian khóa</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138" />
        <location filename="../features/notification/notification_card_logic.cpp" line="140" />
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138" />
        <source>Finish</source>
        <translation>Hoàn thành</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="140" />
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
</context>
<context>
    <name>NotificationPage</name>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="40" />
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="65" />
        <source>No notifications yet</source>
        <translation>Chưa có thông báo</translation>
    </message>
</context>
<context>
    <name>ProxyInfoPage</name>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="16" />
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="21" />
        <source>Local proxy</source>
        <translation>Proxy cục bộ</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="107" />
        <source>Proxy is running</source>
        <translation>Proxy đang chạy</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="108" />
        <source>VPN disconnected — this proxy isn't listening right now</source>
        <translation>VPN đã ngắt — proxy này hiện không hoạt động</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="123" />
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="127" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="134" />
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139" />
        <source>Username / Password</source>
        <translation>Tên đăng nhập / Mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139" />
        <source>Not required</source>
        <translation>Không cần</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="152" />
        <source>Copy server and port</source>
        <translation>Sao chép server và cổng</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="165" />
        <source>Set it up in Telegram</source>
        <translation>Cài đặt trong Telegram</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="173" />
        <source>Open Telegram → Settings → Advanced → Proxy Settings (called Connection type on Windows).</source>
        <translation>Mở Telegram → Settings → Advanced → Proxy Settings (trên Windows là Connection type).</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="174" />
        <source>Click Add Proxy and pick SOCKS5.</source>
        <translation>Chọn Add Proxy rồi chọn SOCKS5.</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="175" />
        <source>Paste the server and port above; leave username and password empty.</source>
        <translation>Dán server và cổng ở trên; để trống tên đăng nhập và mật khẩu.</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="176" />
        <source>Save, then switch the proxy on — turn on Use for Calls if you want calls tunnelled too.</source>
        <translation>Lưu rồi bật proxy — bật Use for Calls nếu muốn cuộc gọi cũng đi qua VPN.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="46" />
        <source>Email not loaded yet, try again</source>
        <translation>Chưa tải được email, vui lòng thử lại</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="95" />
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="103" />
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="107" />
        <source>Change password</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="113" />
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="114" />
        <source>Choose the right language</source>
        <translation>Chọn ngôn ngữ phù hợp</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="121" />
        <source>Connection shortcut</source>
        <translation>Phím tắt kết nối</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="123" />
        <source>Press it anywhere to connect or disconnect</source>
        <translation>Nhấn ở bất cứ đâu để kết nối hoặc ngắt kết nối</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="124" />
        <source>Another app is using this shortcut</source>
        <translation>Một ứng dụng khác đang dùng phím tắt này</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="134" />
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="135" />
        <source>See where your account is signed in</source>
        <translation>Xem tài khoản đang đăng nhập ở đâu</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="141" />
        <source>Order History</source>
        <translation>Lịch sử đơn hàng</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="147" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="151" />
        <source>Local proxy</source>
        <translation>Proxy cục bộ</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="152" />
        <source>Server and port for apps like Telegram</source>
        <translation>Server và cổng cho các ứng dụng như Telegram</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="153" />
        <source>Connect the VPN to see the details</source>
        <translation>Kết nối VPN để xem chi tiết</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="163" />
        <location filename="../features/settings/SettingsPage.qml" line="167" />
        <source>Routing rules</source>
        <translation>Quy tắc định tuyến</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="168" />
        <source>Choose which services bypass the VPN</source>
        <translation>Chọn dịch vụ nào đi ngoài VPN</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="182" />
        <location filename="../features/settings/SettingsPage.qml" line="186" />
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="187" />
        <source>Version, engine, privacy &amp; help</source>
        <translation>Phiên bản, lõi, quyền riêng tư &amp; trợ giúp</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="193" />
        <source>Account actions</source>
        <translation>Thao tác tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="197" />
        <source>Delete account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="198" />
        <source>Permanently remove your account</source>
        <translation>Xóa vĩnh viễn tài khoản của bạn</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="205" />
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
</TS>