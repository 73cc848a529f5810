import QtQuick
import QtQuick.Window

Window {
    width: 900
    height: 700
    visible: true
    title: "ORVA VPN"
    color: "#0b0f14"
}
