import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

// Every text of every page, dialog, sheet, bar and overlay fits its box in a long language: the
// pseudo-translation makes each text about 40 % longer (with accents and brackets), and each is
// laid out at the window's default size and at the smallest it allows. A text fails when it is
// elided or cut, when it is wider or taller than its box, or when it reaches out of the window.
Item {
    id: root

    width: 1100
    height: 860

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
        id: winComponent
        WinOverlay { }
    }

    Component {
        id: noMovesComponent
        NoMovesOverlay { }
    }

    Component {
        id: startupErrorComponent
        StartupErrorWindow { }
    }

    SignalSpy {
        id: answerSpy
        target: SolverNotifier
        signalName: "answered"
    }

    TestCase {
        name: "Layout"
        when: windowShown

        property StackView stack
        property Item screen

        // Fourteen moves from the win, for the solution bar.
        readonly property var nearTheEnd: ({
            tableau: [["A♥", "2♥"],
                      ["K♥", "Q♥", "J♥", "10♥", "9♥", "8♥", "7♥", "6♥", "5♥", "4♥", "3♥"]],
            foundations: [0, 13, 13, 13],
            moveCount: 20,
            elapsedSeconds: 100
        })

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
            TestSupport.speak("en")
            root.width = 1100
            root.height = 860
        }

        function sizes() {
            return [{ name: "default", width: 1100, height: 860 },
                    { name: "smallest", width: 400, height: 560 }]
        }

        // Every row of `names` at each window size.
        function atEverySize(names) {
            const rows = []
            for (const size of sizes()) {
                for (const name of names)
                    rows.push({ tag: name + " " + size.name, name: name, width: size.width,
                                height: size.height })
            }
            return rows
        }

        // The window at the row's size, in the pseudo-translation, with the menu page open and
        // then the page at `route` ("" for the menu itself).
        function openPage(data, route) {
            root.width = data.width
            root.height = data.height
            verify(TestSupport.speak("pseudo"))
            stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            if (route) {
                verify(Router.push(route))
                tryCompare(stack, "busy", false)
            }
            screen = stack.currentItem
            waitForItemPolished(screen)
            return screen
        }

        // The visible text items under `item`.
        function textsUnder(item) {
            const found = []
            const walk = node => {
                for (let i = 0; i < node.children.length; ++i) {
                    const child = node.children[i]
                    if (!child.visible || child.opacity === 0)
                        continue
                    if (child.truncated !== undefined && typeof child.text === "string"
                            && child.text.length > 0)
                        found.push(child)
                    walk(child)
                }
            }
            walk(item)
            return found
        }

        // The texts under `item` that do not fit, as "objectName or text: why"; `frame` is the
        // window's content (the test's window unless told).
        function misfits(item, frame) {
            frame = frame || root
            const found = []
            for (const text of textsUnder(item)) {
                const name = (text.objectName || text.text) + ": "
                const corner = text.mapToItem(frame, 0, 0)
                const shown = Math.min(text.width, text.contentWidth)
                if (text.truncated)
                    found.push(name + "cut off")
                else if (text.contentWidth > text.width + 1)
                    found.push(name + "wider than its box")
                else if (text.contentHeight > text.height + 1)
                    found.push(name + "taller than its box")
                else if (corner.x < -1 || corner.x + shown > frame.width + 1)
                    found.push(name + "out of the window")
            }
            return found
        }

        // Waits until nothing under `item` waits to be laid out again (twice over: a layout
        // that settles can ask the one around it for another pass).
        function settle(item) {
            const walk = node => {
                waitForItemPolished(node)
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(item)
            walk(item)
        }

        // Fails on every misfit under `item`, after checking that the texts are the
        // pseudo-translation's (a page in English would prove nothing).
        function verifyFits(item, frame) {
            waitForItemPolished(item)
            const texts = textsUnder(item)
            verify(texts.some(text => text.text.startsWith("[")),
                   "no translated text under " + item)
            // A wrapped text settles its height in a later pass of the layouts around it.
            settle(item)
            const bad = misfits(item, frame)
            verify(bad.length === 0, bad.join("; "))
        }

        function test_pagesFit_data() {
            return atEverySize(["/menu", "/game", "/settings", "/statistics", "/tutorial"])
        }

        function test_pagesFit(data) {
            if (data.name === "/game")
                GameNotifier.resetToInitial()
            verifyFits(openPage(data, data.name === "/menu" ? "" : data.name))
        }

        function test_popupsFit_data() {
            return atEverySize(["menuSheet", "newGameDialog", "restartDialog", "dealDialog",
                                "dealConfirmDialog"])
        }

        function test_popupsFit(data) {
            const board = openPage(data, "/game").board
            const popup = board[data.name]
            popup.open()
            tryCompare(popup, "opened", true)
            // The popup itself lies inside the window.
            const corner = popup.contentItem.mapToItem(root, 0, 0)
            verify(corner.x >= -1 && corner.x + popup.contentItem.width <= root.width + 1,
                   "the popup reaches out of the window")
            verifyFits(popup.contentItem.parent)
            popup.close()
            tryCompare(popup, "visible", false)
        }

        function test_overlaysFit_data() {
            return atEverySize(["win", "noMoves"])
        }

        function test_overlaysFit(data) {
            root.width = data.width
            root.height = data.height
            verify(TestSupport.speak("pseudo"))
            const overlay = data.name === "win"
                ? createTemporaryObject(winComponent, root, {
                      score: 12345, moves: 210, timeText: "75:03", streak: 12 })
                : createTemporaryObject(noMovesComponent, root, {
                      placedCards: 37, moves: 112, canUndo: true })
            verify(overlay)
            verifyFits(overlay)
        }

        // The solver's bar with its longest answer and button, and the solution bar paused with
        // its three buttons.
        function test_barsFit_data() {
            return atEverySize(["solverBar", "solutionBar"])
        }

        function test_barsFit(data) {
            if (data.name === "solverBar") {
                verify(GameNotifier.newNumberedGame(34))
                // Four moves that lose this winnable deal.
                verify(GameNotifier.moveCard(0, 5, 0, 12))
                verify(GameNotifier.moveCard(0, 9, 0, 6))
                verify(GameNotifier.moveCard(0, 9, 0, 0))
                verify(GameNotifier.moveCard(0, 9, 0, 10))
            } else {
                SolutionNotifier.stepIntervalMs = 3600 * 1000
                verify(TestSupport.setGame(nearTheEnd))
            }
            const board = openPage(data, "/game").board
            if (data.name === "solverBar") {
                SolverNotifier.askCanStillWin()
                tryCompare(answerSpy, "count", 1, 60000)
                verify(board.solverBar.undoButton.visible)
            } else {
                SolutionNotifier.start()
                tryCompare(board.solutionBar, "visible", true, 60000)
                SolutionNotifier.step()
                verify(SolutionNotifier.paused)
            }
            verifyFits(board[data.name])
        }

        // The window shown instead of the game when it cannot start, with a reason as long as
        // the lock's, in its own window.
        function test_startupErrorFits() {
            verify(TestSupport.speak("pseudo"))
            const window = createTemporaryObject(startupErrorComponent, null, {
                // The longest reason the game gives, in the pseudo-translation.
                message: qsTranslate("Startup", "Quillmar Solitaire is already open on the computer \u201c%1\u201d, which shares this settings folder. Two games at once would overwrite each other's statistics and saved game: close it there, then start it here.\n\nIf it is no longer running there, delete the file %2 and start again.")
                    .arg("living-room-computer")
                    .arg("C:\\Users\\Player\\AppData\\Local\\Quillmar\\Quillmar Solitaire\\settings.running")
            })
            verify(window)
            verify(window.message.startsWith("["), "the reason is not translated")
            verify(waitForRendering(window.contentItem))
            verify(window.contentItem.height <= window.height)
            verifyFits(window.contentItem, window.contentItem)
        }
    }
}
