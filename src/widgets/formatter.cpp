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

} // namespace quillmar
