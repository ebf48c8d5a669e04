pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmar

// "How to Play": the rules, the controls and some strategy, closed by a "Did you know?" box.
Page {
    id: page

    objectName: "tutorialScreen"

    readonly property var sections: [
        {
            key: "Objective",
            title: qsTr("Objective"),
            icon: "filled/flag",
            text: qsTr("Move all 52 cards to the four foundation piles, building each from Ace to King in the same suit.")
        },
        {
            key: "Setup",
            title: qsTr("Setup"),
            icon: "filled/grid_view",
            text: qsTr("All 52 cards are dealt face-up into 13 columns of 4 cards each. Kings are automatically moved to the bottom of their columns at the start.")
        },
        {
            key: "Moving Cards",
            title: qsTr("Moving Cards"),
            icon: "filled/swap_horiz",
            text: qsTr("• Only the top card of each column can be moved\n• Cards can be placed on a card one rank higher (regardless of suit)\n• Example: A 5 can be placed on any 6\n• Empty columns cannot be filled")
        },
        {
            key: "Foundation Piles",
            title: qsTr("Foundation Piles"),
            icon: "filled/layers",
            text: qsTr("• Build foundations from Ace to King\n• Each foundation must be the same suit\n• Only Aces can start a foundation pile\n• Double-tap a card to auto-move to foundation")
        },
        {
            key: "Controls",
            title: qsTr("Controls"),
            icon: "filled/touch_app",
            text: qsTr("• Tap a card to select it\n• Tap a valid destination to move\n• Double-tap to auto-move to foundation\n• Use Undo/Redo buttons to reverse moves")
        },
        {
            key: "Tips & Strategy",
            title: qsTr("Tips & Strategy"),
            icon: "filled/lightbulb",
            text: qsTr("• Focus on exposing Aces and low cards first\n• Try to keep columns with useful cards accessible\n• Remember: empty columns are permanent!\n• Use the Hint button if you're stuck\n• Over 99% of Baker's Dozen games are winnable")
        }
    ]

    // The keys of the game, for the "Keyboard" section after the others: what to press, and
    // what it does. The keys of the commands are read where the shortcuts read them, so the
    // page names the keys of this platform.
    // Each row has a fixed key (its English action) for its objectName.
    readonly property var keyboardRows: [
        { key: "Move the cursor between the columns and the foundations", keys: qsTr("Arrow keys"), action: qsTr("Move the cursor between the columns and the foundations") },
        { key: "Jump to the first or the last column", keys: qsTr("Home, End"), action: qsTr("Jump to the first or the last column") },
        { key: "Tap the card under the cursor: select it, or move the selected card there", keys: qsTr("Space, Return"), action: qsTr("Tap the card under the cursor: select it, or move the selected card there") },
        { key: "Tap columns 1 to 13 straight away: 2 then 3 moves the top card of column 2 onto column 3", keys: qsTr("1 to 9, 0, J, Q, K"), action: qsTr("Tap columns 1 to 13 straight away: 2 then 3 moves the top card of column 2 onto column 3") },
        { key: "Send the card under the cursor to its foundation", keys: "D", action: qsTr("Send the card under the cursor to its foundation") },
        { key: "Close the hint, the solver's answer or the selection; with nothing open, go back", keys: KeySequences.textOf("escape"), action: qsTr("Close the hint, the solver's answer or the selection; with nothing open, go back") },
        { key: "Undo", keys: KeySequences.textOf("undo"), action: qsTr("Undo") },
        { key: "Redo", keys: KeySequences.textOf("redo"), action: qsTr("Redo") },
        { key: "Hint", keys: KeySequences.textOf("hint"), action: qsTr("Hint") },
        { key: "Show a winning move (the solver picks it)", keys: KeySequences.textOf("winningMove"), action: qsTr("Show a winning move (the solver picks it)") },
        { key: "Show Solution: the solver plays a winning line; any key or tap takes over", keys: KeySequences.textOf("showSolution"), action: qsTr("Show Solution: the solver plays a winning line; any key or tap takes over") },
        { key: "Finish Game, when it is shown", keys: KeySequences.textOf("finish"), action: qsTr("Finish Game, when it is shown") },
        { key: "New game (asks first)", keys: KeySequences.textOf("newGame"), action: qsTr("New game (asks first)") },
        { key: "Restart the deal (asks first)", keys: KeySequences.textOf("restartDeal"), action: qsTr("Restart the deal (asks first)") },
        { key: "Larger cards; smaller cards; the usual size",
          //: The three zoom keys, in the order of the action beside them.
          keys: qsTr("%1; %2; %3").arg(KeySequences.textOf("zoomIn")).arg(KeySequences.textOf("zoomOut"))
                                  .arg(KeySequences.textOf("zoomReset")),
          action: qsTr("Larger cards; smaller cards; the usual size") },
        { key: "Game menu", keys: KeySequences.textOf("gameMenu"), action: qsTr("Game menu") },
        { key: "How to play", keys: KeySequences.textOf("help"), action: qsTr("How to play") },
        { key: "Back", keys: KeySequences.textOf("back"), action: qsTr("Back") },
        { key: "Quit (an unfinished game is saved)", keys: KeySequences.textOf("quit"), action: qsTr("Quit (an unfinished game is saved)") },
        { key: "Move between buttons and switches; Space or Return presses the one marked", keys: qsTr("Tab, Shift+Tab"), action: qsTr("Move between buttons and switches; Space or Return presses the one marked") },
        { key: "Scroll this page", keys: qsTr("Up, Down, Page Up, Page Down"), action: qsTr("Scroll this page") }
    ]

    // Scrolls the page by `dy` pixels, within its ends.
    function scrollBy(dy: real): void {
        flick.contentY = Math.max(0, Math.min(flick.contentY + dy,
                                              flick.contentHeight - flick.height))
    }

    Component.onCompleted: flick.forceActiveFocus(Qt.OtherFocusReason)
    StackView.onActivated: flick.forceActiveFocus(Qt.OtherFocusReason)

    header: ScreenTitleBar {
        //: Title of the help screen.
        title: qsTr("How to Play")
        onBackClicked: Router.pop()
    }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.deepTeal }
            GradientStop { position: 1; color: Theme.darkBlue }
        }
    }

    Flickable {
        id: flick
        objectName: "tutorialList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }
        // The arrow keys and Page Up and Page Down scroll the page.
        focus: true
        activeFocusOnTab: true
        Keys.onPressed: event => {
            const pageStep = Math.max(40, flick.height - 48)
            switch (event.key) {
            case Qt.Key_Up: page.scrollBy(-48); break
            case Qt.Key_Down: page.scrollBy(48); break
            case Qt.Key_PageUp: page.scrollBy(-pageStep); break
            case Qt.Key_PageDown: page.scrollBy(pageStep); break
            case Qt.Key_Home: page.scrollBy(-flick.contentHeight); break
            case Qt.Key_End: page.scrollBy(flick.contentHeight); break
            default: return
            }
            event.accepted = true
        }

        Column {
            id: body
            x: 16
            y: 16
            width: flick.width - 32

            Repeater {
                model: page.sections

                // One section card: icon and title in mint, then the text.
                Item {
                    id: section
                    required property var modelData
                    objectName: "section:" + modelData.key
                    readonly property alias bodyText: sectionText
                    width: body.width
                    height: card.height + 16

                    Rectangle {
                        id: card
                        width: parent.width
                        height: sectionColumn.implicitHeight + 32
                        radius: 12
                        color: Theme.tealWash

                        Column {
                            id: sectionColumn
                            x: 16
                            y: 16
                            width: parent.width - 32
                            spacing: 12

                            Row {
                                spacing: 12
                                TintedIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: section.modelData.icon
                                    color: Theme.mint
                                    size: 24
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: section.modelData.title
                                    color: Theme.mintOnDark
                                    font.pixelSize: 20
                                    font.weight: Font.Bold
                                }
                            }
                            Label {
                                id: sectionText
                                width: parent.width
                                text: section.modelData.text
                                color: Theme.lightText
                                font.pixelSize: 16
                                lineHeight: 1.5
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 24 }

            // The closing box.
            Rectangle {
                objectName: "didYouKnow"
                width: body.width
                height: infoColumn.implicitHeight + 32
                radius: 12
                color: Theme.mintWash
                border.width: 1
                border.color: Theme.mint

                Column {
                    id: infoColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8

                    TintedIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "outlined/info"
                        color: Theme.mint
                        size: 32
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        //: Heading of the box at the end of the help.
                        text: qsTr("Did you know?")
                        color: Theme.lightText
                        font.pixelSize: 18
                        font.weight: Font.Bold
                    }
                    Label {
                        objectName: "didYouKnowText"
                        width: parent.width
                        text: qsTr("Baker's Dozen is one of the more skill-based solitaire games. Unlike Klondike, there's no hidden information - all cards are visible from the start!")
                        color: Theme.lightText
                        font.pixelSize: 14
                        lineHeight: 1.4
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                    }
                }
            }

            Item { width: 1; height: 24 }

            // Every key of the game, after the sections above.
            Rectangle {
                objectName: "section:Keyboard"
                width: body.width
                height: keyboardColumn.implicitHeight + 32
                radius: 12
                color: Theme.tealWash

                Column {
                    id: keyboardColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12

                    Row {
                        spacing: 12
                        TintedIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "filled/keyboard"
                            color: Theme.mint
                            size: 24
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            //: Title of the section listing the keys.
                            text: qsTr("Keyboard")
                            color: Theme.mintOnDark
                            font.pixelSize: 20
                            font.weight: Font.Bold
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 6

                        Repeater {
                            model: page.keyboardRows

                            Row {
                                id: keyRow
                                required property var modelData
                                objectName: "keyRow:" + modelData.key
                                width: keyboardColumn.width
                                spacing: 12

                                Label {
                                    width: Math.min(220, keyRow.width * 0.38)
                                    text: keyRow.modelData.keys
                                    color: Theme.lightText
                                    font.pixelSize: 15
                                    font.weight: Font.Bold
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                                Label {
                                    width: keyRow.width - 12 - Math.min(220, keyRow.width * 0.38)
                                    text: keyRow.modelData.action
                                    color: Theme.lightText
                                    font.pixelSize: 15
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
