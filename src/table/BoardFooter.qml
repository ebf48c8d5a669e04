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
    //: What a screen reader says for the footer; %1 the moves, %n the cards on the foundations.
    Accessible.name: qsTranslate("GameBoard", "Moves: %1, %n of 52 cards on the foundations", "",
                                 footer.game ? footer.game.totalFoundationCards : 0)
                     .arg(footer.game ? footer.game.moveCount : 0)
    topPadding: 4
    spacing: 16

    Text {
        objectName: "moveCount"
        //: The number of moves made, in the footer.
        text: qsTranslate("GameBoard", "Moves: %1").arg(footer.game ? footer.game.moveCount : 0)
        font.family: Theme.bodyFont
        font.pixelSize: 12
        color: Theme.deepTeal
    }
    Text {
        objectName: "progress"
        //: The cards on the foundations out of 52, in the footer.
        text: qsTranslate("GameBoard", "%1/52").arg(footer.game ? footer.game.totalFoundationCards : 0)
        font.family: Theme.bodyFont
        font.pixelSize: 12
        color: Theme.deepTeal
    }
}
