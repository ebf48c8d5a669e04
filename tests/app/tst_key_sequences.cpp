#include <QKeySequence>
#include <QtTest>

#include "screens/key_sequences.h"

using quillmar::KeySequences;

// The keys of the game's commands, as the shortcuts receive them: the platform's standard
// bindings and our own keys merged, each sequence once, and no key doing two things.
class TestKeySequences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolve_data()
    {
        QTest::addColumn<QVariantList>("keys");
        QTest::addColumn<QStringList>("mustContain");

        QTest::addRow("standard key also named by hand") << QVariantList {int(QKeySequence::Undo),
            QStringLiteral("Ctrl+Z")} << QStringList {QStringLiteral("Ctrl+Z")};
        QTest::addRow("standard key with two bindings, both named by hand")
            << QVariantList {int(QKeySequence::Redo), QStringLiteral("Ctrl+Shift+Z"),
                   QStringLiteral("Ctrl+Y")}
            << QStringList {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")};
        QTest::addRow("same text twice") << QVariantList {QStringLiteral("H"), QStringLiteral("H")}
                                         << QStringList {QStringLiteral("H")};
        QTest::addRow("nonsense left out") << QVariantList {QStringLiteral("Ctrl+Nowhere"),
            QString(), QStringLiteral("F1"), int(QKeySequence::UnknownKey), QVariant()}
                                           << QStringList {QStringLiteral("F1")};
    }

    // Every key asked for is there, and no sequence twice (a Shortcut would then never fire).
    void resolve()
    {
        QFETCH(QVariantList, keys);
        QFETCH(QStringList, mustContain);

        const QList<QKeySequence> resolved = KeySequences::resolve(keys);
        QStringList texts;
        for (const QKeySequence &sequence : resolved)
            texts.append(sequence.toString(QKeySequence::PortableText));
        for (const QString &text : mustContain)
            QVERIFY2(texts.contains(text), qPrintable(texts.join(u" | ")));
        for (qsizetype i = 0; i < resolved.size(); ++i) {
            QVERIFY(!resolved.at(i).isEmpty());
            QCOMPARE(resolved.indexOf(resolved.at(i)), i);
        }
    }

    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("mustContain");

        QTest::addRow("undo") << "undo" << QStringList {"Ctrl+Z"};
        QTest::addRow("redo") << "redo" << QStringList {"Ctrl+Shift+Z", "Ctrl+Y"};
        QTest::addRow("new game") << "newGame" << QStringList {"Ctrl+N", "F2"};
        QTest::addRow("hint") << "hint" << QStringList {"H"};
        QTest::addRow("restart deal") << "restartDeal" << QStringList {"Ctrl+R"};
        QTest::addRow("winning move") << "winningMove" << QStringList {"W"};
        QTest::addRow("show solution") << "showSolution" << QStringList {"S"};
        QTest::addRow("zoom in") << "zoomIn" << QStringList {"Ctrl++", "Ctrl+="};
        QTest::addRow("zoom out") << "zoomOut" << QStringList {"Ctrl+-"};
        QTest::addRow("zoom back") << "zoomReset" << QStringList {"Ctrl+0"};
        QTest::addRow("finish") << "finish" << QStringList {"F"};
        QTest::addRow("game menu") << "gameMenu" << QStringList {"F10", "Menu"};
        QTest::addRow("how to play") << "help" << QStringList {"F1"};
        QTest::addRow("escape") << "escape" << QStringList {"Esc"};
        QTest::addRow("back") << "back" << QStringList {"Alt+Left"};
        QTest::addRow("quit") << "quit" << QStringList {"Ctrl+Q"};
    }

    // Each command has its keys on every platform, each once, and the text the player reads
    // names the keys we chose, in our order (the platform may add more that work).
    void commands()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, mustContain);

        QVERIFY(KeySequences::commands().contains(command));
        const QStringList sequences = QVariant(KeySequences::of(command)).toStringList();
        for (const QString &text : mustContain)
            QVERIFY2(sequences.contains(text), qPrintable(sequences.join(u" | ")));
        QCOMPARE(QSet<QString>(sequences.begin(), sequences.end()).size(), sequences.size());

        QStringList expectedText;
        for (const QString &sequence : mustContain)
            expectedText.append(
                QKeySequence::fromString(sequence).toString(QKeySequence::NativeText));
        QCOMPARE(KeySequences::textOf(command), expectedText.join(QStringLiteral(", ")));
    }

    void unknownCommand()
    {
        QVERIFY(KeySequences::of(QStringLiteral("fly")).isEmpty());
        QCOMPARE(KeySequences::textOf(QStringLiteral("fly")), QString());
    }

    // No key does two things: no sequence belongs to two commands, and no command takes a key
    // of keyboard play (the column keys, the foundation key, the cursor keys).
    void noClashes()
    {
        QHash<QKeySequence, QString> owner;
        for (const QString &command : KeySequences::commands()) {
            for (const QKeySequence &sequence :
                KeySequences::resolve(KeySequences::keysOf(command))) {
                QVERIFY2(!owner.contains(sequence),
                    qPrintable(sequence.toString() + " is taken by " + owner.value(sequence)
                        + " and " + command));
                owner.insert(sequence, command);
            }
        }

        QList<int> playKeys;
        for (const QVariant &key : KeySequences::columnKeys())
            playKeys.append(key.toInt());
        QCOMPARE(playKeys.size(), 13);
        QCOMPARE(QSet<int>(playKeys.begin(), playKeys.end()).size(), 13);
        playKeys << KeySequences::foundationKey() << Qt::Key_Left << Qt::Key_Right << Qt::Key_Up
                 << Qt::Key_Down << Qt::Key_Home << Qt::Key_End << Qt::Key_Space << Qt::Key_Return
                 << Qt::Key_Enter;
        for (int key : playKeys) {
            const QKeySequence sequence(key);
            QVERIFY2(!owner.contains(sequence),
                qPrintable(sequence.toString() + " is taken by " + owner.value(sequence)));
        }
    }
};

QTEST_MAIN(TestKeySequences)
#include "tst_key_sequences.moc"
