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

    // The window comes back where the player left it (see PreferencesNotifier).
    function _saveGeometry(): void {
        if (window.visibility === Window.Windowed)
            PreferencesNotifier.saveWindowGeometry(window.x, window.y, window.width, window.height)
    }

    Component.onCompleted: {
        const placed = PreferencesNotifier.initialWindowGeometry()
        if (placed.width > 0 && placed.height > 0) {
            window.x = placed.x
            window.y = placed.y
            window.width = placed.width
            window.height = placed.height
        }
    }
    onXChanged: geometrySaver.restart()
    onYChanged: geometrySaver.restart()
    onWidthChanged: geometrySaver.restart()
    onHeightChanged: geometrySaver.restart()
    onClosing: window._saveGeometry()

    // Moving or resizing fires many changes: the place is stored once they have stopped.
    Timer {
        id: geometrySaver
        interval: 500
        onTriggered: window._saveGeometry()
    }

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

    // Quitting from the keyboard is closing the window, so it saves the same way. Unlike the
    // table's shortcuts it works everywhere: over the game menu, a dialog or an overlay too.
    Shortcut {
        sequences: KeySequences.of("quit")
        context: Qt.ApplicationShortcut
        onActivated: window.close()
    }
}
