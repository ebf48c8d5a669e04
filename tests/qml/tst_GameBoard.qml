import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

// The game table: its layout numbers at several sizes, the header's buttons, the clock, the
// footer and the "Finish Game" button, both on a stand-in game that can be put in any state and
// on the real game controller.
Item {
    id: root

    width: 1000
    height: 800

    Component {
        id: pileModel

        ListModel { }
    }

    // A stand-in for GameNotifier with the same properties, recording the calls it gets.
    Component {
        id: fakeGameComponent

        QtObject {
            property int status: 1
            property int moveCount: 0
            property bool canUndo: false
            property bool canRedo: false
            property int totalFoundationCards: 0
            property bool canAutoComplete: false
            property bool hasStartTime: true
            property int elapsed: 0
            property var tableau: []
            property var foundations: []
            property var calls: []

            signal stateChanged()
            signal cardMoved(int fromType, int fromIndex, int toType, int toIndex)
            signal moveRefused(int fromType, int fromIndex, int toType, int toIndex)

            function elapsedSeconds() { return elapsed }
            function isLegalMove(fromType, fromIndex, toType, toIndex) { return false }
            function undo() { calls.push("undo") }
            function redo() { calls.push("redo") }
            function autoComplete() { calls.push("autoComplete") }
        }
    }

    Component {
        id: fakeSelectionComponent

        QtObject {
            property var calls: []
            property bool hasSelection: false
            property int selectedType: -1
            property int selectedIndex: -1

            signal selectionChanged()
            signal tapSettled(int column)

            function selectedCardFits(type, index) { return false }
            // Nothing waits here: other input has no tap to carry out first.
            function settlePendingTap() { }

            function clearSelection() { calls.push("clearSelection") }
            function tapBackground() { calls.push("tapBackground") }
        }
    }

    Component {
        id: boardComponent

        GameBoard { }
    }

    Component {
        id: stackComponent

        StackView { }
    }

    Component {
        id: pageComponent

        Item { }
    }

    TestCase {
        id: test

        name: "GameBoard"
        when: windowShown

        function makePile(cards) {
            const model = createTemporaryObject(pileModel, root)
            for (let i = 0; i < cards; ++i)
                model.append({cardId: "id" + i, suit: i % 4, rank: i % 13, isTop: i === cards - 1})
            return model
        }

        // A stand-in game with `columnSizes[i]` cards in column i (4 each by default).
        function makeGame(properties, columnSizes) {
            const tableau = []
            for (let i = 0; i < 13; ++i)
                tableau.push(makePile(columnSizes && columnSizes[i] !== undefined ? columnSizes[i] : 4))
            const foundations = []
            for (let i = 0; i < 4; ++i)
                foundations.push(makePile(0))
            return createTemporaryObject(fakeGameComponent, root,
                                         Object.assign({tableau: tableau, foundations: foundations}, properties || {}))
        }

        function makeBoard(properties) {
            const board = createTemporaryObject(boardComponent, root, properties)
            verify(board)
            waitForItemPolished(board)
            return board
        }

        function button(board, name) {
            const b = findChild(board, name)
            verify(b, name)
            return b
        }

        // The first legal move of the real game, as the hint gives it.
        function makeHintedMove() {
            const hint = GameNotifier.firstHint()
            verify(hint.fromType !== undefined, "the deal has a legal move")
            verify(GameNotifier.moveCard(hint.fromType, hint.fromIndex, hint.toType, hint.toIndex))
            return hint
        }

        function init() {
            failOnWarning(/.?/)
            TestSupport.resetControllers()
        }

        function cleanup() {
            Router.stack = null
        }

        function test_cardWidth_data() {
            return [
                {tag: "1000 wide", width: 1000, card: 85},
                {tag: "639 wide", width: 639, card: 85},
                {tag: "638 wide", width: 638, card: 84},
                {tag: "400 wide", width: 400, card: 50},
                {tag: "331 wide", width: 331, card: 41},
                {tag: "330 wide", width: 330, card: 40},
                {tag: "300 wide", width: 300, card: 40}
            ]
        }

        function test_cardWidth(data) {
            const board = makeBoard({game: makeGame(), selection: createTemporaryObject(fakeSelectionComponent, root),
                                     width: data.width, height: 800})
            compare(board.cardWidth, data.card)
            compare(board.cardHeight, data.card / 0.625)
            // Every pile gets the same width.
            for (let i = 0; i < 13; ++i) {
                compare(board.columnAt(i).cardWidth, data.card)
                compare(board.columnAt(i).cardAt(0).width, data.card)
            }
            for (let i = 0; i < 4; ++i)
                compare(board.foundationRow.pileAt(i).width, data.card)
            // The first row holds seven columns side by side, w + 4 apart, even when that is
            // wider than the board: nothing wraps or shrinks.
            const first = board.columnAt(0).mapToItem(board, 0, 0)
            for (let i = 1; i < 7; ++i) {
                const p = board.columnAt(i).mapToItem(board, 0, 0)
                compare(p.y, first.y)
                compare(p.x - first.x, i * (data.card + 4))
            }
            const second = board.columnAt(7).mapToItem(board, 0, 0)
            verify(second.y > first.y)
            // Both rows are centred.
            fuzzyCompare(first.x - 2 + (7 * (data.card + 4)) / 2, board.width / 2, 0.51)
            fuzzyCompare(second.x - 2 + (6 * (data.card + 4)) / 2, board.width / 2, 0.51)
        }

        // "Cards fit the window": the card size follows the width and the height, and nothing
        // overlaps: header, foundations, the two rows (a fresh deal's columns open fully) and
        // the footer each keep to their own band, from the smallest window to 3840 x 2160.
        function test_fitToWindow_data() {
            return [
                {tag: "smallest window", width: 400, height: 560, card: 50},
                {tag: "800 x 600", width: 800, height: 600, card: 57},
                {tag: "1024 x 768", width: 1024, height: 768, card: 77},
                {tag: "1280 x 720", width: 1280, height: 720, card: 71},
                {tag: "1920 x 1080", width: 1920, height: 1080, card: 115},
                {tag: "2560 x 1440", width: 2560, height: 1440, card: 160},
                {tag: "3840 x 2160", width: 3840, height: 2160, card: 248},
                {tag: "tall and narrow", width: 500, height: 1400, card: 65}
            ]
        }

        function test_fitToWindow(data) {
            PreferencesNotifier.cardsFitWindow = true
            const board = makeBoard({game: makeGame(), selection: createTemporaryObject(fakeSelectionComponent, root),
                                     width: data.width, height: data.height})
            compare(board.cardWidth, data.card)
            const box = item => item.mapToItem(board, 0, 0, item.width, item.height)
            const header = box(board.header)
            const foundations = box(board.foundationRow)
            const first = box(board.columnAt(0))
            const second = box(board.columnAt(7))
            const footer = box(board.footer)
            verify(header.y >= 0)
            verify(header.y + header.height <= foundations.y)
            verify(foundations.y + foundations.height <= first.y)
            verify(first.y + first.height <= second.y, "the rows overlap")
            verify(second.y + second.height <= footer.y, "the footer covers the second row")
            // The footer's text (its row is taller than what it draws).
            verify(footer.y + board.footer.implicitHeight <= board.height)
            // A fresh column of four cards opens fully: no card hides the rank of another.
            fuzzyCompare(board.columnAt(0).step, 0.35 * board.cardHeight, 1e-9)
            fuzzyCompare(board.columnAt(7).step, 0.35 * board.cardHeight, 1e-9)
            // Seven columns fit across.
            verify(7 * (board.cardWidth + 4) <= board.width - 16)
        }

        // The zoom steps scale the card size in either mode; 0 is the layout's own size.
        function test_zoom_data() {
            return [
                {tag: "standard, in", fit: false, zoom: 2, card: 102},
                {tag: "standard, out", fit: false, zoom: -1, card: 77},
                {tag: "fit, in", fit: true, zoom: 1, card: 126},
                {tag: "fit, out to the least", fit: true, zoom: -4, card: 78}
            ]
        }

        function test_zoom(data) {
            PreferencesNotifier.cardsFitWindow = data.fit
            const board = makeBoard({game: makeGame(), selection: createTemporaryObject(fakeSelectionComponent, root),
                                     width: 1920, height: 1080})
            const before = board.cardWidth
            compare(before, data.fit ? 115 : 85)
            PreferencesNotifier.cardZoom = data.zoom
            compare(board.cardWidth, data.card)
            compare(board.columnAt(3).cardWidth, data.card)
            PreferencesNotifier.cardZoom = 0
            compare(board.cardWidth, before)
        }

        function test_columnHeightLimit_data() {
            return [
                {tag: "800 high", height: 800, limit: 265, columnHeight: 265},
                {tag: "600 high", height: 600, limit: 165, columnHeight: 165},
                // Below one card height (136) the long column is one card high, cards stacked.
                {tag: "500 high", height: 500, limit: 115, columnHeight: 136},
                {tag: "200 high", height: 200, limit: -35, columnHeight: 136}
            ]
        }

        function test_columnHeightLimit(data) {
            // Column 3 (first row) and column 9 (second row) hold 13 cards each.
            const sizes = [3, 4, 4, 13, 4, 4, 4, 4, 4, 13, 4, 4, 0]
            const board = makeBoard({game: makeGame({}, sizes), selection: createTemporaryObject(fakeSelectionComponent, root),
                                     width: 1000, height: data.height})
            compare(board.cardWidth, 85)
            fuzzyCompare(board.columnMaxHeight, data.limit, 1e-9)
            for (const i of [3, 9]) {
                const column = board.columnAt(i)
                compare(column.maxHeight, board.columnMaxHeight)
                fuzzyCompare(column.height, data.columnHeight, 1e-9)
                const top = column.cardAt(12)
                fuzzyCompare(top.y + top.height, data.columnHeight, 1e-9)
            }
            // A short column keeps the 0.35 card-height step (47.6) when it fits, each card on
            // a whole pixel.
            if (data.limit >= 2 * 0.35 * 136 + 136) {
                compare(board.columnAt(0).cardAt(1).y, 47)
                compare(board.columnAt(0).cardAt(2).y, 95)
            }
            // The second row starts below the tallest column of the first one; the footer below
            // the second row.
            const firstRowBottom = board.columnAt(3).mapToItem(board, 0, board.columnAt(3).height).y
            const secondRowTop = board.columnAt(9).mapToItem(board, 0, 0).y
            verify(secondRowTop >= firstRowBottom + 4)
            const secondRowBottom = board.columnAt(9).mapToItem(board, 0, board.columnAt(9).height).y
            verify(board.footer.mapToItem(board, 0, 0).y >= secondRowBottom)
            // An empty column shows one empty slot.
            compare(board.columnAt(12).height, 136)
        }

        function test_undoRedo() {
            GameNotifier.newGame()
            const board = makeBoard({width: 1000, height: 800})
            const undo = button(board, "undoButton")
            const redo = button(board, "redoButton")
            // A fresh deal has nothing to undo or redo: both fade to 30 %.
            compare(undo.enabled, false)
            compare(redo.enabled, false)
            compare(undo.opacity, 0.3)
            compare(redo.opacity, 0.3)

            makeHintedMove()
            compare(undo.enabled, true)
            compare(undo.opacity, 1)
            compare(redo.enabled, false)

            // Undo takes the move back (the move count stays) and clears the selection.
            SelectionNotifier.selectCard(0, 0)
            verify(SelectionNotifier.hasSelection)
            mouseClick(undo)
            compare(GameNotifier.moveCount, 1)
            compare(SelectionNotifier.hasSelection, false)
            compare(undo.enabled, false)
            compare(redo.enabled, true)
            compare(redo.opacity, 1)

            SelectionNotifier.selectCard(0, 1)
            mouseClick(redo)
            compare(GameNotifier.moveCount, 2)
            compare(SelectionNotifier.hasSelection, false)
            compare(undo.enabled, true)
            compare(redo.enabled, false)

            // A new move empties the redo stack.
            mouseClick(undo)
            compare(redo.enabled, true)
            makeHintedMove()
            compare(redo.enabled, false)
        }

        function test_cardItemsSurviveAMove() {
            GameNotifier.newGame()
            const board = makeBoard({width: 1000, height: 800})
            const before = []
            for (let c = 0; c < 13; ++c) {
                const column = board.columnAt(c)
                const items = []
                for (let k = 0; k < column.count; ++k)
                    items.push(column.cardAt(k))
                before.push(items)
            }
            const hint = makeHintedMove()
            // Every card that did not move keeps its item; the moved card's new place has one.
            for (let c = 0; c < 13; ++c) {
                const column = board.columnAt(c)
                const kept = hint.fromType === 0 && hint.fromIndex === c ? before[c].length - 1 : before[c].length
                for (let k = 0; k < kept; ++k)
                    verify(column.cardAt(k) === before[c][k], "column " + c + " row " + k)
                compare(column.count, kept + (hint.toType === 0 && hint.toIndex === c ? 1 : 0))
            }
            // The new top cards react; the covered ones no longer do.
            if (hint.toType === 0) {
                const target = board.columnAt(hint.toIndex)
                verify(target.cardAt(target.count - 1).tapEnabled)
                verify(!target.cardAt(target.count - 2).tapEnabled)
            }
            const source = board.columnAt(hint.fromIndex)
            if (source.count > 0)
                verify(source.cardAt(source.count - 1).dragEnabled)
        }

        function test_formatTime_data() {
            return [
                {tag: "none", seconds: null, text: "0:00"},
                {tag: "undefined", seconds: undefined, text: "0:00"},
                {tag: "zero", seconds: 0, text: "0:00"},
                {tag: "59 s", seconds: 59, text: "0:59"},
                {tag: "a minute", seconds: 60, text: "1:00"},
                {tag: "65 s", seconds: 65, text: "1:05"},
                {tag: "fractional", seconds: 65.9, text: "1:05"},
                {tag: "over an hour", seconds: 3725, text: "62:05"}
            ]
        }

        function test_formatTime(data) {
            const board = makeBoard({game: makeGame(), selection: createTemporaryObject(fakeSelectionComponent, root)})
            compare(board.header.formatTime(data.seconds), data.text)
        }

        function test_clock() {
            const game = makeGame({hasStartTime: false, elapsed: 30})
            const board = makeBoard({game: game, selection: createTemporaryObject(fakeSelectionComponent, root),
                                     width: 1000, height: 800})
            compare(board.clockText.text, "0:00")
            game.hasStartTime = true
            game.elapsed = 65
            // The clock moves on the game screen's tick, and with every new game state.
            compare(board.clockText.text, "0:00")
            board.tick()
            compare(board.clockText.text, "1:05")
            game.elapsed = 3725
            game.stateChanged()
            compare(board.clockText.text, "62:05")
            compare(board.clockText.font.pixelSize, 16)
            compare(board.clockText.font.bold, true)
            // Centred between the two groups of buttons.
            const left = button(board, "redoButton").mapToItem(board, button(board, "redoButton").width, 0).x
            const right = button(board, "hintButton").mapToItem(board, 0, 0).x
            const clock = board.clockText.mapToItem(board, 0, 0).x
            fuzzyCompare(clock - left, right - (clock + board.clockText.width), 1)
        }

        function test_clockOfTheRealGame() {
            // Not started: no start time.
            const board = makeBoard({width: 1000, height: 800})
            board.tick()
            compare(board.clockText.text, "0:00")
            GameNotifier.newGame()
            board.tick()
            verify(/^0:0\d$/.test(board.clockText.text), board.clockText.text)
        }

        function test_finishGameButton_data() {
            return [
                {tag: "in progress, can finish", status: GameStatus.InProgress, canAutoComplete: true, shown: true},
                {tag: "in progress, cannot finish", status: GameStatus.InProgress, canAutoComplete: false, shown: false},
                {tag: "not started", status: GameStatus.NotStarted, canAutoComplete: true, shown: false},
                {tag: "won", status: GameStatus.Won, canAutoComplete: true, shown: false},
                {tag: "lost", status: GameStatus.Lost, canAutoComplete: true, shown: false}
            ]
        }

        function test_finishGameButton(data) {
            const game = makeGame({status: data.status, canAutoComplete: data.canAutoComplete})
            const board = makeBoard({game: game, selection: createTemporaryObject(fakeSelectionComponent, root),
                                     width: 1000, height: 800})
            const finish = board.finishButton
            compare(finish.visible, data.shown)
            compare(finish.text, "Finish Game")
            if (!data.shown)
                return
            // Centred, its lower edge 40 above the board's.
            const p = finish.mapToItem(board, 0, 0)
            fuzzyCompare(p.x + finish.width / 2, board.width / 2, 0.5)
            fuzzyCompare(p.y + finish.height, board.height - 40, 0.5)
            mouseClick(finish)
            compare(game.calls, ["autoComplete"])
            // It goes once the game is won.
            game.status = GameStatus.Won
            compare(finish.visible, false)
        }

        function test_headerButtons_data() {
            return [
                {tag: "not started", status: GameStatus.NotStarted},
                {tag: "in progress", status: GameStatus.InProgress},
                {tag: "won", status: GameStatus.Won},
                {tag: "lost", status: GameStatus.Lost}
            ]
        }

        function test_headerButtons(data) {
            const game = makeGame({status: data.status, canUndo: false, canRedo: false})
            const selection = createTemporaryObject(fakeSelectionComponent, root)
            const board = makeBoard({game: game, selection: selection, width: 1000, height: 800})
            // Left to right, with their tooltips; the four that need no history are always on.
            const names = ["backButton", "newGameButton", "undoButton", "redoButton", "hintButton", "menuButton"]
            const tips = ["Back to Menu", "New Game", "Undo", "Redo", "Hint", "Menu"]
            // Each tooltip also names the keys that do the same.
            const keyTips = ["Back to Menu (Esc, Alt+Left)", "New Game (Ctrl+N, F2)",
                             "Undo (Ctrl+Z)", "Redo (Ctrl+Shift+Z, Ctrl+Y)", "Hint (H)",
                             "Menu (F10, Menu)"]
            let lastX = -1
            for (let i = 0; i < names.length; ++i) {
                const b = button(board, names[i])
                compare(b.text, tips[i])
                compare(b.Accessible.name, tips[i])
                compare(b.toolTip.text, keyTips[i])
                compare(b.iconSize, 22)
                compare(b.iconColor, Theme.deepTeal)
                const x = b.mapToItem(board, 0, 0).x
                verify(x > lastX)
                lastX = x
                compare(b.enabled, names[i] !== "undoButton" && names[i] !== "redoButton")
            }
            // The right group ends at the right margin.
            const menu = button(board, "menuButton")
            fuzzyCompare(menu.mapToItem(board, menu.width, 0).x, board.width - 8, 0.5)
            // Pressing a disabled Undo or Redo does nothing.
            mouseClick(button(board, "undoButton"))
            mouseClick(button(board, "redoButton"))
            compare(game.calls, [])
            game.canUndo = true
            game.canRedo = true
            mouseClick(button(board, "undoButton"))
            mouseClick(button(board, "redoButton"))
            compare(game.calls, ["undo", "redo"])
            // The board leaves the selection alone: the selection controller lets go of it
            // whenever the game changes (test_undoRedo shows it on the real controllers).
            compare(selection.calls, [])
        }

        function test_backToMenu() {
            const stack = createTemporaryObject(stackComponent, root, {width: 1000, height: 800})
            stack.push(pageComponent)
            const board = makeBoard({game: makeGame(), selection: createTemporaryObject(fakeSelectionComponent, root),
                                     width: 1000, height: 800})
            stack.push(board, {}, StackView.Immediate)
            Router.stack = stack
            compare(stack.depth, 2)
            mouseClick(button(board, "backButton"))
            tryCompare(stack, "depth", 1)
        }

        function test_footer_data() {
            return [
                {tag: "fresh", moves: 0, placed: 0, text: ["Moves: 0", "0/52"]},
                {tag: "under way", moves: 37, placed: 12, text: ["Moves: 37", "12/52"]},
                {tag: "all placed", moves: 120, placed: 52, text: ["Moves: 120", "52/52"]}
            ]
        }

        function test_footer(data) {
            const game = makeGame({moveCount: data.moves, totalFoundationCards: data.placed})
            const board = makeBoard({game: game, selection: createTemporaryObject(fakeSelectionComponent, root),
                                     width: 1000, height: 800})
            const moves = findChild(board, "moveCount")
            const progress = findChild(board, "progress")
            compare(moves.text, data.text[0])
            compare(progress.text, data.text[1])
            compare(moves.font.pixelSize, 12)
            compare(progress.font.pixelSize, 12)
            // Side by side, 16 apart, centred at the foot of the board.
            const a = moves.mapToItem(board, 0, 0)
            const b = progress.mapToItem(board, 0, 0)
            compare(b.y, a.y)
            fuzzyCompare(b.x - (a.x + moves.width), 16, 0.01)
            fuzzyCompare((a.x + b.x + progress.width) / 2, board.width / 2, 0.5)
            verify(a.y + moves.height <= board.height - 8 + 0.5)
        }
    }
}
