import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

// The unfinished game is kept when the player leaves the program: the window closed, minimised
// or hidden, or the application sent away, whichever screen is shown.
Item {
    id: root

    width: 400
    height: 300

    Component {
        id: windowComponent
        Window {
            id: window
            // The platform reports minimising and hiding a little later.
            property int visibilityChanges: 0
            onVisibilityChanged: visibilityChanges += 1
            width: 320
            height: 240
            visible: true
            GameSaver {
                id: saver
                window: window
            }
        }
    }

    Component {
        id: appComponent
        Main { }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    TestCase {
        id: testCase
        name: "Saving"
        when: windowShown

        // A game in progress: 5♣ can go on 6♦, 4♥ to its foundation.
        readonly property var position: ({
            tableau: [["K♠", "9♦", "5♣"], ["K♥", "8♠", "6♦"], ["K♦", "4♥"]],
            foundations: [3, 0, 0, 0],
            moveCount: 5,
            elapsedSeconds: 100,
            complete: true
        })

        function init() {
            TestSupport.resetControllers()
            failOnWarning(/.?/)
        }

        function cleanup() {
            verify(TestSupport.mendStoreFolder())
            TestSupport.announceApplicationState(Qt.ApplicationActive)
            Router.stack = null
        }

        function leave(window, how) {
            switch (how) {
            case "close": window.close(); break
            case "minimise": window.showMinimized(); break
            case "hide": window.hide(); break
            case "suspended": TestSupport.announceApplicationState(Qt.ApplicationSuspended); break
            case "inactive": TestSupport.announceApplicationState(Qt.ApplicationInactive); break
            case "hidden": TestSupport.announceApplicationState(Qt.ApplicationHidden); break
            case "stays": TestSupport.announceApplicationState(Qt.ApplicationActive); break
            }
        }

        // What is stored for each way of leaving and each kind of game.
        function test_leaving_data() {
            const inProgress = position
            const noMoves = Object.assign({}, position, { moveCount: 0 })
            const won = Object.assign({}, position, { status: 2 })
            const lost = Object.assign({}, position, { status: 3 })
            return [
                { tag: "closed, in progress", how: "close", game: inProgress, stored: true },
                { tag: "minimised, in progress", how: "minimise", game: inProgress, stored: true },
                { tag: "hidden window, in progress", how: "hide", game: inProgress, stored: true },
                { tag: "suspended, in progress", how: "suspended", game: inProgress, stored: true },
                { tag: "lost the focus, in progress", how: "inactive", game: inProgress,
                  stored: true },
                { tag: "application hidden, in progress", how: "hidden", game: inProgress,
                  stored: true },
                { tag: "still in front, in progress", how: "stays", game: inProgress,
                  stored: false },
                { tag: "closed, no move yet", how: "close", game: noMoves, stored: false },
                { tag: "minimised, no move yet", how: "minimise", game: noMoves, stored: false },
                { tag: "closed, won", how: "close", game: won, stored: false },
                { tag: "suspended, won", how: "suspended", game: won, stored: false },
                { tag: "closed, lost", how: "close", game: lost, stored: false },
                { tag: "minimised, lost", how: "minimise", game: lost, stored: false }
            ]
        }

        function test_leaving(data) {
            const window = createTemporaryObject(windowComponent, root)
            verify(window)
            tryVerify(() => window.visible)
            verify(TestSupport.setGame(data.game))
            verify(!TestSupport.hasStored("game_state"))
            const changes = window.visibilityChanges
            leave(window, data.how)
            if (data.how === "minimise" || data.how === "hide")
                tryVerify(() => window.visibilityChanges > changes)
            compare(TestSupport.hasStored("game_state"), data.stored)
            if (data.stored)
                compare(TestSupport.storedText("game_state"), TestSupport.currentGameText())
        }

        // ---- the whole program -------------------------------------------------------------

        function startApp() {
            const app = createTemporaryObject(appComponent, root)
            verify(app)
            tryVerify(() => app.visible)
            const stack = findChild(app.contentItem, "rootStack")
            verify(stack)
            tryVerify(() => stack.currentItem && stack.currentItem.restoreDone)
            return app
        }

        function stackOf(app) {
            return findChild(app.contentItem, "rootStack")
        }

        // Starts a game from the menu and plays it to the prepared position.
        function playToPosition(app) {
            const stack = stackOf(app)
            mouseClick(findChild(stack.currentItem, "newGameButton"))
            tryCompare(stack, "busy", false)
            tryCompare(GameNotifier, "status", 1)
            compare(stack.currentItem.objectName, "gameScreen")
            verify(TestSupport.setGame(position))
            // One more move: 4♥ home.
            verify(GameNotifier.moveCard(0, 2, 1, 0))
            compare(GameNotifier.moveCount, position.moveCount + 1)
            return stack.currentItem
        }

        function test_closeSaves_data() {
            return [
                { tag: "from the game screen", backToMenu: false },
                { tag: "from the main menu", backToMenu: true }
            ]
        }

        function test_closeSaves(data) {
            const app = startApp()
            const screen = playToPosition(app)
            if (data.backToMenu) {
                mouseClick(findChild(screen.board, "backButton"))
                tryCompare(stackOf(app), "busy", false)
                compare(stackOf(app).currentItem.objectName, "mainMenuScreen")
            }
            // The moves are saved by themselves within about a second, whatever screen is in
            // front; closing the window saves what came since.
            tryVerify(() => TestSupport.storedText("game_state") === TestSupport.currentGameText(),
                      10000, "the moves were saved")
            const saved = TestSupport.currentGameText()
            const tops = [0, 1, 2].map(i => GameNotifier.topCardName(0, i))
            app.close()
            compare(TestSupport.storedText("game_state"), saved)

            // The next start: the controller knows nothing until the menu restores the game.
            GameNotifier.resetToInitial()
            const next = startApp()
            const menu = stackOf(next).currentItem
            const resume = findChild(menu, "resumeButton")
            tryCompare(resume, "visible", true)
            waitForItemPolished(findChild(menu, "menuButtons"))
            mouseClick(resume)
            tryCompare(stackOf(next), "busy", false)
            const resumed = stackOf(next).currentItem
            compare(resumed.objectName, "gameScreen")
            compare(GameNotifier.moveCount, position.moveCount + 1)
            compare([0, 1, 2].map(i => GameNotifier.topCardName(0, i)), tops)
            compare(findChild(resumed.board, "moveCount").text,
                    "Moves: " + (position.moveCount + 1))
            // The clock goes on from where it was.
            const seconds = GameNotifier.elapsedSeconds()
            verify(seconds >= position.elapsedSeconds && seconds < position.elapsedSeconds + 60,
                   seconds)
            // Both sides are read again on every try: under a slow build a tick can come late
            // and the shown second pass a target fixed once.
            tryVerify(() => resumed.board.clockText.text === Format.duration(GameNotifier.elapsedSeconds()),
                      5000, "the clock shows the elapsed time")
            // Resuming deals nothing.
            compare(StatisticsNotifier.gamesPlayed, 1)
        }

        // Moves are saved as the game goes, without waiting for the player to leave, and only
        // while the game is worth resuming.
        function test_movesSaveThemselves() {
            const app = startApp()
            playToPosition(app)
            tryVerify(() => TestSupport.storedText("game_state") === TestSupport.currentGameText(),
                      10000, "the move was saved")
            // 5♣ onto 6♦, then undone: each change is saved in turn.
            verify(GameNotifier.moveCard(0, 0, 0, 1))
            GameNotifier.undo()
            tryVerify(() => TestSupport.storedText("game_state") === TestSupport.currentGameText(),
                      10000, "the undo was saved")
            // A new deal has no move yet: the saved game goes and nothing takes its place.
            GameNotifier.newGame()
            verify(!TestSupport.hasStored("game_state"))
            verify(!GameNotifier.hasPendingSave())
        }

        // With a store that cannot be written, the player is told once, over the table, while
        // play goes on; once it can be written again, the player is told so and the game is on
        // the disk.
        function test_storeThatCannotBeWritten() {
            const app = startApp()
            playToPosition(app)
            const messages = findChild(app.contentItem, "savingMessages")
            verify(messages)
            const notices = createTemporaryObject(spyComponent, testCase,
                                                  { target: SavingNotifier, signalName: "notice" })
            verify(TestSupport.breakStoreFolder())
            // 5♣ onto 6♦.
            verify(GameNotifier.moveCard(0, 0, 0, 1))
            tryVerify(() => messages.currentText.startsWith("Progress cannot be saved: "), 10000,
                      "the player is told")
            verify(messages.currentText.endsWith(". The game keeps trying."), messages.currentText)
            compare(SavingNotifier.saving, false)
            // Play goes on, and the trouble is not told again.
            GameNotifier.undo()
            compare(GameNotifier.canRedo, true)
            GameNotifier.saveGameIfResumable()
            TestSupport.flushStore()
            compare(notices.count, 1)
            compare(messages.pendingCount, 0)

            verify(TestSupport.mendStoreFolder())
            tryVerify(() => messages.currentText === "Progress is being saved again.", 30000,
                      "the player is told it works again")
            compare(notices.count, 2)
            compare(SavingNotifier.saving, true)
            TestSupport.flushStore()
            compare(TestSupport.storedTextOnDisk("game_state"), TestSupport.currentGameText())
        }

        function test_minimiseSaves() {
            const app = startApp()
            playToPosition(app)
            verify(!TestSupport.hasStored("game_state"))
            app.showMinimized()
            tryVerify(() => TestSupport.hasStored("game_state"))
            compare(TestSupport.storedText("game_state"), TestSupport.currentGameText())
        }
    }
}
