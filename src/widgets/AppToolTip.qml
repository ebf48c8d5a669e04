import QtQuick
import QtQuick.Controls
import Quillmar

// A tooltip in the palette: light text on deep teal (9:1). Shown while its button is hovered
// and the pointer is in the window.
ToolTip {
    id: tip

    delay: 600
    topPadding: 6
    bottomPadding: 6
    leftPadding: 10
    rightPadding: 10

    contentItem: Text {
        text: tip.text
        font.family: Theme.bodyFont
        font.pixelSize: 13
        color: Theme.lightText
    }

    background: Rectangle {
        color: Theme.deepTeal
        radius: 4
    }
}
