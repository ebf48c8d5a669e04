pragma Singleton
import QtQuick

// The palette and typefaces of every screen.
QtObject {
    readonly property color deepTeal: "#0A4D68"      // gradient tops, menu buttons, header icons
    readonly property color teal: "#088395"
    readonly property color brightCyan: "#05BFDB"
    readonly property color darkBlue: "#05668D"      // dialog and overlay backgrounds
    readonly property color mint: "#00C49A"          // accents, headings, primary buttons
    readonly property color lightText: "#FFFFF0"     // text on dark backgrounds
    readonly property color paleBackground: "#F0F9FF"
    readonly property color redInk: "#DC3545"        // red suits
    readonly property color blackInk: "#1A1A2E"      // black suits
    readonly property color cardBorder: "#2E5A7E"
    readonly property color white: "#FFFFFF"

    // Derived shades, each for one purpose.
    readonly property color none: "transparent"
    readonly property color rippleOnDark: Qt.rgba(1, 1, 1, 0.12)      // menu button press
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.7)              // behind end-of-game overlays
    readonly property color cardEdge: "#DDE7EE"                       // edge of white list cards
    readonly property color cardPressed: "#F3F7FA"                    // a white list card held down
    readonly property color sheetHandle: Qt.rgba(0.29, 0.27, 0.31, 0.4) // grip of the in-game menu
    readonly property color tealWash: Qt.rgba(teal.r, teal.g, teal.b, 0.3)
    readonly property color mintWash: Qt.rgba(mint.r, mint.g, mint.b, 0.2)
    readonly property color slotFill: Qt.rgba(darkBlue.r, darkBlue.g, darkBlue.b, 0.5) // empty pile
    readonly property color slotEdge: Qt.rgba(teal.r, teal.g, teal.b, 0.5)
    readonly property color paleVeil: Qt.rgba(paleBackground.r, paleBackground.g, paleBackground.b, 0.85) // over the table while dealing
    // The suit on an empty foundation: 5.0:1 on the slot (teal at 50 % gives 2.0:1).
    readonly property color slotMark: Qt.rgba(onPale.r, onPale.g, onPale.b, 0.8)

    // Text on the dark backgrounds (dark blue, deep teal), each at least 4.5:1 on dark blue:
    // mint lightened for accents (5.1:1 where mint itself gives 2.8:1), and light text dimmed
    // for secondary lines and placeholders (4.7:1; at 70 % it would be 3.9:1).
    readonly property color mintOnDark: "#BFF0DA"
    // Bright cyan lightened for text on the menu's deep teal (5.7:1 at the top of its gradient).
    readonly property color cyanOnDark: "#B4ECF4"
    readonly property color lightTextDim: Qt.rgba(lightText.r, lightText.g, lightText.b, 0.8)

    // Text on the pale background, and its dimmed form for secondary lines.
    readonly property color onPale: "#1A1A2E"
    readonly property color onPaleDim: "#5C6470"

    // The text colour of the palette that reads best on `background`: light text on dark
    // colours, dark ink on light ones (on mint, for example, 7.6:1 where light text gives 2.2:1).
    function textOn(background: color): color {
        const linear = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        const luminance = 0.2126 * linear(background.r) + 0.7152 * linear(background.g)
                + 0.0722 * linear(background.b)
        const inkLuminance = 0.0115 // onPale
        return 1.05 / (luminance + 0.05) >= (luminance + 0.05) / (inkLuminance + 0.05) ? lightText : onPale
    }

    // The plain shadow drawn under a raised control, one of three steps from nearest (0) to
    // farthest (2), where the Material elevation effect is not drawn.
    function shadowStep(step: int): color {
        return Qt.rgba(0, 0, 0, 0.09 - 0.025 * step)
    }

    readonly property string bodyFont: "Poppins"
    readonly property string titleFont: "Righteous"
}
