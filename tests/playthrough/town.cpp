/*
 * Runs one stop in town for the automated player: it fills the party from a fixed lineup, pays for
 * treatment while the gold lasts, beds the members, removes those still unfit and goes shopping.
 * VisitTown fixes that order, and its steps work on the same game: the roster, the party list and
 * the gold, which is pooled before the temple and the inn are paid. GatherParty has to come first,
 * because the temple step takes member 1 for granted.
 */
#include "playthrough/town.h"

#include <algorithm>

#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "playthrough/belongings.h"
#include "playthrough/camp.h"
#include "playthrough/shopping.h"
#include "town/rules/creation.h"
#include "town/rules/edge_of_town.h"
#include "town/rules/inn.h"
#include "town/rules/tavern.h"
#include "town/rules/temple.h"

namespace velmora::playthrough {
namespace {

// Name is also the key by which GatherParty finds the character again, so it must be unique within
// its lineup. Forte is the attribute that gets the bonus points first.
struct Role {
    const char* Name;
    RaceCode Race;
    ClassCode Class;
    Attribute Forte;
};

/// In marching order.
using Roles = std::array<Role, MaxPartySize>;

constexpr Roles Veterans{
    Role{.Name = "ガルド", .Race = RaceDwarf, .Class = ClassFighter, .Forte = Attribute::St},
    Role{.Name = "ボルグ", .Race = RaceDwarf, .Class = ClassFighter, .Forte = Attribute::St},
    Role{.Name = "トマ", .Race = RaceGnome, .Class = ClassPriest, .Forte = Attribute::Pie},
    Role{.Name = "ルカ", .Race = RaceGnome, .Class = ClassPriest, .Forte = Attribute::Pie},
    Role{.Name = "ピノ", .Race = RaceHobbit, .Class = ClassThief, .Forte = Attribute::Agi},
    Role{.Name = "エルン", .Race = RaceElf, .Class = ClassMage, .Forte = Attribute::Iq},
};

constexpr Roles Beginners{
    Role{.Name = "アル", .Race = RaceHuman, .Class = ClassFighter, .Forte = Attribute::St},
    Role{.Name = "ベン", .Race = RaceHuman, .Class = ClassFighter, .Forte = Attribute::St},
    Role{.Name = "カイ", .Race = RaceHuman, .Class = ClassFighter, .Forte = Attribute::St},
    Role{.Name = "ダン", .Race = RaceHuman, .Class = ClassThief, .Forte = Attribute::Agi},
    Role{.Name = "エリオ", .Race = RaceGnome, .Class = ClassPriest, .Forte = Attribute::Pie},
    Role{.Name = "フィン", .Race = RaceHuman, .Class = ClassMage, .Forte = Attribute::Iq},
};

void Answer(Creation& creation, auto code) {
    // The code must be among the choices offered at this moment, so callers have to follow the
    // order of the creation's questions.
    RequireOffered(std::ranges::count(creation.Choices(), static_cast<int>(code), &Choice::Value) > 0);
    creation.Answer(static_cast<int>(code));
}

/// Takes the first bonus that the dice give.
void Create(Game& game, const Role& role) {
    Creation creation(game, role.Name);
    Answer(creation, role.Race);
    Answer(creation, AlignChaotic); // They can fight friendly monsters and stay what they are.
    Answer(creation, SexMale);
    for (const Attribute attribute : {role.Forte, Attribute::Vit, Attribute::Agi, Attribute::Luck}) {
        // The bonus is read once per attribute and sets the number of tries, so the loop ends even
        // if a raise spends nothing. Points left over go to the next attribute.
        for (int points = creation.BonusPoints(); points > 0; --points) {
            creation.Raise(attribute);
        }
    }
    Answer(creation, role.Class);
    creation.Answer(creation.Choices().front().Value);
}

void GatherParty(Player& player) {
    Game& game = player.State;
    for (const Role& role : player.Plan.Party == Lineup::Veterans ? Veterans : Beginners) {
        // A name still found is kept as it is, and one that is gone is created anew. AddMembers
        // refills the disbanded party once, after the loop.
        if (!FindCharacter(game, role.Name)) {
            DisbandParty(game);
            Create(game, role);
        }
    }
    AddMembers(game);
}

std::optional<int> AffordablePatient(const Game& game) {
    for (const Choice& row : TempleRows(game)) {
        const bool present = std::ranges::count(game.PartyMembers, row.Value) > 0;
        // In the maze a present member cannot be the patient, but somebody left behind can; in
        // town both count. The row's value is also the index into the roster.
        if ((!present || !game.InMaze()) && TempleFee(game.Roster[row.Value]) <= Purse(game)) {
            return row.Value;
        }
    }
    return std::nullopt;
}

void VisitTemple(Player& player) {
    Game& game = player.State;
    // Asks again after each treatment, since the purse and the temple's list have changed.
    // GatherParty then takes the patient back, or creates a replacement if the name is gone.
    while (const std::optional<int> patient = AffordablePatient(game)) {
        PoolGold(game, game.Member(1));
        TreatAtTemple(game, game.Roster[*patient], game.Member(1));
        GatherParty(player);
    }
}

void LeaveUnfitBehind(Game& game) {
    // Pooled on the first member before the removals, so that a later member does not carry gold
    // away.
    PoolGold(game, game.Member(1));
    for (CharacterRecord& member : game.Members()) {
        if (member.Status.HasAny(StatusReleaseMask)) {
            RemoveMember(game, member);
        }
    }
}

/// The free room refills the spells, and those heal for less than any bed. Whom they cannot heal sleeps its
/// wounds off in the best room, for as long as the gold lasts.
void Rest(Player& player) {
    Game& game = player.State;
    const Room& bed = Rooms.back();
    for (CharacterRecord& member : game.Members()) {
        if (!AdmitGuest(game, member)) {
            continue;
        }
        // Whole weeks, limited by wounds and by gold: 25 missing points at 10 a week make 2 weeks,
        // and a purse for 1 week cuts that to 1. At 0 the guest takes the free room.
        const Amount weeks =
            std::min((member.MaxHP - member.HP) / bed.HealPerWeek, Purse(game) / bed.GoldPerWeek);
        const bool needsBed = !CanBeHealed(member) && weeks > 0;
        player.Ui.NextNumber = weeks;
        PoolGold(game, member);
        StayAtInn(game, member, needsBed ? bed : Rooms.front());
    }
}

} // namespace

void VisitTown(Player& player) {
    Game& game = player.State;
    GatherParty(player);
    VisitTemple(player);
    // Rows that remain after the temple visit are patients the purse could not cover. One visit
    // adds at most one, however many they are.
    player.Score.VisitsLeavingPatients += TempleRows(game).empty() ? 0 : 1;
    Rest(player);
    LeaveUnfitBehind(game);
    GoShopping(player);
}

bool CanPayTemple(const Game& game) {
    return AffordablePatient(game).has_value();
}

} // namespace velmora::playthrough
