pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Quillmar

// Where the game draws with Qt Quick's software renderer (on machines whose OpenGL would run on
// the processor), two things of the Material look go wrong: an item whose layer carries the
// elevation effect is not drawn at all (the renderer has no shader effects), and a ripple's
// highlight lands in the window's top left corner instead of on its control. Put one of these
// in a control. Under the software renderer it turns the target's layer off and draws its
// shadow with a few translucent rounded rectangles, hides the ripples and shows the control's
// hover, keyboard focus and press with a plain highlight in the ripple's colour. Under any
// other renderer it does nothing.
Item {
    id: fallback

    // The item that carries the elevation layer or the ripple: a control's background, a card,
    // a switch's handle.
    required property Item target
    // The control whose hover, focus and press the ripple showed; none for a plain card.
    property T.AbstractButton control: null
    // A raised target gets the plain shadow; a flat one only needs its ripple replaced.
    property bool shadow: true
    property real radius: 2
    // How far the shadow reaches: 1 for a button, more for a card lifted higher.
    property real depth: 1
    // A round highlight centred on the target (tool buttons, a switch's handle) of this size;
    // 0 gives a highlight over the whole target, with its radius.
    property real roundHighlight: 0
    // Where the highlight lies among the items of the target's parent: a control's background
    // lies at -1, under the content.
    property real highlightZ: -0.5

    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software
    property var _ripples: []
    // The ripple's colour, read when the highlight comes on (a ripple does not announce changes
    // of its colour, such as a switch's when it flips).
    property color _inkColor: "transparent"
    readonly property bool _active: control !== null && control.enabled
                                    && (control.down || control.hovered || control.visualFocus)

    function _isRipple(item: Item): bool {
        return item !== null && ("clipRadius" in item) && ("anchor" in item) && ("pressed" in item)
    }

    function _replaceRipples(): void {
        if (!software || !target)
            return
        // The target itself (a tool button's background is its ripple), its children and its
        // siblings (a switch's ripple lies beside the handle).
        const found = new Array()
        const keep = item => {
            if (item !== fallback && _isRipple(item) && !found.includes(item))
                found.push(item)
        }
        keep(target)
        for (let i = 0; i < target.children.length; ++i)
            keep(target.children[i])
        const siblings = target.parent ? target.parent.children : []
        for (let i = 0; i < siblings.length; ++i)
            keep(siblings[i])
        // Hidden: their nodes are drawn in the wrong place.
        for (let i = 0; i < found.length; ++i)
            found[i].visible = false
        _ripples = found
        if (found.length > 0)
            _inkColor = found[0].color
    }

    parent: target
    anchors.fill: parent
    // Under the target's own drawing, like a shadow.
    z: -1
    visible: software && shadow
    on_ActiveChanged: {
        if (_ripples.length > 0)
            _inkColor = _ripples[0].color
    }
    onSoftwareChanged: _replaceRipples()
    onTargetChanged: _replaceRipples()
    Component.onCompleted: _replaceRipples()

    Binding {
        target: fallback.target ? fallback.target.layer : null
        property: "enabled"
        value: false
        when: fallback.software
    }

    Repeater {
        model: fallback.visible ? 3 : 0

        Rectangle {
            required property int index

            x: -index * fallback.depth / 2
            y: (1 + index) * fallback.depth
            width: fallback.width + index * fallback.depth
            height: fallback.height
            radius: fallback.radius
            antialiasing: true
            color: Theme.shadowStep(index)
        }
    }

    // The highlight in place of the ripple: the ripple's colour while the control is hovered,
    // focused from the keyboard or held, twice as strong while held.
    Rectangle {
        id: highlight

        readonly property bool round: fallback.roundHighlight > 0

        objectName: "softwareHighlight"
        parent: fallback.target ? fallback.target.parent : null
        visible: fallback.software && fallback._ripples.length > 0
        z: fallback.highlightZ
        x: fallback.target ? (round ? fallback.target.x + (fallback.target.width - width) / 2
                                    : fallback.target.x) : 0
        y: fallback.target ? (round ? fallback.target.y + (fallback.target.height - height) / 2
                                    : fallback.target.y) : 0
        width: round ? fallback.roundHighlight : (fallback.target ? fallback.target.width : 0)
        height: round ? fallback.roundHighlight : (fallback.target ? fallback.target.height : 0)
        radius: round ? width / 2 : fallback.radius
        antialiasing: true
        color: fallback._inkColor
        opacity: fallback._active ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 120 }
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            antialiasing: true
            color: fallback._inkColor
            visible: fallback.control !== null && fallback.control.down
        }
    }
}
