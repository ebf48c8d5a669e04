pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// One tableau column: its cards fanned downwards, bottom card first, each 0.35 card heights
// below the one before. When that fan would be taller than `maxHeight`, the cards close up
// evenly so that the top card's lower edge lies exactly on `maxHeight`.
//
// A limit below one card height leaves no room for any fan: the column is then one card high
// and its cards lie squarely on top of each other, so only the top card shows. The column
// never grows past its row in that case, whatever the number of cards.
//
// Only the top card reacts: a tap, a double tap and a drag (its payload is this column's
// index). The whole column is a drop target for a column's top card (except its own) and for a
// foundation's top card; it accepts them without asking the rules. An empty column is an empty
// slot that reports taps and takes drops the same way.
Item {
    id: column

    // The column's cards as a list model with the roles suit, rank and isTop, bottom card
    // first (GameNotifier.tableau[i]).
    property var pile: null
    property int columnIndex: 0
    property real cardWidth: 60
    property real maxHeight: Infinity
    property Item dragLayer: null

    readonly property int count: pile ? pile.count : 0
    readonly property real cardHeight: cardWidth / CardMetrics.widthToHeight
    readonly property real fanStep: 0.35 * cardHeight
    readonly property real naturalHeight: count > 1 ? fanStep * (count - 1) + cardHeight : cardHeight
    readonly property real heightLimit: Math.max(maxHeight, cardHeight)
    // Distance from one card's top edge to the next.
    readonly property real step: count < 2 ? 0
                                 : naturalHeight > heightLimit ? (heightLimit - cardHeight) / (count - 1)
                                 : fanStep
    // The top card while it is dragged, else null.
    readonly property Item draggedCard: _draggedCard

    property Item _draggedCard: null

    signal cardTapped(int columnIndex)
    signal cardDoubleTapped(int columnIndex)
    signal emptyTapped(int columnIndex)
    // The top card of column `sourceColumn` was dropped here.
    signal cardDropped(int sourceColumn, int columnIndex)
    // The top card of foundation `sourceIndex` (sourceType LocationType.Foundation) was dropped
    // here.
    signal locationDropped(int sourceType, int sourceIndex, int columnIndex)

    // The card item of row `row`, bottom card 0; null when there is none.
    function cardAt(row: int): Item {
        return cards.itemAt(row)
    }

    width: cardWidth
    height: Math.min(naturalHeight, heightLimit)
    Accessible.role: Accessible.List
    Accessible.name: Format.columnName(columnIndex, count, pile ? pile.topSuit : -1,
                                       pile ? pile.topRank : -1)

    EmptyCardSlot {
        width: column.cardWidth
        visible: column.count === 0
        tapEnabled: visible
        onTapped: column.emptyTapped(column.columnIndex)
    }

    Repeater {
        id: cards

        model: column.pile

        delegate: DraggableCard {
            required property int index
            required property var model

            y: index * column.step
            z: index
            suit: model.suit
            rank: model.rank
            cardWidth: column.cardWidth
            tapEnabled: model.isTop
            doubleTapEnabled: model.isTop
            dragEnabled: model.isTop
            dragKey: "tableau"
            sourceIndex: column.columnIndex
            dragLayer: column.dragLayer

            onTapped: column.cardTapped(column.columnIndex)
            onDoubleTapped: column.cardDoubleTapped(column.columnIndex)
            onDraggingChanged: column._draggedCard = dragging ? this : null
        }
    }

    DropArea {
        anchors.fill: parent
        keys: ["tableau", "foundation"]

        onEntered: drag => {
            // A card dropped back on its own column is no drop at all.
            if (drag.keys.indexOf("tableau") >= 0 && drag.source.sourceIndex === column.columnIndex)
                drag.accepted = false
        }
        onDropped: drop => {
            const source = drop.source.sourceIndex
            if (drop.keys.indexOf("tableau") >= 0) {
                if (source === column.columnIndex)
                    return
                drop.accept()
                column.cardDropped(source, column.columnIndex)
            } else {
                drop.accept()
                column.locationDropped(LocationType.Foundation, source, column.columnIndex)
            }
        }
    }
}
