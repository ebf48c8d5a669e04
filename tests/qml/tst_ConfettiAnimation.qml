import QtQuick
import QtTest
import Quillmar

Item {
    id: root

    width: 400
    height: 300

    Item {
        id: stage

        width: 320
        height: 240
    }

    Component {
        id: confettiComponent

        ConfettiAnimation { }
    }

    TestCase {
        name: "ConfettiAnimation"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            stage.width = 320
            stage.height = 240
        }

        // Lets `count` frames of the window go by, asking for each one so that it comes even
        // when nothing on screen has changed.
        function letFramesGoBy(item, count) {
            for (let i = 0; i < count; ++i) {
                item.Window.window.update()
                verify(waitForRendering(item, 20000), "frame " + (i + 1) + " did not come")
            }
        }

        function create(playing) {
            const confetti = createTemporaryObject(confettiComponent, stage, { isPlaying: playing })
            verify(confetti)
            return confetti
        }

        function test_burstOnCreationWhenPlaying() {
            const confetti = create(true)
            compare(confetti.pieceCount, 100)
            verify(confetti.running)
            compare(confetti.x, 0)
            compare(confetti.y, 0)
            compare(confetti.width, 320)
            compare(confetti.height, 240)
            // Everything starts above the top edge, at most half a page up.
            for (let i = 0; i < confetti.pieceCount; ++i) {
                const piece = confetti.pieceAt(i)
                verify(piece.y > -0.5 && piece.y <= 0, "piece " + i + " starts at " + piece.y)
            }
            const requests = confetti.repaintRequests
            tryVerify(() => confetti.progress > 0 && confetti.repaintRequests > requests)
        }

        function test_emptyUntilPlayed() {
            const confetti = create(false)
            compare(confetti.width, 0)
            compare(confetti.height, 0)
            compare(confetti.pieceCount, 0)
            verify(!confetti.running)
            compare(Object.keys(confetti.pieceAt(0)).length, 0)
        }

        function test_fillsItsParent() {
            const confetti = create(true)
            stage.width = 500
            stage.height = 180
            compare(confetti.width, 500)
            compare(confetti.height, 180)
        }

        function test_turningOffLeavesTheBurst() {
            const confetti = create(true)
            const first = confetti.pieceAt(0)
            confetti.isPlaying = false
            verify(confetti.running)
            compare(confetti.pieceCount, 100)
            compare(confetti.pieceAt(0).x, first.x)
            compare(confetti.width, 320)
            compare(confetti.height, 240)
            tryVerify(() => confetti.progress > 0)
        }

        function test_turningOnStartsANewBurst_data() {
            return [
                { tag: "after turning off mid-fall", createdPlaying: true },
                { tag: "first time", createdPlaying: false },
            ]
        }

        function test_turningOnStartsANewBurst(data) {
            const confetti = create(data.createdPlaying)
            const first = confetti.pieceAt(0)
            if (data.createdPlaying) {
                tryVerify(() => confetti.progress > 0)
                confetti.isPlaying = false
            }
            confetti.isPlaying = true
            compare(confetti.pieceCount, 100)
            compare(confetti.progress, 0)
            verify(confetti.running)
            verify(confetti.pieceAt(0).x !== first.x)
            compare(confetti.width, 320)
            compare(confetti.height, 240)
        }

        function test_quietAfterTheEnd() {
            const confetti = create(true)
            tryCompare(confetti, "running", false, 10000)
            compare(confetti.progress, 1)
            const requests = confetti.repaintRequests
            verify(requests > 2, "frames painted during the fall: " + requests)

            // Frames may go by with the view on screen: none of them asks for a repaint.
            letFramesGoBy(confetti, 5)
            compare(confetti.repaintRequests, requests)
            compare(confetti.pieceCount, 100)
            compare(confetti.width, 320)

            // Turning the flag off afterwards starts nothing and keeps the last burst.
            const last = confetti.pieceAt(0)
            confetti.isPlaying = false
            letFramesGoBy(confetti, 5)
            compare(confetti.repaintRequests, requests)
            compare(confetti.pieceAt(0).x, last.x)
            compare(confetti.width, 320)

            // Turning it on again celebrates once more, from the top.
            confetti.isPlaying = true
            verify(confetti.running)
            compare(confetti.progress, 0)
            verify(confetti.pieceAt(0).x !== last.x)
            tryVerify(() => confetti.repaintRequests > requests + 2)
        }
    }
}
