import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar

Item {
    id: root
    width: 900
    height: 700

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            initialItem: Item { objectName: "opener" }
        }
    }

    Component {
        id: tutorialComponent
        TutorialScreen { }
    }

    TestCase {
        name: "TutorialScreen"
        when: windowShown

        property StackView stack

        function init() {
            stack = createTemporaryObject(stackComponent, root)
            Router.stack = stack
            failOnWarning(/.?/)
        }

        function cleanup() {
            Router.stack = null
        }

        function openTutorial() {
            const page = stack.push(tutorialComponent, {}, StackView.Immediate)
            waitForItemPolished(page)
            return page
        }

        function test_sections_data() {
            return [
                {
                    tag: "Objective", index: 0, icon: "filled/flag",
                    text: "Move all 52 cards to the four foundation piles, building each from Ace to King in the same suit."
                },
                {
                    tag: "Setup", index: 1, icon: "filled/grid_view",
                    text: "All 52 cards are dealt face-up into 13 columns of 4 cards each. Kings are automatically moved to the bottom of their columns at the start."
                },
                {
                    tag: "Moving Cards", index: 2, icon: "filled/swap_horiz", lines: 4,
                    text: "\u2022 Only the top card of each column can be moved\n\u2022 Cards can be placed on a card one rank higher (regardless of suit)\n\u2022 Example: A 5 can be placed on any 6\n\u2022 Empty columns cannot be filled"
                },
                {
                    tag: "Foundation Piles", index: 3, icon: "filled/layers", lines: 4,
                    text: "\u2022 Build foundations from Ace to King\n\u2022 Each foundation must be the same suit\n\u2022 Only Aces can start a foundation pile\n\u2022 Double-tap a card to auto-move to foundation"
                },
                {
                    tag: "Controls", index: 4, icon: "filled/touch_app", lines: 4,
                    text: "\u2022 Tap a card to select it\n\u2022 Tap a valid destination to move\n\u2022 Double-tap to auto-move to foundation\n\u2022 Use Undo/Redo buttons to reverse moves"
                },
                {
                    tag: "Tips & Strategy", index: 5, icon: "filled/lightbulb", lines: 5,
                    text: "\u2022 Focus on exposing Aces and low cards first\n\u2022 Try to keep columns with useful cards accessible\n\u2022 Remember: empty columns are permanent!\n\u2022 Use the Hint button if you're stuck\n\u2022 Over 99% of Baker's Dozen games are winnable"
                },
            ]
        }

        function test_sections(data) {
            const page = openTutorial()
            const section = findChild(page, "section:" + data.tag)
            verify(section, data.tag)
            compare(section.bodyText.text, data.text)
            compare(section.modelData.icon, data.icon)
            // Each bullet on a line of its own (the window is wide enough for none to wrap).
            if (data.lines !== undefined)
                compare(section.bodyText.lineCount, data.lines)

            // Table order, top to bottom.
            if (data.index > 0) {
                const previous = findChild(page, "section:" + test_sections_data()[data.index - 1].tag)
                verify(previous.y < section.y)
            }
        }

        function test_longBulletsWrapInsideTheCard() {
            root.width = 360
            try {
                const page = openTutorial()
                const section = findChild(page, "section:Moving Cards")
                verify(section.bodyText.lineCount > 4, "a long bullet wraps on a narrow window")
                verify(section.bodyText.width <= section.width - 32)
            } finally {
                root.width = 900
            }
        }

        function test_closingBoxComesLast() {
            const page = openTutorial()
            const box = findChild(page, "didYouKnow")
            compare(findChild(page, "didYouKnowText").text,
                    "Baker's Dozen is one of the more skill-based solitaire games. Unlike Klondike, there's no hidden information - all cards are visible from the start!")
            const last = findChild(page, "section:Tips & Strategy")
            compare(box.y - (last.y + last.height), 24)
        }

        function test_shortWindowScrollsUnderAFixedTitleBar() {
            root.height = 300
            try {
                const page = openTutorial()
                const list = findChild(page, "tutorialList")
                verify(list.contentHeight > list.height)
                const headerY = page.header.mapToItem(root, 0, 0).y
                const box = findChild(page, "didYouKnow")
                const boxBottom = () => box.mapToItem(list, 0, box.height).y
                verify(boxBottom() > list.height, "the closing box starts out of view")
                // Scrolled to the end, the last card (the keys, after the closing box) sits 16
                // above the list's bottom edge (the text may still re-wrap while the page
                // settles, so scroll until it does), 24 below the closing box.
                const keys = findChild(page, "section:Keyboard")
                tryVerify(() => {
                    list.contentY = list.contentHeight - list.height
                    return Math.abs(keys.mapToItem(list, 0, keys.height).y - (list.height - 16)) < 1
                }, 3000, "the last card comes into view")
                fuzzyCompare(keys.mapToItem(list, 0, 0).y - boxBottom(), 24, 0.5)
                compare(page.header.mapToItem(root, 0, 0).y, headerY, "the title bar stays")
            } finally {
                root.height = 700
            }
        }

        function test_backReturnsToTheOpener() {
            const page = openTutorial()
            compare(stack.depth, 2)
            mouseClick(findChild(page, "backButton"))
            tryCompare(stack, "busy", false)
            compare(stack.depth, 1)
            compare(stack.currentItem.objectName, "opener")
        }
    }
}
