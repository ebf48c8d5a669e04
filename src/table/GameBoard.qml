pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Quillmar

// The game table: the header band, the four foundations, the thirteen columns in two rows and
// the footer with the move count and the progress, put together from their own files. A
// "Finish Game" button floats over the columns when the rest of the game can play itself; the
// table's menu, questions, messages and the solver's answer lie over it.
//
// The board keeps no game state: it binds to the game and selection controllers. The piles are
// list models updated row by row, so a move touches only the card items that moved; the clock
// is refreshed by tick(), which redraws the clock text and nothing else. What lives elsewhere:
// the measures in TableLayout, the slides and shakes in BoardMotion, what input does in
// BoardInput (which hands every gesture to the selection controller), the keys in
// BoardKeyboard. The public surface below is what the screen, the keyboard cursor and the
// tests use.
Item {
    id: board

    // The controllers the board shows and drives (replaceable in tests).
    property var game: GameNotifier
    property var selection: SelectionNotifier
    // Whether the keys and shortcuts of the table work: the game screen turns them off while an
    // end-of-game overlay is up or another page covers the game.
    property bool keysEnabled: true
    // Cards slide to their new place instead of jumping there.
    property bool animateMoves: PreferencesNotifier.animateMoves
    // How long a slide takes, in milliseconds.
    property int slideDuration: 180
    property bool fitToWindow: PreferencesNotifier.cardsFitWindow
    // While "Show Solution" plays, the columns make room above the footer for its bar, so that
    // the cards it moves from the foot of a long column stay in sight.
    readonly property real _solutionRoom: solutionBar.visible ? solutionBar.height + 8 : 0

    readonly property int cardWidth: layout.cardWidth
    readonly property real cardHeight: layout.cardHeight
    readonly property real columnMaxHeight: layout.columnMaxHeight

    // What input does: every gesture and command of the table goes through here.
    readonly property BoardInput input: boardInput
    readonly property alias header: header
    readonly property alias clockText: header.clockText
    readonly property alias dealLabel: header.dealLabel
    readonly property alias footer: footer
    readonly property alias foundationRow: foundationRow
    readonly property alias finishButton: finishButton
    readonly property alias dragLayer: cardDragLayer
    readonly property alias messages: messages
    readonly property alias menuSheet: menuSheet
    readonly property alias newGameDialog: newGameDialog
    readonly property alias keyboard: keyboard
    // The card item that draws every slide, and whether a slide or a shake is running.
    readonly property alias movingCard: motion.movingCard
    readonly property bool sliding: motion.sliding
    readonly property bool shaking: motion.shaking
    readonly property alias dealDialog: dealDialog
    readonly property alias dealConfirmDialog: dealConfirmDialog
    readonly property alias restartDialog: restartDialog
    // A menu, dialog or question of the table is open (or still closing).
    readonly property bool popupOpen: menuSheet.visible || dealDialog.visible || newGameDialog.visible
                                      || dealConfirmDialog.visible || restartDialog.visible
    readonly property alias solverBar: solverBar
    readonly property alias solutionBar: solutionBar
    readonly property alias dealingCover: dealingCover

    // What the board shows of the game (nothing while no game is set).
    readonly property int _status: game ? game.status : GameStatus.NotStarted
    readonly property var _tableau: game ? game.tableau : []
    readonly property var _foundations: game ? game.foundations : []

    // The selected pile, or -1 for both when nothing is selected.
    readonly property int _selectedType: selection && selection.hasSelection ? selection.selectedType : -1
    readonly property int _selectedIndex: selection && selection.hasSelection ? selection.selectedIndex : -1

    // Whole seconds the game has run; -1 while it has no start time.
    property int _elapsed: -1

    // Re-reads the game's elapsed time: the game screen calls this once a second while the
    // game is in progress.
    function tick(): void {
        board._elapsed = board.game && board.game.hasStartTime ? board.game.elapsedSeconds() : -1
    }

    // The column item of tableau column `index` (0 to 12).
    function columnAt(index: int): TableauColumn {
        return (index < 7 ? firstRow.itemAt(index) : secondRow.itemAt(index - 7)) as TableauColumn
    }

    // The pile item of a location: a column or a foundation; null for anything else.
    function pileAt(type: int, index: int): Item {
        if (type === LocationType.Tableau)
            return index >= 0 && index < 13 ? board.columnAt(index) : null
        if (type === LocationType.Foundation)
            return index >= 0 && index < 4 ? foundationRow.pileAt(index) : null
        return null
    }

    // How many cards the pile at a location holds.
    function countOf(type: int, index: int): int {
        return type === LocationType.Tableau ? board.columnAt(index).count
                                             : foundationRow.pileAt(index).count
    }

    // The card item on top of a pile, or null.
    function topCardOf(type: int, index: int): CardWidget {
        if (type === LocationType.Tableau) {
            const column = board.columnAt(index)
            return column.count > 0 ? column.cardAt(column.count - 1) as CardWidget : null
        }
        return foundationRow.pileAt(index).topCard as CardWidget
    }

    // The board takes part in Tab and Shift+Tab with its header buttons; with the focus on it
    // (or on a header button that does not want the key) the keys of keyboard play apply.
    activeFocusOnTab: true
    Keys.onPressed: event => keyboard.handleKey(event)
    Accessible.role: Accessible.Pane
    //: Accessible name of the playing area (read by screen readers): the card table, not a table of data.
    Accessible.name: qsTr("Game table")

    Component.onCompleted: tick()
    // A table put away (another page, an end-of-game overlay) shows no solution.
    onKeysEnabledChanged: if (!board.keysEnabled) SolutionNotifier.stop()

    Connections {
        target: board.game
        function onStateChanged() { board.tick() }
    }

    Connections {
        target: board.selection
        function onSelectionChanged() { board.tick() }
        // The controller carried out (or gave up) a column's waiting tap before the card's
        // double-tap interval ran out: the card stops waiting.
        function onTapSettled(column: int) {
            const pile = board.columnAt(column)
            if (pile)
                pile.cancelPendingTap()
        }
    }

    BoardInput {
        id: boardInput

        board: board
    }

    TableLayout {
        id: layout

        width: board.width
        height: board.height
        fitToWindow: board.fitToWindow
        bandsHeight: (content.anchors.margins + header.height + 12) + (foundationRow.height + 28)
                     + (footer.height + content.anchors.margins) + board._solutionRoom
    }

    // Taps on the table that land on no pile.
    TapHandler {
        onTapped: eventPoint => boardInput.tapTable(eventPoint.position)
    }

    Item {
        id: content

        anchors.fill: parent
        anchors.margins: 8

        BoardHeader {
            id: header

            board: board
            width: parent.width
            elapsed: board._elapsed
        }

        FoundationRow {
            id: foundationRow

            // The piles lie on whole pixels: card faces are drawn texel for texel.
            y: Math.round(header.height + 12)
            anchors.horizontalCenter: parent.horizontalCenter
            foundations: board._foundations
            cardWidth: board.cardWidth
            dragLayer: cardDragLayer
            selectedIndex: board._selectedType === LocationType.Foundation ? board._selectedIndex : -1
            acceptsDrop: (column, index) => board.game.isLegalMove(LocationType.Tableau, column, LocationType.Foundation, index)
            onDragStarted: boardInput.otherInput()
            onDragEnded: (index, at, accepted) => motion.dragEnded(LocationType.Foundation, index, at, accepted)
            onTapped: index => boardInput.tapFoundation(index)
            onDropped: (sourceColumn, index) => boardInput.drop(LocationType.Tableau, sourceColumn, LocationType.Foundation, index)
        }

        Item {
            id: tableau

            // Two rows of equal height, 4 apart, in what is left between the foundations and
            // the footer; never less than one card high each (a very short window cuts the
            // lower part of the table off instead of squeezing the cards).
            readonly property real rowHeight: Math.max((height - 4) / 2, board.cardHeight)

            y: Math.round(foundationRow.y + foundationRow.height + 16)
            width: parent.width
            height: Math.max(0, parent.height - y - footer.implicitHeight - board._solutionRoom)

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
                        selected: board._selectedType === LocationType.Tableau && board._selectedIndex === columnIndex
                        acceptsDrop: (type, source) => board.game.isLegalMove(type, source, LocationType.Tableau, columnIndex)
                        onCardTapped: c => boardInput.tapColumn(c)
                        onCardTapPending: c => boardInput.tapColumnPending(c)
                        onCardDragStarted: boardInput.otherInput()
                        onCardDragEnded: (c, at, accepted) => motion.dragEnded(LocationType.Tableau, c, at, accepted)
                        onCardDoubleTapped: c => boardInput.doubleTapColumn(c)
                        onEmptyTapped: c => boardInput.tapEmptyColumn(c)
                        onCardDropped: (source, target) => boardInput.drop(LocationType.Tableau, source, LocationType.Tableau, target)
                        onLocationDropped: (type, source, target) => boardInput.drop(type, source, LocationType.Tableau, target)
                    }
                }
            }

            Row {
                y: Math.round(tableau.rowHeight + 4)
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
                        selected: board._selectedType === LocationType.Tableau && board._selectedIndex === columnIndex
                        acceptsDrop: (type, source) => board.game.isLegalMove(type, source, LocationType.Tableau, columnIndex)
                        onCardTapped: c => boardInput.tapColumn(c)
                        onCardTapPending: c => boardInput.tapColumnPending(c)
                        onCardDragStarted: boardInput.otherInput()
                        onCardDragEnded: (c, at, accepted) => motion.dragEnded(LocationType.Tableau, c, at, accepted)
                        onCardDoubleTapped: c => boardInput.doubleTapColumn(c)
                        onEmptyTapped: c => boardInput.tapEmptyColumn(c)
                        onCardDropped: (source, target) => boardInput.drop(LocationType.Tableau, source, LocationType.Tableau, target)
                        onLocationDropped: (type, source, target) => boardInput.drop(type, source, LocationType.Tableau, target)
                    }
                }
            }
        }

        BoardFooter {
            id: footer

            game: board.game
            // 4 below the tableau (and the solution bar's room), at the foot of the board;
            // pushed down (out of a very short window) rather than over the cards.
            y: tableau.y + Math.max(tableau.height + board._solutionRoom, 2 * tableau.rowHeight + 4)
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    AppButton {
        id: finishButton

        objectName: "finishButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        visible: board._status === GameStatus.InProgress && board.game.canAutoComplete
        z: 10
        //: Button over the table, shown when the rest of the game can play itself: finish the game automatically (verb).
        text: qsTr("Finish Game")
        icon.source: "qrc:/icons/filled/auto_awesome.svg"
        icon.color: Theme.deepTeal
        font.family: Theme.bodyFont
        font.weight: Font.DemiBold
        font.capitalization: Font.MixedCase
        Material.background: Theme.mint
        // Dark ink on mint: 7.6:1, where deep teal gives 4.1:1.
        Material.foreground: Theme.onPale
        Material.elevation: 6
        focusPolicy: Qt.TabFocus
        Accessible.description: KeySequences.textOf("finish")
        focusInk: Theme.deepTeal
        softwareShadow: true
        onClicked: boardInput.finish()

        AppToolTip {
            //: A button's tooltip: %1 its name, %2 its keys.
            text: qsTr("%1 (%2)").arg(finishButton.text).arg(KeySequences.textOf("finish"))
            visible: finishButton.hovered || finishButton.visualFocus
        }
    }

    // Keyboard play: the shortcuts and the cursor ring, drawn over the piles.
    BoardKeyboard {
        id: keyboard
        objectName: "boardKeyboard"
        board: board
        active: board.keysEnabled
        z: 50
    }

    // Slides, shakes and the card that waits for its moving copy.
    BoardMotion {
        id: motion

        board: board
        anchors.fill: parent
        z: 90
        animate: board.animateMoves
        slideDuration: board.slideDuration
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
        onNewGameChosen: boardInput.startNewGame()
        onRestartDealChosen: boardInput.requestRestart()
        onPlayDealRequested: dealDialog.open()
        onWinningMoveRequested: boardInput.showWinningMove()
        onSolutionRequested: boardInput.showSolution()
    }

    DealNumberDialog {
        id: dealDialog
        objectName: "dealDialog"
        onAccepted: boardInput.requestDeal(dealDialog.number)
    }

    // The same question as the header's New Game, before a numbered deal replaces a game in
    // progress.
    ConfirmDialog {
        id: dealConfirmDialog
        objectName: "dealConfirmDialog"
        title: newGameDialog.title
        message: newGameDialog.message
        confirmText: newGameDialog.confirmText
        onConfirmed: boardInput.playPendingDeal()
    }

    ConfirmDialog {
        id: restartDialog
        objectName: "restartDialog"
        //: Title of the question asked before the same deal (the same cards) is played again from the start.
        title: qsTr("Restart Deal?")
        message: qsTr("Are you sure you want to play this deal again from the start? Your current progress will be lost.")
        //: Confirming button of that question (verb: play the deal again from the start).
        confirmText: qsTr("Restart")
        onConfirmed: boardInput.restartDeal()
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

    // "Show Solution" playing its line: where it is, with Pause, Step and Stop, in the solver
    // bar's place (the two never show at once).
    SolutionBar {
        id: solutionBar
        objectName: "solutionBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        anchors.bottomMargin: 44
        z: 210
    }

    // A winning move found: its card is selected, so a tap on the target makes the move.
    Connections {
        target: SolverNotifier
        function onWinningMove(fromType: int, fromIndex: int, toType: int, toIndex: int) {
            boardInput.selectWinningMove(fromType, fromIndex)
        }
    }

    // While a winnable deal is being drawn; shown only when that takes more than a moment.
    DealingCover {
        id: dealingCover

        objectName: "dealingCover"
        anchors.fill: parent
        z: 300
    }

    ConfirmDialog {
        id: newGameDialog
        objectName: "newGameDialog"
        //: Title of the question asked before a new game replaces the one in progress.
        title: qsTr("New Game?")
        message: qsTr("Are you sure you want to start a new game? Your current progress will be lost.")
        //: Start a new game (a new deal).
        confirmText: qsTr("New Game")
        onConfirmed: boardInput.startNewGame()
    }
}
