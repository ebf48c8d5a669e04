pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// One foundation: its top card only (the depth of the pile is not shown), or, while it is
// empty, a slot marked with its suit. The top card reports taps (no double taps) and can be
// dragged (its payload is this foundation). The pile takes drops of a column's top card only,
// without asking the rules; a foundation's card dropped here is refused. A mint ring marks the
// pile while its top card is `selected`, and while a dragged card that `acceptsDrop` says may
// land here is over it.
Item {
    id: foundation

    // The foundation's cards as a list model with the roles suit, rank and isTop, ace first
    // (GameNotifier.foundations[i]).
    property var pile: null
    // 0 hearts, 1 diamonds, 2 clubs, 3 spades.
    property int suit: 0
    property int foundationIndex: 0
    property real cardWidth: 60
    property Item dragLayer: null
    property bool selected: false
    // Whether the top card of column `index` may go on this foundation; null: no marking.
    property var acceptsDrop: null
    // While a moving copy of the top card is on its way, the card under it is shown instead.
    property bool concealTop: false

    readonly property int count: pile ? pile.count : 0
    // The item showing the top card, or null.
    readonly property Item topCard: _topCard
    readonly property bool dropMarked: dropArea.containsDrag && foundation._dragFits

    property Item _topCard: null
    property bool _dragFits: false

    signal tapped()
    // The top card of column `sourceColumn` was dropped here.
    signal dropped(int sourceColumn)
    signal cardDragStarted()
    signal cardDragEnded(point scenePosition, bool accepted)

    width: cardWidth
    height: cardWidth / CardMetrics.widthToHeight
    Accessible.role: Accessible.List
    Accessible.name: Format.foundationName(suit, count)

    EmptyCardSlot {
        width: foundation.cardWidth
        // Also while the first card is still on its way here.
        visible: foundation.count === 0 || (foundation.concealTop && foundation.count === 1)
        showSuit: true
        suit: foundation.suit
        tapEnabled: foundation.count === 0
        onTapped: foundation.tapped()
    }

    Repeater {
        model: foundation.pile

        delegate: DraggableCard {
            id: card

            required property var model
            required property int index

            readonly property bool isTop: model.isTop

            visible: foundation.concealTop ? index === foundation.count - 2 : isTop
            suit: model.suit
            rank: model.rank
            cardWidth: foundation.cardWidth
            tapEnabled: isTop
            dragEnabled: isTop
            dragKey: "foundation"
            sourceIndex: foundation.foundationIndex
            dragLayer: foundation.dragLayer

            onTapped: foundation.tapped()
            onDragStarted: foundation.cardDragStarted()
            onDragEnded: (at, accepted) => foundation.cardDragEnded(at, accepted)
            onIsTopChanged: if (isTop) foundation._topCard = card
            Component.onCompleted: if (isTop) foundation._topCard = card
            Component.onDestruction: if (foundation._topCard === card) foundation._topCard = null
        }
    }

    // The selection and drop-target mark.
    Rectangle {
        objectName: "pileMark"
        visible: foundation.selected || foundation.dropMarked
        x: -4
        y: -4
        z: 1
        width: foundation.cardWidth + 8
        height: foundation.height + 8
        radius: 12
        color: foundation.dropMarked ? Theme.mintWash : Theme.none
        border.width: 3
        border.color: Theme.mint
    }

    DropArea {
        id: dropArea

        anchors.fill: parent
        keys: ["tableau"]

        onEntered: drag => {
            foundation._dragFits = foundation.acceptsDrop !== null
                    && foundation.acceptsDrop(drag.source.sourceIndex)
        }
        onExited: foundation._dragFits = false
        onDropped: drop => {
            foundation._dragFits = false
            drop.accept()
            foundation.dropped(drop.source.sourceIndex)
        }
    }
}
