#include "services/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QWindow>

namespace quillmar {

namespace {

// One line each way: the later start asks, the holder answers once its window is in front.
constexpr char raiseRequest[] = "raise\n";
constexpr char raisedAnswer[] = "raised\n";

} // namespace

SingleInstance::SingleInstance(QString lockPath, QObject *parent)
    : QObject(parent)
    , m_lockPath(std::move(lockPath))
    , m_lock(m_lockPath)
{
    // Held for the whole run: an age says nothing about whether its holder still runs. A lock
    // whose process is gone is taken over whatever its age (QLockFile checks the process).
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPathFor(const QString &storeLocation)
{
    // The Windows registry has no folder: the program's local data folder stands in.
    if (storeLocation.isEmpty() || storeLocation.startsWith(QLatin1String("\\HKEY"))) {
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        return QDir(folder).filePath(QStringLiteral("Quillmar Solitaire.running"));
    }
    const QFileInfo store(storeLocation);
    return store.dir().filePath(store.completeBaseName() + QStringLiteral(".running"));
}

QString SingleInstance::defaultStoreLocation()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmar"),
        QStringLiteral("Quillmar Solitaire"))
        .fileName();
}

QString SingleInstance::serverNameFor(const QString &lockPath)
{
    // The same store reached by another path (a link) still meets the same socket.
    const QFileInfo lock(lockPath);
    const QString folder = lock.dir().canonicalPath();
    const QString where
        = (folder.isEmpty() ? lock.absolutePath() : folder) + QLatin1Char('/') + lock.fileName();
    const QByteArray digest
        = QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("quillmar-solitaire-") + QString::fromLatin1(digest);
}

QString SingleInstance::lockHostName()
{
#ifdef Q_OS_WIN
    // QLockFile does not ask Windows for the host name (that may resolve names): it writes the
    // environment's computer name.
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

bool SingleInstance::sameComputer(const QString &lockHost, const QString &thisHost)
{
    if (lockHost.isEmpty() || thisHost.isEmpty())
        return true;
    return lockHost.compare(thisHost, Qt::CaseInsensitive) == 0;
}

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds answerTimeout)
{
    // The store's folder may not exist before the first game has saved anything.
    QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
    if (m_lock.tryLock(0)) {
        listen();
        return Claim::first;
    }
    if (m_lock.error() != QLockFile::LockFailedError)
        return Claim::unchecked;

    qint64 pid = 0;
    QString application;
    if (!m_lock.getLockInfo(&pid, &m_holderHost, &application))
        m_holderHost.clear();
    const Claim answer = askHolder(answerTimeout);
    if (answer == Claim::noAnswer && !sameComputer(m_holderHost, lockHostName()))
        return Claim::otherComputer;
    return answer;
}

bool SingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverNameFor(m_lockPath);
    if (!m_server->listen(name)) {
        // A socket left behind by a start that crashed: it is ours now, as the lock is.
        QLocalServer::removeServer(name);
        if (!m_server->listen(name))
            return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            const auto answer = [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == raiseRequest) {
                    Q_EMIT activationRequested();
                    socket->write(raisedAnswer);
                    socket->flush();
                }
                socket->disconnectFromServer();
            };
            connect(socket, &QLocalSocket::readyRead, this, answer);
            answer();
        }
    });
    return true;
}

SingleInstance::Claim SingleInstance::askHolder(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    const auto remaining
        = [&deadline] { return int(std::max<qint64>(deadline.remainingTime(), 0)); };
    QLocalSocket socket;
    // A holder that started a moment ago may not be listening yet.
    for (;;) {
        socket.connectToServer(serverNameFor(m_lockPath));
        if (socket.waitForConnected(remaining()))
            break;
        if (deadline.hasExpired())
            return Claim::noAnswer;
        QThread::msleep(100);
    }
    socket.write(raiseRequest);
    if (!socket.waitForBytesWritten(remaining()))
        return Claim::noAnswer;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remaining()))
            return Claim::noAnswer;
    }
    return socket.readLine() == raisedAnswer ? Claim::raised : Claim::noAnswer;
}

void SingleInstance::bringToFront(QWindow *window)
{
    if (!window)
        return;
    if (window->visibility() == QWindow::Minimized || window->visibility() == QWindow::Hidden)
        window->showNormal();
    else
        window->show();
    window->raise();
    window->requestActivate();
}

} // namespace quillmar
