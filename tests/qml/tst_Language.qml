import QtQuick
import QtTest
import Quillmar
import QuillmarTest

// Choosing a language in Settings relabels the screens that are open, at once, and their
// numbers and dates follow it; the objectNames that tests look for stay as they are.
Item {
    id: root
    width: 600
    height: 1200

    Component {
        id: settingsComponent
        SettingsScreen { anchors.fill: parent }
    }
    Component {
        id: statisticsComponent
        StatisticsScreen { anchors.fill: parent }
    }

    TestCase {
        name: "Language"
        when: windowShown

        function init() {
            TestSupport.resetControllers()
            LanguageNotifier.language = ""
            failOnWarning(/.?/)
        }

        function cleanup() {
            LanguageNotifier.language = ""
        }

        function child(page, name) {
            const found = findChild(page, name)
            verify(found, name)
            return found
        }

        // The row of `code` in the language box, after "System default".
        function indexOf(code) {
            const languages = LanguageNotifier.languages
            for (let i = 0; i < languages.length; ++i) {
                if (languages[i].code === code)
                    return i + 1
            }
            return -1
        }

        function test_settingsRelabelsAtOnce_data() {
            return [
                { tag: "German", code: "de", name: "Deutsch", audio: "Ton", language: "Sprache" },
                { tag: "Japanese", code: "ja", name: "日本語", audio: "サウンド", language: "言語" },
                { tag: "Russian", code: "ru", name: "Русский", audio: "Звук", language: "Язык" },
            ]
        }

        function test_settingsRelabelsAtOnce(data) {
            const page = createTemporaryObject(settingsComponent, root)
            waitForItemPolished(page)
            const box = page.languageBox
            compare(box.currentIndex, 0)
            compare(box.displayText, "System default")
            compare(child(page, "audioHeading").text, "Audio")

            box.activated(indexOf(data.code))
            compare(LanguageNotifier.language, data.code)
            compare(LanguageNotifier.effectiveLanguage, data.code)
            compare(child(page, "audioHeading").text, data.audio)
            compare(child(page, "languageHeading").text, data.language)
            compare(box.displayText, data.name)

            // Back to the system's language, English in the tests.
            box.activated(0)
            compare(LanguageNotifier.language, "")
            compare(child(page, "audioHeading").text, "Audio")
            compare(box.displayText, "System default")
        }

        function test_statisticsFollowTheLanguage_data() {
            return [
                { tag: "English", code: "en", heading: "Games", rate: "50.0%", dot: "/" },
                { tag: "German", code: "de", heading: "Spiele", rate: "50,0\u00a0%", dot: "." },
                { tag: "French", code: "fr", heading: "Parties", rate: "50,0\u00a0%", dot: "/" },
                { tag: "Japanese", code: "ja", heading: "ゲーム", rate: "50.0%", dot: "/" },
            ]
        }

        function test_statisticsFollowTheLanguage(data) {
            StatisticsNotifier.recordGameStarted()
            StatisticsNotifier.recordWin(80, 200)
            StatisticsNotifier.recordGameStarted()
            const page = createTemporaryObject(statisticsComponent, root)
            waitForItemPolished(page)

            LanguageNotifier.language = data.code
            const card = child(page, "card:Games")
            verify(findChild(card, "Games/Win Rate"))
            compare(child(page, "Games/Win Rate").valueText, data.rate)
            const headings = []
            for (let i = 0; i < card.children.length; ++i) {
                const column = card.children[i]
                for (let j = 0; j < column.children.length; ++j) {
                    if (column.children[j].text !== undefined)
                        headings.push(column.children[j].text)
                }
            }
            verify(headings.indexOf(data.heading) >= 0, headings.join(", "))
            const line = child(page, "lastPlayed")
            verify(line.visible)
            verify(line.text.indexOf(data.dot) > 0, line.text)
        }
    }
}
