import QtQuick
import QtQuick.Controls.Material
import QtTest
import Quillmar

// Under the software renderer (the offscreen platform of these tests draws with it) the app's
// own controls (AppButton, AppToolButton, AppSwitch, AppMenuItem) keep the Material look: a raised button's background and a switch's handle are
// drawn (their elevation layers would hide them), and hovering a control tints the control
// itself, never a patch in the window's top left corner, where the ripples would draw.
Rectangle {
    id: root
    width: 400
    height: 300
    color: "#F0F9FF"

    Component {
        id: raisedButton
        AppButton {
            hoverEnabled: true
            x: 240
            y: 200
            text: "Finish Game"
            Material.background: "#00C49A"
            Material.elevation: 6
            softwareShadow: true
        }
    }
    Component {
        id: flatButton
        AppButton {
            hoverEnabled: true
            x: 240
            y: 200
            text: "Reset to Defaults"
            flat: true
        }
    }
    Component {
        id: toolButton
        AppToolButton {
            hoverEnabled: true
            x: 330
            y: 200
            width: 30
            height: 30
            iconName: "filled/refresh"
        }
    }
    Component {
        id: switchControl
        AppSwitch {
            hoverEnabled: true
            x: 300
            y: 200
            checked: true
        }
    }
    Component {
        id: menuItem
        AppMenuItem {
            hoverEnabled: true
            x: 200
            y: 200
            width: 180
            text: "Restart Deal"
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
                { tag: "raised button", component: raisedButton, shadow: true, ring: true },
                { tag: "flat button", component: flatButton, shadow: false, ring: true },
                { tag: "tool button", component: toolButton, shadow: false, ring: true },
                { tag: "switch", component: switchControl, shadow: true, ring: false },
                { tag: "menu item", component: menuItem, shadow: false, ring: false }
            ]
        }

        function test_control(data) {
            const control = createTemporaryObject(data.component, root)
            verify(control)
            // Each of the app's controls carries its own fallback, and the buttons their ring.
            const fallback = findChild(control, "softwareFallback")
            verify(fallback)
            compare(findChild(control, "focusRing") !== null, data.ring)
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
