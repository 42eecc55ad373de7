/*
 * Leads the player through the making of a character, one step at a time. Question and Choices
 * describe the current step, and Answer takes the value of a choice and moves on; there is no step
 * back. At the class step, Raise and Lower shift points between the bonus pool and the attributes
 * until CanChooseClass allows an answer. Nothing is enrolled in the game before the final yes.
 */
#include "town/rules/creation.h"

#include <array>
#include <utility>

#include "core/rules/code_names.h"
#include "core/rules/races.h"
#include "town/rules/class_requirements.h"
#include "town/rules/novice.h"

namespace velmora {
namespace {

// Sent out as the values of the last two choices and compared again in Answer.
enum Verdict { Keep, Discard };

constexpr std::array OfferedRaces{RaceHuman, RaceElf,    RaceDwarf, RaceGnome, RaceHobbit,
                                  RaceFairy, RaceDragon, RaceDemon, RaceAngel};

struct BonusBand {
    int UpToSum;
    int Points;
};

constexpr DiceRoll BonusDice{6, 10, 0};
constexpr std::array<BonusBand, 10> BonusBands{
    {{19, 5}, {25, 6}, {29, 7}, {34, 8}, {38, 9}, {42, 10}, {44, 15}, {46, 16}, {48, 17}, {50, 18}}};

// The bands must stay in rising order, since the first one that reaches the sum decides and its
// upper bound belongs to it. A sum of 30 is past 29 and within 34, so it gives 8 points. A sum of
// 53 lies beyond the table and gives 18 + 53 - 50 = 21.
int RollBonusPoints(Game& game) {
    const int sum = game.RollDice(BonusDice);
    for (const BonusBand& band : BonusBands) {
        if (sum <= band.UpToSum) {
            return band.Points;
        }
    }
    // Beyond the last band, every pip is worth a point.
    return BonusBands.back().Points + sum - BonusBands.back().UpToSum;
}

/// Two races go by other names here than elsewhere.
std::string OfferedRaceName(RaceCode race) {
    switch (race) {
    case RaceDemon: return "悪魔";
    case RaceAngel: return "天使";
    default: return RaceName(race);
    }
}

// Turns a list of codes into rows that carry the code as their value, so Answer can cast it back.
std::vector<Choice> Offer(const auto& codes, auto nameOf) {
    std::vector<Choice> choices;
    choices.reserve(codes.size());
    for (const auto code : codes) {
        choices.push_back({nameOf(code), static_cast<int>(code)});
    }
    return choices;
}

} // namespace

Creation::Creation(Game& game, std::string name) : game_(game), newCharName_(std::move(name)) {}

std::string Creation::Question() const {
    switch (step_) {
    case CreationStep::Race: return "種族を選んでください";
    case CreationStep::Alignment: return "属性を選んでください";
    case CreationStep::Sex: return "性別を選んでください";
    case CreationStep::Class: return "ボーナスを振り分けてください";
    case CreationStep::Confirmation: return "このキャラクターを使いますか？";
    case CreationStep::Finished: break;
    }
    return {};
}

std::vector<Choice> Creation::Choices() const {
    switch (step_) {
    case CreationStep::Race: return Offer(OfferedRaces, OfferedRaceName);
    case CreationStep::Alignment:
        return Offer(std::array{AlignLawful, AlignNeutral, AlignChaotic}, AlignmentName);
    case CreationStep::Sex: return Offer(std::array{SexMale, SexFemale}, SexName);
    case CreationStep::Class: return OpenClasses(newStats_, newAlignment_, newSex_);
    case CreationStep::Confirmation: return {{"はい", Keep}, {"いいえ", Discard}};
    case CreationStep::Finished: break;
    }
    return {};
}

// The value has to come from the Choices of the current step, because its meaning changes with the
// step: the same number can be a race, a sex or a verdict.
void Creation::Answer(int value) {
    switch (step_) {
    case CreationStep::Race: ChooseRace(static_cast<RaceCode>(value)); break;
    case CreationStep::Alignment: ChooseAlignment(static_cast<AlignmentCode>(value)); break;
    case CreationStep::Sex: ChooseSex(static_cast<SexCode>(value)); break;
    case CreationStep::Class: ChooseClass(static_cast<ClassCode>(value)); break;
    case CreationStep::Confirmation:
        if (value == Keep) {
            CreateCharacter();
        }
        // Reached by yes and no alike; after a no the character is simply dropped.
        step_ = CreationStep::Finished;
        break;
    case CreationStep::Finished: break;
    }
}

// Raise and Lower move one point at a time, so the attributes and the pool together always keep
// the same total. With an empty pool or at the race's limit the call does nothing.
void Creation::Raise(Attribute attribute) {
    const int limit = RaceAttributeLimit(newRace_, attribute, AttributeLimit::Normal, newSex_);
    if (bonusPoints_ > 0 && newStats_[attribute] < limit) {
        ++newStats_[attribute];
        --bonusPoints_;
    }
}

void Creation::Lower(Attribute attribute) {
    // The race's base value is the floor, so only points added by Raise can be taken back.
    if (newStats_[attribute] > baseStats_[attribute]) {
        --newStats_[attribute];
        ++bonusPoints_;
    }
}

bool Creation::CanChooseClass() const {
    // Spending every point is not enough: if the result opens no class, the points must be spread
    // differently first.
    return bonusPoints_ == 0 && !OpenClasses(newStats_, newAlignment_, newSex_).empty();
}

void Creation::ChooseRace(RaceCode race) {
    newRace_ = race;
    // Set before the races with a fixed alignment are handled. For those, ChooseAlignment moves
    // straight on to the sex, and setting the step afterwards would bring the skipped question
    // back.
    step_ = CreationStep::Alignment;
    if (race == RaceDemon) {
        ChooseAlignment(AlignChaotic);
    } else if (race == RaceAngel) {
        ChooseAlignment(AlignLawful);
    }
}

void Creation::ChooseAlignment(AlignmentCode alignment) {
    newAlignment_ = alignment;
    step_ = CreationStep::Sex;
}

void Creation::ChooseSex(SexCode sex) {
    newSex_ = sex;
    // Rolled once per creation, as no later step leads back here.
    bonusPoints_ = RollBonusPoints(game_);
    // Waits for the sex, which the base values depend on. Both sets start equal, so Lower has
    // nothing to take until Raise has added something.
    newStats_ = baseStats_ = RaceBaseAttributes(newRace_, sex).value_or(AttributeValues{});
    step_ = CreationStep::Class;
}

void Creation::ChooseClass(ClassCode characterClass) {
    // An answer that comes while points are left is ignored, and the step stays where it is.
    if (CanChooseClass()) {
        newClass_ = characterClass;
        step_ = CreationStep::Confirmation;
    }
}

void Creation::CreateCharacter() {
    // Holds the player's answers and a highest level of 1. Level, age and hit points are still at
    // their defaults when the record goes to EnrolNovice.
    CharacterRecord applicant{.Name = newCharName_,
                              .MaxLevel = 1,
                              .Race = newRace_,
                              .Class = newClass_,
                              .Sex = newSex_,
                              .Alignment = newAlignment_};
    applicant.SetAttributes(newStats_);
    EnrolNovice(game_, applicant);
}

} // namespace velmora
