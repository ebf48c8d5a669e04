pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmar

// The app's round icon button (the title bars' Back and Reset): a ToolButton that shows one
// tinted icon and its tooltip, answers Return and Enter like Space, marks keyboard focus with a
// round FocusRing, and carries the SoftwareFallback of its ripple.
ToolButton {
    id: button

    // The icon, as TintedIcon names it ("filled/refresh"), and its colour.
    property string iconName
    property color iconColor: Theme.deepTeal
    property real iconSize: 24
    // Shown while the button is hovered or has the keyboard's focus.
    property alias toolTipText: tip.text
    property alias focusInk: ring.ink
    readonly property alias toolTip: tip
    readonly property alias focusRing: ring
    readonly property alias softwareFallback: fallback

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    AppToolTip {
        id: tip
        visible: button.hovered || button.visualFocus
    }
    contentItem: Item {
        TintedIcon {
            anchors.centerIn: parent
            name: button.iconName
            color: button.iconColor
            size: button.iconSize
        }
    }
    FocusRing {
        id: ring
        control: button
        ink: Theme.deepTeal
        gap: -2
        radius: width / 2
    }
    SoftwareFallback {
        id: fallback
        objectName: "softwareFallback"
        target: button.background
        control: button
        shadow: false
        roundHighlight: button.background.width * Math.SQRT2
    }
}
