import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

// "Show Solution" through the real game screen: the line played to the win, the bar's Pause,
// Step and Stop, the player taking over, undo, a lost position, and the statistics.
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
        id: answerSpy
        target: SolverNotifier
        signalName: "answered"
    }

    TestCase {
        id: testCase
        name: "ShowSolution"
        when: windowShown

        property StackView stack
        property Item screen
        property Item board

        // Fourteen moves from the win: 2♥ onto 3♥, then the hearts go home from the ace.
        readonly property var nearTheEnd: ({
            tableau: [["A♥", "2♥"],
                      ["K♥", "Q♥", "J♥", "10♥", "9♥", "8♥", "7♥", "6♥", "5♥", "4♥", "3♥"]],
            foundations: [0, 13, 13, 13],
            moveCount: 20,
            elapsedSeconds: 100
        })
        // A pace that never comes round during a test: only Step moves cards.
        readonly property int never: 3600 * 1000

        function init() {
            TestSupport.resetControllers()
            stack = createTemporaryObject(stackComponent, root)
            Router.stack = stack
            answerSpy.clear()
            SolverNotifier.setQuestionBudgetMs(60000)
            failOnWarning(/.?/)
        }

        function cleanup() {
            Router.stack = null
            root.width = 1000
            root.height = 820
        }

        function openGame(position) {
            stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            verify(TestSupport.setGame(position))
            screen = Router.push("/game")
            verify(screen)
            tryCompare(stack, "busy", false)
            board = screen.board
            waitForItemPolished(board)
        }

        function chooseFromMenu(key) {
            board.menuSheet.open()
            tryCompare(board.menuSheet, "position", 1)
            const entry = findChild(board.menuSheet.contentItem, "menuEntry:" + key)
            verify(entry, key)
            mouseClick(entry)
            tryCompare(board.menuSheet, "visible", false)
        }

        // Starts the show from the menu or with its key, and waits for the bar.
        function startShow(how) {
            if (how === "key") {
                tryVerify(() => board.activeFocus, 5000, "the table has the keyboard")
                keySequence("S")
            } else {
                chooseFromMenu("showSolution")
            }
            tryCompare(board.solutionBar, "visible", true, 60000)
            waitForItemPolished(board.solutionBar)
            waitForRendering(board.solutionBar)
        }

        // The line plays itself to the win, each move an ordinary one; the won game counts as
        // played, not won, and the win overlay says so instead of a score.
        function test_playsToTheWin_data() {
            return [{ tag: "menu", how: "menu" }, { tag: "keyboard", how: "key" }]
        }

        function test_playsToTheWin(data) {
            // One game won before: a streak of one.
            StatisticsNotifier.recordGameStarted()
            StatisticsNotifier.recordWin(80, 200)
            SolutionNotifier.stepIntervalMs = never
            openGame(nearTheEnd)
            startShow(data.how)
            compare(board.solutionBar.label.text, "Showing the solution: 0 of 14 moves")
            verify(!board.solverBar.visible)
            SolutionNotifier.stepIntervalMs = 20
            tryCompare(GameNotifier, "status", GameStatus.Won, 60000)
            compare(GameNotifier.moveCount, 34)
            verify(!board.solutionBar.visible)
            tryCompare(StatisticsNotifier, "currentStreak", 0)
            compare(StatisticsNotifier.gamesPlayed, 1)
            compare(StatisticsNotifier.gamesWon, 1)
            compare(StatisticsNotifier.bestStreak, 1)
            tryVerify(() => screen.winOverlay !== null)
            const score = findChild(screen.winOverlay, "scoreText")
            compare(score.text, "Shown by the solver: counted as played, not won")
        }

        // Step plays one move and holds; Play and Pause swap; Stop ends and leaves the moves,
        // which undo takes back like the player's own.
        function test_pauseStepStopUndo() {
            SolutionNotifier.stepIntervalMs = never
            openGame(nearTheEnd)
            startShow("menu")
            const bar = board.solutionBar
            compare(bar.pauseButton.text, "Pause")
            mouseClick(bar.stepButton)
            compare(GameNotifier.moveCount, 21)
            compare(GameNotifier.topCardName(LocationType.Tableau, 1), "2♥")
            verify(SolutionNotifier.paused)
            compare(bar.label.text, "Solution paused: 1 of 14 moves shown")
            compare(bar.pauseButton.text, "Play")
            mouseClick(bar.stepButton)
            compare(GameNotifier.moveCount, 22)
            compare(GameNotifier.topCardName(LocationType.Foundation, 0), "A♥")
            mouseClick(bar.pauseButton)
            verify(!SolutionNotifier.paused)
            compare(bar.pauseButton.text, "Pause")
            mouseClick(bar.pauseButton)
            verify(SolutionNotifier.paused)
            // The buttons leave the keyboard with the table.
            tryVerify(() => board.activeFocus, 5000, "the table keeps the keyboard")
            mouseClick(bar.stopButton)
            verify(!bar.visible)
            verify(!SolutionNotifier.showing)
            compare(GameNotifier.moveCount, 22)

            keySequence("Ctrl+Z")
            keySequence("Ctrl+Z")
            compare(GameNotifier.topCardName(LocationType.Tableau, 0), "2♥")
            compare(GameNotifier.topCardName(LocationType.Foundation, 0), "")
            verify(GameNotifier.canRedo)
        }

        // Any tap or key on the table takes over: the show ends, and the tap or key does what it
        // does. A tap on the bar beside its buttons is no tap on the table.
        function test_takeOver_data() {
            return [
                { tag: "a tap on a card", input: "card", ends: true },
                { tag: "a tap beside the piles", input: "table", ends: true },
                { tag: "an arrow key", input: "arrow", ends: true },
                { tag: "its own key again", input: "S", ends: true },
                { tag: "a tap on the bar", input: "bar", ends: false }
            ]
        }

        function test_takeOver(data) {
            SolutionNotifier.stepIntervalMs = never
            openGame(nearTheEnd)
            startShow("menu")
            mouseClick(board.solutionBar.stepButton)
            // The moved card has arrived and can be tapped.
            tryCompare(board, "sliding", false)
            const moves = GameNotifier.moveCount
            if (data.input === "card") {
                mouseClick(board.topCardOf(LocationType.Tableau, 1))
            } else if (data.input === "table") {
                // Right of the first row of columns.
                const column = board.columnAt(6)
                const p = column.mapToItem(root, column.width + 40, 10)
                mouseClick(root, p.x, p.y)
            } else if (data.input === "arrow") {
                tryVerify(() => board.activeFocus, 5000, "the table has the keyboard")
                keyClick(Qt.Key_Right)
                verify(board.keyboard.cursorVisible)
            } else if (data.input === "S") {
                tryVerify(() => board.activeFocus, 5000, "the table has the keyboard")
                keySequence("S")
            } else {
                mouseClick(board.solutionBar.label)
            }
            compare(SolutionNotifier.showing, !data.ends)
            compare(board.solutionBar.visible, !data.ends)
            compare(GameNotifier.moveCount, moves)
            if (data.input === "card") {
                // The tap counts as the player's: 2♥ is selected once its double-tap wait ends.
                tryCompare(SelectionNotifier, "selectedIndex", 1)
            }
        }

        // While the line plays, the lower row of columns ends above the bar, so the cards it moves
        // from the foot of a long column are in sight, and the footer stays below the bar; Stop
        // gives the columns their room back.
        function test_columnsMakeRoomForTheBar_data() {
            return [{ tag: "default window", width: 1000, height: 820 },
                    { tag: "short window", width: 1000, height: 640 }]
        }

        function test_columnsMakeRoomForTheBar(data) {
            root.width = data.width
            root.height = data.height
            SolutionNotifier.stepIntervalMs = never
            // The hearts as in nearTheEnd, their long column in the lower row.
            openGame({ tableau: [["A♥", "2♥"], [], [], [], [], [], [], [],
                                 ["K♥", "Q♥", "J♥", "10♥", "9♥", "8♥", "7♥", "6♥", "5♥", "4♥",
                                  "3♥"]],
                       foundations: [0, 13, 13, 13] })
            const column = board.columnAt(8)
            const footOf = () => {
                const top = column.cardAt(column.count - 1)
                return top.mapToItem(root, 0, top.height).y
            }
            const before = footOf()
            startShow("menu")
            const bar = board.solutionBar
            tryVerify(() => footOf() <= bar.mapToItem(root, 0, 0).y, 5000,
                      "the column's foot is above the bar")
            verify(board.footer.mapToItem(root, 0, 0).y >= bar.mapToItem(root, 0, bar.height).y,
                   "the footer is below the bar")
            mouseClick(bar.stopButton)
            tryCompare(bar, "visible", false)
            tryVerify(() => Math.abs(footOf() - before) < 1, 5000, "the column has its room back")
        }

        // While the solver looks, its bar says "Thinking…" and Cancel drops the show.
        function test_thinkingCancelled() {
            openGame(nearTheEnd)
            board.input.showSolution()
            verify(SolutionNotifier.waiting)
            compare(board.solverBar.label.text, "Thinking…")
            verify(board.solverBar.cancelButton.visible)
            board.solverBar.cancelButton.clicked()
            verify(!SolutionNotifier.waiting)
            verify(TestSupport.finishSolverWork())
            verify(!SolutionNotifier.showing)
            verify(!board.solutionBar.visible)
            compare(answerSpy.count, 0)
        }

        // A lost position is told as "Show a Winning Move" tells it; nothing is played.
        function test_lostPosition() {
            openGame(nearTheEnd)
            verify(GameNotifier.newNumberedGame(445))
            chooseFromMenu("showSolution")
            tryCompare(answerSpy, "count", 1, 60000)
            compare(answerSpy.signalArguments[0][0], SolverNotifier.NotWinnable)
            compare(board.solverBar.label.text, "This deal cannot be won")
            verify(!board.solutionBar.visible)
            compare(GameNotifier.moveCount, 0)
        }
    }
}
