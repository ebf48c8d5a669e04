#include "services/preference_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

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

} // namespace

std::unique_ptr<SettingsPreferenceStore> SettingsPreferenceStore::open(
    const QString &filePath, QString *errorMessage)
{
    QString why;
    std::unique_ptr<QSettings> settings;
    if (filePath.isEmpty()) {
        settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
            QStringLiteral("Quillmar"), QStringLiteral("Quillmar Solitaire"));
        // On Windows the native store is the registry, which has no file to check.
        if (settings->format() == QSettings::NativeFormat
            && QDir::isAbsolutePath(settings->fileName()) && !checkFile(settings->fileName(), &why))
            settings.reset();
    } else if (checkFile(filePath, &why)) {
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
    return std::unique_ptr<SettingsPreferenceStore>(
        new SettingsPreferenceStore(std::move(settings)));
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
