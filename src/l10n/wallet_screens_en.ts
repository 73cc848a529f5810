<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddressBookPage</name>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="47"/>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="52"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="48"/>
        <source>Are you sure you want to delete this saved address?</source>
        <translation>Are you sure you want to delete this saved address?</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="51"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="58"/>
        <source>Address deleted</source>
        <translation>Address deleted</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="60"/>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="72"/>
        <source>Address book</source>
        <translation>Address book</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="85"/>
        <source>Add address</source>
        <translation>Add address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="98"/>
        <source>Search by label or address</source>
        <translation>Search by label or address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="145"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressBookPage.qml" line="158"/>
        <source>No saved addresses yet</source>
        <translation>No saved addresses yet</translation>
    </message>
</context>
<context>
    <name>AddressEntryDialog</name>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="61"/>
        <source>Please enter a label</source>
        <translation>Please enter a label</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="62"/>
        <source>Please enter an address</source>
        <translation>Please enter an address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="63"/>
        <source>Please select a network</source>
        <translation>Please select a network</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="69"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="83"/>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="81"/>
        <source>Address saved</source>
        <translation>Address saved</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="108"/>
        <source>Edit address</source>
        <translation>Edit address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="108"/>
        <source>Add address</source>
        <translation>Add address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="114"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="119"/>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="124"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="129"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="135"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="139"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="144"/>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="160"/>
        <source>Network</source>
        <translation>Network</translation>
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
        <translation>Only the label can be changed. To edit the address, network or token, delete this entry and add a new one.</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="194"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../features/wallet/address_book/AddressEntryDialog.qml" line="201"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DateRangeSheet</name>
    <message>
        <location filename="../features/wallet/widgets/DateRangeSheet.qml" line="10"/>
        <source>Select time</source>
        <translation>Select time</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/DateRangeSheet.qml" line="167"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>DepositPage</name>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="30"/>
        <location filename="../features/wallet/DepositPage.qml" line="38"/>
        <source>Address copied</source>
        <translation>Address copied</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="36"/>
        <source>My %1 (%2) deposit address:</source>
        <extracomment>%1 token symbol, %2 network label; the address follows on the next line</extracomment>
        <translation>My %1 (%2) deposit address:</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="45"/>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="67"/>
        <location filename="../features/wallet/DepositPage.qml" line="77"/>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="79"/>
        <location filename="../features/wallet/DepositPage.qml" line="88"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="84"/>
        <source>Select network</source>
        <translation>Select network</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="177"/>
        <source>Only send %1 to this address. Sending any other asset may result in permanent loss.</source>
        <extracomment>%1 is the token symbol</extracomment>
        <translation>Only send %1 to this address. Sending any other asset may result in permanent loss.</translation>
    </message>
    <message>
        <location filename="../features/wallet/DepositPage.qml" line="188"/>
        <source>Share</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>TokenHistoryPage</name>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="18"/>
        <source>%1 history</source>
        <extracomment>%1 is the token symbol; the word order differs by language</extracomment>
        <translation>%1 history</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="21"/>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="22"/>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="61"/>
        <source>Select time</source>
        <translation>Select time</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="101"/>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="102"/>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="103"/>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="104"/>
        <source>Earn</source>
        <translation>Earn</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="105"/>
        <source>Purchase</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="106"/>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="107"/>
        <source>Redeem</source>
        <translation>Redeem</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="109"/>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="159"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../features/wallet/TokenHistoryPage.qml" line="171"/>
        <source>No transactions for this token yet</source>
        <translation>No transactions for this token yet</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <location filename="../features/wallet/widgets/WalletSelector.qml" line="9"/>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletSelector.qml" line="11"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>WalletTransactionCard</name>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="22"/>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="23"/>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="24"/>
        <source>Earn</source>
        <translation>Earn</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="25"/>
        <source>Purchase</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="26"/>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="27"/>
        <source>Redeem</source>
        <translation>Redeem</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="28"/>
        <source>Adjustment (credit)</source>
        <translation>Adjustment (credit)</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="29"/>
        <source>Adjustment (debit)</source>
        <translation>Adjustment (debit)</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="30"/>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="31"/>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="37"/>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="38"/>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="39"/>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="139"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="140"/>
        <source>Tx hash</source>
        <translation>Tx hash</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="141"/>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="142"/>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="155"/>
        <source>View on explorer</source>
        <translation>View on explorer</translation>
    </message>
    <message>
        <location filename="../features/wallet/widgets/WalletTransactionCard.qml" line="218"/>
        <source>Address copied</source>
        <translation>Address copied</translation>
    </message>
</context>
<context>
    <name>WithdrawConfirmPage</name>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="20"/>
        <source>Could not find your email address. Please try again later.</source>
        <translation>Could not find your email address. Please try again later.</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="21"/>
        <source>Enter the 6-digit code</source>
        <translation>Enter the 6-digit code</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="22"/>
        <source>This code no longer matches your withdrawal. Request a new code.</source>
        <translation>This code no longer matches your withdrawal. Request a new code.</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="36"/>
        <source>Network fee changed</source>
        <translation>Network fee changed</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="36"/>
        <source>The fee was updated. Please review and submit again.</source>
        <translation>The fee was updated. Please review and submit again.</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="39"/>
        <source>Withdrawal request submitted</source>
        <translation>Withdrawal request submitted</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="49"/>
        <source>Confirm withdrawal</source>
        <translation>Confirm withdrawal</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="78"/>
        <source>You will receive %1 %2</source>
        <extracomment>%1 amount, %2 token symbol</extracomment>
        <translation>You will receive %1 %2</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="89"/>
        <source>via %1</source>
        <extracomment>%1 is the network id</extracomment>
        <translation>via %1</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="107"/>
        <source>RECIPIENT</source>
        <translation>RECIPIENT</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="136"/>
        <source>Amount received</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="142"/>
        <source>Network fee</source>
        <translation>Network fee</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="149"/>
        <source>Total deduction</source>
        <translation>Total deduction</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="156"/>
        <source>Sending code…</source>
        <translation>Sending code…</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="156"/>
        <source>Enter the code sent to your email</source>
        <translation>Enter the code sent to your email</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="165"/>
        <source>6-digit code</source>
        <translation>6-digit code</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="180"/>
        <source>Resend code</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Resend code</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="180"/>
        <source>Resend in %1s</source>
        <translation>Resend in %1s</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawConfirmPage.qml" line="197"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>WithdrawPage</name>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="74"/>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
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
        <translation>Send to</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="120"/>
        <source>Recipient address</source>
        <translation>Recipient address</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="145"/>
        <source>Invalid %1 address</source>
        <extracomment>%1 is the network&apos;s name</extracomment>
        <translation>Invalid %1 address</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="153"/>
        <source>%1 network detected</source>
        <extracomment>%1 is the network&apos;s name</extracomment>
        <translation>%1 network detected</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="156"/>
        <location filename="../features/wallet/WithdrawPage.qml" line="174"/>
        <source>Select a network</source>
        <translation>Select a network</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="165"/>
        <source>Choose network</source>
        <translation>Choose network</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="167"/>
        <source>Select a token first</source>
        <translation>Select a token first</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="169"/>
        <source>No networks available for %1</source>
        <extracomment>%1 is the token symbol</extracomment>
        <translation>No networks available for %1</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="179"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="201"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="211"/>
        <source>Minimum withdrawal</source>
        <translation>Minimum withdrawal</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="216"/>
        <source>Amount available</source>
        <translation>Amount available</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="223"/>
        <source>Remaining</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="232"/>
        <source>Minimum withdrawal is %1 %2</source>
        <extracomment>%1 minimum amount, %2 token symbol</extracomment>
        <translation>Minimum withdrawal is %1 %2</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="240"/>
        <source>Insufficient balance: %1 %2 needed, %3 available</source>
        <extracomment>%1 amount plus fee, %2 token symbol, %3 available amount</extracomment>
        <translation>Insufficient balance: %1 %2 needed, %3 available</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="256"/>
        <source>Save this address to my address book</source>
        <translation>Save this address to my address book</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="283"/>
        <source>Amount received</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="293"/>
        <source>Network fee</source>
        <translation>Network fee</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="323"/>
        <source>Total deduction</source>
        <translation>Total deduction</translation>
    </message>
    <message>
        <location filename="../features/wallet/WithdrawPage.qml" line="330"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
</TS>
