/*
 * Draws bursts of confetti as a pure function of the pieces and a progress value: no piece is
 * moved between frames, its position and angle are recomputed from its start values each time. A
 * burst replaces the piece list with values drawn from the item's own generator, and a progress
 * change stores the new value. Both end in a repaint request, after which paint hands the stored
 * state to the static drawing routine.
 */
#include "confetti_painter.h"

#include <QColor>
#include <QPainter>
#include <QtMath>

#include <cmath>
#include <numbers>

namespace quillmar {

namespace {

constexpr double pi = std::numbers::pi;
// A piece sways by up to this fraction of the page width.
constexpr double swayAmplitude = 0.05;
// The whole fall covers 1.5 × fallSpeed page heights.
constexpr double fallDistance = 1.5;
// Two full swings over the animation.
constexpr double swayCycles = 4.0;

} // namespace

ConfettiEngineRandom::ConfettiEngineRandom()
{
    std::random_device device;
    std::seed_seq seeds {
        device(), device(), device(), device(), device(), device(), device(), device()};
    // Eight device words are too few to fill the engine's state, so the seed sequence spreads them
    // over it.
    m_engine.seed(seeds);
}

ConfettiEngineRandom::ConfettiEngineRandom(std::uint64_t seed)
    : m_engine(seed)
{ }

double ConfettiEngineRandom::real()
{
    // The top 53 bits as a fraction: never 1.0, unlike some library distributions.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

int ConfettiEngineRandom::below(int bound)
{
    // The distribution includes both ends, hence bound - 1: a bound of 3 gives 0, 1 or 2. A bound
    // of 0 would make the range invalid.
    return std::uniform_int_distribution<int>(0, bound - 1)(m_engine);
}

ConfettiPainter::ConfettiPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ConfettiPainter::paint(QPainter *painter)
{
    paintPieces(painter, m_pieces, m_progress, QSizeF(width(), height()));
}

void ConfettiPainter::setProgress(double progress)
{
    if (!shouldRepaint(m_progress, progress))
        return;
    // Stored before the signal, so that a handler reading the property sees the new value.
    m_progress = progress;
    Q_EMIT progressChanged();
    requestRepaint();
}

void ConfettiPainter::setPieces(std::vector<ConfettiPiece> pieces)
{
    m_pieces = std::move(pieces);
    Q_EMIT piecesChanged();
    requestRepaint();
}

void ConfettiPainter::burst()
{
    // Progress is left as it stands, so a burst made at progress 1.0 is drawn at its end positions
    // until the progress is set back.
    setPieces(makeBurst(m_random));
}

QVariantMap ConfettiPainter::pieceAt(int index) const
{
    // Negative indices must be turned away before the cast below, which would make them huge.
    if (index < 0 || index >= pieceCount())
        return {};
    const ConfettiPiece &piece = m_pieces[static_cast<std::size_t>(index)];
    return {
        {QStringLiteral("x"), piece.x},
        {QStringLiteral("y"), piece.y},
        {QStringLiteral("rotation"), piece.rotation},
        {QStringLiteral("rotationSpeed"), piece.rotationSpeed},
        {QStringLiteral("fallSpeed"), piece.fallSpeed},
        {QStringLiteral("swayPhase"), piece.swayPhase},
        {QStringLiteral("color"), QColor::fromRgba(piece.color)},
        {QStringLiteral("size"), piece.size},
        {QStringLiteral("shape"), static_cast<int>(piece.shape)},
    };
}

std::vector<ConfettiPiece> ConfettiPainter::makeBurst(ConfettiRandom &random)
{
    std::vector<ConfettiPiece> pieces;
    pieces.reserve(burstSize);
    for (int i = 0; i < burstSize; ++i) {
        // One statement per draw: the order of the draws is part of the behaviour.
        ConfettiPiece piece;
        piece.x = random.real();
        piece.y = -(random.real() * 0.5);
        piece.rotation = random.real() * 2.0 * pi;
        piece.rotationSpeed = (random.real() - 0.5) * 10.0;
        piece.fallSpeed = random.real() * 0.5 + 0.5;
        piece.swayPhase = (random.real() - 0.5) * 2.0;
        piece.color = confettiPalette[static_cast<std::size_t>(
            random.below(static_cast<int>(confettiPalette.size())))];
        piece.size = random.real() * 8.0 + 8.0;
        // Relies on the enumerators being numbered 0 to 2 without gaps.
        piece.shape = static_cast<ConfettiShape>(random.below(3));
        pieces.push_back(piece);
    }
    return pieces;
}

void ConfettiPainter::paintPieces(
    QPainter *painter, const std::vector<ConfettiPiece> &pieces, double t, QSizeF size)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    for (const ConfettiPiece &piece : pieces) {
        // With fallSpeed 0.8 and a start at -0.2, a piece is at -0.2 + 0.8 × 0.5 × 1.5 = 0.4 page
        // heights at half progress.
        const double y = piece.y + piece.fallSpeed * t * fallDistance;
        // Written so that a progress that is not a number draws nothing either.
        if (!(y <= lowestVisible))
            continue;
        // The phase already shifts a piece at t = 0: a phase of 1 moves it by sin(1) × 0.05, about
        // 0.042 page widths.
        const double x = piece.x + std::sin(piece.swayPhase + pi * t * swayCycles) * swayAmplitude;

        painter->save();
        // Moving before rotating makes the piece turn about its own centre, which is why the
        // shapes below are centred on the origin. Positions scale with the page, sizes do not.
        painter->translate(x * size.width(), y * size.height());
        painter->rotate(qRadiansToDegrees(piece.rotation + piece.rotationSpeed * t));
        painter->setBrush(QColor::fromRgba(piece.color));
        const double s = piece.size;
        switch (piece.shape) {
        case ConfettiShape::square:
            painter->drawRect(QRectF(-s / 2.0, -s / 2.0, s, s));
            break;
        case ConfettiShape::disc:
            painter->drawEllipse(QPointF(0.0, 0.0), s / 2.0, s / 2.0);
            break;
        case ConfettiShape::strip:
            painter->drawRect(QRectF(-s * 0.2, -s * 0.75, s * 0.4, s * 1.5));
            break;
        }
        // Undoes this piece's translation and rotation, which would otherwise add up from piece to
        // piece.
        painter->restore();
    }
    painter->restore();
}

bool ConfettiPainter::shouldRepaint(double oldProgress, double newProgress)
{
    // NaN compares unequal to everything, itself included.
    return !(oldProgress == newProgress);
}

void ConfettiPainter::requestRepaint()
{
    update();
    // Counts requests, not paints: Qt may merge several updates into one frame.
    ++m_repaintRequests;
    Q_EMIT repaintRequestsChanged();
}

} // namespace quillmar
