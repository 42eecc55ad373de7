/*
 * Checks what a granted wish does to the party and what it costs the caster. Wish looks a wish up
 * by its caption, scripts the answer to the question of whom it is for, and passes its value to
 * GrantWish with the hero as caster. A test may grant several wishes in a row, so their costs add
 * up on the same hero.
 */
#include "status/rules/wishes.h"

#include "core/rules/experience.h"
#include "status/rules/camp_test.h"

namespace velmora {
namespace {

class Wishing : public CampRulesTest {
protected:
    Wishing() {
        // Level 30 leaves enough levels to pay for the several wishes of one test.
        dice.ThenSeeded(1);
        hero.Level = 30;
        hero.SpellKnown(SchoolPriest, 9, 4) = true;
    }

    // The caption must match exactly: for an unknown one the index equals the size of the list,
    // and at() throws. An empty member stands for a question left unanswered.
    CampSequel Wish(const std::string& caption, std::optional<int> member = AllyIndex) {
        const std::vector<Choice> wishes = WishChoices();
        ui.Selections = {member};
        return GrantWish(
            game, maze, hero,
            wishes.at(std::ranges::find(wishes, caption, &Choice::Caption) - wishes.begin()).Value);
    }
};

TEST_F(Wishing, CostsALevelTheSpellAndTheCastersLifeUnlessNobodyIsChosen) {
    // Backing out of the choice must leave the hero untouched, so this comes before the wish that
    // is paid for.
    Wish("若返らせる", std::nullopt);
    EXPECT_EQ(hero.Level, 30);
    EXPECT_TRUE(hero.Status.IsEmpty());
    Wish("若返らせる");
    EXPECT_EQ(ally.Age, 19);
    EXPECT_EQ(hero.Level, 29);
    EXPECT_EQ(hero.Status, StatusDead);
    EXPECT_FALSE(hero.SpellKnown(SchoolPriest, 9, 4));
}

TEST_F(Wishing, ForThePartyPassesOverTheSickAndTheCasterExceptForTheCure) {
    CharacterRecord& patient = AddMember(game, "カイ");
    patient.Status = {StatusSick, StatusCursed};
    for (CharacterRecord& member : game.Members()) {
        member.HP = 1;
        member.MaxSpellPoints(SchoolPriest, 9) = 4;
    }
    Wish("全員のＨＰ回復");
    Wish("全員のＭＰを回復");
    // The cure comes last, because it takes away the sickness for which the other two wishes pass
    // over the patient. It leaves the curse, and it clears the caster's status too.
    Wish("全員の状態を回復");
    for (const CharacterRecord& member : game.Members()) {
        EXPECT_EQ(member.HP, &member == &ally ? 20 : 1);
        EXPECT_EQ(member.SpellPoints(SchoolPriest, 9), &member == &ally ? 4 : 0);
        EXPECT_EQ(member.Status, &member == &patient ? StatusCursed : StatusFlags{});
    }
}

TEST_F(Wishing, RaisesTheAttributeThatItNames) {
    for (const auto& [caption, attribute] : {std::pair{"力を上げる", Attribute::St},
                                             {"知恵を上げる", Attribute::Iq},
                                             {"信仰心を上げる", Attribute::Pie},
                                             {"生命力を上げる", Attribute::Vit},
                                             {"素早さを上げる", Attribute::Agi},
                                             {"運を上げる", Attribute::Luck}}) {
        // The wishes add up on one ally, but each names another attribute, so each goes from 10 to
        // 11.
        Wish(caption);
        EXPECT_EQ(ally[attribute], 11) << caption;
    }
}

TEST_F(Wishing, ForAnotherRaceOrAlignmentStripsTheMemberAndStartsItsLevelOver) {
    ItemRecord& mail = DefineItem(game, 1, "鎧", KindArmor);
    // DefineItem lets everyone use an item, so the change to elf is what makes this armour
    // unusable.
    mail.RaceMask = RaceHuman;
    mail.AcModifier = -6;
    Carry(game, ally, 1, BodyArmor);
    ally.Level = 5;
    Wish("属性を混沌にする");
    Wish("種族をエルフにする");
    EXPECT_EQ(ally.Alignment, AlignChaotic);
    // A member of level 5 falls back to the experience at which that level begins, counted for the
    // new race.
    EXPECT_EQ(ally.Exp, ExpForNextLevel(4, ClassFighter, RaceElf));
    EXPECT_EQ(ally.ItemFlags[1], SlotUnusable);
    EXPECT_EQ(ally.CurrentAC, 12);
    EXPECT_THAT(ui.TakeMessages().back(), HasSubstr("装備をやり直して"));
}

TEST_F(Wishing, ForTheCastleLeadsToFloorOneButNotFromFloors14To17) {
    for (const auto& [from, to] : {std::pair{13, 1}, {14, 14}, {17, 17}, {18, 1}}) {
        PutPartyAt(from, {5, 5});
        EXPECT_EQ(Wish("城に帰還する"), to == 1 ? CampSequel::PartyMoved : CampSequel::None);
        EXPECT_EQ(game.CurrentFloor, to);
        EXPECT_EQ(ally.Location, to);
    }
    // Four wishes took four levels, 30 - 4 = 26, so the two that moved nobody were paid for as
    // well.
    EXPECT_EQ(hero.Level, 26);
}

} // namespace
} // namespace velmora
