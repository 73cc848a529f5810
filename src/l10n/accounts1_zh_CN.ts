<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AuthValidation</name>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="166"/>
        <source>Email and password are required</source>
        <translation>请输入邮箱和密码</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="168"/>
        <source>Email is required</source>
        <translation>请输入邮箱</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="170"/>
        <source>Enter a valid email</source>
        <translation>请输入有效的邮箱</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="172"/>
        <source>Password must be between 8 and 64 characters</source>
        <translation>密码必须在 8 到 64 个字符之间</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="174"/>
        <source>Password must contain an uppercase letter</source>
        <translation>密码必须包含大写字母</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="176"/>
        <source>Password must contain a lowercase letter</source>
        <translation>密码必须包含小写字母</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="178"/>
        <source>Password must contain a number</source>
        <translation>密码必须包含数字</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="180"/>
        <source>Password must contain a special character</source>
        <translation>密码必须包含特殊字符</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="182"/>
        <source>Nickname must be between 3 and 30 characters</source>
        <translation>昵称必须在 3 到 30 个字符之间</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="184"/>
        <source>Nickname can only contain letters, numbers, and underscores</source>
        <translation>昵称只能包含字母、数字和下划线</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="186"/>
        <source>Invite code must be 4–20 letters, numbers, or underscores</source>
        <translation>邀请码必须为 4–20 个字母、数字或下划线</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="188"/>
        <source>Password is required</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="190"/>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="192"/>
        <source>All fields are required</source>
        <translation>请填写所有字段</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="194"/>
        <source>Invalid state, restart registration</source>
        <translation>状态无效，请重新注册</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="196"/>
        <location filename="../features/auth/auth_validation.cpp" line="202"/>
        <source>Something went wrong</source>
        <translation>出错了，请稍后重试</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="198"/>
        <source>Enter the verification code</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="200"/>
        <source>Enter the 6-digit code</source>
        <translation>请输入6位验证码</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordPage</name>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="42"/>
        <source>Password changed</source>
        <translation>密码已修改</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="45"/>
        <source>Password reset successful</source>
        <translation>密码重置成功</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="132"/>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="132"/>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="270"/>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="158"/>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="159"/>
        <source>Enter the email tied to your account</source>
        <translation>输入与您账户绑定的邮箱</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="163"/>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="177"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="189"/>
        <source>Choose a new password</source>
        <translation>设置新密码</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="193"/>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="209"/>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="223"/>
        <source>Send code</source>
        <translation>发送验证码</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="232"/>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="278"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="244"/>
        <source>Enter verification code</source>
        <translation>输入验证码</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="247"/>
        <source>Code sent to %1</source>
        <translation>验证码已发送至 %1</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="253"/>
        <source>6-digit code</source>
        <translation>6位验证码</translation>
    </message>
</context>
<context>
    <name>GoogleSignInButton</name>
    <message>
        <location filename="../features/auth/GoogleSignInButton.qml" line="26"/>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <location filename="../features/auth/GoogleSignInButton.qml" line="82"/>
        <source>Continue with Google</source>
        <translation>使用 Google 继续</translation>
    </message>
</context>
<context>
    <name>LanguagePickerSheet</name>
    <message>
        <location filename="../features/locale/LanguagePickerSheet.qml" line="12"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../features/locale/LanguagePickerSheet.qml" line="30"/>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>LoginCubit</name>
    <message>
        <location filename="../features/auth/login_cubit.cpp" line="43"/>
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="76"/>
        <source>%1 already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>%1 已有账户。请使用密码登录。关联 Google 账户仅支持在移动应用中操作。</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="77"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>该邮箱已有账户。请使用密码登录。关联 Google 账户仅支持在移动应用中操作。</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="80"/>
        <source>Email already registered</source>
        <translation>邮箱已注册</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="84"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="85"/>
        <source>Sign in with password</source>
        <translation>使用密码登录</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="120"/>
        <location filename="../features/auth/LoginPage.qml" line="178"/>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="130"/>
        <source>Connect to nodes around the world</source>
        <translation>连接全球节点</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="141"/>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="152"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="163"/>
        <source>Remember me</source>
        <translation>记住登录</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="170"/>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="194"/>
        <source>Don&apos;t have an account?</source>
        <translation>还没有账户？</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="201"/>
        <source>Sign up</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="66"/>
        <source>This account already exists, so your invite code wasn&apos;t recorded.</source>
        <translation>该账户已存在，您的邀请码未被记录。</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="70"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>该邮箱已有账户。请使用密码登录。关联 Google 账户仅支持在移动应用中操作。</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="143"/>
        <location filename="../features/auth/RegisterPage.qml" line="319"/>
        <source>Create account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="170"/>
        <source>Enter your email</source>
        <translation>输入您的邮箱</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="178"/>
        <source>We will send a 6-digit code to verify your account</source>
        <translation>我们将发送6位验证码以验证您的账户</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="187"/>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="201"/>
        <source>Send code</source>
        <translation>发送验证码</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="215"/>
        <source>Invite code for Google (optional)</source>
        <translation>Google 邀请码（选填）</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="245"/>
        <source>Code sent to %1</source>
        <translation>验证码已发送至 %1</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="253"/>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="262"/>
        <source>6-digit code</source>
        <translation>6位验证码</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="279"/>
        <source>Nickname</source>
        <translation>昵称</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="292"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="306"/>
        <source>Invite code (optional)</source>
        <translation>邀请码（选填）</translation>
    </message>
</context>
</TS>
