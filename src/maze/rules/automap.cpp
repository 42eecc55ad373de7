/*
 * Builds the automap's header line from the party's facing, square and floor, and compares its
 * square with that of the stairs down.
 */
#include "maze/rules/automap.h"

#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

std::string FacingText(FacingCode facing) {
    // Listed clockwise from north, the order in which ByFacing is filled.
    static constexpr ByFacing<Text> texts{
        {Text::FacesNorth, Text::FacesEast, Text::FacesSouth, Text::FacesWest}};
    return ResText(texts[facing]);
}

} // namespace

std::string AutoMapHeader(const Game& game, const Floor& floor) {
    const std::string square = "座標（ " + FullWidth(game.PartyX) + "、" + FullWidth(game.PartyY) + "）";
    const std::string depth = "地下" + FullWidth(game.CurrentFloor) + ResText(Text::IsOnFloor);
    // X grows to the east and Y to the south. A party at 3, 9 with the stairs at 7, 2 reads east,
    // as 3 < 7, and north, as 9 is not below 2.
    const std::string stairs = std::string("階段は") +
                               (game.PartyX < floor.DownStairs.X ? "ここより東　" : "ここより西　") +
                               (game.PartyY < floor.DownStairs.Y ? "ここより南です" : "ここより北です");
    return ResText(Text::PartyIsNow) + FacingText(game.Facing) + "　" + square + depth + "　" + stairs;
}

} // namespace velmora
