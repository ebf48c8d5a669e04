pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Quillmar

// The cover over the table while "Winnable deals only" draws deals until the solver proves one
// winnable: it shows "Dealing…" only when that takes more than a moment, and takes every tap
// meanwhile, so nothing under it can be played.
Rectangle {
    id: dealingCover

    color: Theme.paleVeil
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
            //: Shown over the table while a winnable deal is being found (verb: the cards are being dealt).
            text: qsTranslate("GameBoard", "Dealing…")
            color: Theme.deepTeal
            font.family: Theme.bodyFont
            font.pixelSize: 18
        }
    }
}
