// Prints how the scripted player fares with the content as it is built, and fails if a target is missed.

#include <cstdlib>
#include <iostream>

#include "core/rules/data_files.h"
#include "playthrough/campaign.h"

namespace velmora::playthrough {
namespace {

constexpr int NewParties = 100;
constexpr int NewPartiesToSurvive = 80;
constexpr int Games = 10;
constexpr int GamesToEnd = 8;

int CountSurvivors(const GameFiles& files) {
    int survivors = 0;
    for (const int seed : NumberRange(1, NewParties)) {
        survivors += Play(files, seed, Style::Careful, Goal::SecondFloor).DeepestFloor > 1 ? 1 : 0;
    }
    return survivors;
}

const char* Fate(const Tally& game) {
    if (game.ReachedEnding) {
        return "ending";
    }
    return game.WipedOut ? "wiped out" : "gave up";
}

int CountGames(const GameFiles& files, Style style, auto counts) {
    int counted = 0;
    for (const int seed : NumberRange(1, Games)) {
        const Tally game = Play(files, seed, style);
        std::cout << "  seed " << seed << ": " << Fate(game) << " after " << game.Battles
                  << " battles; floor " << game.DeepestFloor << ", level " << game.LeadersLevel << ", "
                  << game.TownVisits << " visits to town, " << game.Treatments
                  << " treatments at the temple\n";
        counted += counts(game) ? 1 : 0;
    }
    return counted;
}

bool PrintFigures(const GameFiles& files) {
    const int survivors = CountSurvivors(files);
    std::cout << survivors << " of " << NewParties
              << " new parties finish floor 1 (target: " << NewPartiesToSurvive << ")\n";

    const int endings = CountGames(files, Style::Careful, [](const Tally& game) {
        return game.ReachedEnding && NumberRange(FewestBattles, MostBattles).Contains(game.Battles);
    });
    std::cout << endings << " of " << Games << " games reach the ending after " << FewestBattles << " to "
              << MostBattles << " battles (target: " << GamesToEnd << ")\n";

    const int autoEndings =
        CountGames(files, Style::AutoOnly, [](const Tally& game) { return game.ReachedEnding; });
    std::cout << autoEndings << " of " << Games << " auto-only games reach the ending (target: none)\n";

    return survivors >= NewPartiesToSurvive && endings >= GamesToEnd && autoEndings == 0;
}

} // namespace
} // namespace velmora::playthrough

int main() {
    return velmora::playthrough::PrintFigures(velmora::LoadDataFiles(VELMORA_DATA_DIR)) ? EXIT_SUCCESS
                                                                                        : EXIT_FAILURE;
}
