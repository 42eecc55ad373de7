#include "town/rules/inn.h"

#include <optional>
#include <string_view>

#include "core/rules/experience.h"
#include "core/rules/level_up.h"
#include "core/rules/party.h"
#include "core/rules/spellbook.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"
#include "platform/system/utf8.h"
#include "town/rules/ageing.h"

namespace velmora {
namespace {

constexpr StatusFlags StatusBarredMask = StatusGoneMask | StatusSick;
constexpr int MaxWeeks = 3000;
constexpr int DaysPerWeek = 7;

/// The decimal number that a text begins with, after any blanks; 0 when there is none. The input method may
/// be on, so full-width digits count too.
double LeadingNumber(std::string_view text) {
    const std::u32string characters = DecodeUtf8(FullWidth(text));
    auto next = std::ranges::find_if(characters, [](char32_t character) { return character != U'　'; });
    const auto atDigit = [&] { return next != characters.end() && *next >= U'０' && *next <= U'９'; };

    double number = 0;
    for (; atDigit(); ++next) {
        number = number * 10 + (*next - U'０');
    }
    if (next != characters.end() && *next++ == U'．') {
        for (double divisor = 10; atDigit(); ++next, divisor *= 10) {
            number += (*next - U'０') / divisor;
        }
    }
    return number;
}

/// Nothing when the guest asks for less than a week or the innkeeper refuses.
std::optional<Amount> AgreeOnWeeks(Game& game, const CharacterRecord& guest, const Room& room) {
    const double asked = LeadingNumber(game.Ui.AskText(ResText(Text::HowManyWeeks), room.Caption));
    if (asked > MaxWeeks) {
        game.Ui.ShowMessageBox(room.TooManyWeeks, ResText(Text::Innkeeper));
        return std::nullopt;
    }
    if (asked < 1) {
        return std::nullopt;
    }
    const Amount weeks = RoundHalfEven(asked);
    if (guest.Gold < weeks * room.GoldPerWeek) {
        game.Ui.ShowMessageBox(ResText(Text::NotEnoughGold), ResText(Text::Innkeeper));
        return std::nullopt;
    }
    return weeks;
}

/// False when the stay is refused.
bool Sleep(Game& game, CharacterRecord& guest, const Room& room) {
    if (room.GoldPerWeek == 0) {
        ++guest.AgeDays;
    } else if (const std::optional<Amount> weeks = AgreeOnWeeks(game, guest, room)) {
        guest.Gold -= *weeks * room.GoldPerWeek;
        guest.HP += *weeks * room.HealPerWeek;
        guest.AgeDays += *weeks * DaysPerWeek;
    } else {
        return false;
    }
    game.Ui.ShowMessageBox(guest.Name + ResText(Text::Subject) + room.Sleeping, room.Caption);
    return true;
}

StayOutcome CheckExperience(Game& game, CharacterRecord& guest) {
    if (IsLevelUpDue(guest)) {
        GainLevel(game, guest, LevelUpPlace::Inn);
        return StayOutcome::GainedLevel;
    }
    // A class without an experience table has nothing to reach.
    if (const Amount needed = ExpForNextLevel(guest.Level, guest.Class, guest.Race) - guest.Exp; needed > 0) {
        game.Ui.ShowMessageBox("次のＬＶまであと" + FullWidth(needed) + "ポイントです");
    }
    return StayOutcome::Rested;
}

} // namespace

bool AdmitGuest(Game& game, const CharacterRecord& member) {
    const bool barred = member.Status.HasAny(StatusBarredMask);
    if (barred) {
        game.Ui.ShowMessageBox("その人は泊まれませんよ");
    }
    return !barred;
}

StayOutcome StayAtInn(Game& game, CharacterRecord& guest, const Room& room) {
    if (!Sleep(game, guest, room)) {
        return StayOutcome::Refused;
    }
    // Before the birthday: the years of this stay do not count yet.
    if (RollForDeathOfOldAge(game, guest)) {
        return StayOutcome::DiedOfOldAge;
    }
    CelebrateBirthday(game, guest);
    const StayOutcome outcome = CheckExperience(game, guest);
    guest.HP = std::min(guest.HP, guest.MaxHP);
    RestoreSpellPoints(guest);
    RefreshPartyPanel(game);
    return outcome;
}

} // namespace velmora
