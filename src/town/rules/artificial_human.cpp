/*
 * Turns an item into a new character on the roster and uses up the item together with a spirit
 * orb. The caller makes sure of the orb with PartyHasSpiritOrb, offers the rows of
 * ListItemsToAnimate and passes the chosen slot to CreateArtificialHuman. That works out the whole
 * record from the item, finds it a place, and only then takes anything from the party. The name
 * comes last, when the character is already on the roster.
 */
#include "town/rules/artificial_human.h"

#include <array>
#include <cstdlib>
#include <string>

#include "core/rules/inventory.h"
#include "core/rules/races.h"
#include "core/rules/roster.h"
#include "core/rules/text_format.h"

namespace velmora {
namespace {

/// The slots before it are left to those who were born.
constexpr int FirstRosterSlot = 7;
constexpr int BaseAttribute = 10;
constexpr int BaseHP = 100;
constexpr const char* DefaultName = "シード";

// The defaults double as the answer for an item that fits no row: a male fighter.
struct Calling {
    ItemKind Kind{};
    const char* InUnknownName = "";
    ClassCode Class = ClassFighter;
    SexCode Sex = SexMale;
};

/// The first that fits decides; any other item makes a fighter.
constexpr std::array Callings{
    Calling{.Kind = KindWeapon, .InUnknownName = "刀", .Class = ClassSamurai},
    Calling{.Kind = KindWeapon, .InUnknownName = "聖剣", .Class = ClassLord},
    Calling{.Kind = KindWeapon, .InUnknownName = "魔剣", .Class = ClassSpellsword},
    Calling{.Kind = KindWeapon, .InUnknownName = "槍", .Class = ClassValkyrie, .Sex = SexFemale},
    Calling{.Kind = KindShield, .Class = ClassPriest},
    Calling{.Kind = KindArmor, .Class = ClassMage},
    Calling{.Kind = KindGauntlets, .Class = ClassThief},
    Calling{.Kind = KindBoots, .Class = ClassNinja},
    Calling{.Kind = KindHelmet, .Class = ClassSage},
    Calling{.Kind = KindAccessory, .Class = ClassMonk},
    Calling{.Kind = KindInstrument, .Class = ClassBard},
    Calling{.Kind = KindMaterial, .Class = ClassOnmyoji},
};

Calling CallingOf(const ItemRecord& item) {
    for (const Calling& calling : Callings) {
        // Kind and name must both fit, and the table is searched from the top. A weapon with both
        // 刀 and 聖剣 in its unknown name becomes a samurai, because that row stands first. The
        // identified name plays no part.
        if (item.Kind == calling.Kind && item.UnknownName.find(calling.InUnknownName) != std::string::npos) {
            return calling;
        }
    }
    return {};
}

/// No racial limit applies, and the class brings nothing with it: no first spells, no ninja's critical hits.
CharacterRecord HumanFrom(const ItemRecord& item) {
    const Calling calling = CallingOf(item);
    const RaceTraits race = TraitsOf(RaceMutant);
    // The sign of the modifier is dropped: -3 and 3 both give 13, for Iq and Pie alike.
    const int mind = BaseAttribute + std::abs(item.AcModifier);
    // A break chance of 25 makes 125 hit points, current and maximum.
    const int hitPoints = BaseHP + item.UseBreakChance;
    // The dice count loses its sign as well, but StBonus, MinHits and Regen are added as they
    // stand, so a strength bonus of -2 leaves St at 8. The name stays unset until the birth has
    // been shown.
    CharacterRecord human{.Level = 1,
                          .Race = RaceMutant,
                          .Class = calling.Class,
                          .Sex = calling.Sex,
                          .Alignment = AlignNeutral,
                          .Age = 1,
                          .AgeDays = 1,
                          .AC = race.AC,
                          .CurrentAC = race.AC,
                          .HP = hitPoints,
                          .MaxHP = hitPoints,
                          .St = BaseAttribute + item.StBonus,
                          .Iq = mind,
                          .Pie = mind,
                          .Vit = BaseAttribute + std::abs(item.DamageDice.Count),
                          .Agi = BaseAttribute + item.MinHits,
                          .Luck = BaseAttribute + item.Regen};
    // Only the resistances listed for the race are written; the others keep the default of the
    // record.
    for (const Resistance& resistance : race.Resist) {
        human.Resist[resistance.Against] = resistance.Percent;
    }
    return human;
}

void ShowBirth(Game& game) {
    for (const char* frame : {"／", "―", "＼", "｜", "／", "―", "＼", "｜", "・", "＊"}) {
        game.Ui.ShowMessageBox(frame);
    }
    game.Ui.ShowMessageBox("\r誕生しました！");
}

/// There is no going back by now, so it asks until the name is accepted. Another character may have it too.
std::string AskForNewbornName(Game& game) {
    std::optional<std::string> name;
    while (!name) {
        // An empty entry stands for the default name, which has to pass AcceptName like a typed
        // one. A refusal brings the question back.
        const std::string typed = game.Ui.AskText("人造人間が完成しました\r名前を決めてください");
        name = AcceptName(game, typed.empty() ? DefaultName : typed);
    }
    return *name;
}

} // namespace

bool PartyHasSpiritOrb(const Game& game) {
    return !ItemNotHeld(game, SpiritOrbItem);
}

std::vector<Choice> ListItemsToAnimate(const Game& game, const CharacterRecord& member) {
    std::vector<Choice> rows;
    for (const int slot : FilledSlots(member)) {
        const ItemSlotFlags flags = member.ItemFlags[slot];
        // Orbs are left out, so the item given life can never be the orb that is used up with it.
        if (!flags.IsWorn() && !flags.Has(SlotUnidentified) && !flags.Has(SlotCursed) &&
            member.Items[slot] != SpiritOrbItem) {
            // The slot travels with the row, because row numbers and slots part as soon as an item
            // is skipped.
            rows.push_back({ItemIn(game, member, slot).Name, slot});
        }
    }
    return rows;
}

bool CreateArtificialHuman(Game& game, CharacterRecord& donor, int slot) {
    // The record is built while the item is still in its slot. The item and the orb are taken only
    // once a place is found, which is what lets a full roster return without a loss.
    CharacterRecord* human = AddToRoster(game, HumanFrom(ItemIn(game, donor, slot)), FirstRosterSlot);
    if (!human) {
        game.Ui.ShowMessageBox("訓練場に空きがありません");
        return false;
    }
    EmptyItemSlot(game, donor, slot);
    RemovePartyItem(game, SpiritOrbItem);
    ShowBirth(game);
    // Written through the pointer into the roster, so no second step is needed to store the name.
    human->Name = AskForNewbornName(game);
    game.Ui.ShowMessageBox("我名は\r" + human->Name + CR + "今後ともよろしく・・・・", human->Name);
    return true;
}

} // namespace velmora
