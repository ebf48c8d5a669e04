import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quillmar

// The title bar of the pages above the menu: the back control, the title and, on the right,
// whatever action buttons the page puts into it.
ToolBar {
    id: bar

    property string title
    default property alias actions: actionRow.data

    // Whether Escape and Alt+Left go back (the page is the one in front).
    property bool keysEnabled: visible
    readonly property string backKeysText: KeySequences.textOf("escape") + ", "
                                           + KeySequences.textOf("back")

    signal backClicked()

    Material.background: Theme.paleBackground
    Material.elevation: 0
    implicitHeight: 64

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 8
        spacing: 4

        AppToolButton {
            id: backButton
            objectName: "backButton"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            iconName: "filled/arrow_back"
            iconColor: Theme.onPale
            //: Tooltip of the back arrow; %1 is its keys ("Esc, Alt+Left").
            toolTipText: qsTr("Back (%1)").arg(bar.backKeysText)
            onClicked: bar.backClicked()
            //: Accessible name of the back arrow at the top left of the settings, statistics and help screens (go back to the previous screen).
            Accessible.name: qsTr("Back")
            Accessible.description: bar.backKeysText
        }
        Label {
            text: bar.title
            color: Theme.onPale
            font.pixelSize: 22
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: 4
        }
        Row {
            id: actionRow
            spacing: 4
        }
    }

    Shortcut {
        sequences: KeySequences.of("escape")
        enabled: bar.keysEnabled
        onActivated: bar.backClicked()
    }
    Shortcut {
        sequences: KeySequences.of("back")
        enabled: bar.keysEnabled
        onActivated: bar.backClicked()
    }
}
