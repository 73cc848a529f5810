<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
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
</TS>
