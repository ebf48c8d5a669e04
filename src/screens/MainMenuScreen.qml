pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Quillmar

// The first screen: the logo, the title and the buttons that lead to the game and the other
// screens. Right after its first frame it brings back a game left unfinished in an earlier
// run, which shows "Resume Game".
Page {
    id: menu

    objectName: "mainMenuScreen"
    // "New Game?" is asked only when a game would be thrown away. The dialog is made the first
    // time it is asked (null until then), so the menu's first frame waits for none of it.
    property ConfirmDialog newGameDialog: null
    // Set once the restore step has run; it runs once per menu.
    property bool restoreDone: false

    function resumeGame(): void {
        Router.push("/game")
    }

    function startNewGame(): void {
        if (GameNotifier.resumable) {
            if (!menu.newGameDialog)
                menu.newGameDialog = newGameDialogComponent.createObject(menu) as ConfirmDialog
            menu.newGameDialog.open()
        } else {
            launchNewGame()
        }
    }

    function launchNewGame(): void {
        // The game screen deals (and counts) the new game when it sees the reset state.
        GameNotifier.resetToInitial()
        Router.push("/game")
    }

    component MenuButton: AppButton {
        id: button

        property string iconName
        // The width the icon and the whole label ask for: the buttons share the widest one.
        readonly property real naturalWidth: leftPadding + rightPadding + 22 + 8
                                             + Math.ceil(labelMetrics.advanceWidth)

        width: 220
        leftPadding: 24
        rightPadding: 24
        topPadding: 16
        bottomPadding: 16
        font.pixelSize: 16
        font.weight: Font.Medium
        font.capitalization: Font.MixedCase
        Material.elevation: button.pressed ? 8 : 2
        // Tab and Shift+Tab go through the buttons; Space and Return press the focused one.
        focusRadius: 12 + focusGap
        softwareRadius: 12

        contentItem: Item {
            implicitHeight: Math.max(22, children[0].implicitHeight)
            Row {
                anchors.centerIn: parent
                spacing: 8
                TintedIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: button.iconName
                    color: Theme.white
                    size: 22
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, button.availableWidth - 22 - 8)
                    text: button.text
                    font: button.font
                    color: Theme.white
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        TextMetrics {
            id: labelMetrics
            font: button.font
            text: button.text
        }

        background: Rectangle {
            implicitWidth: 220
            implicitHeight: 54
            radius: 12
            color: Theme.deepTeal
            // The resting shadow is drawn with plain rounded rectangles (below); only a pressed
            // button, lifted higher, gets the Material elevation layer. A layer per button
            // costs an offscreen buffer and an effect each before the menu's first frame.
            layer.enabled: button.pressed
            layer.effect: ElevationEffect {
                elevation: button.Material.elevation
            }
            Repeater {
                // Under the software renderer the pressed button keeps them: it has no layer there.
                model: button.pressed && !button.softwareFallback.software ? 0 : 3
                Rectangle {
                    required property int index
                    z: -1
                    x: -index / 2
                    y: 1 + index
                    // A shadow being taken away (the button pressed) has no parent any more.
                    width: parent ? parent.width + index : 0
                    height: parent ? parent.height : 0
                    radius: 12
                    antialiasing: true
                    color: Theme.shadowStep(index)
                }
            }
            Ripple {
                width: parent.width
                height: parent.height
                clipRadius: 12
                pressed: button.pressed
                anchor: button
                active: button.down || button.visualFocus || button.hovered
                color: Theme.rippleOnDark
            }
        }
    }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.deepTeal }
            GradientStop { position: 1; color: Theme.teal }
        }
    }

    // The game's keys that make sense before a game: how to play, and a new game (which asks
    // first when it would throw a game away, as the button does).
    Shortcut {
        sequences: KeySequences.of("help")
        enabled: menu.visible
        onActivated: Router.push("/tutorial")
    }
    Shortcut {
        sequences: KeySequences.of("newGame")
        enabled: menu.visible
        onActivated: menu.startNewGame()
    }

    // The restore step: once, after the first frame that shows this menu.
    Connections {
        target: menu.Window.window
        enabled: !menu.restoreDone
        function onFrameSwapped() {
            menu.restoreDone = true
            GameNotifier.restoreSavedGame()
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: content
            anchors.centerIn: parent
            // 400 wide, or as wide as the title asks in a long language, within the window.
            width: Math.min(flick.width, Math.max(400, title.implicitWidth + 32))

            Image {
                id: logo
                objectName: "logo"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 100
                width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : 100
                sourceSize.height: Math.ceil(100 * Screen.devicePixelRatio)
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: "image://tinted/FFFFFF/assets/images/Octopus.svg"
            }
            Item { width: 1; height: 16 }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                id: title
                width: Math.min(implicitWidth, parent.width - 16)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Quillmar Solitaire")
                font.family: Theme.titleFont
                font.pixelSize: 32
                font.weight: Font.Bold
                font.letterSpacing: 1
                color: Theme.white
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                //: The name of the patience (card game) this is, under the title: thirteen columns of four cards, built down regardless of suit.
                width: Math.min(implicitWidth, parent.width - 16)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Baker's Dozen")
                font.family: Theme.bodyFont
                font.pixelSize: 18
                font.weight: Font.Light
                font.letterSpacing: 2
                color: Theme.cyanOnDark
            }
            Item { width: 1; height: 60 }

            Column {
                id: buttons
                objectName: "menuButtons"

                // Every button as wide as the widest label asks (at least 220), within the page.
                readonly property real buttonWidth: {
                    let widest = 220
                    for (let i = 0; i < children.length; ++i) {
                        const child = children[i]
                        if (child.visible && child.naturalWidth !== undefined)
                            widest = Math.max(widest, Math.ceil(child.naturalWidth))
                    }
                    return Math.min(widest, content.width - 32)
                }

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                MenuButton {
                    width: buttons.buttonWidth
                    objectName: "resumeButton"
                    visible: GameNotifier.resumable
                    //: Main menu button (verb): go back to the unfinished game.
                    text: qsTr("Resume Game")
                    iconName: "filled/play_circle"
                    onClicked: menu.resumeGame()
                }
                MenuButton {
                    width: buttons.buttonWidth
                    objectName: "newGameButton"
                    //: Main menu button, and the confirming button of the 'New Game?' question: start a new game (a new deal).
                    text: qsTr("New Game")
                    iconName: "filled/play_arrow"
                    onClicked: menu.startNewGame()
                }
                MenuButton {
                    width: buttons.buttonWidth
                    objectName: "statisticsButton"
                    //: Main menu button: opens the statistics screen.
                    text: qsTr("Statistics")
                    iconName: "filled/bar_chart"
                    onClicked: Router.push("/statistics")
                }
                MenuButton {
                    width: buttons.buttonWidth
                    objectName: "tutorialButton"
                    //: Main menu button: opens the rules and the help.
                    text: qsTr("How to Play")
                    iconName: "outlined/help_outline"
                    onClicked: Router.push("/tutorial")
                }
                MenuButton {
                    width: buttons.buttonWidth
                    objectName: "settingsButton"
                    //: Main menu button: opens the settings screen.
                    text: qsTr("Settings")
                    iconName: "filled/settings"
                    onClicked: Router.push("/settings")
                }
            }
        }
    }

    Component {
        id: newGameDialogComponent
        ConfirmDialog {
            //: Title of the question asked before a new game replaces the unfinished one.
            title: qsTr("New Game?")
            message: qsTr("Are you sure you want to start a new game? Your current progress will be lost.")
            //: Main menu button, and the confirming button of the 'New Game?' question: start a new game (a new deal).
            confirmText: qsTr("New Game")
            onConfirmed: menu.launchNewGame()
        }
    }
}
