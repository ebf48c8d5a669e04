import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

// Every text of the game's screens, dialogs, overlays and the table reads at 4.5:1 or more
// against what lies beneath it (the WCAG contrast ratio). Each text item that shows is found by
// walking the item tree; its colour, with the opacity of every item on the way, is laid over the
// first opaque colour beneath it: an ancestor's fill, a control's background or, on a page drawn
// with a gradient, the gradient's colour where the text lies. Disabled controls are left out, as
// WCAG leaves them out.
Item {
    id: root

    width: 1000
    height: 820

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

    Component {
        id: confirmComponent
        ConfirmDialog {
            title: "New Game?"
            message: "Are you sure you want to start a new game? Your current progress will be lost."
            confirmText: "New Game"
        }
    }

    Component {
        id: winComponent
        WinOverlay {
            moves: 83
            timeText: "4:07"
            streak: 3
            score: 1234
        }
    }

    Component {
        id: noMovesComponent
        NoMovesOverlay {
            placedCards: 37
            moves: 112
            canUndo: true
        }
    }

    TestCase {
        id: testCase
        name: "Contrast"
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

        function linear(c) {
            return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        }

        function luminance(c) {
            return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
        }

        function ratio(a, b) {
            const la = luminance(a)
            const lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // `top` with alpha `alpha` over the opaque `bottom`.
        function over(top, alpha, bottom) {
            return Qt.rgba(top.r * alpha + bottom.r * (1 - alpha), top.g * alpha + bottom.g * (1 - alpha),
                           top.b * alpha + bottom.b * (1 - alpha), 1)
        }

        // The gradient's colour at `position` (0 to 1), between its stops.
        function gradientAt(gradient, position) {
            const stops = []
            for (let i = 0; i < gradient.stops.length; ++i)
                stops.push(gradient.stops[i])
            stops.sort((a, b) => a.position - b.position)
            if (position <= stops[0].position)
                return stops[0].color
            for (let i = 1; i < stops.length; ++i) {
                if (position <= stops[i].position) {
                    const f = (position - stops[i - 1].position) / (stops[i].position - stops[i - 1].position)
                    return over(stops[i].color, f, stops[i - 1].color)
                }
            }
            return stops[stops.length - 1].color
        }

        // A plain filled box (a Rectangle) that shows.
        function isFill(item) {
            return item && item.visible && item.color !== undefined && item.radius !== undefined
                    && item.border !== undefined
        }

        function covers(fill, item) {
            const c = item.mapToItem(fill, item.width / 2, item.height / 2)
            return c.x >= 0 && c.y >= 0 && c.x <= fill.width && c.y <= fill.height
        }

        // The boxes drawn beneath `child` inside `parent`, topmost first: the siblings before it
        // (or of lower z), then `parent` itself.
        function fillsBeneath(child, parent, item) {
            const found = []
            const index = Array.prototype.indexOf.call(parent.children, child)
            for (let i = parent.children.length - 1; i >= 0; --i) {
                const sibling = parent.children[i]
                if (sibling === child)
                    continue
                const beneath = sibling.z < child.z || (sibling.z === child.z && i < index)
                // A gradient behind a scrolling page lies beneath every text of the page.
                if (beneath && isFill(sibling) && (sibling.gradient || covers(sibling, item)))
                    found.push(sibling)
            }
            if (isFill(parent) && covers(parent, item))
                found.push(parent)
            return found
        }

        // The colours beneath `item`: the translucent fills on the way down to the first opaque
        // one, composed. Returns one colour per place to check (two for a gradient: where the
        // text's top and bottom lie).
        function backgroundsOf(item) {
            const layers = []
            const compose = base => layers.reduceRight((c, l) => over(l.color, l.alpha, c), base)
            for (let child = item, at = item.parent; at; child = at, at = at.parent) {
                for (const fill of fillsBeneath(child, at, item)) {
                    if (fill.gradient) {
                        const top = item.mapToItem(fill, 0, 0).y / fill.height
                        const bottom = item.mapToItem(fill, 0, item.height).y / fill.height
                        return [top, bottom].map(p => compose(
                            gradientAt(fill.gradient, Math.max(0, Math.min(1, p)))))
                    }
                    const alpha = fill.color.a * fill.opacity
                    if (alpha >= 0.999)
                        return [compose(fill.color)]
                    if (alpha > 0)
                        layers.push({ color: fill.color, alpha: alpha })
                }
            }
            return [compose(Theme.paleBackground)]
        }

        // The opacity `item` is drawn with: its colour's alpha and every item's opacity up to
        // the root.
        function alphaOf(item) {
            let alpha = item.color.a
            for (let at = item; at; at = at.parent)
                alpha *= at.opacity
            return alpha
        }

        function shown(item) {
            for (let at = item; at; at = at.parent) {
                if (!at.visible)
                    return false
            }
            return true
        }

        // Every text item under `item` that shows: [{text, ratio}] for the worst place of each.
        function texts(item, found) {
            found = found || []
            if (!item || !item.visible || item.enabled === false)
                return found
            const isText = item.text !== undefined && item.color !== undefined && item.font !== undefined
                    && String(item.text).length > 0
            if (isText && shown(item) && item.width > 0) {
                const alpha = alphaOf(item)
                const worst = Math.min(...backgroundsOf(item).map(bg => ratio(over(item.color, alpha, bg), bg)))
                found.push({ text: String(item.text), ratio: worst })
            }
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], found)
            return found
        }

        function checkAll(item, least) {
            const found = texts(item)
            verify(found.length >= least, "found " + found.length + " texts")
            for (const t of found)
                verify(t.ratio >= 4.5, "\"" + t.text + "\" " + t.ratio.toFixed(2) + ":1")
        }

        function openGame(position) {
            stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            verify(TestSupport.setGame(position))
            const screen = Router.push("/game")
            tryCompare(stack, "busy", false)
            waitForItemPolished(screen.board)
            return screen.board
        }

        function test_confirmDialog() {
            const dialog = createTemporaryObject(confirmComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            checkAll(dialog.background.parent, 4)
        }

        function test_dealNumberDialog_data() {
            return [{ tag: "empty", text: "" }, { tag: "refused", text: "-1" }, { tag: "a deal", text: "42" }]
        }

        function test_dealNumberDialog(data) {
            const board = openGame({ tableau: [["K♠", "5♣"], ["K♥", "6♦"]] })
            board.dealDialog.open()
            tryCompare(board.dealDialog, "opened", true)
            board.dealDialog.field.text = data.text
            // Title, placeholder or number, the line under the field, Cancel (Deal when enabled).
            checkAll(board.dealDialog.background.parent, 4)
        }

        function test_overlays_data() {
            return [{ tag: "won", component: winComponent, least: 10 },
                    { tag: "no moves", component: noMovesComponent, least: 5 }]
        }

        function test_overlays(data) {
            const overlay = createTemporaryObject(data.component, root, { width: root.width, height: root.height })
            waitForItemPolished(overlay)
            checkAll(overlay, data.least)
        }

        // The table with its header, footer and a hint's message, with and without "Finish Game".
        function test_table_data() {
            return [
                { tag: "finish game", finish: true,
                  position: { tableau: [["K♥"], ["K♠", "Q♠"]], foundations: [12, 13, 13, 11],
                              moveCount: 40, elapsedSeconds: 65 } },
                { tag: "no move left", finish: false,
                  position: { tableau: [["K♠", "5♣"], ["K♥", "9♦"]], moveCount: 3 } }
            ]
        }

        function test_table(data) {
            const board = openGame(data.position)
            board.input.showHint()
            verify(board.messages.currentText.length > 0)
            // Once it has faded in.
            tryCompare(board.messages.bar, "opacity", 1)
            compare(board.finishButton.visible, data.finish)
            // Clock, moves, progress, the message (and the button).
            checkAll(board, data.finish ? 5 : 4)
        }

        function test_solverBar_data() {
            return [{ tag: "checking", kind: -1 }, { tag: "winnable", kind: SolverNotifier.Winnable },
                    { tag: "no longer winnable", kind: SolverNotifier.NoLongerWinnable, movesAgo: 2 }]
        }

        function test_solverBar(data) {
            const board = openGame({ tableau: [["K♠", "5♣"], ["K♥", "6♦"]], moveCount: 3 })
            const bar = board.solverBar
            bar.kind = data.kind
            bar.text = "Still winnable"
            bar.movesAgo = data.movesAgo ?? 0
            waitForItemPolished(bar)
            checkAll(bar, data.movesAgo ? 2 : 1)
        }

        function test_gameMenu() {
            const board = openGame({ tableau: [["K♠", "5♣"], ["K♥", "6♦"]], moveCount: 3 })
            board.menuSheet.open()
            tryCompare(board.menuSheet, "opened", true)
            checkAll(board.menuSheet.background.parent, 8)
        }

        function test_screens_data() {
            return [{ tag: "main menu", route: "" }, { tag: "settings", route: "/settings" },
                    { tag: "statistics", route: "/statistics" }, { tag: "how to play", route: "/tutorial" }]
        }

        function test_screens(data) {
            stack.push(menuComponent)
            tryCompare(stack, "busy", false)
            const page = data.route.length > 0 ? Router.push(data.route) : stack.currentItem
            tryCompare(stack, "busy", false)
            waitForItemPolished(page)
            checkAll(page, 3)
        }
    }
}
