pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// Playing from the keyboard: the table's shortcuts, and a cursor that sits on one pile.
//
// The arrow keys move the cursor over the foundations and the two rows of columns as they are
// drawn; Home and End jump to the first and the last column. Space or Return on a pile does
// what a tap on its top card does, D what a double tap does. The number keys tap a column
// straight away: 1 to 9, 0 for the tenth, and J, Q, K (eleven, twelve, thirteen, as the court
// cards count) for the last three, so "2 then 3" moves column 2's top card onto column 3.
// Escape closes what lies open over the table (the solver's answer, a message, the selection),
// or, with nothing open, leaves the table.
//
// Every key acts through the board's input (GameBoard.input), which hands the gesture to the
// selection and game controllers: a key does exactly what the gesture does, and no rule lives
// here. Only the board's public surface is used. The cursor shows from the first key press and
// hides as soon as the mouse is used; it never changes what the mouse does. While `active` is
// false (an end-of-game overlay is up, or the page is not the one in front) nothing here
// reacts; dialogs and sheets block the shortcuts by themselves.
Item {
    id: keyboard

    // The GameBoard whose input the keys drive (it creates this item).
    // A GameBoard (untyped: qmllint 6.4 takes the board's own id for a plain Item).
    required property var board
    property bool active: true

    // The pile under the cursor: its LocationType and index.
    property int cursorType: LocationType.Tableau
    property int cursorIndex: 0
    // Shown from the first key press until the mouse is used.
    property bool cursorShown: false
    readonly property bool cursorVisible: cursorShown && active
    readonly property alias cursorRing: ring

    // Column keys: 1 to 9 and 0 for columns 1 to 10, then J, Q, K for 11 to 13.
    readonly property var columnKeys: KeySequences.columnKeys()
    readonly property int foundationKey: KeySequences.foundationKey()

    // Puts the cursor on a pile and shows it.
    function moveCursor(type: int, index: int): void {
        keyboard.cursorType = type
        keyboard.cursorIndex = index
        keyboard.cursorShown = true
    }

    // A key that reached the board (from the board itself or from a header button that did not
    // want it). Accepts the keys of keyboard play and lets every other key go on.
    function handleKey(event: var): void {
        if (!keyboard.active)
            return
        // Any key on the table takes over from "Show Solution", and then does what it does.
        keyboard.board.input.takeOver()
        const modifiers = event.modifiers & ~Qt.KeypadModifier
        if (modifiers !== Qt.NoModifier && modifiers !== Qt.ShiftModifier)
            return
        const column = keyboard.columnKeys.indexOf(event.key)
        if (column >= 0 && modifiers === Qt.NoModifier) {
            event.accepted = true
            if (!event.isAutoRepeat)
                keyboard._tapColumnKey(column)
            return
        }
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_Right:
        case Qt.Key_Up:
        case Qt.Key_Down:
        case Qt.Key_Home:
        case Qt.Key_End:
            event.accepted = true
            keyboard._step(event.key)
            return
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Enter:
            event.accepted = true
            if (!event.isAutoRepeat)
                keyboard._act(false)
            return
        case keyboard.foundationKey:
            event.accepted = true
            if (!event.isAutoRepeat)
                keyboard._act(true)
            return
        }
    }

    // The pile item under the cursor's type and index.
    function _pileItem(type: int, index: int): Item {
        return keyboard.board.pileAt(type, index)
    }

    // Takes the values a binding must follow and does nothing with them.
    function _dependOn(...values): void {
    }

    function _columnCount(index: int): int {
        const column = keyboard.board.columnAt(index)
        return column ? column.count : 0
    }

    function _centreX(item: Item): real {
        return item ? item.mapToItem(keyboard, item.width / 2, 0).x : 0
    }

    // Of the piles `indices` of kind `type`, the one drawn nearest to `x` (the first on a tie).
    function _nearest(type: int, indices: var, x: real): int {
        let best = indices[0]
        let bestDistance = Infinity
        for (const i of indices) {
            const distance = Math.abs(keyboard._centreX(keyboard._pileItem(type, i)) - x)
            if (distance < bestDistance - 0.5) {
                best = i
                bestDistance = distance
            }
        }
        return best
    }

    // One cursor step. The first key press only shows the cursor where it was.
    function _step(key: int): void {
        keyboard.board.forceActiveFocus(Qt.OtherFocusReason)
        if (!keyboard.cursorShown) {
            keyboard.cursorShown = true
            return
        }
        const type = keyboard.cursorType
        const index = keyboard.cursorIndex
        const x = keyboard._centreX(keyboard._pileItem(type, index))
        switch (key) {
        case Qt.Key_Home:
            keyboard.moveCursor(LocationType.Tableau, 0)
            break
        case Qt.Key_End:
            keyboard.moveCursor(LocationType.Tableau, 12)
            break
        case Qt.Key_Left:
            keyboard.moveCursor(type, Math.max(0, index - 1))
            break
        case Qt.Key_Right:
            keyboard.moveCursor(type, Math.min(type === LocationType.Tableau ? 12 : 3, index + 1))
            break
        case Qt.Key_Up:
            // Second row to the column above it (the rows are drawn centred, so column 7 sits
            // under columns 1 and 2); first row to the foundation drawn nearest above it.
            if (type === LocationType.Tableau && index >= 7)
                keyboard.moveCursor(LocationType.Tableau, index - 7)
            else if (type === LocationType.Tableau)
                keyboard.moveCursor(LocationType.Foundation,
                                    keyboard._nearest(LocationType.Foundation, [0, 1, 2, 3], x))
            break
        case Qt.Key_Down:
            if (type === LocationType.Foundation)
                keyboard.moveCursor(LocationType.Tableau,
                                    keyboard._nearest(LocationType.Tableau, [0, 1, 2, 3, 4, 5, 6], x))
            else if (index < 7)
                keyboard.moveCursor(LocationType.Tableau, 7 + Math.min(index, 5))
            break
        }
    }

    // Space or Return (a tap), or D (a double tap), on the pile under the cursor.
    function _act(doubleTap: bool): void {
        keyboard.board.forceActiveFocus(Qt.OtherFocusReason)
        if (!keyboard.cursorShown) {
            keyboard.cursorShown = true
            return
        }
        if (doubleTap) {
            // A foundation's card has no double tap, nor has an empty column.
            if (keyboard.cursorType === LocationType.Tableau
                    && keyboard._columnCount(keyboard.cursorIndex) > 0) {
                // A key is other input: a mouse tap still waiting is carried out first, also
                // one on this column (a key is never the second tap of a mouse double tap).
                keyboard.board.input.otherInput()
                keyboard.board.input.doubleTapColumn(keyboard.cursorIndex)
            }
            return
        }
        keyboard._tap(keyboard.cursorType, keyboard.cursorIndex)
    }

    function _tapColumnKey(column: int): void {
        keyboard.board.forceActiveFocus(Qt.OtherFocusReason)
        keyboard.moveCursor(LocationType.Tableau, column)
        keyboard._tap(LocationType.Tableau, column)
    }

    // What a tap on the pile's top card, or on its empty slot, does. A mouse tap still waiting
    // out the double-tap interval is carried out first, also one on the same column, so that
    // taps act in the order made.
    function _tap(type: int, index: int): void {
        keyboard.board.input.otherInput()
        if (type === LocationType.Foundation)
            keyboard.board.input.tapFoundation(index)
        else if (keyboard._columnCount(index) > 0)
            keyboard.board.input.tapColumn(index)
        else
            keyboard.board.input.tapEmptyColumn(index)
    }


    anchors.fill: parent

    Shortcut {
        sequences: KeySequences.of("undo")
        enabled: keyboard.active && keyboard.board.game.canUndo
        onActivated: keyboard.board.input.undo()
    }
    Shortcut {
        sequences: KeySequences.of("redo")
        enabled: keyboard.active && keyboard.board.game.canRedo
        onActivated: keyboard.board.input.redo()
    }
    Shortcut {
        sequences: KeySequences.of("newGame")
        enabled: keyboard.active
        onActivated: keyboard.board.input.askNewGame()
    }
    Shortcut {
        sequences: KeySequences.of("zoomIn")
        enabled: keyboard.active
        onActivated: PreferencesNotifier.cardZoom += 1
    }
    Shortcut {
        sequences: KeySequences.of("zoomOut")
        enabled: keyboard.active
        onActivated: PreferencesNotifier.cardZoom -= 1
    }
    Shortcut {
        sequences: KeySequences.of("zoomReset")
        enabled: keyboard.active
        onActivated: PreferencesNotifier.cardZoom = 0
    }
    Shortcut {
        sequences: KeySequences.of("restartDeal")
        enabled: keyboard.active
        onActivated: keyboard.board.input.requestRestart()
    }
    Shortcut {
        sequences: KeySequences.of("hint")
        enabled: keyboard.active
        onActivated: keyboard.board.input.showHint()
    }
    Shortcut {
        sequences: KeySequences.of("winningMove")
        enabled: keyboard.active
        onActivated: keyboard.board.input.showWinningMove()
    }
    Shortcut {
        sequences: KeySequences.of("showSolution")
        enabled: keyboard.active
        onActivated: keyboard.board.input.showSolution()
    }
    Shortcut {
        sequences: KeySequences.of("finish")
        enabled: keyboard.active && keyboard.board.finishButton.visible
        onActivated: keyboard.board.input.finish()
    }
    Shortcut {
        sequences: KeySequences.of("gameMenu")
        enabled: keyboard.active
        onActivated: keyboard.board.input.showMenu()
    }
    Shortcut {
        sequences: KeySequences.of("help")
        enabled: keyboard.active
        onActivated: Router.push("/tutorial")
    }
    Shortcut {
        sequences: KeySequences.of("escape")
        enabled: keyboard.active
        onActivated: keyboard.board.input.escapeKey()
    }
    Shortcut {
        sequences: KeySequences.of("back")
        enabled: keyboard.active
        onActivated: keyboard.board.input.backToMenu()
    }

    // Any press of the mouse (or a touch) on the table puts the cursor away. The handler only
    // watches: the press goes on to the cards as before.
    PointHandler {
        acceptedButtons: Qt.AllButtons
        onActiveChanged: if (active) keyboard.cursorShown = false
    }

    // The cursor: a bright cyan ring with a deep teal rim around the whole pile, outside the
    // mint ring that marks a selected card (4 pixels out, 3 wide), so both always show.
    Rectangle {
        id: ring

        // The pile under the cursor (looked up again when the cursor shows, by which time the
        // table has its piles); its place is read again whenever the pile or the layout around
        // it moves.
        readonly property Item target: keyboard.cursorShown
                                       ? keyboard._pileItem(keyboard.cursorType, keyboard.cursorIndex)
                                       : null
        readonly property rect area: {
            const t = ring.target
            if (!t)
                return Qt.rect(0, 0, 0, 0)
            // Read again when the layout the pile sits in moves: its own place, its row's and the
            // table's (the reads are the arguments, so that no compiler can drop them).
            const row = t.parent
            const table = row ? row.parent : null
            keyboard._dependOn(keyboard.width, keyboard.height, t.x, t.y, t.width, t.height,
                               row ? row.x : 0, row ? row.y : 0, table ? table.y : 0)
            return t.mapToItem(keyboard, 0, 0, t.width, t.height)
        }

        objectName: "keyboardCursor"
        visible: keyboard.cursorVisible && target !== null
        x: area.x - 10
        y: area.y - 10
        width: area.width + 20
        height: area.height + 20
        z: 50
        radius: 16
        color: Theme.none
        border.width: 2
        border.color: Theme.deepTeal

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: parent.radius - 2
            color: Theme.none
            border.width: 3
            border.color: Theme.brightCyan
        }
    }
}
