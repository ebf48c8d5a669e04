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

    // Text on the pale background, and its dimmed form for secondary lines.
    readonly property color onPale: "#1A1A2E"
    readonly property color onPaleDim: "#5C6470"

    readonly property string bodyFont: "Poppins"
    readonly property string titleFont: "Righteous"
}
