import QtQuick
import QtQuick.Controls
import Quillmar

// The page a game is played on: the table, and over it, once the game is over, the win overlay
// with the confetti or the no-moves overlay. Opened on a game that has not started, the page
// deals one (once per page, right after its first frame). While the game is in progress the
// table's clock moves on once a second. Leaving the page saves nothing: the game is saved when
// the player leaves the program (see GameSaver).
Page {
    id: screen

    objectName: "gameScreen"

    readonly property alias board: board
    readonly property alias clockTimer: clockTimer
    // Whether this page has asked for its deal (it never asks twice).
    readonly property bool dealRequested: _dealRequested
    readonly property QtObject winOverlay: winLoader.item
    readonly property QtObject noMovesOverlay: noMovesLoader.item
    readonly property QtObject confetti: confettiLoader.item

    property bool _dealRequested: false
    property bool _dealPending: false

    // The game screen deals, not the button that led here: "New Game" on the menu puts the game
    // back to its not-started state and pushes this page, which deals once when it sees that
    // state. A deal counts one game played, so it has one place, and a resumed game (already
    // started) is never replaced on the way in.
    function _checkDeal(): void {
        if (!screen._dealRequested && GameNotifier.status === GameStatus.NotStarted) {
            screen._dealRequested = true
            screen._dealPending = true
        }
    }

    function _deal(): void {
        screen._dealPending = false
        GameNotifier.newGame()
    }

    // "Play Again" and "New Game" on the overlays: a new deal without asking.
    function _newGame(): void {
        GameNotifier.newGame()
    }

    // The keyboard goes to the table whenever the page comes to the front and whenever an
    // end-of-game overlay goes away.
    function _focusTable(): void {
        board.forceActiveFocus(Qt.OtherFocusReason)
    }

    // The window behind is the same colour: the page needs its own background only while it
    // slides over another page. Without it a software OpenGL renderer shades a whole window
    // less on every frame of play.
    background: Rectangle {
        color: Theme.paleBackground
        visible: screen.StackView.status !== StackView.Active
    }

    Component.onCompleted: {
        _checkDeal()
        _focusTable()
    }
    StackView.onActivated: _focusTable()

    Connections {
        target: GameNotifier
        function onStateChanged() { screen._checkDeal() }
    }

    // The deal waits for the first frame of the page.
    Connections {
        target: screen.Window.window
        enabled: screen._dealPending
        function onFrameSwapped() {
            if (screen._dealPending)
                screen._deal()
        }
    }

    // When the game menu or the new-game question closes on this page, the table takes the
    // keyboard back (unless the closing opened another page).
    Connections {
        target: board.menuSheet
        function onClosed() { screen._refocusAfterPopup() }
    }
    Connections {
        target: board.newGameDialog
        function onClosed() { screen._refocusAfterPopup() }
    }
    Connections {
        target: board.dealDialog
        function onClosed() { screen._refocusAfterPopup() }
    }
    Connections {
        target: board.dealConfirmDialog
        function onClosed() { screen._refocusAfterPopup() }
    }
    Connections {
        target: board.restartDialog
        function onClosed() { screen._refocusAfterPopup() }
    }

    // Unless another of the table's questions has opened meanwhile (the deal number is followed
    // by "New Game?").
    function _refocusAfterPopup(): void {
        if (board.popupOpen)
            return
        if (screen.StackView.view === null || screen.StackView.status === StackView.Active)
            screen._focusTable()
    }

    Timer {
        id: clockTimer
        interval: 1000
        repeat: true
        running: true
        onTriggered: {
            // A page covered by another one (settings, statistics) is not shown.
            if (screen.visible && GameNotifier.status === GameStatus.InProgress)
                board.tick()
        }
    }

    GameBoard {
        id: board
        anchors.fill: parent
        focus: true
        // Under an end-of-game overlay, or on a page covered by another one, the table's keys
        // and shortcuts rest; the overlays take the keyboard themselves.
        keysEnabled: screen.visible && !winLoader.active && !noMovesLoader.active
    }

    Loader {
        id: confettiLoader
        anchors.fill: parent
        active: GameNotifier.status === GameStatus.Won
        sourceComponent: ConfettiAnimation {
            isPlaying: true
        }
    }

    Loader {
        id: winLoader
        anchors.fill: parent
        active: GameNotifier.status === GameStatus.Won
        onActiveChanged: if (!active) screen._focusTable()
        sourceComponent: WinOverlay {
            // The win fixes the end time, so these no longer change; the streak counts this win
            // once the game controller has recorded it. (hasStartTime ties the elapsed time to
            // every published state.)
            readonly property int seconds: GameNotifier.hasStartTime ? GameNotifier.elapsedSeconds()
                                                                     : 0

            moves: GameNotifier.moveCount
            timeText: Format.duration(seconds)
            streak: StatisticsNotifier.currentStreak
            score: StatisticsNotifier.calculateScore(moves, seconds, streak)
            assisted: GameNotifier.assisted
        }
    }

    Connections {
        target: winLoader.item
        function onMenuClicked() { Router.replaceAllWithMenu() }
        function onPlayAgainClicked() { screen._newGame() }
    }

    Loader {
        id: noMovesLoader
        anchors.fill: parent
        active: GameNotifier.status === GameStatus.Lost
        onActiveChanged: if (!active) screen._focusTable()
        sourceComponent: NoMovesOverlay {
            placedCards: GameNotifier.totalFoundationCards
            moves: GameNotifier.moveCount
            canUndo: GameNotifier.canUndo
        }
    }

    Connections {
        target: noMovesLoader.item
        function onUndoClicked() { GameNotifier.undo() }
        function onNewGameClicked() { screen._newGame() }
    }
}
