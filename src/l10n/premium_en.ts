<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BenefitsGrid</name>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="11"/>
        <source>Unlimited high-speed bandwidth</source>
        <translation>Unlimited high-speed bandwidth</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="12"/>
        <source>Access to all premium nodes</source>
        <translation>Access to all premium nodes</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="13"/>
        <source>Military-grade encryption</source>
        <translation>Military-grade encryption</translation>
    </message>
    <message>
        <location filename="../features/premium/BenefitsGrid.qml" line="14"/>
        <source>Priority connection &amp; support</source>
        <translation>Priority connection &amp; support</translation>
    </message>
</context>
<context>
    <name>CheckoutOrderRow</name>
    <message>
        <location filename="../features/premium/CheckoutOrderRow.qml" line="12"/>
        <source>Order</source>
        <translation>Order</translation>
    </message>
</context>
<context>
    <name>CheckoutPendingPage</name>
    <message>
        <location filename="../features/premium/CheckoutPendingPage.qml" line="62"/>
        <source>The payment page could not be opened</source>
        <translation>The payment page could not be opened</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutPendingPage.qml" line="96"/>
        <source>Waiting for payment</source>
        <translation>Waiting for payment</translation>
    </message>
</context>
<context>
    <name>CheckoutTerminalBody</name>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="16"/>
        <source>Payment confirmed</source>
        <translation>Payment confirmed</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="17"/>
        <source>We couldn&apos;t verify your membership yet. Check your connection and try again — your payment is safe.</source>
        <translation>We couldn&apos;t verify your membership yet. Check your connection and try again — your payment is safe.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="18"/>
        <source>Check again</source>
        <translation>Check again</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="20"/>
        <source>Checkout expired</source>
        <translation>Checkout expired</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="21"/>
        <source>The checkout window elapsed. Nothing was charged.</source>
        <translation>The checkout window elapsed. Nothing was charged.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="22"/>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="30"/>
        <source>Start a new checkout</source>
        <translation>Start a new checkout</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="24"/>
        <source>Payment failed</source>
        <translation>Payment failed</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="25"/>
        <source>The payment could not be completed.</source>
        <translation>The payment could not be completed.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="26"/>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="28"/>
        <source>Payment received — plan not activated</source>
        <translation>Payment received — plan not activated</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="29"/>
        <source>The amount received didn&apos;t match the plan price, so the plan was not activated. Please contact support with the order number above and we&apos;ll resolve it, or start a new checkout with the exact amount.</source>
        <translation>The amount received didn&apos;t match the plan price, so the plan was not activated. Please contact support with the order number above and we&apos;ll resolve it, or start a new checkout with the exact amount.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="32"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="33"/>
        <source>Something went wrong with this checkout. Please try again later.</source>
        <translation>Something went wrong with this checkout. Please try again later.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutTerminalBody.qml" line="34"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CheckoutWaitingBody</name>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="15"/>
        <source>Still confirming. We&apos;ll update this automatically once the payment confirms — you can safely leave this screen.</source>
        <translation>Still confirming. We&apos;ll update this automatically once the payment confirms — you can safely leave this screen.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="17"/>
        <source>Payment detected — confirming on-chain</source>
        <translation>Payment detected — confirming on-chain</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="18"/>
        <source>Confirmed — activating your membership</source>
        <translation>Confirmed — activating your membership</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="19"/>
        <source>Waiting for your payment</source>
        <translation>Waiting for your payment</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="26"/>
        <source>Send exactly this amount</source>
        <translation>Send exactly this amount</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="46"/>
        <source>Please transfer exactly the amount shown. Sending less will not activate the plan; any amount sent in excess is not refunded automatically. In either case, contact support with your order number and we will resolve it.</source>
        <translation>Please transfer exactly the amount shown. Sending less will not activate the plan; any amount sent in excess is not refunded automatically. In either case, contact support with your order number and we will resolve it.</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="91"/>
        <source>Reopen payment page</source>
        <translation>Reopen payment page</translation>
    </message>
    <message>
        <location filename="../features/premium/CheckoutWaitingBody.qml" line="98"/>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>ConfirmBillingPage</name>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="25"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="31"/>
        <source>Confirm billing</source>
        <translation>Confirm billing</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="49"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="51"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="53"/>
        <source>Your balance</source>
        <translation>Your balance</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="55"/>
        <source>After purchase</source>
        <translation>After purchase</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="69"/>
        <source>Confirm &amp; Pay</source>
        <translation>Confirm &amp; Pay</translation>
    </message>
    <message>
        <location filename="../shared/billing/ConfirmBillingPage.qml" line="79"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConfirmSubscriptionSheet</name>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="9"/>
        <source>Confirm Subscription</source>
        <translation>Confirm Subscription</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="18"/>
        <source>You will be redirected to a secure payment page. The order is valid for 15 minutes.</source>
        <translation>You will be redirected to a secure payment page. The order is valid for 15 minutes.</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="33"/>
        <source>Billing Period</source>
        <translation>Billing Period</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="35"/>
        <source>Payment method</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="36"/>
        <source>Crypto (USDT)</source>
        <translation>Crypto (USDT)</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="39"/>
        <source>USDT amount</source>
        <translation>USDT amount</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="59"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/premium/ConfirmSubscriptionSheet.qml" line="66"/>
        <source>Create Order</source>
        <translation>Create Order</translation>
    </message>
</context>
<context>
    <name>LegalFooter</name>
    <message>
        <location filename="../features/premium/LegalFooter.qml" line="13"/>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <location filename="../features/premium/LegalFooter.qml" line="22"/>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
</context>
<context>
    <name>OrderCard</name>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="76"/>
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="76"/>
        <source>Admin Grant</source>
        <translation>Admin Grant</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="77"/>
        <source>Billing Period</source>
        <translation>Billing Period</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderCard.qml" line="77"/>
        <source>%n day(s)</source>
        <translation><numerusform>%n day</numerusform><numerusform>%n days</numerusform></translation>
    </message>
    <message>
        <location filename="../features/premium/OrderCard.qml" line="78"/>
        <source>Created At</source>
        <translation>Created At</translation>
    </message>
</context>
<context>
    <name>OrderDetailsSheet</name>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="8"/>
        <source>Order Details</source>
        <translation>Order Details</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="15"/>
        <source>Order Number</source>
        <translation>Order Number</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="16"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="17"/>
        <source>Billing Period</source>
        <translation>Billing Period</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderDetailsSheet.qml" line="17"/>
        <source>%n day(s)</source>
        <translation><numerusform>%n day</numerusform><numerusform>%n days</numerusform></translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="18"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="19"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="20"/>
        <source>Created At</source>
        <translation>Created At</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderDetailsSheet.qml" line="22"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>OrderHistoryPage</name>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="16"/>
        <source>All Orders</source>
        <translation>All Orders</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="56"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="73"/>
        <source>No orders yet</source>
        <translation>No orders yet</translation>
    </message>
    <message>
        <location filename="../features/premium/OrderHistoryPage.qml" line="106"/>
        <source>Order History</source>
        <translation>Order History</translation>
    </message>
    <message numerus="yes">
        <location filename="../features/premium/OrderHistoryPage.qml" line="116"/>
        <source>%n order(s)</source>
        <translation><numerusform>%n order</numerusform><numerusform>%n orders</numerusform></translation>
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
        <translation>A secure, fast, and stable private network</translation>
    </message>
</context>
<context>
    <name>PremiumTexts</name>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="11"/>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="13"/>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="15"/>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="17"/>
        <source>Refunded</source>
        <translation>Refunded</translation>
    </message>
    <message>
        <location filename="../features/premium/premium_texts.cpp" line="37"/>
        <source>Free</source>
        <translation>Free</translation>
    </message>
</context>
<context>
    <name>SubscriptionPage</name>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="20"/>
        <source>Crypto payment is temporarily unavailable</source>
        <translation>Crypto payment is temporarily unavailable</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="22"/>
        <location filename="../features/premium/SubscriptionPage.qml" line="120"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="36"/>
        <source>Order still pending</source>
        <translation>Order still pending</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="37"/>
        <source>You already have a crypto order waiting for payment. Creating a new one abandons it — if you&apos;ve paid the old order, don&apos;t start a new one.</source>
        <translation>You already have a crypto order waiting for payment. Creating a new one abandons it — if you&apos;ve paid the old order, don&apos;t start a new one.</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="40"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="41"/>
        <source>Create new</source>
        <translation>Create new</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="61"/>
        <source>Go Premium</source>
        <translation>Go Premium</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="67"/>
        <source>Order History</source>
        <translation>Order History</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="100"/>
        <source>Premium benefits</source>
        <translation>Premium benefits</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="137"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionPage.qml" line="139"/>
        <source>Subscribe</source>
        <translation>Subscribe</translation>
    </message>
</context>
<context>
    <name>SubscriptionSuccessPage</name>
    <message numerus="yes">
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="17"/>
        <source>%n day(s)</source>
        <translation><numerusform>%n day</numerusform><numerusform>%n days</numerusform></translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="68"/>
        <source>You&apos;re Premium!</source>
        <translation>You&apos;re Premium!</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="78"/>
        <source>Premium is now active on your account.</source>
        <translation>Premium is now active on your account.</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="94"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="96"/>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="109"/>
        <source>USDT amount</source>
        <translation>USDT amount</translation>
    </message>
    <message>
        <location filename="../features/premium/SubscriptionSuccessPage.qml" line="117"/>
        <source>Start exploring</source>
        <translation>Start exploring</translation>
    </message>
</context>
<context>
    <name>TokenSubscriptionBody</name>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="15"/>
        <source>%1 USDT / month</source>
        <translation>%1 USDT / month</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="34"/>
        <source>Payment awaiting confirmation — view</source>
        <translation>Payment awaiting confirmation — view</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="51"/>
        <source>Billing Period</source>
        <translation>Billing Period</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="96"/>
        <source>Payment unavailable</source>
        <translation>Payment unavailable</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="104"/>
        <source>Couldn&apos;t load payment methods.</source>
        <translation>Couldn&apos;t load payment methods.</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="119"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="136"/>
        <source>Payment method</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="147"/>
        <source>Crypto (USDT)</source>
        <translation>Crypto (USDT)</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="167"/>
        <source>USDT amount</source>
        <translation>USDT amount</translation>
    </message>
    <message>
        <location filename="../features/premium/TokenSubscriptionBody.qml" line="192"/>
        <source>Only send USDT through the selected network. Using another network may result in permanent loss.</source>
        <translation>Only send USDT through the selected network. Using another network may result in permanent loss.</translation>
    </message>
</context>
</TS>
