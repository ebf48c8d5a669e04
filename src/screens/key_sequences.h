#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quillmar {

// The keys of every command of the game, in one place: the shortcuts take them from here, and
// the tooltips and the help page show them from here. Reachable from QML as `KeySequences`.
//
// Commands: "undo", "redo", "newGame", "restartDeal", "hint", "winningMove", "showSolution",
// "zoomIn", "zoomOut", "zoomReset", "finish", "gameMenu", "help", "escape" (clear the selection,
// or go back), "back", "quit".
class KeySequences : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KeySequences(QObject *parent = nullptr)
        : QObject(parent)
    { }

    // The names of every command.
    [[nodiscard]] static QStringList commands();
    // The keys of `command`: standard keys (QKeySequence::StandardKey numbers) and key texts.
    // Empty for an unknown command.
    [[nodiscard]] static QVariantList keysOf(const QString &command);

    // The sequences that `keys` name: a standard key stands for every binding the platform
    // has for it, and a text ("F2", "Ctrl+Y") for itself. The result keeps that order and
    // names each sequence once: a Shortcut that lists one sequence twice takes it as ambiguous
    // and never fires, and the platform's own bindings often repeat ours. Texts that name no
    // key are left out.
    [[nodiscard]] static QList<QKeySequence> resolve(const QVariantList &keys);

    // The sequences of `command` in the portable form that Shortcut.sequences reads.
    // (a list of strings; typed as a variant list because that is the property's type).
    Q_INVOKABLE static QVariantList of(const QString &command);
    // The keys we name for `command`, as the player reads them on this platform: "Ctrl+N, F2".
    // The platform's further bindings of a standard key work too but are not listed.
    Q_INVOKABLE static QString textOf(const QString &command);

    // The keys that tap columns 1 to 13 (Qt::Key values): 1 to 9, 0, then J, Q and K, which
    // count eleven, twelve and thirteen as the court cards do.
    Q_INVOKABLE static QVariantList columnKeys();
    // The key that sends the cursor's card to its foundation, as a double tap does.
    Q_INVOKABLE static int foundationKey() { return Qt::Key_D; }
};

} // namespace quillmar
