import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: Math.min(1100, Screen.desktopAvailableWidth)
    height: Math.min(860, Screen.desktopAvailableHeight)
    visible: true
    title: "Start-up floor"

    Button {
        anchors.centerIn: parent
        text: "Button"
    }
}
