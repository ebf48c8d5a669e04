pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quillmar

// The lifetime statistics in five cards, the day of the last deal, and the way to erase them.
// Every value is formatted from the statistics controller each time it publishes.
Page {
    id: page

    objectName: "statisticsScreen"
    readonly property alias resetDialog: resetDialog
    readonly property alias resetButton: resetButton

    readonly property bool anyWon: StatisticsNotifier.gamesWon > 0

    function optional(value: var): string {
        return value === undefined || value === null ? qsTr("-") : String(value)
    }

    // Each card and each figure has a fixed key for its objectName; only the shown text is
    // translated.
    readonly property var cards: [
        {
            key: "Games",
            //: Heading of the card with the numbers of games.
            heading: qsTr("Games"),
            items: [
                //: Label under the number of games played (short: about 12 characters).
                { key: "Played", label: qsTr("Played"), value: String(StatisticsNotifier.gamesPlayed) },
                //: Label under the number of games won (short: about 12 characters).
                { key: "Won", label: qsTr("Won"), value: String(StatisticsNotifier.gamesWon) },
                //: Label under the share of games won (short: about 12 characters).
                { key: "Win Rate", label: qsTr("Win Rate"),
                  //: A percentage; %1 is the number ("12.5").
                  value: qsTr("%1%").arg(Format.decimal(StatisticsNotifier.winRate, 1)) }
            ]
        },
        {
            key: "Moves",
            //: Heading of the card with the moves of won games.
            heading: qsTr("Moves"),
            items: [
                //: Label under an average (short: about 12 characters).
                { key: "Average", label: qsTr("Average"),
                  //: Shown where there is no value yet.
                  value: anyWon ? Format.decimal(StatisticsNotifier.averageMoves, 1) : qsTr("-") },
                //: Label under the best (lowest or highest) figure (short: about 12 characters).
                { key: "Best", label: qsTr("Best"), value: optional(StatisticsNotifier.bestMoves) }
            ]
        },
        {
            key: "Time",
            //: Heading of the card with the playing times of won games.
            heading: qsTr("Time"),
            items: [
                { key: "Average", label: qsTr("Average"),
                  value: anyWon ? Format.duration(StatisticsNotifier.averageTimeSeconds) : qsTr("-") },
                { key: "Best", label: qsTr("Best"),
                  value: StatisticsNotifier.bestTimeSeconds === undefined || StatisticsNotifier.bestTimeSeconds === null
                         ? qsTr("-") : Format.duration(StatisticsNotifier.bestTimeSeconds) }
            ]
        },
        {
            key: "Win Streak",
            //: Heading of the card with the runs of games won in a row.
            heading: qsTr("Win Streak"),
            items: [
                //: Label under the current run of wins (short: about 12 characters).
                { key: "Current", label: qsTr("Current"), value: String(StatisticsNotifier.currentStreak) },
                { key: "Best", label: qsTr("Best"), value: String(StatisticsNotifier.bestStreak) }
            ]
        },
        {
            key: "Score",
            //: Heading of the card with the scores of won games.
            heading: qsTr("Score"),
            items: [
                { key: "Average", label: qsTr("Average"),
                  value: anyWon ? Format.decimal(StatisticsNotifier.averageScore, 0) : qsTr("-") },
                { key: "Best", label: qsTr("Best"), value: optional(StatisticsNotifier.bestScore) },
                //: Label under the sum of all scores (short: about 12 characters).
                { key: "Total", label: qsTr("Total"), value: String(StatisticsNotifier.totalScore) }
            ]
        }
    ]

    readonly property bool hasLastPlayed: StatisticsNotifier.lastPlayed !== undefined
                                          && StatisticsNotifier.lastPlayed !== null
    readonly property string lastPlayedText: hasLastPlayed
                                             //: Under the statistics; %1 is the date of the last deal.
                                             ? qsTr("Last played: %1").arg(Format.date(StatisticsNotifier.lastPlayed)) : ""

    header: ScreenTitleBar {
        //: Title of the statistics screen.
        title: qsTr("Statistics")
        onBackClicked: Router.pop()

        AppToolButton {
            id: resetButton
            objectName: "resetStatisticsButton"
            width: 48
            height: 48
            iconName: "filled/refresh"
            //: Tooltip and accessible name of the button at the top right, and the title of the question it asks: erase all statistics.
            toolTipText: qsTr("Reset Statistics")
            onClicked: resetDialog.open()
            //: Tooltip and accessible name of the button at the top right, and the title of the question it asks: erase all statistics.
            Accessible.name: qsTr("Reset Statistics")
        }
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
            spacing: 16

            Repeater {
                model: page.cards

                // One card: the heading, then its items side by side, spread evenly.
                Rectangle {
                    id: card
                    required property var modelData
                    objectName: "card:" + modelData.key
                    width: list.width
                    height: cardColumn.implicitHeight + 32
                    radius: 12
                    color: Theme.white
                    border.color: Theme.cardEdge

                    Column {
                        id: cardColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12

                        Label {
                            text: card.modelData.heading
                            color: Theme.onPale
                            font.pixelSize: 16
                            font.weight: Font.Bold
                        }
                        RowLayout {
                            width: parent.width
                            spacing: 8
                            Repeater {
                                model: card.modelData.items
                                ColumnLayout {
                                    id: item
                                    required property var modelData
                                    objectName: card.modelData.key + "/" + modelData.key
                                    readonly property string valueText: valueLabel.text
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    spacing: 2

                                    Label {
                                        id: valueLabel
                                        Layout.fillWidth: true
                                        horizontalAlignment: Text.AlignHCenter
                                        text: item.modelData.value
                                        color: Theme.deepTeal
                                        font.pixelSize: 24
                                        font.weight: Font.Bold
                                        // A long figure ("100.0%" in three narrow columns)
                                        // gets smaller before it would be cut.
                                        fontSizeMode: Text.HorizontalFit
                                        minimumPixelSize: 14
                                        elide: Text.ElideRight
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        horizontalAlignment: Text.AlignHCenter
                                        text: item.modelData.label
                                        color: Theme.onPaleDim
                                        font.pixelSize: 12
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Item {
                width: 1
                height: 8
                visible: page.hasLastPlayed
            }
            Label {
                objectName: "lastPlayed"
                visible: page.hasLastPlayed
                width: list.width
                horizontalAlignment: Text.AlignHCenter
                text: page.lastPlayedText
                color: Theme.onPaleDim
                font.pixelSize: 14
            }
            // How games that the solver played count.
            Label {
                objectName: "statisticsHelp"
                width: list.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("A game won after Show Solution has played any of its moves counts as played, not won: it ends the winning streak and adds no score.")
                color: Theme.onPaleDim
                font.pixelSize: 14
            }
        }
    }

    ConfirmDialog {
        id: resetDialog
        //: Tooltip and accessible name of the button at the top right, and the title of the question it asks: erase all statistics.
        title: qsTr("Reset Statistics")
        message: qsTr("Are you sure you want to reset all statistics? This cannot be undone.")
        //: Confirming button of that question (verb).
        confirmText: qsTr("Reset")
        onConfirmed: StatisticsNotifier.resetStatistics()
    }
}
