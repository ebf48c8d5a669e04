#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmar {

// Number, duration and date texts as the screens show them, reachable from QML as `Format`.
class Formatter : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

public:
    explicit Formatter(QObject *parent = nullptr)
        : QObject(parent)
    { }

    // `value` in fixed-point notation with exactly `decimals` digits after the point (no point
    // for 0), rounded from the exact binary value with halfway cases rounded away from zero:
    // fixed(6.25, 1) is "6.3" and fixed(2000.5, 0) is "2001", where printf gives "6.2" and
    // "2000". A negative result that rounds to zero is written without a minus sign.
    Q_INVOKABLE static QString fixed(double value, int decimals);

    // fixed() with the decimal point of the language the game speaks: "12.5" in English,
    // "12,5" in German. No group separators, as in English.
    Q_INVOKABLE static QString decimal(double value, int decimals);

    // A whole number with the group separators of the language the game speaks:
    // "2,147,483,647" in English, "2.147.483.647" in German.
    Q_INVOKABLE static QString grouped(qint64 value);

    // Whole minutes, ':' and the seconds within the minute as two digits, with no hour part:
    // 0 -> "0:00", 65 -> "1:05", 3725 -> "62:05". A negative duration gets a leading '-'.
    Q_INVOKABLE static QString duration(int seconds);

    // The local day in the short form of the language the game speaks, with the whole year:
    // month/day/year without leading zeros in English ("3/14/2025"), "14.03.2025" in German.
    // Empty for an invalid date.
    Q_INVOKABLE static QString date(const QDateTime &dateTime);

    // What a screen reader says for the table. Suits and ranks are ordinals: suit 0 hearts,
    // 1 diamonds, 2 clubs, 3 spades; rank 0 ace to 12 king. Unknown ordinals give "".
    // "Seven of hearts".
    Q_INVOKABLE static QString cardName(int suit, int rank);
    // Column `column` (0 to 12, shown from 1) holding `count` cards, the top one given:
    // "Column 4, 3 cards, top Seven of hearts"; "Column 4, empty".
    Q_INVOKABLE static QString columnName(int column, int count, int topSuit, int topRank);
    // The foundation of `suit` holding `count` cards, ace first: "Hearts foundation, up to
    // Five"; "Hearts foundation, empty".
    Q_INVOKABLE static QString foundationName(int suit, int count);

    // The language whose conventions the numbers and dates above follow ("de", "pt_BR"; "en"
    // or anything not known gives American English). Set by the language controller.
    static void setLanguage(const QString &language);
    [[nodiscard]] static QLocale locale();

private:
    static QString rankName(int rank);
};

} // namespace quillmar
