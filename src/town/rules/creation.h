// The making of a new character, step by step: race, alignment, sex, the bonus points with the class that
// they open, and the confirmation. No step can be taken back, and the roster is untouched until the last.

#pragma once

#include <string>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

enum class CreationStep { Race, Alignment, Sex, Class, Confirmation, Finished };

class Creation {
public:
    Creation(Game& game, std::string name);

    CreationStep Step() const { return step_; }
    /// What the present step asks, and the answers to it. The classes change as the points are spread.
    std::string Question() const;
    std::vector<Choice> Choices() const;
    /// Takes the value of one of the Choices() and goes on to the next step. A class has to wait until
    /// CanChooseClass().
    void Answer(int value);

    const AttributeValues& NewStats() const { return newStats_; }
    /// The points still to spread.
    int BonusPoints() const { return bonusPoints_; }
    /// Spends a point, as far as the race allows.
    void Raise(Attribute attribute);
    /// Takes a spent point back.
    void Lower(Attribute attribute);
    /// Whether every point is spent, and in a way that opens a class.
    bool CanChooseClass() const;

private:
    void ChooseRace(RaceCode race);
    void ChooseAlignment(AlignmentCode alignment);
    void ChooseSex(SexCode sex);
    void ChooseClass(ClassCode characterClass);
    void CreateCharacter();

    Game& game_;
    CreationStep step_ = CreationStep::Race;
    std::string newCharName_;
    RaceCode newRace_{};
    AlignmentCode newAlignment_{};
    SexCode newSex_{};
    ClassCode newClass_{};
    AttributeValues baseStats_{};
    AttributeValues newStats_{};
    int bonusPoints_ = 0;
};

} // namespace velmora
