pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// The four foundations side by side, each with 4 pixels of space to its left and right.
// Foundation i is built in suit i: hearts, diamonds, clubs, spades.
Row {
    id: row

    // Four list models (GameNotifier.foundations), foundation 0 first.
    property var foundations: []
    property real cardWidth: 60
    property Item dragLayer: null

    signal tapped(int foundationIndex)
    signal dropped(int sourceColumn, int foundationIndex)

    // The pile of foundation `index`.
    function pileAt(index: int): Item {
        return piles.itemAt(index)
    }

    leftPadding: 4
    rightPadding: 4
    spacing: 8

    Repeater {
        id: piles

        model: 4

        FoundationPile {
            required property int index

            pile: row.foundations ? row.foundations[index] : null
            suit: index
            foundationIndex: index
            cardWidth: row.cardWidth
            dragLayer: row.dragLayer
            onTapped: row.tapped(index)
            onDropped: sourceColumn => row.dropped(sourceColumn, index)
        }
    }
}
