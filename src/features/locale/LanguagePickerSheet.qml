import QtQuick
import Orva

// The language picker: the three languages, the current one selected. A tap only marks the pending
// choice; "Confirm" applies it and closes the sheet. Closing the sheet any other way changes nothing.
AppSheetContainer {
    id: root
    objectName: "languagePickerSheet"
    property QtObject localeCubit: Di.get("LocaleCubit")
    property string pending: "en"
    signal done(var result)
    title: qsTr("Language")

    Component.onCompleted: pending = localeCubit ? localeCubit.locale : "en"

    Repeater {
        model: root.localeCubit ? root.localeCubit.supportedOptions : []
        AppSheetOptionTile {
            objectName: "language_" + modelData.code
            title: modelData.name
            selected: modelData.code === root.pending
            onTapped: root.pending = modelData.code
        }
    }

    AppButton {
        objectName: "confirmLanguageButton"
        width: parent ? parent.width : implicitWidth
        height: 48
        text: qsTr("Confirm")
        onClicked: {
            if (root.localeCubit)
                root.localeCubit.setLocale(root.pending)
            if (root.sheet)
                root.sheet.close(undefined)
            else
                root.done(undefined)
        }
    }
}
