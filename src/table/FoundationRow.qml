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
    // The selected foundation, or -1.
    property int selectedIndex: -1
    // Whether the top card of column `column` may go on foundation `index`; null: no marking.
    property var acceptsDrop: null

    signal tapped(int foundationIndex)
    signal dropped(int sourceColumn, int foundationIndex)
    signal dragStarted(int foundationIndex)
    signal dragEnded(int foundationIndex, point scenePosition, bool accepted)

    // The pile of foundation `index`.
    function pileAt(index: int): FoundationPile {
        return piles.itemAt(index) as FoundationPile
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
            selected: row.selectedIndex === index
            acceptsDrop: row.acceptsDrop ? column => row.acceptsDrop(column, index) : null
            onTapped: row.tapped(index)
            onDropped: sourceColumn => row.dropped(sourceColumn, index)
            onCardDragStarted: row.dragStarted(index)
            onCardDragEnded: (at, accepted) => row.dragEnded(index, at, accepted)
        }
    }
}
