pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmar

// Shown instead of the game when it cannot start (its settings store cannot be opened, or the
// game already runs but does not answer): the reason, and the way out. Ctrl+Q quits here too.
ApplicationWindow {
    id: window

    required property string message

    width: 480
    height: Math.max(220, column.implicitHeight + 48)
    visible: true
    title: qsTr("Quillmar Solitaire")

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        Label {
            //: Heading of the window shown instead of the game when it cannot start (the game is the subject: 'the game cannot start').
            text: qsTr("Cannot start")
            font.pixelSize: 22
            font.bold: true
        }
        Label {
            objectName: "startupErrorMessage"
            text: window.message
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Item {
            Layout.fillHeight: true
        }
        AppButton {
            objectName: "quitButton"
            //: Button (verb) that closes that window and ends the program.
            text: qsTr("Quit")
            font.capitalization: Font.MixedCase
            // Raised: without a graphics card its shadow is drawn plainly.
            softwareShadow: true
            Layout.alignment: Qt.AlignRight
            // Closing the program's only window ends it.
            onClicked: window.close()
        }
    }

    Shortcut {
        sequences: KeySequences.of("quit")
        context: Qt.ApplicationShortcut
        onActivated: window.close()
    }
}
