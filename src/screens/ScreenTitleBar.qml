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

    signal backClicked()

    Material.background: Theme.paleBackground
    Material.elevation: 0
    implicitHeight: 64

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 8
        spacing: 4

        ToolButton {
            id: backButton
            objectName: "backButton"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            onClicked: bar.backClicked()
            AppToolTip {
                text: "Back"
                visible: backButton.hovered
            }
            contentItem: Item {
                TintedIcon {
                    anchors.centerIn: parent
                    name: "filled/arrow_back"
                    color: Theme.onPale
                    size: 24
                }
            }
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
}
