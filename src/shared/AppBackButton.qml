import QtQuick
import Orva

// The app bar's back button. A tap asks the router to close the current page; a page that guards
// against leaving (unsaved changes) gets its chance to refuse.
SquareIconButton {
    objectName: "appBackButton"
    glyph: Icons.back
    iconSize: 24
    // A page that guards against leaving passes a function that answers whether it may go now;
    // when it answers false the page takes care of leaving itself (e.g. after a confirmation).
    property var leaveGuard: null
    signal backRequested()
    onTapped: {
        backRequested()
        const guard = leaveGuard
        if (typeof guard === "function" && !guard())
            return
        if (typeof AppRouter === "undefined" || !AppRouter)
            return
        if (typeof AppRouter.maybePop === "function")
            AppRouter.maybePop()
        else
            AppRouter.pop()
    }
}
