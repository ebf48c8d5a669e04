import QtQuick
import QtQuick.Controls
import Quillmar

// Laid over the table when the game is won: the trophy, the score and the game's moves, time
// and winning streak, with "Menu" and "Play Again".
EndOfGameOverlay {
    id: overlay

    property int score: 0
    property int moves: 0
    property string timeText: "0:00"
    property int streak: 0
    // "Show Solution" played some of the game's moves: the win earns no score and counts as a
    // game played, not won.
    property bool assisted: false

    signal menuClicked()
    signal playAgainClicked()

    // One figure of the row: its value big, its label small beneath.
    component StatItem: Column {
        id: item

        property string key
        property string label
        property string value

        Label {
            objectName: "statValue:" + item.key
            anchors.horizontalCenter: parent.horizontalCenter
            text: item.value
            color: Theme.lightText
            font.pixelSize: 24
            font.weight: Font.Bold
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: item.label
            color: Theme.lightTextDim
            font.pixelSize: 14
        }
    }

    objectName: "winOverlay"
    //: Left button of the box shown when the game is won: go to the main menu.
    leftText: qsTr("Menu")
    //: Right button of that box: start a new game (a new deal) at once.
    rightText: qsTr("Play Again")
    onLeftClicked: overlay.menuClicked()
    onRightClicked: overlay.playAgainClicked()

    TintedIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "filled/emoji_events"
        color: Theme.mint
        size: 64
    }
    Item { width: 1; height: 16 }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        //: Title of that box.
        text: qsTr("Congratulations!")
        color: Theme.lightText
        font.pixelSize: 28
        font.weight: Font.Bold
    }
    Item { width: 1; height: 8 }
    Label {
        objectName: "scoreText"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: overlay.assisted ? qsTr("Shown by the solver: counted as played, not won")
                                 //: The score of the won game; %1 is the number.
                               : qsTr("Score: %1").arg(overlay.score)
        color: Theme.mintOnDark
        font.pixelSize: overlay.assisted ? 16 : 24
        font.weight: Font.Bold
    }
    Item { width: 1; height: 24 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 32
        StatItem {
            key: "Moves"
            //: Label under the number of moves of the won game (short).
            label: qsTr("Moves")
            value: String(overlay.moves)
        }
        StatItem {
            key: "Time"
            //: Label under the playing time of the won game (short).
            label: qsTr("Time")
            value: overlay.timeText
        }
        StatItem {
            key: "Streak"
            //: Label under the number of games won in a row (short).
            label: qsTr("Streak")
            value: String(overlay.streak)
        }
    }
    Item { width: 1; height: 32 }
}
