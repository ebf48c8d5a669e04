import QtQuick
import Quillmar

// The table's footer band: the number of moves made and how many of the 52 cards are on the
// foundations.
Row {
    id: footer

    // The game controller whose counts show (nothing while none is set).
    property var game: null

    objectName: "footer"
    height: 32
    Accessible.role: Accessible.StatusBar
    Accessible.name: "Moves: " + (footer.game ? footer.game.moveCount : 0) + ", "
                     + (footer.game ? footer.game.totalFoundationCards : 0)
                     + " of 52 cards on the foundations"
    topPadding: 4
    spacing: 16

    Text {
        objectName: "moveCount"
        text: "Moves: " + (footer.game ? footer.game.moveCount : 0)
        font.family: Theme.bodyFont
        font.pixelSize: 12
        color: Theme.deepTeal
    }
    Text {
        objectName: "progress"
        text: (footer.game ? footer.game.totalFoundationCards : 0) + "/52"
        font.family: Theme.bodyFont
        font.pixelSize: 12
        color: Theme.deepTeal
    }
}
