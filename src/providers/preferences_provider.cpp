#include "providers/preferences_provider.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "services/preference_store.h"
#include "table/card_face.h"

namespace quillmar {

namespace {

// Larger than any screen arrangement we expect; a bigger stored value is taken as damage.
constexpr int largestCoordinate = 100'000;

std::optional<int> wholeNumber(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != double(qint64(number)) || std::abs(number) > largestCoordinate)
        return std::nullopt;
    return int(number);
}

} // namespace

PreferencesNotifier::PreferencesNotifier(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    const std::optional<QString> animate = m_store.getString(animateMovesKey);
    if (animate == QStringLiteral("false"))
        m_animateMoves = false;
    const std::optional<QString> winnable = m_store.getString(winnableDealsOnlyKey);
    if (winnable == QStringLiteral("true"))
        m_winnableDealsOnly = true;
    m_cornerSuits = m_store.getString(cornerSuitsKey) == QStringLiteral("true");
    m_fourColourSuits = m_store.getString(fourColourSuitsKey) == QStringLiteral("true");
    m_cardsFitWindow = m_store.getString(cardsFitWindowKey) == QStringLiteral("true");
    // A whole number in range, written as we write it; anything else is the default.
    bool isNumber = false;
    const int zoom = m_store.getString(cardZoomKey).value_or(QString()).toInt(&isNumber);
    if (isNumber && zoom >= minCardZoom && zoom <= maxCardZoom
        && QString::number(zoom) == m_store.getString(cardZoomKey))
        m_cardZoom = zoom;
    if (m_store.getString(warnLostWinKey) == QStringLiteral("true"))
        m_warnLostWin = true;
}

void PreferencesNotifier::setCornerSuits(bool on)
{
    if (storeFlag(m_cornerSuits, on, cornerSuitsKey)) {
        Q_EMIT cornerSuitsChanged();
        Q_EMIT cardFaceStyleChanged();
    }
}

void PreferencesNotifier::setFourColourSuits(bool on)
{
    if (storeFlag(m_fourColourSuits, on, fourColourSuitsKey)) {
        Q_EMIT fourColourSuitsChanged();
        Q_EMIT cardFaceStyleChanged();
    }
}

int PreferencesNotifier::cardFaceStyle() const
{
    return (m_cornerSuits ? int(CardFace::CornerSuits) : 0)
        | (m_fourColourSuits ? int(CardFace::FourColours) : 0);
}

void PreferencesNotifier::setCardsFitWindow(bool on)
{
    if (storeFlag(m_cardsFitWindow, on, cardsFitWindowKey))
        Q_EMIT cardsFitWindowChanged();
}

void PreferencesNotifier::setCardZoom(int steps)
{
    steps = std::clamp(steps, minCardZoom, maxCardZoom);
    if (steps == m_cardZoom)
        return;
    m_cardZoom = steps;
    m_store.setString(cardZoomKey, QString::number(steps));
    Q_EMIT cardZoomChanged();
}

int PreferencesNotifier::zoomedCardWidth(int width, int steps)
{
    return int(std::floor(width * std::pow(1.1, steps) + 1e-9));
}

void PreferencesNotifier::resetTableOptions()
{
    setAnimateMoves(true);
    setCornerSuits(false);
    setFourColourSuits(false);
    setCardsFitWindow(false);
    setCardZoom(0);
}

bool PreferencesNotifier::storeFlag(bool &flag, bool value, const QString &key)
{
    if (value == flag)
        return false;
    flag = value;
    m_store.setString(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    return true;
}

void PreferencesNotifier::setWinnableDealsOnly(bool on)
{
    if (storeFlag(m_winnableDealsOnly, on, winnableDealsOnlyKey))
        Q_EMIT winnableDealsOnlyChanged();
}

void PreferencesNotifier::setWarnLostWin(bool on)
{
    if (storeFlag(m_warnLostWin, on, warnLostWinKey))
        Q_EMIT warnLostWinChanged();
}

void PreferencesNotifier::setAnimateMoves(bool animate)
{
    if (storeFlag(m_animateMoves, animate, animateMovesKey))
        Q_EMIT animateMovesChanged();
}

QRect PreferencesNotifier::initialWindowGeometry() const
{
    const std::optional<QString> text = m_store.getString(windowGeometryKey);
    const std::optional<QRect> stored = text ? parseWindowGeometry(*text) : std::nullopt;
    if (!stored)
        return {};
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return fitToScreens(*stored, screens).value_or(QRect());
}

void PreferencesNotifier::saveWindowGeometry(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const QJsonObject object {{QStringLiteral("x"), x}, {QStringLiteral("y"), y},
        {QStringLiteral("width"), width}, {QStringLiteral("height"), height}};
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (m_store.getString(windowGeometryKey) != text)
        m_store.setString(windowGeometryKey, text);
}

std::optional<QRect> PreferencesNotifier::parseWindowGeometry(const QString &text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto x = wholeNumber(object, "x");
    const auto y = wholeNumber(object, "y");
    const auto width = wholeNumber(object, "width");
    const auto height = wholeNumber(object, "height");
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

std::optional<QRect> PreferencesNotifier::fitToScreens(
    const QRect &stored, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return std::nullopt;
    QRect screen = screens.first();
    qint64 bestOverlap = 0;
    for (const QRect &candidate : screens) {
        const QRect overlap = candidate.intersected(stored);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (area > bestOverlap) {
            bestOverlap = area;
            screen = candidate;
        }
    }
    const int width = std::min(stored.width(), screen.width());
    const int height = std::min(stored.height(), screen.height());
    const int x = std::clamp(stored.x(), screen.left(), screen.left() + screen.width() - width);
    const int y = std::clamp(stored.y(), screen.top(), screen.top() + screen.height() - height);
    return QRect(x, y, width, height);
}

} // namespace quillmar
