<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ApiErrorCodes</name>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="20"/>
        <source>Too many requests. Please wait a moment and try again.</source>
        <translation>操作过于频繁，请稍后再试。</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="21"/>
        <source>Email already registered</source>
        <translation>该邮箱已注册</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="22"/>
        <location filename="../core/error/api_error_codes.cpp" line="114"/>
        <source>User not found</source>
        <translation>用户不存在</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="23"/>
        <source>Invalid email or password</source>
        <translation>邮箱或密码错误</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="24"/>
        <source>Invalid private key format</source>
        <translation>私钥格式无效</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="25"/>
        <source>Email already bound to another account</source>
        <translation>该邮箱已绑定其他账户</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="26"/>
        <source>This account already has a private key</source>
        <translation>该账户已有私钥</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="27"/>
        <location filename="../core/error/api_error_codes.cpp" line="34"/>
        <location filename="../core/error/api_error_codes.cpp" line="35"/>
        <location filename="../core/error/api_error_codes.cpp" line="36"/>
        <location filename="../core/error/api_error_codes.cpp" line="73"/>
        <source>Invalid or expired code</source>
        <translation>验证码无效或已过期</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="28"/>
        <source>No email is bound to this account</source>
        <translation>该账户未绑定邮箱</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="29"/>
        <location filename="../core/error/api_error_codes.cpp" line="54"/>
        <source>Account disabled</source>
        <translation>账户已被禁用</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="30"/>
        <source>Too many login attempts, please try again later</source>
        <translation>登录尝试次数过多，请稍后再试</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="31"/>
        <location filename="../core/error/api_error_codes.cpp" line="32"/>
        <source>Session expired</source>
        <translation>登录已过期</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="33"/>
        <source>Private key verification failed</source>
        <translation>私钥验证失败</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="37"/>
        <source>Too many requests, try again later</source>
        <translation>请求过多，请稍后再试</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="38"/>
        <location filename="../core/error/api_error_codes.cpp" line="74"/>
        <source>Too many failed attempts, please request a new code</source>
        <translation>失败次数过多，请重新获取验证码</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="39"/>
        <location filename="../core/error/api_error_codes.cpp" line="81"/>
        <source>Verification code does not match the operation details</source>
        <translation>验证码与操作信息不匹配</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="40"/>
        <source>Google sign-in is temporarily unavailable</source>
        <translation>Google 登录暂时不可用</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="41"/>
        <source>Sign-in failed. Please try again.</source>
        <translation>登录失败，请重试。</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="42"/>
        <source>Verify your email with Google first.</source>
        <translation>请先在 Google 验证您的邮箱。</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="43"/>
        <source>This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.</source>
        <translation>该邮箱已有账户。请使用密码登录。关联 Google 账户仅支持在移动应用中操作。</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="44"/>
        <source>This Google account is already in use.</source>
        <translation>该 Google 账户已被使用。</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="45"/>
        <source>A different Google account is already linked. Unlink it in the mobile app first.</source>
        <translation>已关联其他 Google 账户。请先在移动应用中解除关联。</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="46"/>
        <source>Linked account not found.</source>
        <translation>未找到关联账户。</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="47"/>
        <source>Add a password or private key before unlinking.</source>
        <translation>解除关联前请先设置密码或私钥。</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="48"/>
        <source>VPN account not found</source>
        <translation>未找到 VPN 账户</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="49"/>
        <source>VPN server error, please try again later</source>
        <translation>VPN 服务器错误，请稍后再试</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="50"/>
        <source>Free quota exceeded — upgrade to keep connecting</source>
        <translation>免费额度已用完 — 升级后继续使用</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="51"/>
        <source>Node not found</source>
        <translation>未找到节点</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="52"/>
        <source>Account suspended</source>
        <translation>账户已被暂停</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="53"/>
        <source>Account expired</source>
        <translation>账户已过期</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="55"/>
        <source>Wallet not found</source>
        <translation>未找到钱包</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="56"/>
        <location filename="../core/error/api_error_codes.cpp" line="86"/>
        <source>Insufficient balance</source>
        <translation>余额不足</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="57"/>
        <source>Amount is below the minimum limit</source>
        <translation>金额低于最低限额</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="58"/>
        <source>Invalid withdrawal address</source>
        <translation>提现地址无效</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="59"/>
        <source>A withdrawal is already in progress</source>
        <translation>已有一笔提现正在处理中</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="60"/>
        <source>Amount too small after fee deduction</source>
        <translation>扣除手续费后金额过小</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="61"/>
        <source>Unsupported network</source>
        <translation>不支持的网络</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="62"/>
        <source>Withdrawal is not enabled for this token</source>
        <translation>该代币暂未开放提现</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="63"/>
        <source>Invalid amount</source>
        <translation>金额无效</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="64"/>
        <source>Transaction not found</source>
        <translation>未找到交易</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="65"/>
        <source>Withdrawal record not found</source>
        <translation>未找到提现记录</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="66"/>
        <source>Update conflict, please try again</source>
        <translation>更新冲突，请重试</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="67"/>
        <source>Unsupported token type</source>
        <translation>不支持的代币类型</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="68"/>
        <source>Invalid transaction data</source>
        <translation>交易数据无效</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="69"/>
        <source>Withdrawal temporarily unavailable, please try again later</source>
        <translation>提现暂时不可用，请稍后再试</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="70"/>
        <source>Payment service error, please try again later</source>
        <translation>支付服务错误，请稍后再试</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="71"/>
        <source>This withdrawal is no longer pending</source>
        <translation>该提现已不在待处理状态</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="72"/>
        <source>Insufficient frozen balance</source>
        <translation>冻结余额不足</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="75"/>
        <source>Purchase is not enabled for this token</source>
        <translation>该代币暂未开放购买</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="76"/>
        <source>Token price is temporarily unavailable</source>
        <translation>代币价格暂时不可用</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="77"/>
        <source>The fee has changed, please refresh and try again</source>
        <translation>手续费已变化，请刷新后重试</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="78"/>
        <source>Address not found</source>
        <translation>未找到地址</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="79"/>
        <source>This address is already in your address book</source>
        <translation>该地址已在地址簿中</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="80"/>
        <source>Address book limit reached</source>
        <translation>地址簿已达上限</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="82"/>
        <source>This token is not supported on the selected network</source>
        <translation>所选网络不支持该代币</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="83"/>
        <source>Deposit is not enabled for this token</source>
        <translation>该代币暂未开放充值</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="84"/>
        <source>Plan not found</source>
        <translation>未找到套餐</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="85"/>
        <source>This plan is unavailable</source>
        <translation>该套餐暂不可用</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="87"/>
        <source>Membership not found</source>
        <translation>未找到会员</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="88"/>
        <source>Unsupported payment method</source>
        <translation>不支持的支付方式</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="89"/>
        <source>Redemption code not found</source>
        <translation>未找到兑换码</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="90"/>
        <source>This redemption code has already been used</source>
        <translation>该兑换码已被使用</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="91"/>
        <source>This redemption code is disabled</source>
        <translation>该兑换码已停用</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="92"/>
        <source>This redemption code has expired</source>
        <translation>该兑换码已过期</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="93"/>
        <source>Invalid redemption code</source>
        <translation>兑换码无效</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="94"/>
        <source>Staking tier not found</source>
        <translation>未找到质押等级</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="95"/>
        <source>This staking tier is sold out</source>
        <translation>该质押等级已售罄</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="96"/>
        <source>Staking package not found</source>
        <translation>未找到质押包</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="97"/>
        <source>This operation is not allowed for the package&apos;s status</source>
        <translation>当前质押包状态不允许此操作</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="98"/>
        <source>Earnings balance is insufficient</source>
        <translation>收益余额不足</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="99"/>
        <source>Invalid transfer amount</source>
        <translation>转账金额无效</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="100"/>
        <source>Could not calculate the redeem amount</source>
        <translation>无法计算赎回金额</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="101"/>
        <source>This staking tier is unavailable and cannot be renewed</source>
        <translation>该质押等级不可用，无法续期</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="102"/>
        <source>Amount must be greater than zero</source>
        <translation>金额必须大于零</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="103"/>
        <source>At least 1 node is required</source>
        <translation>至少需要 1 个节点</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="104"/>
        <source>Unsupported payment token</source>
        <translation>不支持的支付代币</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="105"/>
        <source>Not enough packages remaining in this tier</source>
        <translation>该等级剩余数量不足</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="106"/>
        <source>Quantity must be between 1 and 50</source>
        <translation>数量必须在 1 到 50 之间</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="107"/>
        <source>Stats not found</source>
        <translation>未找到统计数据</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="108"/>
        <source>Settings not found</source>
        <translation>未找到设置</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="109"/>
        <source>Unsupported language</source>
        <translation>不支持的语言</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="110"/>
        <source>Unsupported theme</source>
        <translation>不支持的主题</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="111"/>
        <source>Avatar file is too large (max 5MB)</source>
        <translation>头像文件过大（最大 5MB）</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="112"/>
        <source>Unsupported avatar format (JPG/PNG/WebP only)</source>
        <translation>不支持的头像格式（仅支持 JPG/PNG/WebP）</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="113"/>
        <source>Avatar upload failed</source>
        <translation>头像上传失败</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="115"/>
        <source>Nickname can only contain letters, numbers, and underscores</source>
        <translation>昵称只能包含字母、数字和下划线</translation>
    </message>
    <message>
        <location filename="../core/error/api_error_codes.cpp" line="116"/>
        <source>Notification not found</source>
        <translation>未找到通知</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../core/error/failure_helpers.cpp" line="49"/>
        <location filename="../core/error/failure_helpers.cpp" line="57"/>
        <source>Something went wrong</source>
        <translation>出错了，请稍后重试</translation>
    </message>
    <message>
        <location filename="../core/error/failure_helpers.cpp" line="51"/>
        <source>Session expired</source>
        <translation>登录已过期</translation>
    </message>
    <message>
        <location filename="../core/error/failure_helpers.cpp" line="53"/>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
</context>
<context>
    <name>SessionExpiredHandler</name>
    <message>
        <location filename="../core/utils/session_expired_handler.cpp" line="91"/>
        <source>Session expired, please log in again</source>
        <translation>登录已过期，请重新登录</translation>
    </message>
</context>
</TS>
