/*
 * Offers three targets, each of which patches one kind of valid file, loads it and plays on with
 * the result. The templates are static, built at the first call and only copied from after that. A
 * target returns true if the file was accepted and played, and false if it was refused, which is
 * no fault.
 */
#include "fuzz/targets.h"

#include <fstream>

#include "core/rules/data_files.h"
#include "core/rules/homecoming.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "fuzz/romp.h"
#include "fuzz/templates.h"
#include "platform/system/files.h"
#include "support/rules_test.h"
#include "town/rules/reincarnation.h"

namespace velmora::fuzz {
namespace {

// Only a FileError while loading counts as a refusal. Play runs outside the try block, so whatever
// it throws reaches the caller.
bool PlayIfAccepted(const Trial& trial, auto load) {
    std::optional<GameFiles> files;
    try {
        files = load();
    } catch (const FileError&) {
        return false;
    }
    Romp romp(std::move(*files), trial.Seed);
    BeginRun(romp.State);
    PlayAndSave(romp);
    return true;
}

std::vector<Template> SiblingTemplates() {
    std::vector<Template> files;
    for (const SiblingScenario& scenario : SiblingScenarios()) {
        files.push_back(SiblingTemplate(scenario));
    }
    return files;
}

} // namespace

bool FuzzRoster(const Trial& trial) {
    static const Template file = RosterTemplate();
    return PlayIfAccepted(trial, [&] { return GameFiles{RichFiles(), DecodeRoster(file.Patched(trial))}; });
}

bool FuzzGameData(const Trial& trial) {
    static const Template file = GameDataTemplate();
    return PlayIfAccepted(trial, [&] { return GameFiles{DecodeGameData(file.Patched(trial)), RichFiles()}; });
}

bool FuzzSibling(const Trial& trial) {
    static const std::vector<Template> files = SiblingTemplates();
    static const TemporaryFolder folder;
    // The seed picks the scenario as well as the dice: with three scenarios, seed 4 picks index 1.
    const std::size_t scenario = trial.Seed % files.size();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the game reads it.
    std::ofstream(folder.Path() / SiblingScenarios()[scenario].FileName) << files[scenario].Patched(trial);

    Romp romp({RichFiles(), RichFiles(), folder.Path()}, trial.Seed);
    Game& game = romp.State;
    // The free slot is noted before the rebirth fills it; afterwards the search would find
    // another.
    CharacterRecord& reborn = game.Roster[FindFreeRosterSlot(game).value()];
    romp.Ui.Planned = {static_cast<int>(scenario) + 1, 1}; // That scenario's first character.
    if (Reincarnate(game) != Rebirth::Saved) {
        return false;
    }
    // The tavern would turn away an unknown alignment. Taking it along all the same is the harder test.
    JoinParty(game, reborn);
    romp.Ui.PickCharacter(PickJoin);
    RefreshPartyPanel(game);
    PlayAndSave(romp);
    return true;
}

} // namespace velmora::fuzz
