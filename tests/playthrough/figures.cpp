// Prints how the scripted player fares with the content as it is built, and fails if a target is missed.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <numeric>

#include "core/rules/data_files.h"
#include "playthrough/campaign.h"

namespace velmora::playthrough {
namespace {

// The counts wanted in the report, such as 24, 16 and NearlyAllGames, are out of this many games
// and have to change with it.
constexpr int Games = 30;
/// Where every game should do something, a game in ten may fail to.
constexpr int NearlyAllGames = 27;
constexpr int FloorsPerBand = 10;
constexpr NumberRange LastFloors{91, 99};
constexpr Amount MostGoldOnLastFloors = 400'000;
// Line compares with this very number to choose its wording, so it cannot serve as a real limit.
constexpr double NoLimit = 1e9;

using Tallies = std::vector<Tally>;

Tallies PlayGames(const GameFiles& files, int firstSeed, Approach approach) {
    std::vector<std::future<Tally>> running;
    // The range includes both ends: from seed 1, the games have seeds 1 to 30.
    for (const int seed : NumberRange(firstSeed, firstSeed + Games - 1)) {
        // Each game runs on a thread of its own and copies its seed and approach, but all share
        // the files by reference. That holds because every result is fetched before this function
        // returns. The results come in the order of the seeds, whichever game ends first.
        running.push_back(
            std::async(std::launch::async, [=, &files] { return Play(files, seed, approach); }));
    }
    Tallies games(running.size());
    std::ranges::transform(running, games.begin(), &std::future<Tally>::get);
    return games;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // The two indices meet for an odd count and are neighbours for an even one: five values take
    // index 2 twice, four take 1 and 2. No values give 0.
    return values.empty() ? 0 : (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

double MedianOf(const Tallies& games, auto figure) {
    // The figure may be a lambda or a pointer to a member, and whole numbers are turned into
    // doubles here so that a median can fall between two of them.
    std::vector<double> values(games.size());
    std::ranges::transform(games, values.begin(), figure);
    return Median(values);
}

double CountOf(const Tallies& games, auto counts) {
    return static_cast<double>(std::ranges::count_if(games, counts));
}

/// One for each game and each of these floors that it has reached.
std::vector<FloorTally> VisitsTo(const Tallies& games, NumberRange floors) {
    std::vector<FloorTally> visits;
    for (const Tally& game : games) {
        for (const auto& [floor, visit] : game.Floors) {
            if (floors.Contains(floor)) {
                visits.push_back(visit);
            }
        }
    }
    return visits;
}

double SumOf(const std::vector<FloorTally>& visits, auto field) {
    // The start value of 0.0 makes the sum a double even for whole-number fields, so the divisions
    // that follow keep their fractions.
    return std::transform_reduce(visits.begin(), visits.end(), 0.0, std::plus(), std::mem_fn(field));
}

void PrintDepths(const char* title, const Tallies& games) {
    std::printf("\n%s\n    floors  lost in a battle  deaths a game   purse  saving for\n", title);
    // The loop runs as long as a band starts no later than floor 91. With a FirstFloor of 1, the
    // last band is 91 to 100.
    for (int first = FirstFloor; first <= *LastFloors.begin(); first += FloorsPerBand) {
        const int last = first + FloorsPerBand - 1;
        const std::vector<FloorTally> visits = VisitsTo(games, {first, last});
        std::vector<double> purses;
        std::vector<double> goals;
        for (const FloorTally& visit : visits) {
            purses.push_back(static_cast<double>(visit.Purse));
            // A floor with nothing to save for enters the median as 0.
            goals.push_back(static_cast<double>(visit.NextGoal.value_or(0)));
        }
        // At least 1, so that a band without battles prints 0% instead of dividing by zero.
        const double battles = std::max(SumOf(visits, &FloorTally::Battles), 1.0);
        // Battles lost are averaged over battles, but deaths over all games, so a game that never
        // came this deep counts as one without deaths there.
        std::printf("%3d to %3d  %15.1f%%  %13.1f  %6.0f  %10.0f\n", first, last,
                    100 * SumOf(visits, &FloorTally::HitPointsLost) / battles,
                    SumOf(visits, &FloorTally::Deaths) / Games, Median(purses), Median(goals));
    }
}

class Report {
public:
    void Line(const char* what, double figure, double least, double most = NoLimit) {
        // Both limits are included, and the comparison uses the unrounded figure: 19.6 where 20 is
        // wanted prints as 20 and is still missed.
        const bool met = figure >= least && figure <= most;
        std::printf("%9.0f  %s (wanted: %.0f ", figure, what, least);
        most == NoLimit ? std::printf("or more)") : std::printf("to %.0f)", most);
        std::puts(met ? "" : "  MISSED");
        // One miss is enough, and no later line can make up for it.
        allMet_ = allMet_ && met;
    }

    bool AllMet() const { return allMet_; }

private:
    bool allMet_ = true;
};

void ReportCareful(Report& report, const char* title, const Tallies& games) {
    // Pooled over all games, so the median is one of battles with the king, not of games. If
    // nobody has met him it is 0, and the target is missed.
    std::vector<double> kingsCosts;
    for (const Tally& game : games) {
        kingsCosts.insert(kingsCosts.end(), game.KingsCosts.begin(), game.KingsCosts.end());
    }
    const auto deaths = [](const Tally& game) {
        return SumOf(VisitsTo({game}, {FirstFloor, game.DeepestFloor}), &FloorTally::Deaths);
    };
    // Also true of a game that never reaches floor 91, as there is no visit to fail the test. The
    // purse is the one on first arrival, not the highest on the floor.
    const auto keepsGoldScarce = [](const Tally& game) {
        return std::ranges::all_of(VisitsTo({game}, LastFloors), [](const FloorTally& visit) {
            return visit.Purse < MostGoldOnLastFloors;
        });
    };
    // A game that never got the means to teleport has walked all its floors, so its deepest floor
    // stands in.
    const auto floorsOnFoot = [](const Tally& game) { return game.FloorsOnFoot.value_or(game.DeepestFloor); };
    // Looks just at the floors that the game has reached, so an early wipe-out does not fail for
    // the floors below.
    const auto alwaysHasAGoal = [](const Tally& game) {
        return std::ranges::all_of(game.Floors,
                                   [](const auto& floor) { return floor.second.NextGoal.has_value(); });
    };

    PrintDepths(title, games);
    report.Line("new parties that finish floor 1",
                CountOf(games, [](const Tally& game) { return game.DeepestFloor > 1; }), NearlyAllGames);
    report.Line("games that reach the ending", CountOf(games, &Tally::ReachedEnding), 24);
    report.Line("battles in a game, median", MedianOf(games, &Tally::Battles), FewestBattles, MostBattles);
    report.Line("message boxes in a game, median", MedianOf(games, &Tally::Boxes), 0, 50'000);
    report.Line("deaths in a game, median", MedianOf(games, deaths), 8, 25);
    report.Line("percent of the party's hit points that the king costs, median", 100 * Median(kingsCosts),
                20);
    report.Line("games whose purse stays under 400,000 on floors 91 to 99", CountOf(games, keepsGoldScarce),
                NearlyAllGames);
    report.Line("visits to town that leave somebody at the temple, median",
                MedianOf(games, &Tally::VisitsLeavingPatients), 0, 1);
    report.Line("floors walked before the astrolabe is bought, median", MedianOf(games, floorsOnFoot), 0, 20);
    report.Line("games that have a ware to save for on every floor", CountOf(games, alwaysHasAGoal),
                NearlyAllGames);
}

bool PrintFigures(const GameFiles& files, int firstSeed) {
    std::printf("%d games of each kind, from seed %d\n", Games, firstSeed);
    Report report;
    ReportCareful(report, "Careful, with the veterans' party", PlayGames(files, firstSeed, {}));
    ReportCareful(report, "Careful, with the README's party",
                  PlayGames(files, firstSeed, {.Party = Lineup::Beginners}));

    const Tallies onAuto = PlayGames(files, firstSeed, {.Manner = Style::Auto});
    std::puts("\nOn normal auto, with healing between fights");
    report.Line("games that pass floor 5",
                CountOf(onAuto, [](const Tally& game) { return game.DeepestFloor > 5; }), 16);
    // Here a low number is the target: a party left to normal auto is not supposed to win, and two
    // such games out of 30 already miss it.
    report.Line("games that reach the ending", CountOf(onAuto, &Tally::ReachedEnding), 0, 1);
    return report.AllMet();
}

} // namespace
} // namespace velmora::playthrough

int main(int argc, char** argv) {
    // Without an argument the games are the same ones on each run, as long as the content and the
    // rules stay the same.
    const int firstSeed = argc > 1 ? std::stoi(argv[1]) : 1;
    return velmora::playthrough::PrintFigures(velmora::LoadDataFiles(VELMORA_DATA_DIR), firstSeed)
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}
