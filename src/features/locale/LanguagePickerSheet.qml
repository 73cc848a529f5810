import QtQuick
import Orva

// The language picker: the three languages, the current one selected. A tap only marks the pending
// choice; "Confirm" applies it and closes the sheet. Closing the sheet any other way changes nothing.
AppSheetContainer {
    id: root
    objectName: "languagePickerSheet"
    property string pending: "en"
    signal done(var result)
    title: qsTr("Language")

    Component.onCompleted: pending = LocaleCubit.locale

    Repeater {
        model: LocaleCubit.supportedOptions
        // A row learns here whether it is the pending choice, and a tap makes it so.
        onItemAdded: (index, item) => {
            item.selected = Qt.binding(() => item.modelData.code === root.pending)
            item.tapped.connect(() => root.pending = item.modelData.code)
        }
        AppSheetOptionTile {
            id: languageTile
            required property var modelData
            objectName: "language_" + modelData.code
            title: modelData.name
        }
    }

    AppButton {
        objectName: "confirmLanguageButton"
        width: parent ? parent.width : implicitWidth
        height: 48
        text: qsTr("Confirm")
        onClicked: {
            LocaleCubit.setLocale(root.pending)
            if (root.sheet)
                root.sheet.close(undefined)
            else
                root.done(undefined)
        }
    }
}
