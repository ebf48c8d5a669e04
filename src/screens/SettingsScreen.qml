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
    readonly property alias languageBox: languageBox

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
                    // A long title takes a second line in a narrow window.
                    wrapMode: Text.Wrap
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
        //: Title of the settings screen.
        title: qsTr("Settings")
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
                //: Heading of the sound and music section.
                text: qsTr("Audio")
                color: Theme.deepTeal
                font.pixelSize: 20
                font.weight: Font.Bold
                bottomPadding: 8
            }
            SwitchRow {
                objectName: "soundRow"
                //: Title of a switch (one line, cut off beyond about 30 characters at the smallest window).
                title: qsTr("Sound Effects")
                subtitle: qsTr("Play sounds for card movements")
                on: SettingsNotifier.soundEnabled
                onSwitched: value => SettingsNotifier.setSoundEnabled(value)
            }
            SwitchRow {
                objectName: "musicRow"
                //: Title of a switch (one line: about 30 characters at most).
                title: qsTr("Music")
                //: Explanation under the 'Music' switch (wraps).
                subtitle: qsTr("Play background music")
                on: SettingsNotifier.musicEnabled
                onSwitched: value => SettingsNotifier.setMusicEnabled(value)
            }
            Item { width: 1; height: 16 }
            Label {
                objectName: "tableHeading"
                //: Heading of the section about how the cards look and move: the card table (the playing area), not a table of data.
                text: qsTr("Table")
                color: Theme.deepTeal
                font.pixelSize: 20
                font.weight: Font.Bold
                bottomPadding: 8
            }
            SwitchRow {
                objectName: "animateRow"
                //: Title of a switch: cards slide to their new place instead of jumping there.
                title: qsTr("Animate card moves")
                subtitle: qsTr("Slide cards to their new place")
                on: PreferencesNotifier.animateMoves
                onSwitched: value => PreferencesNotifier.animateMoves = value
            }
            SwitchRow {
                objectName: "fitRow"
                title: qsTr("Cards fit the window")
                //: Explanation under the switch; %1, %2 and %3 are the keys that zoom in, out and back.
                subtitle: qsTr("Cards grow with the window's width and height (%1, %2 and %3 zoom)")
                          .arg(KeySequences.textOf("zoomIn").split(", ")[0]).arg(KeySequences.textOf("zoomOut"))
                          .arg(KeySequences.textOf("zoomReset"))
                on: PreferencesNotifier.cardsFitWindow
                onSwitched: value => PreferencesNotifier.cardsFitWindow = value
            }
            SwitchRow {
                objectName: "cornerSuitsRow"
                title: qsTr("Suit in the corners")
                subtitle: qsTr("Every card shows its suit beside the rank, also in a closed fan")
                on: PreferencesNotifier.cornerSuits
                onSwitched: value => PreferencesNotifier.cornerSuits = value
            }
            SwitchRow {
                objectName: "fourColourRow"
                //: Title of a switch: each suit in its own colour.
                title: qsTr("Four-colour suits")
                subtitle: qsTr("Hearts red, diamonds blue, clubs green, spades black")
                on: PreferencesNotifier.fourColourSuits
                onSwitched: value => PreferencesNotifier.fourColourSuits = value
            }
            Item { width: 1; height: 16 }
            Label {
                objectName: "gameHeading"
                //: Heading of the section about how games are dealt and checked.
                text: qsTr("Game")
                color: Theme.deepTeal
                font.pixelSize: 20
                font.weight: Font.Bold
                bottomPadding: 8
            }
            SwitchRow {
                objectName: "winnableRow"
                //: Title of a switch: every new game is a deal (noun: an arrangement of the cards) that can be won.
                title: qsTr("Winnable deals only")
                subtitle: qsTr("New deals are checked by the solver first")
                on: PreferencesNotifier.winnableDealsOnly
                onSwitched: value => PreferencesNotifier.winnableDealsOnly = value
            }
            SwitchRow {
                objectName: "warnLostWinRow"
                title: qsTr("Warn when a move loses the win")
                subtitle: qsTr("The solver checks each move in the background")
                on: PreferencesNotifier.warnLostWin
                onSwitched: value => PreferencesNotifier.warnLostWin = value
            }
            Item { width: 1; height: 16 }
            Label {
                objectName: "languageHeading"
                //: Heading of the section where the game's language is chosen.
                text: qsTr("Language")
                color: Theme.deepTeal
                font.pixelSize: 20
                font.weight: Font.Bold
                bottomPadding: 8
            }
            // The system's language first, then each language the game speaks in its own name.
            Rectangle {
                width: parent.width
                implicitHeight: languageBox.implicitHeight + 16
                radius: 12
                color: Theme.white
                border.color: Theme.cardEdge

                ComboBox {
                    id: languageBox

                    readonly property var choices: {
                        //: The first entry of the language list: follow the computer's language.
                        const list = [{ code: "", name: qsTr("System default") }]
                        for (const language of LanguageNotifier.languages)
                            list.push(language)
                        return list
                    }

                    objectName: "languageBox"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    model: choices
                    textRole: "name"
                    valueRole: "code"
                    currentIndex: choices.findIndex(choice => choice.code === LanguageNotifier.language)
                    flat: true
                    Material.foreground: Theme.onPale
                    Accessible.name: qsTr("Language")
                    onActivated: index => LanguageNotifier.language = choices[index].code
                }
            }
            Item { width: 1; height: 24 }
            AppButton {
                id: resetDefaultsButton
                objectName: "resetButton"
                anchors.horizontalCenter: parent.horizontalCenter
                //: Flat button at the end of the settings: puts every setting back to how it was at first.
                text: qsTr("Reset to Defaults")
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
        //: Title of the question asked before resetting the settings.
        title: qsTr("Reset Settings")
        message: qsTr("Are you sure you want to reset all settings to defaults?")
        //: Confirming button of that question (verb).
        confirmText: qsTr("Reset")
        onConfirmed: {
            SettingsNotifier.resetToDefaults()
            PreferencesNotifier.resetTableOptions()
        }
    }
}
