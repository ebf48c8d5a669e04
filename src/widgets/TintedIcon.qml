import QtQuick
import Quillmar

// A Material icon (or any SVG resource) painted in one colour, `size` logical pixels square.
// `name` is the icon's set and name, as "filled/undo" or "outlined/info"; `path` may name any
// other SVG under qrc:/ instead.
Image {
    id: icon

    property string name
    property string path: name.length > 0 ? "icons/" + name + ".svg" : ""
    property color color: Theme.white
    property real size: 24

    width: size
    height: size
    sourceSize.width: Math.ceil(size * Screen.devicePixelRatio)
    sourceSize.height: Math.ceil(size * Screen.devicePixelRatio)
    fillMode: Image.PreserveAspectFit
    smooth: true
    source: path.length > 0 ? "image://tinted/" + hex(color) + "/" + path : ""

    // "#0a4d68" -> "0A4D68"; with transparency "80FFFFFF".
    function hex(c: color): string {
        const channel = v => ("0" + Math.round(v * 255).toString(16)).slice(-2)
        const rgb = channel(c.r) + channel(c.g) + channel(c.b)
        return (c.a < 1 ? channel(c.a) + rgb : rgb).toUpperCase()
    }
}
