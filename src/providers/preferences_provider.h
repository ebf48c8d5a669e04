#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

namespace quillmar {

class PreferenceStore;

/// The options that live outside the settings record, each under a preference key of its own.
/// Every setter returns early when nothing changes and otherwise writes the new value to the
/// store at once; a missing or unreadable stored value gives the default.
class PreferencesNotifier : public QObject
{
    Q_OBJECT
    /// Cards slide from their old place to their new one (default on).
    Q_PROPERTY(bool animateMoves READ animateMoves WRITE setAnimateMoves NOTIFY animateMovesChanged)
    /// New deals are drawn until the solver proves one winnable. Key "winnable_deals_only",
    /// "true"/"false", default false.
    Q_PROPERTY(bool winnableDealsOnly READ winnableDealsOnly WRITE setWinnableDealsOnly NOTIFY
            winnableDealsOnlyChanged)
    /// Every card shows its suit beside the rank in the corners. Key "corner_suits",
    /// "true"/"false", default false.
    Q_PROPERTY(bool cornerSuits READ cornerSuits WRITE setCornerSuits NOTIFY cornerSuitsChanged)
    /// Diamonds blue and clubs green. Key "four_colour_suits", "true"/"false", default false.
    Q_PROPERTY(bool fourColourSuits READ fourColourSuits WRITE setFourColourSuits NOTIFY
            fourColourSuitsChanged)
    /// The two options above as CardFace's faceStyle flags.
    Q_PROPERTY(int cardFaceStyle READ cardFaceStyle NOTIFY cardFaceStyleChanged)
    /// The card size follows the window's height as well as its width, without the standard
    /// upper limit. Key "cards_fit_window", "true"/"false", default false.
    Q_PROPERTY(bool cardsFitWindow READ cardsFitWindow WRITE setCardsFitWindow NOTIFY
            cardsFitWindowChanged)
    /// Zoom steps of the card size, from minCardZoom to maxCardZoom (0: the size the layout
    /// gives). Key "card_zoom", a whole number, default 0.
    Q_PROPERTY(int cardZoom READ cardZoom WRITE setCardZoom NOTIFY cardZoomChanged)
    /// After each move the solver checks, in the background, whether that move lost the win.
    /// Key "warn_when_move_loses_win", "true"/"false", default false.
    Q_PROPERTY(bool warnLostWin READ warnLostWin WRITE setWarnLostWin NOTIFY warnLostWinChanged)

public:
    static inline const QString animateMovesKey = QStringLiteral("animate_card_moves");
    static inline const QString windowGeometryKey = QStringLiteral("window_geometry");
    static inline const QString winnableDealsOnlyKey = QStringLiteral("winnable_deals_only");
    static inline const QString cornerSuitsKey = QStringLiteral("corner_suits");
    static inline const QString fourColourSuitsKey = QStringLiteral("four_colour_suits");
    static inline const QString cardsFitWindowKey = QStringLiteral("cards_fit_window");
    static inline const QString cardZoomKey = QStringLiteral("card_zoom");
    static constexpr int minCardZoom = -4;
    static constexpr int maxCardZoom = 8;
    static inline const QString warnLostWinKey = QStringLiteral("warn_when_move_loses_win");

    explicit PreferencesNotifier(PreferenceStore &store, QObject *parent = nullptr);

    [[nodiscard]] bool animateMoves() const { return m_animateMoves; }
    void setAnimateMoves(bool animate);

    [[nodiscard]] bool winnableDealsOnly() const { return m_winnableDealsOnly; }
    void setWinnableDealsOnly(bool on);

    [[nodiscard]] bool cornerSuits() const { return m_cornerSuits; }
    void setCornerSuits(bool on);
    [[nodiscard]] bool fourColourSuits() const { return m_fourColourSuits; }
    void setFourColourSuits(bool on);
    [[nodiscard]] int cardFaceStyle() const;
    [[nodiscard]] bool cardsFitWindow() const { return m_cardsFitWindow; }
    void setCardsFitWindow(bool on);
    [[nodiscard]] int cardZoom() const { return m_cardZoom; }
    /// Kept within minCardZoom to maxCardZoom.
    void setCardZoom(int steps);
    /// The card width the layout gives, `steps` zoom steps on: 10 % larger for each step in,
    /// 10 % smaller for each step out, in whole pixels.
    Q_INVOKABLE static int zoomedCardWidth(int width, int steps);
    /// The table's options back to their defaults (slides on, standard faces and sizes).
    Q_INVOKABLE void resetTableOptions();
    [[nodiscard]] bool warnLostWin() const { return m_warnLostWin; }
    void setWarnLostWin(bool on);

    /// Where the window goes at start: the stored place and size fitted to the screens now
    /// available, or an empty rectangle when nothing usable is stored (the window then keeps its
    /// default size and place).
    Q_INVOKABLE QRect initialWindowGeometry() const;
    /// Stores the window's place and size, as {"x":…,"y":…,"width":…,"height":…}.
    Q_INVOKABLE void saveWindowGeometry(int x, int y, int width, int height);

    /// The stored text read back: four whole numbers, width and height positive.
    [[nodiscard]] static std::optional<QRect> parseWindowGeometry(const QString &text);
    /// `stored` moved and, if need be, shrunk to lie inside the one of `screens` (their available
    /// areas) that it overlaps most, or inside the first one when it overlaps none. Nothing when
    /// there is no screen.
    [[nodiscard]] static std::optional<QRect> fitToScreens(
        const QRect &stored, const QList<QRect> &screens);

Q_SIGNALS:
    void animateMovesChanged();
    void winnableDealsOnlyChanged();
    void cornerSuitsChanged();
    void fourColourSuitsChanged();
    void cardFaceStyleChanged();
    void cardsFitWindowChanged();
    void cardZoomChanged();
    void warnLostWinChanged();

private:
    /// Sets `flag` to `value` and stores it under `key` as "true"/"false"; false when it
    /// already had that value (nothing is written then).
    bool storeFlag(bool &flag, bool value, const QString &key);

    PreferenceStore &m_store;
    bool m_animateMoves = true;
    bool m_winnableDealsOnly = false;
    bool m_cornerSuits = false;
    bool m_fourColourSuits = false;
    bool m_cardsFitWindow = false;
    int m_cardZoom = 0;
    bool m_warnLostWin = false;
};

} // namespace quillmar
