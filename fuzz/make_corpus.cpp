/*
 * Builds seed files by running the real engine and record types: it deals a shuffled deck, makes
 * up to 30 attempts at moves taken from the hints, undoes twice, and stores saved games, settings,
 * statistics and date strings as separate files. The state s is carried from step to step, so the
 * saved games follow one another.
 */
#include "engine/game_engine.h"
#include "models/settings.h"
#include "models/statistics.h"
#include <cstdio>
#include <fstream>
#include <random>
using namespace quillmar;
static void put(const std::string &path, const std::string &text)
{
    // An ofstream creates files but no folders, so the target folders must already exist. An
    // existing file is overwritten.
    std::ofstream(path) << text;
}
// Writes the seed corpus of the fuzz targets: make_corpus <fuzz/corpus>, with TZ set to
// CET-1CEST,M3.5.0,M10.5.0/3.
int main(int, char **argv)
{
    std::string dir = argv[1];
    std::mt19937_64 rng(11);
    GameState s = GameEngine::dealGame(Deck::standard().shuffle(rng));
    put(dir + "/saved_game/fresh_deal.json", s.toJsonText());
    int n = 0;
    while (n < 30) {
        auto h = GameEngine::getHints(s);
        if (h.empty())
            break;
        s = GameEngine::executeMove(s, h[rng() % h.size()].from, h[rng() % h.size()].to)
                .value_or(s);
        ++n;
    }
    // A successful undo shifts one entry from the history to the redo stack, which lets this seed
    // fill both lists.
    s = GameEngine::undo(s).value_or(s);
    s = GameEngine::undo(s).value_or(s);
    put(dir + "/saved_game/mid_game_with_redo.json", s.toJsonText());
    GameState t = s;
    t.seed = 42;
    auto j = t.toJson();
    j["moveHistory"][0]["from"]["position"] = 2;
    // dump(1) spreads the text over indented lines, unlike the compact text of toJsonText.
    put(dir + "/saved_game/seed_and_position_spaced.json", j.dump(1));
    GameSettings st = GameSettings::defaults();
    put(dir + "/settings/defaults.json", st.toJson().dump());
    st.soundEnabled = false;
    st.hintsPerGame = 5;
    put(dir + "/settings/changed.json", st.toJson().dump());
    put(dir + "/statistics/zero.json", GameStatistics::zero().toJson().dump());
    GameStatistics g = GameStatistics::zero()
                           .recordGamePlayed()
                           .recordWin(80, 200)
                           .recordGamePlayed()
                           .recordLoss();
    put(dir + "/statistics/played.json", g.toJson().dump());
    const char *dates[] = {"2024-07-15T14:00:00.123", "2024-07-15T14:00:00.123456",
        "2024-10-27T02:30:00.000", "2024-03-31T02:30:00", "2024-07-15T10:00:00-0200",
        "2024-01-15 13:00:00,5", "2024-07-15"};
    int i = 0;
    for (auto d : dates)
        put(dir + "/date_time/" + std::to_string(i++) + ".txt", d);
}
