import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

Item {
    id: root
    width: 700
    height: 1000

    Component {
        id: statisticsComponent
        StatisticsScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "StatisticsScreen"
        when: windowShown

        property Item page

        readonly property var allZero: ({
            "Games/Played": "0", "Games/Won": "0", "Games/Win Rate": "0.0%",
            "Moves/Average": "-", "Moves/Best": "-",
            "Time/Average": "-", "Time/Best": "-",
            "Win Streak/Current": "0", "Win Streak/Best": "0",
            "Score/Average": "-", "Score/Best": "-", "Score/Total": "0"
        })

        function init() {
            TestSupport.resetControllers()
            failOnWarning(/.?/)
        }

        function open() {
            page = createTemporaryObject(statisticsComponent, root)
            waitForItemPolished(page)
        }

        function today() {
            const d = new Date()
            return (d.getMonth() + 1) + "/" + d.getDate() + "/" + d.getFullYear()
        }

        function shown(name) {
            const item = findChild(page, name)
            verify(item, name)
            return item.valueText
        }

        function lastPlayedLine() {
            const line = findChild(page, "lastPlayed")
            return line.visible ? line.text : null
        }

        function play(games) {
            for (const game of games) {
                StatisticsNotifier.recordGameStarted()
                if (game.won)
                    StatisticsNotifier.recordWin(game.moves, game.seconds)
                else if (game.lost)
                    StatisticsNotifier.recordLoss()
            }
        }

        function test_values_data() {
            const won = (moves, seconds) => ({ won: true, moves: moves, seconds: seconds })
            return [
                { tag: "all zero", games: [], expected: allZero, lastPlayed: false },
                {
                    tag: "one win in 80 moves and 200 s", games: [won(80, 200)], lastPlayed: true,
                    expected: {
                        "Games/Played": "1", "Games/Won": "1", "Games/Win Rate": "100.0%",
                        "Moves/Average": "80.0", "Moves/Best": "80",
                        "Time/Average": "3:20", "Time/Best": "3:20",
                        "Win Streak/Current": "1", "Win Streak/Best": "1",
                        "Score/Average": "1680", "Score/Best": "1680", "Score/Total": "1680"
                    }
                },
                {
                    tag: "three wins in 200 moves and 200 s", lastPlayed: true,
                    games: [won(70, 70), won(70, 70), won(60, 60)],
                    expected: {
                        "Games/Played": "3", "Games/Won": "3", "Games/Win Rate": "100.0%",
                        "Moves/Average": "66.7", "Moves/Best": "60",
                        "Time/Average": "1:06", "Time/Best": "1:00",
                        "Win Streak/Current": "3", "Win Streak/Best": "3"
                    }
                },
                {
                    tag: "one won of sixteen", lastPlayed: true,
                    games: [won(80, 200)].concat(new Array(15).fill({})),
                    expected: { "Games/Played": "16", "Games/Won": "1", "Games/Win Rate": "6.3%" }
                },
                {
                    tag: "started but not finished", games: [{}], lastPlayed: true,
                    expected: Object.assign({}, allZero, { "Games/Played": "1" })
                },
                {
                    tag: "a loss after a win ends the streak", lastPlayed: true,
                    games: [won(80, 200), { lost: true }],
                    expected: {
                        "Games/Played": "2", "Games/Won": "1", "Games/Win Rate": "50.0%",
                        "Win Streak/Current": "0", "Win Streak/Best": "1", "Moves/Best": "80"
                    }
                },
            ]
        }

        function test_values(data) {
            play(data.games)
            open()
            for (const name in data.expected)
                compare(shown(name), data.expected[name], name)
            compare(lastPlayedLine(), data.lastPlayed ? "Last played: " + today() : null)
        }

        function test_redrawsWhenTheControllerPublishes() {
            open()
            compare(lastPlayedLine(), null)
            play([{ won: true, moves: 80, seconds: 200 }])
            compare(shown("Games/Played"), "1")
            compare(shown("Score/Total"), "1680")
            compare(lastPlayedLine(), "Last played: " + today())
        }

        function test_resetDialog_data() {
            return [
                { tag: "Cancel", action: "cancel", resets: false },
                { tag: "tap outside", action: "outside", resets: false },
                { tag: "Esc", action: "escape", resets: false },
                { tag: "Reset", action: "confirm", resets: true },
            ]
        }

        function test_resetDialog(data) {
            play([{ won: true, moves: 80, seconds: 200 }])
            open()
            compare(page.resetButton.toolTip.text, "Reset Statistics")
            mouseClick(page.resetButton)
            const dialog = page.resetDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Reset Statistics")
            compare(dialog.message, "Are you sure you want to reset all statistics? This cannot be undone.")
            compare(dialog.cancelButton.text, "Cancel")
            compare(dialog.confirmButton.text, "Reset")

            if (data.action === "cancel")
                mouseClick(dialog.cancelButton)
            else if (data.action === "outside")
                mouseClick(root, 4, root.height - 4)
            else if (data.action === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(dialog.confirmButton)
            tryCompare(dialog, "visible", false)

            if (data.resets) {
                for (const name in allZero)
                    compare(shown(name), allZero[name], name)
                compare(lastPlayedLine(), null)
                compare(StatisticsNotifier.gamesPlayed, 0)
            } else {
                compare(shown("Games/Played"), "1")
                compare(shown("Score/Best"), "1680")
                compare(lastPlayedLine(), "Last played: " + today())
            }
        }
    }
}
