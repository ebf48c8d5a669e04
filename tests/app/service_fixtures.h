#pragma once

// Helpers shared by the service and controller tests: a preference store on a temporary INI
// file, a recording audio player, and small builders of game positions.

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "models/game_state.h"
#include "providers/providers.h"
#include "services/audio_service.h"
#include "services/preference_store.h"
#include "services/storage_service.h"

namespace quillmar::test {

// A real QSettings store on a file in a fresh temporary folder.
class TempStore
{
public:
    TempStore()
    {
        QString why;
        store = SettingsPreferenceStore::open(path(), &why);
        if (!store)
            qFatal("cannot open the test store: %s", qPrintable(why));
    }

    QString path() const { return m_dir.filePath(QStringLiteral("prefs.ini")); }
    // Closes the store (writing what is pending) and opens the same file again.
    void reopen()
    {
        store.reset();
        store = SettingsPreferenceStore::open(path());
        QVERIFY(store);
    }

    std::unique_ptr<SettingsPreferenceStore> store;

private:
    QTemporaryDir m_dir;
};

// Every player made by one factory writes what is done to it into a shared log, as
// "<player>:<operation>"; players are numbered in the order they are made, so with an
// AudioService "0".."3" are the effect players and "4" the music player.
class AudioRecorder
{
public:
    QStringList log;
    // Assets whose play() fails.
    std::set<QString> failingAssets;
    // Players (by number) whose stop() fails.
    std::set<int> failingStops;
    // When set, play() completions wait in `held` until releaseHeld().
    bool holdCompletions = false;
    std::vector<std::pair<QString, AudioPlayer::Completion>> held;
    // When set, the factory gives no player.
    bool refuseToCreate = false;
    int created = 0;

    AudioPlayerFactory factory()
    {
        return [this]() -> std::unique_ptr<AudioPlayer> {
            if (refuseToCreate) {
                log << QStringLiteral("create refused");
                return nullptr;
            }
            return std::make_unique<Player>(this, created++);
        };
    }

    void releaseHeld(bool started)
    {
        auto pending = std::exchange(held, {});
        for (auto &[asset, done] : pending) {
            if (done)
                done(started && !failingAssets.count(asset));
        }
    }

    // The log since the last call.
    QStringList take() { return std::exchange(log, {}); }

private:
    class Player : public AudioPlayer
    {
    public:
        Player(AudioRecorder *recorder, int number)
            : m_recorder(recorder)
            , m_name(QString::number(number))
        { }
        void play(const QString &assetName, Completion done) override
        {
            m_recorder->log << m_name + QStringLiteral(":play ") + assetName;
            if (m_recorder->holdCompletions) {
                m_recorder->held.emplace_back(assetName, std::move(done));
                return;
            }
            if (done)
                done(!m_recorder->failingAssets.count(assetName));
        }
        bool stop() override
        {
            m_recorder->log << m_name + QStringLiteral(":stop");
            return !m_recorder->failingStops.count(m_name.toInt());
        }
        void setLooping(bool looping) override
        {
            m_recorder->log << m_name
                    + (looping ? QStringLiteral(":loop") : QStringLiteral(":once"));
        }
        void setVolume(double volume) override
        {
            m_recorder->log << m_name + QStringLiteral(":volume ") + QString::number(volume);
        }
        void dispose() override { m_recorder->log << m_name + QStringLiteral(":dispose"); }

    private:
        AudioRecorder *m_recorder;
        QString m_name;
    };
};

// A scope of shared handles over a temporary store and a recording player, with texts stored
// beforehand under the keys given.
struct Scope
{
    TempStore temp;
    AudioRecorder recorder;
    std::unique_ptr<Providers> providers;

    explicit Scope(
        std::optional<QString> settingsText = {}, std::optional<QString> statisticsText = {})
    {
        if (settingsText)
            temp.store->setString(StorageService::settingsKey, *settingsText);
        if (statisticsText)
            temp.store->setString(StorageService::statisticsKey, *statisticsText);
        providers = std::make_unique<Providers>(temp.store.get(), recorder.factory());
    }
    QString stored(const QString &key) const
    {
        return temp.store->getString(key).value_or(QString());
    }
};

// A card whose id is its own name, so that test output stays readable.
inline PlayingCard card(Suit suit, Rank rank)
{
    const char *suits = "HDCS";
    return PlayingCard {
        suit, rank, CardId(std::string(1, suits[int(suit)]) + std::to_string(int(rank) + 1))};
}

// The card of `suit` with the value printed on it (1 for the ace, 13 for the king).
inline PlayingCard C(Suit suit, int value)
{
    return card(suit, Rank(value - 1));
}

// The foundation of `suit` filled from the ace up to `top`.
inline Pile foundationUpTo(Suit suit, int topRankValue)
{
    Pile pile;
    for (int r = 0; r < topRankValue; ++r)
        pile.push_back(card(suit, Rank(r)));
    return pile;
}

// A position in progress, started `secondsAgo` seconds ago, with `moveCount` moves made.
inline GameState position(std::map<int, Pile> columns, std::map<int, int> foundationTops,
    int moveCount = 10, double secondsAgo = 30.0)
{
    GameState state = GameState::initial();
    for (auto &[index, pile] : columns)
        state.tableau[std::size_t(index)] = pile;
    for (auto &[suit, top] : foundationTops)
        state.foundations[std::size_t(suit)] = foundationUpTo(Suit(suit), top);
    state.status = GameStatus::inProgress;
    state.moveCount = moveCount;
    state.startTime
        = nowLocal() - std::chrono::microseconds(static_cast<std::int64_t>(secondsAgo * 1'000'000));
    return state;
}

// One move from the win: only the king of spades is left, alone in column 0.
inline GameState oneMoveFromWin(int moveCount = 120, double secondsAgo = 95.5)
{
    return position({{0, {card(Suit::spades, Rank::king)}}}, {{0, 13}, {1, 13}, {2, 13}, {3, 12}},
        moveCount, secondsAgo);
}

// The five of hearts may go onto the six of clubs; after that no card can move anywhere.
inline GameState oneMoveFromLoss()
{
    return position({{0, {card(Suit::spades, Rank::king), card(Suit::hearts, Rank::five)}},
                        {1, {card(Suit::clubs, Rank::six)}}},
        {}, 7);
}

} // namespace quillmar::test
