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
    /// After each move the solver checks, in the background, whether that move lost the win.
    /// Key "warn_when_move_loses_win", "true"/"false", default false.
    Q_PROPERTY(bool warnLostWin READ warnLostWin WRITE setWarnLostWin NOTIFY warnLostWinChanged)

public:
    static inline const QString animateMovesKey = QStringLiteral("animate_card_moves");
    static inline const QString windowGeometryKey = QStringLiteral("window_geometry");
    static inline const QString winnableDealsOnlyKey = QStringLiteral("winnable_deals_only");
    static inline const QString warnLostWinKey = QStringLiteral("warn_when_move_loses_win");

    explicit PreferencesNotifier(PreferenceStore &store, QObject *parent = nullptr);

    [[nodiscard]] bool animateMoves() const { return m_animateMoves; }
    void setAnimateMoves(bool animate);

    [[nodiscard]] bool winnableDealsOnly() const { return m_winnableDealsOnly; }
    void setWinnableDealsOnly(bool on);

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
    void warnLostWinChanged();

private:
    /// Sets `flag` to `value` and stores it under `key` as "true"/"false"; false when it
    /// already had that value (nothing is written then).
    bool storeFlag(bool &flag, bool value, const QString &key);

    PreferenceStore &m_store;
    bool m_animateMoves = true;
    bool m_winnableDealsOnly = false;
    bool m_warnLostWin = false;
};

} // namespace quillmar
