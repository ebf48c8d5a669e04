import QtQuick
import Quillmar

// Keeps an unfinished game from being lost when the player leaves the program. Whenever the
// window is closed, minimised or hidden, or the application stops being the active one (it lost
// the focus, was hidden or suspended) or is about to quit, the current game is stored if it is
// worth resuming: in progress with at least one move. Which screen is in front does not matter.
// While the game is played, GameNotifier also saves it by itself about a second after a move,
// so a crash costs little; this saves at once what came since.
QtObject {
    id: saver

    // The window whose closing and minimising count as leaving.
    property Window window

    function save(): void {
        GameNotifier.saveGameIfResumable()
    }

    readonly property Connections _windowEvents: Connections {
        target: saver.window
        function onClosing(close) {
            saver.save()
        }
        function onVisibilityChanged() {
            const visibility = saver.window.visibility
            if (visibility === Window.Minimized || visibility === Window.Hidden)
                saver.save()
        }
    }

    readonly property Connections _applicationEvents: Connections {
        target: Qt.application
        function onStateChanged(state) {
            if (state !== Qt.ApplicationActive)
                saver.save()
        }
        function onAboutToQuit() {
            saver.save()
        }
    }
}
