pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// The table's header band: Back to Menu, New Game, Undo and Redo on the left, Hint and the
// game menu on the right, and between them the clock with "Deal #N" under it for a numbered
// deal. Each button hands its command to the board's input rules; the header holds no state
// but the time it is given.
Item {
    id: header

    // The board whose commands the buttons give.
    // A GameBoard (untyped: qmllint 6.4 takes the board's own id for a plain Item).
    required property var board
    // Whole seconds the game has run; -1 while it has no start time.
    property int elapsed: -1

    readonly property alias clockText: clock
    readonly property alias dealLabel: dealLabel

    // "0:00" for no duration; otherwise whole minutes (never folded into hours), ":" and the
    // seconds within the minute as two digits.
    function formatTime(seconds): string {
        if (seconds === undefined || seconds === null || !(seconds >= 0))
            return "0:00"
        const whole = Math.floor(seconds)
        const s = whole % 60
        return Math.floor(whole / 60) + ":" + (s < 10 ? "0" : "") + s
    }

    height: 30

    component HeaderButton: AppToolButton {
        id: button

        property string tip
        // The commands (KeySequences) whose keys do the same; their keys show in the tooltip.
        property var commands: []
        readonly property string keysText: commands.map(c => KeySequences.textOf(c))
                                                   .filter(t => t.length > 0).join(", ")

        implicitWidth: 30
        implicitHeight: 30
        padding: 4
        iconSize: 22
        text: tip
        // Disabled, the icon keeps its colour and fades; the button then ignores presses.
        opacity: enabled ? 1 : 0.3
        // Reached by Tab, never by a click, so a click leaves the keyboard's place alone.
        focusPolicy: Qt.TabFocus
        Accessible.name: tip
        Accessible.description: keysText
        // The keys that do the same follow the name.
        //: A button's tooltip: %1 its name, %2 its keys.
        toolTipText: keysText.length > 0 ? qsTranslate("GameBoard", "%1 (%2)").arg(tip).arg(keysText) : tip
        focusRing.gap: 1
        focusRing.radius: 6
    }

    Row {
        id: leftButtons

        spacing: 2

        HeaderButton {
            objectName: "backButton"
            iconName: "filled/arrow_back"
            //: Leave the table for the main menu (the game stays).
            tip: qsTranslate("GameBoard", "Back to Menu")
            commands: ["escape", "back"]
            onClicked: header.board.input.backToMenu()
        }
        HeaderButton {
            objectName: "newGameButton"
            iconName: "filled/refresh"
            //: Start a new game (a new deal).
            tip: qsTranslate("GameBoard", "New Game")
            commands: ["newGame"]
            onClicked: header.board.input.askNewGame()
        }
        HeaderButton {
            objectName: "undoButton"
            iconName: "filled/undo"
            //: Take back the last move (verb, the command).
            tip: qsTranslate("GameBoard", "Undo")
            commands: ["undo"]
            enabled: header.board.game ? header.board.game.canUndo : false
            onClicked: header.board.input.undo()
        }
        HeaderButton {
            objectName: "redoButton"
            iconName: "filled/redo"
            //: Make again the move taken back (verb, the command).
            tip: qsTranslate("GameBoard", "Redo")
            commands: ["redo"]
            enabled: header.board.game ? header.board.game.canRedo : false
            onClicked: header.board.input.redo()
        }
    }

    Text {
        id: clock

        objectName: "clock"
        // Centred in the space between the two groups of buttons.
        x: leftButtons.width + (rightButtons.x - leftButtons.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: dealLabel.visible ? -7 : 0
        text: header.formatTime(header.elapsed)
        Accessible.role: Accessible.Clock
        //: What a screen reader says for the clock; %1 is the time played ("3:07").
        Accessible.name: qsTranslate("GameBoard", "Time %1").arg(text)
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
        visible: header.board.game ? header.board.game.dealNumber > 0 : false
        //: Under the clock for a numbered deal; %1 is its number.
        text: header.board.game ? qsTranslate("GameBoard", "Deal #%1").arg(header.board.game.dealNumber) : ""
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
            //: Show a hint: a message naming a good move (the command; a noun in English).
            tip: qsTranslate("GameBoard", "Hint")
            commands: ["hint"]
            onClicked: header.board.input.showHint()
        }
        HeaderButton {
            objectName: "menuButton"
            iconName: "filled/menu"
            //: Open the game's menu (a sheet from the bottom).
            tip: qsTranslate("GameBoard", "Menu")
            commands: ["gameMenu"]
            onClicked: header.board.input.showMenu()
        }
    }
}
