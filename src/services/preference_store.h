#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace quillmar {

/// The key-value store that keeps settings, statistics and the saved game between runs.
/// Reads are answered from memory at once; writes and removals change the in-memory copy at
/// once (so a read right after a write sees the new text) and reach the disk later.
/// Why changes do not reach the disk: the kind of trouble and the paths it names (with the
/// platform's separators), so that the player can be told in a whole sentence of their
/// language.
struct StoreProblem
{
    enum class Reason : std::uint8_t {
        none, ///< changes reach the disk
        folderMissing, ///< the store's folder is gone (`path`: the folder)
        folderReadOnly, ///< the store's folder cannot be written (`path`: the folder)
        fileReadOnly, ///< the store's file cannot be written (`path`: the file)
        fileUnreadable, ///< the store's file cannot be read (`path`: the file)
        diskReadOnly, ///< the disk is mounted read-only (`path`: the folder)
        diskFull, ///< no room left on the disk
        cannotWrite, ///< the file cannot be written for a reason not known (`path`: the file)
        registryRefuses, ///< the registry refuses the changes (Windows)
        damagedNoCopy, ///< the file is damaged and no copy can be kept (`path`: the file)
        damagedNotRepaired, ///< damaged, not repaired (`path`: the file, `copy`: its copy)
    };

    Reason reason = Reason::none;
    QString path;
    QString copy;

    /// The English end of a sentence, for the log and the tests: "the disk is full".
    [[nodiscard]] QString text() const;
    bool operator==(const StoreProblem &) const = default;
};

class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;

    /// The text stored under `key`, or nothing when there is no entry.
    [[nodiscard]] virtual std::optional<QString> getString(const QString &key) const = 0;
    /// Stores `value` under `key`; never blocks on the disk.
    virtual void setString(const QString &key, const QString &value) = 0;
    /// Removes `key`; removing a key that is not there is harmless.
    virtual void remove(const QString &key) = 0;
    /// Writes every pending change to the disk now.
    virtual void flush() = 0;
    /// Keeps `text`, stored under `key`, in a file of its own beside the store, named after the
    /// key with the date and time, before it is overwritten or removed. Returns the file's path,
    /// or an empty text when the file could not be written.
    [[nodiscard]] virtual QString keepAside(const QString &key, const QString &text) = 0;

    /// Why changes do not reach the disk now ("the disk is full"), or an empty text while they
    /// do. Changes that cannot be written stay in memory and are tried again.
    [[nodiscard]] QString writeProblem() const { return m_writeProblem.text(); }
    /// The same with its kind and paths.
    [[nodiscard]] StoreProblem writeProblemDetail() const { return m_writeProblem; }
    /// True when the store could be read but never written from the start (a read-only folder
    /// or file): writeProblem() then says which.
    [[nodiscard]] bool openedReadOnly() const { return m_openedReadOnly; }
    /// Called whenever writeProblem() changes.
    void setWriteProblemListener(std::function<void()> listener)
    {
        m_writeProblemListener = std::move(listener);
    }

protected:
    void setWriteProblem(const StoreProblem &problem)
    {
        if (problem == m_writeProblem)
            return;
        m_writeProblem = problem;
        if (m_writeProblemListener)
            m_writeProblemListener();
    }
    void setOpenedReadOnly(const StoreProblem &problem)
    {
        m_openedReadOnly = true;
        m_writeProblem = problem;
    }

private:
    StoreProblem m_writeProblem;
    bool m_openedReadOnly = false;
    std::function<void()> m_writeProblemListener;
};

/// The store over QSettings: the native store of the platform (an INI file under ~/.config on
/// Linux, the registry on Windows) or, for tests, an INI file of our choice.
///
/// QSettings writes INI files through a temporary file that is renamed over the old one, so a
/// crash or power cut during a write leaves either the old text or the new one on the disk.
/// Writes are coalesced: a change starts a short single-shot timer, and the timer writes every
/// change made meanwhile in one go. The store also writes when the application quits and when it
/// is destroyed.
///
/// A write that fails (a full disk, a folder that cannot be written) loses nothing of this run:
/// the changes stay in memory, writeProblem() says why, and the store tries again every few
/// seconds until they reach the disk. QSettings keeps reporting an error once it met one, so each
/// new try goes through a fresh QSettings that is handed the changes not yet written.
class SettingsPreferenceStore
    : public QObject
    , public PreferenceStore
{
    Q_OBJECT

public:
    /// How long a change waits for others before the store writes them all.
    static constexpr int syncDelayMs = 100;
    /// A lock file that still lacks its owner's details after this long was left by a process
    /// that died while making it, and is removed.
    static constexpr int tornLockAgeMs = 1000;
    /// How long the store waits before it tries a failed write again.
    static constexpr int retryDelayMs = 5000;

    /// Opens the store. An empty `filePath` opens the platform's own store for this program;
    /// a path opens (or creates) that INI file. Returns nullptr and, when `errorMessage` is
    /// given, a sentence saying why, when the store cannot be read.
    ///
    /// A store that can be read but not written (a read-only folder or file) is opened all the
    /// same: the game plays from memory, openedReadOnly() is true and writeProblem() names the
    /// folder or file. Changes are still tried now and then, in case it becomes writable.
    ///
    /// A file that cannot be read cleanly (a line whose quote never closes, which would swallow
    /// the lines after it; bytes that are not text; a key written twice) is first copied beside
    /// the store as "<file>.damaged-<yyyyMMdd-HHmmss>" and then replaced by its whole lines,
    /// the last one of a key written twice: every record whose own line is whole survives, the
    /// others fall back. When no copy can be made the damaged file is left as it is and never
    /// written in this run: the store is opened read-only over what QSettings reads of it.
    [[nodiscard]] static std::unique_ptr<SettingsPreferenceStore> open(
        const QString &filePath = {}, QString *errorMessage = nullptr);

    ~SettingsPreferenceStore() override;

    [[nodiscard]] std::optional<QString> getString(const QString &key) const override;
    void setString(const QString &key, const QString &value) override;
    void remove(const QString &key) override;
    void flush() override;
    [[nodiscard]] QString keepAside(const QString &key, const QString &text) override;

    /// Where the store keeps its entries (a file path, or a registry path on Windows).
    [[nodiscard]] QString location() const;
    /// The copy of a damaged file that open() kept beside the store before repairing it, or
    /// empty when the file read cleanly.
    [[nodiscard]] QString damagedCopyPath() const { return m_damagedCopy; }
    /// True while changes wait for the timer to write them.
    [[nodiscard]] bool hasPendingWrites() const { return m_syncTimer.isActive(); }

private:
    using SettingsFactory = std::function<std::unique_ptr<QSettings>()>;
    SettingsPreferenceStore(std::unique_ptr<QSettings> settings, SettingsFactory factory);
    void scheduleSync();
    /// Hands the changes not yet on the disk to a fresh QSettings and writes them; true when
    /// they reached the disk, and the fresh QSettings is then the store's.
    bool writeThroughFreshSettings();
    /// Why a write of the store just failed, as the end of a sentence.
    [[nodiscard]] StoreProblem whyWritesFail() const;

    std::unique_ptr<QSettings> m_settings;
    SettingsFactory m_makeSettings;
    QTimer m_syncTimer;
    QTimer m_retryTimer;
    QString m_damagedCopy;
    /// Changes (a text, or nothing for a removal) not yet known to be on the disk.
    QHash<QString, std::optional<QString>> m_unwritten;
    /// Set when the file is damaged and no copy of it could be kept: writing would replace the
    /// only copy, so nothing is written in this run and the changes live in m_unwritten.
    bool m_neverWrite = false;
};

} // namespace quillmar
