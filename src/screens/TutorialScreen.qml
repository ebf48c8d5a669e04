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
            title: "Objective",
            icon: "filled/flag",
            text: "Move all 52 cards to the four foundation piles, building each from Ace to King in the same suit."
        },
        {
            title: "Setup",
            icon: "filled/grid_view",
            text: "All 52 cards are dealt face-up into 13 columns of 4 cards each. Kings are automatically moved to the bottom of their columns at the start."
        },
        {
            title: "Moving Cards",
            icon: "filled/swap_horiz",
            text: "• Only the top card of each column can be moved\n"
                + "• Cards can be placed on a card one rank higher (regardless of suit)\n"
                + "• Example: A 5 can be placed on any 6\n"
                + "• Empty columns cannot be filled"
        },
        {
            title: "Foundation Piles",
            icon: "filled/layers",
            text: "• Build foundations from Ace to King\n"
                + "• Each foundation must be the same suit\n"
                + "• Only Aces can start a foundation pile\n"
                + "• Double-tap a card to auto-move to foundation"
        },
        {
            title: "Controls",
            icon: "filled/touch_app",
            text: "• Tap a card to select it\n"
                + "• Tap a valid destination to move\n"
                + "• Double-tap to auto-move to foundation\n"
                + "• Use Undo/Redo buttons to reverse moves"
        },
        {
            title: "Tips & Strategy",
            icon: "filled/lightbulb",
            text: "• Focus on exposing Aces and low cards first\n"
                + "• Try to keep columns with useful cards accessible\n"
                + "• Remember: empty columns are permanent!\n"
                + "• Use the Hint button if you're stuck\n"
                + "• About 75% of Baker's Dozen games are winnable"
        }
    ]

    header: ScreenTitleBar {
        title: "How to Play"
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
                    objectName: "section:" + modelData.title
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
                                    color: Theme.mint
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
                        text: "Did you know?"
                        color: Theme.mint
                        font.pixelSize: 18
                        font.weight: Font.Bold
                    }
                    Label {
                        objectName: "didYouKnowText"
                        width: parent.width
                        text: "Baker's Dozen is one of the more skill-based solitaire games. Unlike Klondike, there's no hidden information - all cards are visible from the start!"
                        color: Theme.lightText
                        font.pixelSize: 14
                        lineHeight: 1.4
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
