import QtQuick

// Gives `flickable` Qt's vertical scroll bar once its content is taller than its view, and keeps it
// from then on. The bar shows only while scrolling anyway; making it on demand keeps the controls
// library out of a start-up page whose content fits.
//   Flickable { id: scroller; ScrollBarOnDemand { flickable: scroller } }
QtObject {
    id: root
    required property Flickable flickable
    readonly property bool needed: flickable !== null && flickable.height > 0
                                   && flickable.contentHeight > flickable.height
    property Item bar: null

    function attach() {
        if (!needed || bar !== null)
            return
        const component = Qt.createComponent("qrc:/Orva/shared/VerticalScrollBar.qml")
        if (component.status !== Component.Ready) {
            console.warn("Scroll bar is not available:", component.errorString())
            return
        }
        bar = component.createObject(flickable, { target: flickable })
    }
    // Checked once the layout has settled: while a page is being laid out its view may briefly be
    // smaller than its content.
    onNeededChanged: if (needed) attachLater.start()
    Component.onCompleted: if (needed) attachLater.start()
    // A QtObject has no children; the timer lives in a property instead.
    readonly property Timer attachLater: Timer {
        interval: 0
        onTriggered: root.attach()
    }
}
