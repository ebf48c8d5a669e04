import QtQuick
import QtTest
import Quillmar
import QuillmarTest

// How the table answers the player, through the real board and controllers with the mouse:
// taps act in the order they were made, the selection is marked and let go by a tap beside
// the piles, a card that fits moves on the second tap at once, moves slide and refusals show,
// dragged cards mark the pile that takes them, and the animation preference is kept.
Item {
    id: root

    width: 1000
    height: 800

    Component {
        id: boardComponent

        GameBoard {
            width: 1000
            height: 800
        }
    }

    Component {
        id: settingsComponent

        SettingsScreen {
            width: 600
            height: 700
        }
    }

    TestCase {
        id: testCase

        name: "TableFeel"
        when: windowShown

        property GameBoard board

        // 2♥ on top of column 0; 5♣ (column 1) fits on 6♦ (column 2) but not on 7♥ (column 3);
        // column 4 holds K♠ alone; the ace of hearts is home unless `hearts` says otherwise.
        function openTable(hearts) {
            verify(TestSupport.setGame({
                tableau: [["K♦", "2♥"], ["K♠", "9♦", "5♣"], ["K♥", "6♦"], ["K♣", "10♥", "7♥"],
                          ["K♠"]],
                foundations: [hearts === undefined ? 1 : hearts, 0, 0, 0],
                moveCount: 5
            }))
            board = createTemporaryObject(boardComponent, root)
            verify(board)
            waitForItemPolished(board)
        }

        function topCard(column) {
            const c = board.columnAt(column)
            return c.cardAt(c.count - 1)
        }

        function selection() {
            return SelectionNotifier.hasSelection
                    ? [SelectionNotifier.selectedType, SelectionNotifier.selectedIndex] : null
        }

        function mark(pile) {
            const found = findChild(pile, "pileMark")
            verify(found)
            return found
        }

        // A point of the table beside every pile: right of the first row of columns.
        function besideThePiles() {
            const column = board.columnAt(6)
            return column.mapToItem(root, column.width + 40, 10)
        }

        // Selects column `column` with a click and waits until the tap has settled.
        function selectByClick(column) {
            mouseClick(topCard(column))
            tryVerify(() => SelectionNotifier.hasSelection)
            compare(selection(), [LocationType.Tableau, column])
        }

        function init() {
            failOnWarning(/.?/)
            TestSupport.resetControllers()
            TestSupport.takePlayedSounds()
        }

        // ---- taps in the order they were made ----

        // A foundation tap while the tap on 2♥ still waits out the double-tap interval: the 2♥
        // tap is settled first, so with the ace home 2♥ goes there, and with the foundation empty
        // the move is refused and nothing stays selected (the foundation has no card to select).
        function test_tapOrder_data() {
            return [
                { tag: "ace of hearts home", hearts: 1, foundation: 2, top: "K♦", moves: 6,
                  sounds: ["card_place.mp3"] },
                { tag: "hearts foundation empty", hearts: 0, foundation: 0, top: "2♥", moves: 5,
                  sounds: ["invalid_move.mp3"] }
            ]
        }

        function test_tapOrder(data) {
            openTable(data.hearts)
            mouseClick(topCard(0))
            // No event has been handled since: the tap cannot have been reported yet.
            verify(topCard(0).tapIsPending)
            mouseClick(board.foundationRow.pileAt(0))
            // Whatever was waiting has been settled, and nothing more is to come.
            verify(TestSupport.settle(board))
            compare(board.foundationRow.pileAt(0).count, data.foundation)
            compare(GameNotifier.topCardName(LocationType.Tableau, 0), data.top)
            compare(GameNotifier.moveCount, data.moves)
            compare(selection(), null)
            compare(TestSupport.takePlayedSounds(), data.sounds)
        }

        // ---- the selection: marked, and let go beside the piles ----

        function test_selectionMark() {
            openTable()
            const column = board.columnAt(1)
            verify(!mark(column).visible)
            selectByClick(1)
            verify(mark(column).visible)
            compare(mark(column).border.color, Theme.mint)
            // Only the selected pile is marked.
            verify(!mark(board.columnAt(2)).visible)
            verify(!mark(board.foundationRow.pileAt(0)).visible)
            // The mark goes with the selection, and follows it to a foundation.
            mouseClick(board.foundationRow.pileAt(0))
            tryVerify(() => !mark(column).visible)
            compare(selection(), [LocationType.Foundation, 0])
            verify(mark(board.foundationRow.pileAt(0)).visible)
            SelectionNotifier.clearSelection()
            verify(!mark(board.foundationRow.pileAt(0)).visible)
        }

        function test_backgroundTapClears_data() {
            return [
                { tag: "a settled selection", settleFirst: true },
                // The background tap also settles a tap still waiting: it selects, then lets go.
                { tag: "a tap still waiting", settleFirst: false }
            ]
        }

        function test_backgroundTapClears(data) {
            openTable()
            if (data.settleFirst)
                selectByClick(1)
            else
                mouseClick(topCard(1))
            const p = besideThePiles()
            mouseClick(root, p.x, p.y)
            compare(selection(), null)
            verify(TestSupport.settle(board))
            compare(selection(), null)
            verify(!mark(board.columnAt(1)).visible)
            // Then a tap on 6♦ selects it alone: the 5♣ let go does not jump onto it.
            selectByClick(2)
            compare(GameNotifier.moveCount, 5)
        }

        // ---- the second tap of a tap-tap move ----

        function test_secondTapMovesAtOnce() {
            openTable()
            selectByClick(1)
            mouseClick(topCard(2))
            // No waiting for a double tap: the move is made by the click itself.
            compare(GameNotifier.moveCount, 6)
            compare(GameNotifier.topCardName(LocationType.Tableau, 2), "5♣")
            compare(selection(), null)
        }

        // A second tap where the card may not go still waits, and then selects that card.
        function test_refusedSecondTapShakes() {
            openTable()
            selectByClick(1)
            TestSupport.takePlayedSounds()
            mouseClick(topCard(3))
            compare(selection(), [LocationType.Tableau, 1])
            tryVerify(() => board.shaking)
            compare(selection(), [LocationType.Tableau, 3])
            compare(TestSupport.takePlayedSounds(), ["invalid_move.mp3"])
            tryVerify(() => !board.shaking)
            compare(topCard(1).x, 0)
        }

        // ---- slides ----

        function test_slides_data() {
            return [
                { tag: "animated", animate: true },
                { tag: "animations off", animate: false }
            ]
        }

        function test_slides(data) {
            PreferencesNotifier.animateMoves = data.animate
            openTable()
            const target = board.columnAt(2)
            verify(GameNotifier.moveCard(LocationType.Tableau, 1, LocationType.Tableau, 2))
            // The piles show the new position at once either way.
            compare(target.count, 3)
            compare(board.sliding, data.animate)
            compare(board.movingCard.visible, data.animate)
            compare(target.cardAt(2).opacity, data.animate ? 0 : 1)
            if (data.animate) {
                compare(board.movingCard.rank, 4) // the 5♣
                tryVerify(() => !board.sliding)
            }
            verify(!board.movingCard.visible)
            compare(target.cardAt(2).opacity, 1)
            // The moving card ended (or would have) exactly on the card's place.
            if (data.animate) {
                const place = target.cardAt(2).mapToItem(board, 0, 0)
                const end = board.movingCard.mapToItem(board, 0, 0)
                fuzzyCompare(end.x, place.x, 0.5)
                fuzzyCompare(end.y, place.y, 0.5)
            }
        }

        // A second move while the first card still slides finishes that slide at once.
        function test_newMoveFinishesTheSlide() {
            openTable()
            verify(GameNotifier.moveCard(LocationType.Tableau, 1, LocationType.Tableau, 2))
            verify(board.sliding)
            compare(board.columnAt(2).cardAt(2).opacity, 0)
            GameNotifier.undo()
            // The first slide is over: nothing of column 2 stays hidden.
            compare(board.columnAt(2).concealTop, false)
            compare(board.columnAt(2).cardAt(1).opacity, 1)
            verify(board.sliding)
            compare(board.columnAt(1).count, 3)
            compare(board.columnAt(1).cardAt(2).opacity, 0)
            tryVerify(() => !board.sliding)
            compare(board.columnAt(1).cardAt(2).opacity, 1)
        }

        // ---- drags ----

        function dragTo(source, target, release) {
            const from = source.mapToItem(root, source.width / 2, source.height / 3)
            const to = target.mapToItem(root, target.width / 2, target.height / 2)
            mousePress(root, from.x, from.y)
            for (let i = 1; i <= 8; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8)
            mouseMove(root, to.x, to.y)
            if (release)
                mouseRelease(root, to.x, to.y)
        }

        // While dragging, the pile that would take the card is marked; one that would refuse it
        // is not.
        function test_dropTargetMark_data() {
            return [
                { tag: "a column that takes it", to: 2, marked: true },
                { tag: "a column that refuses it", to: 3, marked: false }
            ]
        }

        function test_dropTargetMark(data) {
            openTable()
            const target = board.columnAt(data.to)
            dragTo(topCard(1), topCard(data.to), false)
            tryVerify(() => target.containsDrag)
            compare(target.dropMarked, data.marked)
            compare(mark(target).visible, data.marked)
            verify(!mark(board.columnAt(0)).visible)
            const end = topCard(data.to).mapToItem(root, topCard(data.to).width / 2, topCard(data.to).height / 2)
            mouseRelease(root, end.x, end.y)
            tryVerify(() => !target.dropMarked)
            verify(!mark(target).visible)
        }

        // A refused drop slides back from where it was let go to its column, then shakes.
        function test_refusedDropReturns() {
            openTable()
            board.slideDuration = 1500 // slow enough to look at on the way
            const source = board.columnAt(1)
            dragTo(topCard(1), topCard(3), true)
            tryVerify(() => board.sliding)
            compare(source.count, 3)
            compare(source.cardAt(2).opacity, 0)
            const start = board.movingCard.mapToItem(root, 0, 0)
            const home = source.cardAt(2).mapToItem(root, 0, 0)
            verify(Math.abs(start.x - home.x) > 100, "the slide starts at the drop point")
            tryVerify(() => !board.sliding)
            const end = board.movingCard.mapToItem(root, 0, 0)
            fuzzyCompare(end.x, home.x, 0.5)
            fuzzyCompare(end.y, home.y, 0.5)
            compare(source.cardAt(2).opacity, 1)
            tryVerify(() => board.shaking)
            tryVerify(() => !board.shaking)
            compare(GameNotifier.moveCount, 5)
        }

        // ---- the preference ----

        function test_preferenceKeys() {
            compare(PreferencesNotifier.animateMoves, true)
            compare(TestSupport.hasStored("animate_card_moves"), false)
            const page = createTemporaryObject(settingsComponent, root)
            waitForItemPolished(page)
            const row = findChild(page, "animateRow")
            verify(row)
            waitForItemPolished(row.toggle.parent)
            compare(row.title, "Animate card moves")
            compare(row.toggle.checked, true)
            mouseClick(row.toggle)
            compare(PreferencesNotifier.animateMoves, false)
            compare(row.toggle.checked, false)
            compare(TestSupport.storedText("animate_card_moves"), "false")
            mouseClick(row.toggle)
            compare(TestSupport.storedText("animate_card_moves"), "true")
            // The settings record stays as it was: nothing written.
            compare(TestSupport.hasStored("settings"), false)

            PreferencesNotifier.saveWindowGeometry(20, 30, 900, 700)
            compare(TestSupport.storedText("window_geometry"),
                    "{\"height\":700,\"width\":900,\"x\":20,\"y\":30}")
        }
    }
}
