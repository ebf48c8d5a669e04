import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

// Playing through the real game screen with the mouse: taps, double taps, drags, the hint, the
// in-game menu, the new-game question and both ends of a game.
Item {
    id: root

    width: 1000
    height: 820

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
        }
    }

    Component {
        id: menuComponent
        MainMenuScreen { }
    }

    SignalSpy {
        id: autoCompleteSpy
        target: GameNotifier
        signalName: "autoCompleteFinished"
    }

    TestCase {
        id: testCase
        name: "GamePlay"
        when: windowShown

        property StackView stack
        property Item screen
        property Item board

        // A small table with a move of every kind in reach:
        //   5♣ (column 0) goes on 6♦ (column 1), not on 7♥ (column 5);
        //   4♥ (column 2) and 2♣ (column 3) go to their foundations;
        //   3♥, the top of the hearts foundation, goes back on 4♥;
        //   column 4 is empty, and so are the diamonds and spades foundations.
        readonly property var table: ({
            tableau: [["K♠", "9♦", "5♣"], ["K♥", "8♠", "6♦"], ["K♦", "4♥"], ["K♣", "2♣"], [],
                      ["Q♠", "10♥", "7♥"]],
            foundations: [3, 0, 1, 0],
            moveCount: 10,
            elapsedSeconds: 100
        })

        function init() {
            TestSupport.resetControllers()
            stack = createTemporaryObject(stackComponent, root)
            Router.stack = stack
            screen = null
            board = null
            failOnWarning(/.?/)
        }

        function cleanup() {
            Router.stack = null
            root.width = 1000
            root.height = 820
        }

        // Opens the game screen on `position` (or, without one, on a game to be dealt), with
        // the main menu beneath it.
        function openGame(position) {
            stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            if (position)
                verify(TestSupport.setGame(position))
            else
                GameNotifier.resetToInitial()
            screen = Router.push("/game")
            verify(screen)
            tryCompare(stack, "busy", false)
            board = screen.board
            waitForItemPolished(board)
            if (!position)
                tryCompare(GameNotifier, "status", 1)
        }

        function column(index) {
            return board.columnAt(index)
        }

        function topCard(columnIndex) {
            const c = column(columnIndex)
            return c.cardAt(c.count - 1)
        }

        function foundation(index) {
            return board.foundationRow.pileAt(index)
        }

        // The short names of the top cards of the first `n` columns ("" for an empty one).
        function tops(n) {
            const names = []
            for (let i = 0; i < n; ++i)
                names.push(GameNotifier.topCardName(0, i))
            return names
        }

        function foundationCounts() {
            return [0, 1, 2, 3].map(i => foundation(i).count)
        }

        function selection() {
            return SelectionNotifier.hasSelection
                    ? [SelectionNotifier.selectedType, SelectionNotifier.selectedIndex] : null
        }

        // The item a tap on `target` ([type, index]) lands on: a column's top card or its empty
        // slot, a foundation's top card or its slot.
        function targetItem(target) {
            if (target[0] === 0)
                return column(target[1]).count > 0 ? topCard(target[1]) : column(target[1])
            return foundation(target[1])
        }

        function button(name) {
            const found = findChild(board, name)
            verify(found, name)
            return found
        }

        // ---- taps --------------------------------------------------------------------------

        // The tap rules, one row per line of the player's table. `before` is the selection
        // before the tap, `tap` the tapped pile; afterwards the selection is `after`, the tops
        // of the first six columns are `tops` and the foundations hold `foundations`.
        function test_taps_data() {
            const start = ["5♣", "6♦", "4♥", "2♣", "", "7♥"]
            return [
                { tag: "nothing selected, a column's top card: selected", before: null,
                  tap: [0, 0], after: [0, 0], tops: start, foundations: [3, 0, 1, 0] },
                { tag: "nothing selected, a foundation with cards: selected", before: null,
                  tap: [1, 0], after: [1, 0], tops: start, foundations: [3, 0, 1, 0] },
                { tag: "nothing selected, an empty foundation: nothing", before: null,
                  tap: [1, 1], after: null, tops: start, foundations: [3, 0, 1, 0] },
                { tag: "nothing selected, an empty column: nothing", before: null,
                  tap: [0, 4], after: null, tops: start, foundations: [3, 0, 1, 0] },
                { tag: "the selected column again: cleared", before: [0, 0], tap: [0, 0],
                  after: null, tops: start, foundations: [3, 0, 1, 0] },
                { tag: "the selected foundation again: cleared", before: [1, 0], tap: [1, 0],
                  after: null, tops: start, foundations: [3, 0, 1, 0] },
                { tag: "a column the card may go to: moved", before: [0, 0], tap: [0, 1],
                  after: null, tops: ["9♦", "5♣", "4♥", "2♣", "", "7♥"],
                  foundations: [3, 0, 1, 0], moved: true },
                { tag: "its foundation: moved", before: [0, 2], tap: [1, 0], after: null,
                  tops: ["5♣", "6♦", "K♦", "2♣", "", "7♥"], foundations: [4, 0, 1, 0],
                  moved: true },
                { tag: "a foundation card back on a column: moved", before: [1, 0], tap: [0, 2],
                  after: null, tops: ["5♣", "6♦", "3♥", "2♣", "", "7♥"],
                  foundations: [2, 0, 1, 0], moved: true },
                { tag: "a column the card may not go to: that card selected", before: [0, 0],
                  tap: [0, 5], after: [0, 5], tops: start, foundations: [3, 0, 1, 0] },
                { tag: "a foundation the card may not go to: its top selected", before: [0, 0],
                  tap: [1, 0], after: [1, 0], tops: start, foundations: [3, 0, 1, 0] },
                { tag: "an empty foundation the card may not go to: cleared", before: [0, 0],
                  tap: [1, 1], after: null, tops: start, foundations: [3, 0, 1, 0] },
                { tag: "an empty column: refused, the selection stays", before: [0, 0],
                  tap: [0, 4], after: [0, 0], tops: start, foundations: [3, 0, 1, 0] }
            ]
        }

        function test_taps(data) {
            openGame(table)
            if (data.before)
                SelectionNotifier.selectCard(data.before[0], data.before[1])
            compare(selection(), data.before)
            TestSupport.takePlayedSounds()
            mouseClick(targetItem(data.tap))
            // A column's top card reports its tap once the double-tap interval has passed.
            if (data.moved)
                tryCompare(GameNotifier, "moveCount", table.moveCount + 1)
            else
                tryVerify(() => JSON.stringify(selection()) === JSON.stringify(data.after))
            compare(selection(), data.after)
            compare(tops(6), data.tops)
            compare(foundationCounts(), data.foundations)
            compare(GameNotifier.moveCount, table.moveCount + (data.moved ? 1 : 0))
        }

        // A refused move is heard; a tap that only selects or clears is silent.
        function test_tapSounds_data() {
            return [
                { tag: "empty column with a selection", before: [0, 0], tap: [0, 4],
                  sounds: ["invalid_move.mp3"] },
                { tag: "empty column without a selection", before: null, tap: [0, 4], sounds: [] },
                { tag: "a column the card may not go to", before: [0, 0], tap: [0, 5],
                  sounds: ["invalid_move.mp3"], after: [0, 5] }
            ]
        }

        function test_tapSounds(data) {
            openGame(table)
            if (data.before)
                SelectionNotifier.selectCard(data.before[0], data.before[1])
            TestSupport.takePlayedSounds()
            mouseClick(targetItem(data.tap))
            if (data.after)
                tryVerify(() => JSON.stringify(selection()) === JSON.stringify(data.after))
            compare(TestSupport.takePlayedSounds(), data.sounds)
        }

        function test_buriedCardIgnoresTaps() {
            openGame(table)
            SelectionNotifier.selectCard(0, 0)
            // The visible strips of the two cards under 5♣.
            const king = column(0).cardAt(0)
            const nine = column(0).cardAt(1)
            mouseClick(king, king.width / 2, king.height * 0.15)
            TestSupport.doubleClick(nine, nine.width / 2, nine.height * 0.15)
            verify(TestSupport.settle(board))
            compare(selection(), [0, 0])
            compare(tops(6), ["5♣", "6♦", "4♥", "2♣", "", "7♥"])
            compare(GameNotifier.moveCount, table.moveCount)
        }

        // Two single taps on one card select it and then clear the selection.
        function test_twoSingleTaps() {
            openGame(table)
            mouseClick(topCard(0))
            tryVerify(() => SelectionNotifier.hasSelection)
            compare(selection(), [0, 0])
            mouseClick(topCard(0))
            tryVerify(() => !SelectionNotifier.hasSelection)
        }

        // ---- double taps -------------------------------------------------------------------

        // Two quick taps on the middle of `item`.
        function doubleTap(item) {
            TestSupport.doubleClick(item, item.width / 2, item.height / 2)
        }

        function test_doubleTap_data() {
            return [
                { tag: "to its foundation, nothing selected", before: null, column: 3,
                  tops: ["5♣", "6♦", "4♥", "K♣", "", "7♥"], foundations: [3, 0, 2, 0],
                  moved: true },
                { tag: "to its foundation, the selection goes with the old position", before: [0, 0], column: 2,
                  tops: ["5♣", "6♦", "K♦", "2♣", "", "7♥"], foundations: [4, 0, 1, 0],
                  moved: true },
                { tag: "no foundation takes it: nothing at all", before: [0, 1], column: 0,
                  tops: ["5♣", "6♦", "4♥", "2♣", "", "7♥"], foundations: [3, 0, 1, 0],
                  moved: false, silent: true }
            ]
        }

        function test_doubleTap(data) {
            openGame(table)
            if (data.before)
                SelectionNotifier.selectCard(data.before[0], data.before[1])
            TestSupport.takePlayedSounds()
            doubleTap(topCard(data.column))
            if (data.moved)
                tryCompare(GameNotifier, "moveCount", table.moveCount + 1)
            // A double tap must not also count as a single tap, even once the double-tap
            // interval has passed.
            verify(TestSupport.settle(board))
            compare(tops(6), data.tops)
            compare(foundationCounts(), data.foundations)
            compare(GameNotifier.moveCount, table.moveCount + (data.moved ? 1 : 0))
            // A move clears the selection; a double tap that moves nothing leaves it.
            compare(selection(), data.moved ? null : data.before)
            if (data.silent)
                compare(TestSupport.takePlayedSounds(), [])
        }

        // ---- drags -------------------------------------------------------------------------

        // Presses on `source`, moves in small steps to the middle of `target` and lets go.
        function dragOnto(source, target) {
            const from = source.mapToItem(root, source.width / 2, source.height / 3)
            const to = target.mapToItem(root, target.width / 2, target.height / 2)
            mousePress(root, from.x, from.y)
            const steps = 8
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / steps,
                          from.y + (to.y - from.y) * i / steps)
            mouseMove(root, to.x, to.y)
            mouseRelease(root, to.x, to.y)
        }

        function test_drags_data() {
            const start = ["5♣", "6♦", "4♥", "2♣", "", "7♥"]
            return [
                { tag: "column to column", from: [0, 0], to: [0, 1],
                  tops: ["9♦", "5♣", "4♥", "2♣", "", "7♥"], foundations: [3, 0, 1, 0],
                  moved: true },
                { tag: "column to foundation", from: [0, 2], to: [1, 0],
                  tops: ["5♣", "6♦", "K♦", "2♣", "", "7♥"], foundations: [4, 0, 1, 0],
                  moved: true },
                { tag: "foundation back to a column", from: [1, 0], to: [0, 2],
                  tops: ["5♣", "6♦", "3♥", "2♣", "", "7♥"], foundations: [2, 0, 1, 0],
                  moved: true },
                { tag: "refused by the rules", from: [0, 0], to: [0, 5], tops: start,
                  foundations: [3, 0, 1, 0], moved: false, sounds: ["invalid_move.mp3"] },
                { tag: "onto an empty column", from: [0, 0], to: [0, 4], tops: start,
                  foundations: [3, 0, 1, 0], moved: false, sounds: ["invalid_move.mp3"] },
                { tag: "back onto its own column", from: [0, 0], to: [0, 0], tops: start,
                  foundations: [3, 0, 1, 0], moved: false, sounds: [] },
                { tag: "a foundation card onto another foundation", from: [1, 0], to: [1, 1],
                  tops: start, foundations: [3, 0, 1, 0], moved: false, sounds: [] }
            ]
        }

        function test_drags(data) {
            openGame(table)
            SelectionNotifier.selectCard(0, 3)
            TestSupport.takePlayedSounds()
            const source = data.from[0] === 0 ? topCard(data.from[1]) : foundation(data.from[1]).topCard
            verify(source)
            dragOnto(source, targetItem(data.to))
            if (data.moved)
                tryCompare(GameNotifier, "moveCount", table.moveCount + 1)
            else
                verify(TestSupport.settle(board)) // a drop is carried out after its callback
            compare(tops(6), data.tops)
            compare(foundationCounts(), data.foundations)
            compare(GameNotifier.moveCount, table.moveCount + (data.moved ? 1 : 0))
            // A drop that moves a card clears the selection; a refused one leaves it.
            compare(selection(), data.moved ? null : [0, 3])
            if (data.sounds !== undefined)
                compare(TestSupport.takePlayedSounds(), data.sounds)
        }

        // ---- hints -------------------------------------------------------------------------

        function test_hint_data() {
            return [
                { tag: "onto a column", position: { tableau: [["K♠", "5♣"], ["K♥", "6♦"]] },
                  message: "Move 5♣ to 6♦", color: "#00C49A", duration: 3000,
                  selected: [0, 0], destination: [0, 1], tops: ["K♠", "5♣"] },
                { tag: "to a foundation",
                  position: { tableau: [["K♠", "A♠"], ["K♥", "9♦"]] },
                  message: "Move A♠ to foundation", color: "#00C49A", duration: 3000,
                  selected: [0, 0], destination: [1, 3], tops: ["K♠", "9♦"] },
                { tag: "no move at all", position: { tableau: [["K♠", "5♣"], ["K♥", "9♦"]] },
                  message: "No moves available!", color: "#05668D", duration: 4000,
                  selected: null }
            ]
        }

        function test_hint(data) {
            const position = Object.assign({ moveCount: 3, elapsedSeconds: 5 }, data.position)
            openGame(position)
            mouseClick(button("hintButton"))
            const messages = board.messages
            compare(messages.currentText, data.message)
            compare(messages.currentColor, Qt.color(data.color))
            compare(messages.currentDuration, data.duration)
            compare(selection(), data.selected)
            compare(GameNotifier.moveCount, 3)
            if (!data.destination)
                return
            // The hinted card is the selection: a tap on the destination makes the move.
            mouseClick(targetItem(data.destination))
            tryCompare(GameNotifier, "moveCount", 4)
            compare(tops(2), data.tops)
            compare(selection(), null)
        }

        // Each press queues one more message; the second press clears the hinted selection,
        // the third selects it again.
        function test_hintPressedThrice() {
            openGame({ tableau: [["K♠", "5♣"], ["K♥", "6♦"]], moveCount: 3 })
            const expected = [[0, 0], null, [0, 0]]
            for (let i = 0; i < 3; ++i) {
                mouseClick(button("hintButton"))
                compare(selection(), expected[i])
                compare(board.messages.currentText, "Move 5♣ to 6♦")
                compare(board.messages.pendingCount, i)
            }
        }

        // The message of a hint never covers the cards it names. At 1200 × 800 a long column
        // in the second row reaches down to where the message would stand at the foot of the
        // table; the message then stands elsewhere.
        function test_hintKeepsClearOfItsCards_data() {
            return [
                { tag: "source at the foot", width: 1200, height: 800,
                  tableau: [["K♦"], [], [], [], [], [], [], [], [],
                            ["K♠", "Q♠", "J♠", "10♠", "9♠", "8♠", "7♠", "5♦"], ["K♥", "6♣"]],
                  message: "Move 5♦ to 6♣", covered: true },
                { tag: "destination at the foot", width: 1200, height: 800,
                  tableau: [["K♦"], [], [], [], [], [], [], [], [], ["K♥", "5♦"],
                            ["K♠", "Q♠", "J♠", "10♠", "9♠", "8♠", "7♠", "6♣"]],
                  message: "Move 5♦ to 6♣", covered: true },
                { tag: "nothing in the way", width: 1200, height: 800,
                  tableau: [["K♥", "5♦"], ["K♠", "6♣"]], message: "Move 5♦ to 6♣",
                  covered: false }
            ]
        }

        function test_hintKeepsClearOfItsCards(data) {
            root.width = data.width
            root.height = data.height
            openGame({ tableau: data.tableau, moveCount: 3 })
            waitForItemPolished(board)
            mouseClick(button("hintButton"))
            const messages = board.messages
            compare(messages.currentText, data.message)
            const bar = messages.bar
            verify(bar.visible)
            const barArea = bar.mapToItem(board, 0, 0, bar.width, bar.height)
            const footY = messages.height - 16 - bar.height
            const named = []
            for (let c = 0; c < 13; ++c) {
                if (GameNotifier.topCardName(0, c) === "5♦" || GameNotifier.topCardName(0, c) === "6♣") {
                    const card = topCard(c)
                    named.push(card.mapToItem(board, 0, 0, card.width, card.height))
                }
            }
            compare(named.length, 2)
            const meets = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width
                                    && a.y < b.y + b.height && b.y < a.y + a.height
            // The case is the one the player met: at the foot the message would cover a card.
            const footArea = Qt.rect(barArea.x, footY, barArea.width, barArea.height)
            compare(named.some(r => meets(footArea, r)), data.covered)
            for (const r of named)
                verify(!meets(barArea, r), "the message covers " + JSON.stringify(r))
            if (!data.covered)
                compare(bar.y, footY)
        }

        // ---- the in-game menu ----------------------------------------------------------------

        function openMenuSheet() {
            mouseClick(button("menuButton"))
            const sheet = board.menuSheet
            tryCompare(sheet, "opened", true)
            return sheet
        }

        function test_menuEntries() {
            openGame(table)
            const sheet = openMenuSheet()
            const names = ["newGame", "restartDeal", "mainMenu", "settings", "statistics", "tutorial"]
            const texts = ["New Game", "Restart Deal", "Main Menu", "Settings", "Statistics",
                           "How to Play"]
            let lastY = -1
            for (let i = 0; i < names.length; ++i) {
                const entry = findChild(sheet.contentItem, "menuEntry:" + names[i])
                verify(entry, names[i])
                compare(entry.text, texts[i])
                verify(entry.y > lastY)
                lastY = entry.y
            }
        }

        function test_menuEntry_data() {
            return [
                { tag: "New Game", entry: "newGame", depth: 2, page: "gameScreen", dealt: true },
                { tag: "Main Menu", entry: "mainMenu", depth: 1, page: "mainMenuScreen" },
                { tag: "Settings", entry: "settings", depth: 3, page: "settingsScreen" },
                { tag: "Statistics", entry: "statistics", depth: 3, page: "statisticsScreen" },
                { tag: "How to Play", entry: "tutorial", depth: 3, page: "tutorialScreen" }
            ]
        }

        function test_menuEntry(data) {
            openGame(table)
            SelectionNotifier.selectCard(0, 0)
            const played = StatisticsNotifier.gamesPlayed
            const sheet = openMenuSheet()
            const entry = findChild(sheet.contentItem, "menuEntry:" + data.entry)
            mouseClick(entry)
            tryCompare(stack, "busy", false)
            if (data.depth > 1)
                tryCompare(sheet, "visible", false)
            compare(stack.depth, data.depth)
            compare(stack.currentItem.objectName, data.page)
            if (data.dealt) {
                // A new deal at once, counted, with no question asked.
                compare(GameNotifier.moveCount, 0)
                compare(GameNotifier.status, 1)
                compare(GameNotifier.totalFoundationCards, 0)
                compare(StatisticsNotifier.gamesPlayed, played + 1)
                compare(selection(), null)
                verify(!board.newGameDialog.visible)
            } else {
                compare(GameNotifier.moveCount, table.moveCount)
                compare(StatisticsNotifier.gamesPlayed, played)
            }
        }

        // Closing the sheet beside it does nothing else.
        function test_menuClosedOutside() {
            openGame(table)
            const sheet = openMenuSheet()
            mouseClick(root, root.width / 2, 40)
            tryCompare(sheet, "visible", false)
            compare(stack.depth, 2)
            compare(GameNotifier.moveCount, table.moveCount)
        }

        // ---- the new-game question ---------------------------------------------------------

        function test_newGameConfirmation_data() {
            return [
                { tag: "Cancel", answer: "cancel", dealt: false },
                { tag: "outside the dialog", answer: "outside", dealt: false },
                { tag: "New Game", answer: "confirm", dealt: true }
            ]
        }

        function test_newGameConfirmation(data) {
            openGame(table)
            SelectionNotifier.selectCard(0, 0)
            const played = StatisticsNotifier.gamesPlayed
            mouseClick(button("newGameButton"))
            const dialog = board.newGameDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "New Game?")
            compare(dialog.message,
                    "Are you sure you want to start a new game? Your current progress will be lost.")
            compare(dialog.cancelButton.text, "Cancel")
            compare(dialog.confirmButton.text, "New Game")
            // Nothing happens before the answer.
            compare(GameNotifier.moveCount, table.moveCount)
            if (data.answer === "cancel")
                mouseClick(dialog.cancelButton)
            else if (data.answer === "confirm")
                mouseClick(dialog.confirmButton)
            else
                mouseClick(root, 10, root.height - 10)
            tryCompare(dialog, "visible", false)
            if (data.dealt) {
                compare(GameNotifier.moveCount, 0)
                compare(GameNotifier.totalFoundationCards, 0)
                compare(StatisticsNotifier.gamesPlayed, played + 1)
                compare(selection(), null)
            } else {
                compare(GameNotifier.moveCount, table.moveCount)
                compare(tops(6), ["5♣", "6♦", "4♥", "2♣", "", "7♥"])
                compare(StatisticsNotifier.gamesPlayed, played)
                compare(selection(), [0, 0])
            }
        }

        // ---- Restart Deal ------------------------------------------------------------------

        // The same deal again from its first position, numbered or not: asked first when moves
        // would be lost, counted as a new game played.
        function test_restartDeal_data() {
            return [
                { tag: "numbered, confirmed", deal: 617, moves: 3, answer: "confirm" },
                { tag: "random, confirmed", deal: 0, moves: 3, answer: "confirm" },
                { tag: "cancelled", deal: 617, moves: 3, answer: "cancel" },
                { tag: "no move yet: no question", deal: 0, moves: 0 }
            ]
        }

        function test_restartDeal(data) {
            openGame(table)
            if (data.deal > 0)
                verify(GameNotifier.newNumberedGame(data.deal))
            else
                GameNotifier.newGame()
            const dealt = tops(13)
            for (let i = 0; i < data.moves; ++i) {
                const hint = GameNotifier.firstHint()
                verify(hint.fromType !== undefined)
                verify(GameNotifier.moveCard(hint.fromType, hint.fromIndex, hint.toType, hint.toIndex))
            }
            const played = StatisticsNotifier.gamesPlayed
            const before = tops(13)
            const sheet = openMenuSheet()
            const restartedAt = Date.now()
            mouseClick(findChild(sheet.contentItem, "menuEntry:restartDeal"))
            tryCompare(sheet, "visible", false)
            const dialog = board.restartDialog
            if (data.answer !== undefined) {
                tryCompare(dialog, "opened", true)
                compare(dialog.title, "Restart Deal?")
                compare(GameNotifier.moveCount, data.moves)
                mouseClick(data.answer === "confirm" ? dialog.confirmButton : dialog.cancelButton)
                tryCompare(dialog, "visible", false)
            } else {
                verify(!dialog.visible)
            }
            if (data.answer === "cancel") {
                compare(tops(13), before)
                compare(GameNotifier.moveCount, data.moves)
                compare(StatisticsNotifier.gamesPlayed, played)
                return
            }
            compare(tops(13), dealt)
            compare(GameNotifier.moveCount, 0)
            compare(GameNotifier.totalFoundationCards, 0)
            verify(!GameNotifier.canUndo)
            compare(GameNotifier.dealNumber, data.deal)
            compare(board.dealLabel.visible, data.deal > 0)
            // The clock starts again: it shows no more than the time since the restart (a busy
            // machine may take a second or more to get here).
            const clock = board.clockText.text.split(":")
            verify(Number(clock[0]) * 60 + Number(clock[1])
                   <= Math.ceil((Date.now() - restartedAt) / 1000), board.clockText.text)
            compare(StatisticsNotifier.gamesPlayed, played + 1)
        }

        // ---- the game screen ---------------------------------------------------------------

        // Opened on a game that has not started, the screen deals one game and counts it once,
        // however often it is redrawn; opened on a game in progress it deals nothing.
        function test_dealsOncePerScreen() {
            openGame(null)
            compare(StatisticsNotifier.gamesPlayed, 1)
            verify(screen.dealRequested)
            // Taking the game back to "not started" while the same screen is open deals nothing.
            GameNotifier.resetToInitial()
            waitForRendering(screen)
            waitForRendering(screen)
            compare(GameNotifier.status, 0)
            compare(StatisticsNotifier.gamesPlayed, 1)
        }

        function test_resumedGameIsNotDealt() {
            openGame(table)
            waitForRendering(screen)
            waitForRendering(screen)
            compare(StatisticsNotifier.gamesPlayed, 0)
            compare(GameNotifier.moveCount, table.moveCount)
            compare(tops(6), ["5♣", "6♦", "4♥", "2♣", "", "7♥"])
        }

        // The clock moves on while the game is in progress.
        function test_clockTicks() {
            openGame(table)
            const clock = board.clockText
            verify(/^1:4\d$/.test(clock.text), clock.text)
            const first = clock.text
            tryVerify(() => clock.text !== first, 5000, "the clock moves on")
        }

        // ---- the end of a game -------------------------------------------------------------

        // Five kings and a queen from the end: "Finish Game" plays it out and the win overlay
        // shows what was recorded.
        readonly property var almostWon: ({
            tableau: [["K♥", "Q♥"], ["K♦"], ["K♣"], ["K♠"]],
            foundations: [11, 12, 12, 12],
            moveCount: 78,
            elapsedSeconds: 30
        })

        // Presses "Finish Game" and waits until the cards have all gone home and the
        // automatic play has stopped.
        function finishGame() {
            const finish = button("finishButton")
            tryCompare(finish, "visible", true)
            autoCompleteSpy.clear()
            mouseClick(finish)
            tryCompare(GameNotifier, "status", 2, 5000)
            tryVerify(() => screen.winOverlay !== null)
            tryCompare(autoCompleteSpy, "count", 1)
        }

        function test_finishGameWins() {
            openGame(almostWon)
            finishGame()
            tryCompare(StatisticsNotifier, "gamesWon", 1)
            const overlay = screen.winOverlay
            verify(overlay.visible)
            verify(screen.confetti && screen.confetti.isPlaying)
            compare(GameNotifier.moveCount, 83)
            compare(findChild(overlay, "statValue:Moves").text, "83")
            compare(findChild(overlay, "statValue:Streak").text, "1")
            const seconds = GameNotifier.elapsedSeconds()
            verify(seconds >= 30 && seconds < 60, seconds)
            compare(findChild(overlay, "statValue:Time").text, Format.duration(seconds))
            // 83 moves: 500 - 5 × 31 = 345; under a minute: 500; a streak of one: 100.
            compare(findChild(overlay, "scoreText").text, "Score: 1945")
            compare(StatisticsNotifier.totalScore, 1945)
            verify(!button("finishButton").visible)
        }

        // While the overlay is up the table beneath takes no tap and no drag.
        function test_overlayBlocksTheTable() {
            openGame(almostWon)
            finishGame()
            SelectionNotifier.clearSelection()
            const card = foundation(0).topCard
            mouseClick(card)
            doubleTap(card)
            dragOnto(card, foundation(1))
            mouseClick(button("hintButton"))
            verify(TestSupport.settle(board))
            compare(selection(), null)
            compare(board.messages.currentText, "")
            compare(foundationCounts(), [13, 13, 13, 13])
        }

        function test_playAgain() {
            openGame(almostWon)
            finishGame()
            tryCompare(StatisticsNotifier, "gamesWon", 1)
            const played = StatisticsNotifier.gamesPlayed
            mouseClick(screen.winOverlay.rightButton)
            tryCompare(GameNotifier, "status", 1)
            compare(GameNotifier.moveCount, 0)
            compare(StatisticsNotifier.gamesPlayed, played + 1)
            tryVerify(() => screen.winOverlay === null && screen.confetti === null)
            compare(stack.depth, 2)
        }

        // Won games each followed by "Menu" leave exactly one page: a fresh main menu that ran
        // its restore step. The streak grows with each win.
        function test_menuAfterWins() {
            const firstMenu = stack.push(menuComponent)
            for (let win = 1; win <= 3; ++win) {
                verify(TestSupport.setGame(almostWon))
                screen = Router.push("/game")
                tryCompare(stack, "busy", false)
                board = screen.board
                finishGame()
                tryCompare(StatisticsNotifier, "currentStreak", win)
                compare(findChild(screen.winOverlay, "statValue:Streak").text, String(win))
                mouseClick(screen.winOverlay.leftButton)
                tryCompare(stack, "busy", false)
                compare(stack.depth, 1)
                compare(stack.currentItem.objectName, "mainMenuScreen")
                verify(stack.currentItem !== firstMenu)
                tryVerify(() => stack.currentItem.restoreDone)
                // The won game stays with the controller.
                compare(GameNotifier.status, 2)
            }
        }

        // 36 cards on the foundations after 111 moves; sending 9♠ home leaves no move.
        readonly property var almostLost: ({
            tableau: [["K♥", "10♦", "J♥", "Q♥"], ["K♦", "10♣", "J♦", "Q♦"],
                      ["K♣", "10♠", "J♣", "Q♣"], ["K♠", "J♠", "Q♠", "9♠"]],
            foundations: [10, 9, 9, 8],
            moveCount: 111,
            elapsedSeconds: 200
        })

        function test_lostThenUndo() {
            openGame(almostLost)
            dragOnto(topCard(3), foundation(3))
            tryCompare(GameNotifier, "status", 3)
            tryVerify(() => screen.noMovesOverlay !== null)
            const overlay = screen.noMovesOverlay
            compare(findChild(overlay, "placedText").text, "37 of 52 cards placed")
            compare(findChild(overlay, "movesText").text, "112 moves")
            verify(overlay.leftButton.enabled)
            verify(screen.winOverlay === null)
            mouseClick(overlay.leftButton)
            tryCompare(GameNotifier, "status", 1)
            tryVerify(() => screen.noMovesOverlay === null)
            // Undo takes the card back but not the count.
            compare(GameNotifier.moveCount, 112)
            compare(GameNotifier.totalFoundationCards, 36)
            compare(tops(4), ["Q♥", "Q♦", "Q♣", "9♠"])
            // The table is playable again.
            mouseClick(topCard(3))
            tryVerify(() => SelectionNotifier.hasSelection)
            mouseClick(foundation(3))
            tryCompare(GameNotifier, "status", 3)
        }

        function test_lostNewGame() {
            openGame(almostLost)
            dragOnto(topCard(3), foundation(3))
            tryCompare(GameNotifier, "status", 3)
            tryVerify(() => screen.noMovesOverlay !== null)
            const played = StatisticsNotifier.gamesPlayed
            mouseClick(screen.noMovesOverlay.rightButton)
            tryCompare(GameNotifier, "status", 1)
            compare(GameNotifier.moveCount, 0)
            compare(StatisticsNotifier.gamesPlayed, played + 1)
            tryVerify(() => screen.noMovesOverlay === null)
        }
    }
}
