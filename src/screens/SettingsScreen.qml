import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quillmar

// Sound effects and music on or off, card slides on or off, and the way back to the defaults.
// Everything shown comes from the settings and preferences controllers, and every action goes
// to them.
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
        color: tap.pressed ? Theme.cardPressed : Theme.white
        border.color: Theme.cardEdge
        Accessible.role: Accessible.CheckBox
        Accessible.name: row.title
        Accessible.description: row.subtitle
        Accessible.checkable: true
        Accessible.checked: row.on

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
            AppSwitch {
                id: toggle
                // The switch never flips itself: it shows the controller's value, and a click
                // asks the controller for the other one.
                checkable: false
                checked: row.on
                Material.accent: Theme.teal
                Accessible.name: row.title
                onClicked: row.switched(!row.on)
            }
        }

        // The focus of the switch marks its whole card.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            visible: toggle.visualFocus
            radius: row.radius + 3
            color: Theme.none
            border.width: 2
            border.color: Theme.deepTeal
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
                objectName: "audioHeading"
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
                objectName: "tableHeading"
                text: "Table"
                color: Theme.deepTeal
                font.pixelSize: 20
                font.weight: Font.Bold
                bottomPadding: 8
            }
            SwitchRow {
                objectName: "animateRow"
                title: "Animate card moves"
                subtitle: "Slide cards to their new place"
                on: PreferencesNotifier.animateMoves
                onSwitched: value => PreferencesNotifier.animateMoves = value
            }
            SwitchRow {
                objectName: "fitRow"
                title: "Cards fit the window"
                subtitle: "Cards grow with the window's width and height ("
                          + KeySequences.textOf("zoomIn").split(", ")[0] + ", "
                          + KeySequences.textOf("zoomOut") + " and "
                          + KeySequences.textOf("zoomReset") + " zoom)"
                on: PreferencesNotifier.cardsFitWindow
                onSwitched: value => PreferencesNotifier.cardsFitWindow = value
            }
            SwitchRow {
                objectName: "cornerSuitsRow"
                title: "Suit in the corners"
                subtitle: "Every card shows its suit beside the rank, also in a closed fan"
                on: PreferencesNotifier.cornerSuits
                onSwitched: value => PreferencesNotifier.cornerSuits = value
            }
            SwitchRow {
                objectName: "fourColourRow"
                title: "Four-colour suits"
                subtitle: "Hearts red, diamonds blue, clubs green, spades black"
                on: PreferencesNotifier.fourColourSuits
                onSwitched: value => PreferencesNotifier.fourColourSuits = value
            }
            Item { width: 1; height: 16 }
            Label {
                objectName: "gameHeading"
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
            SwitchRow {
                objectName: "warnLostWinRow"
                title: "Warn when a move loses the win"
                subtitle: "The solver checks each move in the background"
                on: PreferencesNotifier.warnLostWin
                onSwitched: value => PreferencesNotifier.warnLostWin = value
            }
            Item { width: 1; height: 24 }
            AppButton {
                id: resetDefaultsButton
                objectName: "resetButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Reset to Defaults"
                flat: true
                font.capitalization: Font.MixedCase
                font.weight: Font.Medium
                Material.foreground: Theme.deepTeal
                focusInk: Theme.deepTeal
                focusGap: -4
                onClicked: resetDialog.open()
            }
        }
    }

    ConfirmDialog {
        id: resetDialog
        title: "Reset Settings"
        message: "Are you sure you want to reset all settings to defaults?"
        confirmText: "Reset"
        onConfirmed: {
            SettingsNotifier.resetToDefaults()
            PreferencesNotifier.resetTableOptions()
        }
    }
}
