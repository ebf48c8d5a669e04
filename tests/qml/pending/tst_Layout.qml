import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

// Not yet run: it waits outside tests/qml/ until it has been run and what it finds is mended
// (move it up to register it).
//
// Every text of every page fits its box in a long language: the pseudo-translation makes each
// text about 40 % longer (with accents and brackets), and the page is laid out at the window's
// default size and at the smallest it allows. A text fails when it is elided or cut, when it is
// wider than its box, or when it reaches out of the window.
Item {
    id: root

    width: 1100
    height: 860

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
        }
    }

    Component {
        id: menuComponent
        MainMenuScreen { }
    }

    TestCase {
        name: "Layout"
        when: windowShown

        property StackView stack

        function init() {
            TestSupport.resetControllers()
            stack = createTemporaryObject(stackComponent, root)
            Router.stack = stack
        }

        function cleanup() {
            Router.stack = null
            TestSupport.speak("en")
            root.width = 1100
            root.height = 860
        }

        // The texts under `item` that do not fit, as "objectName or text: why".
        function misfits(item) {
            const found = []
            const walk = node => {
                for (let i = 0; i < node.children.length; ++i) {
                    const child = node.children[i]
                    if (!child.visible || child.opacity === 0)
                        continue
                    if (child.truncated !== undefined && typeof child.text === "string"
                            && child.text.length > 0) {
                        const name = (child.objectName || child.text) + ": "
                        const left = child.mapToItem(root, 0, 0).x
                        const shown = Math.min(child.width, child.contentWidth)
                        if (child.truncated)
                            found.push(name + "cut off")
                        else if (child.contentWidth > child.width + 1)
                            found.push(name + "wider than its box")
                        else if (left < -1 || left + shown > root.width + 1)
                            found.push(name + "out of the window")
                    }
                    walk(child)
                }
            }
            walk(item)
            return found
        }

        function test_pagesFit_data() {
            const rows = []
            for (const size of [{ name: "default", width: 1100, height: 860 },
                                { name: "smallest", width: 400, height: 560 }]) {
                for (const route of ["", "/game", "/settings", "/statistics", "/tutorial"]) {
                    rows.push({ tag: (route || "/menu") + " " + size.name, route: route,
                                width: size.width, height: size.height })
                }
            }
            return rows
        }

        function test_pagesFit(data) {
            root.width = data.width
            root.height = data.height
            verify(TestSupport.speak("pseudo"))
            stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            if (data.route) {
                GameNotifier.resetToInitial()
                verify(Router.push(data.route))
                tryCompare(stack, "busy", false)
            }
            const page = stack.currentItem
            waitForItemPolished(page)
            // The texts are the pseudo-translation's.
            const texts = []
            const collect = node => {
                for (let i = 0; i < node.children.length; ++i) {
                    const child = node.children[i]
                    if (child.truncated !== undefined && typeof child.text === "string"
                            && child.text.startsWith("["))
                        texts.push(child.text)
                    collect(child)
                }
            }
            collect(page)
            verify(texts.length > 0, "no translated text on the page")
            const bad = misfits(page)
            verify(bad.length === 0, bad.join("; "))
        }
    }
}
