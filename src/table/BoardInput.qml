pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// What the player's input does on the table. The piles, the header, the keyboard cursor, the
// game menu and the Finish Game button report every tap, double tap, drop and command here,
// and this hands it on: gestures to the selection controller, which decides what each means
// and keeps taps in the order they were made (a column's single tap waits out the double-tap
// interval; any later input carries it out first); commands to the game controller, after
// telling the selection that other input came; questions to the board's dialogs.
QtObject {
    id: input

    // The board whose controllers, piles and dialogs the input reaches.
    // A GameBoard (untyped: qmllint 6.4 takes the board's own id for a plain Item).
    required property var board

    // The numbered deal waiting for the answer to "New Game?".
    property int _pendingDeal: 0

    // ---- gestures on the piles ----

    // The player's own input ends "Show Solution" (or the wait for its line): from here on the
    // player plays. Every gesture and command below comes through here first.
    function takeOver(): void {
        SolutionNotifier.stop()
    }

    // The top card of `column` tapped once; a second tap may follow.
    function tapColumnPending(column: int): void {
        input.takeOver()
        input.board.selection.tapColumnPending(column)
    }

    // A tap on the top card of `column` that counts as one (a key, or the double-tap interval
    // passed).
    function tapColumn(column: int): void {
        input.takeOver()
        input.board.selection.tapColumn(column)
    }

    function tapFoundation(foundation: int): void {
        input.takeOver()
        input.board.selection.tapFoundation(foundation)
    }

    function tapEmptyColumn(column: int): void {
        input.takeOver()
        input.board.selection.tapEmptyColumn(column)
    }

    // Double taps and drops reach the game once the gesture's own callback has returned.
    function doubleTapColumn(column: int): void {
        input.takeOver()
        input.board.selection.doubleTapColumn(column)
    }

    function drop(fromType: int, fromIndex: int, toType: int, toIndex: int): void {
        input.takeOver()
        input.board.selection.dropCard(fromType, fromIndex, toType, toIndex)
    }

    // Any input that is not a tap on a pile (a drag starting, a button, a key).
    function otherInput(): void {
        input.takeOver()
        input.board.selection.settlePendingTap()
    }

    // A tap on the table at `point` (board coordinates). Only a tap beside every pile and
    // below the header counts: it lets go of the selection.
    function tapTable(point: point): void {
        input.takeOver()
        const board = input.board
        // The header is no part of the table: a press on a disabled button there does nothing.
        if (board.header.contains(board.header.mapFromItem(board, point.x, point.y)))
            return
        for (let i = 0; i < 17; ++i) {
            const pile = i < 13 ? board.columnAt(i) as Item : board.foundationRow.pileAt(i - 13) as Item
            const p = pile.mapFromItem(board, point.x, point.y)
            if (p.x >= 0 && p.y >= 0 && p.x < pile.width && p.y < Math.max(pile.height, board.cardHeight))
                return
        }
        board.selection.tapBackground()
    }

    // ---- commands ----

    // The selection controller clears the selection whenever the game changes.
    function undo(): void {
        input.otherInput()
        input.board.game.undo()
    }

    function redo(): void {
        input.otherInput()
        input.board.game.redo()
    }

    function backToMenu(): void {
        input.otherInput()
        Router.pop()
    }

    // Starts playing the game out by foundation moves and returns at once.
    function finish(): void {
        input.otherInput()
        input.board.game.autoComplete()
    }

    // The header's New Game: asks first; its "New Game" deals at once.
    function askNewGame(): void {
        input.otherInput()
        input.board.newGameDialog.open()
    }

    // Names the best move in a message and selects its card, so that a tap on the destination
    // makes it. Every press shows one more message; no card moves. The message keeps clear of
    // the two cards it names.
    function showHint(): void {
        input.otherInput()
        const board = input.board
        const hint = board.game.firstHint()
        if (hint.fromType === undefined) {
            //: The hint's message when no card can move.
            board.messages.show(qsTranslate("GameBoard", "No moves available!"), Theme.darkBlue, 4000)
            return
        }
        board.selection.selectCard(hint.fromType, hint.fromIndex)
        //: The hint's message: %1 the card to move ("7♣"), to its foundation.
        const text = hint.toType === LocationType.Foundation
                   ? qsTranslate("GameBoard", "Move %1 to foundation").arg(hint.cardText)
                     //: The hint's message: %1 the card to move, %2 the card it goes onto ("7♣", "8♥").
                   : qsTranslate("GameBoard", "Move %1 to %2").arg(hint.cardText).arg(hint.targetText)
        board.messages.show(text, Theme.mint, 3000,
                            [input._cardArea(hint.fromType, hint.fromIndex),
                             input._cardArea(hint.toType, hint.toIndex)])
    }

    // Where the top card of a pile lies (the whole pile's place when it is empty), in the
    // messages' coordinates.
    function _cardArea(type: int, index: int): rect {
        const board = input.board
        const card = board.topCardOf(type, index)
        const item = card ? card as Item : board.pileAt(type, index)
        if (!item)
            return Qt.rect(0, 0, 0, 0)
        return item.mapToItem(board.messages, 0, 0, item.width,
                              Math.max(item.height, card ? 0 : board.cardHeight))
    }

    // Closes what lies open over the table: the solver's answer, the messages and the
    // selection. Returns false when nothing was open.
    function closeOpen(): bool {
        input.otherInput()
        const board = input.board
        let closed = false
        if (board.solverBar.visible) {
            board.solverBar.dismiss()
            closed = true
        }
        if (board.messages.currentText.length > 0) {
            board.messages.clear()
            closed = true
        }
        if (board.selection.hasSelection) {
            board.selection.clearSelection()
            closed = true
        }
        return closed
    }

    // Escape: closes what is open over the table; with nothing open, leaves the table.
    function escapeKey(): void {
        if (!input.closeOpen())
            input.backToMenu()
    }

    // Asks the solver for the next move of a winning line. Play goes on meanwhile; the answer
    // marks the card as a hint does (SolverAnswerBar names the move, or the way back).
    function showWinningMove(): void {
        input.otherInput()
        SolverNotifier.askWinningMove()
    }

    // "Show Solution": the solver's winning line is played on the table, move by move, with
    // the solution bar's Pause, Step and Stop. Asked again while it is on, it stops.
    function showSolution(): void {
        const on = SolutionNotifier.showing || SolutionNotifier.waiting
        input.otherInput()
        if (!on)
            SolutionNotifier.start()
    }

    function showMenu(): void {
        input.otherInput()
        input.board.menuSheet.open()
    }

    // "Play Deal #…" chose deal `number`: a game in progress is given up only once the player
    // has said so, as for New Game.
    function requestDeal(number: int): void {
        input.otherInput()
        if (input.board.game.status === GameStatus.InProgress) {
            input._pendingDeal = number
            input.board.dealConfirmDialog.open()
        } else {
            input.playDeal(number)
        }
    }

    // Deals numbered deal `number` as a new game.
    function playDeal(number: int): void {
        input.otherInput()
        input.board.game.newNumberedGame(number)
    }

    // "New Game" said to the question before a numbered deal.
    function playPendingDeal(): void {
        input.playDeal(input._pendingDeal)
    }

    // "Restart Deal": asks first when moves would be lost.
    function requestRestart(): void {
        input.otherInput()
        const game = input.board.game
        if (game.status === GameStatus.InProgress && game.moveCount > 0)
            input.board.restartDialog.open()
        else
            input.restartDeal()
    }

    // The same deal again from its first position; it counts as a new game played.
    function restartDeal(): void {
        input.otherInput()
        input.board.game.restartDeal()
    }

    // The menu's and the dialog's New Game: the abandoned game is not counted as lost.
    function startNewGame(): void {
        input.board.game.newGame()
    }

    // The solver found a winning move: its card is selected, so a tap on the target makes it.
    function selectWinningMove(fromType: int, fromIndex: int): void {
        input.otherInput()
        input.board.selection.selectCard(fromType, fromIndex)
    }
}
