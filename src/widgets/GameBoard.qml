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
//
// Taps act in the order they were made: a column card waits out the double-tap interval, but
// any other tap (or drag, or button) settles that waiting tap first. The selected card wears a
// mint ring; a tap on the table's background lets go of it. Every move is drawn as a slide of
// one card item, the same for every move, from the old place to the new one, while the piles
// already show the new position; a refused move shakes the card.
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

    // Card width: a seventh of the width inside the margins and gaps, whole pixels, 40 to 85;
    // with "Cards fit the window", the largest that fits both the width and the height. The
    // zoom keys scale either.
    property bool fitToWindow: PreferencesNotifier.cardsFitWindow
    readonly property int cardWidth: Math.max(40, PreferencesNotifier.zoomedCardWidth(
                                                  fitToWindow ? _fitCardWidth(width, height)
                                                              : _calculateCardWidth(width),
                                                  PreferencesNotifier.cardZoom))
    readonly property real cardHeight: cardWidth / CardMetrics.widthToHeight
    // The height a column may take: half of what the header band (margin, header, gap), the
    // foundation band (the row and 28 more) and the footer band (footer, margin) leave.
    readonly property real columnMaxHeight: (height - (content.anchors.margins + header.height + 12)
                                             - (foundationRow.height + 28)
                                             - (footer.height + content.anchors.margins)) / 2 - 8

    readonly property alias header: header
    readonly property alias clockText: clock
    readonly property alias footer: footer
    readonly property alias foundationRow: foundationRow
    readonly property alias finishButton: finishButton
    readonly property alias dragLayer: cardDragLayer
    readonly property alias messages: messages
    readonly property alias menuSheet: menuSheet
    readonly property alias newGameDialog: newGameDialog
    readonly property alias keyboard: keyboard
    // The card item that draws every slide, and whether a slide is running.
    readonly property alias movingCard: movingCard
    readonly property bool sliding: slide.running
    readonly property bool shaking: shake.running
    readonly property alias dealDialog: dealDialog
    readonly property alias dealConfirmDialog: dealConfirmDialog
    readonly property alias restartDialog: restartDialog
    // A menu, dialog or question of the table is open (or still closing).
    readonly property bool popupOpen: menuSheet.visible || dealDialog.visible || newGameDialog.visible
                                      || dealConfirmDialog.visible || restartDialog.visible
    readonly property alias dealLabel: dealLabel
    readonly property alias solverBar: solverBar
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
    // The column whose top card's single tap is waiting for a possible second tap, or -1.
    property int _pendingColumn: -1
    // Where a dropped card was let go, until its move is carried out: {type, index, at}.
    property var _dropOrigin: null
    // The pile ({type, index}) whose top card is hidden while the moving card travels to it.
    property var _arriving: null
    // The pile whose top card shakes once the moving card is back (a refused drop).
    property var _shakeAfterSlide: null
    // The numbered deal waiting for the answer to "New Game?".
    property int _pendingDeal: 0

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

    // The card width that fits the board both ways: seven columns across, and down the board
    // the foundations (one card) and two column height limits (columnMaxHeight: half of what
    // the header, foundation and footer bands leave, less 8), each holding a card and a fan of
    // 0.35 card heights for three more (2.05 card heights), so a fresh deal's columns open
    // fully: (height - 134 - h) / 2 >= 2.05 h.
    function _fitCardWidth(boardWidth: real, boardHeight: real): int {
        const byWidth = (boardWidth - 16 - 28) / 7
        const byHeight = (boardHeight - 134) / (1 + 2 * 2.05) * CardMetrics.widthToHeight
        return Math.max(40, Math.floor(Math.min(byWidth, byHeight)))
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
    function _countOf(type: int, index: int): int {
        return type === LocationType.Tableau ? board.columnAt(index).count
                                             : foundationRow.pileAt(index).count
    }

    // The card item on top of a pile, or null.
    function _topCardOf(type: int, index: int): CardWidget {
        if (type === LocationType.Tableau) {
            const column = board.columnAt(index)
            return column.count > 0 ? column.cardAt(column.count - 1) as CardWidget : null
        }
        return foundationRow.pileAt(index).topCard as CardWidget
    }

    // Hides (or shows again) the top card of a pile while the moving card travels to it.
    function _conceal(type: int, index: int, concealed: bool): void {
        if (type === LocationType.Tableau)
            board.columnAt(index).concealTop = concealed
        else
            foundationRow.pileAt(index).concealTop = concealed
    }

    // The top-left corner, in the moving card's layer, of row `row` of a pile holding `cards`.
    function _placeOf(type: int, index: int, row: int, cards: int): point {
        if (type === LocationType.Tableau) {
            const column = board.columnAt(index)
            const p = column.rowPosition(row, cards)
            return motionLayer.mapFromItem(column, p.x, p.y)
        }
        return motionLayer.mapFromItem(foundationRow.pileAt(index), 0, 0)
    }

    // A column's top card tapped once waits for a possible second tap. Another tap anywhere
    // settles it first, so that taps act in the order they were made.
    function _settlePendingTap(): void {
        const column = board._pendingColumn
        if (column < 0)
            return
        board._pendingColumn = -1
        board.columnAt(column).settlePendingTap()
    }

    function _onTableauTapPending(column: int): void {
        if (board._pendingColumn !== column)
            board._settlePendingTap()
        board._pendingColumn = column
        // With a card selected that this column takes, the tap is the move: no need to wait.
        if (board.selection.selectedCardFits(LocationType.Tableau, column))
            board._settlePendingTap()
    }

    // Whether the top card at (type, index) may go to (toType, toIndex) now.
    function _fits(type: int, index: int, toType: int, toIndex: int): bool {
        return board.game.isLegalMove(type, index, toType, toIndex)
    }

    // A tap on the table itself, not on a pile or the header: lets go of the selection.
    function _onBackgroundTap(point: point): void {
        // The header is no part of the table: a press on a disabled button there does nothing.
        if (header.contains(header.mapFromItem(board, point.x, point.y)))
            return
        for (let i = 0; i < 17; ++i) {
            const pile = i < 13 ? board.columnAt(i) as Item : foundationRow.pileAt(i - 13) as Item
            const p = pile.mapFromItem(board, point.x, point.y)
            if (p.x >= 0 && p.y >= 0 && p.x < pile.width && p.y < Math.max(pile.height, board.cardHeight))
                return
        }
        board._settlePendingTap()
        board.selection.clearSelection()
    }

    // The selection controller clears the selection whenever the game changes.
    function _undo(): void {
        board._settlePendingTap()
        board.game.undo()
    }

    function _redo(): void {
        board._settlePendingTap()
        board.game.redo()
    }

    function _backToMenu(): void {
        board._settlePendingTap()
        Router.pop()
    }

    // Starts playing the game out by foundation moves and returns at once.
    function _startAutoComplete(): void {
        board._settlePendingTap()
        board.game.autoComplete()
    }

    // The header's New Game: asks first; its "New Game" deals at once.
    function _showNewGameConfirmation(): void {
        board._settlePendingTap()
        newGameDialog.open()
    }

    // ---- moving cards ----

    // Draws the card now on top of a pile travelling from `from` (in the moving card's layer)
    // to its place. A slide still running is finished first.
    function _slideTo(type: int, index: int, from: point): void {
        if (slide.running)
            slide.complete()
        const card = board._topCardOf(type, index)
        if (!card)
            return
        const count = board._countOf(type, index)
        const to = board._placeOf(type, index, count - 1, count)
        movingCard.suit = card.suit
        movingCard.rank = card.rank
        board._arriving = { type: type, index: index }
        board._conceal(type, index, true)
        slideX.from = from.x
        slideX.to = to.x
        slideY.from = from.y
        slideY.to = to.y
        movingCard.x = from.x
        movingCard.y = from.y
        movingCard.visible = true
        slide.start()
    }

    function _slideEnded(): void {
        movingCard.visible = false
        const arriving = board._arriving
        board._arriving = null
        if (arriving)
            board._conceal(arriving.type, arriving.index, false)
        const shaken = board._shakeAfterSlide
        board._shakeAfterSlide = null
        if (shaken)
            board._shake(shaken.type, shaken.index)
    }

    function _isPile(type: int, index: int): bool {
        return (type === LocationType.Tableau && index >= 0 && index < 13)
                || (type === LocationType.Foundation && index >= 0 && index < 4)
    }

    // A card went from one pile to another: slide it from where it was.
    function _onCardMoved(fromType: int, fromIndex: int, toType: int, toIndex: int): void {
        const origin = board._dropOrigin
        board._dropOrigin = null
        if (!board.animateMoves || !board._isPile(fromType, fromIndex) || !board._isPile(toType, toIndex)) {
            if (slide.running)
                slide.complete()
            return
        }
        const dropped = origin !== null && origin.type === fromType && origin.index === fromIndex
        const left = board._countOf(fromType, fromIndex)
        const from = dropped ? motionLayer.mapFromItem(null, origin.at.x, origin.at.y)
                             : board._placeOf(fromType, fromIndex, left, left + 1)
        board._slideTo(toType, toIndex, from)
    }

    // A move was refused: a dropped card slides back, and the card shakes.
    function _onMoveRefused(fromType: int, fromIndex: int): void {
        const origin = board._dropOrigin
        board._dropOrigin = null
        if (!board._isPile(fromType, fromIndex))
            return
        if (board.animateMoves && origin !== null && origin.type === fromType && origin.index === fromIndex) {
            board._slideTo(fromType, fromIndex, motionLayer.mapFromItem(null, origin.at.x, origin.at.y))
            board._shakeAfterSlide = { type: fromType, index: fromIndex }
        } else {
            board._shake(fromType, fromIndex)
        }
    }

    // A dragged card was let go at `at` (scene coordinates). Taken by a pile, its move follows
    // one turn of the event loop later; taken by none, it slides back to its pile.
    function _onDragEnded(type: int, index: int, at: point, accepted: bool): void {
        if (accepted) {
            board._dropOrigin = { type: type, index: index, at: at }
            return
        }
        if (board.animateMoves)
            board._slideTo(type, index, motionLayer.mapFromItem(null, at.x, at.y))
    }

    // A short sideways shake of the top card of a pile.
    function _shake(type: int, index: int): void {
        if (shake.running)
            shake.complete()
        const card = board._topCardOf(type, index)
        if (!card)
            return
        shake.card = card
        shake.start()
    }

    // Names the best move in a message and selects its card, so that a tap on the destination
    // makes it. Every press shows one more message; no card moves. The message keeps clear of
    // the two cards it names.
    function _showHint(): void {
        board._settlePendingTap()
        const hint = board.game.firstHint()
        if (hint.fromType === undefined) {
            messages.show("No moves available!", Theme.darkBlue, 4000)
            return
        }
        board.selection.selectCard(hint.fromType, hint.fromIndex)
        messages.show("Move " + hint.cardText + " to " + hint.targetText, Theme.mint, 3000,
                      [board._cardArea(hint.fromType, hint.fromIndex),
                       board._cardArea(hint.toType, hint.toIndex)])
    }

    // Where the top card of a pile lies (the whole pile's place when it is empty), in the
    // messages' coordinates.
    function _cardArea(type: int, index: int): rect {
        const card = board._topCardOf(type, index)
        const item = card ? card as Item : board.pileAt(type, index)
        if (!item)
            return Qt.rect(0, 0, 0, 0)
        return item.mapToItem(messages, 0, 0, item.width, Math.max(item.height, card ? 0 : board.cardHeight))
    }

    // Closes what lies open over the table: the solver's answer, the messages and the
    // selection. Returns false when nothing was open.
    function _closeOpen(): bool {
        board._settlePendingTap()
        let closed = false
        if (solverBar.visible) {
            solverBar.dismiss()
            closed = true
        }
        if (messages.currentText.length > 0) {
            messages.clear()
            closed = true
        }
        if (board.selection.hasSelection) {
            board.selection.clearSelection()
            closed = true
        }
        return closed
    }

    // Escape: closes what is open over the table; with nothing open, leaves the table.
    function _escape(): void {
        if (!board._closeOpen())
            board._backToMenu()
    }

    // Asks the solver for the next move of a winning line. Play goes on meanwhile; the answer
    // marks the card as a hint does (SolverAnswerBar names the move, or the way back).
    function _showWinningMove(): void {
        board._settlePendingTap()
        SolverNotifier.askWinningMove()
    }

    function _showMenu(): void {
        board._settlePendingTap()
        menuSheet.open()
    }

    // "Play Deal #…" chose deal `number`: a game in progress is given up only once the player
    // has said so, as for New Game.
    function _requestDeal(number: int): void {
        board._settlePendingTap()
        if (board._status === GameStatus.InProgress) {
            board._pendingDeal = number
            dealConfirmDialog.open()
        } else {
            board._playDeal(number)
        }
    }

    // Deals numbered deal `number` as a new game.
    function _playDeal(number: int): void {
        board._settlePendingTap()
        board.game.newNumberedGame(number)
    }

    // "Restart Deal": asks first when moves would be lost.
    function _requestRestart(): void {
        board._settlePendingTap()
        if (board._status === GameStatus.InProgress && board.game.moveCount > 0)
            restartDialog.open()
        else
            board._restartDeal()
    }

    // The same deal again from its first position; it counts as a new game played.
    function _restartDeal(): void {
        board._settlePendingTap()
        board.game.restartDeal()
    }

    // The menu's and the dialog's New Game: the abandoned game is not counted as lost.
    function _startNewGame(): void {
        board.game.newGame()
    }

    // Taps: the selection controller decides what each one means (select, clear, move, refuse).
    function _onTableauTap(column: int): void {
        if (board._pendingColumn === column)
            board._pendingColumn = -1
        else
            board._settlePendingTap()
        board.selection.tapColumn(column)
    }

    function _onFoundationTap(foundation: int): void {
        board._settlePendingTap()
        board.selection.tapFoundation(foundation)
    }

    function _onEmptyTableauTap(column: int): void {
        board._settlePendingTap()
        board.selection.tapEmptyColumn(column)
    }

    // Double taps and drops reach the game once the gesture's own callback has returned.
    function _onTableauDoubleTap(column: int): void {
        if (board._pendingColumn === column)
            board._pendingColumn = -1
        else
            board._settlePendingTap()
        board.game.autoMoveToFoundationLater(LocationType.Tableau, column)
    }

    function _onCardDrop(sourceColumn: int, targetColumn: int): void {
        board.game.moveCardLater(LocationType.Tableau, sourceColumn, LocationType.Tableau, targetColumn)
    }

    function _onFoundationDrop(sourceColumn: int, foundation: int): void {
        board.game.moveCardLater(LocationType.Tableau, sourceColumn, LocationType.Foundation, foundation)
    }

    function _onLocationDrop(sourceType: int, sourceIndex: int, targetColumn: int): void {
        board.game.moveCardLater(sourceType, sourceIndex, LocationType.Tableau, targetColumn)
    }

    // The board takes part in Tab and Shift+Tab with its header buttons; with the focus on it
    // (or on a header button that does not want the key) the keys of keyboard play apply.
    activeFocusOnTab: true
    Keys.onPressed: event => keyboard.handleKey(event)
    Accessible.role: Accessible.Pane
    Accessible.name: "Game table"

    Component.onCompleted: tick()

    Connections {
        target: board.game
        function onStateChanged() { board.tick() }
        function onCardMoved(fromType: int, fromIndex: int, toType: int, toIndex: int) {
            board._onCardMoved(fromType, fromIndex, toType, toIndex)
        }
        function onMoveRefused(fromType: int, fromIndex: int, toType: int, toIndex: int) {
            board._onMoveRefused(fromType, fromIndex)
        }
    }

    // Taps on the table that land on no pile.
    TapHandler {
        onTapped: eventPoint => board._onBackgroundTap(eventPoint.position)
    }

    Connections {
        target: board.selection
        function onSelectionChanged() { board.tick() }
    }

    component HeaderButton: ToolButton {
        id: button

        property string iconName
        property string tip
        // The commands (KeySequences) whose keys do the same; their keys show in the tooltip.
        property var commands: []
        readonly property string keysText: commands.map(c => KeySequences.textOf(c))
                                                   .filter(t => t.length > 0).join(", ")
        readonly property alias toolTip: toolTip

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
        // Reached by Tab, never by a click, so a click leaves the keyboard's place alone.
        focusPolicy: Qt.TabFocus
        Accessible.name: tip
        Accessible.description: keysText
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()

        SoftwareFallback {
            target: button.background
            control: button
            shadow: false
            // The tool button's ripple spreads to the corners of its square.
            roundHighlight: button.background.width * Math.SQRT2
        }

        AppToolTip {
            id: toolTip
            // The keys that do the same follow the name.
            text: button.keysText.length > 0 ? button.tip + " (" + button.keysText + ")" : button.tip
            visible: (button.hovered || button.visualFocus) && button.tip.length > 0
        }

        FocusRing {
            control: button
            ink: Theme.deepTeal
            gap: 1
            radius: 6
        }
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
                    commands: ["escape", "back"]
                    onClicked: board._backToMenu()
                }
                HeaderButton {
                    objectName: "newGameButton"
                    iconName: "filled/refresh"
                    tip: "New Game"
                    commands: ["newGame"]
                    onClicked: board._showNewGameConfirmation()
                }
                HeaderButton {
                    objectName: "undoButton"
                    iconName: "filled/undo"
                    tip: "Undo"
                    commands: ["undo"]
                    enabled: board.game ? board.game.canUndo : false
                    onClicked: board._undo()
                }
                HeaderButton {
                    objectName: "redoButton"
                    iconName: "filled/redo"
                    tip: "Redo"
                    commands: ["redo"]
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
                Accessible.role: Accessible.Clock
                Accessible.name: "Time " + text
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
                    commands: ["hint"]
                    onClicked: board._showHint()
                }
                HeaderButton {
                    objectName: "menuButton"
                    iconName: "filled/menu"
                    tip: "Menu"
                    commands: ["gameMenu"]
                    onClicked: board._showMenu()
                }
            }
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
            acceptsDrop: (column, index) => board._fits(LocationType.Tableau, column, LocationType.Foundation, index)
            onDragStarted: board._settlePendingTap()
            onDragEnded: (index, at, accepted) => board._onDragEnded(LocationType.Foundation, index, at, accepted)
            onTapped: index => board._onFoundationTap(index)
            onDropped: (sourceColumn, index) => board._onFoundationDrop(sourceColumn, index)
        }

        Item {
            id: tableau

            // Two rows of equal height, 4 apart, in what is left between the foundations and
            // the footer; never less than one card high each (a very short window cuts the
            // lower part of the table off instead of squeezing the cards).
            readonly property real rowHeight: Math.max((height - 4) / 2, board.cardHeight)

            y: Math.round(foundationRow.y + foundationRow.height + 16)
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
                        selected: board._selectedType === LocationType.Tableau && board._selectedIndex === columnIndex
                        acceptsDrop: (type, source) => board._fits(type, source, LocationType.Tableau, columnIndex)
                        onCardTapped: c => board._onTableauTap(c)
                        onCardTapPending: c => board._onTableauTapPending(c)
                        onCardDragStarted: board._settlePendingTap()
                        onCardDragEnded: (c, at, accepted) => board._onDragEnded(LocationType.Tableau, c, at, accepted)
                        onCardDoubleTapped: c => board._onTableauDoubleTap(c)
                        onEmptyTapped: c => board._onEmptyTableauTap(c)
                        onCardDropped: (source, target) => board._onCardDrop(source, target)
                        onLocationDropped: (type, source, target) => board._onLocationDrop(type, source, target)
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
                        acceptsDrop: (type, source) => board._fits(type, source, LocationType.Tableau, columnIndex)
                        onCardTapped: c => board._onTableauTap(c)
                        onCardTapPending: c => board._onTableauTapPending(c)
                        onCardDragStarted: board._settlePendingTap()
                        onCardDragEnded: (c, at, accepted) => board._onDragEnded(LocationType.Tableau, c, at, accepted)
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
            height: 32
            Accessible.role: Accessible.StatusBar
            Accessible.name: "Moves: " + (board.game ? board.game.moveCount : 0) + ", "
                             + (board.game ? board.game.totalFoundationCards : 0)
                             + " of 52 cards on the foundations"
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
        visible: board._status === GameStatus.InProgress && board.game.canAutoComplete
        z: 10
        text: "Finish Game"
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
        Keys.onReturnPressed: finishButton.clicked()
        Keys.onEnterPressed: finishButton.clicked()
        onClicked: board._startAutoComplete()

        SoftwareFallback {
            target: finishButton.background
            control: finishButton
        }

        AppToolTip {
            text: finishButton.text + " (" + KeySequences.textOf("finish") + ")"
            visible: finishButton.hovered || finishButton.visualFocus
        }

        FocusRing {
            control: finishButton
            ink: Theme.deepTeal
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

    // The card that draws every slide: one item for all moves, shown only while it travels.
    Item {
        id: motionLayer

        anchors.fill: parent
        z: 90

        CardWidget {
            id: movingCard

            objectName: "movingCard"
            visible: false
            moving: true
            cardWidth: board.cardWidth
        }
    }

    ParallelAnimation {
        id: slide

        onRunningChanged: if (!running) board._slideEnded()

        NumberAnimation {
            id: slideX
            target: movingCard
            property: "x"
            duration: board.slideDuration
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            id: slideY
            target: movingCard
            property: "y"
            duration: board.slideDuration
            easing.type: Easing.OutCubic
        }
    }

    // A refused card shakes sideways about its place.
    SequentialAnimation {
        id: shake

        property Item card: null

        onRunningChanged: if (!running && card) card.x = 0

        NumberAnimation { target: shake.card; property: "x"; to: -7; duration: 40; easing.type: Easing.OutQuad }
        NumberAnimation { target: shake.card; property: "x"; to: 7; duration: 60; easing.type: Easing.InOutQuad }
        NumberAnimation { target: shake.card; property: "x"; to: -4; duration: 50; easing.type: Easing.InOutQuad }
        NumberAnimation { target: shake.card; property: "x"; to: 0; duration: 40; easing.type: Easing.InQuad }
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
        onNewGameChosen: board._startNewGame()
        onRestartDealChosen: board._requestRestart()
        onPlayDealRequested: dealDialog.open()
        onWinningMoveRequested: board._showWinningMove()
    }

    DealNumberDialog {
        id: dealDialog
        objectName: "dealDialog"
        onAccepted: board._requestDeal(dealDialog.number)
    }

    // The same question as the header's New Game, before a numbered deal replaces a game in
    // progress.
    ConfirmDialog {
        id: dealConfirmDialog
        objectName: "dealConfirmDialog"
        title: newGameDialog.title
        message: newGameDialog.message
        confirmText: newGameDialog.confirmText
        onConfirmed: board._playDeal(board._pendingDeal)
    }

    ConfirmDialog {
        id: restartDialog
        objectName: "restartDialog"
        title: "Restart Deal?"
        message: "Are you sure you want to play this deal again from the start? Your current progress will be lost."
        confirmText: "Restart"
        onConfirmed: board._restartDeal()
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

    // A winning move found: its card is selected, so a tap on the target makes the move.
    Connections {
        target: SolverNotifier
        function onWinningMove(fromType: int, fromIndex: int, toType: int, toIndex: int) {
            board._settlePendingTap()
            board.selection.selectCard(fromType, fromIndex)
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
