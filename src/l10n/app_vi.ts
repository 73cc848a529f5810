<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>ConsentPage</name>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="25"/>
        <source>You need to agree to the data collection to use the app.</source>
        <translation>Bạn cần đồng ý với việc thu thập dữ liệu để sử dụng ứng dụng.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="155"/>
        <source>Your privacy &amp; data</source>
        <translation>Quyền riêng tư &amp; dữ liệu của bạn</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="165"/>
        <source>Before you continue, here&apos;s what this app collects and why. We ask for your consent first — you&apos;re in control.</source>
        <translation>Trước khi tiếp tục, đây là những gì ứng dụng thu thập và lý do. Chúng tôi xin sự đồng ý của bạn trước — bạn là người quyết định.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="173"/>
        <source>Account information you provide</source>
        <translation>Thông tin tài khoản bạn cung cấp</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="174"/>
        <source>Your email, password, nickname and invite code — used to create and secure your account.</source>
        <translation>Email, mật khẩu, biệt danh và mã mời của bạn — dùng để tạo và bảo vệ tài khoản của bạn.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="178"/>
        <source>Purchase data</source>
        <translation>Dữ liệu mua hàng</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="179"/>
        <source>Subscription and purchase details, including a device identifier, are processed to manage and restore your premium plan.</source>
        <translation>Thông tin gói đăng ký và giao dịch mua, bao gồm mã định danh thiết bị, được xử lý để quản lý và khôi phục gói cao cấp của bạn.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="183"/>
        <source>VPN permission</source>
        <translation>Quyền VPN</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="184"/>
        <source>Permission to configure a VPN so the app can route your device&apos;s network traffic. Your browsing activity is not logged.</source>
        <translation>Quyền cấu hình VPN để ứng dụng có thể định tuyến lưu lượng mạng của thiết bị. Hoạt động duyệt web của bạn không bị ghi lại.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="191"/>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="201"/>
        <source>Terms of Service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="208"/>
        <source>By tapping Agree, you consent to the data practices described above.</source>
        <translation>Khi nhấn Đồng ý, bạn chấp thuận các hoạt động xử lý dữ liệu được mô tả ở trên.</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="217"/>
        <source>Agree &amp; Continue</source>
        <translation>Đồng ý &amp; Tiếp tục</translation>
    </message>
    <message>
        <location filename="../features/consent/ConsentPage.qml" line="230"/>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <location filename="../features/app/PlaceholderPage.qml" line="29"/>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>ApiErrorCodes</name>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="20"/>
        <source>Too many requests. Please wait a moment and try again.</source>
        <translation>Bạn thao tác quá nhanh. Vui lòng đợi một lát rồi thử lại.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="21"/>
        <source>Email already registered</source>
        <translation>Email đã được đăng ký</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="22"/>
        <location filename="../core/error/api_error_codes.cpp" line="114"/>
        <source>User not found</source>
        <translation>Không tìm thấy người dùng</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="23"/>
        <source>Invalid email or password</source>
        <translation>Email hoặc mật khẩu không đúng</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="24"/>
        <source>Invalid private key format</source>
        <translation>Định dạng khóa riêng không hợp lệ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="25"/>
        <source>Email already bound to another account</source>
        <translation>Email đã được liên kết với tài khoản khác</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="26"/>
        <source>This account already has a private key</source>
        <translation>Tài khoản này đã có khóa riêng</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="27"/>
        <location filename="../core/error/api_error_codes.cpp" line="34"/>
        <location filename="../core/error/api_error_codes.cpp" line="35"/>
        <location filename="../core/error/api_error_codes.cpp" line="36"/>
        <location filename="../core/error/api_error_codes.cpp" line="73"/>
        <source>Invalid or expired code</source>
        <translation>Mã không hợp lệ hoặc đã hết hạn</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="28"/>
        <source>No email is bound to this account</source>
        <translation>Tài khoản này chưa liên kết email</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="29"/>
        <location filename="../core/error/api_error_codes.cpp" line="54"/>
        <source>Account disabled</source>
        <translation>Tài khoản đã bị vô hiệu hóa</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="30"/>
        <source>Too many login attempts, please try again later</source>
        <translation>Đăng nhập quá nhiều lần, vui lòng thử lại sau</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="31"/>
        <location filename="../core/error/api_error_codes.cpp" line="32"/>
        <source>Session expired</source>
        <translation>Phiên đăng nhập đã hết hạn</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="33"/>
        <source>Private key verification failed</source>
        <translation>Xác minh khóa riêng thất bại</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="37"/>
        <source>Too many requests, try again later</source>
        <translation>Quá nhiều yêu cầu, vui lòng thử lại sau</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="38"/>
        <location filename="../core/error/api_error_codes.cpp" line="74"/>
        <source>Too many failed attempts, please request a new code</source>
        <translation>Sai quá nhiều lần, vui lòng yêu cầu mã mới</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="39"/>
        <location filename="../core/error/api_error_codes.cpp" line="81"/>
        <source>Verification code does not match the operation details</source>
        <translation>Mã xác minh không khớp với thông tin thao tác</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="40"/>
        <source>Google sign-in is temporarily unavailable</source>
        <translation>Đăng nhập bằng Google tạm thời không khả dụng</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="41"/>
        <source>Sign-in failed. Please try again.</source>
        <translation>Đăng nhập thất bại. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="42"/>
        <source>Verify your email with Google first.</source>
        <translation>Hãy xác minh email của bạn với Google trước.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="43"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>Email này đã có tài khoản. Đăng nhập bằng mật khẩu. Việc liên kết tài khoản Google chỉ thực hiện được trên ứng dụng di động.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="44"/>
        <source>This Google account is already in use.</source>
        <translation>Tài khoản Google này đã được sử dụng.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="45"/>
        <source>A different Google account is already linked. Unlink it in the mobile app first.</source>
        <translation>Một tài khoản Google khác đã được liên kết. Hãy hủy liên kết trên ứng dụng di động trước.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="46"/>
        <source>Linked account not found.</source>
        <translation>Không tìm thấy tài khoản liên kết.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="47"/>
        <source>Add a password or private key before unlinking.</source>
        <translation>Hãy thêm mật khẩu hoặc khóa riêng trước khi hủy liên kết.</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="48"/>
        <source>VPN account not found</source>
        <translation>Không tìm thấy tài khoản VPN</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="49"/>
        <source>VPN server error, please try again later</source>
        <translation>Lỗi máy chủ VPN, vui lòng thử lại sau</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="50"/>
        <source>Free quota exceeded — upgrade to keep connecting</source>
        <translation>Đã hết lưu lượng miễn phí — nâng cấp để tiếp tục</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="51"/>
        <source>Node not found</source>
        <translation>Không tìm thấy máy chủ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="52"/>
        <source>Account suspended</source>
        <translation>Tài khoản đã bị tạm ngưng</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="53"/>
        <source>Account expired</source>
        <translation>Tài khoản đã hết hạn</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="55"/>
        <source>Wallet not found</source>
        <translation>Không tìm thấy ví</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="56"/>
        <location filename="../core/error/api_error_codes.cpp" line="86"/>
        <source>Insufficient balance</source>
        <translation>Số dư không đủ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="57"/>
        <source>Amount is below the minimum limit</source>
        <translation>Số tiền thấp hơn mức tối thiểu</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="58"/>
        <source>Invalid withdrawal address</source>
        <translation>Địa chỉ rút tiền không hợp lệ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="59"/>
        <source>A withdrawal is already in progress</source>
        <translation>Đang có một lệnh rút tiền được xử lý</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="60"/>
        <source>Amount too small after fee deduction</source>
        <translation>Số tiền quá nhỏ sau khi trừ phí</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="61"/>
        <source>Unsupported network</source>
        <translation>Mạng không được hỗ trợ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="62"/>
        <source>Withdrawal is not enabled for this token</source>
        <translation>Token này chưa mở rút tiền</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="63"/>
        <source>Invalid amount</source>
        <translation>Số tiền không hợp lệ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="64"/>
        <source>Transaction not found</source>
        <translation>Không tìm thấy giao dịch</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="65"/>
        <source>Withdrawal record not found</source>
        <translation>Không tìm thấy lệnh rút tiền</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="66"/>
        <source>Update conflict, please try again</source>
        <translation>Xung đột cập nhật, vui lòng thử lại</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="67"/>
        <source>Unsupported token type</source>
        <translation>Loại token không được hỗ trợ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="68"/>
        <source>Invalid transaction data</source>
        <translation>Dữ liệu giao dịch không hợp lệ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="69"/>
        <source>Withdrawal temporarily unavailable, please try again later</source>
        <translation>Tạm thời không thể rút tiền, vui lòng thử lại sau</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="70"/>
        <source>Payment service error, please try again later</source>
        <translation>Lỗi dịch vụ thanh toán, vui lòng thử lại sau</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="71"/>
        <source>This withdrawal is no longer pending</source>
        <translation>Lệnh rút tiền này không còn ở trạng thái chờ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="72"/>
        <source>Insufficient frozen balance</source>
        <translation>Số dư bị đóng băng không đủ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="75"/>
        <source>Purchase is not enabled for this token</source>
        <translation>Token này chưa mở mua</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="76"/>
        <source>Token price is temporarily unavailable</source>
        <translation>Giá token tạm thời không khả dụng</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="77"/>
        <source>The fee has changed, please refresh and try again</source>
        <translation>Phí đã thay đổi, vui lòng làm mới và thử lại</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="78"/>
        <source>Address not found</source>
        <translation>Không tìm thấy địa chỉ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="79"/>
        <source>This address is already in your address book</source>
        <translation>Địa chỉ này đã có trong sổ địa chỉ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="80"/>
        <source>Address book limit reached</source>
        <translation>Sổ địa chỉ đã đạt giới hạn</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="82"/>
        <source>This token is not supported on the selected network</source>
        <translation>Token này không được hỗ trợ trên mạng đã chọn</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="83"/>
        <source>Deposit is not enabled for this token</source>
        <translation>Token này chưa mở nạp tiền</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="84"/>
        <source>Plan not found</source>
        <translation>Không tìm thấy gói</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="85"/>
        <source>This plan is unavailable</source>
        <translation>Gói này hiện không khả dụng</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="87"/>
        <source>Membership not found</source>
        <translation>Không tìm thấy gói thành viên</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="88"/>
        <source>Unsupported payment method</source>
        <translation>Phương thức thanh toán không được hỗ trợ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="89"/>
        <source>Redemption code not found</source>
        <translation>Không tìm thấy mã đổi thưởng</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="90"/>
        <source>This redemption code has already been used</source>
        <translation>Mã đổi thưởng này đã được sử dụng</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="91"/>
        <source>This redemption code is disabled</source>
        <translation>Mã đổi thưởng này đã bị vô hiệu hóa</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="92"/>
        <source>This redemption code has expired</source>
        <translation>Mã đổi thưởng này đã hết hạn</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="93"/>
        <source>Invalid redemption code</source>
        <translation>Mã đổi thưởng không hợp lệ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="94"/>
        <source>Staking tier not found</source>
        <translation>Không tìm thấy gói staking</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="95"/>
        <source>This staking tier is sold out</source>
        <translation>Hạng staking này đã bán hết</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="96"/>
        <source>Staking package not found</source>
        <translation>Không tìm thấy gói staking</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="97"/>
        <source>This operation is not allowed for the package&apos;s status</source>
        <translation>Thao tác này không được phép với trạng thái hiện tại của gói</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="98"/>
        <source>Earnings balance is insufficient</source>
        <translation>Số dư thu nhập không đủ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="99"/>
        <source>Invalid transfer amount</source>
        <translation>Số tiền chuyển không hợp lệ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="100"/>
        <source>Could not calculate the redeem amount</source>
        <translation>Không thể tính số tiền chuộc</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="101"/>
        <source>This staking tier is unavailable and cannot be renewed</source>
        <translation>Hạng staking này không khả dụng và không thể gia hạn</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="102"/>
        <source>Amount must be greater than zero</source>
        <translation>Số tiền phải lớn hơn 0</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="103"/>
        <source>At least 1 node is required</source>
        <translation>Cần ít nhất 1 node</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="104"/>
        <source>Unsupported payment token</source>
        <translation>Token thanh toán không được hỗ trợ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="105"/>
        <source>Not enough packages remaining in this tier</source>
        <translation>Hạng này không còn đủ gói</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="106"/>
        <source>Quantity must be between 1 and 50</source>
        <translation>Số lượng phải từ 1 đến 50</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="107"/>
        <source>Stats not found</source>
        <translation>Không tìm thấy thống kê</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="108"/>
        <source>Settings not found</source>
        <translation>Không tìm thấy cài đặt</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="109"/>
        <source>Unsupported language</source>
        <translation>Ngôn ngữ không được hỗ trợ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="110"/>
        <source>Unsupported theme</source>
        <translation>Giao diện không được hỗ trợ</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="111"/>
        <source>Avatar file is too large (max 5MB)</source>
        <translation>Ảnh đại diện quá lớn (tối đa 5MB)</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="112"/>
        <source>Unsupported avatar format (JPG/PNG/WebP only)</source>
        <translation>Định dạng ảnh đại diện không được hỗ trợ (chỉ JPG/PNG/WebP)</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="113"/>
        <source>Avatar upload failed</source>
        <translation>Tải ảnh đại diện lên thất bại</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="115"/>
        <source>Nickname can only contain letters, numbers, and underscores</source>
        <translation>Biệt danh chỉ được chứa chữ cái, số và dấu gạch dưới</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="116"/>
        <source>Notification not found</source>
        <translation>Không tìm thấy thông báo</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../core/error/failure_helpers.cpp" line="49"/>
        <location filename="../core/error/failure_helpers.cpp" line="57"/>
        <source>Something went wrong</source>
        <translation>Đã có lỗi xảy ra</translation>
    </message>
    <message>
        <location filename="../core/error/failure_helpers.cpp" line="51"/>
        <source>Session expired</source>
        <translation>Phiên đăng nhập đã hết hạn</translation>
    </message>
    <message>
        <location filename="../core/error/failure_helpers.cpp" line="53"/>
        <source>Network error</source>
        <translation>Lỗi mạng</translation>
    </message>
</context>
<context>
    <name>SettingsSaveNotice</name>
    <message>
        <location filename="../shared/settings_save_notice.cpp" line="33"/>
        <source>Settings can&apos;t be saved</source>
        <translation>Không thể lưu cài đặt</translation>
    </message>
    <message>
        <location filename="../shared/settings_save_notice.cpp" line="38"/>
        <source>ORVA VPN can&apos;t read or write its settings files. Changes will be lost when the app closes.</source>
        <translation>ORVA VPN không thể đọc hoặc ghi các tệp cài đặt. Các thay đổi sẽ mất khi ứng dụng đóng.</translation>
    </message>
</context>
<context>
    <name>ReceiptPage</name>
    <message>
        <location filename="../shared/ReceiptPage.qml" line="136"/>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>SessionExpiredHandler</name>
    <message>
        <location filename="../core/utils/session_expired_handler.cpp" line="91"/>
        <source>Session expired, please log in again</source>
        <translation>Phiên đăng nhập đã hết hạn, vui lòng đăng nhập lại</translation>
    </message>
</context>
<context>
    <name>AppDateRangeSheet</name>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="12"/>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <location filename="../shared/sheet/AppDateRangeSheet.qml" line="168"/>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>AppOverlayHost</name>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="60"/>
        <source>Premium node</source>
        <translation>Nút Premium</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="61"/>
        <source>This node is for Premium members. Upgrade to connect to premium nodes.</source>
        <translation>Nút này dành cho thành viên Premium. Nâng cấp để kết nối với các nút Premium.</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="64"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../shared/AppOverlayHost.qml" line="65"/>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
</context>
<context>
    <name>CountryDialogs</name>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="15"/>
        <source>Switch routing region?</source>
        <translation>Chuyển khu vực định tuyến?</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="16"/>
        <source>Switching to %1 will disconnect and reconnect the VPN.</source>
        <translation>Chuyển sang %1 sẽ ngắt và kết nối lại VPN.</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="19"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="20"/>
        <location filename="../features/home/CountryDialogs.qml" line="32"/>
        <source>Switch</source>
        <translation>Chuyển</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="27"/>
        <source>Location changed</source>
        <translation>Vị trí đã thay đổi</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="28"/>
        <source>It looks like you&apos;re now in %1. Switch your routing region?</source>
        <translation>Có vẻ bạn đang ở %1. Chuyển khu vực định tuyến?</translation>
    </message>
    <message>
        <location filename="../features/home/CountryDialogs.qml" line="31"/>
        <source>Keep current</source>
        <translation>Giữ nguyên</translation>
    </message>
</context>
<context>
    <name>CountryRulesSheet</name>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="11"/>
        <source>Routing Region</source>
        <translation>Khu vực định tuyến</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="66"/>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73"/>
        <source>Detecting…</source>
        <translation>Đang phát hiện…</translation>
    </message>
    <message>
        <location filename="../features/home/CountryRulesSheet.qml" line="73"/>
        <source>Detected from your IP address</source>
        <translation>Phát hiện từ địa chỉ IP của bạn</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116"/>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <location filename="../features/home/DesktopSidebar.qml" line="116"/>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
</context>
<context>
    <name>FreeQuotaCard</name>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="16"/>
        <source>Unlimited</source>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="21"/>
        <source>Premium members enjoy unlimited access</source>
        <translation>Thành viên Premium được truy cập không giới hạn</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="22"/>
        <source>Standard members get %1 of free access daily</source>
        <translation>Thành viên tiêu chuẩn được %1 truy cập miễn phí mỗi ngày</translation>
    </message>
    <message>
        <location filename="../shared/FreeQuotaCard.qml" line="36"/>
        <source>Today&apos;s free access</source>
        <translation>Truy cập miễn phí hôm nay</translation>
    </message>
</context>
<context>
    <name>HomeShellController</name>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="224"/>
        <source>Only 5 minutes of free access left.</source>
        <translation>Chỉ còn 5 phút truy cập miễn phí.</translation>
    </message>
    <message>
        <location filename="../features/home/home_shell_controller.cpp" line="226"/>
        <source>1 minute of free access left.</source>
        <translation>Còn 1 phút truy cập miễn phí.</translation>
    </message>
</context>
<context>
    <name>HomeShellPage</name>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="66"/>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <location filename="../features/home/HomeShellPage.qml" line="67"/>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <location filename="../features/home/HomeTab.qml" line="145"/>
        <source>Smart Connect</source>
        <translation>Kết nối thông minh</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="148"/>
        <source>Auto-select best node</source>
        <translation>Tự chọn nút tốt nhất</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="150"/>
        <source>Tap to change node</source>
        <translation>Chạm để đổi nút</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="175"/>
        <source>Detecting…</source>
        <translation>Đang phát hiện…</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176"/>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <location filename="../features/home/HomeTab.qml" line="176"/>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
</context>
<context>
    <name>HomeTexts</name>
    <message>
        <location filename="../features/home/home_texts.cpp" line="8"/>
        <source>Global Proxy</source>
        <translation>Proxy toàn cục</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="9"/>
        <source>Direct Mode</source>
        <translation>Chế độ trực tiếp</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="10"/>
        <source>Rule Mode</source>
        <translation>Chế độ quy tắc</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="17"/>
        <source>All traffic routed through the proxy node</source>
        <translation>Toàn bộ lưu lượng đi qua nút proxy</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="18"/>
        <source>No proxy — direct connection, lowest latency</source>
        <translation>Không proxy — kết nối trực tiếp, độ trễ thấp nhất</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="19"/>
        <source>Smart split routing</source>
        <translation>Định tuyến tách thông minh</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="26"/>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="27"/>
        <source>China</source>
        <translation>Trung Quốc</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="28"/>
        <source>Thailand</source>
        <translation>Thái Lan</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="29"/>
        <source>Vietnam</source>
        <translation>Việt Nam</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="30"/>
        <source>USA</source>
        <translation>Mỹ</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="31"/>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="32"/>
        <source>Japan</source>
        <translation>Nhật Bản</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="33"/>
        <source>Korea</source>
        <translation>Hàn Quốc</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="34"/>
        <source>Germany</source>
        <translation>Đức</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="35"/>
        <source>UK</source>
        <translation>Anh</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="42"/>
        <source>No nodes available — pull to refresh the node list</source>
        <translation>Không có nút nào — kéo để làm mới danh sách nút</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="43"/>
        <source>VPN permission denied</source>
        <translation>Quyền VPN bị từ chối</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="44"/>
        <source>Failed to start VPN tunnel</source>
        <translation>Không khởi động được đường hầm VPN</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="46"/>
        <source>Tunnel is up but could not select node &quot;%1&quot;. Try switching from the node list.</source>
        <translation>Đường hầm đã bật nhưng không chọn được nút &quot;%1&quot;. Hãy thử đổi nút trong danh sách.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="47"/>
        <source>Your daily free access has run out. Upgrade to Premium for unlimited access.</source>
        <translation>Thời gian truy cập miễn phí hôm nay đã hết. Nâng cấp Premium để truy cập không giới hạn.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="49"/>
        <source>Your Premium membership has expired, so the premium node was disconnected. Connect to a Standard node or renew Premium to continue.</source>
        <translation>Gói Premium của bạn đã hết hạn nên nút Premium đã bị ngắt kết nối. Hãy kết nối với nút Tiêu chuẩn hoặc gia hạn Premium để tiếp tục.</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="58"/>
        <location filename="../features/home/home_texts.cpp" line="69"/>
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="59"/>
        <source>Secured</source>
        <translation>Đã bảo mật</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="60"/>
        <location filename="../features/home/home_texts.cpp" line="71"/>
        <source>Disconnecting…</source>
        <translation>Đang ngắt kết nối…</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="61"/>
        <source>Connection failed</source>
        <translation>Kết nối thất bại</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="62"/>
        <source>Not protected</source>
        <translation>Chưa được bảo vệ</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70"/>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="70"/>
        <source>Connected · %1</source>
        <translation>Đã kết nối · %1</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="72"/>
        <source>Connection error</source>
        <translation>Lỗi kết nối</translation>
    </message>
    <message>
        <location filename="../features/home/home_texts.cpp" line="73"/>
        <source>One-tap secure connection</source>
        <translation>Kết nối an toàn chỉ với một chạm</translation>
    </message>
</context>
<context>
    <name>MembershipBadge</name>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34"/>
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/home/MembershipBadge.qml" line="34"/>
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
</context>
<context>
    <name>NodeRowList</name>
    <message>
        <location filename="../features/node/NodeRowList.qml" line="27"/>
        <source>Smart Connect</source>
        <translation>Kết nối thông minh</translation>
    </message>
    <message>
        <location filename="../features/node/NodeRowList.qml" line="28"/>
        <source>Auto-select · lowest latency first</source>
        <translation>Tự chọn · ưu tiên độ trễ thấp nhất</translation>
    </message>
    <message>
        <location filename="../features/node/NodeRowList.qml" line="43"/>
        <source>No nodes match this filter</source>
        <translation>Không có nút nào khớp bộ lọc</translation>
    </message>
</context>
<context>
    <name>NodeSortFilterBar</name>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31"/>
        <location filename="../features/node/NodeSortFilterBar.qml" line="51"/>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="31"/>
        <location filename="../features/node/NodeSortFilterBar.qml" line="46"/>
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91"/>
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/node/NodeSortFilterBar.qml" line="91"/>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>NodesSheet</name>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="13"/>
        <source>Select node</source>
        <translation>Chọn nút</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="143"/>
        <source>Failed to load nodes</source>
        <translation>Không tải được danh sách nút</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="151"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="160"/>
        <source>No nodes available</source>
        <translation>Không có nút nào</translation>
    </message>
</context>
<context>
    <name>PremiumCard</name>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="43"/>
        <source>Premium Nodes</source>
        <translation>Nút Premium</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="51"/>
        <source>Global high-speed nodes · lower latency</source>
        <translation>Nút tốc độ cao toàn cầu · độ trễ thấp hơn</translation>
    </message>
    <message>
        <location filename="../features/home/PremiumCard.qml" line="71"/>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
</context>
<context>
    <name>ProxyModeSheet</name>
    <message>
        <location filename="../features/home/ProxyModeSheet.qml" line="9"/>
        <source>Link Mode</source>
        <translation>Chế độ liên kết</translation>
    </message>
</context>
<context>
    <name>RoutingRulesPage</name>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="24"/>
        <source>Discard changes?</source>
        <translation>Bỏ các thay đổi?</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="25"/>
        <source>You have unsaved routing changes.</source>
        <translation>Bạn có thay đổi định tuyến chưa lưu.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="27"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="28"/>
        <source>Discard</source>
        <translation>Bỏ</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50"/>
        <source>Couldn&apos;t save routing rules</source>
        <translation>Không thể lưu quy tắc định tuyến</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="50"/>
        <source>Couldn&apos;t load routing rules</source>
        <translation>Không thể tải quy tắc định tuyến</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="57"/>
        <source>Routing rules</source>
        <translation>Quy tắc định tuyến</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="95"/>
        <source>These services bypass the VPN and go out over your real IP. Everything else keeps following your node&apos;s country routing.</source>
        <translation>Các dịch vụ này đi vòng qua VPN và ra ngoài bằng IP thật của bạn. Mọi lưu lượng khác vẫn theo định tuyến quốc gia của nút.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="114"/>
        <source>No services match your search</source>
        <translation>Không có dịch vụ nào khớp tìm kiếm</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="154"/>
        <source>Routing is by service domain / IP range, not by installed app (iOS cannot identify traffic per app). Rules are maintained by ORVA and may lag when a service changes domains.</source>
        <translation>Định tuyến theo tên miền / dải IP của dịch vụ, không theo ứng dụng đã cài (iOS không thể nhận biết lưu lượng theo từng ứng dụng). Quy tắc do ORVA duy trì và có thể chậm cập nhật khi một dịch vụ đổi tên miền.</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173"/>
        <source>Apply &amp; reconnect</source>
        <translation>Áp dụng &amp; kết nối lại</translation>
    </message>
    <message>
        <location filename="../features/routing/RoutingRulesPage.qml" line="173"/>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
</context>
<context>
    <name>RulesSearchField</name>
    <message>
        <location filename="../features/routing/RulesSearchField.qml" line="32"/>
        <source>Search services</source>
        <translation>Tìm dịch vụ</translation>
    </message>
</context>
<context>
    <name>ServiceRuleRow</name>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="81"/>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="114"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../features/routing/ServiceRuleRow.qml" line="129"/>
        <source>Direct</source>
        <translation>Trực tiếp</translation>
    </message>
</context>
<context>
    <name>TrafficCard</name>
    <message>
        <location filename="../shared/TrafficCard.qml" line="23"/>
        <source>Available data</source>
        <translation>Dữ liệu khả dụng</translation>
    </message>
    <message>
        <location filename="../shared/TrafficCard.qml" line="27"/>
        <source>Unlimited</source>
        <translation>Không giới hạn</translation>
    </message>
</context>
<context>
    <name>AuthValidation</name>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="166"/>
        <source>Email and password are required</source>
        <translation>Vui lòng nhập email và mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="168"/>
        <source>Email is required</source>
        <translation>Vui lòng nhập email</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="170"/>
        <source>Enter a valid email</source>
        <translation>Vui lòng nhập email hợp lệ</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="172"/>
        <source>Password must be between 8 and 64 characters</source>
        <translation>Mật khẩu phải có từ 8 đến 64 ký tự</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="174"/>
        <source>Password must contain an uppercase letter</source>
        <translation>Mật khẩu phải có ít nhất một chữ in hoa</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="176"/>
        <source>Password must contain a lowercase letter</source>
        <translation>Mật khẩu phải có ít nhất một chữ thường</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="178"/>
        <source>Password must contain a number</source>
        <translation>Mật khẩu phải có ít nhất một chữ số</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="180"/>
        <source>Password must contain a special character</source>
        <translation>Mật khẩu phải có ít nhất một ký tự đặc biệt</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="182"/>
        <source>Nickname must be between 3 and 30 characters</source>
        <translation>Tên hiển thị phải có từ 3 đến 30 ký tự</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="184"/>
        <source>Nickname can only contain letters, numbers, and underscores</source>
        <translation>Tên hiển thị chỉ gồm chữ cái, số và dấu gạch dưới</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="186"/>
        <source>Invite code must be 4–20 letters, numbers, or underscores</source>
        <translation>Mã mời phải gồm 4–20 chữ cái, số hoặc dấu gạch dưới</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="188"/>
        <source>Password is required</source>
        <translation>Vui lòng nhập mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="190"/>
        <source>Passwords do not match</source>
        <translation>Mật khẩu không khớp</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="192"/>
        <source>All fields are required</source>
        <translation>Vui lòng điền đầy đủ thông tin</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="194"/>
        <source>Invalid state, restart registration</source>
        <translation>Trạng thái không hợp lệ, vui lòng đăng ký lại</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="196"/>
        <location filename="../features/auth/auth_validation.cpp" line="202"/>
        <source>Something went wrong</source>
        <translation>Đã có lỗi xảy ra</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="198"/>
        <source>Enter the verification code</source>
        <translation>Vui lòng nhập mã xác minh</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="200"/>
        <source>Enter the 6-digit code</source>
        <translation>Vui lòng nhập đủ mã 6 số</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordPage</name>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="42"/>
        <source>Password changed</source>
        <translation>Đã đổi mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="45"/>
        <source>Password reset successful</source>
        <translation>Đặt lại mật khẩu thành công</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="132"/>
        <source>Change password</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="132"/>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="270"/>
        <source>Reset password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="158"/>
        <source>Forgot password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="159"/>
        <source>Enter the email tied to your account</source>
        <translation>Nhập email gắn với tài khoản của bạn</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="163"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="177"/>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="189"/>
        <source>Choose a new password</source>
        <translation>Chọn mật khẩu mới</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="193"/>
        <source>New password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="209"/>
        <source>Confirm password</source>
        <translation>Xác nhận mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="223"/>
        <source>Send code</source>
        <translation>Gửi mã</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="232"/>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="278"/>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="244"/>
        <source>Enter verification code</source>
        <translation>Nhập mã xác minh</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="247"/>
        <source>Code sent to %1</source>
        <translation>Mã đã gửi đến %1</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="253"/>
        <source>6-digit code</source>
        <translation>Mã 6 số</translation>
    </message>
</context>
<context>
    <name>GoogleSignInButton</name>
    <message>
        <location filename="../features/auth/GoogleSignInButton.qml" line="26"/>
        <source>or</source>
        <translation>hoặc</translation>
    </message>
    <message>
        <location filename="../features/auth/GoogleSignInButton.qml" line="82"/>
        <source>Continue with Google</source>
        <translation>Tiếp tục với Google</translation>
    </message>
</context>
<context>
    <name>LanguagePickerSheet</name>
    <message>
        <location filename="../features/locale/LanguagePickerSheet.qml" line="12"/>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <location filename="../features/locale/LanguagePickerSheet.qml" line="30"/>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>LoginCubit</name>
    <message>
        <location filename="../features/auth/login_cubit.cpp" line="43"/>
        <source>Login failed</source>
        <translation>Đăng nhập thất bại</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="76"/>
        <source>%1 already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>%1 đã có tài khoản. Đăng nhập bằng mật khẩu. Việc liên kết tài khoản Google chỉ thực hiện được trên ứng dụng di động.</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="77"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>Email này đã có tài khoản. Đăng nhập bằng mật khẩu. Việc liên kết tài khoản Google chỉ thực hiện được trên ứng dụng di động.</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="80"/>
        <source>Email already registered</source>
        <translation>Email đã được đăng ký</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="84"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="85"/>
        <source>Sign in with password</source>
        <translation>Đăng nhập bằng mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="120"/>
        <location filename="../features/auth/LoginPage.qml" line="178"/>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="130"/>
        <source>Connect to nodes around the world</source>
        <translation>Kết nối tới các máy chủ trên toàn thế giới</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="141"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="152"/>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="163"/>
        <source>Remember me</source>
        <translation>Ghi nhớ đăng nhập</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="170"/>
        <source>Forgot password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="194"/>
        <source>Don&apos;t have an account?</source>
        <translation>Chưa có tài khoản?</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="201"/>
        <source>Sign up</source>
        <translation>Đăng ký</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="66"/>
        <source>This account already exists, so your invite code wasn&apos;t recorded.</source>
        <translation>Tài khoản này đã tồn tại nên mã giới thiệu của bạn không được ghi nhận.</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="70"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>Email này đã có tài khoản. Đăng nhập bằng mật khẩu. Việc liên kết tài khoản Google chỉ thực hiện được trên ứng dụng di động.</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="143"/>
        <location filename="../features/auth/RegisterPage.qml" line="319"/>
        <source>Create account</source>
        <translation>Tạo tài khoản</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="170"/>
        <source>Enter your email</source>
        <translation>Nhập email của bạn</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="178"/>
        <source>We will send a 6-digit code to verify your account</source>
        <translation>Chúng tôi sẽ gửi mã 6 số để xác minh tài khoản của bạn</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="187"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="201"/>
        <source>Send code</source>
        <translation>Gửi mã</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="215"/>
        <source>Invite code for Google (optional)</source>
        <translation>Mã giới thiệu cho Google (không bắt buộc)</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="245"/>
        <source>Code sent to %1</source>
        <translation>Mã đã gửi đến %1</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="253"/>
        <source>Change</source>
        <translation>Đổi</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="262"/>
        <source>6-digit code</source>
        <translation>Mã 6 số</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="279"/>
        <source>Nickname</source>
        <translation>Biệt danh</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="292"/>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="306"/>
        <source>Invite code (optional)</source>
        <translation>Mã giới thiệu (không bắt buộc)</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="69"/>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="113"/>
        <source>Privacy-first · fast, secure access</source>
        <translation>Ưu tiên riêng tư · truy cập nhanh, an toàn</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="129"/>
        <source>VERSION</source>
        <translation>PHIÊN BẢN</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="130"/>
        <source>BUILD</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="131"/>
        <source>PLATFORM</source>
        <translation>NỀN TẢNG</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="176"/>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="181"/>
        <source>App version</source>
        <translation>Phiên bản ứng dụng</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="182"/>
        <source>Tap to check for updates</source>
        <translation>Nhấn để kiểm tra cập nhật</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="190"/>
        <source>Core engine</source>
        <translation>Lõi xử lý</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="199"/>
        <source>Operating system</source>
        <translation>Hệ điều hành</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="207"/>
        <source>Links</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="211"/>
        <source>Website</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="218"/>
        <source>Privacy Policy</source>
        <translation>Chính sách bảo mật</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="225"/>
        <source>Terms of Use</source>
        <translation>Điều khoản sử dụng</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="232"/>
        <source>FAQ</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <location filename="../features/settings/AboutPage.qml" line="242"/>
        <source>© %1. All rights reserved.</source>
        <translation>© %1. Bảo lưu mọi quyền.</translation>
    </message>
</context>
<context>
    <name>AccountErrorState</name>
    <message>
        <location filename="../features/settings/widgets/AccountErrorState.qml" line="52"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>AccountTab</name>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127"/>
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="127"/>
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="166"/>
        <source>Anonymous</source>
        <translation>Ẩn danh</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="199"/>
        <source>%1 remaining</source>
        <translation>Còn lại %1</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223"/>
        <source>Renew</source>
        <translation>Gia hạn</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="223"/>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246"/>
        <source>Unlimited</source>
        <comment>data tile</comment>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="246"/>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="247"/>
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="249"/>
        <source>Unlimited</source>
        <comment>time tile</comment>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="252"/>
        <source>Free time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <location filename="../features/settings/AccountTab.qml" line="317"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="21"/>
        <source>%1d %2h</source>
        <translation>%1n %2g</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="23"/>
        <source>%1h %2m</source>
        <translation>%1g %2p</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="25"/>
        <source>%1m</source>
        <translation>%1p</translation>
    </message>
    <message>
        <location filename="../features/settings/account_text.cpp" line="29"/>
        <source>%1d</source>
        <translation>%1n</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPage</name>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="30"/>
        <source>Account deleted</source>
        <translation>Đã xóa tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="56"/>
        <source>Delete account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="81"/>
        <source>Delete this account?</source>
        <translation>Xóa tài khoản này?</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="90"/>
        <source>This action cannot be undone. All session data and tokens tied to your account will be permanently removed.</source>
        <translation>Hành động này không thể hoàn tác. Mọi dữ liệu phiên và token gắn với tài khoản của bạn sẽ bị xóa vĩnh viễn.</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="120"/>
        <source>Send confirmation code</source>
        <translation>Gửi mã xác nhận</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="136"/>
        <source>Confirm deletion</source>
        <translation>Xác nhận xóa</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="145"/>
        <source>A 6-digit code was sent to %1</source>
        <translation>Mã 6 số đã được gửi đến %1</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="156"/>
        <source>6-digit code</source>
        <translation>Mã 6 số</translation>
    </message>
    <message>
        <location filename="../features/settings/DeleteAccountPage.qml" line="169"/>
        <source>Permanently delete</source>
        <translation>Xóa vĩnh viễn</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="21"/>
        <source>Device signed out</source>
        <translation>Đã đăng xuất thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="30"/>
        <source>No other devices were signed out</source>
        <translation>Không có thiết bị nào bị đăng xuất</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/settings/devices/DevicesPage.qml" line="32"/>
        <source>%n device(s) signed out</source>
        <translation>
            <numerusform>Đã đăng xuất %n thiết bị</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="40"/>
        <source>Sign out this device?</source>
        <translation>Đăng xuất thiết bị này?</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="41"/>
        <source>%1 will lose access the next time it contacts the server — usually within a few seconds.</source>
        <translation>%1 sẽ mất quyền truy cập ngay lần kết nối tiếp theo tới máy chủ — thường trong vài giây.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="44"/>
        <location filename="../features/settings/devices/DevicesPage.qml" line="58"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="45"/>
        <location filename="../features/settings/devices/DevicesPage.qml" line="174"/>
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="54"/>
        <source>Sign out other devices?</source>
        <translation>Đăng xuất các thiết bị khác?</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="55"/>
        <source>Every other session in this app will be signed out. You&apos;ll stay signed in here, and sessions on other ORVA sites aren&apos;t affected.</source>
        <translation>Mọi phiên khác trong ứng dụng này sẽ bị đăng xuất. Bạn vẫn đăng nhập ở đây, và các phiên trên những trang ORVA khác không bị ảnh hưởng.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="59"/>
        <location filename="../features/settings/devices/DevicesPage.qml" line="277"/>
        <source>Sign out other devices</source>
        <translation>Đăng xuất các thiết bị khác</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="67"/>
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="84"/>
        <source>Couldn&apos;t load your devices</source>
        <translation>Không tải được danh sách thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="133"/>
        <source>Last active %1</source>
        <translation>Hoạt động lần cuối %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="141"/>
        <source>Signed in %1</source>
        <translation>Đăng nhập lúc %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="149"/>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="211"/>
        <source>These are the sessions currently signed in to your account in this app. Sign out any you don&apos;t recognise.</source>
        <translation>Đây là các phiên đang đăng nhập vào tài khoản của bạn trong ứng dụng này. Hãy đăng xuất những phiên bạn không nhận ra.</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="224"/>
        <source>No active sessions</source>
        <translation>Không có phiên nào đang hoạt động</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="232"/>
        <source>This device</source>
        <translation>Thiết bị này</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="245"/>
        <source>Other devices</source>
        <translation>Thiết bị khác</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/DevicesPage.qml" line="297"/>
        <source>Activity times refresh about every 5 minutes, so they may lag slightly behind.</source>
        <translation>Thời gian hoạt động được cập nhật khoảng 5 phút một lần nên có thể chậm hơn thực tế một chút.</translation>
    </message>
</context>
<context>
    <name>DevicesScreen</name>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="136"/>
        <source>iOS device</source>
        <translation>Thiết bị iOS</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="138"/>
        <source>Android device</source>
        <translation>Thiết bị Android</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="140"/>
        <source>Mac</source>
        <translation>Máy Mac</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="142"/>
        <source>Windows PC</source>
        <translation>Máy Windows</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="144"/>
        <source>Linux PC</source>
        <translation>Máy Linux</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="145"/>
        <source>Unknown device</source>
        <translation>Thiết bị không xác định</translation>
    </message>
    <message>
        <location filename="../features/settings/devices/devices_cubit.cpp" line="154"/>
        <source>today %1</source>
        <translation>hôm nay %1</translation>
    </message>
</context>
<context>
    <name>LinkedAccountsPage</name>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="29"/>
        <source>Google account unlinked</source>
        <translation>Đã gỡ liên kết Google</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="38"/>
        <source>Unlink Google?</source>
        <translation>Gỡ liên kết Google?</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="39"/>
        <source>You&apos;ll no longer sign in with this Google account. If it provided your account email, that email becomes unverified — and this can&apos;t be undone.</source>
        <translation>Bạn sẽ không đăng nhập bằng Google này nữa. Nếu nó là nguồn email tài khoản, email sẽ thành chưa xác minh — và không thể hoàn tác.</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="42"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="43"/>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="190"/>
        <source>Unlink</source>
        <translation>Gỡ liên kết</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="51"/>
        <source>Linked accounts</source>
        <translation>Tài khoản liên kết</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="68"/>
        <source>Couldn&apos;t load linked accounts</source>
        <translation>Không tải được tài khoản liên kết</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="91"/>
        <source>Link a Google account to sign in with one tap. You can unlink it anytime, as long as you keep another way to sign in.</source>
        <translation>Liên kết tài khoản Google để đăng nhập nhanh. Bạn có thể gỡ bất cứ lúc nào, miễn là còn cách đăng nhập khác.</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="159"/>
        <source>Linked on %1</source>
        <translation>Đã liên kết %1</translation>
    </message>
    <message>
        <location filename="../features/settings/identities/LinkedAccountsPage.qml" line="167"/>
        <source>Add a password first to unlink</source>
        <translation>Thêm mật khẩu trước khi gỡ</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="114"/>
        <source>Withdrawal</source>
        <translation>Rút tiền</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="115"/>
        <location filename="../features/notification/notification_card_logic.cpp" line="122"/>
        <source>Network</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="116"/>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="117"/>
        <location filename="../features/notification/notification_card_logic.cpp" line="123"/>
        <source>Tx Hash</source>
        <translation>Tx Hash</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="118"/>
        <source>Reason</source>
        <translation>Lý do</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="121"/>
        <location filename="../features/notification/notification_card_logic.cpp" line="133"/>
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="124"/>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="126"/>
        <source>Package</source>
        <translation>Gói</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="127"/>
        <source>Redeemable</source>
        <translation>Có thể rút</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="128"/>
        <source>Holding Period</source>
        <translation>Thời gian nắm giữ</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="129"/>
        <source>Current Earnings</source>
        <translation>Thu nhập hiện tại</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="130"/>
        <source>Actual Redemption</source>
        <translation>Số tiền rút thực tế</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="135"/>
        <source>Lock Period</source>
        <translation>Thời gian khóa</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138"/>
        <location filename="../features/notification/notification_card_logic.cpp" line="140"/>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="138"/>
        <source>Finish</source>
        <translation>Hoàn thành</translation>
    </message>
    <message>
        <location filename="../features/notification/notification_card_logic.cpp" line="140"/>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
</context>
<context>
    <name>NotificationPage</name>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="40"/>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <location filename="../features/notification/NotificationPage.qml" line="65"/>
        <source>No notifications yet</source>
        <translation>Chưa có thông báo</translation>
    </message>
</context>
<context>
    <name>ProxyInfoPage</name>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="16"/>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="21"/>
        <source>Local proxy</source>
        <translation>Proxy cục bộ</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="107"/>
        <source>Proxy is running</source>
        <translation>Proxy đang chạy</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="108"/>
        <source>VPN disconnected — this proxy isn&apos;t listening right now</source>
        <translation>VPN đã ngắt — proxy này hiện không hoạt động</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="123"/>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="127"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="134"/>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139"/>
        <source>Username / Password</source>
        <translation>Tên đăng nhập / Mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="139"/>
        <source>Not required</source>
        <translation>Không cần</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="152"/>
        <source>Copy server and port</source>
        <translation>Sao chép server và cổng</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="165"/>
        <source>Set it up in Telegram</source>
        <translation>Cài đặt trong Telegram</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="173"/>
        <source>Open Telegram → Settings → Advanced → Proxy Settings (called Connection type on Windows).</source>
        <translation>Mở Telegram → Settings → Advanced → Proxy Settings (trên Windows là Connection type).</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="174"/>
        <source>Click Add Proxy and pick SOCKS5.</source>
        <translation>Chọn Add Proxy rồi chọn SOCKS5.</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="175"/>
        <source>Paste the server and port above; leave username and password empty.</source>
        <translation>Dán server và cổng ở trên; để trống tên đăng nhập và mật khẩu.</translation>
    </message>
    <message>
        <location filename="../features/settings/ProxyInfoPage.qml" line="176"/>
        <source>Save, then switch the proxy on — turn on Use for Calls if you want calls tunnelled too.</source>
        <translation>Lưu rồi bật proxy — bật Use for Calls nếu muốn cuộc gọi cũng đi qua VPN.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="46"/>
        <source>Email not loaded yet, try again</source>
        <translation>Chưa tải được email, vui lòng thử lại</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="95"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="103"/>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="107"/>
        <source>Change password</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="113"/>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="114"/>
        <source>Choose the right language</source>
        <translation>Chọn ngôn ngữ phù hợp</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="121"/>
        <source>Connection shortcut</source>
        <translation>Phím tắt kết nối</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="123"/>
        <source>Press it anywhere to connect or disconnect</source>
        <translation>Nhấn ở bất cứ đâu để kết nối hoặc ngắt kết nối</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="124"/>
        <source>Another app is using this shortcut</source>
        <translation>Một ứng dụng khác đang dùng phím tắt này</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="134"/>
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="135"/>
        <source>See where your account is signed in</source>
        <translation>Xem tài khoản đang đăng nhập ở đâu</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="141"/>
        <source>Order History</source>
        <translation>Lịch sử đơn hàng</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="147"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="151"/>
        <source>Local proxy</source>
        <translation>Proxy cục bộ</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="152"/>
        <source>Server and port for apps like Telegram</source>
        <translation>Server và cổng cho các ứng dụng như Telegram</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="153"/>
        <source>Connect the VPN to see the details</source>
        <translation>Kết nối VPN để xem chi tiết</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="163"/>
        <location filename="../features/settings/SettingsPage.qml" line="167"/>
        <source>Routing rules</source>
        <translation>Quy tắc định tuyến</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="168"/>
        <source>Choose which services bypass the VPN</source>
        <translation>Chọn dịch vụ nào đi ngoài VPN</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="182"/>
        <location filename="../features/settings/SettingsPage.qml" line="186"/>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="187"/>
        <source>Version, engine, privacy &amp; help</source>
        <translation>Phiên bản, lõi, quyền riêng tư &amp; trợ giúp</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="193"/>
        <source>Account actions</source>
        <translation>Thao tác tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="197"/>
        <source>Delete account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="198"/>
        <source>Permanently remove your account</source>
        <translation>Xóa vĩnh viễn tài khoản của bạn</translation>
    </message>
    <message>
        <location filename="../features/settings/SettingsPage.qml" line="205"/>
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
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
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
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
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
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
        <translation>
            <numerusform>%n đơn hàng</numerusform>
        </translation>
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
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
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
    <name>StakingLoadFailedBox</name>
    <message>
        <location filename="../features/staking/components/StakingLoadFailedBox.qml" line="40"/>
        <source>Your wallet balance could not be loaded.</source>
        <translation>Không thể tải số dư ví của bạn.</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingLoadFailedBox.qml" line="49"/>
        <source>The staking plans could not be loaded.</source>
        <translation>Không thể tải các gói staking.</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingLoadFailedBox.qml" line="55"/>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>StakingPaymentSection</name>
    <message>
        <location filename="../features/staking/components/StakingPaymentSection.qml" line="21"/>
        <location filename="../features/staking/components/StakingPaymentSection.qml" line="32"/>
        <source>Payment Method</source>
        <translation>Phương thức thanh toán</translation>
    </message>
    <message>
        <location filename="../features/staking/components/StakingPaymentSection.qml" line="50"/>
        <source>Insufficient balance</source>
        <translation>Số dư không đủ</translation>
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
    <message>
        <location filename="../features/staking/renew_cubit.cpp" line="63"/>
        <source>Plan</source>
        <translation>Gói</translation>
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
