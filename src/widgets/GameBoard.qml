pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmar

// The play area: header (navigation and game buttons, clock), the four foundations, the
// thirteen columns in two rows, and the footer with the move count and the progress. A
// "Finish Game" button floats over the columns when the rest of the game can play itself.
//
// The board keeps no game state: it binds to the game and selection controllers. The piles are
// list models updated row by row, so a move touches only the card items that moved; the clock
// is refreshed by tick(), which redraws the clock text and nothing else.
Item {
    id: board

    // The controllers the board shows and drives (replaceable in tests).
    property var game: GameNotifier
    property var selection: SelectionNotifier

    // Card width: a seventh of the width inside the margins and gaps, whole pixels, 40 to 85.
    readonly property int cardWidth: _calculateCardWidth(width)
    readonly property real cardHeight: cardWidth / 0.625
    // The height a column may take: half of what the header, foundations and footer leave.
    readonly property real columnMaxHeight: (height - 50 - (cardHeight + 28) - 40) / 2 - 8

    readonly property alias header: header
    readonly property alias clockText: clock
    readonly property alias footer: footer
    readonly property alias foundationRow: foundationRow
    readonly property alias finishButton: finishButton
    readonly property alias dragLayer: cardDragLayer
    readonly property alias messages: messages
    readonly property alias menuSheet: menuSheet
    readonly property alias newGameDialog: newGameDialog
    readonly property alias dealDialog: dealDialog
    readonly property alias dealLabel: dealLabel
    readonly property alias solverBar: solverBar
    readonly property alias dealingCover: dealingCover

    // What the board shows of the game (nothing while no game is set).
    readonly property int _status: game ? game.status : 0
    readonly property var _tableau: game ? game.tableau : []
    readonly property var _foundations: game ? game.foundations : []

    // Whole seconds the game has run; -1 while it has no start time.
    property int _elapsed: -1

    // Re-reads the game's elapsed time: the game screen calls this once a second while the
    // game is in progress.
    function tick(): void {
        board._elapsed = board.game && board.game.hasStartTime ? board.game.elapsedSeconds() : -1
    }

    // "0:00" for no duration; otherwise whole minutes (never folded into hours), ":" and the
    // seconds within the minute as two digits.
    function _formatTime(seconds): string {
        if (seconds === undefined || seconds === null || !(seconds >= 0))
            return "0:00"
        const whole = Math.floor(seconds)
        const s = whole % 60
        return Math.floor(whole / 60) + ":" + (s < 10 ? "0" : "") + s
    }

    function _calculateCardWidth(boardWidth: real): int {
        return Math.max(40, Math.min(85, Math.floor((boardWidth - 16 - 28) / 7)))
    }

    // The column item of tableau column `index` (0 to 12).
    function columnAt(index: int): Item {
        return index < 7 ? firstRow.itemAt(index) : secondRow.itemAt(index - 7)
    }

    function _undo(): void {
        board.game.undo()
        board.selection.clearSelection()
    }

    function _redo(): void {
        board.game.redo()
        board.selection.clearSelection()
    }

    function _backToMenu(): void {
        Router.pop()
    }

    // Starts playing the game out by foundation moves and returns at once.
    function _startAutoComplete(): void {
        board.game.autoComplete()
    }

    // The header's New Game: asks first; its "New Game" deals at once.
    function _showNewGameConfirmation(): void {
        newGameDialog.open()
    }

    // Names the best move in a message and selects its card, so that a tap on the destination
    // makes it. Every press shows one more message; no card moves.
    function _showHint(): void {
        const hint = board.game.firstHint()
        if (hint.fromType === undefined) {
            messages.show("No moves available!", Theme.darkBlue, 4000)
            return
        }
        board.selection.selectCard(hint.fromType, hint.fromIndex)
        messages.show("Move " + hint.cardText + " to " + hint.targetText, Theme.mint, 3000)
    }

    function _showMenu(): void {
        menuSheet.open()
    }

    // "Play Deal #…": deals numbered deal `number` as a new game.
    function _playDeal(number: int): void {
        if (!board.game.newNumberedGame(number))
            return
        board.selection.clearSelection()
        StatisticsNotifier.recordGameStarted()
    }

    // The menu's and the dialog's New Game: the abandoned game is not counted as lost.
    function _startNewGame(): void {
        board.game.newGame()
        board.selection.clearSelection()
        StatisticsNotifier.recordGameStarted()
    }

    // A tap on a pile that has a card (or on an empty foundation): with nothing selected it
    // selects the pile; on the selected pile it clears the selection; elsewhere it moves the
    // selected card there, and where that is refused it selects the tapped pile instead.
    function _tapLocation(type: int, index: int): void {
        const selection = board.selection
        if (!selection.hasSelection)
            selection.selectCard(type, index)
        else if (selection.selectedType === type && selection.selectedIndex === index)
            selection.clearSelection()
        else if (!selection.moveSelectedCard(type, index))
            selection.selectCard(type, index)
    }

    function _onTableauTap(column: int): void {
        board._tapLocation(0, column)
    }

    function _onFoundationTap(foundation: int): void {
        board._tapLocation(1, foundation)
    }

    // An empty column never takes a card, but the attempt is made (and heard); the selection
    // stays either way.
    function _onEmptyTableauTap(column: int): void {
        if (board.selection.hasSelection)
            board.selection.moveSelectedCard(0, column)
    }

    // Double taps and drops reach the game once the gesture's own callback has returned, and
    // leave the selection as it was. Each call gets its own function, so that two gestures in
    // one turn of the event loop are both carried out.
    function _onTableauDoubleTap(column: int): void {
        Qt.callLater(() => board.game.autoMoveToFoundation(0, column))
    }

    function _onCardDrop(sourceColumn: int, targetColumn: int): void {
        Qt.callLater(() => board.game.moveCard(0, sourceColumn, 0, targetColumn))
    }

    function _onFoundationDrop(sourceColumn: int, foundation: int): void {
        Qt.callLater(() => board.game.moveCard(0, sourceColumn, 1, foundation))
    }

    function _onLocationDrop(sourceType: int, sourceIndex: int, targetColumn: int): void {
        Qt.callLater(() => board.game.moveCard(sourceType, sourceIndex, 0, targetColumn))
    }

    Component.onCompleted: tick()

    Connections {
        target: board.game
        function onStateChanged() { board.tick() }
    }

    Connections {
        target: board.selection
        function onSelectionChanged() { board.tick() }
    }

    component HeaderButton: ToolButton {
        id: button

        property string iconName
        property string tip

        implicitWidth: 30
        implicitHeight: 30
        padding: 4
        display: AbstractButton.IconOnly
        text: tip
        icon.source: "qrc:/icons/" + iconName + ".svg"
        icon.width: 22
        icon.height: 22
        icon.color: Theme.deepTeal
        // Disabled, the icon keeps its colour and fades; the button then ignores presses.
        opacity: enabled ? 1 : 0.3
        focusPolicy: Qt.NoFocus
        ToolTip.visible: hovered && tip.length > 0
        ToolTip.delay: 600
        ToolTip.text: tip
        Accessible.name: tip
    }

    Item {
        id: content

        anchors.fill: parent
        anchors.margins: 8

        Item {
            id: header

            width: parent.width
            height: 30

            Row {
                id: leftButtons

                spacing: 2

                HeaderButton {
                    objectName: "backButton"
                    iconName: "filled/arrow_back"
                    tip: "Back to Menu"
                    onClicked: board._backToMenu()
                }
                HeaderButton {
                    objectName: "newGameButton"
                    iconName: "filled/refresh"
                    tip: "New Game"
                    onClicked: board._showNewGameConfirmation()
                }
                HeaderButton {
                    objectName: "undoButton"
                    iconName: "filled/undo"
                    tip: "Undo"
                    enabled: board.game ? board.game.canUndo : false
                    onClicked: board._undo()
                }
                HeaderButton {
                    objectName: "redoButton"
                    iconName: "filled/redo"
                    tip: "Redo"
                    enabled: board.game ? board.game.canRedo : false
                    onClicked: board._redo()
                }
            }

            Text {
                id: clock

                objectName: "clock"
                // Centred in the space between the two groups of buttons.
                x: leftButtons.width + (rightButtons.x - leftButtons.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: dealLabel.visible ? -7 : 0
                text: board._formatTime(board._elapsed)
                font.family: Theme.bodyFont
                font.pixelSize: 16
                font.bold: true
                color: Theme.deepTeal
            }

            // "Deal #N" under the clock for a numbered deal.
            Text {
                id: dealLabel

                objectName: "dealLabel"
                anchors.top: clock.bottom
                anchors.horizontalCenter: clock.horizontalCenter
                visible: board.game ? board.game.dealNumber > 0 : false
                text: board.game ? "Deal #" + board.game.dealNumber : ""
                font.family: Theme.bodyFont
                font.pixelSize: 11
                color: Theme.deepTeal
            }

            Row {
                id: rightButtons

                anchors.right: parent.right
                spacing: 2

                HeaderButton {
                    objectName: "hintButton"
                    iconName: "outlined/lightbulb"
                    tip: "Hint"
                    onClicked: board._showHint()
                }
                HeaderButton {
                    objectName: "menuButton"
                    iconName: "filled/menu"
                    tip: "Menu"
                    onClicked: board._showMenu()
                }
            }
        }

        FoundationRow {
            id: foundationRow

            y: header.height + 12
            anchors.horizontalCenter: parent.horizontalCenter
            foundations: board._foundations
            cardWidth: board.cardWidth
            dragLayer: cardDragLayer
            onTapped: index => board._onFoundationTap(index)
            onDropped: (sourceColumn, index) => board._onFoundationDrop(sourceColumn, index)
        }

        Item {
            id: tableau

            // Two rows of equal height, 4 apart, in what is left between the foundations and
            // the footer; never less than one card high each (a very short window cuts the
            // lower part of the table off instead of squeezing the cards).
            readonly property real rowHeight: Math.max((height - 4) / 2, board.cardHeight)

            y: foundationRow.y + foundationRow.height + 16
            width: parent.width
            height: Math.max(0, parent.height - y - footer.implicitHeight)

            // Columns 0 to 6, then 7 to 12; 2 pixels on each side of every column.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                leftPadding: 2
                rightPadding: 2
                spacing: 4

                Repeater {
                    id: firstRow

                    model: 7

                    TableauColumn {
                        required property int index

                        pile: board._tableau[index] ?? null
                        columnIndex: index
                        cardWidth: board.cardWidth
                        maxHeight: board.columnMaxHeight
                        dragLayer: cardDragLayer
                        onCardTapped: c => board._onTableauTap(c)
                        onCardDoubleTapped: c => board._onTableauDoubleTap(c)
                        onEmptyTapped: c => board._onEmptyTableauTap(c)
                        onCardDropped: (source, target) => board._onCardDrop(source, target)
                        onLocationDropped: (type, source, target) => board._onLocationDrop(type, source, target)
                    }
                }
            }

            Row {
                y: tableau.rowHeight + 4
                anchors.horizontalCenter: parent.horizontalCenter
                leftPadding: 2
                rightPadding: 2
                spacing: 4

                Repeater {
                    id: secondRow

                    model: 6

                    TableauColumn {
                        required property int index

                        pile: board._tableau[index + 7] ?? null
                        columnIndex: index + 7
                        cardWidth: board.cardWidth
                        maxHeight: board.columnMaxHeight
                        dragLayer: cardDragLayer
                        onCardTapped: c => board._onTableauTap(c)
                        onCardDoubleTapped: c => board._onTableauDoubleTap(c)
                        onEmptyTapped: c => board._onEmptyTableauTap(c)
                        onCardDropped: (source, target) => board._onCardDrop(source, target)
                        onLocationDropped: (type, source, target) => board._onLocationDrop(type, source, target)
                    }
                }
            }
        }

        Row {
            id: footer

            objectName: "footer"
            // 4 below the tableau, at the foot of the board; pushed down (out of a very short
            // window) rather than over the cards.
            y: tableau.y + Math.max(tableau.height, 2 * tableau.rowHeight + 4)
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 4
            spacing: 16

            Text {
                objectName: "moveCount"
                text: "Moves: " + (board.game ? board.game.moveCount : 0)
                font.family: Theme.bodyFont
                font.pixelSize: 12
                color: Theme.deepTeal
            }
            Text {
                objectName: "progress"
                text: (board.game ? board.game.totalFoundationCards : 0) + "/52"
                font.family: Theme.bodyFont
                font.pixelSize: 12
                color: Theme.deepTeal
            }
        }
    }

    Button {
        id: finishButton

        objectName: "finishButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        visible: board._status === 1 && board.game.canAutoComplete
        z: 10
        text: "Finish Game"
        icon.source: "qrc:/icons/filled/auto_awesome.svg"
        icon.color: Theme.deepTeal
        font.family: Theme.bodyFont
        font.weight: Font.DemiBold
        font.capitalization: Font.MixedCase
        Material.background: Theme.mint
        Material.foreground: Theme.deepTeal
        Material.elevation: 6
        onClicked: board._startAutoComplete()
    }

    // The copies of dragged cards live here, above everything else on the board.
    Item {
        id: cardDragLayer

        anchors.fill: parent
        z: 100
    }

    // Hint messages, at the foot of the board.
    MessageQueue {
        id: messages
        objectName: "messages"
        anchors.fill: parent
        z: 200
    }

    GameMenuSheet {
        id: menuSheet
        objectName: "menuSheet"
        onPlayDealRequested: dealDialog.open()
    }

    DealNumberDialog {
        id: dealDialog
        objectName: "dealDialog"
        onAccepted: board._playDeal(dealDialog.number)
    }

    // The answer to "Can I still win?", over the foot of the board. It takes no input but its
    // own button, so play goes on under it.
    SolverAnswerBar {
        id: solverBar
        objectName: "solverBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        // Above the footer, so the move count stays in sight.
        anchors.bottomMargin: 44
        z: 210
        onUndoRequested: function(moves) {
            SolverNotifier.undoMoves(moves)
            board.selection.clearSelection()
        }
    }

    // While a winnable deal is being drawn; shown only when that takes more than a moment.
    Rectangle {
        id: dealingCover

        objectName: "dealingCover"
        anchors.fill: parent
        z: 300
        color: Qt.rgba(0.94, 0.98, 1, 0.85)
        visible: SolverNotifier.dealing && dealingDelay.elapsed

        Timer {
            id: dealingDelay

            property bool elapsed: false

            interval: 150
            running: SolverNotifier.dealing
            onRunningChanged: if (running) elapsed = false
            onTriggered: elapsed = true
        }

        // Nothing under the cover takes taps while the deal is being drawn.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            anchors.centerIn: parent
            spacing: 12
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: dealingCover.visible
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Dealing…"
                color: Theme.deepTeal
                font.family: Theme.bodyFont
                font.pixelSize: 18
            }
        }
    }

    ConfirmDialog {
        id: newGameDialog
        objectName: "newGameDialog"
        title: "New Game?"
        message: "Are you sure you want to start a new game? Your current progress will be lost."
        confirmText: "New Game"
        onConfirmed: board._startNewGame()
    }
}
