import QtQuick
import Orva

// "Order Details": every field of one order.
AppSheetContainer {
    id: root
    objectName: "orderDetailsSheet"
    title: qsTr("Order Details")
    property var order: ({})
    signal done(var result)

    Column {
        width: parent ? parent.width : 0
        spacing: 12
        OrderInfoRow { strong: true; label: qsTr("Order Number"); value: root.order.orderNo || "" }
        OrderInfoRow { strong: true; label: qsTr("Plan"); value: root.order.planName || "" }
        OrderInfoRow { strong: true; label: qsTr("Billing Period"); value: qsTr("%n day(s)", "", root.order.durationDays || 0) }
        OrderInfoRow { strong: true; label: qsTr("Amount"); value: PremiumTexts.orderAmount(!!root.order.isAdminGrant, root.order.amount || "0", root.order.token || "", LanguageManager.language) }
        OrderInfoRow { objectName: "networkRow"; strong: true; visible: (root.order.network || "").length > 0; label: qsTr("Network"); value: Kit.networkShortLabel(root.order.network || "") }
        OrderInfoRow { strong: true; label: qsTr("Created At"); value: root.order.createdAt || "" }
        OrderInfoRow {
            label: qsTr("Status")
            trailing: OrderStatusBadge { status: root.order.status || "" }
        }
    }
}
