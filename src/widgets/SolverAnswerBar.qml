import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmar

// The answers to "Can I still win?" and "Show a Winning Move": "Checking…" or "Thinking…" while
// the solver works (with a button that drops the question), then its answer. A "no longer
// winnable" answer that knows where the game was lost offers to undo back to that point, and
// the warning that the move just made lost the win offers to undo it. Any change of the game
// takes the bar away (the question, if still open, is cancelled by the solver controller). The
// bar covers only itself; everything else stays playable.
Rectangle {
    id: bar

    // What the bar shows: 0 nothing, or a SolverNotifier.Answer; -1 while checking.
    property int kind: 0
    property string text: ""
    property int movesAgo: 0
    readonly property alias undoButton: undoButton
    readonly property alias cancelButton: cancelButton
    readonly property alias label: label

    // Set when the bar is put away while the solver still thinks: its answer is not shown.
    property bool _dismissed: false

    signal undoRequested(int moves)

    // Puts the bar away (Escape); an answer still to come stays away too.
    function dismiss(): void {
        hideTimer.stop()
        bar._dismissed = bar.kind === -1
        bar.kind = 0
    }

    visible: kind !== 0
    implicitHeight: Math.max(48, row.implicitHeight + 16)
    radius: 8
    readonly property bool _lost: kind === SolverNotifier.NoLongerWinnable
                                  || kind === SolverNotifier.NotWinnable
                                  || kind === SolverNotifier.LostByMove

    color: _lost ? Theme.darkBlue : Theme.deepTeal

    // Winnable and undecided answers go away by themselves.
    Timer {
        id: hideTimer
        interval: 6000
        onTriggered: bar.kind = 0
    }

    Connections {
        target: SolverNotifier
        function onThinkingChanged() {
            if (SolverNotifier.thinking) {
                hideTimer.stop()
                bar._dismissed = false
                bar.kind = -1
                bar.text = SolverNotifier.seekingMove ? qsTr("Thinking…") : qsTr("Checking…")
                bar.movesAgo = 0
            } else if (bar.kind === -1) {
                bar.kind = 0
            }
        }
        function onAnswered(kind: int, text: string, movesAgo: int) {
            if (bar._dismissed) {
                bar._dismissed = false
                return
            }
            bar.kind = kind
            bar.text = text
            bar.movesAgo = movesAgo
            if (bar._lost)
                hideTimer.stop()
            else
                hideTimer.restart()
        }
    }

    Connections {
        target: GameNotifier
        function onStateChanged() {
            hideTimer.stop()
            bar.kind = 0
        }
    }

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 8

        Label {
            id: label

            objectName: "solverAnswer"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - (undoButton.visible ? undoButton.width + row.spacing : 0)
                   - (cancelButton.visible ? cancelButton.width + row.spacing : 0)
            text: bar.text
            color: Theme.lightText
            font.family: Theme.bodyFont
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        AppButton {
            id: undoButton

            objectName: "solverUndoButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: (bar.kind === SolverNotifier.NoLongerWinnable
                      || bar.kind === SolverNotifier.LostByMove) && bar.movesAgo > 0
            //: Take back that many moves, back to where the game could still be won (a verb).
            text: bar.kind === SolverNotifier.LostByMove ? qsTr("Undo") : qsTr("Undo %n", "", bar.movesAgo)
            flat: true
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.mintOnDark
            onClicked: {
                const moves = bar.movesAgo
                bar.kind = 0
                bar.undoRequested(moves)
            }
        }
        AppButton {
            id: cancelButton

            objectName: "solverCancelButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.kind === -1
            //: Button in that bar while the solver works: drop the question.
            text: qsTr("Cancel")
            flat: true
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.mintOnDark
            onClicked: SolverNotifier.cancelQuestion()
        }
    }
}
