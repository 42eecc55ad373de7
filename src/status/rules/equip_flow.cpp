/*
 * Walks a character through the body slots in a fixed order, with equipStep_ as the one cursor
 * that the prompt, the rows and the answers share. The constructor strips the gear and runs ahead;
 * after that Pick() settles one slot and runs ahead again, past those that leave nothing to ask.
 * The call that settles the last slot also releases the item powers. Prompt(), Rows() and Pick()
 * need a flow that is not over, as the table lookup throws past its end.
 */
#include "status/rules/equip_flow.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/texts.h"
#include "status/rules/item_powers.h"

namespace velmora {
namespace {

struct EquipStep {
    BodySlot Body;
    Text Prompt;
    /// The off hand has no kind of its own: it takes whatever is made for it.
    std::optional<ItemKind> Kind;

    bool Takes(const ItemRecord& item) const { return Kind ? item.Kind == *Kind : bool{item.OffHand}; }
};

constexpr std::array EquipSteps{
    EquipStep{.Body = BodyMainHand, .Prompt = Text::ChooseMainHand, .Kind = KindWeapon},
    EquipStep{.Body = BodyOffHand, .Prompt = Text::ChooseOffHand},
    EquipStep{.Body = BodyArmor, .Prompt = Text::ChooseArmor, .Kind = KindArmor},
    EquipStep{.Body = BodyGauntlets, .Prompt = Text::ChooseGauntlets, .Kind = KindGauntlets},
    EquipStep{.Body = BodyBoots, .Prompt = Text::ChooseBoots, .Kind = KindBoots},
    EquipStep{.Body = BodyHelm, .Prompt = Text::ChooseHelm, .Kind = KindHelmet},
    EquipStep{.Body = BodyAccessory, .Prompt = Text::ChooseAccessory, .Kind = KindAccessory},
};

} // namespace

EquipFlow::EquipFlow(Game& game, CharacterRecord& wearer) : game_(game), wearer_(wearer) {
    ResetEquipmentStats(wearer_, WornItems::TakeOff);
    RunToNextQuestion();
}

bool EquipFlow::IsOver() const {
    return equipStep_ == EquipSteps.size();
}

std::string EquipFlow::Prompt() const {
    return ResText(EquipSteps.at(equipStep_).Prompt);
}

std::vector<Choice> EquipFlow::Rows() const {
    std::vector<Choice> rows;
    for (const int slot : FittingSlots()) {
        rows.push_back({ShownItemName(game_, wearer_, slot), slot});
    }
    rows.push_back({"なにもつけない", WearNothing});
    return rows;
}

void EquipFlow::Pick(int slot) {
    EquipSlot(slot);
    RunToNextQuestion();
}

void EquipFlow::Finish() {
    while (!IsOver()) {
        Pick(WearNothing);
    }
}

std::vector<int> EquipFlow::FittingSlots() const {
    std::vector<int> slots = FilledSlots(wearer_);
    std::erase_if(slots, [this](int slot) {
        const ItemSlotFlags flags = wearer_.ItemFlags[slot];
        // A weapon that also fits the off hand would be offered again right after it went into the
        // main hand, so what is worn there drops out.
        return flags.Has(SlotUnusable) || flags.IsWornOn(BodyMainHand) ||
               !EquipSteps.at(equipStep_).Takes(ItemIn(game_, wearer_, slot));
    });
    return slots;
}

void EquipFlow::EquipSlot(int slot) {
    // Moves the cursor before the early return, so that a slot left bare counts as settled too.
    const BodySlot body = EquipSteps.at(equipStep_++).Body;
    if (slot == WearNothing) {
        return;
    }
    const ItemRecord& item = ItemIn(game_, wearer_, slot);
    wearer_.ItemFlags[slot].Wear(body);
    if (item.Cursed) {
        game_.Ui.ShowMessageBox(ResText(Text::ItIsCursed));
        wearer_.ItemFlags[slot].Add(SlotCursed);
    }
    // The cursor stands on the off hand by now; a second step, from 1 to 2, passes it by, and
    // armor comes next.
    if (body == BodyMainHand && item.TwoHanded) {
        ++equipStep_;
    }
}

void EquipFlow::RunToNextQuestion() {
    while (!IsOver()) {
        const std::vector<int> slots = FittingSlots();
        // Goes by the mark on the slot, which EquipSlot() sets when cursed gear is worn, and not
        // by the item's own Cursed. Of several, the first listed goes on.
        const auto cursed =
            std::ranges::find_if(slots, [this](int slot) { return wearer_.ItemFlags[slot].Has(SlotCursed); });
        if (cursed != slots.end()) {
            EquipSlot(*cursed);
        } else if (slots.empty()) {
            EquipSlot(WearNothing);
        } else {
            return;
        }
    }
    ReleaseItemPowers(game_, wearer_);
}

} // namespace velmora
