/*
 * Does one deed in town. With a party, a random member goes on a random errand; all errands take
 * the same arguments, even those that ignore the member, so that one table can hold them. Without
 * one, the romp resumes an expedition or adds members, which is how play recovers after the party
 * has been disbanded.
 */
#include "core/rules/party.h"
#include "fuzz/romp.h"
#include "town/rules/artificial_human.h"
#include "town/rules/class_change.h"
#include "town/rules/edge_of_town.h"
#include "town/rules/fusion.h"
#include "town/rules/inn.h"
#include "town/rules/rankings.h"
#include "town/rules/shop.h"
#include "town/rules/tavern.h"
#include "town/rules/temple.h"
#include "town/rules/trade.h"
#include "town/rules/training_grounds.h"

namespace velmora::fuzz {
namespace {

void Equip(Romp& romp, CharacterRecord& member) {
    OpenCharacterWindow(romp, member, ContextTavern);
}

void VisitTavern(Romp& romp, CharacterRecord& member) {
    // The gold is divided while the member still belongs to the party. Members are added last, to
    // fill the place left.
    DivideGold(romp.State);
    RemoveMember(romp.State, member);
    AddMembers(romp.State);
}

void VisitInn(Romp& romp, CharacterRecord& guest) {
    if (AdmitGuest(romp.State, guest)) {
        StayAtInn(romp.State, guest, romp.Ui.AnyOf(Rooms));
    }
}

void VisitShop(Romp& romp, CharacterRecord& customer) {
    Game& game = romp.State;
    // Strikes a deal only if a row is picked. The rows are built at each call, so they show what
    // the deals before it have changed.
    const auto deal = [&](const std::vector<Choice>& rows, auto strike) {
        if (const std::optional<int> value = romp.Ui.Pick(rows)) {
            strike(game, customer, *value);
        }
    };
    PoolGoldAtShop(game, customer);
    deal(IdentifyRows(game, customer), IdentifyItemAtShop);
    deal(UncurseRows(game, customer), UncurseItem);
    LiftLingeringCurse(game, customer);
    deal(SaleRows(game, customer), SellItem);
    // Kinds are drawn from 1 up to and including KindTalisman, never 0.
    const auto kind = static_cast<ItemKind>(1 + romp.Ui.Below(static_cast<int>(KindTalisman)));
    deal(WareRows(game, customer, kind), BuyItem);
    // Takes any item number from 1 to ItemCount, with no rows to limit the choice to what is on
    // offer.
    BuyFromTrader(game, 1 + romp.Ui.Below(ItemCount));
}

void VisitTemple(Romp& romp, CharacterRecord& payer) {
    if (const std::optional<int> patient = romp.Ui.Pick(TempleRows(romp.State))) {
        // The row's value is an index into the roster, not a place in the party.
        TreatAtTemple(romp.State, romp.State.Roster[*patient], payer);
    }
}

void VisitFortuneHouse(Romp& romp, CharacterRecord& donor) {
    Game& game = romp.State;
    // The added 1 lets MonsterCatalogue itself be drawn, as Below stops short of its limit.
    BuildRanking(game, static_cast<RankingKind>(romp.Ui.Below(static_cast<int>(MonsterCatalogue) + 1)));
    if (const std::optional<int> recipe = romp.Ui.Pick(ListFusionRecipes(game))) {
        RecipePrompt(game, *recipe);
        FuseItems(game, *recipe);
    }
    // Listed after the fusion, which may have used up or made items. The orb is looked for only
    // once an item is picked.
    if (const auto slot = romp.Ui.Pick(ListItemsToAnimate(game, donor)); slot && PartyHasSpiritOrb(game)) {
        CreateArtificialHuman(game, donor, *slot);
    }
}

void VisitTrainingGrounds(Romp& romp, CharacterRecord& /*member*/) {
    Game& game = romp.State;
    // The member who came is ignored, because the party is dissolved before anything else happens.
    DisbandParty(game);
    if (CharacterRecord* changer = PickClassChanger(game)) {
        if (const std::optional<int> newClass = romp.Ui.Pick(ClassChangeChoices(*changer))) {
            ChangeClass(game, *changer, static_cast<ClassCode>(*newClass));
        }
    }
    if (romp.Ui.OneIn(2)) {
        ReorderCharacters(game);
    } else {
        romp.Ui.PickCharacter(romp.Ui.AnyOf(std::array{PickRename, PickDelete}));
    }
}

void SetOut(Romp& romp, CharacterRecord& /*member*/) {
    if (romp.Ui.OneIn(2)) {
        EnterMaze(romp.State, romp.Dungeon);
    } else {
        ResumeExpedition(romp.State, romp.Dungeon);
    }
}

// Equip and SetOut stand twice among ten entries, so each is drawn about one time in five.
constexpr std::array Errands{Equip,       Equip,  VisitTavern,       VisitInn, VisitShop,
                             VisitTemple, SetOut, VisitFortuneHouse, SetOut,   VisitTrainingGrounds};

} // namespace

void ActInTown(Romp& romp) {
    if (CharacterRecord* member = romp.Ui.PickMember()) {
        romp.Ui.AnyOf(Errands)(romp, *member);
    } else if (romp.Ui.OneIn(4)) {
        ResumeExpedition(romp.State, romp.Dungeon);
    } else {
        AddMembers(romp.State);
    }
}

} // namespace velmora::fuzz
