pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmar

// The in-game menu: a sheet that slides up from the bottom edge. Every entry
// closes the sheet first and then acts; closing the sheet any other way does nothing else.
// From the keyboard: the first entry has the focus when the sheet opens, the arrow keys and Tab
// move between the entries, Space and Return choose one, Escape closes the sheet.
Drawer {
    id: sheet

    // The entries in order, for the view and for tests: what each shows and what it does.
    readonly property var entries: [
        //: Entry of the game menu: start a new deal.
        { key: "newGame", text: qsTr("New Game"), icon: "filled/refresh" },
        { key: "restartDeal", text: qsTr("Restart Deal"), icon: "filled/replay" },
        { key: "playDeal", text: qsTr("Play Deal #…"), icon: "filled/play_arrow" },
        { key: "canStillWin", text: qsTr("Can I still win?"), icon: "filled/help" },
        { key: "winningMove", text: qsTr("Show a Winning Move"), icon: "filled/lightbulb" },
        { key: "showSolution", text: qsTr("Show Solution"), icon: "filled/play_circle" },
        { key: "mainMenu", text: qsTr("Main Menu"), icon: "filled/home" },
        { key: "settings", text: qsTr("Settings"), icon: "filled/settings" },
        { key: "statistics", text: qsTr("Statistics"), icon: "filled/bar_chart" },
        { key: "tutorial", text: qsTr("How to Play"), icon: "outlined/help_outline" }
    ]

    // "New Game" was chosen: the board deals at once, with no question asked.
    signal newGameChosen()
    // "Restart Deal" was chosen: the board asks first when moves would be lost.
    signal restartDealChosen()
    // "Play Deal #…" was chosen: the board asks for the number.
    signal playDealRequested()
    // "Show a Winning Move" was chosen: the board asks the solver.
    signal winningMoveRequested()
    // "Show Solution" was chosen: the board has the solver's line played.
    signal solutionRequested()

    property bool _playDealPending: false

    // Closes the sheet and runs the entry named `key`.
    function choose(key: string): void {
        sheet.close()
        switch (key) {
        case "newGame":
            sheet.newGameChosen()
            break
        case "restartDeal":
            sheet.restartDealChosen()
            break
        case "playDeal":
            // Asked once the sheet has gone: a sheet that finishes closing hands the keyboard
            // back to the table, and would take it from the dialog's number field.
            if (sheet.visible)
                sheet._playDealPending = true
            else
                sheet.playDealRequested()
            break
        case "canStillWin":
            // Answered later by SolverNotifier.answered(); play goes on meanwhile.
            SolverNotifier.askCanStillWin()
            break
        case "winningMove":
            sheet.winningMoveRequested()
            break
        case "showSolution":
            sheet.solutionRequested()
            break
        case "mainMenu":
            Router.popToFirst()
            break
        case "settings":
            Router.push("/settings")
            break
        case "statistics":
            Router.push("/statistics")
            break
        case "tutorial":
            Router.push("/tutorial")
            break
        }
    }

    // Moves the keyboard's focus `step` entries on from the focused one, wrapping round, and
    // marks it.
    function _moveFocus(step: int): void {
        let current = 0
        for (let i = 0; i < entryRepeater.count; ++i) {
            if (entryRepeater.itemAt(i).activeFocus)
                current = i
        }
        const next = (current + step + entryRepeater.count) % entryRepeater.count
        entryRepeater.itemAt(next).forceActiveFocus(Qt.TabFocusReason)
    }

    edge: Qt.BottomEdge
    focus: true
    // Opened by the Menu button only: a swipe up from the bottom of the table must not open it.
    dragMargin: 0
    modal: true
    width: parent ? parent.width : 0
    height: column.implicitHeight + topPadding + bottomPadding
    topPadding: 12
    bottomPadding: 16
    leftPadding: 0
    rightPadding: 0
    onOpened: entryRepeater.itemAt(0).forceActiveFocus(Qt.OtherFocusReason)
    onClosed: {
        if (_playDealPending) {
            _playDealPending = false
            playDealRequested()
        }
    }

    background: Rectangle {
        color: Theme.white
        radius: 28
        // Square lower corners: the sheet's bottom sits on the window's edge.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
    }

    Column {
        id: column

        width: sheet.availableWidth

        // The handle at the top of the sheet.
        Item {
            width: column.width
            height: 24
            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 4
                radius: 2
                color: Theme.sheetHandle
            }
        }

        Repeater {
            id: entryRepeater
            model: sheet.entries

            AppMenuItem {
                id: entry

                required property var modelData

                objectName: "menuEntry:" + modelData.key
                width: column.width
                leftPadding: 24
                rightPadding: 24
                topPadding: 14
                bottomPadding: 14
                text: modelData.text
                Keys.onUpPressed: sheet._moveFocus(-1)
                Keys.onDownPressed: sheet._moveFocus(1)
                Keys.onTabPressed: sheet._moveFocus(1)
                Keys.onBacktabPressed: sheet._moveFocus(-1)
                onClicked: sheet.choose(entry.modelData.key)

                contentItem: Row {
                    spacing: 24
                    TintedIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: entry.modelData.icon
                        color: Theme.deepTeal
                        size: 24
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.text
                        color: Theme.onPale
                        font.pixelSize: 16
                    }
                }
            }
        }
    }
}
