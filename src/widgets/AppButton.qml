pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmar

// The app's push button: a Button that also answers Return and Enter (Qt's press on Space
// only), marks keyboard focus with a FocusRing, and carries the SoftwareFallback of its
// background. A screen sets what the button says and does, and, where it differs from the
// default, the ring's look and whether the software renderer draws a shadow.
Button {
    id: button

    // The focus ring (see FocusRing): its ink, its gap outside the button and its corners.
    property alias focusInk: ring.ink
    property alias focusGap: ring.gap
    property alias focusRadius: ring.radius
    // Under the software renderer: a plain shadow for a raised button (flat ones have none),
    // and the corners of the shadow and of the highlight that replaces the ripple.
    property alias softwareShadow: fallback.shadow
    property alias softwareRadius: fallback.radius
    readonly property alias focusRing: ring
    readonly property alias softwareFallback: fallback

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing {
        id: ring
        control: button
    }
    SoftwareFallback {
        id: fallback
        objectName: "softwareFallback"
        target: button.background
        control: button
        shadow: false
    }
}
