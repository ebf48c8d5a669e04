#include "services/preference_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>

namespace quillmar {

namespace {

// Checks that the store's file can be read if it exists and that it can be replaced: QSettings
// writes a temporary file beside it and renames it over the old one, so the folder must be
// writable too.
bool checkFile(const QString &path, QString *why)
{
    const QFileInfo file(path);
    if (file.exists()) {
        if (!file.isFile()) {
            *why = QStringLiteral("%1 is not a file.").arg(QDir::toNativeSeparators(path));
            return false;
        }
        if (!file.isReadable()) {
            *why = QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path));
            return false;
        }
    }
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder)) {
        *why = QStringLiteral("The folder %1 cannot be created.")
                   .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!QFileInfo(folder).isWritable() || (file.exists() && !file.isWritable())) {
        *why = QStringLiteral("%1 cannot be written.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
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

// Sorts one line. An entry is whole when it is valid UTF-8, has a key, and every quote that
// opens in its value closes again on the same line: QSettings would otherwise read on into
// the following lines and take them as part of this value.
IniLine classify(const QByteArray &rawLine)
{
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

// A path beside `file` that does not exist yet: "<file>.damaged-<date>-<time>", with a number
// added when that is taken.
QString freshDamagedCopyPath(const QString &file)
{
    const QString base = file + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = base;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + QLatin1Char('-') + QString::number(n);
    return path;
}

// When the store's file cannot be read cleanly, keeps a byte-for-byte copy of it beside the
// store and replaces the file by its whole lines, so that one damaged line (a lost quote, a
// binary tail, a key written twice) costs only its own record. Returns false, with the reason,
// when the copy cannot be made: the only copy of the damaged data is then left alone.
bool recoverDamagedFile(const QString &path, QString *damagedCopy, QString *why)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    {
        const QSettings check(path, QSettings::IniFormat);
        if (readsCleanly(bytes, check))
            return true;
    }

    const QString copyPath = freshDamagedCopyPath(path);
    if (!QFile::copy(path, copyPath)) {
        *why = QStringLiteral("The settings in %1 are damaged, and no copy of them can be kept "
                              "beside them.")
                   .arg(QDir::toNativeSeparators(path));
        return false;
    }
    QSaveFile repaired(path);
    if (!repaired.open(QIODevice::WriteOnly) || repaired.write(wholeLines(bytes)) < 0
        || !repaired.commit()) {
        *why = QStringLiteral("The settings in %1 are damaged and cannot be repaired; a copy "
                              "is kept in %2.")
                   .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(copyPath));
        return false;
    }
    *damagedCopy = copyPath;
    return true;
}

} // namespace

std::unique_ptr<SettingsPreferenceStore> SettingsPreferenceStore::open(
    const QString &filePath, QString *errorMessage)
{
    QString why;
    std::unique_ptr<QSettings> settings;
    QString damagedCopy;
    if (filePath.isEmpty()) {
        settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
            QStringLiteral("Quillmar"), QStringLiteral("Quillmar Solitaire"));
        // On Windows the native store is the registry, which has no file to check.
        const QString file = settings->fileName();
        if (settings->format() == QSettings::NativeFormat && QDir::isAbsolutePath(file)) {
            if (!checkFile(file, &why) || !recoverDamagedFile(file, &damagedCopy, &why))
                settings.reset();
            else if (!damagedCopy.isEmpty()) {
                // Read the repaired file afresh.
                settings.reset();
                settings
                    = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("Quillmar"), QStringLiteral("Quillmar Solitaire"));
            }
        }
    } else if (checkFile(filePath, &why) && recoverDamagedFile(filePath, &damagedCopy, &why)) {
        settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    }

    if (settings) {
        removeTornLock(settings->fileName());
        settings->setAtomicSyncRequired(true);
        switch (settings->status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            why = QStringLiteral("The settings in %1 cannot be read.")
                      .arg(QDir::toNativeSeparators(settings->fileName()));
            settings.reset();
            break;
        case QSettings::FormatError:
            why = QStringLiteral("The settings in %1 are damaged.")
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
        new SettingsPreferenceStore(std::move(settings)));
    store->m_damagedCopy = damagedCopy;
    return store;
}

SettingsPreferenceStore::SettingsPreferenceStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings))
{
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(syncDelayMs);
    connect(&m_syncTimer, &QTimer::timeout, this, &SettingsPreferenceStore::flush);
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SettingsPreferenceStore::flush);
}

SettingsPreferenceStore::~SettingsPreferenceStore()
{
    flush();
}

std::optional<QString> SettingsPreferenceStore::getString(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void SettingsPreferenceStore::setString(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    scheduleSync();
}

void SettingsPreferenceStore::remove(const QString &key)
{
    m_settings->remove(key);
    scheduleSync();
}

void SettingsPreferenceStore::flush()
{
    m_syncTimer.stop();
    removeTornLock(m_settings->fileName());
    // A failed write is not reported: the in-memory copy keeps the new values for this run.
    m_settings->sync();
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
