/*
 * Keeps track of who is to give a command and works out what that member may choose. CommandMember
 * is a marching position counted from 1; it skips the helpless in both directions, and one past
 * the party means that only the start of the round is left. BeginCommands() has to fill the
 * BattleCommandTable before anyone else is asked, with one row per member in marching order. The
 * menu, the usable items and the help are built anew from the member's record at each call.
 */
#include "battle/rules/command_menu.h"

#include <algorithm>

#include "battle/rules/weapons.h"
#include "core/rules/code_names.h"
#include "core/rules/inventory.h"
#include "core/rules/spellbook.h"
#include "core/rules/text_format.h"

namespace velmora {
namespace {

constexpr int FirstStealingLevel = 12;
constexpr int FirstKnightlyDispelLevel = 10;

// The flags of the slot must equal the body slot exactly, so an item with any further flag set
// does not count.
bool WearsUnmarked(const CharacterRecord& member, int item, BodySlot body) {
    return std::ranges::any_of(ItemSlots, [&](int slot) {
        return member.Items[slot] == item && member.ItemFlags[slot].IsExactly(body);
    });
}

bool CanSteal(const CharacterRecord& member) {
    // A thief is judged by level alone: at level 11 not even the gauntlets or the accessory help.
    if (member.Class == ClassThief) {
        return member.Level >= FirstStealingLevel;
    }
    return WearsUnmarked(member, ThievingGauntlets, BodyGauntlets) ||
           WearsUnmarked(member, ThievingAccessory, BodyAccessory);
}

bool CanHide(const CharacterRecord& member) {
    return member.Class == ClassThief || member.Class == ClassBard || member.Class == ClassNinja;
}

// Looks for a known spell of level 1 in either school. Spell points are not considered, so a
// member who has spent them is still offered Spell.
bool CanCast(const CharacterRecord& member) {
    return std::ranges::any_of(SpellSlots, [&](int slot) {
        return member.SpellKnown(SchoolMage, 1, slot) || member.SpellKnown(SchoolPriest, 1, slot);
    });
}

bool CanDispel(const CharacterRecord& member) {
    const bool knight = member.Class == ClassValkyrie || member.Class == ClassLord;
    return member.Class == ClassPriest || (knight && member.Level >= FirstKnightlyDispelLevel);
}

bool IsHelplessAt(const Game& game, int position) {
    return game.Member(position).Status.HasAny(StatusHelplessMask);
}

/// The panel goes back to showing the member's state.
void Ask(const Game& game, Battle& battle, int position) {
    battle.CommandMember = position;
    // Once all have been asked, the position is one past the last row, and at() would throw.
    if (!HaveAllBeenAsked(game, battle)) {
        battle.BattleCommandTable.at(position - 1).Label.clear();
    }
}

std::string SpellPointsLine(const CharacterRecord& member, SpellSchool school) {
    std::string line;
    for (const int level : SpellLevels) {
        line += (line.empty() ? "" : "/") + std::to_string(member.SpellPoints(school, level));
    }
    return line;
}

} // namespace

std::string CommandCaption(BattleCommand command) {
    return ResText(static_cast<Text>(command));
}

void BeginCommands(const Game& game, Battle& battle) {
    battle.BattleCommandTable.clear();
    for (const int member : game.PartyMembers) {
        // Row 0 belongs to position 1, and so on; whoever looks for a row later finds it by
        // position - 1.
        battle.BattleCommandTable.push_back({.CmdMember = member});
    }
    AskMemberFrom(game, battle, 1);
}

void RedoCommands(const Game& game, Battle& battle) {
    // Rows are found by position, so they must be back in marching order before anyone is asked.
    // Only the labels are cleared below; action, spell and target survive.
    std::ranges::sort(battle.BattleCommandTable, {},
                      [&](const CommandRow& row) { return game.Roster[row.CmdMember].PartyPosition; });
    for (CommandRow& row : battle.BattleCommandTable) {
        row.Label.clear();
    }
    AskMemberFrom(game, battle, 1);
}

void AskMemberFrom(const Game& game, Battle& battle, int position) {
    // The count is tested first, as there is no member beyond it. In a party of six with 3 and 4
    // helpless, the question passes from 2 to 5; if 5 and 6 are helpless too, it ends at 7, which
    // means that all have been asked.
    while (position <= game.PartyCount() && IsHelplessAt(game, position)) {
        ++position;
    }
    Ask(game, battle, position);
}

void AskPreviousMember(const Game& game, Battle& battle) {
    int position = std::max(battle.CommandMember - 1, 1);
    // Stops at 1 without a look at the leader's state, so the position stays valid even when
    // everybody before is helpless.
    while (position > 1 && IsHelplessAt(game, position)) {
        --position;
    }
    Ask(game, battle, position);
}

bool HaveAllBeenAsked(const Game& game, const Battle& battle) {
    return battle.CommandMember > game.PartyCount();
}

const CharacterRecord& AskedMember(const Game& game, const Battle& battle) {
    return game.Member(battle.CommandMember);
}

std::optional<BattleCommand> AttackCommand(const Game& game, const CharacterRecord& member) {
    // Tested first, so neither a place in the back nor flying keeps a hidden member from
    // attacking.
    if (member.Status.Has(StatusHidden)) {
        return BattleCommand::Ambush;
    }
    const bool reaches = member.PartyPosition <= FrontRowSize || HasWeaponOfRange(game, member, MiddleRange);
    return reaches && !member.Status.Has(StatusFly) ? std::optional(BattleCommand::Fight) : std::nullopt;
}

std::vector<BattleCommand> BuildCommandMenu(const Game& game, const Battle& battle) {
    using enum BattleCommand;
    if (HaveAllBeenAsked(game, battle)) {
        return {Start, Back, Redo};
    }
    const CharacterRecord& member = AskedMember(game, battle);
    // When empty, this equals neither Ambush nor Fight, so the member is offered no attack and no
    // Steal.
    const std::optional<BattleCommand> attack = AttackCommand(game, member);
    // Goes by position, not by who is asked first: if the leader is helpless, the second member
    // gets Back but neither Reorder nor Auto.
    const bool leads = battle.CommandMember == 1;

    std::vector<BattleCommand> menu;
    const auto offer = [&](BattleCommand command, bool possible = true) {
        if (possible) {
            menu.push_back(command);
        }
    };
    offer(Ambush, attack == Ambush);
    offer(Steal, attack == Ambush && CanSteal(member));
    offer(Fight, attack == Fight);
    offer(Parry);
    offer(Hide, CanHide(member));
    offer(Breath, member.Race == RaceDragon);
    offer(Spell, CanCast(member));
    offer(Dispel, CanDispel(member));
    offer(Item);
    offer(Run);
    offer(Status);
    offer(Reorder, leads);
    offer(Auto, leads);
    offer(Back, !leads);
    return menu;
}

std::vector<Choice> UsableItems(const Game& game, const CharacterRecord& member) {
    std::vector<Choice> items;
    for (const int slot : FilledSlots(member)) {
        // An item carried in two slots is listed twice, with the same number.
        if (const ItemRecord& item = ItemIn(game, member, slot); item.Spell != 0 && AnswersTo(item, member)) {
            items.push_back({ShownItemName(game, member, slot), item.Number});
        }
    }
    return items;
}

std::string MemberHelp(const Game& game, const CharacterRecord& member) {
    using std::to_string;
    std::string help =
        "LV:" + to_string(member.Level) + " " + AlignClassAbbrev(member.Alignment, member.Class);
    help += CR + ("STR:" + to_string(member.St)) + " DEX:" + to_string(member.Agi) +
            " LUK:" + to_string(member.Luck);
    help += CR + ("W:" + SpellPointsLine(member, SchoolMage));
    help += CR + ("C:" + SpellPointsLine(member, SchoolPriest));
    for (const int slot : WornSlots(member)) {
        help += CR + ("E:" + ShownItemName(game, member, slot));
    }
    return help;
}

} // namespace velmora
