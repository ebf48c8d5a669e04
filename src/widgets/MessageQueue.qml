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

    // Where the message on screen lies: at the bottom, unless that would cover one of the
    // areas it was asked to keep clear of.
    readonly property alias bar: bar

    // Queues `text` on `background` for `durationMs` milliseconds. `avoid`: areas (in this
    // item's coordinates) the message must not cover, such as the cards it names.
    function show(text: string, background: color, durationMs: int, avoid: var): void {
        const message = { text: text, color: background, duration: durationMs, avoid: avoid ?? [] }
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
        bar.y = _placeFor(message.avoid)
        timer.interval = Math.max(1, message.duration)
        timer.restart()
        bar.opacity = 0
        fadeIn.restart()
    }

    // The bar's top: at the foot (16 above the bottom edge) when that is clear of every area in
    // `avoid`; otherwise at the top (16 below the top edge); otherwise the first clear place
    // from the top down; and where nothing is clear, the place that covers the least.
    function _placeFor(avoid: var): real {
        const h = bar.height
        const left = bar.x
        const right = bar.x + bar.width
        const overlap = function(y) {
            let area = 0
            for (const r of avoid) {
                const w = Math.min(right, r.x + r.width) - Math.max(left, r.x)
                const d = Math.min(y + h, r.y + r.height) - Math.max(y, r.y)
                if (w > 0 && d > 0)
                    area += w * d
            }
            return area
        }
        const bottom = queue.height - 16 - h
        const candidates = [bottom, 16]
        for (let y = 16; y < bottom; y += 8)
            candidates.push(y)
        let best = bottom
        let bestArea = Infinity
        for (const y of candidates) {
            const area = overlap(y)
            if (area === 0)
                return y
            if (area < bestArea) {
                best = y
                bestArea = area
            }
        }
        return best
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
        // Set by _present() for each message (see _placeFor).
        y: queue.height - 16 - height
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
