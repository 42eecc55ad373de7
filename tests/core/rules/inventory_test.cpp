/*
 * Checks what carried items do to a character and how they are found, offered and moved. Items are
 * defined in the tables first and then given to a character, whose armour class, resistances and
 * other totals are compared before and after a change. Slots are counted from 1, and an item's
 * flags belong to its slot.
 */
#include "core/rules/inventory.h"

#include "core/rules/equipment_stats.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

using Inventory = RulesTest;

TEST_F(Inventory, GearThatIsGoneStopsCountingButASpellOnTheArmourClassStays) {
    ItemRecord& mail = DefineItem(game, 1, "鎧", KindArmor);
    mail.AcModifier = -4;
    mail.Regen = 2;
    mail.Resist[ResMagic] = 50;
    mail.WardMask = MonsterUndead;
    DefineItem(game, 2, "兜", KindHelmet).AcModifier = -1;
    CharacterRecord& elf = AddMember(game, "A");
    elf.Race = RaceElf;
    Carry(game, elf, 1, {BodyArmor, SlotCursed});
    Carry(game, elf, 2, BodyHelm);
    EXPECT_EQ(elf.AC, 7);
    EXPECT_EQ(elf.Resist[ResMagic], 50);

    // Stands for a spell, which lowers the current value alone, from 7 to 5. When the mail's four
    // points go, both values rise by four to 11 and 9, so the gap of two stays.
    elf.CurrentAC -= 2;
    RemovePartyItem(game, 1);
    EXPECT_EQ(elf.ItemFlags[1], ItemSlotFlags{});
    EXPECT_THAT((std::array{elf.AC, elf.CurrentAC}), ElementsAre(11, 9));
    EXPECT_THAT((std::array{elf.Regen, elf.Resist[ResMagic]}), ElementsAre(0, 3));
    EXPECT_TRUE(elf.WardMask.IsEmpty());
}

TEST_F(Inventory, EveryFilledSlotIsOfferedEvenOneWhoseItemHasNoName) {
    CharacterRecord& hero = AddMember(game, "A");
    EXPECT_EQ(SelectCharacterItem(game, hero), std::nullopt);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("アイテムを持っていません"));

    DefineItem(game, 1, "剣");
    DefineItem(game, 2, "").UnknownName = "";
    Carry(game, hero, 1, SlotUnidentified);
    Carry(game, hero, 2);
    Carry(game, hero, 1);
    ui.Selections = {2};
    // The answer is a slot, not an item number: item 1 is offered twice, for slots 1 and 3, with a
    // question mark where it is unidentified.
    EXPECT_EQ(SelectCharacterItem(game, hero), 2);
    EXPECT_THAT(ui.Offered, ElementsAre(Choice{"?剣", 1}, Choice{"", 2}, Choice{"剣", 3}));
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("アイテムを選んでください"));
}

TEST_F(Inventory, ANinjaIsBestArmouredBare) {
    DefineItem(game, 1, "服", KindArmor).AcModifier = -1;
    CharacterRecord& ninja = AddMember(game, "A", ClassNinja);
    ninja.Level = 30;
    Carry(game, ninja, 1, {BodyArmor, SlotUnidentified});
    EXPECT_EQ(ninja.AC, 9);

    game.PartyEffects = {PartyEffectProtect, PartyEffectProtectStrong};
    // Taking the armour off clears its worn flag but leaves it unidentified. Bare, the ninja goes
    // from 9 to -2, and the two party effects lower the current value by five more, to -7.
    ResetEquipmentStats(ninja, WornItems::TakeOff);
    RecalcEquipment(game, ninja);
    EXPECT_THAT((std::array{ninja.AC, ninja.CurrentAC}), ElementsAre(-2, -7));
    EXPECT_EQ(ninja.ItemFlags[1], SlotUnidentified);

    // The bonus grows with the level, but the armour class stops at -255.
    ninja.Level = 3000;
    RefreshEquipmentStats(game, ninja);
    EXPECT_EQ(ninja.AC, -255);
}

TEST_F(Inventory, AnItemIsUnusableWhenAnyOneMaskDoesNotFit) {
    const CharacterRecord& man = AddCharacter(game, "A");
    std::vector<ItemRecord> items(5, DefineItem(game, 1, "剣"));
    // Items 1 to 4 each differ from the first in one mask, which shuts this character out.
    items[1].ClassMask = ClassMage;
    items[2].SexMask = SexFemale;
    items[3].AlignmentMask = {AlignLawful, AlignChaotic};
    items[4].RaceMask = RaceElf;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(CannotEquipFlag(man, items[i]).Has(SlotUnusable), i > 0) << i;
    }
}

TEST_F(Inventory, OnePassOfCompactingClosesOneOfTwoNeighbouringGaps) {
    CharacterRecord& hero = AddCharacter(game, "A");
    PutItem(game, hero, 1, 7);
    PutItem(game, hero, 4, 8, SlotUnidentified);
    // Slots 2 and 3 are empty. The item in slot 4 moves to 3 in this pass and reaches 2 in the
    // next, with its flags.
    CompactItemSlots(hero);
    EXPECT_THAT(FilledSlots(hero), ElementsAre(1, 3));
    CompactItemSlots(hero);
    EXPECT_THAT(FilledSlots(hero), ElementsAre(1, 2));
    EXPECT_EQ(hero.ItemFlags[2], SlotUnidentified);
}

TEST_F(Inventory, SearchesCoverThePartyOrTheWholeRoster) {
    CharacterRecord& full = AddMember(game, "A");
    for (const int slot : ItemSlots) {
        PutItem(game, full, slot, 1);
    }
    Carry(game, AddCharacter(game, "Resting"), 2);
    EXPECT_FALSE(FindFreeItemSlot(game));
    // The 0 in the list stands for no item and does not count as missing. Item 2 is held by
    // someone outside the party, so it is found just in the whole roster.
    EXPECT_TRUE(AnyItemMissing(game, std::array{1, 0, 2}));
    EXPECT_FALSE(AnyItemMissing(game, std::array{1, 0, 2}, Holders::WholeRoster));
    const CharacterRecord& second = AddMember(game, "B");
    EXPECT_EQ(&FindFreeItemSlot(game)->Member, &second);
}

} // namespace
} // namespace velmora
