#include "providers/language_provider.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

#include <algorithm>

#include "services/preference_store.h"
#include "widgets/formatter.h"

namespace quillmar {

namespace {

// The translators in force, the game's and Qt's; replaced together.
struct Installed
{
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

bool isShipped(const QString &code)
{
    const QList<LanguageNotifier::Language> &all = LanguageNotifier::shipped();
    return std::any_of(all.begin(), all.end(),
        [&code](const LanguageNotifier::Language &language) { return language.code == code; });
}

// Poppins and Righteous have no Japanese, Chinese or Korean letters. Those come from the Noto
// CJK fonts (Debian's fonts-noto-cjk), the forms of the language in use first: the same Han
// character is drawn differently in Japan, China and Korea. Where these fonts are missing (on
// Windows) the system's own fallback finds its fonts as before.
void substituteCjkFonts(const QString &code)
{
    QStringList families {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Noto Sans CJK KR")};
    if (code == QStringLiteral("zh_CN"))
        families.move(1, 0);
    else if (code == QStringLiteral("ko"))
        families.move(2, 0);
    for (const QString &font : {QStringLiteral("Poppins"), QStringLiteral("Righteous")}) {
        QFont::removeSubstitutions(font);
        QFont::insertSubstitutions(font, families);
    }
}

} // namespace

const QList<LanguageNotifier::Language> &LanguageNotifier::shipped()
{
    static const QList<Language> all {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
    };
    return all;
}

QVariantList LanguageNotifier::languages()
{
    QVariantList list;
    for (const Language &language : shipped()) {
        list.append(QVariantMap {
            {QStringLiteral("code"), language.code}, {QStringLiteral("name"), language.name}});
    }
    return list;
}

QString LanguageNotifier::resolve(const QString &choice, const QStringList &uiLanguages)
{
    if (isShipped(choice))
        return choice;
    for (const QString &name : uiLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English)
            return QStringLiteral("en");
        for (const Language &language : shipped()) {
            const QLocale offered(language.code);
            if (offered.language() != wanted.language())
                continue;
            // Traditional Chinese readers are not served by the simplified letters.
            if (wanted.language() == QLocale::Chinese
                && wanted.script() != QLocale::SimplifiedHanScript)
                continue;
            return language.code;
        }
    }
    return QStringLiteral("en");
}

bool LanguageNotifier::install(const QString &code)
{
    Installed &now = installed();
    for (auto *translator : {now.game.get(), now.qt.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    now.game.reset();
    now.qt.reset();

    // English has a translation of its own too: the plural forms ("1 card", "2 cards").
    auto game = std::make_unique<QTranslator>();
    const bool loaded = game->load(QStringLiteral(":/i18n/quillmar_%1.qm").arg(code));
    if (!loaded && code != QStringLiteral("en")) {
        install(QStringLiteral("en"));
        return false;
    }
    const QString speaking = code;
    if (loaded) {
        QCoreApplication::installTranslator(game.get());
        now.game = std::move(game);
    }
    if (speaking != QStringLiteral("en")) {
        // Qt's own texts: the names of keys in the tooltips and the keyboard help.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_%1").arg(speaking),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            now.qt = std::move(qt);
        }
    }
    substituteCjkFonts(speaking);
    Formatter::setLanguage(speaking);
    QLocale::setDefault(Formatter::locale());
    return loaded;
}

LanguageNotifier::LanguageNotifier(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    const QString stored = m_store.getString(languageKey).value_or(QString());
    m_language = isShipped(stored) ? stored : QString();
    apply();
}

LanguageNotifier::~LanguageNotifier() = default;

void LanguageNotifier::setLanguage(const QString &code)
{
    const QString choice = isShipped(code) ? code : QString();
    if (choice == m_language)
        return;
    m_language = choice;
    if (choice.isEmpty())
        m_store.remove(languageKey);
    else
        m_store.setString(languageKey, choice);
    apply();
}

void LanguageNotifier::addEngine(QQmlEngine *engine)
{
    if (engine && !m_engines.contains(engine))
        m_engines.append(engine);
}

void LanguageNotifier::apply()
{
    const QString effective = resolve(m_language, QLocale::system().uiLanguages());
    const bool changed = effective != m_effective;
    if (changed) {
        m_effective = effective;
        install(effective);
        for (const QPointer<QQmlEngine> &engine : std::as_const(m_engines)) {
            if (engine)
                engine->retranslate();
        }
    }
    Q_EMIT languageChanged();
}

} // namespace quillmar
