#include "key_sequences.h"

#include <QMetaType>

#include <array>

namespace quillmar {

namespace {

struct Command
{
    const char *name;
    QVariantList keys;
};

// The platform's standard key first where there is one, then the keys players expect on every
// platform.
const std::array<Command, 16> &commandTable()
{
    static const std::array<Command, 16> table {{
        {"undo", {int(QKeySequence::Undo), QStringLiteral("Ctrl+Z")}},
        {"redo",
            {int(QKeySequence::Redo), QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")}},
        {"newGame", {int(QKeySequence::New), QStringLiteral("Ctrl+N"), QStringLiteral("F2")}},
        // Not the standard Refresh: that is F5 on most platforms and means nothing here.
        {"restartDeal", {QStringLiteral("Ctrl+R")}},
        {"hint", {QStringLiteral("H")}},
        {"winningMove", {QStringLiteral("W")}},
        {"showSolution", {QStringLiteral("S")}},
        // Ctrl+= too: on many keyboards "+" needs Shift.
        {"zoomIn", {int(QKeySequence::ZoomIn), QStringLiteral("Ctrl++"), QStringLiteral("Ctrl+=")}},
        {"zoomOut", {int(QKeySequence::ZoomOut), QStringLiteral("Ctrl+-")}},
        {"zoomReset", {QStringLiteral("Ctrl+0")}},
        {"finish", {QStringLiteral("F")}},
        {"gameMenu", {QStringLiteral("F10"), QStringLiteral("Menu")}},
        {"help", {int(QKeySequence::HelpContents), QStringLiteral("F1")}},
        {"escape", {QStringLiteral("Esc")}},
        // Not the standard Back: on Windows it includes Backspace, which is too easy to hit.
        {"back", {QStringLiteral("Alt+Left")}},
        {"quit", {int(QKeySequence::Quit), QStringLiteral("Ctrl+Q")}},
    }};
    return table;
}

} // namespace

QStringList KeySequences::commands()
{
    QStringList names;
    for (const Command &command : commandTable())
        names.append(QLatin1String(command.name));
    return names;
}

QVariantList KeySequences::keysOf(const QString &command)
{
    for (const Command &entry : commandTable()) {
        if (command == QLatin1String(entry.name))
            return entry.keys;
    }
    return {};
}

QList<QKeySequence> KeySequences::resolve(const QVariantList &keys)
{
    QList<QKeySequence> result;
    const auto add = [&result](const QKeySequence &sequence) {
        if (sequence.isEmpty() || result.contains(sequence))
            return;
        for (int i = 0; i < sequence.count(); ++i) {
            if (sequence[i].key() == Qt::Key_unknown)
                return;
        }
        result.append(sequence);
    };
    for (const QVariant &key : keys) {
        if (key.typeId() == QMetaType::QString) {
            add(QKeySequence::fromString(key.toString(), QKeySequence::PortableText));
            continue;
        }
        bool isNumber = false;
        const int standard = key.toInt(&isNumber);
        if (!isNumber || standard <= QKeySequence::UnknownKey)
            continue;
        for (const QKeySequence &binding :
            QKeySequence::keyBindings(QKeySequence::StandardKey(standard)))
            add(binding);
    }
    return result;
}

QVariantList KeySequences::of(const QString &command)
{
    QVariantList texts;
    for (const QKeySequence &sequence : resolve(keysOf(command)))
        texts.append(sequence.toString(QKeySequence::PortableText));
    return texts;
}

QString KeySequences::textOf(const QString &command)
{
    // Only the keys we name: the platform's extra bindings (Alt+Backspace for undo on some)
    // work, but would crowd the tooltips.
    QVariantList named;
    for (const QVariant &key : keysOf(command)) {
        if (key.typeId() == QMetaType::QString)
            named.append(key);
    }
    QStringList texts;
    for (const QKeySequence &sequence : resolve(named))
        texts.append(sequence.toString(QKeySequence::NativeText));
    return texts.join(QStringLiteral(", "));
}

QVariantList KeySequences::columnKeys()
{
    return {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8,
        Qt::Key_9, Qt::Key_0, Qt::Key_J, Qt::Key_Q, Qt::Key_K};
}

} // namespace quillmar
