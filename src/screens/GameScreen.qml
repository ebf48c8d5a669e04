import QtQuick
import QtQuick.Controls
import Quillmar

// Stand-in for the game table until the table itself lands: a page that leads back.
Page {
    id: page

    objectName: "gameScreen"

    header: ScreenTitleBar {
        title: "Baker's Dozen"
        onBackClicked: Router.pop()
    }
    background: Rectangle { color: Theme.paleBackground }
}
