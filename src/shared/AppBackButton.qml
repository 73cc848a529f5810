import QtQuick
import Orva

// The app bar's back button. A tap asks the router to close the current page; a page that guards
// against leaving (unsaved changes) gets its chance to refuse.
SquareIconButton {
    objectName: "appBackButton"
    glyph: Icons.back
    iconSize: 24
    signal backRequested()
    onTapped: {
        backRequested()
        if (typeof AppRouter === "undefined" || !AppRouter)
            return
        if (typeof AppRouter.maybePop === "function")
            AppRouter.maybePop()
        else
            AppRouter.pop()
    }
}
