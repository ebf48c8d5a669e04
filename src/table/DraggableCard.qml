pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// The top card of a pile: a CardWidget that can also be dragged. While it is dragged, a full
// copy of the card follows the pointer, held at the point where it was grabbed, and the card
// itself stays in its pile at half opacity. The copy carries the payload: its Drag keys are
// [dragKey] ("tableau" for a column's top card, "foundation" for a foundation's), and its
// `sourceIndex` is the column or foundation it came from. Dropped outside any accepting
// target, the drag ends with nothing done. dragEnded() tells where the copy was let go, in
// scene coordinates, and whether a target took it, so that the table can slide the card from
// there.
CardWidget {
    id: card

    property bool dragEnabled: false
    property string dragKey: "tableau"
    property int sourceIndex: -1
    // The item the copy is put in while it follows the pointer; the window's content when unset.
    property Item dragLayer: null

    // Drawn with no ink while a moving copy of it is on its way (see BoardMotion).
    property bool concealed: false

    readonly property bool dragging: dragHandler.active
    property Item _copy: null
    property point _grab

    signal dragStarted()
    signal dragEnded(point scenePosition, bool accepted)

    function _startDrag(): void {
        const layer = card.dragLayer ? card.dragLayer : card.Window.contentItem
        if (!layer)
            return
        card._grab = dragHandler.centroid.pressPosition
        card._copy = copyComponent.createObject(layer, {
            suit: card.suit,
            rank: card.rank,
            cardWidth: card.cardWidth,
            sourceIndex: card.sourceIndex
        })
        card._copy.Drag.keys = [card.dragKey]
        card._copy.Drag.hotSpot = card._grab
        card._follow()
        card._copy.Drag.active = true
        card.dragStarted()
    }

    function _follow(): void {
        if (!card._copy)
            return
        const p = card._copy.parent.mapFromItem(null, dragHandler.centroid.scenePosition.x,
                                                dragHandler.centroid.scenePosition.y)
        card._copy.x = p.x - card._grab.x
        card._copy.y = p.y - card._grab.y
    }

    function _endDrag(drop: bool): void {
        const copy = card._copy
        if (!copy)
            return
        card._copy = null
        let accepted = false
        if (drop)
            accepted = copy.Drag.drop() !== Qt.IgnoreAction
        else
            copy.Drag.cancel()
        const at = copy.mapToItem(null, 0, 0)
        copy.destroy()
        card.dragEnded(at, accepted)
    }

    opacity: concealed ? 0 : dragging ? 0.5 : 1

    DragHandler {
        id: dragHandler

        target: null
        enabled: card.dragEnabled
        onActiveChanged: active ? card._startDrag() : card._endDrag(true)
        onCentroidChanged: card._follow()
        onCanceled: card._endDrag(false)
    }

    Component.onDestruction: card._endDrag(false)

    Component {
        id: copyComponent

        CardWidget {
            property int sourceIndex: -1

            z: 1000
            moving: true
            Drag.dragType: Drag.Internal
        }
    }
}
