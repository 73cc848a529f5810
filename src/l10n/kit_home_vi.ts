<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="vi_VN">
<context>
    <name>AppDateRangeSheet</name>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="12" />
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="168" />
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>AppOverlayHost</name>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="60" />
        <source>Premium node</source>
        <translation>Nút Premium</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="61" />
        <source>This node is for Premium members. Upgrade to connect to premium nodes.</source>
        <translation>Nút này dành cho thành viên Premium. Nâng cấp để kết nối với các nút Premium.</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="64" />
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="65" />
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
</context>
<context>
    <name>CountryDialogs</name>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="15" />
        <source>Switch routing region?</source>
        <translation>Chuyển khu vực định tuyến?</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="16" />
        <source>Switching to %1 will disconnect and reconnect the VPN.</source>
        <translation>Chuyển sang %1 sẽ ngắt và kết nối lại VPN.</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="19" />
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="20" />
        <location filename="../features/home/CountryDialogs.qml" line="32" />
        <source>Switch</source>
        <translation>Chuyển</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="27" />
        <source>Location changed</source>
        <translation>Vị trí đã thay đổi</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="28" />
        <source>It looks like you're now in %1. Switch your routing region?</source>
        <translation>Có vẻ bạn đang ở %1. Chuyển khu vực định tuyến?</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="31" />
        <source>Keep current</source>
        <translation>Giữ nguyên</translation>
    </message>
</context>
<context>
    <name>CountryRulesSheet</name>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="11" />
        <source>Routing Region</source>
        <translation>Khu vực định tuyến</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="66" />
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73" />
        <source>Detecting…</source>
        <translation>Đang phát hiện…</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73" />
        <source>Detected from your IP address</source>
        <translation>Phát hiện từ địa chỉ IP của bạn</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116" />
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116" />
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
</context>
<context>
    <name>FreeQuotaCard</name>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="16" />
        <source>Unlimited</source>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="21" />
        <source>Premium members enjoy unlimited access</source>
        <translation>Thành viên Premium được truy cập không giới hạn</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="22" />
        <source>Standard members get %1 of free access daily</source>
        <translation>Thành viên tiêu chuẩn được %1 truy cập miễn phí mỗi ngày</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="36" />
        <source>Today's free access</source>
        <translation>Truy cập miễn phí hôm nay</translation>
    </message>
</context>
<context>
    <name>HomeShellController</name>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="224" />
        <source>Only 5 minutes of free access left.</source>
        <translation>Chỉ còn 5 phút truy cập miễn phí.</translation>
    </message>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="226" />
        <source>1 minute of free access left.</source>
        <translation>Còn 1 phút truy cập miễn phí.</translation>
    </message>
</context>
<context>
    <name>HomeShellPage</name>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="66" />
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="67" />
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <location filename="../features/home/HomeTab.qml" line="145" />
        <source>Smart Connect</source>
        <translation>Kết nối thông minh</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="148" />
        <source>Auto-select best node</source>
        <translation>Tự chọn nút tốt nhất</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="150" />
        <source>Tap to change node</source>
        <translation>Chạm để đổi nút</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="175" />
        <source>Detecting…</source>
        <translation>Đang phát hiện…</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176" />
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176" />
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
</context>
<context>
    <name>HomeTexts</name>
    <message>
        <location filename="../features/home/home_texts.cpp" line="8" />
        <source>Global Proxy</source>
        <translation>Proxy toàn cục</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="9" />
        <source>Direct Mode</source>
        <translation>Chế độ trực tiếp</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="10" />
        <source>Rule Mode</source>
        <translation>Chế độ quy tắc</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="17" />
        <source>All traffic routed through the proxy node</source>
        <translation>Toàn bộ lưu lượng đi qua nút proxy</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="18" />
        <source>No proxy — direct connection, lowest latency</source>
        <translation>Không proxy — kết nối trực tiếp, độ trễ thấp nhất</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="19" />
        <source>Smart split routing</source>
        <translation>Định tuyến tách thông minh</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="26" />
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="27" />
        <source>China</source>
        <translation>Trung Quốc</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="28" />
        <source>Thailand</source>
        <translation>Thái Lan</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="29" />
        <source>Vietnam</source>
        <translation>Việt Nam</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="30" />
        <source>USA</source>
        <translation>Mỹ</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="31" />
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="32" />
        <source>Japan</source>
        <translation>Nhật Bản</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="33" />
        <source>Korea</source>
        <translation>Hàn Quốc</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="34" />
        <source>Germany</source>
        <translation>Đức</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="35" />
        <source>UK</source>
        <translation>Anh</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="42" />
        <source>No nodes available — pull to refresh the node list</source>
        <translation>Không có nút nào — kéo để làm mới danh sách nút</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="43" />
        <source>VPN permission denied</source>
        <translation>Quyền VPN bị từ chối</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="44" />
        <source>Failed to start VPN tunnel</source>
        <translation>Không khởi động được đường hầm VPN</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="46" />
        <source>Tunnel is up but could not select node "%1". Try switching from the node list.</source>
        <translation>Đường hầm đã bật nhưng không chọn được nút "%1". Hãy thử đổi nút trong danh sách.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="47" />
        <source>Your daily free access has run out. Upgrade to Premium for unlimited access.</source>
        <translation>Thời gian truy cập miễn phí hôm nay đã hết. Nâng cấp Premium để truy cập không giới hạn.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="49" />
        <source>Your Premium membership has expired, so the premium node was disconnected. Connect to a Standard node or renew Premium to continue.</source>
        <translation>Gói Premium của bạn đã hết hạn nên nút Premium đã bị ngắt kết nối. Hãy kết nối với nút Tiêu chuẩn hoặc gia hạn Premium để tiếp tục.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="58" />
        <location filename="../features/home/home_texts.cpp" line="69" />
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="59" />
        <source>Secured</source>
        <translation>Đã bảo mật</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="60" />
        <location filename="../features/home/home_texts.cpp" line="71" />
        <source>Disconnecting…</source>
        <translation>Đang ngắt kết nối…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="61" />
        <source>Connection failed</source>
        <translation>Kết nối thất bại</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="62" />
        <source>Not protected</source>
        <translation>Chưa được bảo vệ</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70" />
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70" />
        <source>Connected · %1</source>
        <translation>Đã kết nối · %1</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="72" />
        <source>Connection error</source>
        <translation>Lỗi kết nối</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="73" />
        <source>One-tap secure connection</source>
        <translation>Kết nối an toàn chỉ với một chạm</translation>
    </message>
</context>
<context>
    <name>MembershipBadge</name>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34" />
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34" />
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
</context>
<context>
    <name>NodeSortFilterBar</name>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31" />
        <location filename="../features/node/NodeSortFilterBar.qml" line="51" />
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31" />
        <location filename="../features/node/NodeSortFilterBar.qml" line="46" />
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91" />
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91" />
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>NodesSheet</name>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="13" />
        <source>Select node</source>
        <translation>Chọn nút</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="143" />
        <source>Failed to load nodes</source>
        <translation>Không tải được danh sách nút</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="151" />
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="160" />
        <source>No nodes available</source>
        <translation>Không có nút nào</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="201" />
        <source>Smart Connect</source>
        <translation>Kết nối thông minh</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="202" />
        <source>Auto-select · lowest latency first</source>
        <translation>Tự chọn · ưu tiên độ trễ thấp nhất</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="215" />
        <source>No nodes match this filter</source>
        <translation>Không có nút nào khớp bộ lọc</translation>
    </message>
</context>
<context>
    <name>PremiumCard</name>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="43" />
        <source>Premium Nodes</source>
        <translation>Nút Premium</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="51" />
        <source>Global high-speed nodes · lower latency</source>
        <translation>Nút tốc độ cao toàn cầu · độ trễ thấp hơn</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="71" />
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
</context>
<context>
    <name>ProxyModeSheet</name>
    <message>
        <location filename="../features/home/ProxyModeSheet.qml" line="9" />
        <source>Link Mode</source>
        <translation>Chế độ liên kết</translation>
    </message>
</context>
<context>
    <name>RoutingRulesPage</name>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="24" />
        <source>Discard changes?</source>
        <translation>Bỏ các thay đổi?</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="25" />
        <source>You have unsaved routing changes.</source>
        <translation>Bạn có thay đổi định tuyến chưa lưu.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="27" />
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="28" />
        <source>Discard</source>
        <translation>Bỏ</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50" />
        <source>Couldn't save routing rules</source>
        <translation>Không thể lưu quy tắc định tuyến</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50" />
        <source>Couldn't load routing rules</source>
        <translation>Không thể tải quy tắc định tuyến</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="57" />
        <source>Routing rules</source>
        <translation>Quy tắc định tuyến</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="95" />
        <source>These services bypass the VPN and go out over your real IP. Everything else keeps following your node's country routing.</source>
        <translation>Các dịch vụ này đi vòng qua VPN và ra ngoài bằng IP thật của bạn. Mọi lưu lượng khác vẫn theo định tuyến quốc gia của nút.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="114" />
        <source>No services match your search</source>
        <translation>Không có dịch vụ nào khớp tìm kiếm</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="154" />
        <source>Routing is by service domain / IP range, not by installed app (iOS cannot identify traffic per app). Rules are maintained by ORVA and may lag when a service changes domains.</source>
        <translation>Định tuyến theo tên miền / dải IP của dịch vụ, không theo ứng dụng đã cài (iOS không thể nhận biết lưu lượng theo từng ứng dụng). Quy tắc do ORVA duy trì và có thể chậm cập nhật khi một dịch vụ đổi tên miền.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173" />
        <source>Apply &amp; reconnect</source>
        <translation>Áp dụng &amp; kết nối lại</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173" />
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
</context>
<context>
    <name>RulesSearchField</name>
    <message>
        <location filename="../features/routing/RulesSearchField.qml" line="32" />
        <source>Search services</source>
        <translation>Tìm dịch vụ</translation>
    </message>
</context>
<context>
    <name>ServiceRuleRow</name>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="81" />
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="114" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="129" />
        <source>Direct</source>
        <translation>Trực tiếp</translation>
    </message>
</context>
<context>
    <name>TrafficCard</name>
    <message>
        <location filename="../shared/TrafficCard.qml" line="23" />
        <source>Available data</source>
        <translation>Dữ liệu khả dụng</translation>
    </message>
    <message>
        <location filename="../shared/TrafficCard.qml" line="27" />
        <source>Unlimited</source>
        <translation>Không giới hạn</translation>
    </message>
</context>
</TS>