/*
 * Plays one battle from the encounter to the chest by choosing each member's command with rules of
 * thumb. Fight keeps asking a Tactician for rounds until the outcome is no longer NextRound, then
 * notes the cost and settles the end. At the start of a round the monsters are read afresh, and
 * then one order after another is given until the game stops asking for commands. An order comes
 * from flight, theft, healing or a damaging spell where one of them applies, and is a plain attack
 * otherwise.
 */
#include "playthrough/tactics.h"

#include <algorithm>

#include "battle/rules/battle_end.h"
#include "battle/rules/command_input.h"
#include "battle/rules/encounter.h"
#include "battle/rules/round.h"
#include "playthrough/belongings.h"
#include "playthrough/camp.h"
#include "playthrough/chests.h"
#include "playthrough/foes.h"

namespace velmora::playthrough {
namespace {

// A member whose Health() is below this share is worth a healing spell.
constexpr double InDanger = 0.45;
/// The party runs when the Health() of its able members adds up to less than this share of a fresh party's.
constexpr double Beaten = 0.45;
/// Spells are saved unless the monsters have more hit points than this for each level of the caster.
constexpr int WeaponsSuffice = 6;
/// A spell of a higher level must be this much better to be preferred.
constexpr double Thrift = 1.15;

/// A command with the answers to all that it will ask.
struct Order {
    BattleCommand Command = BattleCommand::Parry;
    int Row = 0;
    int Spell = 0;
};

class Tactician {
public:
    Tactician(Player& player, Battle& battle) : player_(player), game_(player.State), battle_(battle) {}

    RoundOutcome PlayRound() {
        foes_ = ReadFoes(game_, battle_);
        // Reset for each round, unlike triedToSteal_, which lasts for the whole battle.
        healerChosen_ = false;
        InputStep step = InputStep::AskCommand;
        while (step == InputStep::AskCommand) {
            step = Give(NextOrder());
        }
        // A successful escape is settled while commands are still being given, so there is no
        // round left to fight.
        return step == InputStep::Escape ? RoundOutcome::Escaped : RunBattleRound(game_, battle_);
    }

private:
    bool IsOnAuto() const { return player_.Plan.Manner == Style::Auto; }
    bool IsOffered(BattleCommand command) const { return std::ranges::count(menu_, command) > 0; }

    InputStep Give(const Order& order) {
        RequireOffered(IsOffered(order.Command));
        // Has to be set before the command is chosen, as choosing a spell is what asks for the
        // pick.
        player_.Ui.NextPick = order.Spell;
        switch (const InputStep step = ChooseCommand(game_, battle_, order.Command)) {
        case InputStep::AskGroup: return ChooseGroup(game_, battle_, order.Row);
        // An order holds no ally, as the one who is worst off is looked up at the moment of
        // asking.
        case InputStep::AskAlly: return ChooseAlly(game_, battle_, WorstHurt(game_));
        default: return step;
        }
    }

    Order NextOrder() {
        menu_ = BuildCommandMenu(game_, battle_);
        if (IsOffered(BattleCommand::Start)) {
            return {BattleCommand::Start};
        }
        if (IsOnAuto()) {
            // A helpless leader cannot be asked, and only the leader is offered auto.
            return IsOffered(BattleCommand::Auto) ? Order{BattleCommand::Auto} : Attack();
        }
        // Comes before theft and spells, so a beaten party wastes no more of them.
        if (IsBeaten()) {
            return {BattleCommand::Run};
        }
        const CharacterRecord& member = AskedMember(game_, battle_);
        std::optional<Order> order = member.Class == ClassThief ? Thieve() : std::nullopt;
        if (IsOffered(BattleCommand::Spell) && !member.Status.Has(StatusSilenced)) {
            const std::vector<int> spells = ReadySpells(game_, member, UsageBattle);
            order = Heal(spells);
            // An attack spell is considered only if this caster is not needed as the healer.
            order = order ? order : Blast(member, spells);
        }
        return order ? *order : Attack();
    }

    bool IsBeaten() const {
        double health = 0;
        for (const CharacterRecord& member : game_.Members()) {
            health += member.Status.HasAny(StatusDownMask) ? 0 : Health(member);
        }
        // Members who are down add nothing but still count in the party. For six, the bar is 0.45
        // * 6 = 2.7: three unhurt members fight on with 3.0, while three at 0.8 add up to 2.4 and
        // run.
        return health < Beaten * game_.PartyCount();
    }

    /// The king is spared for as long as the thief may yet get at his crown.
    bool IsSpared(const Foe& foe) const {
        // Ends as soon as the theft has been ordered or no thief is able. The crown is known only
        // once the group is identified, so until then the king is attacked like the rest.
        return foe.HasCrown() && !IsOnAuto() && !triedToSteal_ &&
               std::ranges::any_of(game_.Members(), [](const CharacterRecord& member) {
                   return member.Class == ClassThief && !member.Status.HasAny(StatusDownMask);
               });
    }

    std::optional<Order> Thieve() {
        const auto king = std::ranges::find_if(foes_, [this](const Foe& foe) { return IsSpared(foe); });
        if (king == foes_.end()) {
            return std::nullopt;
        }
        // Where Steal is not on the menu the thief hides and may try again in a later round. Once
        // Steal is ordered, the members asked after the thief may attack the king in the same
        // round.
        triedToSteal_ = IsOffered(BattleCommand::Steal);
        return Order{triedToSteal_ ? BattleCommand::Steal : BattleCommand::Hide, king->Row};
    }

    /// One healer a round, with its strongest spell.
    std::optional<Order> Heal(const std::vector<int>& spells) {
        const auto hurt = std::ranges::count_if(game_.Members(), [](const CharacterRecord& member) {
            return !member.Status.HasAny(StatusGoneMask) && Health(member) < InDanger;
        });
        const auto heals = [&](int spell) {
            const SpellEffect effect = game_.Tables().SpellTable[spell].Effect;
            // With several in danger a spell for the whole party qualifies, with just one a full
            // heal does; the plain heal qualifies in both cases.
            return effect == EffectHeal || effect == (hurt > 1 ? EffectHealParty : EffectFullHeal);
        };
        // Searched from the back, which relies on the ready spells being listed from the weakest
        // to the strongest.
        const auto strongest = std::find_if(spells.rbegin(), spells.rend(), heals);
        if (hurt == 0 || healerChosen_ || strongest == spells.rend()) {
            return std::nullopt;
        }
        healerChosen_ = true;
        return Order{.Command = BattleCommand::Spell, .Spell = *strongest};
    }

    double WorthAt(const SpellRecord& spell, const Foe& aim) const {
        double worth = 0;
        for (const Foe& foe : foes_) {
            if (spell.Target == TargetAllGroups || foe.Row == aim.Row) {
                // Harm to a spared king counts against the spell: 30 on the others and 40 on him
                // make -10, so it is not cast.
                worth += SpellWorth(spell, foe) * (IsSpared(foe) ? -1 : 1);
            }
        }
        return worth;
    }

    std::optional<Order> Blast(const CharacterRecord& caster, const std::vector<int>& spells) const {
        double hitPoints = 0;
        for (const Foe& foe : foes_) {
            hitPoints += foe.Count * foe.HitPoints;
        }
        // At level 10, the monsters need more than 60 hit points between them before a spell is
        // considered.
        if (hitPoints <= static_cast<double>(WeaponsSuffice * caster.Level)) {
            return std::nullopt;
        }
        std::optional<Order> best;
        // A spell must be worth more than the caster's level, or weapons are used instead.
        auto toBeat = static_cast<double>(caster.Level);
        for (const int spell : spells) {
            for (const Foe& foe : foes_) {
                if (const double worth = WorthAt(game_.Tables().SpellTable[spell], foe); worth > toBeat) {
                    best = {BattleCommand::Spell, foe.Row, spell};
                    // After a choice worth 40, the next has to be worth more than 46. Since spells
                    // come in order of level, a dearer one needs a clear gain. The margin also
                    // applies to another target for the same spell.
                    toBeat = worth * Thrift;
                }
            }
        }
        return best;
    }

    Order Attack() const {
        // The first row that is not spared. If there is none, or neither attack is offered, the
        // member parries.
        const auto target = std::ranges::find_if(foes_, [this](const Foe& foe) { return !IsSpared(foe); });
        for (const BattleCommand command : {BattleCommand::Ambush, BattleCommand::Fight}) {
            if (target != foes_.end() && IsOffered(command)) {
                return {command, target->Row};
            }
        }
        return {BattleCommand::Parry};
    }

    Player& player_;
    Game& game_;
    Battle& battle_;
    std::vector<Foe> foes_;
    std::vector<BattleCommand> menu_;
    bool healerChosen_ = false;
    bool triedToSteal_ = false;
};

/// The share of all its hit points that the party has left.
double PartyHealth(const Game& game) {
    Amount left = 0;
    Amount full = 0;
    for (const CharacterRecord& member : game.Members()) {
        // Those who are gone have nothing left but still count in full: one member at 30 of 40
        // beside a dead one of 40 makes 30 / 80, or 0.375.
        left += member.Status.HasAny(StatusGoneMask) ? 0 : Amount{member.HP};
        full += member.MaxHP;
    }
    return static_cast<double>(left) / static_cast<double>(full);
}

void NoteCost(Player& player, const Battle& battle, double share) {
    const Game& game = player.State;
    FloorTally& floor = player.Score.Floors[game.CurrentFloor];
    ++player.Score.Battles;
    ++floor.Battles;
    // Can be negative, as healing during the battle may leave the party better off than before.
    floor.HitPointsLost += share;
    // Goes by the true record, identified or not, as this is for the score and not for a decision
    // in battle.
    if (std::ranges::any_of(battle.MonsterGroups,
                            [](const MonsterGroup& group) { return group.Header.StealItem == EndingItem; })) {
        player.Score.KingsCosts.push_back(share);
    }
}

} // namespace

void Fight(Player& player, int encounter) {
    Game& game = player.State;
    std::optional<Battle> battle = StartBattle(game, player.Dungeon, encounter);
    // An encounter that starts no battle is not counted in the score.
    if (!battle) {
        return;
    }
    const double before = PartyHealth(game);
    Tactician tactician(player, *battle);
    // The opening may already decide the battle, in which case no round is played.
    RoundOutcome outcome = OpenBattle(game, *battle);
    while (outcome == RoundOutcome::NextRound) {
        outcome = tactician.PlayRound();
    }
    // Comes before the battle is finished and the chest is handled, so that what a trap does is
    // not counted as the cost of the battle.
    NoteCost(player, *battle, before - PartyHealth(game));
    if (std::optional<Chest> chest = FinishBattle(game, player.Dungeon, *battle, outcome)) {
        DealWithChest(player, *chest);
    }
}

} // namespace velmora::playthrough
