/*
 * Turns an item record into display text, one string for each section of the page. ItemPageOf()
 * fills in the general sections for any reader and the others by level, where an empty optional
 * means that the reader cannot make the section out, as against a text that is merely blank.
 * AppraiseItem() guards the way in for a character, while a call without a level sees everything.
 */
#include "status/rules/item_page.h"

#include <algorithm>
#include <array>

#include "core/rules/code_names.h"
#include "core/rules/inventory.h"
#include "core/rules/text_format.h"

namespace velmora {
namespace {

// The lowest reader levels for the guarded sections, themselves included: at level 15 the classes
// show, at 14 they do not.
constexpr int LevelForSexAndAlignment = 6;
constexpr int LevelForClasses = 15;
constexpr int LevelForHandling = 25;
constexpr int LevelForAttack = 40;

// The order here is the order of the lines on the page.
constexpr std::array ListedRaces{RaceHuman, RaceElf,    RaceDwarf,  RaceGnome, RaceHobbit,
                                 RaceFairy, RaceDragon, RaceMutant, RaceDemon, RaceAngel};
constexpr std::array ListedSexes{SexMale, SexFemale};
constexpr std::array ListedAlignments{AlignLawful, AlignNeutral, AlignChaotic};
constexpr std::array ListedClasses{ClassFighter, ClassMage,  ClassPriest,    ClassThief, ClassBard,
                                   ClassOnmyoji, ClassSage,  ClassValkyrie,  ClassMonk,  ClassSamurai,
                                   ClassLord,    ClassNinja, ClassSpellsword};

std::string OnlyIf(bool applies, const std::string& text) {
    return applies ? text : "";
}

std::string NamesIn(auto mask, const auto& codes, auto nameOf) {
    std::string lines;
    for (const auto code : codes) {
        // The line break is added even for a code that the mask lacks, so a name keeps its line:
        // an item for women alone gives a blank line and then the name.
        lines += OnlyIf(mask.Has(code), nameOf(code)) + CR;
    }
    return lines;
}

std::string KindOf(const ItemRecord& item) {
    switch (item.Kind) {
    case KindMisc: return "アイテム";
    case KindEvent: return "イベント";
    default: return item.Kind >= KindWeapon && item.Kind <= KindTalisman ? ItemKindName(item.Kind) : "不明";
    }
}

std::string ReachOf(const ItemRecord& item) {
    constexpr std::array reaches{"短距離", "中距離", "長距離"};
    // Range counts from 1: a 2 gives the middle entry, while 0 or 4 gives a blank.
    return NumberRange(1, reaches.size()).Contains(item.Range) ? reaches.at(item.Range - 1) : "";
}

/// Mutants are a secret until the roster has one.
std::string RacesOf(const Game& game, const ItemRecord& item) {
    // A copy, so the item's own mask stays as it is. Taking the mutant out leaves its line blank,
    // not closed up.
    FlagSet<RaceCode> races = item.RaceMask;
    if (std::ranges::none_of(game.Characters(),
                             [](const CharacterRecord& character) { return character.Race == RaceMutant; })) {
        races.Remove(RaceMutant);
    }
    return NamesIn(races, ListedRaces, RaceName);
}

// The reach and the note on two hands keep their lines even when blank. The last note is for
// weapons: another item made for the off hand does not get it.
std::string HandlingOf(const ItemRecord& item) {
    return FullWidth("AC " + std::to_string(item.AcModifier)) + CR +
           FullWidth("回復 " + std::to_string(item.Regen)) + CR + ReachOf(item) + CR +
           OnlyIf(item.TwoHanded, "両手持ち") + CR +
           OnlyIf(item.OffHand && item.Kind == KindWeapon, "セカンダリー");
}

std::string AttackOf(const ItemRecord& item) {
    return FullWidth(item.MinHits) + "回攻撃" + CR + "ＳＴ " + FullWidth(item.StBonus) + CR +
           DiceNotation(item.DamageDice);
}

} // namespace

ItemPage ItemPageOf(const Game& game, const ItemRecord& item, Amount readerLevel) {
    const auto from = [&](int level, const std::string& text) {
        return readerLevel >= level ? std::optional(text) : std::nullopt;
    };
    return {
        .Name = item.Name,
        .Kind = KindOf(item),
        .Price = FullWidth(item.Price),
        .Curse = OnlyIf(item.Cursed, "呪われている"),
        .Spell = item.Spell >= 1 ? "ＭＰあり" : "ＭＰなし",
        .Power = item.Power >= 1 ? "ＳＰあり" : "ＳＰなし",
        .Races = RacesOf(game, item),
        .SexesAndAlignments =
            from(LevelForSexAndAlignment, NamesIn(item.SexMask, ListedSexes, SexName) + CR +
                                              NamesIn(item.AlignmentMask, ListedAlignments, AlignmentName)),
        .Classes = from(LevelForClasses, NamesIn(item.ClassMask, ListedClasses, ClassName)),
        .Handling = from(LevelForHandling, HandlingOf(item)),
        .Attack = from(LevelForAttack, AttackOf(item)),
    };
}

std::optional<ItemPage> AppraiseItem(Game& game, const CharacterRecord& appraiser, int slot) {
    const ItemRecord& item = ItemIn(game, appraiser, slot);
    if (appraiser.ItemFlags[slot].Has(SlotUnidentified)) {
        game.Ui.ShowMessageBox("識別されていません");
        return std::nullopt;
    }
    // Equal levels suffice. An appraiser of level 15 with an item of level 15 gets a page that has
    // the classes but not the handling.
    if (appraiser.Level < item.Level) {
        game.Ui.ShowMessageBox("鑑定できなかった・・・");
        return std::nullopt;
    }
    return ItemPageOf(game, item, appraiser.Level);
}

} // namespace velmora
