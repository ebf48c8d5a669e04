pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// One tableau column: its cards fanned downwards, bottom card first, each 0.35 card heights
// below the one before. When that fan would be taller than `maxHeight`, the cards close up
// evenly so that the top card's lower edge lies on `maxHeight`. Every card lies on a whole
// pixel (the step rounded down), so that its face is drawn texel for texel.
//
// A limit below one card height leaves no room for any fan: the column is then one card high
// and its cards lie squarely on top of each other, so only the top card shows. The column
// never grows past its row in that case, whatever the number of cards.
//
// Only the top card reacts: a tap, a double tap and a drag (its payload is this column's
// index). The whole column is a drop target for a column's top card (except its own) and for a
// foundation's top card; it accepts them without asking the rules. An empty column is an empty
// slot that reports taps and takes drops the same way.
//
// A mint ring marks the top card while it is `selected`, and while a dragged card that
// `acceptsDrop` says may land here is over the column.
Item {
    id: column

    // The column's cards as a list model with the roles suit, rank and isTop, bottom card
    // first (GameNotifier.tableau[i]).
    property var pile: null
    property int columnIndex: 0
    property real cardWidth: 60
    property real maxHeight: Infinity
    property Item dragLayer: null
    // The top card is the selection.
    property bool selected: false
    // Whether the top card of pile (type, index) may be put on this column; null: no marking.
    property var acceptsDrop: null
    // The top card is drawn with no ink while a moving copy is on its way to it.
    property bool concealTop: false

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
    // A dragged card is over the column, and one that may land here.
    readonly property bool containsDrag: dropArea.containsDrag
    readonly property bool dropMarked: dropArea.containsDrag && column._dragFits
    property bool _dragFits: false

    property Item _draggedCard: null
    // The top card's item, and whether it lies squarely over the card below it: not while it is
    // dragged (half transparent), shaken (moved sideways) or waiting for its moving copy (no ink).
    property Item _topCard: null
    readonly property bool _topCardInPlace: _topCard !== null && _topCard.opacity === 1
                                            && _topCard.x === 0

    signal cardTapped(int columnIndex)
    signal cardDoubleTapped(int columnIndex)
    // The top card was tapped once and waits to see whether a second tap follows.
    signal cardTapPending(int columnIndex)
    signal cardDragStarted(int columnIndex)
    // The dragged top card was let go at `scenePosition`; `accepted` when a pile took it.
    signal cardDragEnded(int columnIndex, point scenePosition, bool accepted)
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

    // Where the top-left corner of row `row` lies while the column holds `cards` cards.
    function rowPosition(row: int, cards: int): point {
        const natural = cards > 1 ? column.fanStep * (cards - 1) + column.cardHeight : column.cardHeight
        const step = cards < 2 ? 0
                     : natural > column.heightLimit ? (column.heightLimit - column.cardHeight) / (cards - 1)
                     : column.fanStep
        return Qt.point(0, column._whole(row * step))
    }

    // `y` rounded down to a whole pixel; a hair of leeway for sums such as 3 * 33.6.
    function _whole(y: real): real {
        return Math.floor(y + 1e-6)
    }

    // Stops a tap that waits for a possible second one, without reporting it: the selection
    // controller has carried it out already.
    function cancelPendingTap(): void {
        for (let row = 0; row < column.count; ++row) {
            const card = cards.itemAt(row) as CardWidget
            if (card && card.tapIsPending)
                card.cancelTap()
        }
    }

    width: cardWidth
    height: count > 1 ? _whole((count - 1) * step) + cardHeight : cardHeight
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

            readonly property bool isTopRow: model.isTop === true

            y: column._whole(index * column.step)
            z: index
            // The card above in the fan hides all of this one below its own top edge.
            coveredFrom: index < column.count - 2
                         || (index === column.count - 2 && column._topCardInPlace)
                         ? column._whole((index + 1) * column.step) - y : -1
            suit: model.suit
            rank: model.rank
            cardWidth: column.cardWidth
            tapEnabled: model.isTop
            doubleTapEnabled: model.isTop
            dragEnabled: model.isTop
            dragKey: "tableau"
            sourceIndex: column.columnIndex
            dragLayer: column.dragLayer

            concealed: column.concealTop && model.isTop === true

            onTapped: column.cardTapped(column.columnIndex)
            onDoubleTapped: column.cardDoubleTapped(column.columnIndex)
            onTapPending: column.cardTapPending(column.columnIndex)
            onDragStarted: column.cardDragStarted(column.columnIndex)
            onDragEnded: (at, accepted) => column.cardDragEnded(column.columnIndex, at, accepted)
            onDraggingChanged: column._draggedCard = dragging ? this : null
            onIsTopRowChanged: if (isTopRow) column._topCard = this
            Component.onCompleted: if (isTopRow) column._topCard = this
            Component.onDestruction: if (column._topCard === this) column._topCard = null
        }
    }

    // The selection and drop-target mark, around the top card.
    Rectangle {
        objectName: "pileMark"
        visible: column.count > 0 && (column.selected || column.dropMarked)
        x: -4
        y: (column.count - 1) * column.step - 4
        z: column.count + 1
        width: column.cardWidth + 8
        height: column.cardHeight + 8
        radius: 12
        color: column.dropMarked ? Theme.mintWash : Theme.none
        border.width: 3
        border.color: Theme.mint
    }

    DropArea {
        id: dropArea

        anchors.fill: parent
        keys: ["tableau", "foundation"]

        onEntered: drag => {
            const fromTableau = drag.keys.indexOf("tableau") >= 0
            // A card dropped back on its own column is no drop at all.
            if (fromTableau && drag.source.sourceIndex === column.columnIndex) {
                drag.accepted = false
                column._dragFits = false
                return
            }
            column._dragFits = column.acceptsDrop !== null
                    && column.acceptsDrop(fromTableau ? LocationType.Tableau : LocationType.Foundation,
                                          drag.source.sourceIndex)
        }
        onExited: column._dragFits = false
        onDropped: drop => {
            column._dragFits = false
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
