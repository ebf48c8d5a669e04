pragma Singleton
import QtQuick
import QtQuick.Controls

// The named screens and the one page stack they live on. The root window hands its StackView
// to `stack`; every screen navigates through here. Each route builds a fresh page every time
// it is opened, with the stack's standard transition.
QtObject {
    id: router

    property StackView stack
    // Pages come and go with the stack's standard transitions. The Qt Quick tests turn them off
    // (tests/qml/main.cpp): they test the pages, not the transitions, and would wait for each.
    property bool animated: true
    readonly property int _operation: animated ? StackView.Transition : StackView.Immediate

    // Route name -> page file. Pages are pushed by URL, so that this singleton does not depend
    // on the screens' types (the screens themselves call the router).
    readonly property var routes: ({
        "/game": Qt.resolvedUrl("GameScreen.qml"),
        "/settings": Qt.resolvedUrl("SettingsScreen.qml"),
        "/statistics": Qt.resolvedUrl("StatisticsScreen.qml"),
        "/tutorial": Qt.resolvedUrl("TutorialScreen.qml")
    })
    readonly property url menuPage: Qt.resolvedUrl("MainMenuScreen.qml")

    // Opens the screen named `route` on top of the current page; returns the new page, or
    // null for an unknown route or when no stack is set.
    function push(route: string): Item {
        const page = routes[route]
        if (!stack || page === undefined) {
            console.warn("Router: cannot open", route)
            return null
        }
        return stack.push(page, {}, router._operation)
    }

    // Closes the current page, unless it is the first one.
    function pop(): void {
        if (stack && stack.depth > 1)
            stack.pop(router._operation)
    }

    // Closes every page above the first one.
    function popToFirst(): void {
        if (stack && stack.depth > 1)
            stack.pop(null, router._operation)
    }

    // Leaves exactly one page on the stack: a fresh main menu.
    function replaceAllWithMenu(): Item {
        if (!stack)
            return null
        return stack.depth > 0 ? stack.replace(null, menuPage, {}, router._operation)
                               : stack.push(menuPage, {}, router._operation)
    }
}
