/*
 * Drives character creation as a player would, one answer at a time, up to the record written to
 * the roster. Choose picks entries by caption from the current choices, while Raise and the Lower
 * calls move bonus points between the attributes. Begin scripts the six bonus dice, opens a
 * Creation and answers the first questions. Later rolls must be scripted before the answer that
 * triggers them. The ClassRequirements tests check the list of open classes directly, without a
 * Creation.
 */
#include "town/rules/creation.h"

#include "support/rules_test.h"
#include "town/rules/class_requirements.h"

namespace velmora {
namespace {

// Joining the captions lets one string comparison check both the content and the order of a list;
// an empty list gives an empty string.
std::string Captions(const std::vector<Choice>& choices) {
    std::string captions;
    for (const Choice& choice : choices) {
        captions += (captions.empty() ? "" : " ") + choice.Caption;
    }
    return captions;
}

// The choices are fetched again for each caption because an answer may move creation to its next
// step. ASSERT_NE needs a function returning void, and on failure it leaves only this helper, so
// the calling test runs on.
void Choose(Creation& creation, std::initializer_list<std::string> captions) {
    for (const std::string& caption : captions) {
        const std::vector<Choice> choices = creation.Choices();
        const auto found = std::ranges::find(choices, caption, &Choice::Caption);
        ASSERT_NE(found, choices.end()) << caption << " is not among " << Captions(choices);
        creation.Answer(found->Value);
    }
}

void Raise(Creation& creation, Attribute attribute, int times) {
    for (int i = 0; i < times; ++i) {
        creation.Raise(attribute);
    }
}

class CreationTest : public RulesTest {
protected:
    /// So many ten-sided dice that add up to the sum.
    void ScriptSum(int count, int sum) {
        // Each die takes an equal whole share of what is left, and the last die takes the rest: 43
        // over six dice gives 7, 7, 7, 7, 7, 8. The sum must lie between count and ten times
        // count, or a share would be no face of a ten-sided die.
        for (int left = count; left > 0; --left) {
            dice.Script({{sum / left, 10}});
            sum -= sum / left;
        }
    }

    // The default sum of 6 is six ones, which yields 5 bonus points.
    Creation Begin(std::initializer_list<std::string> answers, int bonusSum = 6) {
        ScriptSum(6, bonusSum);
        Creation creation(game, "新人");
        Choose(creation, answers);
        return creation;
    }
};

// With 18 everywhere no minimum stands in the way, so the lists differ by alignment and sex alone.
// Among the combinations tried, ワルキュリア appears only for the neutral woman and 魔剣士 only for the
// chaotic man.
TEST(ClassRequirements, AlignmentAndSexCloseClassesWhateverTheAttributes) {
    const AttributeValues gifted{{18, 18, 18, 18, 18, 18}};
    EXPECT_EQ(Captions(OpenClasses(gifted, AlignLawful, SexFemale)),
              "戦士 魔導士 僧侶 賢者 侍 ロード バード 武闘家");
    EXPECT_EQ(Captions(OpenClasses(gifted, AlignNeutral, SexFemale)),
              "戦士 魔導士 盗賊 ワルキュリア 侍 バード 陰陽師");
    EXPECT_EQ(Captions(OpenClasses(gifted, AlignNeutral, SexMale)), "戦士 魔導士 盗賊 侍 バード 陰陽師");
    EXPECT_EQ(Captions(OpenClasses(gifted, AlignChaotic, SexMale)),
              "戦士 魔導士 僧侶 盗賊 賢者 忍者 陰陽師 武闘家 魔剣士");
    EXPECT_EQ(Captions(OpenClasses(gifted, AlignChaotic, SexFemale)),
              "戦士 魔導士 僧侶 盗賊 賢者 忍者 陰陽師 武闘家");
}

// These values are the exact minimums for ロード, so reaching a minimum is enough. Taking one point
// from any single attribute must close the class.
TEST(ClassRequirements, EveryMinimumMustBeReached) {
    const AttributeValues least{{15, 11, 15, 12, 13, 13}};
    EXPECT_THAT(Captions(OpenClasses(least, AlignLawful, SexMale)), HasSubstr("ロード"));
    for (const Attribute attribute : AllAttributes) {
        AttributeValues lacking = least;
        --lacking[attribute];
        EXPECT_THAT(Captions(OpenClasses(lacking, AlignLawful, SexMale)), testing::Not(HasSubstr("ロード")));
    }
}

// The pairs sit on both sides of the steps. The largest jump is between 42 and 43, where the
// points go from 10 to 15.
TEST_F(CreationTest, BonusPointsFollowTheSumOfSixDice) {
    const std::pair<int, int> cases[]{{6, 5},   {19, 5},  {20, 6},  {25, 6},  {26, 7},  {29, 7},  {30, 8},
                                      {34, 8},  {35, 9},  {38, 9},  {39, 10}, {42, 10}, {43, 15}, {44, 15},
                                      {45, 16}, {47, 17}, {49, 18}, {50, 18}, {51, 19}, {60, 28}};
    for (const auto& [sum, points] : cases) {
        EXPECT_EQ(Begin({"人間", "中立", "男"}, sum).BonusPoints(), points) << sum;
    }
}

// A sum of 43 gives 15 points. Lowering St at its base does nothing, and of twelve raises only ten
// count, from 11 to the limit of 21; refused raises cost nothing. The fighter is then listed, but
// answering does not leave the class step while 5 points remain. Seven raises of Luck use up those
// five, taking it from 6 to 11, and lowering St hands one point back.
TEST_F(CreationTest, PointsStayBetweenTheBaseAndTheRacialLimitAndMustAllBeSpent) {
    Creation creation = Begin({"ドワーフ", "秩序", "男"}, 43);
    EXPECT_THAT(creation.Choices(), IsEmpty());
    creation.Lower(Attribute::St);
    Raise(creation, Attribute::St, 12);
    EXPECT_THAT(creation.NewStats(), ElementsAre(21, 5, 9, 11, 6, 6));
    Choose(creation, {"戦士"});
    EXPECT_EQ(creation.Step(), CreationStep::Class);

    Raise(creation, Attribute::Luck, 7);
    EXPECT_THAT(creation.NewStats(), ElementsAre(21, 5, 9, 11, 6, 11));
    EXPECT_TRUE(creation.CanChooseClass());
    creation.Lower(Attribute::St);
    EXPECT_EQ(creation.BonusPoints(), 1);
    EXPECT_FALSE(creation.CanChooseClass());
}

TEST_F(CreationTest, AnAngelPriestIsLawfulAndTakesTheLowestFreeSlot) {
    AddCharacter(game, "去る");
    AddCharacter(game, "残る");
    // Number falls back to its default here, which frees slot 1, while gold and experience are
    // left behind. The new record must not inherit them.
    game.Roster[1] = {.Gold = 9999, .Exp = 5};

    Creation creation = Begin({"天使", "女"});
    Raise(creation, Attribute::Pie, 5);
    dice.Script({{3, 5}});
    // The ten dice add up to 47 and the priest ends with 147 gold, so 100 comes on top of the
    // roll.
    ScriptSum(10, 47);
    // The rolls 5, 1, 5 teach nothing, so the three spells are tried again; 6, 2, 10 then teach
    // the first and third but not the second.
    dice.Script({{9, 15}, 5, 1, 5, 6, 2, 10, {1, 3}}); // Hit die, a pass with no spell, one with two, points.
    Choose(creation, {"僧侶", "はい"});

    const CharacterRecord& priest = game.Roster[1];
    EXPECT_EQ(priest.Name, "新人");
    EXPECT_EQ(priest.Alignment, AlignLawful);
    EXPECT_THAT(priest.Attributes(), ElementsAre(8, 7, 14, 8, 8, 11));
    EXPECT_THAT((std::array<Amount, 6>{priest.Number, priest.Level, priest.MaxLevel, priest.Exp, priest.Age,
                                       priest.Gold}),
                ElementsAre(1, 1, 1, 0, 15, 147));
    EXPECT_THAT((std::array{priest.HP, priest.MaxHP, priest.AC, priest.CurrentAC}),
                ElementsAre(17, 17, 9, 9));
    EXPECT_EQ(priest.Resist[ResLight], 100);
    EXPECT_TRUE(priest.SpellKnown(SchoolPriest, 1, 1) && priest.SpellKnown(SchoolPriest, 1, 3));
    EXPECT_FALSE(priest.SpellKnown(SchoolPriest, 1, 2));
    EXPECT_EQ(priest.SpellPoints(SchoolPriest, 1), 3);
    EXPECT_EQ(priest.MaxSpellPoints(SchoolPriest, 1), 3);
}

// The race settles the alignment, so Begin gets no answer for it. The 10 points from a sum of 42
// are spent exactly, 3 on Iq and 7 on Pie, since the class step demands it. Even with the highest
// rolls the mage points stop at 4, and the sage gets no priest points.
TEST_F(CreationTest, ADemonSageIsChaoticAndStartsWithAtMostFourPointsOfMageSpells) {
    Creation creation = Begin({"悪魔", "男"}, 42);
    Raise(creation, Attribute::Iq, 3);
    Raise(creation, Attribute::Pie, 7);
    dice.ThenAlways(ScriptedDice::HighestFraction);
    Choose(creation, {"賢者", "はい"});
    EXPECT_EQ(game.Roster[1].Alignment, AlignChaotic);
    EXPECT_EQ(game.Roster[1].SpellPoints(SchoolMage, 1), 4);
    EXPECT_EQ(game.Roster[1].SpellPoints(SchoolPriest, 1), 0);
}

// Refusing the last question still finishes creation, but no character reaches the roster.
TEST_F(CreationTest, DecliningKeepsNothing) {
    Creation creation = Begin({"ホビット", "秩序", "女"});
    Raise(creation, Attribute::Iq, 5);
    Choose(creation, {"魔導士", "いいえ"});
    EXPECT_EQ(creation.Step(), CreationStep::Finished);
    EXPECT_THAT(game.Characters(), IsEmpty());
}

} // namespace
} // namespace velmora
