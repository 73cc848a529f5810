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
    <message>
        <location filename="../features/node/NodesSheet.qml" line="201"/>
        <source>Smart Connect</source>
        <translation>Kết nối thông minh</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="202"/>
        <source>Auto-select · lowest latency first</source>
        <translation>Tự chọn · ưu tiên độ trễ thấp nhất</translation>
    </message>
    <message>
        <location filename="../features/node/NodesSheet.qml" line="215"/>
        <source>No nodes match this filter</source>
        <translation>Không có nút nào khớp bộ lọc</translation>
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
</TS>
