import QtQuick
import QtQuick.Controls.Material.impl
import Quillmar

// What both end-of-game overlays share: a black veil over the whole page that takes every tap,
// drag and wheel turn, so that the table beneath does not react, and one dark blue card in its
// middle holding the overlay's column of content and, below it, two buttons.
//
// The overlay takes the keyboard while it is up: Tab and Shift+Tab go between its two buttons,
// Space presses the one that has the focus, and Return presses it too, or the right-hand
// button when neither has the focus.
FocusScope {
    id: overlay

    // The overlay's own lines, top to bottom, centred in the card.
    default property alias content: body.data
    property string leftText
    property string rightText
    property bool leftEnabled: true
    readonly property alias leftButton: leftButton
    readonly property alias rightButton: rightButton
    readonly property alias card: card

    signal leftClicked()
    signal rightClicked()

    component OverlayButton: AppButton {
        id: button

        property color fill
        property color ink

        leftPadding: 24
        rightPadding: 24
        topPadding: 16
        bottomPadding: 16
        font.pixelSize: 16
        font.weight: Font.Bold
        font.capitalization: Font.MixedCase
        Accessible.name: text

        contentItem: Text {
            text: button.text
            font: button.font
            color: button.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: button.down ? Qt.darker(button.fill, 1.12) : button.fill
            // A disabled button keeps its colours, faded.
            opacity: button.enabled ? 1 : 0.38
        }
    }

    // Return: the button that has the focus, else the right-hand one.
    function _pressDefault(): void {
        if (leftButton.activeFocus && leftButton.enabled)
            leftButton.clicked()
        else
            rightButton.clicked()
    }

    anchors.fill: parent
    Keys.onReturnPressed: overlay._pressDefault()
    Keys.onEnterPressed: overlay._pressDefault()
    // With neither button focused yet, Tab starts at the left one and Shift+Tab at the right.
    Keys.onTabPressed: (leftButton.enabled ? leftButton : rightButton).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: rightButton.forceActiveFocus(Qt.BacktabFocusReason)
    Component.onCompleted: overlay.forceActiveFocus(Qt.OtherFocusReason)

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    // Everything that reaches the veil stops here: mouse buttons and wheel, and touches.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }
    MultiPointTouchArea {
        anchors.fill: parent
        mouseEnabled: false
    }

    Rectangle {
        id: card
        objectName: "overlayCard"

        anchors.centerIn: parent
        // As wide as its texts and buttons ask, but never wider than the window: a long
        // title wraps instead.
        width: Math.min(Math.max(body.implicitWidth, buttons.implicitWidth) + 64,
                        Math.max(overlay.width - 32, buttons.implicitWidth + 64))
        height: body.implicitHeight + buttons.implicitHeight + 64
        radius: 16
        color: Theme.darkBlue
        layer.enabled: true
        layer.effect: ElevationEffect {
            elevation: 8
        }
        SoftwareFallback {
            target: card
            radius: card.radius
            depth: 3
        }

        Column {
            id: body
            x: 32
            y: 32
            width: parent.width - 64
        }

        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            y: body.y + body.implicitHeight
            spacing: 16

            OverlayButton {
                id: leftButton
                objectName: "overlayLeftButton"
                text: overlay.leftText
                enabled: overlay.leftEnabled
                KeyNavigation.tab: rightButton
                KeyNavigation.backtab: rightButton
                // Light text reaches 4.5:1 on deep teal (9.2:1), not on teal (4.4:1).
                fill: Theme.deepTeal
                ink: Theme.lightText
                onClicked: overlay.leftClicked()
            }
            OverlayButton {
                id: rightButton
                objectName: "overlayRightButton"
                text: overlay.rightText
                // Dark ink on mint: 7.6:1, where deep teal gives 4.1:1.
                fill: Theme.mint
                ink: Theme.onPale
                KeyNavigation.tab: leftButton.enabled ? leftButton : rightButton
                KeyNavigation.backtab: leftButton.enabled ? leftButton : rightButton
                onClicked: overlay.rightClicked()
            }
        }
    }
}
