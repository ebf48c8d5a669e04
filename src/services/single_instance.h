#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;
class QWindow;

namespace quillmar {

/// One game per store. Two windows on one store would each keep their own copy of the
/// statistics and the saved game and overwrite the other's on the way out, so the first start
/// holds a lock file beside the store and answers on a local socket; a later start asks it to
/// bring its window to the front and ends.
///
/// The lock is held for as long as the program runs, so it is never stale by age: only when the
/// process named in it is gone (a crash, a kill, a power cut) does the next start take it over,
/// at once. Only a game started on another computer that shares the folder cannot be checked
/// from here.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        first, // this start holds the lock and answers later starts
        raised, // another start holds it and has brought its window to the front
        noAnswer, // another start on this computer holds it but did not answer
        otherComputer, // a start on another computer holds it
        unchecked, // the lock file cannot be made here (a read-only folder): no check was made
    };

    /// `lockPath`: the lock file. The local socket's name follows from it, so that every store
    /// has a socket of its own.
    explicit SingleInstance(QString lockPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// The lock file for the store at `storeLocation` (SettingsPreferenceStore::location()): in
    /// the store's folder when the store is a file, in the program's local data folder when
    /// it is the Windows registry.
    [[nodiscard]] static QString lockPathFor(const QString &storeLocation);
    /// Where the platform's own store of this program lives (what a store opened with no path
    /// would use), found without opening it.
    [[nodiscard]] static QString defaultStoreLocation();

    /// Takes the lock, or asks its holder to come to the front, waiting at most `answerTimeout`
    /// for the answer.
    Claim claim(std::chrono::milliseconds answerTimeout = std::chrono::seconds(10));

    [[nodiscard]] QString lockPath() const { return m_lockPath; }
    /// The computer named in the lock when claim() found it held.
    [[nodiscard]] QString holderHost() const { return m_holderHost; }
    /// The socket's name for the lock at `lockPath`.
    [[nodiscard]] static QString serverNameFor(const QString &lockPath);

    /// This computer's name as QLockFile writes it into a lock: on Windows the `COMPUTERNAME`
    /// (the short name, in capitals, "VM"), which is not the host name QSysInfo gives ("vm");
    /// elsewhere the host name.
    [[nodiscard]] static QString lockHostName();
    /// Whether a lock naming the computer `lockHost` was written on the computer named
    /// `thisHost` (as lockHostName() names it). Computer names do not depend on case; a lock
    /// that names no computer, or a computer that has no name, counts as this one.
    [[nodiscard]] static bool sameComputer(const QString &lockHost, const QString &thisHost);

    /// Shows `window` in front: back from minimised, raised and asked for the keyboard.
    static void bringToFront(QWindow *window);

Q_SIGNALS:
    /// A later start asked for this game's window.
    void activationRequested();

private:
    bool listen();
    Claim askHolder(std::chrono::milliseconds timeout);

    QString m_lockPath;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QString m_holderHost;
};

} // namespace quillmar
