import QtQml

// One button of an AppDialog. Plain JS objects with the same fields work as well:
//   { label: qsTr("Delete"), onPressed: function() {...}, popOnTap: true, isDestructive: true }
QtObject {
    property string label
    property var onPressed: null
    // The dialog closes before onPressed runs (false only for an action that keeps it open).
    property bool popOnTap: true
    property bool isPrimary: false
    property bool isDestructive: false
}
