import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar

// The shared confirmation dialog lays itself out without a binding loop, whatever the length of
// its title, and keeps its title inside its box.
Item {
    id: root
    width: 400
    height: 700

    Component {
        id: dialogComponent
        ConfirmDialog {
            message: "Are you sure you want to start a new game? Your current progress will be lost."
            confirmText: "New Game"
        }
    }

    TestCase {
        name: "ConfirmDialog"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function test_layout_data() {
            return [
                { tag: "short title", title: "New Game?", width: 400 },
                { tag: "title that wraps", title: "Reset every statistic you have gathered so far, for good?", width: 400 },
                { tag: "narrow window", title: "Reset every statistic you have gathered so far, for good?", width: 300 }
            ]
        }

        function test_layout(data) {
            root.width = data.width
            const dialog = createTemporaryObject(dialogComponent, root, { title: data.title })
            verify(dialog)
            dialog.open()
            tryCompare(dialog, "opened", true)
            waitForItemPolished(dialog.contentItem)
            verify(dialog.width <= root.width)
            verify(dialog.header.height >= dialog.header.implicitHeight)
            // The title stays within the box, on as many lines as it needs.
            verify(dialog.header.implicitHeight > 24)
            verify(dialog.header.childrenRect.width <= dialog.width)
            verify(dialog.confirmButton.visible && dialog.cancelButton.visible)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }
}
