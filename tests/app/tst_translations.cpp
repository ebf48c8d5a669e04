#include <QCoreApplication>
#include <QDateTime>
#include <QKeySequence>
#include <QSignalSpy>
#include <QtTest>

#include "providers/language_provider.h"
#include "service_fixtures.h"
#include "widgets/formatter.h"

using quillmar::Formatter;
using quillmar::LanguageNotifier;
using quillmar::test::TempStore;

namespace {

QString translate(const char *context, const char *source, int n = -1)
{
    return QCoreApplication::translate(context, source, nullptr, n);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { LanguageNotifier::install(QStringLiteral("en")); }

    // Each shipped translation is in the resources and speaks its language: a text of the
    // QML screens, a plural text from C++ (with the language's own plural rules), and a key
    // name from Qt's own translations.
    void shippedLanguagesTranslate_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("newGame");
        QTest::addColumn<QString>("twoCards");
        QTest::addColumn<QString>("fiveCards");

        QTest::addRow("en") << "en"
                            << "New Game"
                            << "Column 4, 2 cards"
                            << "Column 4, 5 cards";
        QTest::addRow("de") << "de"
                            << "Neues Spiel"
                            << "Spalte 4, 2 Karten"
                            << "Spalte 4, 5 Karten";
        QTest::addRow("fr") << "fr"
                            << "Nouvelle partie"
                            << "Colonne 4, 2 cartes"
                            << "Colonne 4, 5 cartes";
        QTest::addRow("es") << "es"
                            << "Nueva partida"
                            << "Columna 4, 2 cartas"
                            << "Columna 4, 5 cartas";
        QTest::addRow("it") << "it"
                            << "Nuova partita"
                            << "Colonna 4, 2 carte"
                            << "Colonna 4, 5 carte";
        QTest::addRow("pt_BR") << "pt_BR"
                               << "Novo jogo"
                               << "Coluna 4, 2 cartas"
                               << "Coluna 4, 5 cartas";
        QTest::addRow("nl") << "nl"
                            << "Nieuw spel"
                            << "Kolom 4, 2 kaarten"
                            << "Kolom 4, 5 kaarten";
        // Polish and Russian: 2 takes the "few" form, 5 the "many" one.
        QTest::addRow("pl") << "pl"
                            << "Nowa gra"
                            << "Kolumna 4, 2 karty"
                            << "Kolumna 4, 5 kart";
        QTest::addRow("ru") << "ru" << QString::fromUtf8("Новая игра")
                            << QString::fromUtf8("Колонка 4, 2 карты")
                            << QString::fromUtf8("Колонка 4, 5 карт");
        QTest::addRow("tr") << "tr"
                            << "Yeni oyun" << QString::fromUtf8("4. sütun, 2 kart")
                            << QString::fromUtf8("4. sütun, 5 kart");
        QTest::addRow("ja") << "ja" << QString::fromUtf8("新しいゲーム")
                            << QString::fromUtf8("4 列目、2 枚")
                            << QString::fromUtf8("4 列目、5 枚");
        QTest::addRow("zh_CN") << "zh_CN" << QString::fromUtf8("新游戏")
                               << QString::fromUtf8("第 4 列，2 张牌")
                               << QString::fromUtf8("第 4 列，5 张牌");
        QTest::addRow("ko") << "ko" << QString::fromUtf8("새 게임") << QString::fromUtf8("4열, 2장")
                            << QString::fromUtf8("4열, 5장");
    }

    void shippedLanguagesTranslate()
    {
        QFETCH(QString, language);
        QFETCH(QString, newGame);
        QFETCH(QString, twoCards);
        QFETCH(QString, fiveCards);

        QVERIFY(LanguageNotifier::install(language));
        QCOMPARE(translate("MainMenuScreen", "New Game"), newGame);
        QCOMPARE(Formatter::columnName(3, 2, -1, -1), twoCards);
        QCOMPARE(Formatter::columnName(3, 5, -1, -1), fiveCards);
    }

    // Every shipped language has a line in the language list, and English leads it.
    void everyShippedLanguageLoads()
    {
        const auto &all = LanguageNotifier::shipped();
        QCOMPARE(all.constFirst().code, QStringLiteral("en"));
        for (const LanguageNotifier::Language &language : all)
            QVERIFY2(LanguageNotifier::install(language.code), qPrintable(language.code));
        QVERIFY(!LanguageNotifier::install(QStringLiteral("xx")));
        // A language that cannot be loaded leaves the game in English.
        QCOMPARE(translate("MainMenuScreen", "New Game"), QStringLiteral("New Game"));
    }

    // Key names in tooltips come from Qt's own catalogue.
    void qtKeyNamesFollowTheLanguage()
    {
        const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
        QVERIFY(LanguageNotifier::install(QStringLiteral("de")));
        QCOMPARE(undo.toString(QKeySequence::NativeText), QStringLiteral("Strg+Z"));
        QVERIFY(LanguageNotifier::install(QStringLiteral("en")));
        QCOMPARE(undo.toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Z"));
    }

    // English reads exactly as it did before translation: the singular where the game said
    // it, and the plural texts' other forms as before.
    void englishIsUnchanged_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");

        QTest::addRow("one card") << "quillmar::Formatter"
                                  << "Column %1, %n cards, top %2" << 1
                                  << "Column %1, 1 card, top %2";
        QTest::addRow("cards") << "quillmar::Formatter"
                               << "Column %1, %n cards" << 3 << "Column %1, 3 cards";
        QTest::addRow("one move ago") << "quillmar::SolverNotifier"
                                      << "No longer winnable — it was %n moves ago" << 1
                                      << "No longer winnable — it was 1 move ago";
        QTest::addRow("moves ago") << "quillmar::SolverNotifier"
                                   << "No move wins any more — it was winnable %n moves ago" << 4
                                   << "No move wins any more — it was winnable 4 moves ago";
        QTest::addRow("one card placed") << "NoMovesOverlay"
                                         << "%n of 52 cards placed" << 1 << "1 of 52 cards placed";
        // The no-moves box has always said "1 moves".
        QTest::addRow("no-moves box") << "NoMovesOverlay"
                                      << "%n moves" << 1 << "1 moves";
        QTest::addRow("undo n") << "SolverAnswerBar"
                                << "Undo %n" << 1 << "Undo 1";
        QTest::addRow("no plural") << "GameBoard"
                                   << "Deal #%1" << -1 << "Deal #%1";
    }

    void englishIsUnchanged()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, n);
        QFETCH(QString, expected);

        QVERIFY(LanguageNotifier::install(QStringLiteral("en")));
        QCOMPARE(translate(context.toUtf8().constData(), source.toUtf8().constData(), n), expected);
    }

    // Numbers and dates a player reads follow the language; English keeps its own forms.
    void localeFormats_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("date");

        QTest::addRow("en") << "en"
                            << "1234.5"
                            << "2,147,483,647"
                            << "3/4/2026";
        QTest::addRow("de") << "de"
                            << "1234,5"
                            << "2.147.483.647"
                            << "04.03.2026";
        QTest::addRow("fr") << "fr"
                            << "1234,5" << QString::fromUtf8("2\u202f147\u202f483\u202f647")
                            << "04/03/2026";
        QTest::addRow("ja") << "ja"
                            << "1234.5"
                            << "2,147,483,647"
                            << "2026/03/04";
    }

    void localeFormats()
    {
        QFETCH(QString, language);
        QFETCH(QString, decimal);
        QFETCH(QString, grouped);
        QFETCH(QString, date);

        QVERIFY(LanguageNotifier::install(language));
        QCOMPARE(Formatter::decimal(1234.5, 1), decimal);
        QCOMPARE(Formatter::grouped(2147483647), grouped);
        QCOMPARE(Formatter::date(QDateTime(QDate(2026, 3, 4), QTime(12, 0))), date);
    }

    // The language a player gets: the stored choice when it is shipped, else the first
    // system language that is, else English.
    void resolve_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");

        QTest::addRow("system German") << "" << QStringList {"de-DE", "en-US"} << "de";
        QTest::addRow("choice wins") << "ja" << QStringList {"de-DE"} << "ja";
        QTest::addRow("unknown choice") << "xx" << QStringList {"fr-CA"} << "fr";
        QTest::addRow("English first") << "" << QStringList {"en-GB", "de-DE"} << "en";
        QTest::addRow("unshipped, then shipped") << "" << QStringList {"sv-SE", "nl-NL"} << "nl";
        QTest::addRow("nothing shipped") << "" << QStringList {"sv-SE", "fi"} << "en";
        QTest::addRow("no system languages") << "" << QStringList {} << "en";
        QTest::addRow("Portuguese of Portugal") << "" << QStringList {"pt-PT"} << "pt_BR";
        QTest::addRow("simplified Chinese") << "" << QStringList {"zh-Hans-CN"} << "zh_CN";
        QTest::addRow("traditional Chinese") << "" << QStringList {"zh-Hant-TW"} << "en";
        QTest::addRow("bare language") << "" << QStringList {"ko"} << "ko";
    }

    void resolve()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        QCOMPARE(LanguageNotifier::resolve(choice, system), expected);
    }

    // The choice is stored under "language" and read back; the system default stores nothing,
    // and an unknown stored code counts as the system default.
    void choiceRoundTrips()
    {
        TempStore temp;
        {
            LanguageNotifier language(*temp.store);
            QSignalSpy changed(&language, &LanguageNotifier::languageChanged);
            language.setLanguage(QStringLiteral("fr"));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(language.effectiveLanguage(), QStringLiteral("fr"));
            QCOMPARE(translate("MainMenuScreen", "New Game"), QStringLiteral("Nouvelle partie"));
            language.setLanguage(QStringLiteral("fr"));
            QCOMPARE(changed.count(), 1);
        }
        QCOMPARE(temp.store->getString(LanguageNotifier::languageKey), QStringLiteral("fr"));
        temp.reopen();
        {
            LanguageNotifier language(*temp.store);
            QCOMPARE(language.language(), QStringLiteral("fr"));
            language.setLanguage(QString());
            QCOMPARE(language.language(), QString());
        }
        QCOMPARE(temp.store->getString(LanguageNotifier::languageKey), std::nullopt);

        temp.store->setString(LanguageNotifier::languageKey, QStringLiteral("klingon"));
        LanguageNotifier language(*temp.store);
        QCOMPARE(language.language(), QString());
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
