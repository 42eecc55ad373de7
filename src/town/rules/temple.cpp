/*
 * Lists, prices and carries out the temple's treatments. TempleFee is the one source of the price:
 * the rows show it and TreatAtTemple charges it. A treatment handles one trouble, with the maze
 * first, then death or ashes, then a single affliction, so a patient with several has to come back
 * and pay again.
 */
#include "town/rules/temple.h"

#include <algorithm>
#include <array>

#include "core/rules/code_names.h"
#include "core/rules/cures.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

constexpr Amount RescueFeePerFloor = 100;
constexpr Amount HighestRescueFee = 100'000;

struct Rate {
    StatusFlag Affliction;
    int GoldPerLevel;
};

/// The first that applies sets the fee. This is not the order of treatment, so a paralysed corpse is raised
/// at the rate of paralysis.
constexpr std::array Rates{
    Rate{.Affliction = StatusParalyzed, .GoldPerLevel = 100},
    Rate{.Affliction = StatusStoned, .GoldPerLevel = 500},
    Rate{.Affliction = StatusDead, .GoldPerLevel = 250},
    Rate{.Affliction = StatusAshes, .GoldPerLevel = 1000},
    Rate{.Affliction = StatusSick, .GoldPerLevel = 500},
    Rate{.Affliction = StatusFly, .GoldPerLevel = 1000},
    Rate{.Affliction = StatusCarrot, .GoldPerLevel = 700},
};

// Death and ashes are missing because Raise deals with them. A patient both stoned and paralysed
// pays the rate of paralysis, yet is cured of stoning first.
constexpr std::array CureOrder{StatusStoned, StatusParalyzed, StatusSick, StatusCarrot, StatusFly};

bool IsInMaze(const CharacterRecord& character) {
    return character.Location > LocationFree;
}

/// The condition has two characters' room, and may run on into the blanks before the fee.
std::string PatientRow(const CharacterRecord& patient) {
    // The maze hides the status here, just as it overrides the status in the fee.
    const std::string condition = IsInMaze(patient) ? "地下" : StatusName(patient.Status);
    return FullWidth(AlignLeft(patient.Name, 10) + " " +
                     AlignRight(AlignClassAbbrev(patient.Alignment, patient.Class), 5) + " " +
                     AlignLeft(AlignRight(condition, 2), 4) + AlignRight(TempleFee(patient), 9));
}

void Raise(Game& game, CharacterRecord& patient) {
    // Only a roll of 1 or less fails, so a higher vitality makes a failure rarer.
    if (game.RollDice(1, patient.Vit) > 1) {
        game.Ui.ShowMessageBox(ResText(Text::Recovered));
        RestoreToLife(patient);
    } else if (patient.Status.Has(StatusAshes)) {
        // The message comes before the erasing, while the record still has its name.
        game.Ui.ShowMessageBox(patient.Name + ResText(Text::Subject) + ResText(Text::Vanished));
        EraseCharacter(patient);
    } else {
        game.Ui.ShowMessageBox(patient.Name + ResText(Text::TurnedToAshes));
        // This replaces the whole status, so any other affliction goes with it. A second failure
        // then finds the ashes and erases the character.
        patient.Status = StatusAshes;
    }
}

void CureOneAffliction(Game& game, CharacterRecord& patient) {
    for (const StatusFlag affliction : CureOrder) {
        if (patient.Status.Has(affliction)) {
            game.Ui.ShowMessageBox(ResText(Text::Recovered));
            patient.Status.Remove(affliction);
            return;
        }
    }
}

} // namespace

Amount TempleFee(const CharacterRecord& patient) {
    if (IsInMaze(patient)) {
        // The location serves as the floor number: floor 5 costs 500, and from 1000 upwards the
        // fee stays at 100,000.
        return std::min(RescueFeePerFloor * patient.Location, HighestRescueFee);
    }
    // A dead patient of level 5 pays 1250, but only 500 if paralysed as well, since paralysis
    // stands first in the table.
    for (const Rate& rate : Rates) {
        if (patient.Status.Has(rate.Affliction)) {
            return rate.GoldPerLevel * patient.Level;
        }
    }
    return 0;
}

std::vector<Choice> TempleRows(const Game& game) {
    std::vector<Choice> rows;
    for (const CharacterRecord& character : game.Characters()) {
        if (IsInMaze(character) || character.Status.HasAny(StatusReleaseMask)) {
            rows.push_back({PatientRow(character), static_cast<int>(character.Number)});
        }
    }
    return rows;
}

bool TreatAtTemple(Game& game, CharacterRecord& patient, CharacterRecord& payer) {
    // The fee is fixed before the treatment, which changes the location or status that it depends
    // on.
    const Amount fee = TempleFee(patient);
    if (payer.Gold < fee) {
        game.Ui.ShowMessageBox("貧乏人め！！");
        return false;
    }
    payer.Gold -= fee;
    if (IsInMaze(patient)) {
        ReleaseCharacter(patient);
    } else if (patient.Status.HasAny({StatusDead, StatusAshes})) {
        Raise(game, patient);
    } else {
        CureOneAffliction(game, patient);
    }
    RefreshPartyPanel(game);
    return true;
}

} // namespace velmora
