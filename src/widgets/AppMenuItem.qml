pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmar

// The app's menu entry (the game menu's rows): an ItemDelegate that answers Return and Enter
// like Space, shows keyboard focus as its highlight, and carries the SoftwareFallback of its
// ripple.
ItemDelegate {
    id: entry

    readonly property alias softwareFallback: fallback

    highlighted: visualFocus
    Keys.onReturnPressed: entry.clicked()
    Keys.onEnterPressed: entry.clicked()

    SoftwareFallback {
        id: fallback
        objectName: "softwareFallback"
        target: entry.background
        control: entry
        shadow: false
        radius: 0
    }
}
