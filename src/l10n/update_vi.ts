<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>SoftwareUpdateGroup</name>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="10"/>
        <source>Software update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="22"/>
        <source>App update</source>
        <translation>Cập nhật ứng dụng</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="23"/>
        <source>Current version %1 (build %2)</source>
        <translation>Phiên bản hiện tại %1 (bản dựng %2)</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="24"/>
        <source>Never checked</source>
        <translation>Chưa kiểm tra lần nào</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="25"/>
        <source>Last checked %1</source>
        <translation>Kiểm tra lần cuối %1</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="35"/>
        <source>Check automatically</source>
        <translation>Tự động kiểm tra</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="36"/>
        <source>Check periodically and notify me when a new version is available</source>
        <translation>Kiểm tra định kỳ và thông báo cho tôi khi có phiên bản mới</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="54"/>
        <source>Ready to install</source>
        <translation>Sẵn sàng cài đặt</translation>
    </message>
    <message>
        <location filename="../features/update/SoftwareUpdateGroup.qml" line="55"/>
        <source>Check now</source>
        <translation>Kiểm tra ngay</translation>
    </message>
</context>
<context>
    <name>UpdateDialogHost</name>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="37"/>
        <source>VPN is connected</source>
        <translation>VPN đang kết nối</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="38"/>
        <source>Installing the update will disconnect your VPN. You can reconnect once the app restarts.</source>
        <translation>Cài đặt bản cập nhật sẽ ngắt kết nối VPN của bạn. Bạn có thể kết nối lại khi ứng dụng khởi động lại.</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="41"/>
        <location filename="../features/update/UpdateDialogHost.qml" line="57"/>
        <source>Maybe Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="42"/>
        <source>Disconnect &amp; Install</source>
        <translation>Ngắt kết nối và cài đặt</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="50"/>
        <source>Update failed</source>
        <translation>Cập nhật thất bại</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="52"/>
        <source>Update Required</source>
        <translation>Cần cập nhật</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="53"/>
        <source>New Version Available</source>
        <translation>Đã có phiên bản mới</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="60"/>
        <source>Update Now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="63"/>
        <location filename="../features/update/UpdateDialogHost.qml" line="68"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="65"/>
        <source>Install and Relaunch</source>
        <translation>Cài và khởi động lại</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="69"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="139"/>
        <source>%1 %2 is available — you have %3. Download it now?</source>
        <translation>%1 %2 đã có — bạn đang dùng %3. Tải xuống ngay?</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="149"/>
        <source>What&apos;s New</source>
        <translation>Có gì mới</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="186"/>
        <source>Skip this version</source>
        <translation>Bỏ qua phiên bản này</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="206"/>
        <source>Downloading update…</source>
        <translation>Đang tải bản cập nhật…</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="207"/>
        <source>Ready to install</source>
        <translation>Sẵn sàng cài đặt</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="208"/>
        <source>Installing…</source>
        <translation>Đang cài đặt…</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="209"/>
        <source>Checking for updates…</source>
        <translation>Đang kiểm tra cập nhật…</translation>
    </message>
    <message>
        <location filename="../features/update/UpdateDialogHost.qml" line="228"/>
        <source>Something went wrong. You can try again.</source>
        <translation>Đã xảy ra lỗi. Bạn có thể thử lại.</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <location filename="../features/update/update_dialogs.cpp" line="88"/>
        <source>You&apos;re on the latest version</source>
        <translation>Bạn đang dùng phiên bản mới nhất</translation>
    </message>
    <message>
        <location filename="../features/update/update_dialogs.cpp" line="97"/>
        <source>Failed to check for updates</source>
        <translation>Không thể kiểm tra cập nhật</translation>
    </message>
</context>
</TS>
