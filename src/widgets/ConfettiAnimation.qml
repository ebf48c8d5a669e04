import QtQuick
import Quillmar

// The celebration over a won game: a burst of a hundred pieces of confetti falling from above
// the top edge for four seconds. It lays itself over the whole of its parent (do not anchor or
// size it from outside). Turning the playing flag on starts a new burst; turning it off stops
// nothing and leaves the last burst on screen. Until there is a burst it is an empty 0 × 0 box.
Item {
    id: root

    property bool isPlaying: false

    // Read-only views of the state, for the page that shows it and for tests.
    readonly property int pieceCount: confettiPainter.pieceCount
    readonly property real progress: confettiPainter.progress
    readonly property bool running: progressAnimation.running
    readonly property int repaintRequests: confettiPainter.repaintRequests

    readonly property bool _shown: isPlaying || pieceCount > 0
    property bool _completed: false

    // The piece at `index` as a map of its fields (x, y, rotation, rotationSpeed, fallSpeed,
    // swayPhase, color, size, shape); empty when there is none.
    function pieceAt(index: int): var {
        return confettiPainter.pieceAt(index)
    }

    // Starts a new burst: fresh pieces, and the fall runs again from the start.
    function _startConfetti() {
        progressAnimation.stop()
        confettiPainter.progress = 0
        confettiPainter.burst()
        progressAnimation.start()
    }

    x: 0
    y: 0
    width: _shown && parent ? parent.width : 0
    height: _shown && parent ? parent.height : 0

    // The flag may be set before the component is complete; that first burst is started once,
    // from onCompleted.
    onIsPlayingChanged: {
        if (_completed && isPlaying)
            _startConfetti()
    }
    Component.onCompleted: {
        _completed = true
        if (isPlaying)
            _startConfetti()
    }

    ConfettiPainter {
        id: confettiPainter

        anchors.fill: parent
        visible: root._shown
    }

    NumberAnimation {
        id: progressAnimation

        target: confettiPainter
        property: "progress"
        from: 0
        to: 1
        duration: 4000
        easing.type: Easing.Linear
    }
}
