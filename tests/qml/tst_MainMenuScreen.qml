import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

Item {
    id: root
    width: 800
    height: 900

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

    TestCase {
        id: testCase
        name: "MainMenuScreen"
        when: windowShown

        property StackView stack
        property Item menu

        readonly property var firstRunButtons: ["New Game", "Statistics", "How to Play", "Settings"]

        function init() {
            TestSupport.resetControllers()
            stack = createTemporaryObject(stackComponent, root)
            Router.stack = stack
            failOnWarning(/.?/)
        }

        function cleanup() {
            Router.stack = null
        }

        // Pushes a menu and waits until its restore step has run after its first frame.
        function openMenu() {
            menu = stack.push(menuComponent)
            verify(menu)
            tryVerify(() => menu.restoreDone, 2000, "the restore step runs after the first frame")
            waitForItemPolished(findChild(menu, "menuButtons"))
        }

        function visibleButtonTexts() {
            const column = findChild(menu, "menuButtons")
            const texts = []
            for (let i = 0; i < column.children.length; ++i) {
                const child = column.children[i]
                if (child.visible && child.text !== undefined)
                    texts.push(child.text)
            }
            return texts
        }

        function button(name) {
            const found = findChild(menu, name)
            verify(found, name)
            return found
        }

        function waitForStack() {
            tryCompare(stack, "busy", false)
        }

        function test_firstRunShowsFourButtons() {
            openMenu()
            compare(visibleButtonTexts(), firstRunButtons)
            compare(GameNotifier.status, 0)
            verify(!TestSupport.hasStored("game_state"))
        }

        function test_restore_data() {
            return [
                { tag: "in progress with 12 moves", moves: 12, status: 1, restored: true },
                { tag: "in progress with 1 move", moves: 1, status: 1, restored: true },
                { tag: "in progress with 0 moves", moves: 0, status: 1, restored: false },
                { tag: "won", moves: 12, status: 2, restored: false },
                { tag: "lost", moves: 12, status: 3, restored: false },
                { tag: "not started", moves: 12, status: 0, restored: false },
                { tag: "unreadable text", text: "not a game", restored: false },
            ]
        }

        function test_restore(data) {
            const stored = data.text !== undefined ? data.text
                                                   : TestSupport.savedGameWithMoves(data.moves, data.status)
            if (data.text !== undefined)
                TestSupport.storeText("game_state", data.text)

            menu = stack.push(menuComponent)
            // Nothing is restored before the menu has been drawn once.
            verify(!button("resumeButton").visible)
            compare(GameNotifier.moveCount, 0)

            tryVerify(() => menu.restoreDone, 2000)
            waitForItemPolished(menu)
            if (data.restored) {
                compare(visibleButtonTexts(), ["Resume Game"].concat(firstRunButtons))
                compare(GameNotifier.moveCount, data.moves)
                compare(GameNotifier.status, 1)
            } else {
                compare(visibleButtonTexts(), firstRunButtons)
                compare(GameNotifier.status, 0)
            }
            // The menu never changes the stored entry, and it stays on the menu.
            compare(TestSupport.storedText("game_state"), stored)
            compare(stack.depth, 1)
        }

        function test_gameInProgressIsNotReplacedByTheStore() {
            // A game played in this run (here: restored by an earlier menu) stays in place when
            // a new menu runs its restore step, even if the store holds another game.
            TestSupport.savedGameWithMoves(12, 1)
            openMenu()
            compare(GameNotifier.moveCount, 12)
            TestSupport.savedGameWithMoves(30, 1)
            openMenu()
            compare(GameNotifier.moveCount, 12)
            compare(visibleButtonTexts(), ["Resume Game"].concat(firstRunButtons))
        }

        function test_resumeOpensTheGameWithItsPosition() {
            TestSupport.savedGameWithMoves(12, 1)
            openMenu()
            mouseClick(button("resumeButton"))
            waitForStack()
            compare(stack.depth, 2)
            compare(stack.currentItem.objectName, "gameScreen")
            compare(GameNotifier.moveCount, 12)
            compare(GameNotifier.status, 1)
        }

        function test_newGameWithoutResumableGameAsksNothing_data() {
            return [
                { tag: "first run", deal: false },
                { tag: "dealt but never moved", deal: true },
            ]
        }

        function test_newGameWithoutResumableGameAsksNothing(data) {
            openMenu()
            if (data.deal)
                GameNotifier.newGame()
            compare(GameNotifier.resumable, false)
            mouseClick(button("newGameButton"))
            compare(menu.newGameDialog, null, "no dialog is made, let alone shown")
            waitForStack()
            compare(stack.depth, 2)
            compare(stack.currentItem.objectName, "gameScreen")
            compare(GameNotifier.moveCount, 0)
        }

        function test_newGameDialog_data() {
            return [
                { tag: "Cancel", action: "cancel", launches: false },
                { tag: "tap outside", action: "outside", launches: false },
                { tag: "Esc", action: "escape", launches: false },
                { tag: "New Game", action: "confirm", launches: true },
            ]
        }

        function test_newGameDialog(data) {
            TestSupport.savedGameWithMoves(12, 1)
            openMenu()
            mouseClick(button("newGameButton"))
            const dialog = menu.newGameDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "New Game?")
            compare(dialog.message,
                    "Are you sure you want to start a new game? Your current progress will be lost.")
            compare(dialog.cancelButton.text, "Cancel")
            compare(dialog.confirmButton.text, "New Game")
            compare(stack.depth, 1, "nothing happens while the dialog is open")

            if (data.action === "cancel")
                mouseClick(dialog.cancelButton)
            else if (data.action === "outside")
                mouseClick(root, 4, 4)
            else if (data.action === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(dialog.confirmButton)
            tryCompare(dialog, "visible", false)
            waitForStack()

            if (data.launches) {
                compare(stack.depth, 2)
                compare(stack.currentItem.objectName, "gameScreen")
                compare(GameNotifier.moveCount, 0)
                compare(GameNotifier.resumable, false)
            } else {
                compare(stack.depth, 1)
                compare(GameNotifier.moveCount, 12)
                compare(GameNotifier.resumable, true)
                compare(visibleButtonTexts(), ["Resume Game"].concat(firstRunButtons))
            }
        }

        function test_otherScreensReturnToTheSameMenu_data() {
            return [
                { tag: "Statistics", button: "statisticsButton", screen: "statisticsScreen" },
                { tag: "How to Play", button: "tutorialButton", screen: "tutorialScreen" },
                { tag: "Settings", button: "settingsButton", screen: "settingsScreen" },
            ]
        }

        function test_otherScreensReturnToTheSameMenu(data) {
            TestSupport.savedGameWithMoves(12, 1)
            openMenu()
            const before = menu
            mouseClick(button(data.button))
            waitForStack()
            compare(stack.depth, 2)
            compare(stack.currentItem.objectName, data.screen)

            mouseClick(findChild(stack.currentItem, "backButton"))
            waitForStack()
            compare(stack.depth, 1)
            verify(stack.currentItem === before, "the same menu, not a new one")
            compare(visibleButtonTexts(), ["Resume Game"].concat(firstRunButtons))
            compare(GameNotifier.moveCount, 12)
        }
    }
}
