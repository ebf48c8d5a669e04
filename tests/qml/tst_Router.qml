import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

Item {
    id: root
    width: 800
    height: 800

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            initialItem: MainMenuScreen { }
        }
    }

    TestCase {
        name: "Router"
        when: windowShown

        property StackView stack

        function init() {
            TestSupport.resetControllers()
            stack = createTemporaryObject(stackComponent, root)
            Router.stack = stack
        }

        function cleanup() {
            Router.stack = null
        }

        function settle() {
            tryCompare(stack, "busy", false)
        }

        function test_routes_data() {
            return [
                { tag: "/game", screen: "gameScreen" },
                { tag: "/settings", screen: "settingsScreen" },
                { tag: "/statistics", screen: "statisticsScreen" },
                { tag: "/tutorial", screen: "tutorialScreen" },
            ]
        }

        function test_routes(data) {
            const first = Router.push(data.tag)
            settle()
            compare(stack.depth, 2)
            compare(stack.currentItem.objectName, data.screen)
            Router.pop()
            settle()
            // Built afresh each time the name is opened.
            const second = Router.push(data.tag)
            settle()
            compare(stack.currentItem.objectName, data.screen)
            verify(second !== first)
        }

        function test_unknownRouteChangesNothing() {
            ignoreWarning(/cannot open \/nowhere/)
            compare(Router.push("/nowhere"), null)
            compare(stack.depth, 1)
        }

        function test_popStopsAtTheFirstPage() {
            Router.pop()
            settle()
            compare(stack.depth, 1)
            compare(stack.currentItem.objectName, "mainMenuScreen")
        }

        function test_popToFirst() {
            const menu = stack.currentItem
            Router.push("/settings")
            settle()
            Router.push("/tutorial")
            settle()
            Router.popToFirst()
            settle()
            compare(stack.depth, 1)
            verify(stack.currentItem === menu)
        }

        function test_replaceAllWithMenu() {
            const oldMenu = stack.currentItem
            Router.push("/game")
            settle()
            Router.push("/statistics")
            settle()
            Router.replaceAllWithMenu()
            settle()
            compare(stack.depth, 1)
            compare(stack.currentItem.objectName, "mainMenuScreen")
            verify(stack.currentItem !== oldMenu, "a fresh menu")
            // The fresh menu runs its own restore step after its first frame.
            tryVerify(() => stack.currentItem.restoreDone)
        }
    }
}
