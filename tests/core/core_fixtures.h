#pragma once

// Positions written as text for the core tests. A card is its rank (A 2 … 9 T J Q K) and suit
// (H D C S), e.g. "TS" is the ten of spades; its id is that same text, so two fixtures with the
// same cards compare equal. A pile is a space-separated list, bottom card first.

#include <QtTest/QtTest>

#include <string>
#include <string_view>
#include <vector>

#include "models/card.h"
#include "models/game_state.h"

namespace fixtures {

using namespace quillmar;

inline PlayingCard card(std::string_view code)
{
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "HDCS";
    const auto r = ranks.find(code.at(0));
    const auto s = suits.find(code.at(1));
    if (code.size() != 2 || r == std::string_view::npos || s == std::string_view::npos)
        qFatal("bad card code %.*s", int(code.size()), code.data());
    return PlayingCard {static_cast<Suit>(s), static_cast<Rank>(r), CardId(code)};
}

// The same card under another id, as a different copy of the deck would hold it.
inline PlayingCard card(std::string_view code, std::string_view id)
{
    PlayingCard result = card(code);
    result.id = CardId(id);
    return result;
}

inline Pile pile(std::string_view text)
{
    Pile result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        result.push_back(card(text.substr(pos, 2)));
        pos += 2;
    }
    return result;
}

// Columns 0.. given in order (the rest empty); foundations 0..3 likewise.
inline GameState position(
    const std::vector<std::string> &columns, const std::vector<std::string> &foundations = {})
{
    GameState state = GameState::initial();
    state.status = GameStatus::inProgress;
    for (std::size_t c = 0; c < columns.size(); ++c)
        state.tableau.at(c) = pile(columns[c]);
    for (std::size_t f = 0; f < foundations.size(); ++f)
        state.foundations.at(f) = pile(foundations[f]);
    return state;
}

// Foundations holding every card up to the given rank value of each suit (0 = empty).
inline std::vector<std::string> foundationsUpTo(int hearts, int diamonds, int clubs, int spades)
{
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "HDCS";
    const int tops[4] = {hearts, diamonds, clubs, spades};
    std::vector<std::string> result(4);
    for (int f = 0; f < 4; ++f) {
        for (int r = 0; r < tops[f]; ++r) {
            if (!result[f].empty())
                result[f] += ' ';
            result[f] += ranks[r];
            result[f] += suits[f];
        }
    }
    return result;
}

inline QString describe(const CardLocation &location)
{
    return QStringLiteral("%1%2")
        .arg(location.type == LocationType::tableau ? QLatin1Char('t') : QLatin1Char('f'))
        .arg(location.index);
}

// "t3>f0 t1>t4": moves written as from>to pairs.
inline QString describe(const std::vector<MoveSuggestion> &moves)
{
    QStringList parts;
    for (const auto &move : moves)
        parts << describe(move.from) + QLatin1Char('>') + describe(move.to);
    return parts.join(QLatin1Char(' '));
}

inline QString describe(const std::vector<CardLocation> &locations)
{
    QStringList parts;
    for (const auto &location : locations)
        parts << describe(location);
    return parts.join(QLatin1Char(' '));
}

inline CardLocation location(QStringView text)
{
    const int index = text.mid(1).toInt();
    return text.at(0) == QLatin1Char('t') ? CardLocation::tableau(index)
                                          : CardLocation::foundation(index);
}

} // namespace fixtures
