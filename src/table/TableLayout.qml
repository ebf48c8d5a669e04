import QtQuick
import Quillmar

// The table's measures, from the board's size and the Table options: the card width and
// height, and the height a column may take. The board lays out its bands (header, foundations,
// two rows of columns, footer) with these; nothing here draws.
//
// Card width: a seventh of the width inside the margins and gaps, whole pixels, 40 to 85; with
// "Cards fit the window", the largest that fits both the width and the height. The zoom steps
// scale either by 10 % a step.
QtObject {
    id: layout

    // The board's size.
    property real width: 0
    property real height: 0
    property bool fitToWindow: PreferencesNotifier.cardsFitWindow
    property int zoom: PreferencesNotifier.cardZoom
    // The height of the bands above and below the columns: the header band (margin, header,
    // gap), the foundation band (the row and 28 more) and the footer band (footer, margin).
    property real bandsHeight: 0

    readonly property int cardWidth: Math.max(40, PreferencesNotifier.zoomedCardWidth(
                                                  fitToWindow ? fitCardWidth(width, height)
                                                              : calculateCardWidth(width),
                                                  zoom))
    readonly property real cardHeight: cardWidth / CardMetrics.widthToHeight
    // The height a column may take: half of what the bands leave, less 8.
    readonly property real columnMaxHeight: (height - bandsHeight) / 2 - 8

    function calculateCardWidth(boardWidth: real): int {
        return Math.max(40, Math.min(85, Math.floor((boardWidth - 16 - 28) / 7)))
    }

    // The card width that fits the board both ways: seven columns across, and down the board
    // the foundations (one card) and two column height limits (columnMaxHeight: half of what
    // the header, foundation and footer bands leave, less 8), each holding a card and a fan of
    // 0.35 card heights for three more (2.05 card heights), so a fresh deal's columns open
    // fully: (height - 134 - h) / 2 >= 2.05 h.
    function fitCardWidth(boardWidth: real, boardHeight: real): int {
        const byWidth = (boardWidth - 16 - 28) / 7
        const byHeight = (boardHeight - 134) / (1 + 2 * 2.05) * CardMetrics.widthToHeight
        return Math.max(40, Math.floor(Math.min(byWidth, byHeight)))
    }
}
