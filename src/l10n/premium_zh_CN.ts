<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BenefitsGrid</name>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="11"/>
        <source>Unlimited high-speed bandwidth</source>
        <translation>无限高速带宽</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="12"/>
        <source>Access to all premium nodes</source>
        <translation>访问所有高级节点</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="13"/>
        <source>Military-grade encryption</source>
        <translation>军用级加密</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="14"/>
        <source>Priority connection &amp; support</source>
        <translation>优先连接与支持</translation>
    </message>
</context>
<context>
    <name>CheckoutOrderRow</name>
    <message>
        <location filename="../features/premium/CheckoutOrderRow.qml" line="12"/>
        <source>Order</source>
        <translation>订单</translation>
    </message>
</context>
<context>
    <name>CheckoutPendingPage</name>
    <message>
        <location filename="../features/premium/CheckoutPendingPage.qml" line="62"/>
        <source>The payment page could not be opened</source>
        <translation>无法打开支付页面</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutPendingPage.qml" line="96"/>
        <source>Waiting for payment</source>
        <translation>等待付款</translation>
    </message>
</context>
<context>
    <name>CheckoutTerminalBody</name>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="16"/>
        <source>Payment confirmed</source>
        <translation>付款已确认</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="17"/>
        <source>We couldn&apos;t verify your membership yet. Check your connection and try again — your payment is safe.</source>
        <translation>暂时无法验证您的会员资格。请检查网络后重试 — 您的付款是安全的。</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="18"/>
        <source>Check again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="20"/>
        <source>Checkout expired</source>
        <translation>支付已过期</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="21"/>
        <source>The checkout window elapsed. Nothing was charged.</source>
        <translation>支付时限已过，未产生任何扣款。</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="22"/>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="30"/>
        <source>Start a new checkout</source>
        <translation>发起新的支付</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="24"/>
        <source>Payment failed</source>
        <translation>支付失败</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="25"/>
        <source>The payment could not be completed.</source>
        <translation>无法完成支付。</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="26"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="28"/>
        <source>Payment received — plan not activated</source>
        <translation>已收到付款 — 套餐未激活</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="29"/>
        <source>The amount received didn&apos;t match the plan price, so the plan was not activated. Please contact support with the order number above and we&apos;ll resolve it, or start a new checkout with the exact amount.</source>
        <translation>收到的金额与套餐价格不符，因此套餐未激活。请携带上方的订单号联系客服处理，或按准确金额发起新的支付。</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="32"/>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="33"/>
        <source>Something went wrong with this checkout. Please try again later.</source>
        <translation>此次支付出现问题，请稍后再试。</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="34"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CheckoutWaitingBody</name>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="15"/>
        <source>Still confirming. We&apos;ll update this automatically once the payment confirms — you can safely leave this screen.</source>
        <translation>仍在确认中。付款确认后我们会自动更新 — 您可以放心离开此页面。</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="17"/>
        <source>Payment detected — confirming on-chain</source>
        <translation>已检测到付款 — 正在链上确认</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="18"/>
        <source>Confirmed — activating your membership</source>
        <translation>已确认 — 正在激活会员</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="19"/>
        <source>Waiting for your payment</source>
        <translation>等待您付款</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="26"/>
        <source>Send exactly this amount</source>
        <translation>请准确发送此金额</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="46"/>
        <source>Please transfer exactly the amount shown. Sending less will not activate the plan; any amount sent in excess is not refunded automatically. In either case, contact support with your order number and we will resolve it.</source>
        <translation>请准确转账所示金额。少付将无法激活套餐；多付的金额不会自动退还。无论哪种情况，请携带订单号联系客服，我们会为您处理。</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="91"/>
        <source>Reopen payment page</source>
        <translation>重新打开支付页面</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="98"/>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>ConfirmBillingPage</name>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="25"/>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="31"/>
        <source>Confirm billing</source>
        <translation>确认账单</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="49"/>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="51"/>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="53"/>
        <source>Your balance</source>
        <translation>您的余额</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="55"/>
        <source>After purchase</source>
        <translation>购买后</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="69"/>
        <source>Confirm &amp; Pay</source>
        <translation>确认并支付</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="79"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ConfirmSubscriptionSheet</name>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="9"/>
        <source>Confirm Subscription</source>
        <translation>确认订阅</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="18"/>
        <source>You will be redirected to a secure payment page. The order is valid for 15 minutes.</source>
        <translation>您将被跳转到安全的支付页面。订单有效期为 15 分钟。</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="33"/>
        <source>Billing Period</source>
        <translation>计费周期</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="35"/>
        <source>Payment method</source>
        <translation>支付方式</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="36"/>
        <source>Crypto (USDT)</source>
        <translation>加密货币 (USDT)</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="39"/>
        <source>USDT amount</source>
        <translation>USDT 金额</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="59"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="66"/>
        <source>Create Order</source>
        <translation>创建订单</translation>
    </message>
</context>
<context>
    <name>LegalFooter</name>
    <message>
        <location filename="../features/premium/LegalFooter.qml" line="13"/>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <location filename="../features/premium/LegalFooter.qml" line="22"/>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
</context>
<context>
    <name>OrderCard</name>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="76"/>
        <source>Payment Method</source>
        <translation>支付方式</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="76"/>
        <source>Admin Grant</source>
        <translation>管理员赠送</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="77"/>
        <source>Billing Period</source>
        <translation>计费周期</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderCard.qml" line="77"/>
        <source>%n day(s)</source>
        <translation><numerusform>%n 天</numerusform></translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="78"/>
        <source>Created At</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>OrderDetailsSheet</name>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="8"/>
        <source>Order Details</source>
        <translation>订单详情</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="15"/>
        <source>Order Number</source>
        <translation>订单号</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="16"/>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="17"/>
        <source>Billing Period</source>
        <translation>计费周期</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderDetailsSheet.qml" line="17"/>
        <source>%n day(s)</source>
        <translation><numerusform>%n 天</numerusform></translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="18"/>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="19"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="20"/>
        <source>Created At</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="22"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>OrderHistoryPage</name>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="16"/>
        <source>All Orders</source>
        <translation>全部订单</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="56"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="73"/>
        <source>No orders yet</source>
        <translation>暂无订单</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="106"/>
        <source>Order History</source>
        <translation>订单记录</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderHistoryPage.qml" line="116"/>
        <source>%n order(s)</source>
        <translation><numerusform>%n 个订单</numerusform></translation>
    </message>
</context>
<context>
    <name>PremiumHero</name>
    <message>
        <location filename="../features/premium/PremiumHero.qml" line="25"/>
        <source>ORVA Premium</source>
        <translation>ORVA 高级版</translation>
    </message>
    <message>
        <location filename="../features/premium/PremiumHero.qml" line="34"/>
        <source>A secure, fast, and stable private network</source>
        <translation>安全、快速、稳定的私人网络</translation>
    </message>
</context>
<context>
    <name>PremiumTexts</name>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="11"/>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="13"/>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="15"/>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="17"/>
        <source>Refunded</source>
        <translation>已退款</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="37"/>
        <source>Free</source>
        <translation>免费</translation>
    </message>
</context>
<context>
    <name>SubscriptionPage</name>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="20"/>
        <source>Crypto payment is temporarily unavailable</source>
        <translation>加密货币支付暂不可用</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="22"/>
        <location filename="../features/premium/SubscriptionPage.qml" line="120"/>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="36"/>
        <source>Order still pending</source>
        <translation>订单仍在等待</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="37"/>
        <source>You already have a crypto order waiting for payment. Creating a new one abandons it — if you&apos;ve paid the old order, don&apos;t start a new one.</source>
        <translation>您已有一笔待付款的加密货币订单。新建订单将放弃该订单 — 如果您已支付旧订单，请不要新建。</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="40"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="41"/>
        <source>Create new</source>
        <translation>新建</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="61"/>
        <source>Go Premium</source>
        <translation>升级高级版</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="67"/>
        <source>Order History</source>
        <translation>订单记录</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="100"/>
        <source>Premium benefits</source>
        <translation>高级版权益</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="137"/>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="139"/>
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
</context>
<context>
    <name>SubscriptionSuccessPage</name>
    <message numerus="yes">
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="17"/>
        <source>%n day(s)</source>
        <translation><numerusform>%n 天</numerusform></translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="68"/>
        <source>You&apos;re Premium!</source>
        <translation>您已是高级会员！</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="78"/>
        <source>Premium is now active on your account.</source>
        <translation>您的账户已开通高级版。</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="94"/>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="96"/>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="109"/>
        <source>USDT amount</source>
        <translation>USDT 金额</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="117"/>
        <source>Start exploring</source>
        <translation>开始探索</translation>
    </message>
</context>
<context>
    <name>TokenSubscriptionBody</name>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="15"/>
        <source>%1 USDT / month</source>
        <translation>%1 USDT / 月</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="34"/>
        <source>Payment awaiting confirmation — view</source>
        <translation>付款待确认 — 查看</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="51"/>
        <source>Billing Period</source>
        <translation>计费周期</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="96"/>
        <source>Payment unavailable</source>
        <translation>支付不可用</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="104"/>
        <source>Couldn&apos;t load payment methods.</source>
        <translation>无法加载支付方式。</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="119"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="136"/>
        <source>Payment method</source>
        <translation>支付方式</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="147"/>
        <source>Crypto (USDT)</source>
        <translation>加密货币 (USDT)</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="167"/>
        <source>USDT amount</source>
        <translation>USDT 金额</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="192"/>
        <source>Only send USDT through the selected network. Using another network may result in permanent loss.</source>
        <translation>请仅通过所选网络发送 USDT。使用其他网络可能导致永久损失。</translation>
    </message>
</context>
</TS>
