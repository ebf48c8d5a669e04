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
    return QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year());
}

namespace {

constexpr std::array<const char *, 13> rankNames {"Ace", "Two", "Three", "Four", "Five", "Six",
    "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
constexpr std::array<const char *, 4> suitNames {"hearts", "diamonds", "clubs", "spades"};

bool knownSuit(int suit)
{
    return suit >= 0 && suit < int(suitNames.size());
}

bool knownRank(int rank)
{
    return rank >= 0 && rank < int(rankNames.size());
}

} // namespace

QString Formatter::cardName(int suit, int rank)
{
    if (!knownSuit(suit) || !knownRank(rank))
        return {};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(rankNames[std::size_t(rank)]),
            QLatin1String(suitNames[std::size_t(suit)]));
}

QString Formatter::columnName(int column, int count, int topSuit, int topRank)
{
    const QString name = QStringLiteral("Column %1").arg(column + 1);
    if (count <= 0)
        return name + QStringLiteral(", empty");
    const QString cards
        = count == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(count);
    const QString top = cardName(topSuit, topRank);
    return top.isEmpty() ? QStringLiteral("%1, %2").arg(name, cards)
                         : QStringLiteral("%1, %2, top %3").arg(name, cards, top);
}

QString Formatter::foundationName(int suit, int count)
{
    if (!knownSuit(suit))
        return {};
    QString name = QLatin1String(suitNames[std::size_t(suit)]);
    name[0] = name[0].toUpper();
    name += QStringLiteral(" foundation, ");
    if (count <= 0)
        return name + QStringLiteral("empty");
    return name + QStringLiteral("up to ")
        + QLatin1String(rankNames[std::size_t(std::min(count, int(rankNames.size())) - 1)]);
}

} // namespace quillmar
