<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddressBookPage</name>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="47"/>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="52"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="48"/>
        <source>Are you sure you want to delete this saved address?</source>
        <translation>确定要删除此保存的地址吗？</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="51"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="58"/>
        <source>Address deleted</source>
        <translation>地址已删除</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="60"/>
        <source>Something went wrong</source>
        <translation>出错了，请稍后重试</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="72"/>
        <source>Address book</source>
        <translation>地址簿</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="85"/>
        <source>Add address</source>
        <translation>添加地址</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="98"/>
        <source>Search by label or address</source>
        <translation>按标签或地址搜索</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="145"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="158"/>
        <source>No saved addresses yet</source>
        <translation>暂无保存的地址</translation>
    </message>
</context>
<context>
    <name>AddressEntryDialog</name>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="61"/>
        <source>Please enter a label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="62"/>
        <source>Please enter an address</source>
        <translation>请输入地址</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="63"/>
        <source>Please select a network</source>
        <translation>请选择网络</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="69"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="83"/>
        <source>Something went wrong</source>
        <translation>出错了，请稍后重试</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="81"/>
        <source>Address saved</source>
        <translation>地址已保存</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="108"/>
        <source>Edit address</source>
        <translation>编辑地址</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="108"/>
        <source>Add address</source>
        <translation>添加地址</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="114"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="119"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="124"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="129"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="135"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="139"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="144"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="160"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="166"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="172"/>
        <source>Token</source>
        <translation>代币</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="181"/>
        <source>Only the label can be changed. To edit the address, network or token, delete this entry and add a new one.</source>
        <translation>仅可修改标签。如需更改地址、网络或代币，请删除此条目后重新添加。</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="194"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="201"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DateRangeSheet</name>
    <message>
        <location filename="../features/wallet/widgets/DateRangeSheet.qml" line="10"/>
        <source>Select time</source>
        <translation>选择时间</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/DateRangeSheet.qml" line="167"/>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>DepositPage</name>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="30"/>
        <location filename="../features/wallet/DepositPage.qml" line="38"/>
        <source>Address copied</source>
        <translation>地址已复制</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="36"/>
        <source>My %1 (%2) deposit address:</source>
        <extracomment>%1 token symbol, %2 network label; the address follows on the next line</extracomment>
        <translation>我的 %1（%2）充值地址：</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="45"/>
        <source>Deposit</source>
        <translation>充值</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="67"/>
        <location filename="../features/wallet/DepositPage.qml" line="77"/>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="79"/>
        <location filename="../features/wallet/DepositPage.qml" line="88"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="84"/>
        <source>Select network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="177"/>
        <source>Only send %1 to this address. Sending any other asset may result in permanent loss.</source>
        <extracomment>%1 is the token symbol</extracomment>
        <translation>请仅向此地址转入 %1。转入其他资产可能导致永久损失。</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="188"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
</context>
<context>
    <name>TokenHistoryPage</name>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="18"/>
        <source>%1 history</source>
        <extracomment>%1 is the token symbol; the word order differs by language</extracomment>
        <translation>%1 记录</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="21"/>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="22"/>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="61"/>
        <source>Select time</source>
        <translation>选择时间</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="101"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="102"/>
        <source>Deposit</source>
        <translation>充值</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="103"/>
        <source>Withdraw</source>
        <translation>提现</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="104"/>
        <source>Earn</source>
        <translation>收益</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="105"/>
        <source>Purchase</source>
        <translation>购买</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="106"/>
        <source>Transfer</source>
        <translation>转账</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="107"/>
        <source>Redeem</source>
        <translation>赎回</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="109"/>
        <source>Adjustment</source>
        <translation>调整</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="159"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="171"/>
        <source>No transactions for this token yet</source>
        <translation>该代币暂无交易记录</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <location filename="../features/wallet/widgets/WalletSelector.qml" line="9"/>
        <source>Loading…</source>
        <translation>加载中…</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletSelector.qml" line="11"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>WalletTransactionCard</name>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="22"/>
        <source>Deposit</source>
        <translation>充值</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="23"/>
        <source>Withdraw</source>
        <translation>提现</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="24"/>
        <source>Earn</source>
        <translation>收益</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="25"/>
        <source>Purchase</source>
        <translation>购买</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="26"/>
        <source>Transfer</source>
        <translation>转账</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="27"/>
        <source>Redeem</source>
        <translation>赎回</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="28"/>
        <source>Adjustment (credit)</source>
        <translation>调整（增加）</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="29"/>
        <source>Adjustment (debit)</source>
        <translation>调整（扣减）</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="30"/>
        <source>Adjustment</source>
        <translation>调整</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="31"/>
        <source>Transaction</source>
        <translation>交易</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="37"/>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="38"/>
        <source>Pending</source>
        <translation>处理中</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="39"/>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="139"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="140"/>
        <source>Tx hash</source>
        <translation>交易哈希</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="141"/>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="142"/>
        <source>From</source>
        <translation>来自</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="155"/>
        <source>View on explorer</source>
        <translation>在区块浏览器查看</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="218"/>
        <source>Address copied</source>
        <translation>地址已复制</translation>
    </message>
</context>
<context>
    <name>WithdrawConfirmPage</name>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="20"/>
        <source>Could not find your email address. Please try again later.</source>
        <translation>未找到您的邮箱地址，请稍后再试。</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="21"/>
        <source>Enter the 6-digit code</source>
        <translation>请输入 6 位验证码</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="22"/>
        <source>This code no longer matches your withdrawal. Request a new code.</source>
        <translation>此验证码与您的提现信息不再匹配，请重新获取验证码。</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="36"/>
        <source>Network fee changed</source>
        <translation>网络手续费已变更</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="36"/>
        <source>The fee was updated. Please review and submit again.</source>
        <translation>手续费已更新，请确认后重新提交。</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="39"/>
        <source>Withdrawal request submitted</source>
        <translation>提现申请已提交</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="49"/>
        <source>Confirm withdrawal</source>
        <translation>确认提现</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="78"/>
        <source>You will receive %1 %2</source>
        <extracomment>%1 amount, %2 token symbol</extracomment>
        <translation>您将收到 %1 %2</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="89"/>
        <source>via %1</source>
        <extracomment>%1 is the network id</extracomment>
        <translation>通过 %1</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="107"/>
        <source>RECIPIENT</source>
        <translation>收款方</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="136"/>
        <source>Amount received</source>
        <translation>实际到账金额</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="142"/>
        <source>Network fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="149"/>
        <source>Total deduction</source>
        <translation>共计扣除</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="156"/>
        <source>Sending code…</source>
        <translation>正在发送验证码…</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="156"/>
        <source>Enter the code sent to your email</source>
        <translation>请输入发送至您邮箱的验证码</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="165"/>
        <source>6-digit code</source>
        <translation>6位验证码</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="180"/>
        <source>Resend code</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>重新发送验证码</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="180"/>
        <source>Resend in %1s</source>
        <translation>%1秒后重新发送</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="197"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>WithdrawPage</name>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="74"/>
        <source>Withdraw</source>
        <translation>提现</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="96"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="104"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="107"/>
        <source>Token</source>
        <translation>代币</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="110"/>
        <source>Send to</source>
        <translation>发送至</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="120"/>
        <source>Recipient address</source>
        <translation>收款地址</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="145"/>
        <source>Invalid %1 address</source>
        <extracomment>%1 is the network&apos;s name</extracomment>
        <translation>%1 地址无效</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="153"/>
        <source>%1 network detected</source>
        <extracomment>%1 is the network&apos;s name</extracomment>
        <translation>已识别 %1 网络</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="156"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="174"/>
        <source>Select a network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="165"/>
        <source>Choose network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="167"/>
        <source>Select a token first</source>
        <translation>请先选择代币</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="169"/>
        <source>No networks available for %1</source>
        <extracomment>%1 is the token symbol</extracomment>
        <translation>%1 暂无可用网络</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="179"/>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="201"/>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="211"/>
        <source>Minimum withdrawal</source>
        <translation>最低提现</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="216"/>
        <source>Amount available</source>
        <translation>可用余额</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="223"/>
        <source>Remaining</source>
        <translation>剩余</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="232"/>
        <source>Minimum withdrawal is %1 %2</source>
        <extracomment>%1 minimum amount, %2 token symbol</extracomment>
        <translation>最低提现金额为 %1 %2</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="240"/>
        <source>Insufficient balance: %1 %2 needed, %3 available</source>
        <extracomment>%1 amount plus fee, %2 token symbol, %3 available amount</extracomment>
        <translation>余额不足：需要 %1 %2，可用 %3</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="256"/>
        <source>Save this address to my address book</source>
        <translation>将此地址保存到我的地址簿</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="283"/>
        <source>Amount received</source>
        <translation>实际到账金额</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="293"/>
        <source>Network fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="323"/>
        <source>Total deduction</source>
        <translation>共计扣除</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="330"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
</TS>
