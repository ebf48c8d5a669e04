pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// The table's motion layer: the one card item that draws every slide, the shake of a refused
// card, and the concealment of the card that has arrived in its pile while its copy is still
// on the way. Every move is drawn the same way, whatever made it: the piles already show the
// new position, and the moving card travels from the old place to the new one above them. A
// new move finishes a slide still running. A refused drop slides the card back, then shakes
// it. Nothing here changes the game: the layer follows the game's cardMoved and moveRefused,
// and the board tells it where a dragged card was let go.
Item {
    id: motion

    // The board whose piles the cards travel between.
    // A GameBoard (untyped: qmllint 6.4 takes the board's own id for a plain Item).
    required property var board
    // Cards slide to their new place instead of jumping there.
    property bool animate: true
    // How long a slide takes, in milliseconds.
    property int slideDuration: 180

    readonly property alias movingCard: movingCard
    readonly property bool sliding: slide.running
    readonly property bool shaking: shake.running

    // Where a dropped card was let go, until its move is carried out: {type, index, at}.
    property var _dropOrigin: null
    // The pile ({type, index}) whose top card is hidden while the moving card travels to it.
    property var _arriving: null
    // The pile whose top card shakes once the moving card is back (a refused drop).
    property var _shakeAfterSlide: null

    // A dragged card was let go at `at` (scene coordinates). Taken by a pile, its move follows
    // one turn of the event loop later; taken by none, it slides back to its pile.
    function dragEnded(type: int, index: int, at: point, accepted: bool): void {
        if (accepted) {
            motion._dropOrigin = { type: type, index: index, at: at }
            return
        }
        if (motion.animate)
            motion._slideTo(type, index, motion.mapFromItem(null, at.x, at.y))
    }

    // A card went from one pile to another: slide it from where it was.
    function _onCardMoved(fromType: int, fromIndex: int, toType: int, toIndex: int): void {
        const origin = motion._dropOrigin
        motion._dropOrigin = null
        if (!motion.animate || !motion._isPile(fromType, fromIndex) || !motion._isPile(toType, toIndex)) {
            if (slide.running)
                slide.complete()
            return
        }
        const dropped = origin !== null && origin.type === fromType && origin.index === fromIndex
        const left = motion.board.countOf(fromType, fromIndex)
        const from = dropped ? motion.mapFromItem(null, origin.at.x, origin.at.y)
                             : motion._placeOf(fromType, fromIndex, left, left + 1)
        motion._slideTo(toType, toIndex, from)
    }

    // A move was refused: a dropped card slides back, and the card shakes.
    function _onMoveRefused(fromType: int, fromIndex: int): void {
        const origin = motion._dropOrigin
        motion._dropOrigin = null
        if (!motion._isPile(fromType, fromIndex))
            return
        if (motion.animate && origin !== null && origin.type === fromType && origin.index === fromIndex) {
            motion._slideTo(fromType, fromIndex, motion.mapFromItem(null, origin.at.x, origin.at.y))
            motion._shakeAfterSlide = { type: fromType, index: fromIndex }
        } else {
            motion._shake(fromType, fromIndex)
        }
    }

    function _isPile(type: int, index: int): bool {
        return (type === LocationType.Tableau && index >= 0 && index < 13)
                || (type === LocationType.Foundation && index >= 0 && index < 4)
    }

    // The top-left corner, in this layer, of row `row` of a pile holding `cards`.
    function _placeOf(type: int, index: int, row: int, cards: int): point {
        if (type === LocationType.Tableau) {
            const column = motion.board.columnAt(index)
            const p = column.rowPosition(row, cards)
            return motion.mapFromItem(column, p.x, p.y)
        }
        return motion.mapFromItem(motion.board.pileAt(type, index), 0, 0)
    }

    // Hides (or shows again) the top card of a pile while the moving card travels to it.
    function _conceal(type: int, index: int, concealed: bool): void {
        if (type === LocationType.Tableau)
            motion.board.columnAt(index).concealTop = concealed
        else
            motion.board.foundationRow.pileAt(index).concealTop = concealed
    }

    // Draws the card now on top of a pile travelling from `from` (in this layer) to its place.
    // A slide still running is finished first.
    function _slideTo(type: int, index: int, from: point): void {
        if (slide.running)
            slide.complete()
        const card = motion.board.topCardOf(type, index)
        if (!card)
            return
        const count = motion.board.countOf(type, index)
        const to = motion._placeOf(type, index, count - 1, count)
        movingCard.suit = card.suit
        movingCard.rank = card.rank
        motion._arriving = { type: type, index: index }
        motion._conceal(type, index, true)
        slideX.from = from.x
        slideX.to = to.x
        slideY.from = from.y
        slideY.to = to.y
        movingCard.x = from.x
        movingCard.y = from.y
        movingCard.visible = true
        slide.start()
    }

    function _slideEnded(): void {
        movingCard.visible = false
        const arriving = motion._arriving
        motion._arriving = null
        if (arriving)
            motion._conceal(arriving.type, arriving.index, false)
        const shaken = motion._shakeAfterSlide
        motion._shakeAfterSlide = null
        if (shaken)
            motion._shake(shaken.type, shaken.index)
    }

    // A short sideways shake of the top card of a pile.
    function _shake(type: int, index: int): void {
        if (shake.running)
            shake.complete()
        const card = motion.board.topCardOf(type, index)
        if (!card)
            return
        shake.card = card
        shake.start()
    }

    Connections {
        target: motion.board.game
        function onCardMoved(fromType: int, fromIndex: int, toType: int, toIndex: int) {
            motion._onCardMoved(fromType, fromIndex, toType, toIndex)
        }
        function onMoveRefused(fromType: int, fromIndex: int, toType: int, toIndex: int) {
            motion._onMoveRefused(fromType, fromIndex)
        }
    }

    // The card that draws every slide: one item for all moves, shown only while it travels.
    CardWidget {
        id: movingCard

        objectName: "movingCard"
        visible: false
        moving: true
        cardWidth: motion.board.cardWidth
    }

    ParallelAnimation {
        id: slide

        onRunningChanged: if (!running) motion._slideEnded()

        NumberAnimation {
            id: slideX
            target: movingCard
            property: "x"
            duration: motion.slideDuration
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            id: slideY
            target: movingCard
            property: "y"
            duration: motion.slideDuration
            easing.type: Easing.OutCubic
        }
    }

    // A refused card shakes sideways about its place.
    SequentialAnimation {
        id: shake

        property Item card: null

        onRunningChanged: if (!running && card) card.x = 0

        NumberAnimation { target: shake.card; property: "x"; to: -7; duration: 40; easing.type: Easing.OutQuad }
        NumberAnimation { target: shake.card; property: "x"; to: 7; duration: 60; easing.type: Easing.InOutQuad }
        NumberAnimation { target: shake.card; property: "x"; to: -4; duration: 50; easing.type: Easing.InOutQuad }
        NumberAnimation { target: shake.card; property: "x"; to: 0; duration: 40; easing.type: Easing.InQuad }
    }
}
