<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>HotKeyService</name>
    <message>
        <location filename="../features/desktop/hot_key_service.cpp" line="103"/>
        <source>Disconnecting…</source>
        <translation>Đang ngắt kết nối…</translation>
    </message>
    <message>
        <location filename="../features/desktop/hot_key_service.cpp" line="103"/>
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
</context>
<context>
    <name>MenuBarService</name>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="49"/>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="50"/>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="51"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="52"/>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="53"/>
        <source>Connecting</source>
        <translation>Đang kết nối</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="54"/>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="55"/>
        <source>Disconnecting</source>
        <translation>Đang ngắt kết nối</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="56"/>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="57"/>
        <source>Node</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="58"/>
        <source>No node selected</source>
        <translation>Chưa chọn máy chủ</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="59"/>
        <source>Smart</source>
        <translation>Thông minh</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="60"/>
        <source>Ping</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="61"/>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="62"/>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="63"/>
        <source>Total down</source>
        <translation>Tổng tải xuống</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="64"/>
        <source>Total up</source>
        <translation>Tổng tải lên</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="65"/>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="66"/>
        <source>Memory</source>
        <translation>Bộ nhớ</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="67"/>
        <source>Session</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="68"/>
        <source>Mode</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="69"/>
        <source>Rule</source>
        <translation>Theo quy tắc</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="70"/>
        <source>Global</source>
        <translation>Toàn cục</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="71"/>
        <source>Direct</source>
        <translation>Trực tiếp</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="72"/>
        <source>Open app</source>
        <translation>Mở ứng dụng</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="73"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="74"/>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="76"/>
        <source>ORVA VPN is still running — click the tray icon to reopen</source>
        <extracomment>Keep the product name &quot;ORVA VPN&quot; as it is.</extracomment>
        <translation>ORVA VPN vẫn đang chạy — nhấn vào biểu tượng trên khay hệ thống để mở lại</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="77"/>
        <source>Local proxy</source>
        <translation>Proxy cục bộ</translation>
    </message>
    <message>
        <location filename="../features/desktop/menu_bar_service.cpp" line="78"/>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
</context>
</TS>
