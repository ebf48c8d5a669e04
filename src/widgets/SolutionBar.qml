import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmar

// "Show Solution" at work: how far the winning line has come, and Pause (or Play), Step and
// Stop. The bar is there only while a line is being shown; the solver's own bar says
// "Thinking…" before, and tells a lost position instead. It takes the taps that land on it, so
// that a tap beside its buttons does not count as the player taking over; everything else on
// the table stays playable, and any tap or key there ends the show.
Rectangle {
    id: bar

    // The controller it steers (replaceable in tests).
    property var solution: SolutionNotifier
    readonly property alias label: label
    readonly property alias pauseButton: pauseButton
    readonly property alias stepButton: stepButton
    readonly property alias stopButton: stopButton

    visible: bar.solution.showing
    // In a narrow window the progress takes a line of its own above the buttons, instead of
    // wrapping into a thin column beside them.
    readonly property bool stacked: bar.width - 16 - 8 - buttons.implicitWidth - 8 < 220
    implicitHeight: stacked ? label.implicitHeight + buttons.implicitHeight + 12
                            : Math.max(48, Math.max(label.implicitHeight, buttons.implicitHeight) + 16)
    radius: 8
    color: Theme.deepTeal

    // The bar's own area: taps beside its buttons go nowhere.
    MouseArea {
        anchors.fill: parent
    }

    Label {
        id: label

        objectName: "solutionProgress"
        x: 16
        y: bar.stacked ? 10 : (bar.height - height) / 2
        width: bar.stacked ? bar.width - 32 : bar.width - 16 - 8 - buttons.width - 8
        text: bar.solution.paused
              ? qsTr("Solution paused: %1 of %2 moves shown")
                .arg(bar.solution.movesShown).arg(bar.solution.lineLength)
              : qsTr("Showing the solution: %1 of %2 moves")
                .arg(bar.solution.movesShown).arg(bar.solution.lineLength)
        color: Theme.lightText
        font.family: Theme.bodyFont
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: 8
        y: bar.stacked ? label.y + label.height - 4 : (bar.height - height) / 2
        spacing: 8

        AppButton {
            id: pauseButton

            objectName: "solutionPauseButton"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.solution.paused ? qsTr("Play") : qsTr("Pause")
            flat: true
            // The keys stay with the table: a key there takes over from the show.
            focusPolicy: Qt.TabFocus
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.mintOnDark
            onClicked: {
                if (bar.solution.paused)
                    bar.solution.resume()
                else
                    bar.solution.pause()
            }
        }
        AppButton {
            id: stepButton

            objectName: "solutionStepButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Step")
            flat: true
            focusPolicy: Qt.TabFocus
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.mintOnDark
            onClicked: bar.solution.step()
        }
        AppButton {
            id: stopButton

            objectName: "solutionStopButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Stop")
            flat: true
            focusPolicy: Qt.TabFocus
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.mintOnDark
            onClicked: bar.solution.stop()
        }
    }
}
