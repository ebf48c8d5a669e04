import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Quillmar

// Under the software renderer (the offscreen platform of these tests draws with it) the
// Material controls keep their look: a raised button's background and a switch's handle are
// drawn (their elevation layers would hide them), and hovering a control tints the control
// itself, never a patch in the window's top left corner, where the ripples would draw.
Rectangle {
    id: root
    width: 400
    height: 300
    color: "#F0F9FF"

    Component {
        id: raisedButton
        Button {
            id: raised
            hoverEnabled: true
            x: 240
            y: 200
            text: "Finish Game"
            Material.background: "#00C49A"
            Material.elevation: 6
            SoftwareFallback {
                objectName: "fallback"
                target: raised.background
                control: raised
            }
        }
    }
    Component {
        id: flatButton
        Button {
            id: flat
            hoverEnabled: true
            x: 240
            y: 200
            text: "Reset to Defaults"
            flat: true
            SoftwareFallback {
                objectName: "fallback"
                target: flat.background
                control: flat
                shadow: false
            }
        }
    }
    Component {
        id: toolButton
        ToolButton {
            id: tool
            hoverEnabled: true
            x: 330
            y: 200
            width: 30
            height: 30
            icon.source: "qrc:/icons/filled/refresh.svg"
            SoftwareFallback {
                objectName: "fallback"
                target: tool.background
                control: tool
                shadow: false
                roundHighlight: tool.background.width * Math.SQRT2
            }
        }
    }
    Component {
        id: switchControl
        Switch {
            id: toggle
            hoverEnabled: true
            readonly property var indicatorItem: indicator
            x: 300
            y: 200
            checked: true
            SoftwareFallback {
                objectName: "fallback"
                target: toggle.indicatorItem.handle
                control: toggle
                radius: 10
                roundHighlight: 28 * Math.SQRT2
                highlightZ: 0
            }
        }
    }

    TestCase {
        name: "SoftwareFallback"
        when: windowShown

        function initTestCase() {
            // What follows holds under the software renderer only.
            compare(root.GraphicsInfo.api, GraphicsInfo.Software)
        }

        function init() {
            mouseMove(root, 5, 295)
        }

        function test_control_data() {
            return [
                { tag: "raised button", component: raisedButton, shadow: true },
                { tag: "flat button", component: flatButton, shadow: false },
                { tag: "tool button", component: toolButton, shadow: false },
                { tag: "switch", component: switchControl, shadow: true }
            ]
        }

        function test_control(data) {
            const control = createTemporaryObject(data.component, root)
            verify(control)
            const fallback = findChild(control, "fallback")
            verify(fallback)
            const target = fallback.target
            verify(target)

            // Drawn without the elevation layer, which would hide it; the plain shadow for a
            // raised control only.
            // (A tool button's background is its ripple, and goes with the ripples.)
            verify(target.visible || fallback._ripples.includes(target))
            compare(target.layer.enabled, false)
            compare(fallback.visible, data.shadow)

            // The ripples are hidden and replaced.
            verify(fallback._ripples.length > 0)
            for (let i = 0; i < fallback._ripples.length; ++i)
                compare(fallback._ripples[i].visible, false)

            const box = control.mapToItem(root, 0, 0, control.width, control.height)
            const before = grabImage(root)
            const corner = before.pixel(2, 2)

            mouseMove(control, control.width / 2, control.height / 2)
            tryVerify(() => control.hovered)
            // The highlight fades in; the picture is taken once it is whole.
            const highlight = findChild(control, "softwareHighlight")
            verify(highlight)
            tryCompare(highlight, "opacity", 1, 20000)
            const after = grabImage(root)
            // The tint lands on the control, and the window's corner stays as it was.
            // (Every other pixel each way: reading pixels from QML is slow.)
            let tinted = 0
            for (let y = Math.ceil(box.y); y < box.y + box.height; y += 2) {
                for (let x = Math.ceil(box.x); x < box.x + box.width; x += 2) {
                    if (!Qt.colorEqual(after.pixel(x, y), before.pixel(x, y)))
                        ++tinted
                }
            }
            verify(tinted > 5, "no highlight on the hovered control: " + tinted + " pixels")
            verify(Qt.colorEqual(after.pixel(2, 2), corner), "a patch in the window's corner")
            verify(Qt.colorEqual(after.pixel(2, 2), root.color))
        }
    }
}
