/*
 * Offers the wishes as a numbered list and grants the one chosen. A wish's number is its place in
 * the Wishes table, which WishChoices() and GrantWish() share. The kind decides whose record the
 * grant function works on, or that the party is moved instead. PayForWish() runs before the
 * effect, so a caster who is among those granted the wish meets it with the price already paid.
 */
#include "status/rules/wishes.h"

#include <array>

#include "core/rules/experience.h"
#include "core/rules/spellbook.h"
#include "core/rules/texts.h"
#include "status/rules/boons.h"
#include "status/rules/teleport.h"

namespace velmora {
namespace {

// Any one of these states shuts a member out of the wishes for hit points and magic.
constexpr StatusFlags BeyondRefreshing = StatusGoneMask | StatusSick;
constexpr NumberRange FloorsOfNoReturn{14, 17};

void RestoreHitPoints(Game& /*game*/, CharacterRecord& member) {
    if (!member.Status.HasAny(BeyondRefreshing)) {
        member.HP = member.MaxHP;
    }
}

/// Even the lost live again, with the hit points that they had.
void RestoreHealth(Game& /*game*/, CharacterRecord& member) {
    // Clears every state but the curse, which stays if it was there.
    member.Status = member.Status & StatusCursed;
}

void RestoreMagic(Game& /*game*/, CharacterRecord& member) {
    if (!member.Status.HasAny(BeyondRefreshing)) {
        RefillSpellPoints(member, SchoolMage);
        RefillSpellPoints(member, SchoolPriest);
    }
}

void Rejuvenate(Game& /*game*/, CharacterRecord& member) {
    GrowYounger(member);
}

// The attribute is a template argument so that each one yields a plain function that fits
// Wish::Grant.
template <Attribute Raised>
void Raise(Game& /*game*/, CharacterRecord& member) {
    RaiseAttribute(member, Raised);
}

/// The member starts its level over, even if it was all that already.
void Remake(Game& game, CharacterRecord& member, RaceCode race, AlignmentCode alignment) {
    Transform(game, member, race, alignment);
    // Read after Transform(), so that it is worked out from the member as changed. For a caster
    // who is remade, the level drained as payment is gone by then too.
    member.Exp = ExpOfPresentLevel(member);
    game.Ui.ShowMessageBox(ResText(Text::RaceOrAlignmentChanged));
}

// Shares its name with the race version below. The type of the template argument tells them apart,
// as in Become<AlignLawful> and Become<RaceElf>.
template <AlignmentCode Alignment>
void Become(Game& game, CharacterRecord& member) {
    Remake(game, member, member.Race, Alignment);
}

template <RaceCode Race>
void Become(Game& game, CharacterRecord& member) {
    Remake(game, member, Race, member.Alignment);
}

enum class WishKind { ForOne, ForAll, WayBack };

struct Wish {
    const char* Caption;
    WishKind Kind = WishKind::ForOne;
    // Null for the way back, which GrantWish() sends down a path that does not call it. The
    // signature is common to all wishes, which is why some grant functions leave the game unused.
    void (*Grant)(Game& game, CharacterRecord& member) = nullptr;
};

constexpr std::array Wishes{
    Wish{.Caption = "全員のＨＰ回復", .Kind = WishKind::ForAll, .Grant = RestoreHitPoints},
    Wish{.Caption = "全員の状態を回復", .Kind = WishKind::ForAll, .Grant = RestoreHealth},
    Wish{.Caption = "全員のＭＰを回復", .Kind = WishKind::ForAll, .Grant = RestoreMagic},
    Wish{.Caption = "若返らせる", .Grant = Rejuvenate},
    Wish{.Caption = "力を上げる", .Grant = Raise<Attribute::St>},
    Wish{.Caption = "知恵を上げる", .Grant = Raise<Attribute::Iq>},
    Wish{.Caption = "信仰心を上げる", .Grant = Raise<Attribute::Pie>},
    Wish{.Caption = "生命力を上げる", .Grant = Raise<Attribute::Vit>},
    Wish{.Caption = "素早さを上げる", .Grant = Raise<Attribute::Agi>},
    Wish{.Caption = "運を上げる", .Grant = Raise<Attribute::Luck>},
    Wish{.Caption = "属性を秩序にする", .Grant = Become<AlignLawful>},
    Wish{.Caption = "属性を中立にする", .Grant = Become<AlignNeutral>},
    Wish{.Caption = "属性を混沌にする", .Grant = Become<AlignChaotic>},
    Wish{.Caption = "種族を人間にする", .Grant = Become<RaceHuman>},
    Wish{.Caption = "種族をエルフにする", .Grant = Become<RaceElf>},
    Wish{.Caption = "種族をドワーフにする", .Grant = Become<RaceDwarf>},
    Wish{.Caption = "種族をノームにする", .Grant = Become<RaceGnome>},
    Wish{.Caption = "種族をホビットにする", .Grant = Become<RaceHobbit>},
    Wish{.Caption = "城に帰還する", .Kind = WishKind::WayBack},
};

/// The wish is the priests' very last spell, and is forgotten even when an item has cast it.
void PayForWish(Game& game, CharacterRecord& caster) {
    DrainLevels(game, caster, 1);
    caster.SpellKnown(SchoolPriest, MaxSpellLevel, SpellsPerLevel) = false;
    caster.Status.Add(StatusDead);
}

void GrantToOne(Game& game, CharacterRecord& caster, const Wish& wish) {
    // Backing out of the selection costs nothing, as the payment waits for an answer. The answer
    // is an index into the roster, not a place in the party.
    if (const std::optional<int> chosen = game.Ui.SelectPartyMember(ItemPreview::Hidden)) {
        PayForWish(game, caster);
        wish.Grant(game, game.Roster[*chosen]);
    }
}

void GrantToAll(Game& game, CharacterRecord& caster, const Wish& wish) {
    // Paid first, so that the wish to restore everyone's state also lifts the death that the
    // caster has just paid with. In the opposite order the caster would stay dead.
    PayForWish(game, caster);
    for (CharacterRecord& member : game.Members()) {
        wish.Grant(game, member);
    }
}

/// For all that its caption promises, it leads only as far as floor 1.
CampSequel GrantWayBack(Game& game, Maze& maze, CharacterRecord& caster) {
    // Paid before the floor is looked at: on floors 14 to 17 the price is gone and the party stays
    // where it is.
    PayForWish(game, caster);
    if (FloorsOfNoReturn.Contains(game.CurrentFloor)) {
        game.Ui.ShowMessageBox(ResText(Text::NothingHappened));
        return CampSequel::None;
    }
    ReturnToFirstFloor(game, maze);
    return CampSequel::PartyMoved;
}

} // namespace

std::vector<Choice> WishChoices() {
    std::vector<Choice> choices;
    choices.reserve(Wishes.size());
    for (const Wish& wish : Wishes) {
        // The size before the push is the index of the wish itself, from 0 for the first to 18 for
        // the last.
        choices.push_back({wish.Caption, static_cast<int>(choices.size())});
    }
    return choices;
}

CampSequel GrantWish(Game& game, Maze& maze, CharacterRecord& caster, int wish) {
    // The lookup throws for a number outside the table, so the value has to come from
    // WishChoices().
    switch (const Wish& wished = Wishes.at(wish); wished.Kind) {
    case WishKind::ForOne: GrantToOne(game, caster, wished); break;
    case WishKind::ForAll: GrantToAll(game, caster, wished); break;
    case WishKind::WayBack: return GrantWayBack(game, maze, caster);
    }
    return CampSequel::None;
}

} // namespace velmora
