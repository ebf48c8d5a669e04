import QtQuick
import QtQuick.Controls
import Quillmar

// Short messages at the bottom of the screen, one at a time. Each message has its own text,
// background colour and duration; a message asked for while another is on screen waits until
// every earlier one has gone. Lay it over the whole area the messages belong to: it takes no
// input, so everything beneath stays usable while a message is shown.
Item {
    id: queue

    // The message on screen ("" when there is none) and how many wait behind it.
    readonly property string currentText: _current ? _current.text : ""
    readonly property color currentColor: _current ? _current.color : Theme.none
    readonly property int currentDuration: _current ? _current.duration : 0
    readonly property int pendingCount: _pending.length

    property var _current: null
    property var _pending: []

    // Queues `text` on `background` for `durationMs` milliseconds.
    function show(text: string, background: color, durationMs: int): void {
        const message = { text: text, color: background, duration: durationMs }
        if (_current === null)
            _present(message)
        else
            _pending = _pending.concat([message])
    }

    // Takes the current message away now and brings on the next one, if any.
    function dismiss(): void {
        timer.stop()
        if (_pending.length > 0) {
            const next = _pending[0]
            _pending = _pending.slice(1)
            _present(next)
        } else {
            _current = null
        }
    }

    // Takes every message away, the waiting ones too.
    function clear(): void {
        timer.stop()
        _pending = []
        _current = null
    }

    function _present(message: var): void {
        _current = message
        timer.interval = Math.max(1, message.duration)
        timer.restart()
        bar.opacity = 0
        fadeIn.restart()
    }

    Timer {
        id: timer
        repeat: false
        onTriggered: queue.dismiss()
    }

    Rectangle {
        id: bar
        objectName: "messageBar"

        visible: queue._current !== null
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(queue.width - 32, Math.max(344, label.implicitWidth + 32), 600)
        height: Math.max(48, label.implicitHeight + 28)
        radius: 4
        color: queue.currentColor

        Label {
            id: label
            objectName: "messageText"
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            text: queue.currentText
            // At least 4.5:1 against the message's own background.
            color: Theme.textOn(queue.currentColor)
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }

        NumberAnimation on opacity {
            id: fadeIn
            running: false
            from: 0
            to: 1
            duration: 150
        }
    }
}
