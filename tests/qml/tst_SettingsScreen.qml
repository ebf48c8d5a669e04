import QtQuick
import QtQuick.Controls
import QtTest
import Quillmar
import QuillmarTest

Item {
    id: root
    width: 600
    // Tall enough for every row, the language list and the reset button.
    height: 1200

    Component {
        id: settingsComponent
        SettingsScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "SettingsScreen"
        when: windowShown

        property Item page

        function init() {
            TestSupport.resetControllers()
            page = createTemporaryObject(settingsComponent, root)
            waitForItemPolished(page)
            // The rows lay out their switches in a later polish pass.
            for (const name of ["soundRow", "musicRow", "animateRow"])
                waitForItemPolished(findChild(page, name).toggle.parent)
            failOnWarning(/.?/)
        }

        function row(name) {
            const found = findChild(page, name)
            verify(found, name)
            return found
        }

        function test_defaults() {
            compare(row("soundRow").title, "Sound Effects")
            compare(row("soundRow").subtitle, "Play sounds for card movements")
            compare(row("musicRow").title, "Music")
            compare(row("musicRow").subtitle, "Play background music")
            compare(row("soundRow").toggle.checked, true)
            compare(row("musicRow").toggle.checked, false)
        }

        // Each row sits under the heading of its section, in this order: Audio, Table, Game.
        function test_sections() {
            const order = ["audioHeading", "soundRow", "musicRow", "tableHeading", "animateRow",
                           "fitRow", "cornerSuitsRow", "fourColourRow", "gameHeading", "winnableRow"]
            const ys = order.map(name => row(name).mapToItem(page, 0, 0).y)
            for (let i = 1; i < ys.length; ++i)
                verify(ys[i] > ys[i - 1], order[i] + " below " + order[i - 1])
            compare(row("audioHeading").text, "Audio")
            compare(row("tableHeading").text, "Table")
            compare(row("gameHeading").text, "Game")
        }

        function test_switchCallsTheController_data() {
            return [
                { tag: "sound switch", row: "soundRow", key: "soundEnabled", from: true, onSwitch: true },
                { tag: "sound row", row: "soundRow", key: "soundEnabled", from: true, onSwitch: false },
                { tag: "music switch", row: "musicRow", key: "musicEnabled", from: false, onSwitch: true },
                { tag: "music row", row: "musicRow", key: "musicEnabled", from: false, onSwitch: false },
            ]
        }

        function test_switchCallsTheController(data) {
            const r = row(data.row)
            const target = data.onSwitch ? r.toggle : r
            const other = data.row === "soundRow" ? row("musicRow") : row("soundRow")
            const otherBefore = other.toggle.checked

            for (const expected of [!data.from, data.from]) {
                if (data.onSwitch)
                    mouseClick(target)
                else
                    mouseClick(target, 24, target.height / 2)
                compare(SettingsNotifier[data.key], expected)
                compare(r.toggle.checked, expected, "the switch shows the controller's value")
                const stored = JSON.parse(TestSupport.storedText("settings"))
                compare(stored[data.key], expected)
                compare(other.toggle.checked, otherBefore)
            }
        }

        function test_switchFollowsTheController() {
            SettingsNotifier.setMusicEnabled(true)
            compare(row("musicRow").toggle.checked, true)
            SettingsNotifier.setSoundEnabled(false)
            compare(row("soundRow").toggle.checked, false)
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
            mouseClick(row("soundRow").toggle)
            mouseClick(row("musicRow").toggle)
            compare(SettingsNotifier.soundEnabled, false)
            compare(SettingsNotifier.musicEnabled, true)

            mouseClick(findChild(page, "resetButton"))
            const dialog = page.resetDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Reset Settings")
            compare(dialog.message, "Are you sure you want to reset all settings to defaults?")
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

            compare(SettingsNotifier.soundEnabled, data.resets)
            compare(SettingsNotifier.musicEnabled, !data.resets)
            compare(row("soundRow").toggle.checked, data.resets)
            compare(row("musicRow").toggle.checked, !data.resets)
        }
    }
}
