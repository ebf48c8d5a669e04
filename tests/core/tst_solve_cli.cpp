#include <QtTest/QtTest>

#include <QProcess>

#include "engine/game_engine.h"
#include "solver/numbered_deal.h"
#include "solver/solver.h"

// quillmar-solve run as its users run it: the whole range of deal numbers, budgets of any
// length, and winning lines that anyone can replay from the printed text alone.

using namespace quillmar;

namespace {

const QString solvePath = QStringLiteral(QUILLMAR_SOLVE_PATH);

// "col 3" (counted from 1) or "foundation hearts"; nothing for anything else.
std::optional<CardLocation> parsePile(const QString &text)
{
    const QStringList words = text.trimmed().split(QLatin1Char(' '));
    if (words.size() != 2)
        return std::nullopt;
    if (words[0] == QLatin1String("col")) {
        bool ok = false;
        const int column = words[1].toInt(&ok);
        if (!ok || column < 1 || column > 13)
            return std::nullopt;
        return CardLocation::tableau(column - 1);
    }
    if (words[0] == QLatin1String("foundation")) {
        const QStringList suits {"hearts", "diamonds", "clubs", "spades"};
        const int suit = int(suits.indexOf(words[1]));
        if (suit < 0)
            return std::nullopt;
        return CardLocation::foundation(suit);
    }
    return std::nullopt;
}

// Plays the printed moves on deal `number` through the game's engine; empty when every move
// is legal, the game never ends on the way, and the last move wins.
QString replay(std::int64_t number, const QStringList &moves)
{
    GameState state = numberedDeal(number);
    for (int i = 0; i < moves.size(); ++i) {
        const QStringList ends = moves[i].split(QStringLiteral(" -> "));
        const auto from = ends.size() == 2 ? parsePile(ends[0]) : std::nullopt;
        const auto to = ends.size() == 2 ? parsePile(ends[1]) : std::nullopt;
        if (!from || !to)
            return QStringLiteral("line %1 is not a move: %2").arg(i + 1).arg(moves[i]);
        if (!GameEngine::hasAvailableMoves(state))
            return QStringLiteral("the game is over before line %1").arg(i + 1);
        auto next = GameEngine::executeMove(state, *from, *to);
        if (!next)
            return QStringLiteral("line %1 is illegal: %2").arg(i + 1).arg(moves[i]);
        state = std::move(*next);
    }
    return state.status == GameStatus::won ? QString() : QStringLiteral("no win at the end");
}

// The process's peak virtual memory in bytes where the system says (Linux), else -1.
qint64 peakVirtualMemory(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

class TestSolveCli : public QObject
{
    Q_OBJECT

private slots:
    // A range of any length is answered deal by deal from the start, in little memory: no
    // table of every deal is made before the first one is solved.
    void streamsAnyRange_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addRow("every deal") << QStringLiteral("1-2147483647");
        QTest::addRow("300 million") << QStringLiteral("1-300000000");
        QTest::addRow("the last deals") << QStringLiteral("2147483640-2147483647");
    }

    void streamsAnyRange()
    {
        QFETCH(QString, range);
        QProcess solve;
        solve.start(solvePath, {"--deals", range, "--jobs", "1", "--budget-ms", "1", "--print"});
        QVERIFY(solve.waitForStarted());
        const qint64 first = range.section(QLatin1Char('-'), 0, 0).toLongLong();
        const QByteArray second = "Deal " + QByteArray::number(first + 1) + ": ";
        QByteArray out;
        const QDeadlineTimer deadline(std::chrono::minutes(2));
        while (!out.contains(second) && !deadline.hasExpired()) {
            if (!solve.waitForReadyRead(1000) && solve.state() == QProcess::NotRunning)
                break;
            out += solve.readAllStandardOutput();
        }
        QVERIFY2(
            out.startsWith("Deal " + QByteArray::number(first) + ": "), out.left(200).constData());
        QVERIFY(out.contains(second));
        const qint64 peak = peakVirtualMemory(solve.processId());
        if (solve.state() == QProcess::Running) {
            solve.kill();
            solve.waitForFinished();
        }
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer reserves terabytes of address space for its shadow memory, so the
        // virtual size says nothing in that build; the plain build keeps the bound.
        Q_UNUSED(peak);
#else
        if (peak >= 0)
            QVERIFY2(peak < (qint64(1) << 30), QByteArray::number(peak).constData());
#endif
    }

    // Budgets beyond what the clock can count mean no limit; longer texts are refused.
    void budgetsPastTheClock_data()
    {
        QTest::addColumn<QString>("budget");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("9e15 ms") << QStringLiteral("9000000000000000") << 0
                                 << QByteArray("won          1 (100.000 %)");
        QTest::addRow("18 digits") << QStringLiteral("999999999999999999") << 0
                                   << QByteArray("won          1 (100.000 %)");
        QTest::addRow("19 digits") << QStringLiteral("9999999999999999999") << 2 << QByteArray();
        QTest::addRow("zero") << QStringLiteral("0") << 2 << QByteArray();
    }

    void budgetsPastTheClock()
    {
        QFETCH(QString, budget);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, expected);
        QProcess solve;
        solve.start(solvePath, {"--deals", "1", "--jobs", "1", "--budget-ms", budget});
        QVERIFY(solve.waitForFinished(120000));
        QCOMPARE(solve.exitStatus(), QProcess::NormalExit);
        QCOMPARE(solve.exitCode(), exitCode);
        const QByteArray out = solve.readAllStandardOutput();
        if (exitCode == 0)
            QVERIFY2(out.contains(expected), out.constData());
        else
            QVERIFY(solve.readAllStandardError().contains("--budget-ms"));
    }

    // A budget of positions, alone or with a time budget; lists of deals; what is refused.
    void budgetsAndDealLists_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArrayList>("expected"); // in the output, or the error when refused
        QTest::addRow("the default is positions")
            << QStringList {"--deals", "1"} << 0
            << QByteArrayList {"budget " + QByteArray::number(qulonglong(solver::cliNodeBudget))
                       + " positions per deal",
                   "won          1 (100.000 %)"};
        QTest::addRow("too few positions")
            << QStringList {"--deals", "3", "--budget-nodes", "100"} << 0
            << QByteArrayList {"budget 100 positions per deal", "undecided    1 (100.000 %)",
                   "positions expanded: 100 in all, at most 100 (deal 3)"};
        QTest::addRow("positions and time")
            << QStringList {"--deals", "3", "--budget-nodes", "100000", "--budget-ms", "600000"}
            << 0
            << QByteArrayList {
                   "budget 100000 positions and 600000 ms per deal", "won          1 (100.000 %)"};
        QTest::addRow("time alone") << QStringList {"--deals", "1", "--budget-ms", "60000"} << 0
                                    << QByteArrayList {"budget 60000 ms per deal"};
        QTest::addRow("memory") << QStringList {"--deals", "1", "--budget-mb", "64"} << 0
                                << QByteArrayList {"budget "
                                           + QByteArray::number(qulonglong(solver::cliNodeBudget))
                                           + " positions and 64 MiB per deal",
                                       "won          1 (100.000 %)"};
        QTest::addRow("too little memory") << QStringList {"--deals", "1077", "--budget-mb", "1"}
                                           << 0 << QByteArrayList {"undecided    1 (100.000 %)"};
        QTest::addRow("no memory") << QStringList {"--deals", "1", "--budget-mb", "0"} << 2
                                   << QByteArrayList {"--budget-mb"};
        QTest::addRow("a list of deals")
            << QStringList {"--deals", "109,445,700-702,788"} << 0
            << QByteArrayList {"deals 109-788 (6)", "proved lost  3 (50.000 %)",
                   "proved lost deals: 109 445 788"};
        QTest::addRow("zero positions") << QStringList {"--deals", "1", "--budget-nodes", "0"} << 2
                                        << QByteArrayList {"--budget-nodes"};
        QTest::addRow("a list out of order")
            << QStringList {"--deals", "445,109"} << 2 << QByteArrayList {"ascending"};
        QTest::addRow("a deal twice")
            << QStringList {"--deals", "100-200,200"} << 2 << QByteArrayList {"ascending"};
        QTest::addRow("an empty item")
            << QStringList {"--deals", "1,,3"} << 2 << QByteArrayList {"--deals needs"};
    }

    void budgetsAndDealLists()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArrayList, expected);
        QProcess solve;
        solve.start(solvePath, options);
        QVERIFY(solve.waitForFinished(120000));
        QCOMPARE(solve.exitStatus(), QProcess::NormalExit);
        QCOMPARE(solve.exitCode(), exitCode);
        const QByteArray out
            = exitCode == 0 ? solve.readAllStandardOutput() : solve.readAllStandardError();
        for (const QByteArray &text : expected)
            QVERIFY2(out.contains(text), out.constData());
    }

    // With a budget of positions the answers and lines are the same whatever the clock allows
    // and however many jobs share the work.
    void nodeBudgetGivesTheSameLines()
    {
        auto run = [](const QStringList &extra) {
            QProcess solve;
            solve.start(solvePath,
                QStringList {"--deals", "1-30", "--budget-nodes", "3000", "--line"} + extra);
            if (!solve.waitForFinished(120000) || solve.exitCode() != 0)
                return QByteArray();
            const QByteArray out = solve.readAllStandardOutput();
            // The summary's times differ from run to run; the answers and lines come first.
            return out.left(out.indexOf("deals 1-30"));
        };
        const QByteArray once = run({"--jobs", "1"});
        QVERIFY(once.contains(": won in "));
        QVERIFY(once.contains(": undecided"));
        QCOMPARE(run({"--jobs", "2", "--budget-ms", "3600000"}), once);
    }

    // The printed winning lines, read back as plain text, win their deals in the game.
    void printedLinesWin_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<int>>("deals");
        auto upTo = [](int last) {
            QList<int> deals;
            for (int deal = 1; deal <= last; ++deal)
                deals.append(deal);
            return deals;
        };
        QTest::addRow("line") << QStringList {"--line"} << upTo(40);
        QTest::addRow("line and deal, two jobs")
            << QStringList {"--print", "--line", "--jobs", "2"} << upTo(12);
        // Won by the quick pass that brings cards back down: its line sends cards home and
        // takes them back.
        QTest::addRow("cards brought back")
            << QStringList {"--line", "--budget-nodes", "8000"} << QList<int> {21662};
    }

    void printedLinesWin()
    {
        QFETCH(QStringList, options);
        QFETCH(QList<int>, deals);
        QStringList numbers;
        for (int deal : deals)
            numbers.append(QString::number(deal));
        const bool withDeal = options.contains(QStringLiteral("--print"));
        QProcess solve;
        // Read as text, as anyone reads what it prints: on Windows its lines end in "\r\n".
        solve.start(solvePath,
            QStringList {"--deals", numbers.join(','), "--budget-ms", "60000"} + options,
            QIODevice::ReadOnly | QIODevice::Text);
        QVERIFY(solve.waitForFinished(600000));
        QCOMPARE(solve.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(solve.readAllStandardOutput()).split('\n');

        static const QRegularExpression header(
            QStringLiteral("^Deal (\\d+): won in (\\d+) moves$"));
        int at = 0;
        for (int deal : deals) {
            QVERIFY(at < lines.size());
            const auto match = header.match(lines[at]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[at]));
            QCOMPARE(match.captured(1).toInt(), deal); // in order, whatever the jobs
            const int count = match.captured(2).toInt();
            at += 1 + (withDeal ? 13 : 0);
            QVERIFY(at + count <= lines.size());
            const QStringList moves = lines.mid(at, count);
            at += count;
            const QString fault = replay(deal, moves);
            QVERIFY2(
                fault.isEmpty(), qPrintable(QStringLiteral("deal %1: %2").arg(deal).arg(fault)));
        }
        QVERIFY(lines[at].startsWith(QStringLiteral("deals %1-").arg(deals.front())));
    }

    // A deal with no win prints its answer and no line.
    void lostDealPrintsNoLine()
    {
        QProcess solve;
        solve.start(solvePath, {"--deals", "109", "--line"}, QIODevice::ReadOnly | QIODevice::Text);
        QVERIFY(solve.waitForFinished(120000));
        const QStringList lines = QString::fromUtf8(solve.readAllStandardOutput()).split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("Deal 109: lost"));
        QVERIFY(lines.value(1).startsWith(QStringLiteral("deals 109-109")));
    }
};

QTEST_GUILESS_MAIN(TestSolveCli)
#include "tst_solve_cli.moc"
