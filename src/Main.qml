import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmar

// The game's window: the light Material theme and the one page stack on which
// the main menu is the first page and the named screens are pushed (see Router).
ApplicationWindow {
    id: window

    // A message about saving may name a folder: it stays a little longer than a hint.
    readonly property int _savingNoticeMs: 6000

    // Big enough for full-size cards on the table, as far as the screen allows.
    width: Math.min(1100, Screen.desktopAvailableWidth)
    height: Math.min(860, Screen.desktopAvailableHeight)
    minimumWidth: 400
    minimumHeight: 560
    visible: true
    title: qsTr("Quillmar Solitaire")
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
        const notice = SavingNotifier.openingNotice()
        if (notice !== "")
            savingMessages.show(notice, Theme.darkBlue, window._savingNoticeMs)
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

    // What the player is told about saving (the store cannot be written, or can again), over
    // whichever screen is in front; play goes on under it.
    MessageQueue {
        id: savingMessages
        objectName: "savingMessages"
        anchors.fill: parent
        z: 1000
    }

    Connections {
        target: SavingNotifier
        function onNotice(text: string) {
            savingMessages.show(text, Theme.darkBlue, window._savingNoticeMs)
        }
    }

    // Quitting from the keyboard is closing the window, so it saves the same way. Unlike the
    // table's shortcuts it works everywhere: over the game menu, a dialog or an overlay too.
    Shortcut {
        sequences: KeySequences.of("quit")
        context: Qt.ApplicationShortcut
        onActivated: window.close()
    }
}
