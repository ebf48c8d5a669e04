import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Asks for a deal number. "Deal" closes the dialog and emits accepted() with `number` set;
// it is enabled only for a whole number from 1 to 2147483647. "Cancel", Esc and a tap beside
// the box only close it.
Dialog {
    id: dialog

    readonly property int number: field.acceptableInput ? parseInt(field.text, 10) : 0
    readonly property alias field: field
    readonly property alias dealButton: dealButton

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, Math.max(280, (Overlay.overlay ? Overlay.overlay.width : 448) - 48))
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 20
    bottomPadding: 8
    title: "Play Deal #"

    onOpened: {
        field.text = ""
        field.forceActiveFocus()
    }

    background: Rectangle {
        color: "#05668D"
        radius: 28
    }

    header: Label {
        text: dialog.title
        color: "#FFFFF0"
        font.pixelSize: 24
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
    }

    contentHeight: field.implicitHeight

    TextField {
        id: field

        objectName: "dealNumberField"
        width: dialog.availableWidth
        placeholderText: "Deal number"
        inputMethodHints: Qt.ImhDigitsOnly
        validator: IntValidator {
            bottom: 1
            top: 2147483647
        }
        color: "#FFFFF0"
        placeholderTextColor: Qt.rgba(1, 1, 0.94, 0.6)
        Material.accent: "#00C49A"
        onAccepted: if (dealButton.enabled) dealButton.clicked()
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 16
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            spacing: 8

            Button {
                id: cancelButton
                text: "Cancel"
                flat: true
                font.capitalization: Font.MixedCase
                font.weight: Font.Medium
                Material.foreground: "#00C49A"
                onClicked: dialog.close()
                SoftwareFallback { target: cancelButton.background; control: cancelButton; shadow: false }
            }
            Button {
                id: dealButton
                objectName: "dealButton"
                text: "Deal"
                flat: true
                enabled: dialog.number > 0
                font.capitalization: Font.MixedCase
                font.weight: Font.Medium
                Material.foreground: "#FFFFF0"
                onClicked: {
                    dialog.close()
                    dialog.accepted()
                }
                SoftwareFallback { target: dealButton.background; control: dealButton; shadow: false }
            }
        }
    }
}
