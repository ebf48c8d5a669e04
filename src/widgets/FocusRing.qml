import QtQuick
import QtQuick.Controls
import Quillmar

// The mark of the control that has the keyboard's focus: a ring a little outside the control,
// shown only when the focus came from the keyboard (Tab, Shift+Tab), never after a click. Put
// it inside the control it marks.
Rectangle {
    id: ring

    // The control to mark; the ring's parent by default.
    property Control control: parent as Control
    // Bright cyan reads on the dark screens; the pale screens take deep teal.
    property color ink: Theme.brightCyan
    property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap
    visible: control !== null && control.visualFocus
    radius: 8 + gap
    color: "transparent"
    border.width: 2
    border.color: ink
}
