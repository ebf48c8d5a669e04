pragma ComponentBehavior: Bound

import QtQuick
import Quillmar

// The top card of a pile: a CardWidget that can also be dragged. While it is dragged, a full
// copy of the card follows the pointer, held at the point where it was grabbed, and the card
// itself stays in its pile at half opacity. The copy carries the payload: its Drag keys are
// [dragKey] ("tableau" for a column's top card, "foundation" for a foundation's), and its
// `sourceIndex` is the column or foundation it came from. Dropped outside any accepting
// target, the drag ends with nothing done.
CardWidget {
    id: card

    property bool dragEnabled: false
    property string dragKey: "tableau"
    property int sourceIndex: -1
    // The item the copy is put in while it follows the pointer; the window's content when unset.
    property Item dragLayer: null

    readonly property bool dragging: dragHandler.active
    property Item _copy: null
    property point _grab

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
        if (drop)
            copy.Drag.drop()
        else
            copy.Drag.cancel()
        copy.destroy()
    }

    opacity: dragging ? 0.5 : 1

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
            Drag.dragType: Drag.Internal
        }
    }
}
