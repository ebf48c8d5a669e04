#pragma once

#include <QDateTime>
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

    // Whole minutes, ':' and the seconds within the minute as two digits, with no hour part:
    // 0 -> "0:00", 65 -> "1:05", 3725 -> "62:05". A negative duration gets a leading '-'.
    Q_INVOKABLE static QString duration(int seconds);

    // Local month/day/year without leading zeros: "3/14/2025". Empty for an invalid date.
    Q_INVOKABLE static QString date(const QDateTime &dateTime);
};

} // namespace quillmar
