#pragma once

#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariantMap>
#include <QtGui/qrgb.h>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

class QPainter;

namespace quillmar {

// The eight confetti colours; a burst picks from them by index, so the order matters.
inline constexpr std::array<QRgb, 8> confettiPalette = {
    0xFF4ECDC4,
    0xFFFF6B6B,
    0xFFFFE66D,
    0xFF95E1D3,
    0xFFF38181,
    0xFF6C5CE7,
    0xFF00B894,
    0xFFFDCB6E,
};

enum class ConfettiShape : std::uint8_t {
    square, // a square of side `size`
    disc, // a disc of diameter `size`
    strip, // an upright strip 0.4 × `size` wide and 1.5 × `size` high, before it turns
};

// One piece of confetti. Every value is fixed when its burst starts; where it is drawn at a
// given moment follows from these and the progress of the animation.
struct ConfettiPiece
{
    double x = 0.0; // start, as a fraction of the page width, in [0, 1)
    double y = 0.0; // start, as a fraction of the page height, in (-0.5, 0]
    double rotation = 0.0; // start angle in radians, in [0, 2π)
    double rotationSpeed = 0.0; // radians turned over the whole animation, in [-5, 5)
    double fallSpeed = 0.0; // fall rate factor, in [0.5, 1)
    double swayPhase = 0.0; // phase offset of the sideways sway, in [-1, 1)
    QRgb color = confettiPalette[0];
    double size = 0.0; // edge length in logical pixels, in [8, 16)
    ConfettiShape shape = ConfettiShape::square;

    bool operator==(const ConfettiPiece &) const = default;
};

// The random source of a burst: r() and n(k) in the order the burst asks for them.
class ConfettiRandom
{
public:
    virtual ~ConfettiRandom() = default;
    // A uniform real number in [0, 1).
    virtual double real() = 0;
    // A uniform integer in 0 .. bound - 1; bound is positive.
    virtual int below(int bound) = 0;
};

// The generator used on screen: one Mersenne Twister, seeded once.
class ConfettiEngineRandom final : public ConfettiRandom
{
public:
    // Seeded unpredictably from the platform's random device.
    ConfettiEngineRandom();
    explicit ConfettiEngineRandom(std::uint64_t seed);

    double real() override;
    int below(int bound) override;

private:
    std::mt19937_64 m_engine;
};

// Paints the current burst of confetti for the progress of the celebration (0.0 to 1.0).
// It owns the one random generator that every burst of its celebration draws from.
class ConfettiPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(int pieceCount READ pieceCount NOTIFY piecesChanged)
    // How many repaints this item has asked for; the celebration must go quiet once it ends.
    Q_PROPERTY(int repaintRequests READ repaintRequests NOTIFY repaintRequestsChanged)

public:
    static constexpr int burstSize = 100;
    // A piece whose centre is lower than this many page heights has fallen out of view.
    static constexpr double lowestVisible = 1.2;

    explicit ConfettiPainter(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    [[nodiscard]] double progress() const { return m_progress; }
    // Repaints only when the progress really changes (see shouldRepaint).
    void setProgress(double progress);
    [[nodiscard]] int pieceCount() const { return static_cast<int>(m_pieces.size()); }
    [[nodiscard]] int repaintRequests() const { return m_repaintRequests; }
    [[nodiscard]] const std::vector<ConfettiPiece> &pieces() const { return m_pieces; }
    void setPieces(std::vector<ConfettiPiece> pieces);

    /// Replaces the pieces with a new burst drawn from this painter's generator.
    Q_INVOKABLE void burst();
    /// The piece at `index` as a map of its fields (empty when there is none), for inspection.
    Q_INVOKABLE QVariantMap pieceAt(int index) const;

    // A burst of `burstSize` pieces. Each piece draws, in this order: x, y, rotation,
    // rotationSpeed, fallSpeed, swayPhase, colour n(8), size, shape n(3).
    [[nodiscard]] static std::vector<ConfettiPiece> makeBurst(ConfettiRandom &random);
    // Paints the pieces in list order as they stand at progress t on a page of the given size,
    // with the page's top left corner at the painter's origin.
    static void paintPieces(
        QPainter *painter, const std::vector<ConfettiPiece> &pieces, double t, QSizeF size);
    // A new progress needs a repaint exactly when it differs from the old one; a progress that
    // is not a number always differs.
    [[nodiscard]] static bool shouldRepaint(double oldProgress, double newProgress);

Q_SIGNALS:
    void progressChanged();
    void piecesChanged();
    void repaintRequestsChanged();

private:
    void requestRepaint();

    ConfettiEngineRandom m_random;
    std::vector<ConfettiPiece> m_pieces;
    double m_progress = 0.0;
    int m_repaintRequests = 0;
};

} // namespace quillmar
