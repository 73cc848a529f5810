<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>ConsentPage</name>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="25" />
        <source>You need to agree to the data collection to use the app.</source>
        <translation>Bạn cần đồng ý với việc thu thập dữ liệu để sử dụng ứng dụng.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="155" />
        <source>Your privacy &amp; data</source>
        <translation>Quyền riêng tư &amp; dữ liệu của bạn</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="165" />
        <source>Before you continue, here's what this app collects and why. We ask for your consent first — you're in control.</source>
        <translation>Trước khi tiếp tục, đây là những gì ứng dụng thu thập và lý do. Chúng tôi xin sự đồng ý của bạn trước — bạn là người quyết định.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="173" />
        <source>Account information you provide</source>
        <translation>Thông tin tài khoản bạn cung cấp</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="174" />
        <source>Your email, password, nickname and invite code — used to create and secure your account.</source>
        <translation>Email, mật khẩu, biệt danh và mã mời của bạn — dùng để tạo và bảo vệ tài khoản của bạn.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="178" />
        <source>Purchase data</source>
        <translation>Dữ liệu mua hàng</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="179" />
        <source>Subscription and purchase details, including a device identifier, are processed to manage and restore your premium plan.</source>
        <translation>Thông tin gói đăng ký và giao dịch mua, bao gồm mã định danh thiết bị, được xử lý để quản lý và khôi phục gói cao cấp của bạn.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="183" />
        <source>VPN permission</source>
        <translation>Quyền VPN</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="184" />
        <source>Permission to configure a VPN so the app can route your device's network traffic. Your browsing activity is not logged.</source>
        <translation>Quyền cấu hình VPN để ứng dụng có thể định tuyến lưu lượng mạng của thiết bị. Hoạt động duyệt web của bạn không bị ghi lại.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="191" />
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="201" />
        <source>Terms of Service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="208" />
        <source>By tapping Agree, you consent to the data practices described above.</source>
        <translation>Khi nhấn Đồng ý, bạn chấp thuận các hoạt động xử lý dữ liệu được mô tả ở trên.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="217" />
        <source>Agree &amp; Continue</source>
        <translation>Đồng ý &amp; Tiếp tục</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="230" />
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <location filename="../features/app/PlaceholderPage.qml" line="29" />
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
</context>
</TS>