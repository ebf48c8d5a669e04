import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmar

// Asks for a deal number. "Deal" closes the dialog and emits accepted() with `number` set;
// it is enabled only for a whole number from 1 to 2147483647, digits only (white space around
// them, as a paste often brings, is fine). The line under the field says which deal "Deal"
// will play, or, while it is disabled, what the field needs: whatever was typed stays as it
// was, and is never read as some other number. "Cancel", Esc and a tap beside the box only
// close it.
Dialog {
    id: dialog

    readonly property int number: GameNotifier.dealNumberFromText(field.text)
    readonly property alias field: field
    readonly property alias dealButton: dealButton
    readonly property alias cancelButton: cancelButton
    readonly property alias helpText: helpLabel

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, Math.max(280, (Overlay.overlay ? Overlay.overlay.width : 448) - 48))
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 20
    bottomPadding: 8
    //: Title of the dialog that asks for a deal's number (verb + noun: play the deal with the number ...).
    title: qsTr("Play Deal #")

    onOpened: {
        field.text = ""
        field.forceActiveFocus()
    }

    background: Rectangle {
        color: Theme.darkBlue
        radius: 28
    }

    header: Label {
        text: dialog.title
        color: Theme.lightText
        font.pixelSize: 24
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
    }

    contentHeight: fieldColumn.implicitHeight

    Column {
        id: fieldColumn

        width: dialog.availableWidth
        spacing: 4

        TextField {
            id: field

            objectName: "dealNumberField"
            width: parent.width
            //: Grey hint in the empty number field: the number of a deal (noun).
            placeholderText: qsTr("Deal number")
            inputMethodHints: Qt.ImhDigitsOnly
            color: Theme.lightText
            placeholderTextColor: Theme.lightTextDim
            Material.accent: Theme.mint
            Accessible.description: helpLabel.text
            onAccepted: if (dealButton.enabled) dealButton.clicked()
        }

        Label {
            id: helpLabel

            objectName: "dealNumberHelp"
            width: parent.width
            //: Under the field: the number typed, as a deal's name.
            text: dialog.number > 0 ? qsTr("Deal #%1").arg(dialog.number)
                                      //: Under the empty field: the numbers a deal may have.
                                    : qsTr("Enter a number from %1 to %2").arg(Format.grouped(1)).arg(Format.grouped(2147483647))
            color: Theme.lightText
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 16
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            spacing: 8

            AppButton {
                id: cancelButton
                //: Button: close the dialog.
                text: qsTr("Cancel")
                flat: true
                font.capitalization: Font.MixedCase
                font.weight: Font.Medium
                Material.foreground: Theme.mintOnDark
                onClicked: dialog.close()
            }
            AppButton {
                id: dealButton
                objectName: "dealButton"
                //: Button (verb): deal and play the deal with the number typed.
                text: qsTr("Deal")
                flat: true
                enabled: dialog.number > 0
                font.capitalization: Font.MixedCase
                font.weight: Font.Medium
                Material.foreground: Theme.lightText
                onClicked: {
                    dialog.close()
                    dialog.accepted()
                }
            }
        }
    }
}
