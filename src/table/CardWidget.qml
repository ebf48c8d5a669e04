import QtQuick
import Quillmar

// One card, `cardWidth` wide and 1.6 times as high, drawn by the C++ CardFace (its shadow
// spills a few pixels beyond this item). Reports taps only when asked to: with `tapEnabled`
// alone a tap is reported at once; with `doubleTapEnabled` too, a double tap reports only
// doubleTapped() and a single tap is reported once the double-tap interval has passed without
// a second one. tapPending() says that such a tap is waiting; cancelTap() ends the wait without
// a report (the tap was carried out elsewhere, because other input came first).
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

    // Stops waiting for a second tap; the waiting tap is not reported.
    function cancelTap(): void {
        pendingTap.stop()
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
