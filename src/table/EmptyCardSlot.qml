import QtQuick
import Quillmar

// The place of a pile without cards: a card-sized translucent dark blue box with a thin teal
// edge, optionally marked with a suit symbol (the foundations). Reports taps only when
// `tapEnabled`.
Rectangle {
    id: slot

    property bool showSuit: false
    // 0 hearts ... 3 spades; -1 for none.
    property int suit: -1
    property bool tapEnabled: false

    signal tapped()

    width: 60
    height: width / CardMetrics.widthToHeight
    radius: 8
    color: Theme.slotFill
    border.width: 1
    border.color: Theme.slotEdge

    Text {
        anchors.centerIn: parent
        visible: slot.showSuit && slot.suit >= 0 && slot.suit <= 3
        text: visible ? ["\u2665", "\u2666", "\u2663", "\u2660"][slot.suit] : ""
        color: Theme.slotMark
        font.pixelSize: Math.max(1, slot.width / 2)
    }

    TapHandler {
        enabled: slot.tapEnabled
        onTapped: slot.tapped()
    }
}
