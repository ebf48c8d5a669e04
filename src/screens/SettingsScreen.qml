import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quillmar

// Sound effects and music on or off, and the way back to the default settings. Everything
// shown comes from the settings controller, and every action goes to it.
Page {
    id: page

    objectName: "settingsScreen"
    readonly property alias resetDialog: resetDialog

    component SwitchRow: Rectangle {
        id: row

        property string title
        property string subtitle
        property bool on
        readonly property alias toggle: toggle

        // Asked to change to `value`; the switch follows once the controller publishes it.
        signal switched(bool value)

        width: parent ? parent.width : 0
        implicitHeight: content.implicitHeight + 24
        radius: 12
        color: tap.pressed ? "#F3F7FA" : "#FFFFFF"
        border.color: "#DDE7EE"

        TapHandler {
            id: tap
            onTapped: row.switched(!row.on)
        }

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 12
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Label {
                    text: row.title
                    color: Theme.onPale
                    font.pixelSize: 16
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }
                Label {
                    text: row.subtitle
                    color: Theme.onPaleDim
                    font.pixelSize: 14
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
            }
            Switch {
                id: toggle
                // The switch never flips itself: it shows the controller's value, and a click
                // asks the controller for the other one.
                checkable: false
                checked: row.on
                Material.accent: Theme.teal
                onClicked: row.switched(!row.on)
            }
        }
    }

    header: ScreenTitleBar {
        title: "Settings"
        onBackClicked: Router.pop()
    }

    background: Rectangle { color: Theme.paleBackground }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: list.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: list
            x: (flick.width - width) / 2
            y: 16
            width: Math.min(flick.width - 32, 720)
            spacing: 8

            Label {
                text: "Audio"
                color: Theme.deepTeal
                font.pixelSize: 20
                font.weight: Font.Bold
                bottomPadding: 8
            }
            SwitchRow {
                objectName: "soundRow"
                title: "Sound Effects"
                subtitle: "Play sounds for card movements"
                on: SettingsNotifier.soundEnabled
                onSwitched: value => SettingsNotifier.setSoundEnabled(value)
            }
            SwitchRow {
                objectName: "musicRow"
                title: "Music"
                subtitle: "Play background music"
                on: SettingsNotifier.musicEnabled
                onSwitched: value => SettingsNotifier.setMusicEnabled(value)
            }
            Item { width: 1; height: 16 }
            Label {
                text: "Game"
                color: Theme.deepTeal
                font.pixelSize: 20
                font.weight: Font.Bold
                bottomPadding: 8
            }
            SwitchRow {
                objectName: "winnableRow"
                title: "Winnable deals only"
                subtitle: "New deals are checked by the solver first"
                on: PreferencesNotifier.winnableDealsOnly
                onSwitched: value => PreferencesNotifier.winnableDealsOnly = value
            }
            Item { width: 1; height: 24 }
            Button {
                objectName: "resetButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Reset to Defaults"
                flat: true
                font.capitalization: Font.MixedCase
                font.weight: Font.Medium
                Material.foreground: Theme.deepTeal
                onClicked: resetDialog.open()
            }
        }
    }

    ConfirmDialog {
        id: resetDialog
        title: "Reset Settings"
        message: "Are you sure you want to reset all settings to defaults?"
        confirmText: "Reset"
        onConfirmed: SettingsNotifier.resetToDefaults()
    }
}
