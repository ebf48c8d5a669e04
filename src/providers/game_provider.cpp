#include "providers/game_provider.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <string_view>

#include "engine/game_engine.h"
#include "providers/pile_model.h"
#include "providers/statistics_provider.h"
#include "services/audio_service.h"
#include "services/preference_store.h"
#include "services/storage_service.h"
#include "solver/numbered_deal.h"

namespace quillmar {

namespace {

QString toQString(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// ---- GameNotifier -----------------------------------------------------------------------------

GameNotifier::GameNotifier(
    StorageService &storage, AudioService &audio, StatisticsNotifier &statistics, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
    , m_audio(audio)
    , m_statistics(statistics)
    , m_state(std::make_shared<const GameState>(GameState::initial()))
{
    for (int i = 0; i < tableauColumnCount; ++i)
        m_tableau.append(new PileModel(this));
    for (int i = 0; i < foundationCount; ++i)
        m_foundations.append(new PileModel(this));
    updatePiles();
    m_autosave.setSingleShot(true);
    m_autosave.setInterval(autosaveDelayMs);
    connect(&m_autosave, &QTimer::timeout, this, &GameNotifier::saveGameIfResumable);
}

GameNotifier::~GameNotifier() = default;

void GameNotifier::setState(std::shared_ptr<const GameState> state)
{
    replaceGame(std::move(state));
}

void GameNotifier::replaceGame(std::shared_ptr<const GameState> state)
{
    if (!state || state == m_state)
        return;
    ++m_deal;
    setAssisted(false);
    // The wall clock is read once per game put on the table (a deal, a resumed game); from
    // then on the game's times follow the monotonic clock.
    m_clock.restart();
    install(std::move(state));
}

void GameNotifier::publish(GameState state)
{
    install(std::make_shared<const GameState>(std::move(state)));
}

void GameNotifier::install(std::shared_ptr<const GameState> state)
{
    m_state = std::move(state);
    m_canAutoComplete = GameEngine::canAutoComplete(*m_state);
    updatePiles();
    Q_EMIT stateChanged();
    // The save waits for its timer, off the path from the tap to the drawn move; later changes
    // ride along with it. A game that has ended or was never moved is not saved.
    if (resumable() && !m_autosave.isActive())
        m_autosave.start();
}

template<typename Task>
void GameNotifier::defer(Task task)
{
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void GameNotifier::newGame()
{
    if (m_dealer && m_dealer())
        return;
    startDeal(GameEngine::initializeGame());
}

bool GameNotifier::newNumberedGame(int number)
{
    if (number < firstDealNumber || number > lastDealNumber)
        return false;
    startDeal(numberedDeal(number));
    return true;
}

bool GameNotifier::restartDeal()
{
    std::optional<GameState> first = GameEngine::restartDeal(*m_state);
    if (!first)
        return false;
    startDeal(std::move(*first));
    return true;
}

int GameNotifier::dealNumberFromText(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    qint64 number = 0;
    for (const QChar c : digits) {
        // ASCII digits only: QString::toInt would take a sign, and other scripts' digits are
        // no part of a deal number.
        if (c < u'0' || c > u'9')
            return 0;
        number = number * 10 + (c.unicode() - u'0');
        if (number > lastDealNumber)
            return 0;
    }
    return number >= firstDealNumber && number <= lastDealNumber ? int(number) : 0;
}

void GameNotifier::startDeal(GameState state)
{
    replaceGame(std::make_shared<const GameState>(std::move(state)));
    m_statistics.recordGameStarted();
    m_storage.clearGameState();
    forgetAssistedGame();
}

bool GameNotifier::moveCard(CardLocation from, CardLocation to)
{
    std::optional<GameState> next = GameEngine::executeMove(*m_state, from, to, m_clock.now());
    if (!next) {
        m_audio.playInvalidMove();
        Q_EMIT moveRefused(int(from.type), from.index, int(to.type), to.index);
        return false;
    }

    if (to.type == LocationType::foundation) {
        m_audio.playCardPlace();
        if (next->foundations[std::size_t(to.index)].size() == std::size_t(rankCount))
            m_audio.playFoundationComplete();
    } else {
        m_audio.playCardMove();
    }

    const GameStatus previous = m_state->status;
    publish(std::move(*next));
    Q_EMIT cardMoved(int(from.type), from.index, int(to.type), to.index);

    if (m_state->status == GameStatus::won && previous != GameStatus::won) {
        m_audio.playWin();
        // Both fixed now: the deferred task must not see a later move or clock.
        const int seconds = m_state->elapsedSeconds(m_clock.now());
        const int moves = m_state->moveCount;
        // A game that "Show Solution" helped to win is played, not won: it ends the streak as a
        // lost game does, and adds no score, moves or time.
        const bool assisted = m_assisted;
        defer([this, moves, seconds, assisted] {
            if (assisted)
                m_statistics.recordLoss();
            else
                m_statistics.recordWin(moves, seconds);
            m_storage.clearGameState();
            forgetAssistedGame();
        });
    }
    if (m_state->status == GameStatus::won)
        return true;
    if (GameEngine::hasAvailableMoves(*m_state))
        return true;

    // No column has a legal move left: the game is lost.
    GameStateChanges lost;
    lost.status = GameStatus::lost;
    lost.endTime = std::optional<DateTime>(m_clock.now());
    publish(m_state->copyWith(lost));
    defer([this] {
        m_statistics.recordLoss();
        m_storage.clearGameState();
        forgetAssistedGame();
    });
    return true;
}

void GameNotifier::undo()
{
    std::optional<GameState> previous = GameEngine::undo(*m_state);
    if (!previous)
        return;
    const GameMove undone = m_state->moveHistory.back();
    publish(std::move(*previous));
    Q_EMIT cardMoved(
        int(undone.to.type), undone.to.index, int(undone.from.type), undone.from.index);
}

void GameNotifier::redo()
{
    std::optional<GameState> next = GameEngine::redo(*m_state, m_clock.now());
    if (!next)
        return;
    const GameMove redone = m_state->redoStack.back();
    publish(std::move(*next));
    Q_EMIT cardMoved(
        int(redone.from.type), redone.from.index, int(redone.to.type), redone.to.index);
}

bool GameNotifier::autoMoveToFoundation(const CardLocation &location)
{
    const std::optional<CardLocation> to = GameEngine::findAutoMoveToFoundation(*m_state, location);
    if (!to)
        return false;
    return moveCard(location, *to);
}

void GameNotifier::autoComplete()
{
    autoCompleteStep(m_deal);
}

void GameNotifier::autoCompleteStep(quint64 deal)
{
    // The current game is read afresh at every step: a move, undo or redo made during a pause
    // counts. Another deal ends the chain: its cards are not the ones the player asked to finish.
    std::optional<MoveSuggestion> move;
    if (deal == m_deal && m_state->status == GameStatus::inProgress)
        move = GameEngine::getNextAutoCompleteMove(*m_state);
    if (!move) {
        Q_EMIT autoCompleteFinished();
        return;
    }
    moveCard(move->from, move->to);
    QTimer::singleShot(autoCompleteStepMs, this, [this, deal] { autoCompleteStep(deal); });
}

std::vector<MoveSuggestion> GameNotifier::getHints() const
{
    return GameEngine::getHints(*m_state);
}

std::optional<CardLocation> GameNotifier::location(int type, int index)
{
    switch (type) {
    case int(LocationType::tableau):
        return CardLocation::tableau(index);
    case int(LocationType::foundation):
        return CardLocation::foundation(index);
    default:
        return std::nullopt;
    }
}

bool GameNotifier::moveCard(int fromType, int fromIndex, int toType, int toIndex)
{
    const auto from = location(fromType, fromIndex);
    const auto to = location(toType, toIndex);
    if (!from || !to)
        return false;
    return moveCard(*from, *to);
}

bool GameNotifier::autoMoveToFoundation(int type, int index)
{
    const auto from = location(type, index);
    return from && autoMoveToFoundation(*from);
}

bool GameNotifier::isLegalMove(int fromType, int fromIndex, int toType, int toIndex) const
{
    const auto from = location(fromType, fromIndex);
    const auto to = location(toType, toIndex);
    if (!from || !to)
        return false;
    const std::vector<CardLocation> moves = GameEngine::getValidMoves(*m_state, *from);
    return std::find(moves.begin(), moves.end(), *to) != moves.end();
}

void GameNotifier::moveCardLater(int fromType, int fromIndex, int toType, int toIndex)
{
    defer([this, fromType, fromIndex, toType, toIndex] {
        moveCard(fromType, fromIndex, toType, toIndex);
    });
}

void GameNotifier::autoMoveToFoundationLater(int type, int index)
{
    defer([this, type, index] { autoMoveToFoundation(type, index); });
}

QVariantMap GameNotifier::firstHint() const
{
    const std::vector<MoveSuggestion> hints = getHints();
    if (hints.empty())
        return {};
    const MoveSuggestion &hint = hints.front();
    const PlayingCard *card = m_state->topCardPtr(hint.from);
    QString target = QStringLiteral("foundation");
    if (hint.to.type == LocationType::tableau) {
        const PlayingCard *top = m_state->topCardPtr(hint.to);
        target = top ? toQString(top->shortName()) : QString();
    }
    return {
        {QStringLiteral("fromType"), int(hint.from.type)},
        {QStringLiteral("fromIndex"), hint.from.index},
        {QStringLiteral("toType"), int(hint.to.type)},
        {QStringLiteral("toIndex"), hint.to.index},
        {QStringLiteral("cardText"), card ? toQString(card->shortName()) : QString()},
        {QStringLiteral("targetText"), target},
    };
}

QString GameNotifier::topCardName(int type, int index) const
{
    const auto at = location(type, index);
    const PlayingCard *card = at ? m_state->topCardPtr(*at) : nullptr;
    return card ? toQString(card->shortName()) : QString();
}

int GameNotifier::elapsedSeconds() const
{
    return m_state->elapsedSeconds(m_clock.now());
}

void GameNotifier::resetToInitial()
{
    replaceGame(std::make_shared<const GameState>(GameState::initial()));
}

bool GameNotifier::restoreSavedGame()
{
    if (m_state->status == GameStatus::inProgress && m_state->moveCount != 0)
        return resumable();
    std::optional<GameState> saved = m_storage.loadGameState();
    if (saved && GameEngine::canResume(*saved)) {
        replaceGame(std::make_shared<const GameState>(std::move(*saved)));
        m_autosave.stop(); // it is stored already
        const std::optional<QString> helped = m_storage.store().getString(assistedGameKey);
        setAssisted(helped && *helped == dealText(*m_state));
    }
    return resumable();
}

void GameNotifier::saveGameIfResumable()
{
    m_autosave.stop();
    if (resumable())
        m_storage.saveGameState(recordToStore());
}

GameState GameNotifier::recordToStore() const
{
    // Under a second is the drift of an unmoved wall clock, which leaves the record as it is.
    const std::chrono::microseconds offset = m_clock.wallOffset();
    if (offset < std::chrono::seconds(1) && offset > -std::chrono::seconds(1))
        return *m_state;
    return m_state->shiftedInTime(offset);
}

void GameNotifier::markAssisted()
{
    if (m_assisted || m_state->status != GameStatus::inProgress)
        return;
    setAssisted(true);
    // Beside the saved game, not in it: the saved game's record stays as it is.
    m_storage.store().setString(assistedGameKey, dealText(*m_state));
}

void GameNotifier::setAssisted(bool on)
{
    if (on == m_assisted)
        return;
    m_assisted = on;
    Q_EMIT assistedChanged();
}

void GameNotifier::forgetAssistedGame()
{
    if (m_storage.store().getString(assistedGameKey))
        m_storage.store().remove(assistedGameKey);
}

QString GameNotifier::dealText(const GameState &state)
{
    const std::optional<GameState> first = GameEngine::restartDeal(state);
    const GameState &deal = first ? *first : state;
    QStringList columns;
    for (const Pile &pile : deal.tableau) {
        QStringList cards;
        for (const PlayingCard &card : pile) {
            static constexpr std::string_view ranks = "A23456789TJQK";
            static constexpr std::string_view suits = "HDCS";
            const char text[]
                = {ranks[std::size_t(card.rankValue() - 1)], suits[std::size_t(card.suit)]};
            cards.append(QString::fromLatin1(text, 2));
        }
        columns.append(cards.join(u' '));
    }
    return columns.join(u'/');
}

void GameNotifier::setClock(PlayClock clock)
{
    m_clock = std::move(clock);
}

bool GameNotifier::resumable() const
{
    return m_state->status == GameStatus::inProgress && m_state->moveCount >= 1;
}

PileModel *GameNotifier::tableauModel(int index) const
{
    return static_cast<PileModel *>(m_tableau.value(index));
}

PileModel *GameNotifier::foundationModel(int index) const
{
    return static_cast<PileModel *>(m_foundations.value(index));
}

void GameNotifier::updatePiles()
{
    static const Pile none;
    for (int i = 0; i < m_tableau.size(); ++i) {
        const auto column = std::size_t(i);
        tableauModel(i)->setCards(
            column < m_state->tableau.size() ? m_state->tableau[column] : none);
    }
    for (int i = 0; i < m_foundations.size(); ++i) {
        const auto pile = std::size_t(i);
        foundationModel(i)->setCards(
            pile < m_state->foundations.size() ? m_state->foundations[pile] : none);
    }
}

// ---- SelectionNotifier ------------------------------------------------------------------------

const std::shared_ptr<const SelectionState> &SelectionState::empty()
{
    static const std::shared_ptr<const SelectionState> none
        = std::make_shared<const SelectionState>();
    return none;
}

SelectionNotifier::SelectionNotifier(GameNotifier &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_state(SelectionState::empty())
{
    // A selection belongs to the position it was made in.
    connect(&m_game, &GameNotifier::stateChanged, this, &SelectionNotifier::clearSelection);
}

void SelectionNotifier::setState(std::shared_ptr<const SelectionState> state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    Q_EMIT selectionChanged();
}

void SelectionNotifier::selectCard(const CardLocation &location)
{
    const std::shared_ptr<const GameState> game = m_game.state();
    if (GameEngine::canMoveCard(*game, location) && m_state->selectedLocation != location) {
        setState(std::make_shared<const SelectionState>(
            SelectionState {location, GameEngine::getValidMoves(*game, location)}));
    } else {
        // Selecting the selected pile again, or an empty one, deselects.
        setState(SelectionState::empty());
    }
}

void SelectionNotifier::clearSelection()
{
    setState(SelectionState::empty());
}

bool SelectionNotifier::moveSelectedCard(const CardLocation &to)
{
    if (!m_state->selectedLocation)
        return false;
    // A copy: the move publishes a new game, which clears the selection it came from.
    const CardLocation from = *m_state->selectedLocation;
    const bool moved = m_game.moveCard(from, to);
    if (moved)
        setState(SelectionState::empty());
    return moved;
}

void SelectionNotifier::selectCard(int type, int index)
{
    if (const auto at = GameNotifier::location(type, index))
        selectCard(*at);
    else
        clearSelection();
}

bool SelectionNotifier::moveSelectedCard(int type, int index)
{
    const auto to = GameNotifier::location(type, index);
    return to && moveSelectedCard(*to);
}

TapOutcome::Value SelectionNotifier::tapPile(const CardLocation &location)
{
    if (!m_state->selectedLocation) {
        selectCard(location);
        return hasSelection() ? TapOutcome::Selected : TapOutcome::Nothing;
    }
    const CardLocation selected = *m_state->selectedLocation;
    if (selected.type == location.type && selected.index == location.index) {
        clearSelection();
        return TapOutcome::Cleared;
    }
    if (moveSelectedCard(location))
        return TapOutcome::Moved;
    selectCard(location);
    return TapOutcome::Refused;
}

TapOutcome::Value SelectionNotifier::tapColumn(int column)
{
    // The waiting tap's own card reports it once the double-tap interval has passed.
    if (m_pendingColumn == column)
        setPendingColumn(-1, std::nullopt);
    else
        settlePendingTap();
    return tapPile(CardLocation::tableau(column));
}

TapOutcome::Value SelectionNotifier::tapFoundation(int foundation)
{
    settlePendingTap();
    return tapPile(CardLocation::foundation(foundation));
}

TapOutcome::Value SelectionNotifier::tapEmptyColumn(int column)
{
    settlePendingTap();
    if (!m_state->selectedLocation)
        return TapOutcome::Nothing;
    return moveSelectedCard(CardLocation::tableau(column)) ? TapOutcome::Moved
                                                           : TapOutcome::Refused;
}

bool SelectionNotifier::selectedCardFits(int type, int index) const
{
    const auto to = GameNotifier::location(type, index);
    if (!to || !m_state->selectedLocation)
        return false;
    return m_game.isLegalMove(
        int(m_state->selectedLocation->type), m_state->selectedLocation->index, type, index);
}

void SelectionNotifier::setPendingColumn(int column, std::optional<PlayingCard> card)
{
    m_pendingCard = std::move(card);
    if (column == m_pendingColumn)
        return;
    m_pendingColumn = column;
    Q_EMIT pendingColumnChanged();
}

void SelectionNotifier::tapColumnPending(int column)
{
    const auto location = GameNotifier::location(int(LocationType::tableau), column);
    if (!location)
        return;
    if (m_pendingColumn != column)
        settlePendingTap();
    setPendingColumn(column, m_game.state()->getTopCard(*location));
    // A tap that would move the selected card here cannot be the first of a double tap that
    // means anything else: no need to wait.
    if (selectedCardFits(int(LocationType::tableau), column))
        settlePendingTap();
}

void SelectionNotifier::settlePendingTap()
{
    const int column = m_pendingColumn;
    if (column < 0)
        return;
    const std::optional<PlayingCard> card = m_pendingCard;
    setPendingColumn(-1, std::nullopt);
    Q_EMIT tapSettled(column);
    const CardLocation location = CardLocation::tableau(column);
    if (card && m_game.state()->getTopCard(location) == card)
        tapPile(location);
}

void SelectionNotifier::doubleTapColumn(int column)
{
    if (m_pendingColumn == column) {
        // The second tap of the pair: the first one never counts on its own.
        setPendingColumn(-1, std::nullopt);
        Q_EMIT tapSettled(column);
    } else {
        settlePendingTap();
    }
    m_game.autoMoveToFoundationLater(int(LocationType::tableau), column);
}

void SelectionNotifier::dropCard(int fromType, int fromIndex, int toType, int toIndex)
{
    settlePendingTap();
    m_game.moveCardLater(fromType, fromIndex, toType, toIndex);
}

void SelectionNotifier::tapBackground()
{
    settlePendingTap();
    clearSelection();
}

int SelectionNotifier::selectedType() const
{
    return m_state->selectedLocation ? int(m_state->selectedLocation->type) : -1;
}

int SelectionNotifier::selectedIndex() const
{
    return m_state->selectedLocation ? m_state->selectedLocation->index : -1;
}

} // namespace quillmar
