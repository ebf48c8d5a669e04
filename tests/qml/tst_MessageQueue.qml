import QtQuick
import QtTest
import Quillmar

// The queue of timed messages at the bottom of the screen.
Item {
    id: root

    width: 600
    height: 400

    Rectangle {
        id: beneath

        property int taps: 0

        anchors.fill: parent
        color: "white"
        TapHandler {
            onTapped: beneath.taps += 1
        }
    }

    Component {
        id: queueComponent
        MessageQueue {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "MessageQueue"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            beneath.taps = 0
        }

        function create() {
            const queue = createTemporaryObject(queueComponent, root)
            verify(queue)
            return queue
        }

        function test_oneAtATimeInOrder_data() {
            return [
                { tag: "one message", messages: [["Move 7♣ to 8♥", "#00C49A", 3000]] },
                { tag: "three messages",
                  messages: [["Move 7♣ to 8♥", "#00C49A", 3000],
                             ["No moves available!", "#05668D", 4000],
                             ["Move A♠ to foundation", "#00C49A", 3000]] }
            ]
        }

        function test_oneAtATimeInOrder(data) {
            const queue = create()
            for (const m of data.messages)
                queue.show(m[0], m[1], m[2])
            const text = findChild(queue, "messageText")
            for (let i = 0; i < data.messages.length; ++i) {
                const m = data.messages[i]
                compare(queue.currentText, m[0])
                compare(text.text, m[0])
                verify(findChild(queue, "messageBar").visible)
                compare(findChild(queue, "messageBar").color, Qt.color(m[1]))
                compare(queue.currentDuration, m[2])
                compare(queue.pendingCount, data.messages.length - 1 - i)
                queue.dismiss()
            }
            compare(queue.currentText, "")
            verify(!findChild(queue, "messageBar").visible)
        }

        // A message goes away by itself and lets the next one on.
        function test_expires() {
            const queue = create()
            // Every text shown is recorded as it appears, so a busy machine that runs both
            // timers between two polls cannot hide the second message.
            const seen = []
            queue.currentTextChanged.connect(() => seen.push(queue.currentText))
            queue.show("first", "#00C49A", 30)
            queue.show("second", "#05668D", 30)
            compare(queue.currentText, "first")
            tryCompare(queue, "currentText", "")
            compare(seen, ["first", "second", ""])
            compare(queue.pendingCount, 0)
        }

        function test_atTheBottomAndTakesNoInput() {
            const queue = create()
            queue.show("Move A♠ to foundation", "#00C49A", 3000)
            const bar = findChild(queue, "messageBar")
            waitForItemPolished(bar)
            compare(bar.y + bar.height, root.height - 16)
            fuzzyCompare(bar.x + bar.width / 2, root.width / 2, 1)
            mouseClick(bar)
            compare(beneath.taps, 1)
        }

        function test_clear() {
            const queue = create()
            queue.show("a", "#00C49A", 3000)
            queue.show("b", "#00C49A", 3000)
            queue.clear()
            compare(queue.currentText, "")
            compare(queue.pendingCount, 0)
        }
    }
}
