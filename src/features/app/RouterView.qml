import QtQuick
import Orva

// Shows the router's stack: the top entry's page is visible, the pages below stay alive (with
// their state) until they are popped or the stack is replaced. Pages come from the route table;
// a route whose page does not exist yet shows a placeholder titled with the route.
Item {
    id: view
    objectName: "routerView"
    property var hosts: ({})
    // The page item of the top entry (read by tests).
    property Item currentPage: null

    function sync() {
        const stack = AppRouter.stack
        const keep = {}
        for (let i = 0; i < stack.length; ++i) {
            const entry = stack[i]
            keep[entry.id] = true
            if (!hosts[entry.id])
                hosts[entry.id] = hostComponent.createObject(view, { entry: entry })
        }
        for (const id in hosts) {
            if (!keep[id]) {
                hosts[id].destroy()
                delete hosts[id]
            }
        }
        currentPage = null
        for (let j = 0; j < stack.length; ++j) {
            const host = hosts[stack[j].id]
            if (!host)
                continue
            const top = j === stack.length - 1
            host.z = j
            host.visible = top
            host.enabled = top
            if (top)
                currentPage = host.page
        }
    }

    Connections {
        target: AppRouter
        function onStackChanged() { view.sync() }
    }

    Component.onCompleted: {
        sync()
        AppRouter.start()
    }

    Component {
        id: hostComponent
        Item {
            id: host
            property var entry
            property Item page: null
            anchors.fill: parent

            Loader {
                anchors.fill: parent
                active: host.entry && host.entry.background
                sourceComponent: AppBackground {}
            }
            Item {
                id: slot
                anchors.fill: parent
            }
            Component.onCompleted: {
                page = AppRouter.createPage(entry.id, slot)
                if (page)
                    page.anchors.fill = slot
            }
        }
    }
}
