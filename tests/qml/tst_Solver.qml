import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

// "Can I still win?", "Show a Winning Move", "Play Deal #…" and "Winnable deals only" through
// the real game screen.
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
        name: "Solver"
        when: windowShown

        property StackView stack
        property Item screen
        property Item board

        // 2♥ must go onto 3♥ before the ace can go up; then everything follows.
        readonly property var oneMoveToWin: ({
            tableau: [["A♥", "2♥"],
                      ["K♥", "Q♥", "J♥", "10♥", "9♥", "8♥", "7♥", "6♥", "5♥", "4♥", "3♥"]],
            foundations: [0, 13, 13, 13]
        })
        // Winnable only by bringing 7♠ down onto 8♠ and putting 6♦ on it.
        readonly property var returnToWin: ({
            tableau: [["4♦", "6♦"], ["K♦", "Q♦", "J♦", "10♦", "9♦", "8♦", "7♦", "5♦"],
                      ["K♠", "Q♠", "J♠", "10♠", "9♠", "8♠"]],
            foundations: [13, 3, 13, 7]
        })

        function init() {
            TestSupport.resetControllers()
            stack = createTemporaryObject(stackComponent, root)
            Router.stack = stack
            answerSpy.clear()
            // Time enough for every answer below, however busy the machine.
            SolverNotifier.setQuestionBudgetMs(60000)
            failOnWarning(/.?/)
        }

        function cleanup() {
            Router.stack = null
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
                || findChild(board.menuSheet, "menuEntry:" + key)
            verify(entry, key)
            mouseClick(entry)
            // Until the sheet has slid away its modal dimmer takes every click on the table.
            tryCompare(board.menuSheet, "visible", false)
        }

        function test_winnable() {
            openGame(oneMoveToWin)
            chooseFromMenu("canStillWin")
            tryCompare(answerSpy, "count", 1)
            compare(answerSpy.signalArguments[0][0], SolverNotifier.Winnable)
            compare(board.solverBar.label.text, "Still winnable: next, move 2♥ to 3♥")
            verify(board.solverBar.visible)
            verify(!board.solverBar.undoButton.visible)
        }

        // The winning move is named in the bar and its card is selected, as a hint selects it:
        // a tap on the target makes the move. From the menu and from the keyboard.
        function test_winningMove_data() {
            return [{ tag: "menu", key: "" }, { tag: "keyboard", key: "W" }]
        }

        function test_winningMove(data) {
            openGame(oneMoveToWin)
            if (data.key) {
                tryVerify(() => board.activeFocus, 5000, "the table has the keyboard")
                keySequence(data.key)
            } else {
                chooseFromMenu("winningMove")
            }
            tryCompare(answerSpy, "count", 1)
            compare(answerSpy.signalArguments[0][0], SolverNotifier.WinningMove)
            compare(board.solverBar.label.text, "Winning move: 2♥ to 3♥")
            verify(board.solverBar.visible)
            verify(!board.solverBar.undoButton.visible)
            verify(!board.solverBar.cancelButton.visible)
            verify(SelectionNotifier.hasSelection)
            compare(SelectionNotifier.selectedType, LocationType.Tableau)
            compare(SelectionNotifier.selectedIndex, 0)
            board.input.tapColumn(1)
            tryCompare(GameNotifier, "moveCount", 1)
            compare(GameNotifier.topCardName(0, 1), "2♥")
            verify(!board.solverBar.visible)
        }

        // While the solver works the bar says so quietly and offers to drop the question.
        function test_thinkingCancelled() {
            openGame(returnToWin)
            SolverNotifier.askWinningMove()
            verify(board.solverBar.visible)
            compare(board.solverBar.label.text, "Thinking…")
            verify(board.solverBar.cancelButton.visible)
            board.solverBar.cancelButton.clicked()
            verify(!SolverNotifier.thinking)
            verify(!board.solverBar.visible)
            verify(!SelectionNotifier.hasSelection)

            // "Can I still win?" says "Checking…"; only its answer comes.
            SolverNotifier.askCanStillWin()
            compare(board.solverBar.label.text, "Checking…")
            tryCompare(answerSpy, "count", 1)
            compare(answerSpy.signalArguments[0][0], SolverNotifier.Winnable)
            verify(!SelectionNotifier.hasSelection)
        }

        // A deal that cannot be won is not "no longer" winnable: it never was.
        function test_notWinnableFromTheStart_data() {
            return [{ tag: "can I still win", key: "canStillWin" },
                    { tag: "winning move", key: "winningMove" }]
        }

        function test_notWinnableFromTheStart(data) {
            openGame(oneMoveToWin)
            verify(GameNotifier.newNumberedGame(445))
            chooseFromMenu(data.key)
            tryCompare(answerSpy, "count", 1)
            compare(answerSpy.signalArguments[0][0], SolverNotifier.NotWinnable)
            compare(board.solverBar.label.text, "This deal cannot be won")
            verify(board.solverBar.visible)
            verify(!board.solverBar.undoButton.visible)
            compare(board.solverBar.color, Theme.darkBlue)
        }

        function test_lostWithUndo_data() {
            return [{ tag: "can I still win", key: "canStillWin", text: "No longer winnable — it was " },
                    { tag: "winning move", key: "winningMove", text: "No move wins any more — it was winnable " }]
        }

        function test_lostWithUndo(data) {
            openGame(oneMoveToWin)
            // Numbered deal 34 is winnable, and these four moves lose it.
            verify(GameNotifier.newNumberedGame(34))
            verify(GameNotifier.moveCard(0, 5, 0, 12))
            verify(GameNotifier.moveCard(0, 9, 0, 6))
            verify(GameNotifier.moveCard(0, 9, 0, 0))
            verify(GameNotifier.moveCard(0, 9, 0, 10))
            chooseFromMenu(data.key)
            tryCompare(answerSpy, "count", 1, 10000)
            compare(answerSpy.signalArguments[0][0], SolverNotifier.NoLongerWinnable)
            const back = answerSpy.signalArguments[0][2]
            verify(back >= 1 && back <= 4, back)
            compare(board.solverBar.label.text,
                    data.text + (back === 1 ? "1 move ago" : back + " moves ago"))
            compare(board.solverBar.undoButton.text, "Undo " + back)
            verify(board.solverBar.undoButton.visible)
            // The button has just appeared: let its row place it before clicking.
            waitForItemPolished(board.solverBar.undoButton.parent)
            waitForRendering(board.solverBar)
            mouseClick(board.solverBar.undoButton)
            verify(!board.solverBar.visible)
            compare(GameNotifier.moveCount, 4) // undo does not lower the count
            compare(GameNotifier.canRedo, true)

            // Where the undo leads, the game can be won again.
            SolverNotifier.askCanStillWin()
            tryCompare(answerSpy, "count", 2, 10000)
            compare(answerSpy.signalArguments[1][0], SolverNotifier.Winnable)
            verify(board.solverBar.label.text.startsWith("Still winnable: next, "))
        }

        function test_cancelledByMove() {
            openGame(returnToWin)
            SolverNotifier.askCanStillWin()
            verify(SolverNotifier.thinking)
            // The move comes before the answer can be delivered: that answer is dropped.
            verify(GameNotifier.moveCard(0, 1, 0, 0))
            verify(!SolverNotifier.thinking)
            verify(!board.solverBar.visible)
            // Once the stopped search has ended and what it found has reached this thread, no
            // answer has come.
            verify(TestSupport.finishSolverWork())
            compare(answerSpy.count, 0)
            verify(!board.solverBar.visible)
        }

        // A numbered deal replaces a game in progress only after the same question as New Game;
        // a game that is over (or not started) is replaced at once.
        function test_playDeal_data() {
            return [
                { tag: "in progress, confirmed", status: 1, answer: "confirm", dealt: true },
                { tag: "in progress, cancelled", status: 1, answer: "cancel", dealt: false },
                { tag: "in progress, tapped beside", status: 1, answer: "outside", dealt: false },
                { tag: "lost", status: 3, dealt: true }
            ]
        }

        function test_playDeal(data) {
            openGame(Object.assign({ status: data.status, moveCount: 5 }, oneMoveToWin))
            verify(!board.dealLabel.visible)
            chooseFromMenu("playDeal")
            tryCompare(board.dealDialog, "opened", true)
            verify(!board.dealDialog.dealButton.enabled)
            board.dealDialog.field.text = "617"
            verify(board.dealDialog.dealButton.enabled)
            mouseClick(board.dealDialog.dealButton)
            tryCompare(board.dealDialog, "visible", false)
            const question = board.dealConfirmDialog
            if (data.answer !== undefined) {
                tryCompare(question, "opened", true)
                compare(question.title, "New Game?")
                compare(question.message,
                        "Are you sure you want to start a new game? Your current progress will be lost.")
                compare(question.confirmButton.text, "New Game")
                // Nothing changes before the answer.
                compare(GameNotifier.dealNumber, 0)
                compare(GameNotifier.moveCount, 5)
                if (data.answer === "confirm")
                    mouseClick(question.confirmButton)
                else if (data.answer === "cancel")
                    mouseClick(question.cancelButton)
                else
                    mouseClick(root, 10, root.height - 10)
                tryCompare(question, "visible", false)
            } else {
                verify(!question.visible)
            }
            if (data.dealt) {
                compare(GameNotifier.dealNumber, 617)
                compare(GameNotifier.status, 1)
                compare(GameNotifier.moveCount, 0)
                verify(board.dealLabel.visible)
                compare(board.dealLabel.text, "Deal #617")
                compare(StatisticsNotifier.gamesPlayed, 1)
            } else {
                compare(GameNotifier.dealNumber, 0)
                compare(GameNotifier.moveCount, 5)
                compare(StatisticsNotifier.gamesPlayed, 0)
            }
        }

        // The field keeps what was typed or pasted as it is; the line under it names the deal
        // "Deal" will play, or says why "Deal" is disabled.
        function test_dealNumberField_data() {
            const why = "Enter a number from 1 to 2,147,483,647"
            return [
                { tag: "nothing yet", text: "", number: 0, help: why },
                { tag: "zero", text: "0", number: 0, help: why },
                { tag: "letters", text: "abc", number: 0, help: why },
                { tag: "too large", text: "2147483648", number: 0, help: why },
                { tag: "negative", text: "-1", number: 0, help: why },
                { tag: "the largest", text: "2147483647", number: 2147483647,
                  help: "Deal #2147483647" },
                { tag: "leading zeros", text: "0042", number: 42, help: "Deal #42" }
            ]
        }

        function test_dealNumberField(data) {
            openGame(oneMoveToWin)
            chooseFromMenu("playDeal")
            const dialog = board.dealDialog
            tryCompare(dialog, "opened", true)
            tryVerify(() => dialog.field.activeFocus)
            // Typed key by key, as the player would.
            for (const c of data.text)
                keySequence(c)
            compare(dialog.field.text, data.text)
            compare(dialog.number, data.number)
            compare(dialog.dealButton.enabled, data.number > 0)
            compare(dialog.helpText.text, data.help)
            verify(dialog.helpText.visible)
            keyClick(Qt.Key_Return)
            if (data.number === 0) {
                verify(dialog.opened)
                compare(GameNotifier.dealNumber, 0)
            } else {
                tryCompare(dialog, "visible", false)
            }
        }

        // A number pasted with white space around it is kept as pasted and dealt.
        function test_dealNumberPasted() {
            openGame({ tableau: oneMoveToWin.tableau, foundations: oneMoveToWin.foundations,
                       status: 2 })
            chooseFromMenu("playDeal")
            const dialog = board.dealDialog
            tryCompare(dialog, "opened", true)
            const source = createTemporaryQmlObject("import QtQuick; TextInput { text: \" 42 \" }", root)
            source.selectAll()
            source.copy()
            dialog.field.paste()
            if (dialog.field.text === "")
                skip("no clipboard on this platform")
            compare(dialog.field.text, " 42 ")
            verify(dialog.dealButton.enabled)
            compare(dialog.helpText.text, "Deal #42")
            mouseClick(dialog.dealButton)
            compare(GameNotifier.dealNumber, 42)
        }

        function test_newGameIsUnnumbered() {
            verify(GameNotifier.newNumberedGame(5))
            compare(GameNotifier.dealNumber, 5)
            GameNotifier.newGame()
            compare(GameNotifier.dealNumber, 0)
            compare(GameNotifier.status, 1)
        }

        function test_winnableDealsOnly() {
            compare(PreferencesNotifier.winnableDealsOnly, false)
            PreferencesNotifier.winnableDealsOnly = true
            compare(TestSupport.storedText("winnable_deals_only"), "true")
            GameNotifier.resetToInitial()
            GameNotifier.newGame()
            // The deal is drawn off the user-interface thread and arrives proved winnable.
            verify(SolverNotifier.dealing)
            compare(GameNotifier.status, 0)
            tryCompare(GameNotifier, "status", 1, 10000)
            verify(!SolverNotifier.dealing)
            compare(GameNotifier.dealNumber, 0)
            compare(GameNotifier.moveCount, 0)

            PreferencesNotifier.winnableDealsOnly = false
            compare(TestSupport.storedText("winnable_deals_only"), "false")
            GameNotifier.resetToInitial()
            GameNotifier.newGame()
            compare(GameNotifier.status, 1)
            verify(!SolverNotifier.dealing)
        }

        // "Warn when a move loses the win": the move that loses it is told, with an Undo.
        function test_warnLostWin() {
            openGame(oneMoveToWin)
            verify(GameNotifier.newNumberedGame(34))
            SolverNotifier.setWatchBudgetMs(60000)
            PreferencesNotifier.warnLostWin = true
            try {
                compare(TestSupport.storedText("warn_when_move_loses_win"), "true")
                // Deal 34 is winnable, and these four moves lose it: one of them loses the win.
                const moves = [[0, 5, 0, 12], [0, 9, 0, 6], [0, 9, 0, 0], [0, 9, 0, 10]]
                for (const m of moves) {
                    verify(GameNotifier.moveCard(m[0], m[1], m[2], m[3]))
                    verify(SolverNotifier.checkingMove)
                    tryCompare(SolverNotifier, "checkingMove", false, 60000)
                    if (answerSpy.count > 0)
                        break
                }
                compare(answerSpy.count, 1)
                compare(answerSpy.signalArguments[0][0], SolverNotifier.LostByMove)
                verify(board.solverBar.visible)
                compare(board.solverBar.label.text, "That move lost the win")
                compare(board.solverBar.undoButton.text, "Undo")
                waitForItemPolished(board.solverBar.undoButton.parent)
                waitForRendering(board.solverBar)
                const history = GameNotifier.moveCount
                mouseClick(board.solverBar.undoButton)
                verify(!board.solverBar.visible)
                verify(GameNotifier.canRedo)
                compare(GameNotifier.moveCount, history) // undo does not lower the count

                // Where the undo leads, the game can be won again.
                SolverNotifier.askCanStillWin()
                tryCompare(answerSpy, "count", 2, 60000)
                compare(answerSpy.signalArguments[1][0], SolverNotifier.Winnable)
            } finally {
                PreferencesNotifier.warnLostWin = false
            }
        }

        function test_warnLostWinSwitch() {
            stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            const settings = Router.push("/settings")
            tryCompare(stack, "busy", false)
            const row = findChild(settings, "warnLostWinRow")
            verify(row)
            compare(row.toggle.checked, false)
            // The Game section is the last one: scroll it into view before clicking.
            let flickable = row.parent
            while (flickable && flickable.contentY === undefined)
                flickable = flickable.parent
            verify(flickable)
            flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height)
            waitForItemPolished(settings)
            mouseClick(row.toggle)
            compare(PreferencesNotifier.warnLostWin, true)
            compare(TestSupport.storedText("warn_when_move_loses_win"), "true")
            PreferencesNotifier.warnLostWin = false
            compare(row.toggle.checked, false)
        }

        function test_winnableDealsOnlySwitch() {
            stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            const settings = Router.push("/settings")
            tryCompare(stack, "busy", false)
            const row = findChild(settings, "winnableRow")
            verify(row)
            compare(row.toggle.checked, false)
            mouseClick(row.toggle)
            compare(PreferencesNotifier.winnableDealsOnly, true)
            compare(row.toggle.checked, true)
        }
    }
}
