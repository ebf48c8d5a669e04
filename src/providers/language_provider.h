#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QQmlEngine;
class QTranslator;

namespace quillmar {

class PreferenceStore;

/// The language the game speaks: the player's choice, stored under the preference key
/// "language" (a language code such as "de" or "pt_BR"; missing or empty for the system's
/// language), or else the first of the system's languages that the game ships, or else English.
/// Applying a language installs the game's translation and Qt's own (key names, standard
/// buttons), sets the conventions of numbers and dates, and relabels every registered QML
/// engine at once.
class LanguageNotifier : public QObject
{
    Q_OBJECT
    /// The stored choice: a shipped language's code, or "" for the system's language.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    /// The language in use: the choice, or the one the system's languages give ("en" when none
    /// of them is shipped).
    Q_PROPERTY(QString effectiveLanguage READ effectiveLanguage NOTIFY languageChanged)
    /// The shipped languages as {code, name}, each name in its own language, English first.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    static inline const QString languageKey = QStringLiteral("language");

    struct Language
    {
        QString code; // the suffix of i18n/quillmar_<code>.ts
        QString name; // the language's name in itself
    };

    /// Reads the stored choice and applies it.
    explicit LanguageNotifier(PreferenceStore &store, QObject *parent = nullptr);
    ~LanguageNotifier() override;

    [[nodiscard]] QString language() const { return m_language; }
    /// Stores `code` ("" for the system's language; an unknown code counts as "") and applies
    /// it when it changes the language in use.
    void setLanguage(const QString &code);
    [[nodiscard]] QString effectiveLanguage() const { return m_effective; }
    [[nodiscard]] static QVariantList languages();

    /// Every language the game ships, English first.
    [[nodiscard]] static const QList<Language> &shipped();
    /// The language to speak for the stored `choice` and the system's `uiLanguages` (as
    /// QLocale::uiLanguages() gives them, "de-DE", "zh-Hans-CN"): the choice when it is shipped,
    /// else the first system language that is (Portuguese as Brazil's, Chinese only in its
    /// simplified letters), else "en". English found first wins over a later language.
    [[nodiscard]] static QString resolve(const QString &choice, const QStringList &uiLanguages);

    /// The engine is relabelled whenever the language changes (its singleton registers it).
    void addEngine(QQmlEngine *engine);

    /// Installs the translations, the number and date conventions of `code` for the whole
    /// program, replacing those installed before. False when the game's own translation of a
    /// language other than English cannot be loaded (the program then speaks English).
    static bool install(const QString &code);

Q_SIGNALS:
    void languageChanged();

private:
    void apply();

    PreferenceStore &m_store;
    QString m_language;
    QString m_effective;
    QList<QPointer<QQmlEngine>> m_engines;
};

} // namespace quillmar
