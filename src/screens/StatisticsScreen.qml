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
        return value === undefined || value === null ? "-" : String(value)
    }

    readonly property var cards: [
        {
            heading: "Games",
            items: [
                { label: "Played", value: String(StatisticsNotifier.gamesPlayed) },
                { label: "Won", value: String(StatisticsNotifier.gamesWon) },
                { label: "Win Rate", value: Format.fixed(StatisticsNotifier.winRate, 1) + "%" }
            ]
        },
        {
            heading: "Moves",
            items: [
                { label: "Average", value: anyWon ? Format.fixed(StatisticsNotifier.averageMoves, 1) : "-" },
                { label: "Best", value: optional(StatisticsNotifier.bestMoves) }
            ]
        },
        {
            heading: "Time",
            items: [
                { label: "Average", value: anyWon ? Format.duration(StatisticsNotifier.averageTimeSeconds) : "-" },
                { label: "Best", value: StatisticsNotifier.bestTimeSeconds === undefined || StatisticsNotifier.bestTimeSeconds === null
                                        ? "-" : Format.duration(StatisticsNotifier.bestTimeSeconds) }
            ]
        },
        {
            heading: "Win Streak",
            items: [
                { label: "Current", value: String(StatisticsNotifier.currentStreak) },
                { label: "Best", value: String(StatisticsNotifier.bestStreak) }
            ]
        },
        {
            heading: "Score",
            items: [
                { label: "Average", value: anyWon ? Format.fixed(StatisticsNotifier.averageScore, 0) : "-" },
                { label: "Best", value: optional(StatisticsNotifier.bestScore) },
                { label: "Total", value: String(StatisticsNotifier.totalScore) }
            ]
        }
    ]

    readonly property bool hasLastPlayed: StatisticsNotifier.lastPlayed !== undefined
                                          && StatisticsNotifier.lastPlayed !== null
    readonly property string lastPlayedText: hasLastPlayed
                                             ? "Last played: " + Format.date(StatisticsNotifier.lastPlayed) : ""

    header: ScreenTitleBar {
        title: "Statistics"
        onBackClicked: Router.pop()

        AppToolButton {
            id: resetButton
            objectName: "resetStatisticsButton"
            width: 48
            height: 48
            iconName: "filled/refresh"
            toolTipText: "Reset Statistics"
            onClicked: resetDialog.open()
            Accessible.name: "Reset Statistics"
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
                    objectName: "card:" + modelData.heading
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
                                    objectName: card.modelData.heading + "/" + modelData.label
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
        title: "Reset Statistics"
        message: "Are you sure you want to reset all statistics? This cannot be undone."
        confirmText: "Reset"
        onConfirmed: StatisticsNotifier.resetStatistics()
    }
}
