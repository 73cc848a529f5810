<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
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
</TS>
