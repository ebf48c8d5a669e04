import QtQuick
import Quillmar

// One card, `cardWidth` wide and 1.6 times as high, drawn by the C++ CardFace (its shadow
// spills a few pixels beyond this item). Reports taps only when asked to: with `tapEnabled`
// alone a tap is reported at once; with `doubleTapEnabled` too, a double tap reports only
// doubleTapped() and a single tap is reported once the double-tap interval has passed without
// a second one, or sooner when settleTap() is called (another tap came first elsewhere).
// tapPending() says that such a tap is waiting.
Item {
    id: card

    property int suit: 0
    property int rank: 0
    property real cardWidth: 60
    property bool tapEnabled: false
    property bool doubleTapEnabled: false
    // How far below this card's top edge the next card of a fanned column lies over it; -1
    // while nothing covers it. The hidden part is not drawn.
    property real coveredFrom: -1
    // Travels on its own (a slide, a drag): drawn apart from the cards lying still.
    property bool moving: false

    readonly property bool tapIsPending: pendingTap.running

    signal tapped()
    signal doubleTapped()
    signal tapPending()

    // Reports a waiting single tap now instead of at the end of the double-tap interval.
    function settleTap(): void {
        if (!pendingTap.running)
            return
        pendingTap.stop()
        if (card.tapEnabled)
            card.tapped()
    }

    width: cardWidth
    height: cardWidth / CardMetrics.widthToHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: Format.cardName(suit, rank)

    CardFace {
        x: -shadowPadding
        y: -shadowPadding
        width: implicitWidth
        height: implicitHeight
        suit: card.suit
        rank: card.rank
        cardWidth: card.cardWidth
        coveredFrom: card.coveredFrom
        moving: card.moving
        faceStyle: PreferencesNotifier.cardFaceStyle
    }

    TapHandler {
        id: tapHandler

        enabled: card.tapEnabled || card.doubleTapEnabled
        // A tap does not steal the press from a drag that starts on the same card.
        gesturePolicy: TapHandler.DragThreshold

        onTapped: (eventPoint, button) => {
            if (tapCount >= 2 && card.doubleTapEnabled) {
                pendingTap.stop()
                card.doubleTapped()
            } else if (tapCount === 1 && card.doubleTapEnabled) {
                pendingTap.restart()
                card.tapPending()
            } else if (card.tapEnabled) {
                card.tapped()
            }
        }
    }

    Timer {
        id: pendingTap

        interval: Application.styleHints.mouseDoubleClickInterval
        onTriggered: {
            if (card.tapEnabled)
                card.tapped()
        }
    }
}
