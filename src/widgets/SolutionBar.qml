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
    implicitHeight: Math.max(48, row.implicitHeight + 16)
    radius: 8
    color: Theme.deepTeal

    // The bar's own area: taps beside its buttons go nowhere.
    MouseArea {
        anchors.fill: parent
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

            objectName: "solutionProgress"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 3 * row.spacing - pauseButton.width - stepButton.width
                   - stopButton.width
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
