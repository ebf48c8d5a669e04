import QtQuick
import QtTest
import Quillmar
import QuillmarTest

// The piles on their own, fed by list models with the roles of the game's pile models: the fan
// of a column and its compression, which card reacts to taps, and what the drag sources carry
// and the drop targets accept.
Item {
    id: root

    width: 900
    height: 700

    Component {
        id: pileModel

        ListModel { }
    }

    Component {
        id: columnComponent

        TableauColumn {
            dragLayer: dragArea
        }
    }

    Component {
        id: foundationComponent

        FoundationPile {
            dragLayer: dragArea
        }
    }

    Item {
        id: dragArea

        anchors.fill: parent
        z: 100
    }

    Component {
        id: spyComponent

        SignalSpy { }
    }

    TestCase {
        id: test

        name: "TableauColumn"
        when: windowShown

        // A pile model of `count` cards: suit and rank chosen from the row so they differ.
        function makePile(count) {
            const model = createTemporaryObject(pileModel, root)
            for (let i = 0; i < count; ++i)
                model.append({cardId: "c" + i, suit: i % 4, rank: (i * 5) % 13, isTop: i === count - 1})
            return model
        }

        function makeColumn(count, properties) {
            const props = Object.assign({pile: makePile(count), cardWidth: 60}, properties || {})
            const column = createTemporaryObject(columnComponent, root, props)
            verify(column)
            waitForItemPolished(column)
            return column
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, {target: target, signalName: signalName})
        }

        // Presses on `item` at (x, y), drags to (x, y) of `targetItem` in a few steps and releases.
        function dragTo(item, x, y, targetItem, tx, ty) {
            mousePress(item, x, y)
            const start = item.mapToItem(root, x, y)
            const end = targetItem.mapToItem(root, tx, ty)
            for (let i = 1; i <= 8; ++i)
                mouseMove(root, start.x + (end.x - start.x) * i / 8, start.y + (end.y - start.y) * i / 8)
            mouseRelease(root, end.x, end.y)
        }

        function init() {
            failOnWarning(/.?/)
        }

        function test_fan_data() {
            // h = 96 for 60-pixel cards; the fan step is 0.35 h = 33.6. Each card lies on the
            // whole pixel at or above k steps: 0, 33, 67, 100, 134.
            return [
                {tag: "one card", count: 1, maxHeight: 400, height: 96, rows: [0]},
                {tag: "room to spare", count: 4, maxHeight: 400, height: 196, rows: [0, 33, 67, 100]},
                {tag: "exactly the limit", count: 5, maxHeight: 33.6 * 4 + 96, height: 230,
                 rows: [0, 33, 67, 100, 134]},
                // (300 - 96) / 12 = 17 exactly: sums such as 3 * 17 must not fall a pixel short.
                {tag: "compressed", count: 13, maxHeight: 300, height: 300,
                 rows: [0, 17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204]},
                {tag: "compressed to a fraction", count: 4, maxHeight: 150.5, height: 150,
                 rows: [0, 18, 36, 54]},
                {tag: "compressed, two cards", count: 2, maxHeight: 100, height: 100, rows: [0, 4]},
                {tag: "limit below one card", count: 6, maxHeight: 50, height: 96, rows: [0, 0, 0, 0, 0, 0]},
                {tag: "negative limit", count: 3, maxHeight: -20, height: 96, rows: [0, 0, 0]},
                {tag: "empty", count: 0, maxHeight: 400, height: 96, rows: []}
            ]
        }

        function test_fan(data) {
            const column = makeColumn(data.count, {maxHeight: data.maxHeight})
            compare(column.width, 60)
            compare(column.height, data.height)
            verify(column.height <= Math.max(data.maxHeight, 96))
            for (let k = 0; k < data.count; ++k) {
                const card = column.cardAt(k)
                compare(card.x, 0)
                compare(card.y, data.rows[k])
                compare(card.width, 60)
                compare(card.height, 96)
            }
            if (data.count > 0) {
                // The top card is the one drawn over all others, and it ends on the column's
                // lower edge.
                const top = column.cardAt(data.count - 1)
                compare(top.y + top.height, column.height)
                for (let k = 0; k + 1 < data.count; ++k)
                    verify(column.cardAt(k).z < top.z)
            }
        }

        function test_fanFollowsThePile() {
            // A card put on the column and taken off again: the others keep their items and
            // close up or spread out as the fan demands.
            const pile = makePile(12)
            const column = makeColumn(0, {pile: pile, maxHeight: 300})
            const bottom = column.cardAt(0)
            const fifth = column.cardAt(4)
            compare(fifth.y, 74) // 4 * 204 / 11 = 74.2
            pile.setProperty(11, "isTop", false)
            pile.append({cardId: "new", suit: 0, rank: 0, isTop: true})
            compare(column.cardAt(0), bottom)
            compare(column.cardAt(4), fifth)
            compare(fifth.y, 68)
            // Down to seven cards the fan fits again (6 * 33.6 + 96 = 297.6).
            pile.remove(7, 6)
            pile.setProperty(6, "isTop", true)
            compare(column.cardAt(4), fifth)
            compare(fifth.y, 134)
            compare(column.height, 297) // 6 * 33.6 = 201.6
        }

        // A card fanned over another hides it below its own top edge, and that part is not
        // drawn. The card under the top one is drawn whole while the top card is not squarely
        // over it.
        function test_coveredCards_data() {
            return [
                {tag: "in place", change: "", covered: true},
                {tag: "shaken sideways", change: "shaken", covered: false},
                {tag: "waiting for its moving copy", change: "concealed", covered: false}
            ]
        }

        function test_coveredCards(data) {
            const column = makeColumn(4, {maxHeight: 500})
            if (data.change === "shaken")
                column.cardAt(3).x = -7
            else if (data.change === "concealed")
                column.concealTop = true
            for (let k = 0; k < 2; ++k)
                compare(column.cardAt(k).coveredFrom, column.cardAt(k + 1).y - column.cardAt(k).y)
            compare(column.cardAt(2).coveredFrom, data.covered ? column.cardAt(3).y - column.cardAt(2).y : -1)
            compare(column.cardAt(3).coveredFrom, -1)
            // Back in place, the top card covers again.
            column.cardAt(3).x = 0
            column.concealTop = false
            compare(column.cardAt(2).coveredFrom, column.cardAt(3).y - column.cardAt(2).y)
            // Taken off, the card under it is the top card and is drawn whole.
            column.pile.remove(3)
            column.pile.setProperty(2, "isTop", true)
            compare(column.cardAt(2).coveredFrom, -1)
            compare(column.cardAt(1).coveredFrom, column.cardAt(2).y - column.cardAt(1).y)
        }

        function test_onlyTheTopCardReacts_data() {
            return [
                {tag: "top card, single tap", row: 2, taps: 1, tapped: 1, doubleTapped: 0},
                {tag: "top card, double tap", row: 2, taps: 2, tapped: 0, doubleTapped: 1},
                {tag: "buried card, single tap", row: 0, taps: 1, tapped: 0, doubleTapped: 0},
                {tag: "buried card, double tap", row: 1, taps: 2, tapped: 0, doubleTapped: 0}
            ]
        }

        function test_onlyTheTopCardReacts(data) {
            const column = makeColumn(3, {columnIndex: 5, maxHeight: 500})
            const tapSpy = spy(column, "cardTapped")
            const doubleSpy = spy(column, "cardDoubleTapped")
            const card = column.cardAt(data.row)
            // Within the strip of a buried card that is not covered by the next one.
            if (data.taps === 2) {
                TestSupport.doubleClick(card, 30, 10)
            } else {
                mouseClick(card, 30, 10)
            }
            // A single tap is reported only once the double-tap interval has passed; once no
            // tap is waiting any more, nothing else will be reported.
            if (data.tapped)
                tryCompare(tapSpy, "count", data.tapped, 20000)
            tryVerify(() => !card.tapIsPending, 20000, "a tap still waits")
            compare(tapSpy.count, data.tapped)
            compare(doubleSpy.count, data.doubleTapped)
            if (data.tapped)
                compare(tapSpy.signalArguments[0][0], 5)
            if (data.doubleTapped)
                compare(doubleSpy.signalArguments[0][0], 5)
        }

        function test_emptyColumnTap() {
            const column = makeColumn(0, {columnIndex: 9})
            const emptySpy = spy(column, "emptyTapped")
            mouseClick(column, 30, 48)
            compare(emptySpy.count, 1)
            compare(emptySpy.signalArguments[0][0], 9)
        }

        function test_dragLeavesAFadedCardAndCarriesACopy() {
            const column = makeColumn(3, {columnIndex: 2, maxHeight: 500, x: 20, y: 20})
            const top = column.cardAt(2)
            const bottom = column.cardAt(0)
            mousePress(top, 10, 15)
            const start = top.mapToItem(root, 10, 15)
            for (let i = 1; i <= 6; ++i)
                mouseMove(root, start.x + 30 * i, start.y + 20 * i)
            // The card in its pile is drawn at half opacity; a full copy follows the pointer,
            // held at the point where it was grabbed.
            compare(top.opacity, 0.5)
            compare(bottom.opacity, 1)
            compare(column.draggedCard, top)
            // The card under the faded one shows through it, so it is drawn whole.
            compare(column.cardAt(1).coveredFrom, -1)
            compare(bottom.coveredFrom, column.cardAt(1).y)
            compare(dragArea.children.length, 1)
            const copy = dragArea.children[0]
            compare(copy.opacity, 1)
            compare(copy.width, 60)
            compare(copy.suit, top.suit)
            compare(copy.rank, top.rank)
            const grabbed = copy.mapToItem(root, 10, 15)
            fuzzyCompare(grabbed.x, start.x + 180, 0.5)
            fuzzyCompare(grabbed.y, start.y + 120, 0.5)
            // Released where nothing takes it: no drop, the card is whole again in its pile.
            const dropSpy = spy(column, "cardDropped")
            mouseRelease(root, start.x + 180, start.y + 120)
            tryCompare(dragArea.children, "length", 0)
            compare(top.opacity, 1)
            compare(column.cardAt(1).coveredFrom, top.y - column.cardAt(1).y)
            compare(column.draggedCard, null)
            compare(dropSpy.count, 0)
        }

        function test_columnDropTarget_data() {
            return [
                {tag: "column card on another column", from: "column", source: 1, target: 4, targetCount: 3,
                 cardDropped: [1, 4], locationDropped: null},
                {tag: "column card on an empty column", from: "column", source: 1, target: 4, targetCount: 0,
                 cardDropped: [1, 4], locationDropped: null},
                {tag: "column card back on its own column", from: "column", source: 4, target: 4, targetCount: 3,
                 cardDropped: null, locationDropped: null},
                {tag: "foundation card on a column", from: "foundation", source: 2, target: 6, targetCount: 3,
                 cardDropped: null, locationDropped: [1, 2, 6]},
                {tag: "foundation card on an empty column", from: "foundation", source: 0, target: 6, targetCount: 0,
                 cardDropped: null, locationDropped: [1, 0, 6]}
            ]
        }

        function test_columnDropTarget(data) {
            const target = makeColumn(data.targetCount, {columnIndex: data.target, maxHeight: 400, x: 400, y: 40})
            let sourceCard
            if (data.from === "column" && data.source === data.target) {
                sourceCard = target.cardAt(data.targetCount - 1)
            } else if (data.from === "column") {
                const source = makeColumn(2, {columnIndex: data.source, maxHeight: 400, x: 40, y: 40})
                sourceCard = source.cardAt(1)
            } else {
                const foundation = createTemporaryObject(foundationComponent, root, {
                    pile: makePile(3), suit: data.source, foundationIndex: data.source, cardWidth: 60, x: 40, y: 300})
                sourceCard = foundation.topCard
            }
            verify(sourceCard)
            const cardSpy = spy(target, "cardDropped")
            const locationSpy = spy(target, "locationDropped")
            // Dropped low on the target, away from where a card back on its own column started.
            dragTo(sourceCard, 30, 40, target, 30, target.height - 8)
            tryCompare(dragArea.children, "length", 0)
            if (data.cardDropped) {
                compare(cardSpy.count, 1)
                compare(Array.from(cardSpy.signalArguments[0]), data.cardDropped)
            } else {
                compare(cardSpy.count, 0)
            }
            if (data.locationDropped) {
                compare(locationSpy.count, 1)
                compare(Array.from(locationSpy.signalArguments[0]), data.locationDropped)
            } else {
                compare(locationSpy.count, 0)
            }
        }

        function test_foundationPile_data() {
            return [
                {tag: "empty", count: 0},
                {tag: "three cards", count: 3}
            ]
        }

        function test_foundationPile(data) {
            const foundation = createTemporaryObject(foundationComponent, root, {
                pile: makePile(data.count), suit: 2, foundationIndex: 2, cardWidth: 50, x: 300, y: 300})
            waitForItemPolished(foundation)
            compare(foundation.width, 50)
            compare(foundation.height, 80)
            // Only the top card is drawn; an empty pile shows its slot.
            const shown = []
            for (let i = 0; i < foundation.children.length; ++i) {
                const c = foundation.children[i]
                // The slot and the cards: everything drawn, apart from the drop target.
                if (c.visible && (c.showSuit !== undefined || c.rank !== undefined))
                    shown.push(c)
            }
            compare(shown.length, 1)
            if (data.count === 0) {
                compare(foundation.topCard, null)
                compare(shown[0].showSuit, true)
                compare(shown[0].suit, 2)
            } else {
                compare(shown[0], foundation.topCard)
                compare(foundation.topCard.rank, ((data.count - 1) * 5) % 13)
            }

            // Taps on the card or the slot are reported at once; double taps are not.
            const tapSpy = spy(foundation, "tapped")
            mouseClick(foundation, 25, 40)
            compare(tapSpy.count, 1)

            // A column card dropped here is taken, with its column; a foundation card is not.
            const dropSpy = spy(foundation, "dropped")
            const column = makeColumn(2, {columnIndex: 11, x: 20, y: 20})
            dragTo(column.cardAt(1), 30, 40, foundation, 25, 40)
            tryCompare(dragArea.children, "length", 0)
            compare(dropSpy.count, 1)
            compare(dropSpy.signalArguments[0][0], 11)

            const other = createTemporaryObject(foundationComponent, root, {
                pile: makePile(1), suit: 0, foundationIndex: 0, cardWidth: 50, x: 600, y: 300})
            dragTo(other.topCard, 25, 40, foundation, 25, 40)
            tryCompare(dragArea.children, "length", 0)
            compare(dropSpy.count, 1)
        }

        function test_emptySlot_data() {
            return [
                {tag: "hearts", suit: 0, symbol: "\u2665"},
                {tag: "spades", suit: 3, symbol: "\u2660"}
            ]
        }

        function test_emptySlot(data) {
            const slot = createTemporaryObject(Qt.createComponent("qrc:/Quillmar/table/EmptyCardSlot.qml"), root,
                                               {width: 80, showSuit: true, suit: data.suit})
            compare(slot.height, 128)
            compare(slot.radius, 8)
            fuzzyCompare(slot.color.a, 0.5, 0.01)
            const label = slot.children[0]
            verify(label.visible)
            compare(label.text, data.symbol)
            compare(label.font.pixelSize, 40)
            // Without a tap action, a tap does nothing.
            const tapSpy = spy(slot, "tapped")
            mouseClick(slot, 40, 64)
            compare(tapSpy.count, 0)
            slot.tapEnabled = true
            mouseClick(slot, 40, 64)
            compare(tapSpy.count, 1)
        }
    }
}
