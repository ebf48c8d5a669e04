#include "formatter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace quillmar {

QString Formatter::fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    decimals = std::clamp(decimals, 0, 20);

    // Every finite double has a finite decimal expansion of at most 1074 fraction digits, so
    // printing 1100 of them is exact; the first dropped digit then decides the rounding alone.
    std::array<char, 1500> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
        std::fabs(value), std::chars_format::fixed, 1100);
    std::string digits(buffer.data(), result.ptr);

    const std::size_t point = digits.find('.');
    const char firstDropped = digits[point + 1 + static_cast<std::size_t>(decimals)];
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);

    if (firstDropped >= '5') {
        // Add one to the last kept digit, carrying to the left.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }

    const std::size_t integerDigits = kept.size() - static_cast<std::size_t>(decimals);
    std::string text = kept.substr(0, integerDigits);
    if (decimals > 0)
        text += '.' + kept.substr(integerDigits);

    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !isZero)
        text.insert(text.begin(), '-');
    return QString::fromStdString(text);
}

namespace {

// The language the numbers and dates follow; American English until a language is chosen.
QLocale &currentLocale()
{
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

void Formatter::setLanguage(const QString &language)
{
    const QLocale locale(language);
    currentLocale() = language.isEmpty() || locale.language() == QLocale::C
            || locale.language() == QLocale::English
        ? QLocale(QLocale::English, QLocale::UnitedStates)
        : locale;
}

QLocale Formatter::locale()
{
    return currentLocale();
}

QString Formatter::decimal(double value, int decimals)
{
    QString text = fixed(value, decimals);
    const QString point = currentLocale().decimalPoint();
    if (point != QStringLiteral("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

QString Formatter::grouped(qint64 value)
{
    return currentLocale().toString(value);
}

QString Formatter::duration(int seconds)
{
    const bool negative = seconds < 0;
    const qint64 total = negative ? -static_cast<qint64>(seconds) : seconds;
    return QStringLiteral("%1%2:%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(total / 60)
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString Formatter::date(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    const QDate day = dateTime.toLocalTime().date();
    const QLocale &locale = currentLocale();
    // American English keeps month/day/year with the whole year, which its short form lacks.
    if (locale.language() == QLocale::English)
        return QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year());
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(day, format);
}

namespace {

constexpr int suitCount = 4;
constexpr int rankCount = 13;

bool knownSuit(int suit)
{
    return suit >= 0 && suit < suitCount;
}

bool knownRank(int rank)
{
    return rank >= 0 && rank < rankCount;
}

} // namespace

QString Formatter::rankName(int rank)
{
    // A card's rank as a word, put into the card's and the foundation's names.
    switch (rank) {
    case 0:
        //: A card's rank (the ace), put into "%1 of hearts" and "up to %1".
        return tr("Ace");
    case 1:
        //: A card's rank (the two), put into "%1 of hearts" and "up to %1".
        return tr("Two");
    case 2:
        //: A card's rank (the three).
        return tr("Three");
    case 3:
        //: A card's rank (the four).
        return tr("Four");
    case 4:
        //: A card's rank (the five).
        return tr("Five");
    case 5:
        //: A card's rank (the six).
        return tr("Six");
    case 6:
        //: A card's rank (the seven).
        return tr("Seven");
    case 7:
        //: A card's rank (the eight).
        return tr("Eight");
    case 8:
        //: A card's rank (the nine).
        return tr("Nine");
    case 9:
        //: A card's rank (the ten).
        return tr("Ten");
    case 10:
        //: A card's rank (the jack, the court card).
        return tr("Jack");
    case 11:
        //: A card's rank (the queen, the court card).
        return tr("Queen");
    case 12:
        //: A card's rank (the king, the court card).
        return tr("King");
    default:
        return {};
    }
}

QString Formatter::cardName(int suit, int rank)
{
    if (!knownSuit(suit) || !knownRank(rank))
        return {};
    const QString name = rankName(rank);
    switch (suit) {
    case 0:
        //: A card's name for a screen reader; %1 is its rank ("Seven").
        return tr("%1 of hearts").arg(name);
    case 1:
        //: A card's name for a screen reader; %1 is its rank ("Seven").
        return tr("%1 of diamonds").arg(name);
    case 2:
        //: A card's name for a screen reader; %1 is its rank ("Seven").
        return tr("%1 of clubs").arg(name);
    default:
        //: A card's name for a screen reader; %1 is its rank ("Seven").
        return tr("%1 of spades").arg(name);
    }
}

QString Formatter::columnName(int column, int count, int topSuit, int topRank)
{
    if (count <= 0)
        //: A column's name for a screen reader; %1 is its number (1 to 13).
        return tr("Column %1, empty").arg(column + 1);
    const QString top = cardName(topSuit, topRank);
    if (top.isEmpty())
        //: A column's name for a screen reader; %1 its number, %n its cards.
        return tr("Column %1, %n cards", nullptr, count).arg(column + 1);
    //: A column's name for a screen reader; %1 its number, %n its cards, %2 its top card's name.
    return tr("Column %1, %n cards, top %2", nullptr, count).arg(column + 1).arg(top);
}

QString Formatter::foundationName(int suit, int count)
{
    if (!knownSuit(suit))
        return {};
    if (count <= 0) {
        switch (suit) {
        case 0:
            //: A foundation's name for a screen reader, with no card on it.
            return tr("Hearts foundation, empty");
        case 1:
            //: A foundation's name for a screen reader, with no card on it.
            return tr("Diamonds foundation, empty");
        case 2:
            //: A foundation's name for a screen reader, with no card on it.
            return tr("Clubs foundation, empty");
        default:
            //: A foundation's name for a screen reader, with no card on it.
            return tr("Spades foundation, empty");
        }
    }
    const QString top = rankName(std::min(count, rankCount) - 1);
    switch (suit) {
    case 0:
        //: A foundation's name for a screen reader; %1 is the rank of its top card ("Five").
        return tr("Hearts foundation, up to %1").arg(top);
    case 1:
        //: A foundation's name for a screen reader; %1 is the rank of its top card ("Five").
        return tr("Diamonds foundation, up to %1").arg(top);
    case 2:
        //: A foundation's name for a screen reader; %1 is the rank of its top card ("Five").
        return tr("Clubs foundation, up to %1").arg(top);
    default:
        //: A foundation's name for a screen reader; %1 is the rank of its top card ("Five").
        return tr("Spades foundation, up to %1").arg(top);
    }
}

} // namespace quillmar
