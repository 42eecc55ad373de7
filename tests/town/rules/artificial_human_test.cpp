/*
 * Turns a spirit orb and one carried item into a new roster character and checks what the item
 * decides about it. Create queues the name answers, gives the donor the orb and then item 1, and
 * passes on the second Carry's result as the item to animate. The item reference is the live table
 * record, so a test must edit it before calling Create. Success puts the new character at roster
 * slot 7 or later and empties the donor's two slots.
 */
#include "town/rules/artificial_human.h"

#include "core/rules/inventory.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

class ArtificialHuman : public RulesTest {
protected:
    bool Create(std::deque<std::string> names) {
        ui.TextAnswers = std::move(names);
        Carry(game, donor, SpiritOrbItem);
        return CreateArtificialHuman(game, donor, Carry(game, donor, 1));
    }

    CharacterRecord& donor = AddMember(game, "アル");
    ItemRecord& item = DefineItem(game, 1, "盾", KindShield);
};

TEST_F(ArtificialHuman, ItsValuesComeFromTheItem) {
    item.StBonus = -2;
    item.AcModifier = -3;
    item.DamageDice.Count = -4;
    item.MinHits = 25;
    item.Regen = -1;
    item.UseBreakChance = 7;
    // The empty answer is accepted as it stands, and the character is then called シード.
    ASSERT_TRUE(Create({""}));

    const CharacterRecord& human = game.Roster[7];
    EXPECT_EQ(human.Number, 7);
    EXPECT_EQ(human.Race, RaceMutant);
    EXPECT_THAT((std::array<int, 6>{human.St, human.Iq, human.Pie, human.Vit, human.Agi, human.Luck}),
                ElementsAre(8, 13, 13, 14, 35, 9));
    EXPECT_EQ(human.MaxHP, 107);
    EXPECT_EQ(human.Resist[ResConfusion], 100);
    EXPECT_EQ(ui.TakeMessages().back(), "[シード] 我名は\rシード\r今後ともよろしく・・・・");
    EXPECT_THAT(FilledSlots(donor), IsEmpty());
}

TEST_F(ArtificialHuman, ItsClassComesFromTheKindAndAWeaponsUnknownName) {
    struct Case {
        ItemKind Kind;
        const char* UnknownName;
        ClassCode Class;
        SexCode Sex = SexMale;
    };
    int slot = 7;
    // For a weapon the unknown name decides: a name with both 槍 and 刀 gives a samurai, not a
    // valkyrie. For other kinds the name does not matter, so boots named 刀 give a ninja.
    for (const Case& expected : {Case{KindWeapon, "長い槍", ClassValkyrie, SexFemale},
                                 {KindWeapon, "槍と刀", ClassSamurai},
                                 {KindWeapon, "剣", ClassFighter},
                                 {KindBoots, "刀", ClassNinja},
                                 {KindTalisman, "聖剣", ClassFighter}}) {
        item.Kind = expected.Kind;
        item.UnknownName = expected.UnknownName;
        // The donor is also called アル, so a name already in use is no reason to refuse. Each pass
        // fills one more roster slot, which is why slot moves on with it.
        ASSERT_TRUE(Create({"アル"}));
        EXPECT_EQ(game.Roster[slot].Class, expected.Class) << expected.UnknownName;
        EXPECT_EQ(game.Roster[slot++].Sex, expected.Sex) << expected.UnknownName;
    }
}

TEST_F(ArtificialHuman, ANameThatCannotBeSavedIsAskedForAgain) {
    ASSERT_TRUE(Create({std::string(51, 'x'), "😀", "イヴ"}));
    EXPECT_EQ(game.Roster[7].Name, "イヴ");
}

TEST_F(ArtificialHuman, TheFirstSixSlotsAreNoRoomForIt) {
    // A number alone marks a slot as taken. Some of the first six stay free here, and creation
    // must still fail and leave the orb and item in slots 1 and 2.
    for (const int slot : NumberRange(7, RosterSize)) {
        game.Roster[slot].Number = slot;
    }
    EXPECT_FALSE(Create({}));
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("訓練場に空きがありません"));
    EXPECT_THAT(FilledSlots(donor), ElementsAre(1, 2));
}

TEST_F(ArtificialHuman, WornCursedAndUnidentifiedItemsAndOrbsAreNotOffered) {
    // The orb takes slot 1, so the four flagged shields land in slots 2 to 5. Only the unusable
    // one, in slot 5, may be offered, and the choice carries its slot number.
    Carry(game, donor, SpiritOrbItem);
    for (const ItemSlotFlags flags :
         {ItemSlotFlags{BodyOffHand}, {SlotCursed}, {SlotUnidentified}, {SlotUnusable}}) {
        Carry(game, donor, 1, flags);
    }
    EXPECT_THAT(ListItemsToAnimate(game, donor), ElementsAre(Choice{"盾", 5}));
}

} // namespace
} // namespace velmora
