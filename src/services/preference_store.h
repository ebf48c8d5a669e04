#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QSettings;

namespace quillmar {

/// The key-value store that keeps settings, statistics and the saved game between runs.
/// Reads are answered from memory at once; writes and removals change the in-memory copy at
/// once (so a read right after a write sees the new text) and reach the disk later.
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
};

/// The store over QSettings: the native store of the platform (an INI file under ~/.config on
/// Linux, the registry on Windows) or, for tests, an INI file of our choice.
///
/// QSettings writes INI files through a temporary file that is renamed over the old one, so a
/// crash or power cut during a write leaves either the old text or the new one on the disk.
/// Writes are coalesced: a change starts a short single-shot timer, and the timer writes every
/// change made meanwhile in one go. The store also writes when the application quits and when it
/// is destroyed.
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

    /// Opens the store. An empty `filePath` opens the platform's own store for this program;
    /// a path opens (or creates) that INI file. Returns nullptr and, when `errorMessage` is
    /// given, a sentence saying why, when the store can be neither read nor written.
    ///
    /// A file that cannot be read cleanly (a line whose quote never closes, which would swallow
    /// the lines after it; bytes that are not text; a key written twice) is first copied beside
    /// the store as "<file>.damaged-<yyyyMMdd-HHmmss>" and then replaced by its whole lines,
    /// the last one of a key written twice: every record whose own line is whole survives, the
    /// others fall back. When no copy can be made the store is not opened.
    [[nodiscard]] static std::unique_ptr<SettingsPreferenceStore> open(
        const QString &filePath = {}, QString *errorMessage = nullptr);

    ~SettingsPreferenceStore() override;

    [[nodiscard]] std::optional<QString> getString(const QString &key) const override;
    void setString(const QString &key, const QString &value) override;
    void remove(const QString &key) override;
    void flush() override;

    /// Where the store keeps its entries (a file path, or a registry path on Windows).
    [[nodiscard]] QString location() const;
    /// The copy of a damaged file that open() kept beside the store before repairing it, or
    /// empty when the file read cleanly.
    [[nodiscard]] QString damagedCopyPath() const { return m_damagedCopy; }
    /// True while changes wait for the timer to write them.
    [[nodiscard]] bool hasPendingWrites() const { return m_syncTimer.isActive(); }

private:
    explicit SettingsPreferenceStore(std::unique_ptr<QSettings> settings);
    void scheduleSync();

    std::unique_ptr<QSettings> m_settings;
    QTimer m_syncTimer;
    QString m_damagedCopy;
};

} // namespace quillmar
