/*
 * Plays the commands of a character's window, in camp or in town. OpenCharacterWindow picks among
 * the offered commands, RunCommand carries them out and hands those that need an item to
 * RunItemCommand, and Follow sees to whatever a spell, an item or a wish leads to. Their bool
 * results travel back up: false closes the window before its commands are used up.
 */
#include "core/rules/inventory.h"
#include "core/rules/spellbook.h"
#include "fuzz/romp.h"
#include "maze/rules/automap.h"
#include "status/rules/equip_flow.h"
#include "status/rules/item_actions.h"
#include "status/rules/teleport.h"
#include "status/rules/wishes.h"

namespace velmora::fuzz {
namespace {

constexpr int MostCommands = 6;
// Four of the eleven entries are 0, so an even pick leaves an axis unmoved about one time in
// three. The last two are the limits of a signed 16-bit number.
constexpr std::array Offsets{0, 0, 0, 0, 1, -1, 7, -7, 60, 32767, -32768};

std::optional<int> PickItem(Romp& romp, CharacterRecord& holder) {
    // Compacting comes before the rows are built, so that the slot picked is still the item's slot
    // when the command runs.
    CompactItemSlots(holder);
    return romp.Ui.Pick(ItemRows(romp.State, holder));
}

/// Returns whether the window stays open.
bool Follow(Romp& romp, CharacterRecord& caster, CampSequel sequel) {
    Game& game = romp.State;
    switch (sequel) {
    case CampSequel::None: break;
    case CampSequel::PartyMoved: return false;
    case CampSequel::ShowMap: AutoMapHeader(game, romp.Dungeon); break;
    // Closes the window whatever offsets were drawn, even three zeros.
    case CampSequel::AskOffsets:
        TeleportParty(game, romp.Dungeon,
                      {romp.Ui.AnyOf(Offsets), romp.Ui.AnyOf(Offsets), romp.Ui.AnyOf(Offsets)});
        return false;
    case CampSequel::AskAppraisal:
        if (const std::optional<int> slot = PickItem(romp, caster)) {
            AppraiseItem(game, caster, *slot);
        }
        break;
    case CampSequel::AskWish:
        if (const std::optional<int> wish = romp.Ui.Pick(WishChoices())) {
            // A wish can have a sequel of its own, so this calls itself, and a wish that moves the
            // party closes the window too.
            return Follow(romp, caster, GrantWish(game, romp.Dungeon, caster, *wish));
        }
        break;
    }
    return true;
}

// Only Use can close the window. Without a receiver nothing is given, and commands not named here
// do nothing.
bool RunItemCommand(Romp& romp, CharacterRecord& holder, CharacterCommand command, int slot) {
    Game& game = romp.State;
    switch (command) {
    case CharacterCommand::Give:
        if (CharacterRecord* receiver = romp.Ui.PickMember()) {
            GiveItem(game, holder, slot, *receiver);
        }
        break;
    case CharacterCommand::Drop: DropItem(game, holder, slot); break;
    case CharacterCommand::Identify: IdentifyItem(game, holder, slot); break;
    case CharacterCommand::Appraise: AppraiseItem(game, holder, slot); break;
    case CharacterCommand::Use: {
        const ItemUseOutcome outcome = UseItemInCamp(game, romp.Dungeon, holder, slot);
        // The outcome holds one of several types. Anything but a CampSequel leaves nothing to
        // follow, and the window stays open.
        const auto* sequel = std::get_if<CampSequel>(&outcome);
        return !sequel || Follow(romp, holder, *sequel);
    }
    default: break;
    }
    return true;
}

bool RunCommand(Romp& romp, CharacterRecord& character, CharacterCommand command) {
    Game& game = romp.State;
    switch (command) {
    case CharacterCommand::Equip:
        // The rows are asked for again before each pick, as the pick before may have moved the
        // flow on.
        for (EquipFlow flow(game, character); !flow.IsOver();) {
            flow.Pick(romp.Ui.AnyOf(flow.Rows()).Value);
        }
        return true;
    case CharacterCommand::CollectGold: CollectPartyGold(game, character); return true;
    case CharacterCommand::Cast: {
        const std::optional<int> spell = SelectSpell(game, character, UsageCamp);
        // Choosing no spell keeps the window open.
        return !spell || Follow(romp, character, CastSpell(game, romp.Dungeon, character, *spell));
    }
    default: {
        const std::optional<int> slot = PickItem(romp, character);
        return !slot || RunItemCommand(romp, character, command, *slot);
    }
    }
}

} // namespace

void OpenCharacterWindow(Romp& romp, CharacterRecord& character, StatusContext context) {
    for (int commands = 0; commands < MostCommands; ++commands) {
        // Settled again before each command, since the last one may have changed what the
        // character wears or carries.
        SettleCurrentAC(romp.State, character, context);
        const std::vector<CharacterCommand> offered = OfferedCommands(context, character);
        // The first is the one with most behind it: casting in camp, equipping in town.
        if (!RunCommand(romp, character, romp.Ui.OneIn(3) ? offered.front() : romp.Ui.AnyOf(offered))) {
            return;
        }
    }
}

} // namespace velmora::fuzz
