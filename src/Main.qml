import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 1100
    height: 860
    visible: true
    title: "Quillmar Solitaire"
}
