pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// One foundation: its top card only (the depth of the pile is not shown), or, while it is
// empty, a slot marked with its suit. The top card reports taps (no double taps) and can be
// dragged (its payload is this foundation). The pile takes drops of a column's top card only,
// without asking the rules; a foundation's card dropped here is refused.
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

    readonly property int count: pile ? pile.count : 0
    // The item showing the top card, or null.
    readonly property Item topCard: _topCard

    property Item _topCard: null

    signal tapped()
    // The top card of column `sourceColumn` was dropped here.
    signal dropped(int sourceColumn)

    width: cardWidth
    height: cardWidth / CardMetrics.widthToHeight
    Accessible.role: Accessible.List
    Accessible.name: Format.foundationName(suit, count)

    EmptyCardSlot {
        width: foundation.cardWidth
        visible: foundation.count === 0
        showSuit: true
        suit: foundation.suit
        tapEnabled: visible
        onTapped: foundation.tapped()
    }

    Repeater {
        model: foundation.pile

        delegate: DraggableCard {
            id: card

            required property var model

            readonly property bool isTop: model.isTop

            visible: isTop
            suit: model.suit
            rank: model.rank
            cardWidth: foundation.cardWidth
            tapEnabled: isTop
            dragEnabled: isTop
            dragKey: "foundation"
            sourceIndex: foundation.foundationIndex
            dragLayer: foundation.dragLayer

            onTapped: foundation.tapped()
            onIsTopChanged: if (isTop) foundation._topCard = card
            Component.onCompleted: if (isTop) foundation._topCard = card
            Component.onDestruction: if (foundation._topCard === card) foundation._topCard = null
        }
    }

    DropArea {
        anchors.fill: parent
        keys: ["tableau"]

        onDropped: drop => {
            drop.accept()
            foundation.dropped(drop.source.sourceIndex)
        }
    }
}
