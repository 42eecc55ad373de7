/*
 * Answers the player's questions in message boxes, without writing to any character: where someone
 * is, how much experience is missing, and whether rock lies ahead.
 */
#include "status/rules/divination.h"

#include "core/rules/experience.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

std::string Whereabouts(const CharacterRecord& sought, const CharacterRecord& caster) {
    // The location serves twice: up to LocationFree it means the castle, and above that it is the
    // floor number told at the end.
    if (sought.Location <= LocationFree) {
        return ResText(Text::IsNow) + CR + ResText(Text::InTheCastle);
    }
    // Told apart by address, so the caster must be the roster's own record: a copy would share the
    // party and be reported as right in front.
    if (&sought == &caster) {
        return ResText(Text::IsYourself);
    }
    if (sought.PartyId == caster.PartyId) {
        return ResText(Text::RightInFront);
    }
    return ResText(Text::IsNow) + CR + ResText(Text::EastOfCastle) + FullWidth(sought.LocationX) +
           ResText(Text::ToTheSouth) + FullWidth(sought.LocationY) + CR + ResText(Text::Underground) +
           FullWidth(sought.Location) + ResText(Text::IsOnFloor);
}

} // namespace

void LocateCharacter(Game& game, const CharacterRecord& caster) {
    const std::optional<int> chosen = game.Ui.PickCharacter(PickAny);
    if (!chosen) {
        game.Ui.ShowMessageBox(ResText(Text::Oops));
        return;
    }
    const CharacterRecord& sought = game.Roster[*chosen];
    game.Ui.ShowMessageBox(sought.Name + Whereabouts(sought, caster), ResText(Text::CurrentPosition));
}

void CheckExperience(Game& game) {
    const std::optional<int> chosen = game.Ui.SelectPartyMember(ItemPreview::Hidden);
    if (!chosen) {
        return;
    }
    const CharacterRecord& member = game.Roster[*chosen];
    // With 1000 needed and 900 earned, 100 are missing; with 1001 earned the result is −1, and the
    // level is announced as due.
    const Amount missing = ExpForNextLevel(member.Level, member.Class, member.Race) - member.Exp;
    // With just enough experience it names no number, though the level is due.
    game.Ui.ShowMessageBox(missing < 0
                               ? member.Name + "はＬＶが上がります"
                               : std::string("つぎのＬＶまで") + CR + FullWidthOrNothing(missing) + "です");
}

void ProbeWall(Game& game, const Floor& floor) {
    game.Ui.ShowMessageBox(IsRockAhead(game, floor) ? "壁の向こうは石です" : "壁の向こうは空間です");
}

bool IsRockAhead(const Game& game, const Floor& floor) {
    const Square beyond = Neighbour(PartySquare(game), game.Facing);
    // The walls alone do not settle it: a square marked as solid rock that has a door counts as
    // open space.
    return floor.MazeWalls[beyond] == SolidRock && floor.MazeDoors[beyond].IsEmpty();
}

} // namespace velmora
