// One game per store: a second start brings the first one's window to the front instead of
// opening a window of its own, a lock left by a crash does not keep the player out, and games
// on different stores do not meet.

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "services/single_instance.h"

using namespace quillmar;

Q_DECLARE_METATYPE(SingleInstance::Claim)

namespace {

constexpr auto holdVariable = "QUILLMAR_TEST_HOLD_LOCK";

// Run in a child process: takes the lock at `lockPath`, prints "ready", and then prints
// "raised" for every later start that asks for its window, until it is killed.
int holdLock(const QString &lockPath)
{
    SingleInstance instance(lockPath);
    if (instance.claim() != SingleInstance::Claim::first)
        return 2;
    QObject::connect(&instance, &SingleInstance::activationRequested, [] {
        std::fputs("raised\n", stdout);
        std::fflush(stdout);
    });
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// The child's next line of output.
QByteArray nextLine(QProcess &child)
{
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000))
            return {};
    }
    return child.readLine().trimmed();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first start holds the lock; a second on the same store asks it for its window, and
    // gets it; killed (as a crash would end it), the first leaves its lock and its socket
    // behind, and the next start takes both over at once.
    void secondStartRaisesTheFirst()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString lockPath
            = SingleInstance::lockPathFor(dir.filePath(QStringLiteral("prefs.ini")));
        QCOMPARE(lockPath, dir.filePath(QStringLiteral("prefs.running")));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(holdVariable), lockPath);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QCOMPARE(nextLine(child), QByteArray("ready"));

        {
            SingleInstance second(lockPath);
            QCOMPARE(second.claim(), SingleInstance::Claim::raised);
            QCOMPARE(nextLine(child), QByteArray("raised"));
        }
        {
            SingleInstance third(lockPath);
            QCOMPARE(third.claim(), SingleInstance::Claim::raised);
            QCOMPARE(nextLine(child), QByteArray("raised"));
        }

        child.kill();
        QVERIFY(child.waitForFinished(30000));
        QVERIFY(QFile::exists(lockPath));
        SingleInstance next(lockPath);
        QCOMPARE(next.claim(), SingleInstance::Claim::first);

        // And the new holder answers in its turn (from its event loop, so the asking start
        // runs in a process of its own).
        QSignalSpy asked(&next, &SingleInstance::activationRequested);
        QProcess asking;
        asking.setProcessEnvironment(env);
        asking.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(asking.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 30000);
        // It may have ended already, while the event loop ran for the spy.
        QTRY_COMPARE_WITH_TIMEOUT(asking.state(), QProcess::NotRunning, 30000);
        QCOMPARE(asking.exitStatus(), QProcess::NormalExit);
        QCOMPARE(asking.exitCode(), 2); // it did not get the lock
    }

    // A holder that does not answer (here: one that never reaches its event loop) keeps a
    // later start out, which says so instead of opening a second window.
    void holderThatDoesNotAnswer()
    {
        QTemporaryDir dir;
        const QString lockPath
            = SingleInstance::lockPathFor(dir.filePath(QStringLiteral("prefs.ini")));
        SingleInstance first(lockPath);
        QCOMPARE(first.claim(), SingleInstance::Claim::first);
        SingleInstance second(lockPath);
        QCOMPARE(second.claim(std::chrono::milliseconds(300)), SingleInstance::Claim::noAnswer);
    }

    // Windows writes the short computer name into a lock ("VM"), its host name reads "vm":
    // the same computer either way. Only another name is another computer.
    void sameComputer_data()
    {
        QTest::addColumn<QString>("lockHost");
        QTest::addColumn<QString>("thisHost");
        QTest::addColumn<bool>("same");
        QTest::addRow("same name") << QStringLiteral("vm") << QStringLiteral("vm") << true;
        QTest::addRow("capitals in the lock")
            << QStringLiteral("VM") << QStringLiteral("vm") << true;
        QTest::addRow("capitals here")
            << QStringLiteral("desk-7") << QStringLiteral("DESK-7") << true;
        QTest::addRow("another computer")
            << QStringLiteral("VM") << QStringLiteral("LAPTOP") << false;
        QTest::addRow("a longer name") << QStringLiteral("VM2") << QStringLiteral("vm") << false;
        QTest::addRow("lock without a name") << QString() << QStringLiteral("vm") << true;
        QTest::addRow("no name here") << QStringLiteral("VM") << QString() << true;
    }
    void sameComputer()
    {
        QFETCH(QString, lockHost);
        QFETCH(QString, thisHost);
        QFETCH(bool, same);
        QCOMPARE(SingleInstance::sameComputer(lockHost, thisHost), same);
    }

    // A lock held by a process of this computer that does not answer (here: this test itself,
    // named in a lock file written by hand, as a killed game's lock whose number a running
    // process has taken over looks) is "running, no answer", whatever the case of the computer's
    // name in it; a lock from another computer says where the game runs.
    void lockNamingAComputer_data()
    {
        QTest::addColumn<QString>("lockHost");
        QTest::addColumn<SingleInstance::Claim>("expected");
        const QString here = SingleInstance::lockHostName();
        QTest::addRow("this computer") << here << SingleInstance::Claim::noAnswer;
        QTest::addRow("this computer in capitals")
            << here.toUpper() << SingleInstance::Claim::noAnswer;
        QTest::addRow("this computer in small letters")
            << here.toLower() << SingleInstance::Claim::noAnswer;
        QTest::addRow("another computer")
            << QStringLiteral("far-away-pc") << SingleInstance::Claim::otherComputer;
    }
    void lockNamingAComputer()
    {
        QFETCH(QString, lockHost);
        QFETCH(SingleInstance::Claim, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString lockPath
            = SingleInstance::lockPathFor(dir.filePath(QStringLiteral("prefs.ini")));
        // What QLockFile writes: process number, program name, computer name, machine and boot
        // ids, a line each.
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The program's name as QLockFile finds it: without ".exe" on Windows.
        const QString program
            = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8()
            + '\n' + lockHost.toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
            + QSysInfo::bootUniqueId() + '\n');
        lock.close();

        SingleInstance second(lockPath);
        QCOMPARE(second.claim(std::chrono::milliseconds(300)), expected);
        QCOMPARE(second.holderHost(), lockHost);
        QVERIFY(QFile::exists(lockPath));
    }

    // Parallel test runs, and players with two stores, each have a game of their own.
    void differentStoresDoNotMeet()
    {
        QTemporaryDir one;
        QTemporaryDir two;
        const QString a = SingleInstance::lockPathFor(one.filePath(QStringLiteral("prefs.ini")));
        const QString b = SingleInstance::lockPathFor(two.filePath(QStringLiteral("prefs.ini")));
        QVERIFY(SingleInstance::serverNameFor(a) != SingleInstance::serverNameFor(b));
        SingleInstance first(a);
        SingleInstance second(b);
        QCOMPARE(first.claim(), SingleInstance::Claim::first);
        QCOMPARE(second.claim(), SingleInstance::Claim::first);
    }

    // The store's folder is made when the game has never run.
    void makesTheStoreFolder()
    {
        QTemporaryDir dir;
        const QString lockPath = SingleInstance::lockPathFor(
            dir.filePath(QStringLiteral("Quillmar/Quillmar Solitaire.conf")));
        QCOMPARE(lockPath, dir.filePath(QStringLiteral("Quillmar/Quillmar Solitaire.running")));
        SingleInstance first(lockPath);
        QCOMPARE(first.claim(), SingleInstance::Claim::first);
        QVERIFY(QFile::exists(lockPath));
    }

    // The window comes back from wherever it was.
    void bringToFront_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addRow("minimised") << QStringLiteral("minimised");
        QTest::addRow("hidden") << QStringLiteral("hidden");
        QTest::addRow("behind others") << QStringLiteral("shown");
    }
    void bringToFront()
    {
        QFETCH(QString, before);
        QWindow window;
        window.resize(200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (before == u"minimised") {
            window.showMinimized();
            QTRY_COMPARE(window.visibility(), QWindow::Minimized);
        } else if (before == u"hidden") {
            window.hide();
            QTRY_VERIFY(!window.isVisible());
        }
        SingleInstance::bringToFront(&window);
        QTRY_VERIFY(window.isVisible());
        QTRY_VERIFY(window.visibility() == QWindow::Windowed);
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QByteArray lockPath = qgetenv(holdVariable);
    if (!lockPath.isEmpty())
        return holdLock(QString::fromLocal8Bit(lockPath));
    TestSingleInstance test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"
