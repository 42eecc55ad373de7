#include "maze/rules/walking.h"

#include <algorithm>
#include <utility>

#include "core/rules/party.h"
#include "core/rules/text_format.h"
#include "maze/rules/expedition.h"
#include "maze/rules/harm.h"
#include "maze/rules/square_events.h"

namespace velmora {
namespace {

/// One move in so many brings a fight: the one on which the draw gives FightDraw.
constexpr int RandomEncounterOdds = 45;
constexpr int AmbushOdds = 50;
constexpr int FightDraw = 10;

/// A party that has turned on the spot more often than this is ambushed instead of meeting the floor's
/// monsters. From the second number on, not even a step shakes the ambush off.
constexpr int LoiteringTurns = 100;
constexpr int UnforgivenTurns = 500;
constexpr DiceRoll AmbushEncounter = Uniform(AmbushIds);

void WalkOneSquare(Game& game, CharacterRecord& member, int position) {
    member.Steps += 1;
    if (member.Status.Has(StatusPoisoned)) {
        game.Ui.DrawHitPoints(position, FullWidth("-") + FullWidth(member.HP - 1));
        if (HurtMember(game, member, 1)) {
            RefreshPartyPanel(game);
        }
    } else if (member.Regen > 0 && member.HP < member.MaxHP) {
        member.HP = std::min<Amount>(member.HP + member.Regen, member.MaxHP);
        game.Ui.DrawHitPoints(position, FullWidth("+") + FullWidth(member.HP));
    }
}

void Step(Game& game, Maze& maze) {
    if (maze.TurnCounter < UnforgivenTurns) {
        maze.TurnCounter = 0;
    }
    const Square next = WrapOntoGrid(Ahead(PartySquare(game), game.Facing));
    game.PartyPrevX = std::exchange(game.PartyX, next.X);
    game.PartyPrevY = std::exchange(game.PartyY, next.Y);

    // By position: whoever moves up into the place of a member who has just died is spared this step.
    for (int position = 1; position <= game.PartyCount(); ++position) {
        if (CharacterRecord& member = game.Member(position); !member.Status.HasAny(StatusGoneMask)) {
            WalkOneSquare(game, member, position);
        }
    }
}

void Turn(Game& game, Maze& maze, Move turn) {
    ++maze.TurnCounter;
    game.Facing = TurnedRight(game.Facing, static_cast<int>(turn));
}

void RecordVisit(const Game& game, Maze& maze) {
    maze.Explored[PartySquare(game)] = true;
}

std::optional<int> RollAmbush(Game& game, Maze& maze) {
    if (game.RollDice(1, AmbushOdds) != FightDraw) {
        return std::nullopt;
    }
    maze.TurnCounter = 0;
    game.Ui.ShowMessageBox("いつまで・・・");
    game.Ui.ShowMessageBox("そこにいるつもりだ？");
    return game.RollDice(AmbushEncounter);
}

/// A party that a trap square has just killed can still be set upon, and then falls in that fight.
std::optional<int> RollEncounter(Game& game, Maze& maze) {
    if (maze.TurnCounter > LoiteringTurns) {
        return RollAmbush(game, maze);
    }
    if (game.Random.Below(RandomEncounterOdds) == FightDraw) {
        maze.GuardFightRoom.reset();
        return RandomEncounter;
    }
    EndIfWipedOut(game);
    return std::nullopt;
}

} // namespace

bool TryWayAhead(Game& game, const Maze& maze, Doors doors) {
    const Square square = PartySquare(game);
    const Side ahead = SideOf(game.Facing);
    const bool open =
        maze.MazeDoors[square].Has(ahead) ? doors == Doors::Pass : !maze.MazeWalls[square].Has(ahead);
    if (!open) {
        game.Ui.ShowMessageBox("いてっ！");
    }
    return open;
}

std::optional<int> PartyMove(Game& game, Maze& maze, Move move) {
    if (move == Move::Step) {
        Step(game, maze);
    } else {
        Turn(game, maze, move);
    }
    RecordVisit(game, maze);
    game.Ui.DrawMazeView();
    if (EndIfWipedOut(game)) {
        return std::nullopt;
    }
    maze.FixedEncounterId = CheckSquareEvent(game, maze);
    if (maze.FixedEncounterId || !game.InMaze()) {
        return maze.FixedEncounterId;
    }
    return RollEncounter(game, maze);
}

std::string BuildMazeStatusText(const Game& game) {
    struct Mark {
        PartyEffectFlags Effects;
        const char* Text;
    };
    static constexpr std::array marks{Mark{PartyEffectIdentify, "【識別】"},
                                      Mark{PartyEffectLevitate, "【浮遊】"},
                                      Mark{{PartyEffectProtect, PartyEffectProtectStrong}, "【保護】"}};
    static constexpr ByFacing<const char*> compass{{"≪Ｎ≫", "≪Ｅ≫", "≪Ｓ≫", "≪Ｗ≫"}};

    std::string text =
        "Ｅ)再編成　Ｉ）調べる　Ｓ）仲間を探す Ｕ）アイテムを使う\r"
        "Ｆ）何かを探す　Ｗ）ウィンドウ　Ｑ）冒険の中断　\r";
    for (const Mark& mark : marks) {
        if (game.PartyEffects.HasAny(mark.Effects)) {
            text += mark.Text;
        }
    }
    if (game.PartyEffects.Has(PartyEffectCompass)) {
        text += CR;
        text += compass[game.Facing];
    }
    return text;
}

} // namespace velmora
