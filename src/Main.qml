import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmar

// The game's window: the light Material theme and the one page stack on which
// the main menu is the first page and the named screens are pushed (see Router).
ApplicationWindow {
    id: window

    // Big enough for full-size cards on the table, as far as the screen allows.
    width: Math.min(1100, Screen.desktopAvailableWidth)
    height: Math.min(860, Screen.desktopAvailableHeight)
    minimumWidth: 400
    minimumHeight: 560
    visible: true
    title: "Quillmar Solitaire"
    color: Theme.paleBackground

    Material.theme: Material.Light
    Material.primary: Theme.deepTeal
    Material.accent: Theme.teal
    Material.background: Theme.paleBackground
    Material.foreground: Theme.onPale
    font.family: Theme.bodyFont

    StackView {
        id: stack
        objectName: "rootStack"
        anchors.fill: parent
        initialItem: MainMenuScreen { }
        Component.onCompleted: Router.stack = stack
    }

    // The unfinished game is stored whenever the player leaves: window closed or minimised,
    // application sent away.
    GameSaver {
        window: window
    }

    // Quitting from the keyboard is closing the window, so it saves the same way. Like every
    // shortcut it rests while a dialog or a sheet is open.
    Shortcut {
        sequences: KeySequences.of("quit")
        onActivated: window.close()
    }
}
