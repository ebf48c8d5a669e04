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

    readonly property string bodyFont: "Poppins"
    readonly property string titleFont: "Righteous"
}
