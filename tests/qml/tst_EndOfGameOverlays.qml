import QtQuick
import QtTest
import Quillmar

// The two end-of-game overlays on their own: what they say, what their buttons report, and that
// nothing beneath them hears a tap, a drag or a wheel turn.
Item {
    id: root

    width: 800
    height: 600

    // A stand-in for the table: it records every tap, drag and wheel turn that reaches it.
    Rectangle {
        id: table

        property int taps: 0
        property bool dragged: false
        property int wheels: 0

        anchors.fill: parent
        color: "green"

        TapHandler {
            onTapped: table.taps += 1
        }
        DragHandler {
            target: null
            onActiveChanged: if (active) table.dragged = true
        }
        WheelHandler {
            onWheel: table.wheels += 1
        }
    }

    Component {
        id: winComponent
        WinOverlay { }
    }

    Component {
        id: noMovesComponent
        NoMovesOverlay { }
    }

    SignalSpy { id: leftSpy }
    SignalSpy { id: rightSpy }

    TestCase {
        name: "EndOfGameOverlays"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            table.taps = 0
            table.dragged = false
            table.wheels = 0
            leftSpy.clear()
            rightSpy.clear()
        }

        // The texts of every label and text item, in drawing order (a button's own text is
        // counted once, through the text item inside it).
        function labelTexts(item) {
            let texts = []
            if (item.text !== undefined && item.contentItem === undefined && item.visible
                    && String(item.text).length > 0)
                texts.push(String(item.text))
            for (let i = 0; i < item.children.length; ++i)
                texts = texts.concat(labelTexts(item.children[i]))
            return texts
        }

        function test_winTexts_data() {
            return [
                { tag: "ordinary win", score: 1234, moves: 83, time: "4:07", streak: 3,
                  expected: ["Congratulations!", "Score: 1234", "83", "Moves", "4:07", "Time",
                             "3", "Streak", "Menu", "Play Again"] },
                { tag: "long game, no streak bonus", score: 0, moves: 210, time: "75:03",
                  streak: 1,
                  expected: ["Congratulations!", "Score: 0", "210", "Moves", "75:03", "Time",
                             "1", "Streak", "Menu", "Play Again"] }
            ]
        }

        function test_winTexts(data) {
            const overlay = createTemporaryObject(winComponent, root, {
                score: data.score, moves: data.moves, timeText: data.time, streak: data.streak
            })
            verify(overlay)
            compare(labelTexts(overlay), data.expected)
            compare(findChild(overlay, "statValue:Moves").text, String(data.moves))
            compare(findChild(overlay, "statValue:Time").text, data.time)
            compare(findChild(overlay, "statValue:Streak").text, String(data.streak))
        }

        function test_noMovesTexts_data() {
            return [
                { tag: "lost late", placed: 37, moves: 112, expected: ["37 of 52 cards placed", "112 moves"] },
                { tag: "one move", placed: 0, moves: 1, expected: ["0 of 52 cards placed", "1 moves"] }
            ]
        }

        function test_noMovesTexts(data) {
            const overlay = createTemporaryObject(noMovesComponent, root, {
                placedCards: data.placed, moves: data.moves, canUndo: true
            })
            verify(overlay)
            compare(labelTexts(overlay),
                    ["No Moves Left"].concat(data.expected).concat(["Undo", "New Game"]))
        }

        function test_look() {
            const overlay = createTemporaryObject(winComponent, root)
            const card = findChild(overlay, "overlayCard")
            compare(card.color, Qt.color("#05668D"))
            compare(card.radius, 16)
            // Centred on the page.
            fuzzyCompare(card.x + card.width / 2, root.width / 2, 1)
            fuzzyCompare(card.y + card.height / 2, root.height / 2, 1)
            // Both buttons' texts reach 4.5:1: light text on deep teal (on teal it would be
            // 4.4:1), dark ink on mint (deep teal would be 4.1:1).
            compare(overlay.leftButton.background.color, Qt.color("#0A4D68"))
            compare(overlay.leftButton.contentItem.color, Qt.color("#FFFFF0"))
            compare(overlay.rightButton.background.color, Qt.color("#00C49A"))
            compare(overlay.rightButton.contentItem.color, Qt.color("#1A1A2E"))
            compare(overlay.rightButton.font.pixelSize, 16)
            compare(overlay.rightButton.font.weight, Font.Bold)
        }

        // Which signal each button sends, and that a disabled Undo sends nothing.
        function test_buttons_data() {
            return [
                { tag: "Menu", component: winComponent, props: {}, left: true,
                  leftSignal: "menuClicked", rightSignal: "playAgainClicked", expectLeft: 1 },
                { tag: "Play Again", component: winComponent, props: {}, left: false,
                  leftSignal: "menuClicked", rightSignal: "playAgainClicked", expectRight: 1 },
                { tag: "Undo with a move to take back", component: noMovesComponent,
                  props: { canUndo: true }, left: true,
                  leftSignal: "undoClicked", rightSignal: "newGameClicked", expectLeft: 1 },
                { tag: "Undo with nothing to take back", component: noMovesComponent,
                  props: { canUndo: false }, left: true,
                  leftSignal: "undoClicked", rightSignal: "newGameClicked", expectLeft: 0 },
                { tag: "New Game", component: noMovesComponent, props: { canUndo: false },
                  left: false, leftSignal: "undoClicked", rightSignal: "newGameClicked",
                  expectRight: 1 }
            ]
        }

        function test_buttons(data) {
            const overlay = createTemporaryObject(data.component, root, data.props)
            waitForItemPolished(overlay)
            leftSpy.target = overlay
            leftSpy.signalName = data.leftSignal
            rightSpy.target = overlay
            rightSpy.signalName = data.rightSignal
            mouseClick(data.left ? overlay.leftButton : overlay.rightButton)
            compare(leftSpy.count, data.expectLeft || 0)
            compare(rightSpy.count, data.expectRight || 0)
            compare(table.taps, 0)
        }

        // With an overlay shown the table beneath hears nothing; without one it hears everything,
        // which shows that the gestures below are real.
        function test_swallowsInput_data() {
            return [
                { tag: "no overlay", component: null, reaches: true },
                { tag: "win overlay", component: winComponent, reaches: false },
                { tag: "no-moves overlay", component: noMovesComponent, reaches: false }
            ]
        }

        function test_swallowsInput(data) {
            if (data.component)
                verify(createTemporaryObject(data.component, root))
            // On the veil, away from the card, and on the card itself.
            mouseClick(root, 20, 20)
            mouseClick(root, root.width / 2, root.height / 2 - 40)
            mouseDrag(root, 30, 30, 200, 120)
            mouseWheel(root, 40, 40, 0, 120)
            // Two quick touches, as a double tap on a card would be.
            const touch = touchEvent(root)
            for (let i = 0; i < 2; ++i) {
                touch.press(0, root, 60, 50).commit()
                touch.release(0, root, 60, 50).commit()
            }
            compare(table.taps > 0, data.reaches)
            compare(table.dragged, data.reaches)
            compare(table.wheels > 0, data.reaches)
        }
    }
}
