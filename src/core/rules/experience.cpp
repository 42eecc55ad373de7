/*
 * Works out experience thresholds per class and race, and applies the loss of levels.
 * ExpForNextLevel is the base of the rest: the start of a level is the threshold of the level
 * below it, and a level is due once Exp reaches the threshold of the present one. DrainLevels uses
 * the same figures to set Exp back, then rolls the losses in hit points and attributes round by
 * round. Those losses come from a die chosen by class and sized by vitality, whose result picks a
 * row of a table.
 */
#include "core/rules/experience.h"

#include <algorithm>
#include <array>

#include "core/rules/classes.h"
#include "core/rules/races.h"

namespace velmora {
namespace {

constexpr int TabledLevels = 20;

/// Beyond the table a level takes Base + (level − BaseLevel) × Step. Base is not always the table's last
/// value (mage, thief, sage, ninja); characters have been levelled by these figures, so they stay.
struct ExpCurve {
    ClassCode Class;
    // Entry 0 is the total that ends level 1, so level n is found at n - 1.
    std::array<int, TabledLevels> ToPass;
    int Base;
    int Step;
    // The level from which the steps are counted. The ninja's Base is its entry for level 15, so
    // its level 21 takes 1794434 + 6 × 813930 = 6678014.
    int BaseLevel = TabledLevels;
};

// Searched by Class, so the order of the curves is free. A class without a curve gets a threshold
// of 0 and never gains a level.
constexpr std::array ExpCurves{
    ExpCurve{
        .Class = ClassFighter,
        .ToPass = {1000,   2500,   5000,   13000,   35000,   85034,   133040,  190900,  266005,  366002,
                   501001, 674056, 900012, 1189011, 1553016, 1950123, 2409554, 2905412, 3450023, 4034033},
        .Base = 4034033,
        .Step = 600495},
    ExpCurve{
        .Class = ClassMage,
        .ToPass = {900,    2300,   4500,   12000,   31000,   80034,   140040,  200900,  286005,  386002,
                   521001, 704056, 950012, 1259016, 1621231, 2040123, 2509401, 3025990, 3590776, 4243354},
        .Base = 4244033,
        .Step = 662933},
    ExpCurve{
        .Class = ClassPriest,
        .ToPass = {1200,   2600,   5100,   14000,   35000,   85034,   133040,  190900,  266005,  366002,
                   501001, 674056, 900012, 1189016, 1521231, 1940123, 2409044, 2995202, 3575630, 4204033},
        .Base = 4204033,
        .Step = 640594},
    ExpCurve{
        .Class = ClassThief,
        .ToPass = {800,    2000,   4000,   10000,   30000,   78034,   103040,  150900,  216005,  316002,
                   451001, 604056, 800012, 1059016, 1321231, 1650123, 2029110, 2445412, 2915427, 3424093},
        .Base = 4204033,
        .Step = 536934},
    ExpCurve{
        .Class = ClassSage,
        .ToPass = {1500,   3000,   6500,    15500,   42000,   90034,   140040,  220900,  306063,  406044,
                   551032, 747056, 1000819, 1309016, 1721221, 2240123, 2834214, 3442323, 4120234, 4850932},
        .Base = 4830932,
        .Step = 809404},
    ExpCurve{
        .Class = ClassBard,
        .ToPass = {1000,   2400,   4600,   14000,   33000,   82039,   144930,  204920,  294029,  383049,
                   520933, 710934, 951093, 1264983, 1629093, 2079504, 2519033, 3034039, 3594049, 4259303},
        .Base = 4259303,
        .Step = 669830},
    ExpCurve{
        .Class = ClassValkyrie,
        .ToPass = {1100,   2650,   5000,   13400,   36800,   85034,   133040,  190900,  276005,  379002,
                   521001, 704056, 950012, 1289016, 1641231, 2020123, 2499401, 3005302, 3590400, 4273354},
        .Base = 4273354,
        .Step = 699094},
    ExpCurve{
        .Class = ClassSamurai,
        .ToPass = {1300,   2600,   5500,   14000,   36700,   87034,   139040,  199999,  271543,  388777,
                   539195, 699940, 985000, 1299016, 1670034, 2120123, 2584394, 3100393, 3749220, 4444930},
        .Base = 4444930,
        .Step = 717033},
    ExpCurve{
        .Class = ClassLord,
        .ToPass = {1350,   2700,   5500,   13500,   37000,   87034,   139040,  199999,  271543,  388777,
                   540001, 710056, 999101, 1300001, 1705554, 2140123, 2634394, 3159675, 3803849, 4502348},
        .Base = 4502348,
        .Step = 739201},
    ExpCurve{
        .Class = ClassNinja,
        .ToPass = {1800,   4000,   7000,    15500,   44444,   91220,   140921,  233904,  333202,  450443,
                   589033, 767043, 1020819, 1359016, 1794434, 2260123, 2840394, 3459393, 4150432, 4890494},
        .Base = 1794434,
        .Step = 813930,
        .BaseLevel = 15},
    ExpCurve{
        .Class = ClassSpellsword,
        .ToPass = {1150,   2700,   5100,   13800,   37000,   86034,   138040,  192600,  262005,  384432,
                   529031, 720011, 969653, 1300551, 1687243, 2090723, 2529506, 3000293, 3590400, 4305034},
        .Base = 4305034,
        .Step = 708030},
    ExpCurve{
        .Class = ClassOnmyoji,
        .ToPass = {900,    2450,   4500,   13000,   32000,   80939,   143003,  204403,  290394,  389203,
                   520049, 710009, 951182, 1264940, 1620492, 2053303, 2503943, 3020393, 3575940, 4220393},
        .Base = 4220393,
        .Step = 661920},
    ExpCurve{
        .Class = ClassMonk,
        .ToPass = {1300,   2600,   5300,   13500,   35904,   87034,   130765,  197049,  270494,  386049,
                   528393, 685043, 970955, 1284032, 1658690, 2104933, 2560594, 3100003, 3739034, 4404939},
        .Base = 4404939,
        .Step = 780933},
};

// A vitality of 12 rolls 1d8+1, 1d12, 1d14 or 1d13, depending on the class. The higher the result,
// the heavier the loss tends to be.
int RollDrainDie(Game& game, const CharacterRecord& character) {
    switch (TraitsOf(character.Class).Drain) {
    case DrainDie::TwoThirdsOfVitality: return game.RollDice(1, RoundDown(character.Vit / 1.5), 1);
    case DrainDie::Vitality: return game.RollDice(1, character.Vit);
    case DrainDie::VitalityPlusTwo: return game.RollDice(1, character.Vit + 2);
    // Leaves the switch for the shared return below, which also gives the function a result for a
    // value outside the enumerators.
    case DrainDie::VitalityPlusOne: break;
    }
    return game.RollDice(1, character.Vit + 1);
}

// UpToRoll is inclusive, and the first row that reaches the roll is taken, so the rows must stay
// in ascending order.
struct DrainLoss {
    int UpToRoll;
    DiceRoll HitPoints;
};

/// A roll of exactly 5 does cost more than one of 6 to 9.
constexpr std::array DrainLosses{
    DrainLoss{.UpToRoll = 4, .HitPoints = {.Addend = 1}},
    DrainLoss{.UpToRoll = 5, .HitPoints = {.Addend = 5}},
    DrainLoss{.UpToRoll = 7, .HitPoints = {.Addend = 2}},
    DrainLoss{.UpToRoll = 9, .HitPoints = {.Addend = 3}},
    DrainLoss{.UpToRoll = 10, .HitPoints = {1, 5, 1}},
    DrainLoss{.UpToRoll = 12, .HitPoints = {2, 8, 2}},
    DrainLoss{.UpToRoll = 15, .HitPoints = {3, 8, 3}},
    DrainLoss{.UpToRoll = 18, .HitPoints = {4, 8, 4}},
    DrainLoss{.UpToRoll = 21, .HitPoints = {5, 8, 5}},
};

int RollDrainedHitPoints(Game& game, const CharacterRecord& character) {
    const int roll = RollDrainDie(game, character);
    for (const DrainLoss& loss : DrainLosses) {
        // A roll of 11 passes the row for 10 and stops at the one for 12: 2d8+2, a loss of 4 to
        // 18.
        if (roll <= loss.UpToRoll) {
            return game.RollDice(loss.HitPoints);
        }
    }
    // From 22 on, each further point adds a die while the addend stays at 5: 22 loses 6d8+5, 23
    // loses 7d8+5.
    return game.RollDice(roll - 16, 8, 5);
}

} // namespace

Amount ExpForNextLevel(Amount level, ClassCode characterClass, RaceCode race) {
    const auto* curve = std::ranges::find(ExpCurves, characterClass, &ExpCurve::Class);
    // The check on level also protects the table, since level 0 would read the entry before the
    // first.
    if (curve == ExpCurves.end() || level < 1) {
        return 0;
    }
    // Level 20 still reads the last entry. A fighter's level 21 takes 4034033 + 1 × 600495 =
    // 4634528, before the race's factor.
    const Amount exp = level <= TabledLevels ? curve->ToPass[level - 1]
                                             : curve->Base + (level - curve->BaseLevel) * curve->Step;
    // The factor applies to the whole total, not to the step from the level before; a result
    // halfway between two whole numbers goes to the even one.
    return RoundHalfEven(static_cast<double>(exp) * TraitsOf(race).ExpFactor);
}

Amount ExpOfPresentLevel(const CharacterRecord& character) {
    // Level 1 asks for level 0 and so begins at 0; a fighter's level 3 begins at 2500 times the
    // race's factor.
    return ExpForNextLevel(character.Level - 1, character.Class, character.Race);
}

bool IsLevelUpDue(const CharacterRecord& character) {
    // Without a curve each threshold is 0, which Exp would meet at every level, and a loop that
    // gains levels while one is due would not end.
    const bool hasCurve = ExpForNextLevel(1, character.Class, character.Race) > 0;
    // Level 0 has a threshold of 0, so a character there is due at once. Negative levels would get
    // the same 0 and are kept out.
    return hasCurve && character.Level >= 0 &&
           character.Exp >= ExpForNextLevel(character.Level, character.Class, character.Race);
}

void DrainLevels(Game& game, CharacterRecord& character, int levels) {
    character.Level = std::max<Amount>(character.Level - levels, 1);
    // Experience beyond the start of the new level is lost: a level 10 drained by 3 is left at
    // level 7 with the total that ended level 6.
    character.Exp = ExpOfPresentLevel(character);
    // Counts the levels asked for, not those lost: a level 2 drained by 4 stops at level 1 but
    // goes through four rounds of losses.
    for (int drained = 0; drained < levels; ++drained) {
        character.MaxHP = std::max<Amount>(character.MaxHP - RollDrainedHitPoints(game, character), 1);
        // Hit points are only cut to the new maximum, never raised, so a character at 0 stays
        // there.
        character.HP = std::min(character.HP, character.MaxHP);
        for (const Attribute attribute : AllAttributes) {
            // Each attribute has its own chance of one in five. The die is rolled before the check
            // for 0, so an attribute already at 0 uses up a roll too.
            if (game.RollDice(1, 5) == 1 && character[attribute] > 0) {
                --character[attribute];
            }
        }
    }
}

} // namespace velmora
