<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AuthValidation</name>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="166"/>
        <source>Email and password are required</source>
        <translation>Email and password are required</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="168"/>
        <source>Email is required</source>
        <translation>Email is required</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="170"/>
        <source>Enter a valid email</source>
        <translation>Enter a valid email</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="172"/>
        <source>Password must be between 8 and 64 characters</source>
        <translation>Password must be between 8 and 64 characters</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="174"/>
        <source>Password must contain an uppercase letter</source>
        <translation>Password must contain an uppercase letter</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="176"/>
        <source>Password must contain a lowercase letter</source>
        <translation>Password must contain a lowercase letter</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="178"/>
        <source>Password must contain a number</source>
        <translation>Password must contain a number</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="180"/>
        <source>Password must contain a special character</source>
        <translation>Password must contain a special character</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="182"/>
        <source>Nickname must be between 3 and 30 characters</source>
        <translation>Nickname must be between 3 and 30 characters</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="184"/>
        <source>Nickname can only contain letters, numbers, and underscores</source>
        <translation>Nickname can only contain letters, numbers, and underscores</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="186"/>
        <source>Invite code must be 4–20 letters, numbers, or underscores</source>
        <translation>Invite code must be 4–20 letters, numbers, or underscores</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="188"/>
        <source>Password is required</source>
        <translation>Password is required</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="190"/>
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="192"/>
        <source>All fields are required</source>
        <translation>All fields are required</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="194"/>
        <source>Invalid state, restart registration</source>
        <translation>Invalid state, restart registration</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="196"/>
        <location filename="../features/auth/auth_validation.cpp" line="202"/>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="198"/>
        <source>Enter the verification code</source>
        <translation>Enter the verification code</translation>
    </message>
    <message>
        <location filename="../features/auth/auth_validation.cpp" line="200"/>
        <source>Enter the 6-digit code</source>
        <translation>Enter the 6-digit code</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordPage</name>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="42"/>
        <source>Password changed</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="45"/>
        <source>Password reset successful</source>
        <translation>Password reset successful</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="132"/>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="132"/>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="270"/>
        <source>Reset password</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="158"/>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="159"/>
        <source>Enter the email tied to your account</source>
        <translation>Enter the email tied to your account</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="163"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="177"/>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="189"/>
        <source>Choose a new password</source>
        <translation>Choose a new password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="193"/>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="209"/>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="223"/>
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="232"/>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="278"/>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="244"/>
        <source>Enter verification code</source>
        <translation>Enter verification code</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="247"/>
        <source>Code sent to %1</source>
        <translation>Code sent to %1</translation>
    </message>
    <message>
        <location filename="../features/auth/ForgotPasswordPage.qml" line="253"/>
        <source>6-digit code</source>
        <translation>6-digit code</translation>
    </message>
</context>
<context>
    <name>GoogleSignInButton</name>
    <message>
        <location filename="../features/auth/GoogleSignInButton.qml" line="26"/>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <location filename="../features/auth/GoogleSignInButton.qml" line="82"/>
        <source>Continue with Google</source>
        <translation>Continue with Google</translation>
    </message>
</context>
<context>
    <name>LanguagePickerSheet</name>
    <message>
        <location filename="../features/locale/LanguagePickerSheet.qml" line="12"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../features/locale/LanguagePickerSheet.qml" line="30"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>LoginCubit</name>
    <message>
        <location filename="../features/auth/login_cubit.cpp" line="43"/>
        <source>Login failed</source>
        <translation>Login failed</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="76"/>
        <source>%1 already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>%1 already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="77"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="80"/>
        <source>Email already registered</source>
        <translation>Email already registered</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="84"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="85"/>
        <source>Sign in with password</source>
        <translation>Sign in with password</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="120"/>
        <location filename="../features/auth/LoginPage.qml" line="178"/>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="130"/>
        <source>Connect to nodes around the world</source>
        <translation>Connect to nodes around the world</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="141"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="152"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="163"/>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="170"/>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="194"/>
        <source>Don&apos;t have an account?</source>
        <translation>Don&apos;t have an account?</translation>
    </message>
    <message>
        <location filename="../features/auth/LoginPage.qml" line="201"/>
        <source>Sign up</source>
        <translation>Sign up</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="66"/>
        <source>This account already exists, so your invite code wasn&apos;t recorded.</source>
        <translation>This account already exists, so your invite code wasn&apos;t recorded.</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="70"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="143"/>
        <location filename="../features/auth/RegisterPage.qml" line="319"/>
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="170"/>
        <source>Enter your email</source>
        <translation>Enter your email</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="178"/>
        <source>We will send a 6-digit code to verify your account</source>
        <translation>We will send a 6-digit code to verify your account</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="187"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="201"/>
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="215"/>
        <source>Invite code for Google (optional)</source>
        <translation>Invite code for Google (optional)</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="245"/>
        <source>Code sent to %1</source>
        <translation>Code sent to %1</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="253"/>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="262"/>
        <source>6-digit code</source>
        <translation>6-digit code</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="279"/>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="292"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../features/auth/RegisterPage.qml" line="306"/>
        <source>Invite code (optional)</source>
        <translation>Invite code (optional)</translation>
    </message>
</context>
</TS>
