/*
 * Carries out a member's spell on one ally or the whole party. AidAllies finds the row for the
 * spell's effect, and the row names the function that does the work and says whether it goes to
 * every member. Except for one armour spell, each target passes through AidUnlessAngel first. The
 * work functions change the character's record and tell the result, some through AfterCastLine,
 * which shows two boxes.
 */
#include "battle/rules/ally_spells.h"

#include <algorithm>

#include "battle/rules/narration.h"
#include "core/rules/cures.h"

namespace velmora {
namespace {

/// What a die of the ally's vitality must show.
constexpr int RaisingRoll = 6;
constexpr int ResurrectingRoll = 5;

constexpr const char* Revived = "生き返った";

/// These tell the cast in a box of its own, and what came of it in the next.
template <std::string (*Work)(Game&, CharacterRecord&)>
void AfterCastLine(Game& game, const BattleCast& cast, CharacterRecord& ally) {
    game.Ui.ShowMessageBox(cast.CastLine());
    // Work both changes the ally and returns the line, so it must be called exactly once.
    game.Ui.ShowMessageBox(Work(game, ally));
}

// One die with as many faces as the ally's vitality decides. With a vitality of 10, a 6 to 10
// succeeds, five chances in ten; with 5 or less it cannot succeed.
std::string RaiseDead(Game& game, CharacterRecord& ally) {
    if (!CanBeRaised(ally)) {
        return ResText(Text::NothingHappened);
    }
    if (game.RollDice(1, ally.Vit) < RaisingRoll) {
        ally.Status = StatusAshes;
        return Sentence(ally, Text::TurnedToAshes);
    }
    RaiseToLife(ally);
    return Sentence(ally, Revived);
}

// Needs only a 5, so a vitality of 10 gives six chances in ten. A failure makes things one step
// worse: the dead turn to ashes, and ashes are lost.
std::string Resurrect(Game& game, CharacterRecord& ally) {
    if (!CanBeResurrected(ally)) {
        return ResText(Text::NothingHappened);
    }
    if (game.RollDice(1, ally.Vit) >= ResurrectingRoll) {
        RestoreToLife(ally);
        return Sentence(ally, Revived);
    }
    if (ally.Status.Has(StatusAshes)) {
        ally.Status = {StatusDead, StatusLost};
        return Sentence(ally, ResText(Text::Vanished));
    }
    ally.Status = {StatusDead, StatusAshes};
    return Sentence(ally, Text::TurnedToAshes);
}

// The line is the same whether or not the ally had the status.
template <StatusFlag Cured>
std::string Cure(Game& /*game*/, CharacterRecord& ally) {
    ally.Status.Remove(Cured);
    return Sentence(ally, ResText(Text::Recovered));
}

std::string CureMind(Game& /*game*/, CharacterRecord& ally) {
    ally.Status.Remove(StatusMindMask);
    return Sentence(ally, ResText(Text::Recovered));
}

template <StatusFlag Ward>
std::string Guard(Game& /*game*/, CharacterRecord& ally) {
    ally.Status.Add(Ward);
    return Sentence(ally, "守られた");
}

// Sickness blocks the healing but not the cast, which is still told with the reason.
void HealUnlessSick(Game& game, const BattleCast& cast, CharacterRecord& ally) {
    if (ally.Status.Has(StatusSick)) {
        TellCast(game, cast, Sentence(ally, "病気なので回復できない"));
    } else {
        HealCharacter(game, cast, ally);
    }
}

void Protect(Game& game, const BattleCast& cast, CharacterRecord& ally) {
    LowerTargetAC(game, cast, ally);
}

struct Aid {
    SpellEffect Effect;
    void (*Work)(Game&, const BattleCast&, CharacterRecord& ally);
    // Left out for the rows that need a chosen ally.
    bool OnParty = false;
};

constexpr std::array Aids{
    Aid{.Effect = EffectHeal, .Work = HealUnlessSick},
    Aid{.Effect = EffectFullHeal, .Work = HealUnlessSick},
    Aid{.Effect = EffectHealParty, .Work = HealUnlessSick, .OnParty = true},
    Aid{.Effect = EffectLowerAC, .Work = Protect, .OnParty = true},
    Aid{.Effect = EffectRaiseDead, .Work = AfterCastLine<RaiseDead>},
    Aid{.Effect = EffectResurrect, .Work = AfterCastLine<Resurrect>},
    Aid{.Effect = EffectCureParalysis, .Work = AfterCastLine<Cure<StatusParalyzed>>},
    Aid{.Effect = EffectCurePoison, .Work = AfterCastLine<Cure<StatusPoisoned>>},
    Aid{.Effect = EffectCureMind, .Work = AfterCastLine<CureMind>},
    Aid{.Effect = EffectGuardCritical, .Work = AfterCastLine<Guard<StatusCritGuard>>},
    Aid{.Effect = EffectGuardDrain, .Work = AfterCastLine<Guard<StatusDrainGuard>>},
};

// Asked for each target by itself, so in a party spell an angel gets its own line and the other
// members are still helped.
void AidUnlessAngel(Game& game, const BattleCast& cast, const Aid& aid, CharacterRecord& ally) {
    if (ally.Race == RaceAngel) {
        TellCast(game, cast, Sentence(ally, Text::NullifiedSpell));
    } else {
        aid.Work(game, cast, ally);
    }
}

} // namespace

void AidAllies(Game& game, const BattleCast& cast, std::optional<int> ally) {
    const SpellRecord& spell = cast.CurrentSpell;
    const auto* aid = std::ranges::find(Aids, spell.Effect, &Aid::Effect);
    if (aid == Aids.end()) {
        return;
    }
    // Must come before the test of OnParty: the row for EffectLowerAC is marked for the party, so
    // a spell meant for one ally would otherwise reach every member.
    if (spell.Effect == EffectLowerAC && spell.Target == TargetAlly && ally) {
        Protect(game, cast,
                game.Roster[*ally]); // The one spell that an angel has merely its chance to resist.
    } else if (aid->OnParty) {
        for (CharacterRecord& member : game.Members()) {
            AidUnlessAngel(game, cast, *aid, member);
        }
    } else if (ally) {
        // Without a chosen ally a spell for one does nothing, and not even the cast is told.
        AidUnlessAngel(game, cast, *aid, game.Roster[*ally]);
    }
}

} // namespace velmora
