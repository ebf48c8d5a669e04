// quillmar-solve: decides numbered deals from the command line.
//
//   quillmar-solve --deals 1-100000 --jobs N [--budget-nodes N] [--budget-ms B]
//                  [--budget-mb M] [--print] [--line]
//
// Answers are reported in deal order as they come, so a range of any length, up to every deal
// there is, runs in the same few megabytes.

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "solver/numbered_deal.h"
#include "solver/peak_memory.h"
#include "solver/solver.h"

using namespace quillmar;
using namespace quillmar::solver;

namespace {

// The deals to solve: ascending ranges that do not overlap, e.g. 109,445,1000-2000.
struct DealRange
{
    std::int64_t first;
    std::int64_t last;
};

struct Args
{
    std::vector<DealRange> deals;
    std::int64_t dealCount = 0;
    int jobs = 1;
    // Positions a deal may expand; 0 is no limit. The default: the same answers on every
    // machine.
    std::uint64_t budgetNodes = cliNodeBudget;
    // Milliseconds, 0 for none; past what the clock can count (about 9.2e12) it means no limit.
    std::int64_t budgetMs = 0;
    // MiB a deal's search may hold; 0 for the default (cliMemoryBudget).
    std::int64_t budgetMb = 0;
    bool print = false;
    bool line = false;

    // The deal number at `index` of the whole list (0 is the first deal of the first range).
    [[nodiscard]] std::int64_t dealAt(std::int64_t index) const
    {
        for (const DealRange &r : deals) {
            if (index <= r.last - r.first)
                return r.first + index;
            index -= r.last - r.first + 1;
        }
        return -1;
    }
};

bool parseInt(std::string_view text, std::int64_t &out)
{
    if (text.empty() || text.size() > 18)
        return false;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

int usage(const char *message)
{
    if (message)
        std::fprintf(stderr, "quillmar-solve: %s\n", message);
    std::fprintf(stderr,
        "usage: quillmar-solve --deals FIRST-LAST --jobs N [--budget-nodes N] [--budget-ms B]\n"
        "                      [--budget-mb M] [--print] [--line]\n"
        "  --deals         deal numbers to solve, e.g. 1-1000, 617 or 109,445,700-800\n"
        "                  (ascending, 1 to %lld)\n"
        "  --jobs          solver threads (default 1)\n"
        "  --budget-nodes  positions a deal may expand before it counts as undecided\n"
        "                  (default %llu, or no limit when only --budget-ms is given);\n"
        "                  the answers are the same on every machine\n"
        "  --budget-ms     time allowed per deal before it counts as undecided (default: none);\n"
        "                  the answers then depend on the machine and its load\n"
        "  --budget-mb     MiB each job's search may hold for a deal (default %llu)\n"
        "  --print         print every deal (13 columns, bottom card first) with its answer\n"
        "  --line          print every deal's answer and, when won, its winning line, one move\n"
        "                  a line, columns counted from 1: \"col 3 -> col 8\",\n"
        "                  \"col 5 -> foundation hearts\", \"foundation spades -> col 2\"\n",
        static_cast<long long>(lastDealNumber), static_cast<unsigned long long>(cliNodeBudget),
        static_cast<unsigned long long>(cliMemoryBudget >> 20));
    return 2;
}

const char *outcomeText(Outcome o)
{
    switch (o) {
    case Outcome::won:
        return "won";
    case Outcome::lost:
        return "lost";
    case Outcome::undecided:
        return "undecided";
    }
    return "";
}

// The deals' times, for the median and the 95th percentile of a range of any length: exact
// below 2,048 ns, above that in steps of 1/1,024 to 1/2,048 of the time (1,024 steps to each
// doubling). About 450 KB, whatever the number of deals.
class TimeHistogram
{
public:
    void add(std::chrono::nanoseconds time)
    {
        const auto ns = static_cast<std::uint64_t>(std::max<std::int64_t>(0, time.count()));
        ++m_counts[indexOf(ns)];
        ++m_total;
        m_max = std::max(m_max, ns);
    }

    // Nearest rank, in milliseconds; the largest time is kept exactly.
    [[nodiscard]] double percentileMs(double p) const
    {
        if (m_total == 0)
            return 0;
        if (p >= 1.0)
            return toMs(m_max);
        auto rank = static_cast<std::uint64_t>(p * static_cast<double>(m_total) + 0.999999);
        rank = std::clamp<std::uint64_t>(rank, 1, m_total);
        std::uint64_t seen = 0;
        for (std::size_t i = 0; i < m_counts.size(); ++i) {
            seen += m_counts[i];
            if (seen >= rank)
                return toMs(std::min(middleOf(i), m_max));
        }
        return toMs(m_max);
    }

private:
    static constexpr int stepBits = 10;
    static constexpr std::uint64_t exactBelow = std::uint64_t {2} << stepBits;
    static constexpr std::size_t bucketCount = (65 - stepBits) * (std::size_t {1} << stepBits);

    static std::size_t indexOf(std::uint64_t ns)
    {
        if (ns < exactBelow)
            return static_cast<std::size_t>(ns);
        const int shift = std::bit_width(ns) - (stepBits + 1);
        return static_cast<std::size_t>(shift) * (std::size_t {1} << stepBits)
            + static_cast<std::size_t>(ns >> shift);
    }
    static std::uint64_t middleOf(std::size_t index)
    {
        if (index < exactBelow)
            return index;
        const std::size_t steps = std::size_t {1} << stepBits;
        const auto shift = static_cast<int>(index / steps - 1);
        const std::uint64_t low = std::uint64_t(index % steps + steps) << shift;
        return low + (std::uint64_t {1} << shift) / 2;
    }
    static double toMs(std::uint64_t ns) { return static_cast<double>(ns) / 1e6; }

    std::vector<std::uint64_t> m_counts = std::vector<std::uint64_t>(bucketCount, 0);
    std::uint64_t m_total = 0;
    std::uint64_t m_max = 0;
};

// The numbers of the deals of one answer, for the summary: the first `listedDeals` of them,
// and how many more there were.
struct DealList
{
    static constexpr std::size_t listedDeals = 100000;
    std::vector<std::int64_t> numbers;
    std::uint64_t leftOut = 0;

    void add(std::int64_t number)
    {
        if (numbers.size() < listedDeals)
            numbers.push_back(number);
        else
            ++leftOut;
    }
    void print(const char *title) const
    {
        if (numbers.empty())
            return;
        std::printf("%s:", title);
        for (auto d : numbers)
            std::printf(" %lld", static_cast<long long>(d));
        if (leftOut > 0)
            std::printf(" and %llu more", static_cast<unsigned long long>(leftOut));
        std::printf("\n");
    }
};

struct DealAnswer
{
    Outcome outcome = Outcome::undecided;
    std::chrono::nanoseconds time {0};
    std::uint64_t nodes = 0;
    std::size_t moveCount = 0;
    std::vector<Move> moves; // kept only for --line
};

} // namespace

int main(int argc, char **argv)
{
    Args args;
    bool haveDeals = false;
    bool haveNodes = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&]() -> std::string_view { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--deals") {
            std::string_view v = value();
            args.deals.clear();
            args.dealCount = 0;
            do {
                const auto comma = v.find(',');
                const std::string_view item = v.substr(0, comma);
                v = comma == std::string_view::npos ? std::string_view {} : v.substr(comma + 1);
                const auto dash = item.find('-');
                std::int64_t first, last;
                if (dash == std::string_view::npos) {
                    if (!parseInt(item, first))
                        return usage("--deals needs FIRST-LAST, one number or a list of them");
                    last = first;
                } else if (!parseInt(item.substr(0, dash), first)
                    || !parseInt(item.substr(dash + 1), last)) {
                    return usage("--deals needs FIRST-LAST, one number or a list of them");
                }
                if (first < firstDealNumber || last > lastDealNumber || first > last)
                    return usage("deal numbers out of range");
                // Answers are reported in deal order, so the list must be too.
                if (!args.deals.empty() && first <= args.deals.back().last)
                    return usage("--deals must list deal numbers in ascending order, each once");
                args.deals.push_back({first, last});
                args.dealCount += last - first + 1;
            } while (!v.empty());
            haveDeals = true;
        } else if (a == "--jobs") {
            std::int64_t jobs;
            if (!parseInt(value(), jobs) || jobs < 1 || jobs > 256)
                return usage("--jobs needs a number from 1 to 256");
            args.jobs = static_cast<int>(jobs);
        } else if (a == "--budget-nodes") {
            std::int64_t nodes;
            if (!parseInt(value(), nodes) || nodes < 1)
                return usage("--budget-nodes needs a positive number of at most 18 digits");
            args.budgetNodes = static_cast<std::uint64_t>(nodes);
            haveNodes = true;
        } else if (a == "--budget-ms") {
            std::int64_t ms;
            if (!parseInt(value(), ms) || ms < 1)
                return usage("--budget-ms needs a positive number of at most 18 digits");
            args.budgetMs = ms;
        } else if (a == "--budget-mb") {
            std::int64_t mb;
            // At most 1 TiB, so that the bytes fit in any size_t of 64 bits.
            if (!parseInt(value(), mb) || mb < 1 || mb > (std::int64_t {1} << 20))
                return usage("--budget-mb needs a number of MiB from 1 to 1048576");
            args.budgetMb = mb;
        } else if (a == "--print") {
            args.print = true;
        } else if (a == "--line") {
            args.line = true;
        } else if (a == "--help" || a == "-h") {
            usage(nullptr);
            return 0;
        } else {
            return usage("unknown option");
        }
    }
    if (!haveDeals)
        return usage("--deals is required");
    // A time budget alone is what it always was: the deal's whole allowance.
    if (args.budgetMs != 0 && !haveNodes)
        args.budgetNodes = 0;

    // Workers take deal numbers one by one and hand in their answers; the answers are
    // reported in deal order as soon as every earlier deal has been: printed when asked for,
    // then counted. Only the answers that finished ahead of a slower deal wait in memory.
    std::atomic<std::int64_t> nextDeal {0};
    std::mutex reportLock;
    std::map<std::int64_t, DealAnswer> waiting; // by index in the list of deals
    std::int64_t nextToReport = 0;
    std::uint64_t won = 0, lost = 0, undecided = 0;
    std::uint64_t totalNodes = 0, mostNodes = 0;
    std::int64_t mostNodesDeal = 0;
    TimeHistogram times;
    DealList lostDeals, undecidedDeals;

    auto report = [&](std::int64_t number, const DealAnswer &answer) {
        times.add(answer.time);
        totalNodes += answer.nodes;
        if (answer.nodes > mostNodes || mostNodesDeal == 0) {
            mostNodes = answer.nodes;
            mostNodesDeal = number;
        }
        switch (answer.outcome) {
        case Outcome::won:
            ++won;
            break;
        case Outcome::lost:
            ++lost;
            lostDeals.add(number);
            break;
        case Outcome::undecided:
            ++undecided;
            undecidedDeals.add(number);
            break;
        }
        if (!args.print && !args.line)
            return;
        std::string text = "Deal " + std::to_string(number) + ": " + outcomeText(answer.outcome);
        if (answer.outcome == Outcome::won)
            text += " in " + std::to_string(answer.moveCount) + " moves";
        text += '\n';
        if (args.print) {
            for (const auto &column : numberedDealColumns(number)) {
                for (std::size_t i = 0; i < column.size(); ++i) {
                    if (i > 0)
                        text += ' ';
                    text += cardText(column[i]);
                }
                text += '\n';
            }
        }
        if (args.line) {
            for (const Move &move : answer.moves)
                text += moveText(move) + '\n';
        }
        std::fputs(text.c_str(), stdout);
        // Whoever reads the answers through a pipe gets each deal as it is decided.
        std::fflush(stdout);
    };

    auto worker = [&] {
        Budget budget;
        budget.maxNodes = args.budgetNodes;
        budget.maxTime = std::chrono::milliseconds(args.budgetMs);
        budget.maxMemoryBytes
            = args.budgetMb != 0 ? static_cast<std::size_t>(args.budgetMb) << 20 : cliMemoryBudget;
        Solver solver(budget, Options {.settle = true});
        for (;;) {
            const std::int64_t index = nextDeal.fetch_add(1);
            if (index >= args.dealCount)
                return;
            const std::int64_t number = args.dealAt(index);
            const auto columns = numberedDealColumns(number);
            std::array<std::string, columnCount> text;
            for (int c = 0; c < columnCount; ++c) {
                for (Card card : columns[c])
                    text[c] += cardText(card) + ' ';
            }
            const Position start = *Position::make(text, {0, 0, 0, 0});
            const auto t0 = std::chrono::steady_clock::now();
            Result result = solver.solve(start);
            DealAnswer answer {result.outcome, std::chrono::steady_clock::now() - t0, result.nodes,
                result.moves.size(), {}};
            if (args.line)
                answer.moves = std::move(result.moves);
            std::lock_guard lock(reportLock);
            waiting.emplace(index, std::move(answer));
            for (auto it = waiting.begin(); it != waiting.end() && it->first == nextToReport;
                 it = waiting.erase(it)) {
                report(args.dealAt(it->first), it->second);
                ++nextToReport;
            }
        }
    };
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int j = 0; j < args.jobs; ++j)
        threads.emplace_back(worker);
    for (auto &t : threads)
        t.join();
    const double wall
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const auto count = static_cast<std::uint64_t>(args.dealCount);
    auto share = [&](std::uint64_t n) {
        return 100.0 * static_cast<double>(n) / static_cast<double>(count);
    };
    std::string budget;
    if (args.budgetNodes != 0)
        budget = std::to_string(args.budgetNodes) + " positions";
    if (args.budgetMs != 0)
        budget += (budget.empty() ? "" : " and ") + std::to_string(args.budgetMs) + " ms";
    if (budget.empty())
        budget = "no limit";
    if (args.budgetMb != 0)
        budget += " and " + std::to_string(args.budgetMb) + " MiB";
    std::printf("deals %lld-%lld (%llu), %d job(s), budget %s per deal\n",
        static_cast<long long>(args.deals.front().first),
        static_cast<long long>(args.deals.back().last), static_cast<unsigned long long>(count),
        args.jobs, budget.c_str());
    std::printf("won          %llu (%.3f %%)\n", static_cast<unsigned long long>(won), share(won));
    std::printf(
        "proved lost  %llu (%.3f %%)\n", static_cast<unsigned long long>(lost), share(lost));
    std::printf("undecided    %llu (%.3f %%)\n", static_cast<unsigned long long>(undecided),
        share(undecided));
    std::printf("time per deal: median %.3f ms, 95th percentile %.3f ms, max %.3f ms\n",
        times.percentileMs(0.5), times.percentileMs(0.95), times.percentileMs(1.0));
    std::printf("positions expanded: %llu in all, at most %llu (deal %lld)\n",
        static_cast<unsigned long long>(totalNodes), static_cast<unsigned long long>(mostNodes),
        static_cast<long long>(mostNodesDeal));
    std::printf(
        "peak memory  %.1f MB\n", static_cast<double>(peakMemoryBytes()) / (1024.0 * 1024.0));
    std::printf("wall time    %.1f s\n", wall);
    lostDeals.print("proved lost deals");
    undecidedDeals.print("undecided deals");
    return 0;
}
