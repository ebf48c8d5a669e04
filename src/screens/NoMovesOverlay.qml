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
    leftText: "Undo"
    leftEnabled: overlay.canUndo
    rightText: "New Game"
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
        text: "No Moves Left"
        color: Theme.lightText
        font.pixelSize: 28
        font.weight: Font.Bold
    }
    Item { width: 1; height: 8 }
    Label {
        objectName: "placedText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: overlay.placedCards + " of 52 cards placed"
        color: Theme.lightTextDim
        font.pixelSize: 16
    }
    Item { width: 1; height: 8 }
    Label {
        objectName: "movesText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: overlay.moves + " moves"
        color: Theme.lightTextDim
        font.pixelSize: 14
    }
    Item { width: 1; height: 32 }
}
