import QtQuick
import QtQuick.Templates as T
import Quillmar

// The mark of the control that has the keyboard's focus: a ring a little outside the control,
// shown only when the focus came from the keyboard (Tab, Shift+Tab), never after a click. Put
// it inside the control it marks.
Rectangle {
    id: ring

    // The control to mark (the ring's parent).
    required property T.Control control
    // Bright cyan reads on the dark screens; the pale screens take deep teal.
    property color ink: Theme.brightCyan
    property real gap: 3

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -gap
    visible: control !== null && control.visualFocus
    radius: 8 + gap
    color: Theme.none
    border.width: 2
    border.color: ink
}
