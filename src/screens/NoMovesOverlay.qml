import QtQuick
import QtQuick.Controls
import Quillmar

// Laid over the table when no column's top card can move: how far the game got, with "Undo"
// (only while there is a move to take back) and "New Game".
EndOfGameOverlay {
    id: overlay

    property int placedCards: 0
    property int moves: 0
    property bool canUndo: false

    signal undoClicked()
    signal newGameClicked()

    objectName: "noMovesOverlay"
    //: Left button of the box shown when no move is left: take back the last move (verb).
    leftText: qsTr("Undo")
    leftEnabled: overlay.canUndo
    //: Right button of that box: start a new game at once.
    rightText: qsTr("New Game")
    onLeftClicked: overlay.undoClicked()
    onRightClicked: overlay.newGameClicked()

    TintedIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "filled/block"
        color: Theme.lightText
        size: 64
    }
    Item { width: 1; height: 16 }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        //: Title of that box: no column's top card can move any more.
        text: qsTr("No Moves Left")
        color: Theme.lightText
        font.pixelSize: 28
        font.weight: Font.Bold
    }
    Item { width: 1; height: 8 }
    Label {
        objectName: "placedText"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        //: How many cards reached the foundations.
        text: qsTr("%n of 52 cards placed", "", overlay.placedCards)
        color: Theme.lightTextDim
        font.pixelSize: 16
    }
    Item { width: 1; height: 8 }
    Label {
        objectName: "movesText"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        //: How many moves the game took.
        text: qsTr("%n moves", "", overlay.moves)
        color: Theme.lightTextDim
        font.pixelSize: 14
    }
    Item { width: 1; height: 32 }
}
