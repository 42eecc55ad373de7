/*
 * Resolves the turn of a member who hides, steals or dispels. Each skill throws dice sized by the
 * member's own figures, writes the result into statuses, inventory or monsters, and then tells it
 * in a message box. Stealing deals with the leader of a group, while dispelling judges the group
 * by its header and then rolls for its monsters one by one.
 */
#include "battle/rules/party_skills.h"

#include "battle/rules/narration.h"
#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"

namespace velmora {
namespace {

constexpr int HideBonus = 5;
constexpr int NinjaHideBonus = 15;
constexpr int StealRoll = 11;
constexpr int RareLootDie = 30;
constexpr int DispelRoll = 6;

bool TakeLoot(Game& game, CharacterRecord& thief, const BattleMonster& victim) {
    const std::optional<int> slot = FirstEmptySlot(thief);
    // The die has as many sides as the agility: with 10 a theft never succeeds, with 20 it
    // succeeds on 11 to 20, half the time.
    if (victim.StealItem <= 0 || !slot || game.RollDice(1, thief.Agi) < StealRoll) {
        return false;
    }
    // One throw in thirty. Without a rare item the lucky thief still gets the ordinary one.
    const bool rare = game.RollDice(1, RareLootDie) == 2 && victim.RareStealItem > 0;
    const int loot = rare ? victim.RareStealItem : victim.StealItem;
    PutItem(game, thief, *slot, loot,
            CannotEquipFlag(thief, game.Tables().ItemTable[loot]) | SlotUnidentified);
    ++game.ItemAcquiredCounts.at(loot);
    return true;
}

bool YieldsToDispel(const BattleMonster& header, const CharacterRecord& member) {
    return header.KindFlags == MonsterUndead && header.Identified && header.Level <= member.Level;
}

} // namespace

void TryHide(Game& game, CharacterRecord& member) {
    // Level 10, agility 12 and luck 8 make a die of 30 sides, so the chance is 6 to 35, or 16 to
    // 45 for a ninja.
    const int chance = game.RollDice(1, member.Level + member.Agi + member.Luck,
                                     member.Class == ClassNinja ? NinjaHideBonus : HideBonus);
    const bool hidden = game.RollPercent() < chance;
    if (hidden) {
        member.Status.Add(StatusHidden);
    }
    game.Ui.ShowMessageBox(member.Name + (hidden ? "は影に隠れた" : "は隠れることが出来なかった"));
}

void TrySteal(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group) {
    const BattleMonster* first = battle.FirstMonsterOf(group);
    if (!first) {
        return;
    }
    BattleMonster& leader = battle.Group(first->Group).Leader();
    const bool stolen = TakeLoot(game, member, leader);
    // Cleared after a failure too, and only once TakeLoot has read both.
    leader.StealItem = leader.RareStealItem = 0;
    member.Status.Remove(StatusHidden);
    game.Ui.ShowMessageBox(Sentence(member, leader.Name + "の") + CR + "ふところを探った" + CR +
                           (stolen ? "そしてアイテムを盗んだ！" : "しかし何も持っていなかった"));
}

void DispelUndead(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group) {
    if (!group || !YieldsToDispel(battle.Group(*group).Header, member)) {
        game.Ui.ShowMessageBox(member.Name + "は呪いを解けなかった");
        return;
    }
    int dispelled = 0;
    for (BattleMonster& monster : battle.MonstersOf(group)) {
        // Piety 10 dispels each monster on 6 to 10, half the time; piety below 6 dispels none.
        if (game.RollDice(1, member.Pie) >= DispelRoll) {
            monster.Leave();
            ++dispelled;
        }
    }
    game.Ui.ShowMessageBox(Sentence(member, FullWidth(dispelled) + "体のモンスターをディスペルした"));
}

} // namespace velmora
