#include "services/preference_store.h"

#include "services/log_categories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringDecoder>

#include <algorithm>

namespace quillmar {

QString StoreProblem::text() const
{
    switch (reason) {
    case Reason::none:
        return {};
    case Reason::folderMissing:
        return QStringLiteral("the folder %1 is missing").arg(path);
    case Reason::folderReadOnly:
        return QStringLiteral("the folder %1 is read-only").arg(path);
    case Reason::fileReadOnly:
        return QStringLiteral("%1 is read-only").arg(path);
    case Reason::fileUnreadable:
        return QStringLiteral("%1 cannot be read").arg(path);
    case Reason::diskReadOnly:
        return QStringLiteral("the disk holding %1 is read-only").arg(path);
    case Reason::diskFull:
        return QStringLiteral("the disk is full");
    case Reason::cannotWrite:
        return QStringLiteral("%1 cannot be written").arg(path);
    case Reason::registryRefuses:
        return QStringLiteral("the registry refuses the changes");
    case Reason::damagedNoCopy:
        return QStringLiteral(
            "the settings in %1 are damaged, and no copy of them can be kept beside them")
            .arg(path);
    case Reason::damagedNotRepaired:
        return QStringLiteral(
            "the settings in %1 are damaged and cannot be repaired; a copy is kept in %2")
            .arg(path, copy);
    }
    return {};
}

namespace {

// Checks that the store's file can be read if it exists. Returns false, with the reason, when it
// cannot; a store that can be read but not replaced gives the reason in `readOnly` instead:
// QSettings writes a temporary file beside the store and renames it over the old one, so the
// folder must be writable too.
bool checkFile(const QString &path, QString *why, StoreProblem *readOnly)
{
    const QFileInfo file(path);
    if (file.exists()) {
        if (!file.isFile()) {
            //: Why the game cannot start; %1 is the settings file's path.
            *why = QCoreApplication::translate(
                "quillmar::SettingsPreferenceStore", "%1 is not a file.")
                       .arg(QDir::toNativeSeparators(path));
            return false;
        }
        if (!file.isReadable()) {
            //: Why the game cannot start; %1 is the settings file's path.
            *why = QCoreApplication::translate(
                "quillmar::SettingsPreferenceStore", "%1 cannot be read.")
                       .arg(QDir::toNativeSeparators(path));
            return false;
        }
    }
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder)) {
        //: Why the game cannot start; %1 is the settings folder's path.
        *why = QCoreApplication::translate(
            "quillmar::SettingsPreferenceStore", "The folder %1 cannot be created.")
                   .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!QFileInfo(folder).isWritable())
        *readOnly = {StoreProblem::Reason::folderReadOnly, QDir::toNativeSeparators(folder), {}};
    else if (file.exists() && !file.isWritable())
        *readOnly = {StoreProblem::Reason::fileReadOnly, QDir::toNativeSeparators(path), {}};
    return true;
}

// On Windows the native store is the registry, which has no file of its own.
bool isRegistry(const QSettings &settings)
{
#ifdef Q_OS_WIN
    return settings.format() == QSettings::NativeFormat;
#else
    Q_UNUSED(settings);
    return false;
#endif
}

// The file of the store that open() makes for `filePath`, when it is known without asking
// QSettings (which reads the whole file as it opens it); empty where only QSettings knows.
QString knownFileOf(const QString &filePath)
{
    if (!filePath.isEmpty())
        return filePath;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Where QSettings keeps the native store of the user scope on these systems.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty())
        return config + QStringLiteral("/Quillmar/Quillmar Solitaire.conf");
#endif
    return {};
}

// Below this much free space a failed write is put down to a full disk: a store's file is tens
// of kilobytes, and the disk's own reserve can keep the last few kilobytes from it.
constexpr qint64 fullDiskBytes = 1024 * 1024;

// Why a write of the store's file `path` failed.
StoreProblem whyFileCannotBeWritten(const QString &path)
{
    using Reason = StoreProblem::Reason;
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QString nativeFolder = QDir::toNativeSeparators(folder);
    const QString nativePath = QDir::toNativeSeparators(path);
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir())
        return {Reason::folderMissing, nativeFolder, {}};
    if (!folderInfo.isWritable())
        return {Reason::folderReadOnly, nativeFolder, {}};
    if (file.exists() && !file.isWritable())
        return {Reason::fileReadOnly, nativePath, {}};
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReady()) {
        if (disk.isReadOnly())
            return {Reason::diskReadOnly, nativeFolder, {}};
        if (disk.bytesAvailable() < fullDiskBytes)
            return {Reason::diskFull, {}, {}};
    }
    return {Reason::cannotWrite, nativePath, {}};
}

// QSettings guards each write with "<file>.lock". A process killed while making that lock leaves
// it without its owner's details, and QLockFile then takes it as held for 30 seconds: the next
// write would block the program that long. Such a lock, once older than any real one can be while
// it is being made, is removed.
void removeTornLock(const QString &settingsFile)
{
    if (!QDir::isAbsolutePath(settingsFile))
        return; // the registry
    const QString lockPath = settingsFile + QStringLiteral(".lock");
    const QFileInfo info(lockPath);
    if (!info.exists())
        return;
    qint64 pid = 0;
    QString host;
    QString application;
    if (QLockFile(lockPath).getLockInfo(&pid, &host, &application))
        return; // a whole lock: QLockFile itself sees whether its owner still runs
    if (info.lastModified().msecsTo(QDateTime::currentDateTime())
        < SettingsPreferenceStore::tornLockAgeMs)
        return;
    QFile::remove(lockPath);
}

// One line of an INI file, as far as telling a whole line from a damaged one goes.
struct IniLine
{
    enum Kind { blank, section, entry, damaged };
    Kind kind = damaged;
    QByteArray key; // for an entry: the key as written; for a section: its name
};

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    static_cast<void>(text);
    return !decoder.hasError();
}

// A line longer than this holds no record of the game's: the largest record it reads is 1 MiB
// of text (see StorageService), and the INI form of a text is at most about twice as long (a
// quote or backslash takes two bytes). Such a line is damage, and QSettings would spend seconds
// and hundreds of megabytes reading it at every start.
constexpr qsizetype longestLine = 4 * 1024 * 1024;

// Sorts one line. An entry is whole when it is valid UTF-8, has a key, and every quote that
// opens in its value closes again on the same line: QSettings would otherwise read on into
// the following lines and take them as part of this value.
IniLine classify(const QByteArray &rawLine)
{
    if (rawLine.size() > longestLine)
        return {};
    const QByteArray line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
        return {IniLine::blank, {}};
    if (!isValidUtf8(line))
        return {};
    if (line.startsWith('[')) {
        if (!line.endsWith(']') || line.size() < 3)
            return {};
        return {IniLine::section, line.mid(1, line.size() - 2)};
    }
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0)
        return {};
    const QByteArray key = line.left(equals).trimmed();
    if (key.isEmpty() || key.contains('"'))
        return {};
    bool quoted = false;
    for (qsizetype i = equals + 1; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c == '\\')
            ++i; // the escaped character, whatever it is
        else if (c == '"')
            quoted = !quoted;
    }
    if (quoted)
        return {};
    return {IniLine::entry, key};
}

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// Whether QSettings' reading of the file can be trusted: every line whole, no key twice, and
// as many keys as QSettings found.
bool readsCleanly(const QByteArray &bytes, const QSettings &settings)
{
    if (settings.status() != QSettings::NoError)
        return false;
    QSet<QByteArray> keys;
    QByteArray section;
    for (const QByteArray &line : splitLines(bytes)) {
        const IniLine sorted = classify(line);
        switch (sorted.kind) {
        case IniLine::blank:
            break;
        case IniLine::section:
            section = sorted.key;
            break;
        case IniLine::entry: {
            const QByteArray full = section + '/' + sorted.key;
            if (keys.contains(full))
                return false;
            keys.insert(full);
            break;
        }
        case IniLine::damaged:
            return false;
        }
    }
    return keys.size() == settings.allKeys().size();
}

// The text of the file with only its whole lines, each key once (its last whole line, which is
// the one QSettings itself takes when a key is written twice).
QByteArray wholeLines(const QByteArray &bytes)
{
    struct Entry
    {
        QByteArray section;
        QByteArray line;
    };
    QList<Entry> entries;
    QHash<QByteArray, qsizetype> where;
    QByteArray section;
    for (const QByteArray &line : splitLines(bytes)) {
        const IniLine sorted = classify(line);
        if (sorted.kind == IniLine::section) {
            section = sorted.key;
        } else if (sorted.kind == IniLine::entry) {
            const QByteArray full = section + '/' + sorted.key;
            if (const auto it = where.constFind(full); it != where.constEnd()) {
                entries[*it].line = line.trimmed();
            } else {
                where.insert(full, entries.size());
                entries.append({section, line.trimmed()});
            }
        }
    }
    QByteArray out;
    QByteArray current;
    bool first = true;
    for (const Entry &entry : std::as_const(entries)) {
        if (first || entry.section != current) {
            if (!entry.section.isEmpty() || !first)
                out += '[' + (entry.section.isEmpty() ? QByteArray("General") : entry.section)
                    + "]\n";
            current = entry.section;
            first = false;
        }
        out += entry.line + '\n';
    }
    return out;
}

// A path that does not exist yet: `prefix` followed by the date and time ("yyyyMMdd-HHmmss"),
// with a number added when that is taken.
QString freshStampedPath(const QString &prefix)
{
    const QString base
        = prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = base;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + QLatin1Char('-') + QString::number(n);
    return path;
}

// When the store's file cannot be read cleanly, keeps a byte-for-byte copy of it beside the
// store and replaces the file by its whole lines, so that one damaged line (a lost quote, a
// binary tail, a key written twice) costs only its own record. Returns false, with the reason,
// when the copy cannot be made: the only copy of the damaged data is then left alone.
bool recoverDamagedFile(const QString &path, QString *damagedCopy, StoreProblem *why)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *why = {StoreProblem::Reason::fileUnreadable, QDir::toNativeSeparators(path), {}};
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const QList<QByteArray> lines = splitLines(bytes);
    const bool overlong = std::any_of(lines.cbegin(), lines.cend(),
        [](const QByteArray &line) { return line.size() > longestLine; });
    if (!overlong) {
        // Only now is QSettings let at the file: an overlong line costs it seconds.
        const QSettings check(path, QSettings::IniFormat);
        if (readsCleanly(bytes, check))
            return true;
    }

    const QString copyPath = freshStampedPath(path + QStringLiteral(".damaged-"));
    if (!QFile::copy(path, copyPath)) {
        *why = {StoreProblem::Reason::damagedNoCopy, QDir::toNativeSeparators(path), {}};
        return false;
    }
    QSaveFile repaired(path);
    if (!repaired.open(QIODevice::WriteOnly) || repaired.write(wholeLines(bytes)) < 0
        || !repaired.commit()) {
        *why = {StoreProblem::Reason::damagedNotRepaired, QDir::toNativeSeparators(path),
            QDir::toNativeSeparators(copyPath)};
        return false;
    }
    *damagedCopy = copyPath;
    return true;
}

} // namespace

std::unique_ptr<SettingsPreferenceStore> SettingsPreferenceStore::open(
    const QString &filePath, QString *errorMessage)
{
    SettingsFactory factory;
    if (filePath.isEmpty()) {
        factory = [] {
            return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                QStringLiteral("Quillmar"), QStringLiteral("Quillmar Solitaire"));
        };
    } else {
        factory
            = [filePath] { return std::make_unique<QSettings>(filePath, QSettings::IniFormat); };
    }

    QString why;
    StoreProblem readOnly;
    QString damagedCopy;
    bool neverWrite = false;
    // The file is checked, and repaired if need be, before QSettings' reading is trusted; where
    // its name is known beforehand, before QSettings has read it even once.
    const auto prepare = [&](const QString &file) {
        if (!checkFile(file, &why, &readOnly))
            return false;
        StoreProblem damaged;
        if (!recoverDamagedFile(file, &damagedCopy, &damaged)) {
            // Left as it is: the game plays from what can be read, and writes nothing.
            neverWrite = true;
            readOnly = damaged;
        }
        return true;
    };
    QString file = knownFileOf(filePath);
    std::unique_ptr<QSettings> settings;
    if (file.isEmpty()) {
        settings = factory();
        if (!isRegistry(*settings))
            file = settings->fileName();
        settings.reset();
    }
    if (file.isEmpty()) {
        settings = factory(); // the registry, which has no file to check
    } else if (prepare(file)) {
        settings = factory();
        if (settings->fileName() != file) {
            // QSettings keeps the store elsewhere after all: that file is the one to check.
            file = settings->fileName();
            settings.reset();
            if (prepare(file))
                settings = factory();
        }
    }

    if (settings) {
        removeTornLock(settings->fileName());
        settings->setAtomicSyncRequired(true);
        switch (settings->status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            //: Why the game cannot start; %1 is the settings file's path.
            why = QCoreApplication::translate(
                "quillmar::SettingsPreferenceStore", "The settings in %1 cannot be read.")
                      .arg(QDir::toNativeSeparators(settings->fileName()));
            settings.reset();
            break;
        case QSettings::FormatError:
            //: Why the game cannot start; %1 is the settings file's path.
            why = QCoreApplication::translate(
                "quillmar::SettingsPreferenceStore", "The settings in %1 are damaged.")
                      .arg(QDir::toNativeSeparators(settings->fileName()));
            settings.reset();
            break;
        }
    }

    if (!settings) {
        if (errorMessage)
            *errorMessage = why;
        return nullptr;
    }
    std::unique_ptr<SettingsPreferenceStore> store(
        new SettingsPreferenceStore(std::move(settings), std::move(factory)));
    store->m_damagedCopy = damagedCopy;
    store->m_neverWrite = neverWrite;
    if (readOnly.reason != StoreProblem::Reason::none)
        store->setOpenedReadOnly(readOnly);
    return store;
}

SettingsPreferenceStore::SettingsPreferenceStore(
    std::unique_ptr<QSettings> settings, SettingsFactory factory)
    : m_settings(std::move(settings))
    , m_makeSettings(std::move(factory))
{
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(syncDelayMs);
    connect(&m_syncTimer, &QTimer::timeout, this, &SettingsPreferenceStore::flush);
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(retryDelayMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &SettingsPreferenceStore::flush);
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SettingsPreferenceStore::flush);
}

SettingsPreferenceStore::~SettingsPreferenceStore()
{
    flush();
}

std::optional<QString> SettingsPreferenceStore::getString(const QString &key) const
{
    if (m_neverWrite) {
        if (const auto it = m_unwritten.constFind(key); it != m_unwritten.constEnd())
            return *it;
    }
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void SettingsPreferenceStore::setString(const QString &key, const QString &value)
{
    m_unwritten.insert(key, value);
    if (m_neverWrite)
        return;
    m_settings->setValue(key, value);
    scheduleSync();
}

void SettingsPreferenceStore::remove(const QString &key)
{
    m_unwritten.insert(key, std::nullopt);
    if (m_neverWrite)
        return;
    m_settings->remove(key);
    scheduleSync();
}

void SettingsPreferenceStore::flush()
{
    m_syncTimer.stop();
    m_retryTimer.stop();
    if (m_neverWrite || m_unwritten.isEmpty())
        return;
    removeTornLock(m_settings->fileName());
    if (m_settings->status() == QSettings::NoError) {
        m_settings->sync();
        if (m_settings->status() == QSettings::NoError) {
            m_unwritten.clear();
            setWriteProblem({});
            return;
        }
    } else if (writeThroughFreshSettings()) {
        return;
    }
    // Nothing is lost yet: the changes stay in memory for this run and are tried again.
    setWriteProblem(whyWritesFail());
    qCWarning(lcStorage, "%lld changes could not be written (%s); tried again in %d ms",
        qlonglong(m_unwritten.size()), qUtf8Printable(writeProblem()), retryDelayMs);
    m_retryTimer.start();
}

bool SettingsPreferenceStore::writeThroughFreshSettings()
{
    // A fresh QSettings of an INI file shares the unwritten changes of the old one and may write
    // them while it opens; the registry's is handed them here. Either way its status tells
    // whether this try reached the disk.
    std::unique_ptr<QSettings> fresh = m_makeSettings();
    fresh->setAtomicSyncRequired(true);
    if (fresh->status() != QSettings::NoError)
        return false;
    for (auto it = m_unwritten.cbegin(); it != m_unwritten.cend(); ++it) {
        if (it.value())
            fresh->setValue(it.key(), *it.value());
        else
            fresh->remove(it.key());
    }
    fresh->sync();
    if (fresh->status() != QSettings::NoError)
        return false;
    m_settings = std::move(fresh);
    m_unwritten.clear();
    setWriteProblem({});
    return true;
}

StoreProblem SettingsPreferenceStore::whyWritesFail() const
{
    if (isRegistry(*m_settings))
        return {StoreProblem::Reason::registryRefuses, {}, {}};
    return whyFileCannotBeWritten(m_settings->fileName());
}

QString SettingsPreferenceStore::keepAside(const QString &key, const QString &text)
{
    QString prefix;
    if (isRegistry(*m_settings)) {
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        if (folder.isEmpty() || !QDir().mkpath(folder)) {
            qCWarning(lcStorage, "%s: no folder for the copy of its unreadable text (%s)",
                qUtf8Printable(key), qUtf8Printable(folder));
            return {};
        }
        prefix = folder + QLatin1Char('/') + key;
    } else {
        prefix = m_settings->fileName() + QLatin1Char('.') + key;
    }
    const QString path = freshStampedPath(prefix + QStringLiteral(".unreadable-"));
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcStorage, "%s: its unreadable text could not be copied to %s (%s)",
            qUtf8Printable(key), qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return {};
    }
    return path;
}

QString SettingsPreferenceStore::location() const
{
    return m_settings->fileName();
}

void SettingsPreferenceStore::scheduleSync()
{
    // The first change starts the timer; later ones ride along with it.
    if (!m_syncTimer.isActive())
        m_syncTimer.start();
}

} // namespace quillmar
