#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "models/game_state.h"
#include "models/move.h"
#include "models/play_clock.h"
#include "providers/game_enums.h"

namespace quillmar {

class AudioService;
class PileModel;
class StatisticsNotifier;
class StorageService;

/// Holds the one current game. Moves go through the rules engine; around them the controller
/// plays the sounds, and when a move ends the game it records the win or loss and removes the
/// saved game.
///
/// Every operation publishes the new state first (stateChanged) and starts its side effects
/// afterwards. The recording of a win or loss is a deferred task: it runs once the current call
/// and its callers have returned, so listeners see the won or lost game before the statistics
/// change.
class GameNotifier : public QObject
{
    Q_OBJECT
    /// A GameStatus value (QML: GameStatus.NotStarted … GameStatus.Lost)
    Q_PROPERTY(int status READ status NOTIFY stateChanged)
    Q_PROPERTY(int moveCount READ moveCount NOTIFY stateChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY stateChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY stateChanged)
    Q_PROPERTY(int totalFoundationCards READ totalFoundationCards NOTIFY stateChanged)
    Q_PROPERTY(bool canAutoComplete READ canAutoComplete NOTIFY stateChanged)
    /// In progress with at least one move: worth saving and offering to resume.
    Q_PROPERTY(bool resumable READ resumable NOTIFY stateChanged)
    Q_PROPERTY(bool hasStartTime READ hasStartTime NOTIFY stateChanged)
    /// The number of a numbered deal (its seed); 0 for an ordinary random deal.
    Q_PROPERTY(int dealNumber READ dealNumber NOTIFY stateChanged)
    /// "Show Solution" has played a move of this game: its win counts as a game played and lost.
    Q_PROPERTY(bool assisted READ assisted NOTIFY assistedChanged)
    /// 13 PileModel, left to right
    Q_PROPERTY(QList<QObject *> tableau READ tableauModels CONSTANT)
    /// 4 PileModel, by suit ordinal
    Q_PROPERTY(QList<QObject *> foundations READ foundationModels CONSTANT)

public:
    /// The pause between two moves of autoComplete().
    static constexpr int autoCompleteStepMs = 50;
    /// A game in progress is saved this long after the first change since its last save, so
    /// that a crash or a power cut costs at most about a second of play, and a run of quick
    /// moves makes one write, not one per move.
    static constexpr int autosaveDelayMs = 1000;
    /// Where the store remembers that the saved game had moves shown by "Show Solution": the
    /// first position of its deal (see dealText()), kept beside the saved game and removed with
    /// it.
    static inline const QString assistedGameKey = QStringLiteral("solution_shown_game");

    GameNotifier(StorageService &storage, AudioService &audio, StatisticsNotifier &statistics,
        QObject *parent = nullptr);
    ~GameNotifier() override;

    [[nodiscard]] std::shared_ptr<const GameState> state() const { return m_state; }
    /// Replaces the current game; the very record already held (or nullptr) changes nothing.
    void setState(std::shared_ptr<const GameState> state);

    /// Deals a new game, counts it as one game played and removes the saved game. Every new deal
    /// goes through here: the game screen's first deal, the overlays' and the table's "New Game".
    /// When a dealer is set and takes the request (winnable deals only), the new game arrives
    /// later through startDeal().
    Q_INVOKABLE void newGame();
    /// Deals numbered deal `number` (see solver/numbered_deal.h) with its seed set, counts it
    /// as one game played and removes the saved game. Numbers out of range change nothing and
    /// return false.
    Q_INVOKABLE bool newNumberedGame(int number);
    /// Plays the current deal again from its first position: no moves, the clock started anew,
    /// the deal's number kept. Like any new deal it counts one game played (so a game going
    /// badly cannot be restarted out of the statistics) and removes the saved game. Returns
    /// false, changing nothing, when there is no deal to restart.
    Q_INVOKABLE bool restartDeal();
    /// The deal number that `text` names: digits only, white space around them allowed, from 1
    /// to 2147483647. 0 for anything else (a sign, a fraction, letters, a number out of range):
    /// no text is ever read as some other number.
    Q_INVOKABLE static int dealNumberFromText(const QString &text);
    /// Makes `state` (a fresh deal) the current game, counts one game played and removes the
    /// saved one.
    void startDeal(GameState state);
    /// Returns true when it takes over a newGame() request.
    using Dealer = std::function<bool()>;
    void setDealer(Dealer dealer) { m_dealer = std::move(dealer); }
    /// Moves the top card at `from` to `to`. A refused move plays the invalid-move sound and
    /// returns false; nothing else changes.
    /// The locations are taken by value: publishing the move clears the selection, and a caller
    /// may pass a location that lives in it.
    bool moveCard(CardLocation from, CardLocation to);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    /// Moves the top card at `location` to its foundation if it may go there.
    bool autoMoveToFoundation(const CardLocation &location);
    /// Plays the game out by foundation moves, one every 50 ms, re-reading the current game before
    /// each move; emits autoCompleteFinished() when no move is left, the game is no longer in
    /// progress, or the game it started on was replaced by another deal. Moves, undo and redo
    /// made during the pauses do not end it.
    Q_INVOKABLE void autoComplete();
    [[nodiscard]] std::vector<MoveSuggestion> getHints() const;

    // For QML: locations as two ints, type (0 tableau, 1 foundation) and index.
    Q_INVOKABLE bool moveCard(int fromType, int fromIndex, int toType, int toIndex);
    Q_INVOKABLE bool autoMoveToFoundation(int type, int index);
    /// Whether the rules let the top card at (fromType, fromIndex) go to (toType, toIndex) now.
    Q_INVOKABLE bool isLegalMove(int fromType, int fromIndex, int toType, int toIndex) const;
    /// The same two operations as deferred tasks: they run once the current callback (a drop or
    /// a double tap) has returned, before the next input event or frame. Each call is carried
    /// out, also several in one turn of the event loop.
    Q_INVOKABLE void moveCardLater(int fromType, int fromIndex, int toType, int toIndex);
    Q_INVOKABLE void autoMoveToFoundationLater(int type, int index);
    /// The best hint as {fromType, fromIndex, toType, toIndex, cardText, targetText}; targetText
    /// is "foundation" or the short name of the column's top card. Empty when there is none.
    Q_INVOKABLE QVariantMap firstHint() const;
    /// The short name of the pile's top card ("10♠"), or "" for an empty pile.
    Q_INVOKABLE QString topCardName(int type, int index) const;
    /// Whole seconds played; 0 before the deal.
    Q_INVOKABLE int elapsedSeconds() const;
    /// Puts back the empty record of before the first deal.
    Q_INVOKABLE void resetToInitial();
    /// Unless a game with moves is already in progress, takes the saved game when it is in
    /// progress with at least one move. Returns whether the current game is now resumable.
    Q_INVOKABLE bool restoreSavedGame();
    /// Saves the current game when it is in progress with at least one move. Moves, undo and
    /// redo also save it by themselves, at most once every autosaveDelayMs.
    Q_INVOKABLE void saveGameIfResumable();
    /// The current game as it is stored: when the wall clock has been moved while the game was
    /// open, its times are moved with it, so that the stored start time is again the wall
    /// clock's now less the time played.
    [[nodiscard]] GameState recordToStore() const;

    /// Marks the current game as helped by "Show Solution" (called before each move it plays):
    /// when it is won, the statistics record a game played and lost, not a win. Stays until
    /// another game is put in place, through undo and a save and resume.
    void markAssisted();
    [[nodiscard]] bool assisted() const { return m_assisted; }
    /// The first position of the deal that `state` is a game of, as ASCII text ("7D 9H 4D 8C/…",
    /// columns bottom to top): a game's deal, whatever its moves.
    [[nodiscard]] static QString dealText(const GameState &state);

    /// The clock that times the game in play (see PlayClock); tests hand in one they can move.
    /// It is restarted with every game put in place.
    void setClock(PlayClock clock);
    /// True while a change of the game waits for its save.
    Q_INVOKABLE bool hasPendingSave() const { return m_autosave.isActive(); }

    [[nodiscard]] int status() const { return int(m_state->status); }
    [[nodiscard]] int moveCount() const { return m_state->moveCount; }
    [[nodiscard]] bool canUndo() const { return m_state->canUndo(); }
    [[nodiscard]] bool canRedo() const { return m_state->canRedo(); }
    [[nodiscard]] int totalFoundationCards() const { return m_state->totalFoundationCards(); }
    [[nodiscard]] bool canAutoComplete() const { return m_canAutoComplete; }
    [[nodiscard]] bool resumable() const;
    [[nodiscard]] bool hasStartTime() const { return m_state->startTime.has_value(); }
    [[nodiscard]] int dealNumber() const { return m_state->seed ? int(*m_state->seed) : 0; }
    [[nodiscard]] QList<QObject *> tableauModels() const { return m_tableau; }
    [[nodiscard]] QList<QObject *> foundationModels() const { return m_foundations; }
    [[nodiscard]] PileModel *tableauModel(int index) const;
    [[nodiscard]] PileModel *foundationModel(int index) const;

    /// A location from QML's two ints; nothing for an unknown type.
    [[nodiscard]] static std::optional<CardLocation> location(int type, int index);

Q_SIGNALS:
    /// A new game state was published.
    void stateChanged();
    void assistedChanged();
    /// An autoComplete() run has ended.
    void autoCompleteFinished();
    /// A card went from one pile to another: a move (also one of autoComplete() or a drop), an
    /// undo (from the move's destination back to its source) or a redo. Emitted once the new
    /// game is published, so the piles already show the card in its new place.
    void cardMoved(int fromType, int fromIndex, int toType, int toIndex);
    /// moveCard() refused to move the top card at the source to the destination.
    void moveRefused(int fromType, int fromIndex, int toType, int toIndex);

private:
    void publish(GameState state);
    /// Replaces the game with another deal (or none): a running autoComplete() chain ends.
    void replaceGame(std::shared_ptr<const GameState> state);
    /// Makes `state` the current game and tells every listener.
    void install(std::shared_ptr<const GameState> state);
    void autoCompleteStep(quint64 deal);
    void updatePiles();
    void setAssisted(bool on);
    /// Forgets, in the store, that the saved game was helped (with the saved game itself).
    void forgetAssistedGame();
    template<typename Task>
    void defer(Task task);

    StorageService &m_storage;
    AudioService &m_audio;
    StatisticsNotifier &m_statistics;
    std::shared_ptr<const GameState> m_state;
    /// Times the moves and the clock of the game in play.
    PlayClock m_clock;
    bool m_canAutoComplete = false;
    /// Counts the deals put in place (new games, restores, outside assignments); moves, undo
    /// and redo leave it alone.
    quint64 m_deal = 0;
    Dealer m_dealer;
    /// "Show Solution" has played a move of the current game.
    bool m_assisted = false;
    QTimer m_autosave;
    QList<QObject *> m_tableau;
    QList<QObject *> m_foundations;
};

/// The pending tap selection. Compared by identity only: two records are the same selection only
/// when they are the same object.
struct SelectionState
{
    std::optional<CardLocation> selectedLocation;
    /// The legal destinations of the selected card when it was selected.
    std::vector<CardLocation> validMoves;

    /// The one record used whenever nothing is selected.
    static const std::shared_ptr<const SelectionState> &empty();

    bool operator==(const SelectionState &) const = delete;
};

/// Turns two taps into a move: the first selects a pile, the second names the destination.
/// The table forwards each tap to one operation (tapColumn, tapEmptyColumn, tapFoundation),
/// which decides what it means. Any newly published game clears the selection, so a selection
/// never outlives the position it was made in.
class SelectionNotifier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    /// -1 when nothing is selected
    Q_PROPERTY(int selectedType READ selectedType NOTIFY selectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    /// The column whose single tap waits for a possible second tap; -1 when none waits
    Q_PROPERTY(int pendingColumn READ pendingColumn NOTIFY pendingColumnChanged)

public:
    explicit SelectionNotifier(GameNotifier &game, QObject *parent = nullptr);

    [[nodiscard]] std::shared_ptr<const SelectionState> state() const { return m_state; }

    /// Selects the pile at `location` when it has a card and is not already selected; otherwise
    /// clears the selection.
    void selectCard(const CardLocation &location);
    Q_INVOKABLE void clearSelection();
    /// Moves the selected card to `to`. Returns false, with no sound, when nothing is selected;
    /// after a refused move the selection stays.
    bool moveSelectedCard(const CardLocation &to);

    Q_INVOKABLE void selectCard(int type, int index);
    Q_INVOKABLE bool moveSelectedCard(int type, int index);

    /// A tap on the top card of column `column`: with nothing selected it selects that card; on
    /// the selected column it clears the selection; elsewhere it moves the selected card there,
    /// and where that is refused (with the invalid-move sound) it selects the tapped card.
    Q_INVOKABLE TapOutcome::Value tapColumn(int column);
    /// A tap on the slot of an empty column: with a selection the move is tried (an empty column
    /// never takes a card, so it is refused and heard) and the selection stays; without one
    /// nothing happens.
    Q_INVOKABLE TapOutcome::Value tapEmptyColumn(int column);
    /// A tap on foundation `foundation`, its top card or its empty slot: as tapColumn; a refused
    /// move selects the foundation's top card, or clears the selection when it is empty.
    Q_INVOKABLE TapOutcome::Value tapFoundation(int foundation);
    /// Whether the selected card may go to the pile now: the tap there would move it.
    Q_INVOKABLE bool selectedCardFits(int type, int index) const;

    // Taps act in the order they were made. A column's top card tapped once waits out the
    // double-tap interval before its tap counts; whatever input comes next (a tap elsewhere, a
    // drop, a key, a button) carries that waiting tap out first. The view reports the gestures
    // and leaves the ordering to these calls.

    /// The top card of `column` was tapped once and a second tap may follow. A tap waiting on
    /// another column is carried out first. When the selected card fits `column` the tap is the
    /// move and is carried out at once; otherwise it waits for tapColumn() (the interval passed),
    /// doubleTapColumn() or any other input.
    Q_INVOKABLE void tapColumnPending(int column);
    /// Carries out the waiting single tap now, if there is one and its card is still the top of
    /// its column (a card that left while its tap waited takes the tap with it). Every input
    /// that is not itself a tap on the table calls this first.
    Q_INVOKABLE void settlePendingTap();
    /// A double tap on the top card of `column`: replaces the single tap waiting there (a tap
    /// waiting elsewhere is carried out first) and sends the card to its foundation one turn of
    /// the event loop later.
    Q_INVOKABLE void doubleTapColumn(int column);
    /// The top card of (fromType, fromIndex) was dropped on (toType, toIndex): after the waiting
    /// tap, the move is made one turn of the event loop later.
    Q_INVOKABLE void dropCard(int fromType, int fromIndex, int toType, int toIndex);
    /// A tap on the table beside every pile: carries out the waiting tap, then lets go of the
    /// selection.
    Q_INVOKABLE void tapBackground();

    [[nodiscard]] bool hasSelection() const { return m_state->selectedLocation.has_value(); }
    [[nodiscard]] int selectedType() const;
    [[nodiscard]] int selectedIndex() const;
    [[nodiscard]] int pendingColumn() const { return m_pendingColumn; }

Q_SIGNALS:
    void selectionChanged();
    void pendingColumnChanged();
    /// The single tap waiting on `column` was carried out (or given up) here, before its card
    /// reported it: the card stops waiting.
    void tapSettled(int column);

private:
    void setState(std::shared_ptr<const SelectionState> state);
    TapOutcome::Value tapPile(const CardLocation &location);
    void setPendingColumn(int column, std::optional<PlayingCard> card);

    GameNotifier &m_game;
    std::shared_ptr<const SelectionState> m_state;
    int m_pendingColumn = -1;
    // The card whose tap waits: the tap counts only while that card is still on top.
    std::optional<PlayingCard> m_pendingCard;
};

} // namespace quillmar
