pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmar

// The app's switch: a Switch that answers Return and Enter like Space and carries the
// SoftwareFallback of its handle. Its keyboard focus is marked by whatever holds it (a
// settings row marks its whole card).
Switch {
    id: toggle

    // The Material switch's indicator, whose handle the fallback draws.
    readonly property var indicatorItem: indicator
    readonly property alias softwareFallback: fallback

    Keys.onReturnPressed: toggle.clicked()
    Keys.onEnterPressed: toggle.clicked()

    SoftwareFallback {
        id: fallback
        objectName: "softwareFallback"
        target: toggle.indicatorItem.handle
        control: toggle
        radius: 10
        // The switch's ripple is 28 wide and spreads to its corners.
        roundHighlight: 28 * Math.SQRT2
        highlightZ: 0
    }
}
