import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmar

// The one form of every confirmation: a dark blue box with a title and a message, "Cancel"
// that only closes, and a confirming button that closes and then emits confirmed(). Esc and a
// tap beside the box are the same as "Cancel".
//
// From the keyboard: the confirming button has the focus when the box opens, Tab and Shift+Tab
// go between the two buttons, Space and Return press the one that has the focus.
Dialog {
    id: dialog

    property string message
    //: The confirming button of a question when the question names no other.
    property string confirmText: qsTr("OK")
    readonly property alias cancelButton: cancelButton
    readonly property alias confirmButton: confirmButton

    signal confirmed()

    onOpened: confirmButton.forceActiveFocus(Qt.OtherFocusReason)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, Math.max(280, (Overlay.overlay ? Overlay.overlay.width : 448) - 48))
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 20
    bottomPadding: 8

    background: Rectangle {
        color: Theme.darkBlue
        radius: 28
    }

    // The title wraps within the dialog's own width, which is set outright; the header takes
    // its height from the title. A wrapping label used as the header itself would be sized by
    // the dialog while the dialog sizes itself by it.
    header: Item {
        implicitHeight: titleLabel.implicitHeight

        Label {
            id: titleLabel
            width: dialog.width
            text: dialog.title
            color: Theme.lightText
            font.pixelSize: 24
            wrapMode: Text.Wrap
            leftPadding: 24
            rightPadding: 24
            topPadding: 24
        }
    }

    // The message's height is given outright: a wrapping label that the dialog sizes itself by
    // would be asked for its natural width, which re-lays it out in the middle of the sizing.
    contentHeight: messageLabel.implicitHeight

    footer: Item {
        implicitHeight: buttons.implicitHeight + 16
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            spacing: 8

            AppButton {
                id: cancelButton
                //: Button of every confirming question: close it and do nothing.
                text: qsTr("Cancel")
                flat: true
                font.capitalization: Font.MixedCase
                font.weight: Font.Medium
                // Light mint: 5.1:1 on the dark blue, where mint gives 2.8:1.
                Material.foreground: Theme.mintOnDark
                KeyNavigation.tab: confirmButton
                KeyNavigation.backtab: confirmButton
                onClicked: dialog.close()
            }
            AppButton {
                id: confirmButton
                text: dialog.confirmText
                flat: true
                font.capitalization: Font.MixedCase
                font.weight: Font.Medium
                Material.foreground: Theme.lightText
                KeyNavigation.tab: cancelButton
                KeyNavigation.backtab: cancelButton
                onClicked: {
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }

    Label {
        id: messageLabel
        width: dialog.availableWidth
        text: dialog.message
        color: Theme.lightText
        font.pixelSize: 14
        lineHeight: 1.4
        wrapMode: Text.Wrap
    }
}
