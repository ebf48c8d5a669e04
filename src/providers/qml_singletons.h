#pragma once

// The controllers as QML singletons. Each one is the controller of Providers::instance(), so QML
// and C++ share the same object; the engine never owns it.

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include "providers/game_provider.h"
#include "providers/language_provider.h"
#include "providers/preferences_provider.h"
#include "providers/providers.h"
#include "providers/saving_provider.h"
#include "providers/settings_provider.h"
#include "providers/solution_provider.h"
#include "providers/solver_provider.h"
#include "providers/statistics_provider.h"

namespace quillmar::qml {

// Without a registered Providers (or without its store) the program cannot run at all.
template<typename T>
T *sharedController(QJSEngine *engine, T *(Providers::*get)())
{
    Providers *providers = Providers::instance();
    if (!providers)
        qFatal("Providers::setInstance() must be called before QML uses a controller");
    T *controller = nullptr;
    try {
        controller = (providers->*get)();
    } catch (const std::exception &e) {
        qFatal("%s", e.what());
    }
    engine->setObjectOwnership(controller, QJSEngine::CppOwnership);
    return controller;
}

struct GameNotifierSingleton
{
    Q_GADGET
    QML_FOREIGN(quillmar::GameNotifier)
    QML_NAMED_ELEMENT(GameNotifier)
    QML_SINGLETON

public:
    static GameNotifier *create(QQmlEngine *, QJSEngine *engine)
    {
        return sharedController(engine, &Providers::game);
    }
};

struct SelectionNotifierSingleton
{
    Q_GADGET
    QML_FOREIGN(quillmar::SelectionNotifier)
    QML_NAMED_ELEMENT(SelectionNotifier)
    QML_SINGLETON

public:
    static SelectionNotifier *create(QQmlEngine *, QJSEngine *engine)
    {
        return sharedController(engine, &Providers::selection);
    }
};

struct SettingsNotifierSingleton
{
    Q_GADGET
    QML_FOREIGN(quillmar::SettingsNotifier)
    QML_NAMED_ELEMENT(SettingsNotifier)
    QML_SINGLETON

public:
    static SettingsNotifier *create(QQmlEngine *, QJSEngine *engine)
    {
        return sharedController(engine, &Providers::settings);
    }
};

struct StatisticsNotifierSingleton
{
    Q_GADGET
    QML_FOREIGN(quillmar::StatisticsNotifier)
    QML_NAMED_ELEMENT(StatisticsNotifier)
    QML_SINGLETON

public:
    static StatisticsNotifier *create(QQmlEngine *, QJSEngine *engine)
    {
        return sharedController(engine, &Providers::statistics);
    }
};

struct PreferencesNotifierSingleton
{
    Q_GADGET
    QML_FOREIGN(quillmar::PreferencesNotifier)
    QML_NAMED_ELEMENT(PreferencesNotifier)
    QML_SINGLETON

public:
    static PreferencesNotifier *create(QQmlEngine *, QJSEngine *engine)
    {
        return sharedController(engine, &Providers::preferences);
    }
};

// The engine asking is relabelled whenever the language changes.
struct LanguageNotifierSingleton
{
    Q_GADGET
    QML_FOREIGN(quillmar::LanguageNotifier)
    QML_NAMED_ELEMENT(LanguageNotifier)
    QML_SINGLETON

public:
    static LanguageNotifier *create(QQmlEngine *qmlEngine, QJSEngine *engine)
    {
        LanguageNotifier *language = sharedController(engine, &Providers::language);
        language->addEngine(qmlEngine);
        return language;
    }
};

struct SolverNotifierSingleton
{
    Q_GADGET
    QML_FOREIGN(quillmar::SolverNotifier)
    QML_NAMED_ELEMENT(SolverNotifier)
    QML_SINGLETON

public:
    static SolverNotifier *create(QQmlEngine *, QJSEngine *engine)
    {
        return sharedController(engine, &Providers::solver);
    }
};

struct SolutionNotifierSingleton
{
    Q_GADGET
    QML_FOREIGN(quillmar::SolutionNotifier)
    QML_NAMED_ELEMENT(SolutionNotifier)
    QML_SINGLETON

public:
    static SolutionNotifier *create(QQmlEngine *, QJSEngine *engine)
    {
        return sharedController(engine, &Providers::solution);
    }
};

struct SavingNotifierSingleton
{
    Q_GADGET
    QML_FOREIGN(quillmar::SavingNotifier)
    QML_NAMED_ELEMENT(SavingNotifier)
    QML_SINGLETON

public:
    static SavingNotifier *create(QQmlEngine *, QJSEngine *engine)
    {
        return sharedController(engine, &Providers::saving);
    }
};

} // namespace quillmar::qml
