/*
 * Works the healing and raising spells on roster records and tells the result in message boxes. A
 * table pairs a spell's effect with the function that works it: CureChosenMember looks the
 * function up for one chosen target, while HealPartyInCamp calls Heal directly for the whole
 * party. The cures change the target themselves and return only the text, so these two callers do
 * the showing and turn angels away beforehand.
 */
#include "status/rules/camp_cures.h"

#include <algorithm>
#include <array>

#include "core/rules/cures.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

/// What a die with as many sides as the target has vitality must show.
constexpr int LeastRollToRaise = 5;
constexpr int LeastRollToResurrect = 4;

/// Works on the target, and returns the message that tells what came of it.
using Cure = std::string (*)(Game& game, const SpellRecord& spell, CharacterRecord& target);

std::string TurnToAshes(CharacterRecord& target) {
    target.Status = StatusAshes;
    return target.Name + ResText(Text::TurnedToAshes);
}

/// The party closes ranks at once, so that nothing more can be handed to the blank record.
std::string Vanish(Game& game, CharacterRecord& target) {
    // The message is put together first, since the name goes when the record is blanked.
    std::string message = target.Name + ResText(Text::Vanished);
    EraseCharacter(target);
    RefreshPartyPanel(game);
    return message;
}

std::string RaiseDead(Game& game, const SpellRecord& /*spell*/, CharacterRecord& target) {
    if (!CanBeRaised(target)) {
        return ResText(Text::NothingHappened);
    }
    // With a vitality of 10, a roll of 1 to 4 fails, so 4 targets in 10 turn to ashes; with a
    // vitality of 4 or less no roll can succeed.
    if (game.RollDice(1, target.Vit) < LeastRollToRaise) {
        return TurnToAshes(target);
    }
    RaiseToLife(target);
    return ResText(Text::Recovered);
}

std::string Resurrect(Game& game, const SpellRecord& /*spell*/, CharacterRecord& target) {
    if (!CanBeResurrected(target)) {
        return ResText(Text::NothingHappened);
    }
    if (game.RollDice(1, target.Vit) < LeastRollToResurrect) {
        // Failure costs one stage: a dead target turns to ashes, and one that is ashes already is
        // erased.
        return target.Status.Has(StatusAshes) ? Vanish(game, target) : TurnToAshes(target);
    }
    RestoreToLife(target);
    return ResText(Text::Recovered);
}

std::string HealFully(CharacterRecord& target) {
    target.HP = target.MaxHP;
    return target.Name + "は全快した";
}

std::string Heal(Game& game, const SpellRecord& spell, CharacterRecord& target) {
    if (target.Status.HasAny(StatusGoneMask)) {
        return "効果がなかった";
    }
    // Tested before the full heal, so a sick member stays sick and gains no HP from either healing
    // spell.
    if (target.Status.Has(StatusSick)) {
        return target.Name + ResText(Text::Subject) + "病気なので回復できない";
    }
    if (spell.Effect == EffectFullHeal) {
        target.Status.Remove(StatusCurableMask);
        return HealFully(target);
    }
    const int amount = game.RollDice(spell.EffectDice);
    // Reaching the maximum exactly counts as full: with 12 of 20 HP, a roll of 8 gives the message
    // of a full recovery, and a roll of 7 gives 19/20.
    if (target.HP + amount >= target.MaxHP) {
        return HealFully(target);
    }
    target.HP += amount;
    return target.Name + ResText(Text::Subject) + FullWidth(amount) + ResText(Text::PointsHealed) + CR +
           std::to_string(target.HP) + "/" + std::to_string(target.MaxHP);
}

/// These cures report success whether or not there was anything to cure.
template <StatusFlag Ailment>
std::string CureOf(Game& /*game*/, const SpellRecord& /*spell*/, CharacterRecord& target) {
    target.Status.Remove(Ailment);
    return ResText(Text::Recovered);
}

std::string CureMind(Game& /*game*/, const SpellRecord& /*spell*/, CharacterRecord& target) {
    target.Status.Remove(StatusMindMask);
    return target.Name + ResText(Text::Subject) + ResText(Text::Recovered);
}

struct CureForOne {
    SpellEffect Effect;
    Cure Work;
};

constexpr std::array CuresForOne{
    CureForOne{.Effect = EffectRaiseDead, .Work = RaiseDead},
    CureForOne{.Effect = EffectResurrect, .Work = Resurrect},
    CureForOne{.Effect = EffectHeal, .Work = Heal},
    CureForOne{.Effect = EffectFullHeal, .Work = Heal},
    CureForOne{.Effect = EffectCureParalysis, .Work = CureOf<StatusParalyzed>},
    CureForOne{.Effect = EffectCurePoison, .Work = CureOf<StatusPoisoned>},
    CureForOne{.Effect = EffectCureMind, .Work = CureMind},
};

Cure CureFor(const SpellRecord& spell) {
    const auto* found = std::ranges::find(CuresForOne, spell.Effect, &CureForOne::Effect);
    return found != CuresForOne.end() ? found->Work : nullptr;
}

std::string Nullified(const CharacterRecord& angel) {
    return angel.Name + ResText(Text::NullifiedSpell);
}

} // namespace

bool IsCureForOne(const SpellRecord& spell) {
    return CureFor(spell) != nullptr;
}

// The spell must be one that IsCureForOne accepts, as the function looked up is called without a
// test for null. True means only that a member was chosen, even if an angel nullified the spell or
// nothing happened.
bool CureChosenMember(Game& game, const SpellRecord& spell) {
    const std::optional<int> chosen = game.Ui.SelectPartyMember(ItemPreview::Hidden);
    if (chosen) {
        CharacterRecord& target = game.Roster[*chosen];
        game.Ui.ShowMessageBox(target.Race == RaceAngel ? Nullified(target)
                                                        : CureFor(spell)(game, spell, target));
    }
    return chosen.has_value();
}

void HealPartyInCamp(Game& game, const SpellRecord& spell) {
    for (CharacterRecord& member : game.Members()) {
        // An angel who is gone is passed to Heal instead, which reports that there was no effect.
        const bool nullifies = member.Race == RaceAngel && !member.Status.HasAny(StatusGoneMask);
        game.Ui.ShowMessageBox(nullifies ? Nullified(member) : Heal(game, spell, member));
    }
}

} // namespace velmora
