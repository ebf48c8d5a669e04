// The preference store over a real QSettings file and the storage service on top of it: what a
// load gives for every kind of stored text, that saves reach the disk without blocking, and what
// survives a damaged file. (A process killed while saving: tst_storage_kill.)

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "engine/game_engine.h"
#include "providers/saving_provider.h"
#include "service_fixtures.h"
#include "services/storage_service.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace quillmar;
using namespace quillmar::test;

namespace {

// A store whose folder can be taken away and put back: while a plain file stands in its place,
// every write of the store fails, whoever runs the test (root writes into read-only folders).
class FolderStore
{
public:
    FolderStore()
    {
        QDir().mkpath(folder());
        store = SettingsPreferenceStore::open(path());
        if (!store)
            qFatal("cannot open the test store");
    }

    QString folder() const { return m_dir.filePath(QStringLiteral("store")); }
    QString path() const { return folder() + QStringLiteral("/prefs.ini"); }

    // Moves the folder away and puts a plain file in its place.
    bool breakFolder()
    {
        QFile blocker(folder() + QStringLiteral(".blocker"));
        return QDir().rename(folder(), folder() + QStringLiteral(".away"))
            && blocker.open(QIODevice::WriteOnly) && blocker.rename(folder());
    }
    bool mendFolder()
    {
        return QFile::remove(folder())
            && QDir().rename(folder() + QStringLiteral(".away"), folder());
    }
    // The files kept beside the store whose names start with `prefix` ("prefs.ini.statistics").
    QStringList filesBeside(const QString &prefix) const
    {
        return QDir(folder()).entryList({prefix + QStringLiteral("*")}, QDir::Files, QDir::Name);
    }

    std::unique_ptr<SettingsPreferenceStore> store;

private:
    QTemporaryDir m_dir;
};

// The text under `key` in the INI file at `path` as it is on the disk: QSettings would answer
// a file this process has open from its memory, so a copy is read instead.
QString onDisk(const QString &path, const QString &key)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    if (!QFile::copy(path, copy))
        return QStringLiteral("(no file)");
    return QSettings(copy, QSettings::IniFormat).value(key).toString();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The statistics of a player with a real history, as the game writes them.
QString historyText()
{
    GameStatistics s;
    s.gamesPlayed = 37;
    s.gamesWon = 12;
    s.totalMoves = 1100;
    s.bestMoves = 71;
    s.currentStreak = 2;
    s.bestStreak = 4;
    s.totalScore = 21400;
    s.bestScore = 2050;
    return QString::fromStdString(s.toJson().dump());
}

// `text` with its first `from` replaced by `to`.
QString replaced(QString text, const QString &from, const QString &to)
{
    const qsizetype at = text.indexOf(from);
    if (at < 0)
        qFatal("no %s in the fixture", qPrintable(from));
    return text.replace(at, from.size(), to);
}

// The lines written to the program's own logging categories ("quillmar.…") while one of these
// lives, each as "category: message"; every other message goes on to the test's handler.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
        s_previous = m_previous;
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QStringList lines() { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const QString category = QString::fromUtf8(context.category ? context.category : "");
        if (category.startsWith(QStringLiteral("quillmar.")))
            s_lines.append(category + QStringLiteral(": ") + message);
        else if (s_previous)
            s_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunGivesTheFallbacks()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        QVERIFY(!storage.loadGameState());
        QVERIFY(storage.loadSettings() == GameSettings::defaults());
        QVERIFY(storage.loadStatistics() == GameStatistics::zero());
    }

    // Texts with the characters an INI file treats specially must come back unchanged.
    void textsSurviveTheFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("json with commas") << QStringLiteral(R"({"a":1,"b":[1,2,3],"c":"x"})");
        QTest::addRow("leading at sign") << QStringLiteral("@Variant(nonsense)");
        QTest::addRow("semicolon and equals") << QStringLiteral("a;b=c");
        QTest::addRow("quotes and backslashes")
            << QStringLiteral("{\"s\":\"say \\\"hi\\\" \\\\ bye\"}");
        QTest::addRow("surrounding spaces") << QStringLiteral("  padded  ");
        QTest::addRow("non-ascii") << QStringLiteral("10♠ Kö 王");
        QTest::addRow("line breaks") << QStringLiteral("one\ntwo\r\nthree");
        QTest::addRow("empty") << QString();
    }

    void textsSurviveTheFile()
    {
        QFETCH(QString, text);
        TempStore temp;
        temp.store->setString(QStringLiteral("settings"), text);
        QCOMPARE(temp.store->getString(QStringLiteral("settings")), std::optional(text));
        temp.reopen();
        QCOMPARE(temp.store->getString(QStringLiteral("settings")), std::optional(text));
    }

    void writesAreDeferredAndCoalesced()
    {
        TempStore temp;
        temp.store->setString(QStringLiteral("statistics"), QStringLiteral("one"));
        temp.store->setString(QStringLiteral("settings"), QStringLiteral("two"));
        temp.store->remove(QStringLiteral("game_state"));
        // Read back at once from memory, while nothing is on the disk yet.
        QCOMPARE(temp.store->getString(QStringLiteral("statistics")),
            std::optional(QStringLiteral("one")));
        QVERIFY(temp.store->hasPendingWrites());
        QVERIFY(!QFile::exists(temp.path()));

        // The timer writes both at once.
        QTRY_VERIFY(!temp.store->hasPendingWrites());
        QSettings onDisk(temp.path(), QSettings::IniFormat);
        QCOMPARE(onDisk.value(QStringLiteral("statistics")).toString(), QStringLiteral("one"));
        QCOMPARE(onDisk.value(QStringLiteral("settings")).toString(), QStringLiteral("two"));
    }

    void removalReachesTheDisk()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        storage.saveGameState(oneMoveFromLoss());
        temp.store->flush();
        storage.clearGameState();
        storage.clearGameState(); // twice is harmless
        QVERIFY(!storage.loadGameState());
        QTRY_VERIFY(!temp.store->hasPendingWrites());
        QVERIFY(
            !QSettings(temp.path(), QSettings::IniFormat).contains(QStringLiteral("game_state")));
    }

    void destructionWritesPendingChanges()
    {
        TempStore temp;
        temp.store->setString(QStringLiteral("settings"), QStringLiteral("kept"));
        temp.store.reset(); // no event loop ran: the destructor must write
        QCOMPARE(QSettings(temp.path(), QSettings::IniFormat)
                     .value(QStringLiteral("settings"))
                     .toString(),
            QStringLiteral("kept"));
    }

    void openRefusesWhatCannotBeAStore_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addRow("path is a folder") << QStringLiteral("folder");
        QTest::addRow("parent is a file") << QStringLiteral("plain.txt/prefs.ini");
    }

    void openRefusesWhatCannotBeAStore()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFile plain(dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        QString why;
        QVERIFY(!SettingsPreferenceStore::open(dir.filePath(relativePath), &why));
        QVERIFY2(why.size() > 10, qPrintable(why));
        QVERIFY(!SettingsPreferenceStore::open(dir.filePath(relativePath))); // no message wanted
    }

    void openCreatesMissingFolders()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a/b/prefs.ini"));
        auto store = SettingsPreferenceStore::open(path);
        QVERIFY(store);
        store->setString(QStringLiteral("settings"), QStringLiteral("x"));
        store->flush();
        QVERIFY(QFile::exists(path));
    }

    void saveThenLoadAtOnce()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        const GameState older = oneMoveFromLoss();
        const GameState newer = oneMoveFromWin();
        storage.saveGameState(older);
        storage.saveGameState(newer);
        const auto loaded = storage.loadGameState();
        QVERIFY(loaded);
        QVERIFY(*loaded == newer);
        temp.reopen();
        StorageService reopened(*temp.store);
        QVERIFY(reopened.loadGameState() == newer);
    }

    void recordsAreStoredAsCompactText()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        storage.saveSettings(GameSettings::defaults());
        storage.saveStatistics(GameStatistics::zero());
        QCOMPARE(*temp.store->getString(StorageService::settingsKey),
            QStringLiteral("{\"soundEnabled\":true,\"musicEnabled\":false,\"cardTheme\":2,"
                           "\"darkMode\":true,\"showHints\":true,\"hintsPerGame\":3}"));
        QCOMPARE(*temp.store->getString(StorageService::statisticsKey),
            QStringLiteral("{\"gamesPlayed\":0,\"gamesWon\":0,\"totalMoves\":0,"
                           "\"totalTimeSeconds\":0,\"bestMoves\":null,\"bestTimeSeconds\":null,"
                           "\"currentStreak\":0,\"bestStreak\":0,\"lastPlayed\":null,"
                           "\"totalScore\":0,\"bestScore\":null}"));
        const GameState game = oneMoveFromWin();
        storage.saveGameState(game);
        QCOMPARE(
            temp.store->getString(StorageService::gameStateKey)->toStdString(), game.toJsonText());
    }

    // Unreadable texts under each key give that key's fallback and stay in the store.
    void unreadableTextGivesTheFallback_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");

        const QStringList anyKey {StorageService::gameStateKey, StorageService::settingsKey,
            StorageService::statisticsKey};
        const QList<std::pair<const char *, QString>> everywhere {
            {"plain word", QStringLiteral("hello")},
            {"empty text", QString()},
            {"cut short", QStringLiteral(R"({"gamesPlayed":3,"soundEnabled":tr)")},
            {"top-level array", QStringLiteral("[1,2,3]")},
            {"top-level number", QStringLiteral("42")},
            {"top-level string", QStringLiteral(R"("text")")},
            {"top-level null", QStringLiteral("null")},
            {"two objects", QStringLiteral("{}{}")},
        };
        for (const QString &key : anyKey) {
            for (const auto &[name, text] : everywhere)
                QTest::addRow("%s: %s", qPrintable(key), name) << key << text;
        }

        const QString s = StorageService::settingsKey;
        QTest::addRow("settings: theme 3") << s << QStringLiteral(R"({"cardTheme":3})");
        QTest::addRow("settings: sound as text")
            << s << QStringLiteral(R"({"soundEnabled":"false","musicEnabled":true})");
        QTest::addRow("settings: hints as float") << s << QStringLiteral(R"({"hintsPerGame":2.0})");

        const QString t = StorageService::statisticsKey;
        QTest::addRow("statistics: bad date")
            << t << QStringLiteral(R"({"gamesPlayed":12,"lastPlayed":"not a date"})");
        QTest::addRow("statistics: count as text") << t << QStringLiteral(R"({"gamesWon":"3"})");
        QTest::addRow("statistics: best as float")
            << t << QStringLiteral(R"({"bestScore":2100.5})");

        // A real saved game with one thing broken at a time.
        const std::string game = oneMoveFromWin().toJsonText();
        auto broken = [&game](const std::string &from, const std::string &to) {
            std::string text = game;
            const auto at = text.find(from);
            if (at == std::string::npos)
                qFatal("fixture text has no %s", from.c_str());
            text.replace(at, from.size(), to);
            return QString::fromStdString(text);
        };
        const QString g = StorageService::gameStateKey;
        QTest::addRow("game: status out of range") << g << broken("\"status\":1", "\"status\":4");
        QTest::addRow("game: status as text") << g << broken("\"status\":1", "\"status\":\"1\"");
        QTest::addRow("game: suit out of range") << g << broken("\"suit\":3", "\"suit\":9");
        QTest::addRow("game: bad start time")
            << g << broken("\"startTime\":\"", "\"startTime\":\"x");
        QTest::addRow("game: move count as float")
            << g << broken("\"moveCount\":120", "\"moveCount\":120.0");
        QTest::addRow("game: tableau not a list")
            << g << broken("\"tableau\":[", "\"tableau\":{\"a\":[");
    }

    void unreadableTextGivesTheFallback()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        TempStore temp;
        StorageService storage(*temp.store);
        // Something readable under the other keys must not leak into the fallback.
        GameStatistics other;
        other.gamesPlayed = 5;
        if (key != StorageService::statisticsKey)
            storage.saveStatistics(other);
        temp.store->setString(key, text);

        if (key == StorageService::gameStateKey)
            QVERIFY(!storage.loadGameState());
        else if (key == StorageService::settingsKey)
            QVERIFY(storage.loadSettings() == GameSettings::defaults());
        else
            QVERIFY(storage.loadStatistics() == GameStatistics::zero());
        QCOMPARE(temp.store->getString(key), std::optional(text)); // left in place
        if (key != StorageService::statisticsKey)
            QVERIFY(storage.loadStatistics() == other);
    }

    // A damaged file costs only the records whose own lines are damaged; the damaged file
    // itself is kept, byte for byte, beside the store before anything is written.
    void damagedFileKeepsWhatIsWhole_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("copyKept");
        QTest::addColumn<bool>("settingsSurvive");
        QTest::addColumn<int>("statisticsWinner"); // 0 fallback, 1 stored, 2 the second line
        QTest::addColumn<bool>("gameSurvives");
        QTest::addRow("clean file") << "none" << false << true << 1 << true;
        QTest::addRow("game line without its closing quote")
            << "unterminated game_state" << true << true << 1 << false;
        QTest::addRow("settings line without its closing quote")
            << "unterminated settings" << true << false << 1 << true;
        QTest::addRow("binary tail on a line of its own")
            << "binary tail" << true << true << 1 << true;
        QTest::addRow("binary tail on the last line")
            << "binary tail on statistics" << true << true << 0 << true;
        QTest::addRow("statistics written twice")
            << "duplicate statistics" << true << true << 2 << true;
        QTest::addRow("section header cut short") << "broken header" << true << true << 1 << true;
        QTest::addRow("line without a key") << "stray line" << true << true << 1 << true;
        QTest::addRow("game line far longer than any record")
            << "overlong game_state" << true << true << 1 << false;
    }

    void damagedFileKeepsWhatIsWhole()
    {
        QFETCH(QString, damage);
        QFETCH(bool, copyKept);
        QFETCH(bool, settingsSurvive);
        QFETCH(int, statisticsWinner);
        QFETCH(bool, gameSurvives);

        GameSettings settings = GameSettings::defaults();
        settings.soundEnabled = false;
        settings.hintsPerGame = 5;
        GameStatistics statistics;
        statistics.gamesPlayed = 40;
        statistics.gamesWon = 12;
        statistics.bestScore = 2150;
        GameStatistics second = statistics;
        second.gamesPlayed = 41;
        const GameState game = oneMoveFromWin();

        TempStore temp;
        {
            StorageService storage(*temp.store);
            storage.saveSettings(settings);
            storage.saveStatistics(statistics);
            storage.saveGameState(game);
            temp.store.reset(); // written by QSettings itself, as the game writes it
        }
        QFile file(temp.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // QSettings ends its lines as the platform does ("\r\n" on Windows).
        const QByteArray eol = bytes.contains("\r\n") ? "\r\n" : "\n";
        const auto lineOf = [&bytes, &eol](const QByteArray &key) {
            const qsizetype start = bytes.indexOf('\n' + key + '=') + 1;
            return std::pair {start, bytes.indexOf(eol, start)};
        };
        if (damage == u"unterminated game_state" || damage == u"unterminated settings") {
            const auto [start, end]
                = lineOf(damage.endsWith(u"settings") ? "settings" : "game_state");
            QVERIFY(start > 0 && bytes.at(end - 1) == '"');
            bytes.remove(end - 1, 1);
        } else if (damage == u"binary tail") {
            bytes += QByteArray::fromHex("00ff8f3d22c3280a1b9e22fe");
        } else if (damage == u"binary tail on statistics") {
            // The statistics line goes last first: the order of the lines is QSettings' own
            // (on Windows the game's line came last).
            const auto [start, end] = lineOf("statistics");
            QVERIFY(start > 0 && end > start);
            const QByteArray line = bytes.mid(start, end + eol.size() - start);
            bytes.remove(start, line.size());
            bytes += line;
            bytes.chop(eol.size());
            bytes += QByteArray::fromHex("00ff8f3d22c328");
        } else if (damage == u"duplicate statistics") {
            bytes += "statistics=\""
                + QByteArray::fromStdString(second.toJson().dump()).replace("\"", "\\\"") + "\""
                + eol;
        } else if (damage == u"broken header") {
            bytes.replace("[General]", "[Gener");
        } else if (damage == u"overlong game_state") {
            const auto [start, end] = lineOf("game_state");
            QVERIFY(start > 0);
            bytes.replace(
                start, end - start, "game_state=\"" + QByteArray(5 * 1024 * 1024, 'x') + "\"");
        } else if (damage == u"stray line") {
            bytes.insert(lineOf("settings").first, "this line has no key" + eol);
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        temp.reopen();
        const QString copy = temp.store->damagedCopyPath();
        QCOMPARE(!copy.isEmpty(), copyKept);
        if (copyKept) {
            QFile kept(copy);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), bytes);
            QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(temp.path()).absolutePath());
        }

        const auto check = [&](StorageService &storage) {
            QCOMPARE(storage.loadSettings() == settings, settingsSurvive);
            if (!settingsSurvive)
                QVERIFY(storage.loadSettings() == GameSettings::defaults());
            const GameStatistics expected = statisticsWinner == 0 ? GameStatistics::zero()
                : statisticsWinner == 1                           ? statistics
                                                                  : second;
            const GameStatistics loaded = storage.loadStatistics();
            if (!(loaded == expected)) {
                QFile stored(temp.path());
                QVERIFY(stored.open(QIODevice::ReadOnly));
                QFAIL(qPrintable(QStringLiteral("read %1 from this file:\n%2")
                                     .arg(QString::fromStdString(loaded.toJson().dump()),
                                         QString::fromUtf8(stored.readAll()))));
            }
            QCOMPARE(storage.loadGameState().has_value(), gameSurvives);
            if (gameSurvives)
                QVERIFY(*storage.loadGameState() == game);
        };
        StorageService storage(*temp.store);
        check(storage);
        // The next save keeps every record that survived.
        storage.saveSettings(storage.loadSettings());
        temp.reopen();
        QVERIFY2(temp.store->damagedCopyPath().isEmpty(), "the repaired file is damaged");
        StorageService reopened(*temp.store);
        check(reopened);
        // Opening again makes no further copies.
        QCOMPARE(QDir(QFileInfo(temp.path()).absolutePath())
                     .entryList({QStringLiteral("*.damaged-*")}, QDir::Files)
                     .size(),
            copyKept ? 1 : 0);
    }

    // A record that cannot be read (or holds numbers play cannot make) shows the fallback, as
    // always; but its text, a player's whole history, is kept in a file beside the store before
    // the first save or removal replaces it. Readable records are replaced without a copy.
    void unreadableTextIsKeptBeforeItIsReplaced_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");

        const QString t = StorageService::statisticsKey;
        const QString history = historyText();
        QTest::addRow("statistics: impossible date")
            << t
            << replaced(history, "\"lastPlayed\":null", "\"lastPlayed\":\"2026-13-45T99:99:99\"")
            << true;
        QTest::addRow("statistics: one counter as text")
            << t << replaced(history, "\"gamesWon\":12", "\"gamesWon\":\"12\"") << true;
        QTest::addRow("statistics: 1e300")
            << t << replaced(history, "\"totalMoves\":1100", "\"totalMoves\":1e300") << true;
        QTest::addRow("statistics: end cut off") << t << history.chopped(12) << true;
        QTest::addRow("statistics: negative counter")
            << t << replaced(history, "\"gamesPlayed\":37", "\"gamesPlayed\":-5") << true;
        QTest::addRow("statistics: more wins than games")
            << t << replaced(history, "\"gamesPlayed\":37", "\"gamesPlayed\":3") << true;
        QTest::addRow("statistics: readable") << t << history << false;
        const QString s = StorageService::settingsKey;
        QTest::addRow("settings: theme out of range")
            << s << QStringLiteral(R"({"cardTheme":9})") << true;
        QTest::addRow("settings: readable")
            << s << QStringLiteral(R"({"soundEnabled":false})") << false;
        const QString g = StorageService::gameStateKey;
        const QString game = QString::fromStdString(oneMoveFromWin().toJsonText());
        QTest::addRow("game: move count as text")
            << g << replaced(game, "\"moveCount\":120", "\"moveCount\":\"120\"") << true;
        QTest::addRow("game: readable") << g << game << false;
    }

    void unreadableTextIsKeptBeforeItIsReplaced()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, kept);
        FolderStore temp;
        temp.store->setString(key, text);
        temp.store->flush();

        StorageService storage(*temp.store);
        // Loading shows the fallback without a word, and changes nothing.
        static_cast<void>(storage.loadStatistics());
        static_cast<void>(storage.loadSettings());
        static_cast<void>(storage.loadGameState());
        QCOMPARE(temp.store->getString(key), std::optional(text));
        QVERIFY(storage.keptAside().isEmpty());

        // The first save (or removal, for the saved game) replaces it: a copy comes first.
        const auto replace = [&] {
            if (key == StorageService::statisticsKey)
                storage.saveStatistics(storage.loadStatistics().recordGamePlayed());
            else if (key == StorageService::settingsKey)
                storage.saveSettings(GameSettings::defaults());
            else
                storage.clearGameState();
        };
        replace();
        QVERIFY(temp.store->getString(key) != std::optional(text));
        const QString prefix
            = QFileInfo(temp.path()).fileName() + u'.' + key + QStringLiteral(".unreadable-");
        const QStringList copies = temp.filesBeside(prefix);
        QCOMPARE(copies.size(), kept ? 1 : 0);
        QCOMPARE(storage.keptAside().size(), copies.size());
        if (kept) {
            QCOMPARE(QFileInfo(storage.keptAside().first()).fileName(), copies.first());
            QCOMPARE(fileBytes(storage.keptAside().first()), text.toUtf8());
            // Stamped with the date and time, like the copies of a damaged store.
            QVERIFY2(QDateTime::fromString(
                         copies.first().mid(prefix.size(), 15), QStringLiteral("yyyyMMdd-HHmmss"))
                         .isValid(),
                qPrintable(copies.first()));
        }

        // Later saves replace the game's own text: no further copies, in this run or the next.
        replace();
        temp.store->flush();
        StorageService next(*temp.store);
        if (key == StorageService::statisticsKey)
            next.saveStatistics(GameStatistics::zero());
        QCOMPARE(temp.filesBeside(prefix).size(), kept ? 1 : 0);
    }

    // When the copy cannot be written, the unreadable text stays in the store (the new record
    // lives on in the controller for this run) until a later save can keep it.
    void unreadableTextStaysWhileNoCopyCanBeKept()
    {
        FolderStore temp;
        const QString text = replaced(historyText(), "\"gamesWon\":12", "\"gamesWon\":\"12\"");
        temp.store->setString(StorageService::statisticsKey, text);
        temp.store->flush();
        StorageService storage(*temp.store);

        QVERIFY(temp.breakFolder());
        storage.saveStatistics(GameStatistics::zero().recordGamePlayed());
        QCOMPARE(temp.store->getString(StorageService::statisticsKey), std::optional(text));
        QVERIFY(storage.keptAside().isEmpty());

        QVERIFY(temp.mendFolder());
        const GameStatistics next = GameStatistics::zero().recordGamePlayed().recordGamePlayed();
        storage.saveStatistics(next);
        QVERIFY(storage.loadStatistics() == next);
        QCOMPARE(storage.keptAside().size(), 1);
        QCOMPARE(fileBytes(storage.keptAside().first()), text.toUtf8());
    }

    // A text far larger than any record is refused like an unreadable one, kept aside, and
    // dropped from the store at once, so that later starts do not read it again. Up to the
    // limit, a record is read (JSON allows the padding).
    void oversizedTextIsKeptAsideAndDropped_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("readable");
        const qsizetype limit = StorageService::largestRecordText;
        for (const QString &key : {StorageService::gameStateKey, StorageService::settingsKey,
                 StorageService::statisticsKey}) {
            QTest::addRow("%s: at the limit", qPrintable(key)) << key << limit << true;
            QTest::addRow("%s: one over", qPrintable(key)) << key << limit + 1 << false;
            // Past the longest line the store's file may hold, too (4 MiB).
            QTest::addRow("%s: 5 MB", qPrintable(key)) << key << qsizetype(5'000'000) << false;
        }
    }

    void oversizedTextIsKeptAsideAndDropped()
    {
        QFETCH(QString, key);
        QFETCH(qsizetype, size);
        QFETCH(bool, readable);
        GameSettings settings = GameSettings::defaults();
        settings.hintsPerGame = 7;
        GameStatistics statistics;
        statistics.gamesPlayed = 9;
        const GameState game = oneMoveFromWin();
        QString text = key == StorageService::gameStateKey
            ? QString::fromStdString(game.toJsonText())
            : key == StorageService::settingsKey
            ? QString::fromStdString(settings.toJson().dump())
            : QString::fromStdString(statistics.toJson().dump());
        text += QString(size - text.size(), u' ');

        FolderStore temp;
        temp.store->setString(key, text);
        temp.store->flush();
        StorageService storage(*temp.store);
        if (key == StorageService::gameStateKey)
            QCOMPARE(storage.loadGameState() == game, readable);
        else if (key == StorageService::settingsKey)
            QCOMPARE(storage.loadSettings() == settings, readable);
        else
            QCOMPARE(storage.loadStatistics() == statistics, readable);

        QCOMPARE(temp.store->getString(key).has_value(), readable);
        QCOMPARE(storage.keptAside().size(), readable ? 0 : 1);
        if (!readable) {
            QCOMPARE(QFileInfo(storage.keptAside().first()).absolutePath(),
                QFileInfo(temp.path()).absolutePath());
            QCOMPARE(QFileInfo(storage.keptAside().first()).size(), size);
            temp.store->flush();
            QCOMPARE(onDisk(temp.path(), key), QString());
        }
    }

    // A write that fails loses nothing of the run: the changes stay readable, the store says
    // why, tries again by itself, and says when they reached the disk.
    void failedWritesAreKeptAndTriedAgain()
    {
        FolderStore temp;
        int told = 0;
        temp.store->setWriteProblemListener([&told] { ++told; });
        temp.store->setString(StorageService::settingsKey, QStringLiteral("one"));
        temp.store->flush();
        QVERIFY(temp.store->writeProblem().isEmpty());
        QCOMPARE(told, 0);

        QVERIFY(temp.breakFolder());
        temp.store->setString(StorageService::settingsKey, QStringLiteral("two"));
        temp.store->remove(StorageService::gameStateKey);
        temp.store->flush();
        QVERIFY2(temp.store->writeProblem().contains(QDir::toNativeSeparators(temp.folder())),
            qPrintable(temp.store->writeProblem()));
        QCOMPARE(told, 1);
        temp.store->setString(StorageService::statisticsKey, QStringLiteral("three"));
        temp.store->flush();
        QCOMPARE(told, 1); // the same trouble is not news
        QCOMPARE(temp.store->getString(StorageService::settingsKey),
            std::optional(QStringLiteral("two")));

        QVERIFY(temp.mendFolder());
        QTRY_VERIFY_WITH_TIMEOUT(
            temp.store->writeProblem().isEmpty(), 4 * SettingsPreferenceStore::retryDelayMs);
        QCOMPARE(told, 2);
        QCOMPARE(onDisk(temp.path(), StorageService::settingsKey), QStringLiteral("two"));
        QCOMPARE(onDisk(temp.path(), StorageService::statisticsKey), QStringLiteral("three"));

        // And the store writes as before.
        temp.store->setString(StorageService::settingsKey, QStringLiteral("four"));
        temp.store->flush();
        QVERIFY(temp.store->writeProblem().isEmpty());
        QCOMPARE(onDisk(temp.path(), StorageService::settingsKey), QStringLiteral("four"));
    }

    // The player hears of it once when saving stops, with the reason, and once when it works
    // again; never while it keeps failing.
    void savingNotifierTellsOncePerChange()
    {
        FolderStore temp;
        SavingNotifier saving(*temp.store);
        QSignalSpy notices(&saving, &SavingNotifier::notice);
        QVERIFY(saving.saving());
        QCOMPARE(saving.openingNotice(), QString());

        QVERIFY(temp.breakFolder());
        for (int i = 0; i < 3; ++i) {
            temp.store->setString(StorageService::settingsKey, QString::number(i));
            temp.store->flush();
        }
        QCOMPARE(notices.size(), 1);
        QVERIFY(!saving.saving());
        const QString told = notices.at(0).at(0).toString();
        QVERIFY2(told.startsWith(QStringLiteral("Progress cannot be saved: the folder "))
                && told.contains(QDir::toNativeSeparators(temp.folder()))
                && told.endsWith(QStringLiteral(". The game keeps trying.")),
            qPrintable(told));

        QVERIFY(temp.mendFolder());
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 2, 4 * SettingsPreferenceStore::retryDelayMs);
        QCOMPARE(notices.at(1).at(0).toString(), QStringLiteral("Progress is being saved again."));
        QVERIFY(saving.saving());
    }

    // A damaged file whose copy cannot be made is never written: the game plays from what can
    // be read of it, and says that nothing will be saved.
    void damagedFileWithoutRoomForACopyIsLeftAlone()
    {
#ifdef Q_OS_UNIX
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
#elif defined(Q_OS_WIN)
        QSKIP("a folder's permissions as Qt sets them do not stop files being made in it on "
              "Windows (only its access list would)");
#endif
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/prefs.ini");
        const QByteArray damaged
            = "[General]\nsettings=\"{\\\"soundEnabled\\\":false}\nstatistics=1\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QString why;
        auto store = SettingsPreferenceStore::open(path, &why);
        QVERIFY2(store, qPrintable(why));
        QVERIFY(store->openedReadOnly());
        QVERIFY2(store->writeProblem().contains(QStringLiteral("damaged")),
            qPrintable(store->writeProblem()));
        store->setString(StorageService::settingsKey, QStringLiteral("in memory"));
        QCOMPARE(store->getString(StorageService::settingsKey),
            std::optional(QStringLiteral("in memory")));
        // Even once the folder can be written, this run leaves the only copy alone.
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        store->flush();
        store.reset();
        QCOMPARE(fileBytes(path), damaged);
    }

    // A store in a read-only folder is read and played from memory; the player is told once,
    // with the folder's name, that nothing will be saved.
    void readOnlyFolderIsPlayedFromMemory()
    {
#ifdef Q_OS_UNIX
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
#elif defined(Q_OS_WIN)
        QSKIP("a folder's permissions as Qt sets them do not stop files being made in it on "
              "Windows (only its access list would)");
#endif
        FolderStore temp;
        StorageService(*temp.store).saveStatistics(GameStatistics::zero().recordGamePlayed());
        temp.store.reset();
        const QByteArray before = fileBytes(temp.path());
        QFile::setPermissions(temp.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

        QString why;
        temp.store = SettingsPreferenceStore::open(temp.path(), &why);
        QFile::setPermissions(temp.folder(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(temp.store, qPrintable(why));
        QVERIFY(temp.store->openedReadOnly());
        {
            SavingNotifier saving(*temp.store);
            QCOMPARE(saving.openingNotice(),
                QStringLiteral("Nothing will be saved: the folder %1 is read-only.")
                    .arg(QDir::toNativeSeparators(temp.folder())));
            StorageService storage(*temp.store);
            QCOMPARE(storage.loadStatistics().gamesPlayed, 1);
            QFile::setPermissions(temp.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QSignalSpy notices(&saving, &SavingNotifier::notice);
            storage.saveStatistics(storage.loadStatistics().recordGamePlayed());
            temp.store->flush();
            QCOMPARE(storage.loadStatistics().gamesPlayed, 2);
            QCOMPARE(notices.size(), 0); // already told at the start
        }
        temp.store.reset();
        QCOMPARE(fileBytes(temp.path()), before);
        QFile::setPermissions(temp.folder(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void loadNeverMixesStoredAndDefaultValues()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        // Readable members come before the broken one; none of them may be taken.
        temp.store->setString(StorageService::settingsKey,
            QStringLiteral(R"({"soundEnabled":false,"musicEnabled":true,"cardTheme":7})"));
        QVERIFY(storage.loadSettings() == GameSettings::defaults());
        temp.store->setString(StorageService::statisticsKey,
            QStringLiteral(R"({"gamesPlayed":40,"gamesWon":12,"bestScore":"high"})"));
        QVERIFY(storage.loadStatistics() == GameStatistics::zero());
    }

    // What the player is not shown (a record that gives its fallback, a write that fails) leaves
    // a line in the storage log saying what and why, once the log is turned on; by default
    // nothing at all is printed.
    void failuresLeaveALineOnlyWhenTheLogIsOn_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("line");

        QTest::addRow("settings that are not JSON")
            << "settings: hello"
            << "quillmar.storage: settings: the stored text is not JSON";
        QTest::addRow("statistics that are a list")
            << "statistics: [1,2]"
            << "quillmar.storage: statistics: the stored JSON is not an object (its type: array)";
        QTest::addRow("statistics with a count as text")
            << R"(statistics: {"gamesWon":"3"})"
            << "quillmar.storage: statistics: a field of the stored JSON is missing";
        QTest::addRow("a saved game cut short")
            << R"(game_state: {"tableau":[)"
            << "quillmar.storage: game_state: the stored text is not a saved game";
        QTest::addRow("a write that fails") << "write"
                                            << "changes could not be written (";
    }

    void failuresLeaveALineOnlyWhenTheLogIsOn()
    {
        QFETCH(QString, failure);
        QFETCH(QString, line);

        const auto provoke = [&failure] {
            FolderStore temp;
            StorageService storage(*temp.store);
            if (failure == QStringLiteral("write")) {
                QVERIFY(temp.breakFolder());
                storage.saveStatistics(GameStatistics::zero());
                temp.store->flush();
                QVERIFY(!temp.store->writeProblem().isEmpty());
                QVERIFY(temp.mendFolder());
                return;
            }
            const qsizetype colon = failure.indexOf(QLatin1Char(':'));
            const QString key = failure.left(colon);
            temp.store->setString(key, failure.mid(colon + 2));
            if (key == StorageService::gameStateKey)
                QVERIFY(!storage.loadGameState());
            else if (key == StorageService::settingsKey)
                QVERIFY(storage.loadSettings() == GameSettings::defaults());
            else
                QVERIFY(storage.loadStatistics() == GameStatistics::zero());
        };

        {
            LogCapture capture;
            if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
                QSKIP("QT_LOGGING_RULES decides what is printed here");
            QLoggingCategory::setFilterRules(QString());
            provoke();
            QCOMPARE(LogCapture::lines(), QStringList());
        }
        {
            LogCapture capture;
            QLoggingCategory::setFilterRules(QStringLiteral("quillmar.*=true"));
            provoke();
            QLoggingCategory::setFilterRules(QString());
            const QStringList lines = LogCapture::lines();
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                         [&line](const QString &l) { return l.contains(line); }),
                qPrintable(lines.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_GUILESS_MAIN(TestStorage)

#include "tst_storage.moc"
