import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

// The whole game from the keyboard: the shortcuts of the table and where they rest, the cursor,
// the number keys, a game played to its end by keys alone, Return and Escape in every dialog and
// on the overlays, Tab on the other screens, and what a screen reader is told.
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

    Component {
        id: appComponent
        Main { }
    }

    Component {
        id: startupErrorComponent
        StartupErrorWindow {
            message: "The settings in prefs.ini cannot be read."
        }
    }

    TestCase {
        id: testCase
        name: "Keyboard"
        when: windowShown

        property StackView stack
        property Item screen
        property Item board

        // A small table with a move of every kind in reach:
        //   5♣ (column 1) goes on 6♦ (column 2), not on 7♥ (column 6);
        //   4♥ (column 3) and 2♣ (column 4) go to their foundations;
        //   column 5 is empty, and so are the diamonds and spades foundations.
        readonly property var table: ({
            tableau: [["K♠", "9♦", "5♣"], ["K♥", "8♠", "6♦"], ["K♦", "4♥"], ["K♣", "2♣"], [],
                      ["Q♠", "10♥", "7♥"]],
            foundations: [3, 0, 1, 0],
            moveCount: 10,
            elapsedSeconds: 100
        })

        function init() {
            // The shortcuts answer only in the window that has the focus.
            root.Window.window.requestActivate()
            tryVerify(() => root.Window.window.active)
            TestSupport.resetControllers()
            stack = createTemporaryObject(stackComponent, root)
            Router.stack = stack
            screen = null
            board = null
            failOnWarning(/.?/)
        }

        function cleanup() {
            Router.stack = null
        }

        // Opens the game screen on `position`, with the main menu beneath it; the table has the
        // keyboard.
        function openGame(position) {
            stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            verify(TestSupport.setGame(position))
            screen = Router.push("/game")
            verify(screen)
            tryCompare(stack, "busy", false)
            board = screen.board
            waitForItemPolished(board)
            tryVerify(() => board.activeFocus, 1000, "the table has the keyboard")
        }

        function keyboard() {
            return board.keyboard
        }

        function column(index) {
            return board.columnAt(index)
        }

        function tops(n) {
            const names = []
            for (let i = 0; i < n; ++i)
                names.push(GameNotifier.topCardName(0, i))
            return names
        }

        function foundationCounts() {
            return [0, 1, 2, 3].map(i => board.foundationRow.pileAt(i).count)
        }

        function selection() {
            return SelectionNotifier.hasSelection
                    ? [SelectionNotifier.selectedType, SelectionNotifier.selectedIndex] : null
        }

        function cursor() {
            return [keyboard().cursorType, keyboard().cursorIndex]
        }

        // Presses each key of `keys` in turn: a key sequence text ("Ctrl+Z", "Space", "2").
        function press(keys) {
            for (const key of keys)
                keySequence(key)
        }

        // A position one move from its end: 5♣ onto 6♦ leaves no move (lost); K♠ to its
        // foundation wins.
        readonly property var oneFromLoss: ({ tableau: [["K♠", "5♣"], ["K♥", "6♦"]],
                                              moveCount: 4, elapsedSeconds: 30 })
        readonly property var oneFromWin: ({ tableau: [["K♠"]], foundations: [13, 13, 13, 12],
                                             moveCount: 51, elapsedSeconds: 300 })

        // ---- shortcuts ---------------------------------------------------------------------

        // Each shortcut of the table, with the state it needs (`before`: "move" makes one move,
        // "undone" makes one and takes it back, "selected" selects column 1) and what it does.
        function test_shortcuts_data() {
            return [
                // Undo does not lower the move count; a redone move counts again.
                { tag: "Ctrl+Z undoes", keys: ["Ctrl+Z"], before: "move",
                  moves: 11, tops: ["5♣", "6♦"], canRedo: true },
                { tag: "Ctrl+Shift+Z redoes", keys: ["Ctrl+Shift+Z"], before: "undone",
                  moves: 12, tops: ["9♦", "5♣"], canRedo: false },
                { tag: "Ctrl+Y redoes", keys: ["Ctrl+Y"], before: "undone",
                  moves: 12, tops: ["9♦", "5♣"], canRedo: false },
                { tag: "Ctrl+N asks for a new game", keys: ["Ctrl+N"], dialog: true },
                { tag: "Ctrl+R asks to restart the deal", keys: ["Ctrl+R"], restart: true },
                { tag: "F2 asks for a new game", keys: ["F2"], dialog: true },
                { tag: "H gives a hint", keys: ["H"], hint: "Move 4♥ to foundation",
                  selected: [0, 2] },
                { tag: "F10 opens the game menu", keys: ["F10"], sheet: true },
                { tag: "the Menu key opens the game menu", keys: ["Menu"], sheet: true },
                { tag: "F1 opens how to play", keys: ["F1"], page: "tutorialScreen" },
                { tag: "Alt+Left goes back to the menu", keys: ["Alt+Left"],
                  page: "mainMenuScreen" },
                { tag: "Alt+Left goes back with a card selected", keys: ["Alt+Left"],
                  before: "selected", page: "mainMenuScreen" },
                { tag: "Escape with nothing selected goes back", keys: ["Esc"],
                  page: "mainMenuScreen" },
                { tag: "Escape clears the selection", keys: ["Esc"], before: "selected",
                  selected: null, page: "gameScreen" }
            ]
        }

        function test_shortcuts(data) {
            openGame(table)
            if (data.before === "move" || data.before === "undone")
                verify(GameNotifier.moveCard(0, 0, 0, 1))
            if (data.before === "undone")
                GameNotifier.undo()
            if (data.before === "selected")
                SelectionNotifier.selectCard(0, 0)
            press(data.keys)
            if (data.moves !== undefined) {
                compare(GameNotifier.moveCount, data.moves)
                compare(tops(2), data.tops)
                compare(GameNotifier.canRedo, data.canRedo)
            }
            if (data.dialog) {
                tryCompare(board.newGameDialog, "opened", true)
                compare(GameNotifier.moveCount, table.moveCount)
            }
            if (data.restart) {
                tryCompare(board.restartDialog, "opened", true)
                compare(GameNotifier.moveCount, table.moveCount)
            }
            if (data.hint !== undefined)
                compare(board.messages.currentText, data.hint)
            if (data.selected !== undefined)
                compare(selection(), data.selected)
            if (data.sheet)
                tryCompare(board.menuSheet, "opened", true)
            if (data.page !== undefined) {
                tryCompare(stack, "busy", false)
                compare(stack.currentItem.objectName, data.page)
            }
        }

        // F plays the game out when "Finish Game" is shown, and does nothing when it is not.
        function test_finishKey_data() {
            return [
                { tag: "shown", position: { tableau: [["K♥"], ["K♠", "Q♠"]],
                                            foundations: [12, 13, 13, 11], moveCount: 40 },
                  won: true },
                { tag: "not shown", position: table, won: false }
            ]
        }

        function test_finishKey(data) {
            openGame(data.position)
            compare(board.finishButton.visible, data.won)
            keySequence("F")
            if (data.won) {
                tryCompare(GameNotifier, "status", 2)
                compare(GameNotifier.totalFoundationCards, 52)
            } else {
                verify(TestSupport.settle(board))
                compare(GameNotifier.moveCount, table.moveCount)
                compare(GameNotifier.status, 1)
            }
        }

        // Under a dialog, the game menu or an end-of-game overlay, the table's keys and
        // shortcuts do nothing at all (the dialog, sheet or overlay takes its own keys, which
        // are tested below).
        function test_shortcutsRestUnder_data() {
            return [
                { tag: "the new-game dialog", under: "dialog" },
                { tag: "the game menu", under: "sheet" },
                { tag: "the no-moves overlay", under: "lost" },
                { tag: "the win overlay", under: "won" }
            ]
        }

        function test_shortcutsRestUnder(data) {
            if (data.under === "lost" || data.under === "won") {
                openGame(data.under === "lost" ? oneFromLoss : oneFromWin)
                // A real last move, so that there is something to undo.
                verify(data.under === "lost" ? GameNotifier.moveCard(0, 0, 0, 1)
                                             : GameNotifier.moveCard(0, 0, 1, 3))
                compare(GameNotifier.status, data.under === "lost" ? 3 : 2)
                verify(GameNotifier.canUndo)
                // The counts below are taken once the win is recorded: a win of this prepared
                // game, dealt by nobody, also counts it as played.
                if (data.under === "won")
                    tryCompare(StatisticsNotifier, "gamesWon", 1)
            } else {
                openGame(table)
                verify(GameNotifier.moveCard(0, 0, 0, 1))
                GameNotifier.undo()
                press([data.under === "dialog" ? "Ctrl+N" : "F10"])
                tryCompare(data.under === "dialog" ? board.newGameDialog : board.menuSheet,
                           "opened", true)
            }
            const moves = GameNotifier.moveCount
            const canRedo = GameNotifier.canRedo
            const played = StatisticsNotifier.gamesPlayed
            const topsBefore = tops(2)
            const keys = ["Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "H", "F", "Ctrl+N", "F2", "F1",
                          "Alt+Left", "1", "2", "D", "Left", "Home"]
            // Escape belongs to the dialog and the sheet (it closes them); on an overlay it
            // has no meaning and must not leave the page either.
            if (data.under === "lost" || data.under === "won")
                keys.push("Esc", "F10")
            press(keys)
            verify(TestSupport.settle(board))
            compare(GameNotifier.moveCount, moves)
            compare(GameNotifier.canRedo, canRedo)
            compare(tops(2), topsBefore)
            compare(StatisticsNotifier.gamesPlayed, played)
            compare(selection(), null)
            compare(board.messages.currentText, "")
            compare(stack.depth, 2)
            compare(stack.currentItem, screen)
            compare(keyboard().cursorVisible, false)
            if (data.under === "dialog") {
                verify(board.newGameDialog.opened)
                verify(!board.menuSheet.visible)
            } else if (data.under === "sheet") {
                verify(board.menuSheet.opened)
                verify(!board.newGameDialog.visible)
            } else {
                verify(!board.menuSheet.visible)
                verify(!board.newGameDialog.visible)
            }
        }

        // ---- the cursor ----------------------------------------------------------------------

        // The first key press shows the cursor where it is; later ones move it. `from` is where
        // the cursor starts ([type, index]: 0 a column, 1 a foundation); at 1000 pixels wide
        // the cards are 85 wide, so the foundations sit above columns 2 to 6.
        function test_cursorMoves_data() {
            return [
                { tag: "right along the first row", from: [0, 0], keys: ["Right"], to: [0, 1] },
                { tag: "right from the end of the first row to the second", from: [0, 6],
                  keys: ["Right"], to: [0, 7] },
                { tag: "left back to the first row", from: [0, 7], keys: ["Left"], to: [0, 6] },
                { tag: "left stops at the first column", from: [0, 0], keys: ["Left"],
                  to: [0, 0] },
                { tag: "right stops at the last column", from: [0, 12], keys: ["Right"],
                  to: [0, 12] },
                { tag: "down to the column beneath", from: [0, 2], keys: ["Down"], to: [0, 9] },
                { tag: "down from the last column of the first row", from: [0, 6],
                  keys: ["Down"], to: [0, 12] },
                { tag: "down stops at the second row", from: [0, 10], keys: ["Down"],
                  to: [0, 10] },
                { tag: "up to the first row", from: [0, 9], keys: ["Up"], to: [0, 2] },
                { tag: "up from the first row to the nearest foundation", from: [0, 1],
                  keys: ["Up"], to: [1, 0] },
                { tag: "up from the middle column", from: [0, 3], keys: ["Up"], to: [1, 1] },
                { tag: "up from the last column of the first row", from: [0, 6], keys: ["Up"],
                  to: [1, 3] },
                { tag: "along the foundations", from: [1, 0], keys: ["Right", "Right"],
                  to: [1, 2] },
                { tag: "right stops at the last foundation", from: [1, 3], keys: ["Right"],
                  to: [1, 3] },
                { tag: "up stops at the foundations", from: [1, 2], keys: ["Up"], to: [1, 2] },
                { tag: "down from a foundation to the nearest column", from: [1, 3],
                  keys: ["Down"], to: [0, 5] },
                { tag: "Home from a foundation", from: [1, 2], keys: ["Home"], to: [0, 0] },
                { tag: "End", from: [0, 3], keys: ["End"], to: [0, 12] }
            ]
        }

        function test_cursorMoves(data) {
            openGame(table)
            const keys = keyboard()
            compare(keys.cursorVisible, false)
            keys.cursorType = data.from[0]
            keys.cursorIndex = data.from[1]
            // The first press only shows the cursor.
            keySequence(data.keys[0])
            verify(keys.cursorVisible)
            compare(cursor(), data.from)
            press(data.keys)
            compare(cursor(), data.to)
            // The ring is drawn around the whole pile it names, outside it.
            const pile = data.to[0] === 0 ? column(data.to[1]) : board.foundationRow.pileAt(data.to[1])
            const ring = keys.cursorRing
            verify(ring.visible)
            const area = pile.mapToItem(ring.parent, 0, 0, pile.width, pile.height)
            verify(ring.x < area.x && ring.y < area.y)
            verify(ring.x + ring.width > area.x + area.width)
            verify(ring.y + ring.height > area.y + area.height)
            // Nothing was tapped on the way.
            compare(selection(), null)
            compare(GameNotifier.moveCount, table.moveCount)
        }

        // The mouse puts the cursor away, and the cursor changes nothing the mouse does: a
        // click on a column selects that column, wherever the cursor was.
        function test_mouseHidesTheCursor() {
            openGame(table)
            keySequence("Right")
            keySequence("Right")
            compare(cursor(), [0, 1])
            verify(keyboard().cursorRing.visible)
            const card = column(5).cardAt(column(5).count - 1)
            mouseClick(card)
            tryVerify(() => !keyboard().cursorVisible)
            verify(!keyboard().cursorRing.visible)
            tryCompare(SelectionNotifier, "hasSelection", true)
            compare(selection(), [0, 5])
            // The next key shows the cursor again, where it was.
            keySequence("Down")
            verify(keyboard().cursorVisible)
            compare(cursor(), [0, 1])
        }

        // The ring follows its pile when the table is laid out anew.
        function test_ringFollowsTheLayout() {
            openGame(table)
            press(["End", "End"])
            compare(cursor(), [0, 12])
            const ring = keyboard().cursorRing
            const before = ring.x
            root.width = 800
            try {
                waitForItemPolished(board)
                tryVerify(() => {
                    const pile = column(12)
                    const area = pile.mapToItem(ring.parent, 0, 0, pile.width, pile.height)
                    return Math.abs(ring.x - (area.x - 10)) < 0.5 && Math.abs(ring.y - (area.y - 10)) < 0.5
                })
                verify(ring.x !== before)
            } finally {
                root.width = 1000
            }
        }

        // ---- taps from the keyboard --------------------------------------------------------

        // Space and Return on the pile under the cursor do what a tap on its top card does.
        function test_tapKeys_data() {
            return [
                { tag: "Space selects a column's top card", key: "Space", at: [0, 0],
                  after: [0, 0], moves: 0 },
                { tag: "Return selects a foundation's top card", key: "Return", at: [1, 0],
                  after: [1, 0], moves: 0 },
                { tag: "Enter on the keypad too", key: "Enter", at: [0, 0], after: [0, 0],
                  moves: 0 },
                { tag: "Space on the selected column clears it", key: "Space", at: [0, 0],
                  before: [0, 0], after: null, moves: 0 },
                { tag: "Space moves the selected card", key: "Space", at: [0, 1],
                  before: [0, 0], after: null, moves: 1, tops: ["9♦", "5♣", "4♥"] },
                { tag: "Return on its foundation moves it there", key: "Return", at: [1, 0],
                  before: [0, 2], after: null, moves: 1, tops: ["5♣", "6♦", "K♦"] },
                { tag: "a refused move selects the pile instead", key: "Space", at: [0, 5],
                  before: [0, 0], after: [0, 5], moves: 0 },
                { tag: "an empty column keeps the selection", key: "Space", at: [0, 4],
                  before: [0, 0], after: [0, 0], moves: 0, sounds: ["invalid_move.mp3"] },
                { tag: "an empty column with nothing selected: nothing", key: "Space",
                  at: [0, 4], after: null, moves: 0, sounds: [] }
            ]
        }

        function test_tapKeys(data) {
            openGame(table)
            keySequence("Home") // shows the cursor
            keyboard().moveCursor(data.at[0], data.at[1])
            if (data.before)
                SelectionNotifier.selectCard(data.before[0], data.before[1])
            TestSupport.takePlayedSounds()
            keySequence(data.key)
            compare(selection(), data.after)
            compare(GameNotifier.moveCount, table.moveCount + data.moves)
            if (data.tops)
                compare(tops(3), data.tops)
            if (data.sounds)
                compare(TestSupport.takePlayedSounds(), data.sounds)
            compare(cursor(), data.at)
        }

        // The first Space or D only shows the cursor: a key must not act on a pile the player
        // cannot see.
        function test_hiddenCursorDoesNotTap_data() {
            return [
                { tag: "Space", key: "Space" },
                { tag: "Return", key: "Return" },
                { tag: "D", key: "D" }
            ]
        }

        function test_hiddenCursorDoesNotTap(data) {
            openGame(table)
            keyboard().cursorIndex = 2
            keySequence(data.key)
            verify(TestSupport.settle(board))
            compare(selection(), null)
            compare(GameNotifier.moveCount, table.moveCount)
            verify(keyboard().cursorVisible)
            // Once it shows, the same key acts.
            keySequence(data.key)
            if (data.key === "D")
                tryCompare(GameNotifier, "moveCount", table.moveCount + 1)
            else
                compare(selection(), [0, 2])
        }

        // D does what a double tap does: the card goes to its foundation if it may (and, like
        // every move, that clears the selection); otherwise nothing happens, not even a sound.
        function test_foundationKey_data() {
            return [
                { tag: "to its foundation", at: [0, 3], moved: true,
                  foundations: [3, 0, 2, 0] },
                { tag: "to its foundation with another card selected", at: [0, 2],
                  before: [0, 0], moved: true, foundations: [4, 0, 1, 0] },
                { tag: "no foundation takes it", at: [0, 0], moved: false,
                  foundations: [3, 0, 1, 0] },
                { tag: "no foundation takes it, the selection stays", at: [0, 0],
                  before: [0, 1], moved: false, foundations: [3, 0, 1, 0] },
                { tag: "an empty column", at: [0, 4], moved: false, foundations: [3, 0, 1, 0] },
                { tag: "a foundation has no double tap", at: [1, 0], moved: false,
                  foundations: [3, 0, 1, 0] }
            ]
        }

        function test_foundationKey(data) {
            openGame(table)
            keySequence("Home")
            keyboard().moveCursor(data.at[0], data.at[1])
            if (data.before)
                SelectionNotifier.selectCard(data.before[0], data.before[1])
            TestSupport.takePlayedSounds()
            keySequence("D")
            if (data.moved)
                tryCompare(GameNotifier, "moveCount", table.moveCount + 1)
            else
                verify(TestSupport.settle(board))
            compare(GameNotifier.moveCount, table.moveCount + (data.moved ? 1 : 0))
            compare(foundationCounts(), data.foundations)
            compare(selection(), data.moved || !data.before ? null : data.before)
            if (!data.moved)
                compare(TestSupport.takePlayedSounds(), [])
        }

        // Each column key taps its column and puts the cursor there: 1 to 9, 0 for the tenth,
        // J, Q and K for the eleventh to the thirteenth.
        function test_columnKeys_data() {
            const keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "J", "Q", "K"]
            return keys.map((key, i) => ({ tag: key + " taps column " + (i + 1), key: key,
                                           column: i }))
        }

        function test_columnKeys(data) {
            // Thirteen columns, each with a card on top.
            const names = ["5♣", "6♦", "4♥", "9♠", "3♦", "J♣", "8♥", "10♠", "Q♦", "7♣", "2♠",
                           "J♥", "9♦"]
            openGame({ tableau: names.map(n => [n]) })
            keySequence(data.key)
            compare(selection(), [0, data.column])
            compare(cursor(), [0, data.column])
            verify(keyboard().cursorVisible)
            // Pressed again, the column is let go, as a second tap does.
            keySequence(data.key)
            compare(selection(), null)
        }

        // Two column keys make a move; with Ctrl or Alt held the keys are not column keys.
        function test_twoColumnKeysMove() {
            openGame(table)
            press(["2", "1"])
            compare(GameNotifier.moveCount, table.moveCount)
            compare(selection(), [0, 0])
            keySequence("1")
            compare(selection(), null)
            press(["1", "2"])
            compare(GameNotifier.moveCount, table.moveCount + 1)
            compare(tops(2), ["9♦", "5♣"])
            compare(selection(), null)
            keyPress(Qt.Key_3, Qt.ControlModifier)
            keyRelease(Qt.Key_3, Qt.ControlModifier)
            keyPress(Qt.Key_3, Qt.AltModifier)
            keyRelease(Qt.Key_3, Qt.AltModifier)
            compare(selection(), null)
        }

        // A prepared game finished by keys alone: two column keys move a card, the cursor and
        // Space move another to its foundation, and D sends the rest home.
        function test_wholeGameByKeys() {
            openGame({ tableau: [["K♥", "J♠"], ["K♠", "Q♥", "J♥"], ["Q♠"]],
                       foundations: [10, 13, 13, 10], moveCount: 40, elapsedSeconds: 400 })
            // 2 then 3: J♥ onto Q♠.
            press(["2", "3"])
            compare(tops(3), ["J♠", "Q♥", "J♥"])
            // The cursor to column 1; Space selects J♠; up and along to the spades
            // foundation; Space puts it there.
            press(["Home", "Space"])
            compare(selection(), [0, 0])
            press(["Up"])
            compare(cursor(), [1, 0])
            press(["Right", "Right", "Right", "Space"])
            compare(cursor(), [1, 3])
            compare(foundationCounts(), [10, 13, 13, 11])
            compare(selection(), null)
            // Down to the columns, then D on each column in turn.
            press(["Down"])
            compare(keyboard().cursorType, 0)
            const homeRuns = [[2, [11, 13, 13, 11]], [1, [12, 13, 13, 11]], [2, [12, 13, 13, 12]],
                              [0, [13, 13, 13, 12]], [1, [13, 13, 13, 13]]]
            for (const [target, counts] of homeRuns) {
                while (keyboard().cursorIndex > target)
                    keySequence("Left")
                while (keyboard().cursorIndex < target)
                    keySequence("Right")
                keySequence("D")
                tryVerify(() => JSON.stringify(foundationCounts()) === JSON.stringify(counts),
                          1000, JSON.stringify(counts))
            }
            tryCompare(GameNotifier, "status", 2)
            compare(GameNotifier.moveCount, 40 + 1 + 1 + 5)
            // The win overlay has the keyboard now: Return plays again.
            const overlay = screen.winOverlay
            verify(overlay)
            tryVerify(() => overlay.activeFocus)
            keySequence("Return")
            tryCompare(GameNotifier, "status", 1)
            compare(GameNotifier.moveCount, 0)
            tryVerify(() => board.activeFocus, 1000, "the table has the keyboard again")
        }

        // ---- dialogs, the game menu and the overlays -----------------------------------------

        // Opens `where`'s confirmation dialog from the keyboard where it can, and returns
        // { dialog, confirmed() }: whether its confirming action happened.
        function openDialog(where) {
            if (where === "table") {
                openGame(table)
                keySequence("Ctrl+N")
                return { dialog: board.newGameDialog,
                         confirmed: () => GameNotifier.moveCount === 0 }
            }
            if (where === "menu") {
                verify(TestSupport.setGame(table))
                const menu = stack.push(menuComponent)
                tryCompare(stack, "busy", false)
                keySequence("Ctrl+N")
                return { dialog: menu.newGameDialog,
                         confirmed: () => stack.currentItem.objectName === "gameScreen" }
            }
            const page = Router.push("/" + where)
            tryCompare(stack, "busy", false)
            if (where === "settings") {
                SettingsNotifier.setSoundEnabled(false)
                page.resetDialog.open()
                return { dialog: page.resetDialog,
                         confirmed: () => SettingsNotifier.soundEnabled }
            }
            StatisticsNotifier.recordGameStarted()
            // Tab to the title bar's reset button (past the back button), Return on it.
            press(["Tab", "Tab"])
            verify(page.resetButton.activeFocus)
            keySequence("Return")
            return { dialog: page.resetDialog,
                     confirmed: () => StatisticsNotifier.gamesPlayed === 0 }
        }

        function test_dialogKeys_data() {
            const rows = []
            for (const where of ["table", "menu", "settings", "statistics"]) {
                rows.push({ tag: where + ": Return confirms", where: where, keys: ["Return"],
                            confirmed: true })
                rows.push({ tag: where + ": Escape cancels", where: where, keys: ["Esc"],
                            confirmed: false })
                rows.push({ tag: where + ": Tab, Space on Cancel", where: where,
                            keys: ["Tab", "Space"], confirmed: false })
                rows.push({ tag: where + ": Tab twice, Return on the confirming button",
                            where: where, keys: ["Tab", "Tab", "Return"], confirmed: true })
            }
            return rows
        }

        function test_dialogKeys(data) {
            const opened = openDialog(data.where)
            tryCompare(opened.dialog, "opened", true)
            verify(!opened.confirmed())
            press(data.keys)
            tryCompare(opened.dialog, "visible", false)
            tryCompare(stack, "busy", false)
            compare(opened.confirmed(), data.confirmed)
        }

        // The game menu from the keyboard: the first entry has the focus, the arrow keys move
        // it (wrapping round), Return chooses, Escape closes.
        function test_menuSheetKeys_data() {
            return [
                { tag: "Return on the first entry", keys: ["Return"], page: "gameScreen",
                  dealt: true },
                { tag: "Down to Settings, Return",
                  keys: ["Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"],
                  page: "settingsScreen" },
                { tag: "Up wraps to the last entry", keys: ["Up", "Space"],
                  page: "tutorialScreen" },
                { tag: "Tab moves on too",
                  keys: ["Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"],
                  page: "statisticsScreen" },
                { tag: "Escape closes it", keys: ["Esc"], page: "gameScreen" }
            ]
        }

        function test_menuSheetKeys(data) {
            openGame(table)
            keySequence("F10")
            const sheet = board.menuSheet
            tryCompare(sheet, "opened", true)
            press(data.keys)
            tryCompare(sheet, "visible", false)
            tryCompare(stack, "busy", false)
            compare(stack.currentItem.objectName, data.page)
            compare(GameNotifier.moveCount, data.dealt ? 0 : table.moveCount)
            if (data.page === "gameScreen")
                tryVerify(() => board.activeFocus, 1000, "the table has the keyboard again")
        }

        // "Play Deal #…" chosen from the game menu, with the mouse or the keys: once the menu has
        // gone the number field has the keyboard, so the number is typed at once.
        function test_playDealTakesTheKeyboard_data() {
            return [
                { tag: "mouse", mouse: true },
                { tag: "keys", mouse: false }
            ]
        }

        function test_playDealTakesTheKeyboard(data) {
            openGame(table)
            keySequence("F10")
            const sheet = board.menuSheet
            tryCompare(sheet, "opened", true)
            if (data.mouse) {
                const entry = findChild(sheet.contentItem, "menuEntry:playDeal")
                        || findChild(sheet, "menuEntry:playDeal")
                verify(entry)
                mouseClick(entry)
            } else {
                press(["Down", "Down", "Return"])
            }
            const dialog = board.dealDialog
            tryCompare(sheet, "visible", false)
            tryCompare(dialog, "opened", true)
            tryVerify(() => dialog.field.activeFocus, 1000, "the number field has the keyboard")
            press(["6", "1", "7"])
            compare(dialog.field.text, "617")
            press(["Return"])
            tryCompare(dialog, "visible", false)
            // The game in progress is given up only when the player says so: "New Game?" has
            // the keyboard, and Return answers it.
            const question = board.dealConfirmDialog
            tryCompare(question, "opened", true)
            compare(GameNotifier.dealNumber, 0)
            tryVerify(() => question.confirmButton.activeFocus, 1000, "the question has the keyboard")
            press(["Return"])
            tryCompare(question, "visible", false)
            compare(GameNotifier.dealNumber, 617)
            tryVerify(() => board.activeFocus, 1000, "the table has the keyboard again")
        }

        // The zoom keys step the card size, and the step is kept for the next run.
        function test_zoomKeys() {
            openGame(table)
            compare(board.cardWidth, 85)
            press(["Ctrl+="])
            compare(PreferencesNotifier.cardZoom, 1)
            compare(board.cardWidth, 93)
            compare(TestSupport.storedText("card_zoom"), "1")
            press(["Ctrl+-", "Ctrl+-"])
            compare(PreferencesNotifier.cardZoom, -1)
            compare(board.cardWidth, 77)
            press(["Ctrl+0"])
            compare(PreferencesNotifier.cardZoom, 0)
            compare(board.cardWidth, 85)
            compare(TestSupport.storedText("card_zoom"), "0")
        }

        // Escape closes, in one press, whatever lies open over the table (the hint's message
        // with its selection, the solver's answer); only the next press leaves the table.
        function test_escapeClosesWhatIsOpen_data() {
            return [
                { tag: "hint", open: "hint" },
                { tag: "solver's answer", open: "solver" },
                { tag: "message alone", open: "message" }
            ]
        }

        function test_escapeClosesWhatIsOpen(data) {
            SolverNotifier.setQuestionBudgetMs(60000)
            openGame(table)
            if (data.open === "hint") {
                press(["H"])
                compare(selection(), [0, 2])
            } else if (data.open === "message") {
                board.messages.show("Hello", Theme.mint, 60000)
            } else {
                SolverNotifier.askCanStillWin()
                tryVerify(() => !SolverNotifier.thinking, 30000)
                verify(board.solverBar.visible)
            }
            verify(board.messages.currentText.length > 0 || board.solverBar.visible)
            press(["Esc"])
            compare(board.messages.currentText, "")
            verify(!board.solverBar.visible)
            compare(selection(), null)
            compare(stack.currentItem.objectName, "gameScreen")
            press(["Esc"])
            tryCompare(stack, "busy", false)
            compare(stack.currentItem.objectName, "mainMenuScreen")
        }

        // Escape while the solver still thinks puts its bar away, and the answer does not
        // bring it back.
        function test_escapeWhileChecking() {
            SolverNotifier.setQuestionBudgetMs(60000)
            openGame(table)
            SolverNotifier.askCanStillWin()
            if (!SolverNotifier.thinking)
                skip("the solver answered at once")
            verify(board.solverBar.visible)
            press(["Esc"])
            verify(!board.solverBar.visible)
            tryVerify(() => !SolverNotifier.thinking, 30000)
            verify(!board.solverBar.visible)
            compare(stack.currentItem.objectName, "gameScreen")
        }

        // On the overlays Return presses the right-hand button; Tab reaches the left one.
        function test_overlayKeys_data() {
            return [
                { tag: "won: Return plays again", end: "won", keys: ["Return"],
                  status: 1, moves: 0 },
                { tag: "won: Tab, Return goes to the menu", end: "won", keys: ["Tab", "Return"],
                  page: "mainMenuScreen", status: 2 },
                { tag: "lost: Return deals a new game", end: "lost", keys: ["Return"],
                  status: 1, moves: 0 },
                // Undo leaves the move count as it is.
                { tag: "lost: Tab, Space undoes", end: "lost", keys: ["Tab", "Space"],
                  status: 1, moves: 5, tops: ["5♣", "6♦"] },
                { tag: "lost: Tab, Return undoes", end: "lost", keys: ["Tab", "Return"],
                  status: 1, moves: 5, tops: ["5♣", "6♦"] }
            ]
        }

        function test_overlayKeys(data) {
            openGame(data.end === "lost" ? oneFromLoss : oneFromWin)
            verify(data.end === "lost" ? GameNotifier.moveCard(0, 0, 0, 1)
                                       : GameNotifier.moveCard(0, 0, 1, 3))
            const overlay = data.end === "lost" ? screen.noMovesOverlay : screen.winOverlay
            verify(overlay)
            tryVerify(() => overlay.activeFocus)
            press(data.keys)
            tryCompare(GameNotifier, "status", data.status)
            if (data.moves !== undefined)
                compare(GameNotifier.moveCount, data.moves)
            if (data.tops)
                compare(tops(2), data.tops)
            tryCompare(stack, "busy", false)
            compare(stack.currentItem.objectName, data.page ? data.page : "gameScreen")
            if (!data.page)
                tryVerify(() => board.activeFocus, 1000, "the table has the keyboard again")
        }

        // ---- the other screens ---------------------------------------------------------------

        // Tab and Shift+Tab go through the menu's buttons top to bottom and back, each marked
        // while it has the focus; Return presses the marked one.
        function test_menuTabOrder() {
            verify(TestSupport.setGame(table))
            const menu = stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            const names = ["resumeButton", "newGameButton", "statisticsButton", "tutorialButton",
                           "settingsButton"]
            const buttons = names.map(n => findChild(menu, n))
            tryCompare(buttons[0], "visible", true)
            for (let i = 0; i < names.length; ++i) {
                keySequence("Tab")
                verify(buttons[i].activeFocus, names[i])
                verify(buttons[i].visualFocus)
                const ring = findChild(buttons[i], "focusRing")
                verify(ring && ring.visible, "the focus is marked on " + names[i])
            }
            for (let i = names.length - 2; i >= 0; --i) {
                keySequence("Shift+Tab")
                verify(buttons[i].activeFocus, names[i])
            }
            press(["Tab", "Tab"])
            verify(buttons[2].activeFocus)
            keySequence("Return")
            tryCompare(stack, "busy", false)
            compare(stack.currentItem.objectName, "statisticsScreen")
            // Escape leaves the page again.
            keySequence("Esc")
            tryCompare(stack, "busy", false)
            compare(stack.currentItem, menu)
        }

        // The menu's own shortcuts: F1 opens how to play, Ctrl+N starts a game (asking first
        // only when one would be thrown away).
        function test_menuShortcuts_data() {
            return [
                { tag: "F1", keys: ["F1"], page: "tutorialScreen" },
                { tag: "Ctrl+N without a game", keys: ["Ctrl+N"], page: "gameScreen" },
                { tag: "F2 with a game asks", keys: ["F2"], resumable: true,
                  page: "mainMenuScreen", dialog: true }
            ]
        }

        function test_menuShortcuts(data) {
            if (data.resumable)
                verify(TestSupport.setGame(table))
            const menu = stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            press(data.keys)
            tryCompare(stack, "busy", false)
            compare(stack.currentItem.objectName, data.page)
            if (data.dialog)
                tryCompare(menu.newGameDialog, "opened", true)
        }

        // Settings: Tab reaches each switch, Space and Return turn it, and its card is marked.
        function test_settingsKeys() {
            const menu = stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            const page = Router.push("/settings")
            tryCompare(stack, "busy", false)
            const sound = findChild(page, "soundRow")
            const music = findChild(page, "musicRow")
            // Past the back button to the first switch.
            press(["Tab", "Tab"])
            verify(sound.toggle.activeFocus)
            verify(sound.toggle.visualFocus)
            compare(SettingsNotifier.soundEnabled, true)
            keySequence("Space")
            compare(SettingsNotifier.soundEnabled, false)
            keySequence("Return")
            compare(SettingsNotifier.soundEnabled, true)
            keySequence("Tab")
            verify(music.toggle.activeFocus)
            keySequence("Return")
            compare(SettingsNotifier.musicEnabled, true)
            compare(SettingsNotifier.soundEnabled, true)
            keySequence("Alt+Left")
            tryCompare(stack, "busy", false)
            compare(stack.currentItem, menu)
        }

        // How to play scrolls with the arrow keys, Page Up and Page Down, Home and End, from
        // the moment it opens.
        function test_tutorialScrolls() {
            root.height = 400
            try {
                const page = Router.push("/tutorial")
                tryCompare(stack, "busy", false)
                const list = findChild(page, "tutorialList")
                tryVerify(() => list.activeFocus)
                const end = () => list.contentHeight - list.height
                verify(end() > 400)
                compare(list.contentY, 0)
                keySequence("Down")
                compare(list.contentY, 48)
                keySequence("Up")
                compare(list.contentY, 0)
                keySequence("Up")
                compare(list.contentY, 0)
                keySequence("PgDown")
                verify(list.contentY > list.height / 2 && list.contentY < list.height, list.contentY)
                const afterOnePage = list.contentY
                keySequence("PgDown")
                fuzzyCompare(list.contentY, Math.min(end(), 2 * afterOnePage), 0.5)
                keySequence("PgUp")
                fuzzyCompare(list.contentY, afterOnePage, 0.5)
                keySequence("End")
                fuzzyCompare(list.contentY, end(), 0.5)
                keySequence("Down")
                fuzzyCompare(list.contentY, end(), 0.5)
                keySequence("Home")
                compare(list.contentY, 0)
            } finally {
                root.height = 820
            }
        }

        // The "Keyboard" section, after everything else, names every key of the game.
        function test_keyboardHelp() {
            const page = Router.push("/tutorial")
            tryCompare(stack, "busy", false)
            const keys = findChild(page, "section:Keyboard")
            const box = findChild(page, "didYouKnow")
            verify(keys.y > box.y)
            const rows = page.keyboardRows.map(r => r.keys + " = " + r.action)
            for (const expected of ["Ctrl+Z = Undo", "Ctrl+Shift+Z, Ctrl+Y = Redo", "H = Hint",
                                    "W = Show a winning move (the solver picks it)",
                                    "S = Show Solution: the solver plays a winning line; any key or tap takes over",
                                    "F = Finish Game, when it is shown",
                                    "Ctrl+N, F2 = New game (asks first)", "F10, Menu = Game menu",
                                    "F1 = How to play", "Alt+Left = Back", "Ctrl+Q = Quit (an unfinished game is saved)",
                                    "D = Send the card under the cursor to its foundation"])
                verify(rows.indexOf(expected) >= 0, expected)
            verify(rows.some(r => r.startsWith("1 to 9, 0, J, Q, K = ")))
            verify(rows.some(r => r.startsWith("Esc = ")))
        }

        // Ctrl+Q closes the program's window, which saves the unfinished game, whatever is open
        // over the table: the game menu, a question, the deal number's field.
        function test_quitSaves_data() {
            return [
                { tag: "main menu", open: [] },
                { tag: "the table", open: ["game"] },
                { tag: "the game menu", open: ["game", "menu"] },
                { tag: "the new-game question", open: ["game", "question"] },
                { tag: "the deal number field", open: ["game", "menu", "deal"] }
            ]
        }

        function test_quitSaves(data) {
            const app = createTemporaryObject(appComponent, root)
            verify(app)
            tryVerify(() => app.visible)
            app.requestActivate()
            tryVerify(() => app.active)
            verify(TestSupport.setGame(table))
            verify(GameNotifier.moveCard(0, 0, 0, 1))
            verify(!TestSupport.hasStored("game_state"))
            const appStack = findChild(app.contentItem, "rootStack")
            let appBoard = null
            for (const step of data.open) {
                if (step === "game") {
                    appBoard = Router.push("/game").board
                    tryCompare(appStack, "busy", false)
                    tryVerify(() => appBoard.activeFocus, 5000, "the table has the keyboard")
                } else if (step === "menu") {
                    TestSupport.pressKeys(app, "F10")
                    tryCompare(appBoard.menuSheet, "opened", true)
                } else if (step === "question") {
                    TestSupport.pressKeys(app, "Ctrl+N")
                    tryCompare(appBoard.newGameDialog, "opened", true)
                } else if (step === "deal") {
                    // "Play Deal #…" is the third entry of the game menu.
                    TestSupport.pressKeys(app, "Down")
                    TestSupport.pressKeys(app, "Down")
                    TestSupport.pressKeys(app, "Return")
                    tryCompare(appBoard.dealDialog, "opened", true)
                    tryVerify(() => appBoard.dealDialog.field.activeFocus, 5000,
                              "the number field has the keyboard")
                }
            }
            TestSupport.pressKeys(app, "Ctrl+Q")
            tryVerify(() => !app.visible, 5000, "Ctrl+Q closes the window")
            compare(TestSupport.storedText("game_state"), TestSupport.currentGameText())
        }

        // The window that says why the game cannot start closes on Ctrl+Q as well.
        function test_quitCannotStart() {
            const errorWindow = createTemporaryObject(startupErrorComponent, root)
            verify(errorWindow)
            tryVerify(() => errorWindow.visible)
            errorWindow.requestActivate()
            tryVerify(() => errorWindow.active)
            compare(findChild(errorWindow.contentItem, "startupErrorMessage").text,
                    "The settings in prefs.ini cannot be read.")
            TestSupport.pressKeys(errorWindow, "Ctrl+Q")
            tryVerify(() => !errorWindow.visible, 5000, "Ctrl+Q closes the window")
        }

        // ---- what a screen reader is told ------------------------------------------------------

        function test_accessibleNames() {
            openGame(table)
            compare(column(0).Accessible.name, "Column 1, 3 cards, top Five of clubs")
            compare(column(0).Accessible.role, Accessible.List)
            compare(column(4).Accessible.name, "Column 5, empty")
            const card = column(0).cardAt(2)
            compare(card.Accessible.name, "Five of clubs")
            compare(card.Accessible.role, Accessible.ListItem)
            compare(column(0).cardAt(0).Accessible.name, "King of spades")
            compare(board.foundationRow.pileAt(0).Accessible.name, "Hearts foundation, up to Three")
            compare(board.foundationRow.pileAt(3).Accessible.name, "Spades foundation, empty")
            compare(board.clockText.Accessible.name, "Time " + board.clockText.text)
            compare(board.footer.Accessible.name, "Moves: 10, 4 of 52 cards on the foundations")
            // They follow the game: 4♥ home.
            press(["3", "D"])
            tryCompare(GameNotifier, "moveCount", table.moveCount + 1)
            compare(column(2).Accessible.name, "Column 3, 1 card, top King of diamonds")
            compare(board.foundationRow.pileAt(0).Accessible.name, "Hearts foundation, up to Four")
            compare(board.footer.Accessible.name, "Moves: 11, 5 of 52 cards on the foundations")
            for (const name of ["undoButton", "hintButton", "backButton"]) {
                const button = findChild(board, name)
                compare(button.Accessible.name, button.text)
                verify(button.Accessible.description.length > 0)
            }
        }
    }
}
