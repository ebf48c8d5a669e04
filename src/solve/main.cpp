// quillmar-solve: decides numbered deals from the command line.
//
//   quillmar-solve --deals 1-100000 --jobs N [--budget-ms B] [--print]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

struct Args
{
    std::int64_t first = 1;
    std::int64_t last = 1000;
    int jobs = 1;
    long budgetMs = 10000;
    bool print = false;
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
        "usage: quillmar-solve --deals FIRST-LAST --jobs N [--budget-ms B] [--print]\n"
        "  --deals      deal numbers to solve, e.g. 1-1000 or 617 (1 to %lld)\n"
        "  --jobs       solver threads (default 1)\n"
        "  --budget-ms  time allowed per deal before it counts as undecided (default 10000)\n"
        "  --print      print every deal (13 columns, bottom card first) with its answer\n",
        static_cast<long long>(lastDealNumber));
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

struct DealAnswer
{
    Outcome outcome = Outcome::undecided;
    double millis = 0;
    std::size_t moves = 0;
};

double percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank.
    auto rank = static_cast<std::size_t>(p * static_cast<double>(sorted.size()) + 0.999999);
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

} // namespace

int main(int argc, char **argv)
{
    Args args;
    bool haveDeals = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&]() -> std::string_view { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--deals") {
            const std::string_view v = value();
            const auto dash = v.find('-');
            std::int64_t first, last;
            if (dash == std::string_view::npos) {
                if (!parseInt(v, first))
                    return usage("--deals needs FIRST-LAST or one number");
                last = first;
            } else if (!parseInt(v.substr(0, dash), first) || !parseInt(v.substr(dash + 1), last)) {
                return usage("--deals needs FIRST-LAST or one number");
            }
            if (first < firstDealNumber || last > lastDealNumber || first > last)
                return usage("deal numbers out of range");
            args.first = first;
            args.last = last;
            haveDeals = true;
        } else if (a == "--jobs") {
            std::int64_t jobs;
            if (!parseInt(value(), jobs) || jobs < 1 || jobs > 256)
                return usage("--jobs needs a number from 1 to 256");
            args.jobs = static_cast<int>(jobs);
        } else if (a == "--budget-ms") {
            std::int64_t ms;
            if (!parseInt(value(), ms) || ms < 1)
                return usage("--budget-ms needs a positive number");
            args.budgetMs = static_cast<long>(ms);
        } else if (a == "--print") {
            args.print = true;
        } else if (a == "--help" || a == "-h") {
            usage(nullptr);
            return 0;
        } else {
            return usage("unknown option");
        }
    }
    if (!haveDeals)
        return usage("--deals is required");

    const std::size_t count = static_cast<std::size_t>(args.last - args.first + 1);
    std::vector<DealAnswer> answers(count);
    std::atomic<std::size_t> nextIndex {0};
    std::mutex printLock;
    std::size_t printed = 0; // deals are printed in order
    std::vector<bool> done(count, false);

    auto printDeal = [&](std::size_t index) {
        const std::int64_t number = args.first + static_cast<std::int64_t>(index);
        const auto columns = numberedDealColumns(number);
        std::string text
            = "Deal " + std::to_string(number) + ": " + outcomeText(answers[index].outcome);
        if (answers[index].outcome == Outcome::won)
            text += " in " + std::to_string(answers[index].moves) + " moves";
        text += '\n';
        for (const auto &column : columns) {
            for (std::size_t i = 0; i < column.size(); ++i) {
                if (i > 0)
                    text += ' ';
                text += cardText(column[i]);
            }
            text += '\n';
        }
        std::fputs(text.c_str(), stdout);
    };

    auto worker = [&] {
        Budget budget;
        budget.maxTime = std::chrono::milliseconds(args.budgetMs);
        Solver solver(budget);
        for (;;) {
            const std::size_t index = nextIndex.fetch_add(1);
            if (index >= count)
                return;
            const std::int64_t number = args.first + static_cast<std::int64_t>(index);
            const auto columns = numberedDealColumns(number);
            std::array<std::string, columnCount> text;
            for (int c = 0; c < columnCount; ++c) {
                for (Card card : columns[c])
                    text[c] += cardText(card) + ' ';
            }
            const Position start = *Position::make(text, {0, 0, 0, 0});
            const auto t0 = std::chrono::steady_clock::now();
            const Result result = solver.solve(start);
            const auto t1 = std::chrono::steady_clock::now();
            answers[index] = {result.outcome,
                std::chrono::duration<double, std::milli>(t1 - t0).count(), result.moves.size()};
            if (args.print) {
                std::lock_guard lock(printLock);
                done[index] = true;
                while (printed < count && done[printed])
                    printDeal(printed++);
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

    std::size_t won = 0, lost = 0, undecided = 0;
    std::vector<double> times;
    times.reserve(count);
    std::vector<std::int64_t> lostDeals, undecidedDeals;
    for (std::size_t i = 0; i < count; ++i) {
        times.push_back(answers[i].millis);
        const std::int64_t number = args.first + static_cast<std::int64_t>(i);
        switch (answers[i].outcome) {
        case Outcome::won:
            ++won;
            break;
        case Outcome::lost:
            ++lost;
            lostDeals.push_back(number);
            break;
        case Outcome::undecided:
            ++undecided;
            undecidedDeals.push_back(number);
            break;
        }
    }
    auto share = [&](std::size_t n) {
        return 100.0 * static_cast<double>(n) / static_cast<double>(count);
    };
    std::printf("deals %lld-%lld (%zu), %d job(s), budget %ld ms per deal\n",
        static_cast<long long>(args.first), static_cast<long long>(args.last), count, args.jobs,
        args.budgetMs);
    std::printf("won          %zu (%.3f %%)\n", won, share(won));
    std::printf("proved lost  %zu (%.3f %%)\n", lost, share(lost));
    std::printf("undecided    %zu (%.3f %%)\n", undecided, share(undecided));
    std::printf("time per deal: median %.3f ms, 95th percentile %.3f ms, max %.3f ms\n",
        percentile(times, 0.5), percentile(times, 0.95), percentile(times, 1.0));
    std::printf(
        "peak memory  %.1f MB\n", static_cast<double>(peakMemoryBytes()) / (1024.0 * 1024.0));
    std::printf("wall time    %.1f s\n", wall);
    auto list = [](const char *title, const std::vector<std::int64_t> &deals) {
        if (deals.empty())
            return;
        std::printf("%s:", title);
        for (auto d : deals)
            std::printf(" %lld", static_cast<long long>(d));
        std::printf("\n");
    };
    list("proved lost deals", lostDeals);
    list("undecided deals", undecidedDeals);
    return 0;
}
