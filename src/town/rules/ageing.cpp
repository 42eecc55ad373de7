/*
 * Applies the passing of time to one guest in two separate steps, a roll for death and the
 * counting of birthdays. Both change the guest's record directly and tell the player through
 * message boxes. After a roll that returns true the record has been erased, so the guest must not
 * be used for a birthday any more.
 */
#include "town/rules/ageing.h"

#include <array>

#include "core/rules/inventory.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

constexpr int DaysPerYear = 365;
constexpr int LastSafeAge = 80;
constexpr int DeathOdds = 3;

struct BirthdayGift {
    int Age;
    CharacterFlag Given;
    const char* Occasion;
    int Item;
    const char* Announcement;
};

/// The first gift shares its flag with the ending, so whoever sees the ending before turning 20 goes without.
constexpr std::array BirthdayGifts{
    BirthdayGift{.Age = 20,
                 .Given = FlagEnding,
                 .Occasion = "成人の誕生日を迎えました",
                 .Item = ComingOfAgeGift,
                 .Announcement = "お祝いに「ラヴィアンローズ」をさしあげまーす"},
    BirthdayGift{.Age = 60,
                 .Given = FlagSixty,
                 .Occasion = "還暦を迎えました",
                 .Item = SixtiethBirthdayGift,
                 .Announcement = "お祝いに「アルジャーノンの花束」をさしあげまーす"},
};

// Shared by the yearly birthday and the gifts, which differ in the cheer and the occasion.
void Congratulate(Game& game, const CharacterRecord& guest, const std::string& cheer, const char* occasion) {
    game.Ui.ShowMessageBox(cheer + CR + "＼(^o^)／" + CR + guest.Name + ResText(Text::Subject) + occasion);
}

/// A party without a free slot misses the gift for good.
void HandOverGift(Game& game, CharacterRecord& guest, const BirthdayGift& gift) {
    guest.Flags.Add(gift.Given);
    Congratulate(game, guest, "ぱんぱかぱーん！！", gift.Occasion);
    // The search covers the party, so the gift may end up with another member than the guest.
    if (const std::optional<MemberSlot> place = FindFreeItemSlot(game)) {
        game.Ui.ShowMessageBox(gift.Announcement);
        PutItem(game, place->Member, place->Slot, gift.Item);
        ++game.ItemAcquiredCounts[gift.Item];
    }
}

} // namespace

bool RollForDeathOfOldAge(Game& game, CharacterRecord& guest) {
    // The die is rolled before the age is looked at, so each call uses up a roll even for the
    // young. Age 80 is still spared; from 81 on, each call kills with one chance in three.
    if (game.RollDice(1, DeathOdds) != 1 || guest.Age <= LastSafeAge) {
        return false;
    }
    game.Ui.ShowMessageBox("・・・・・・・・");
    game.Ui.ShowMessageBox("どうやら私はここまでのようだ・・・");
    // The name has to be read before the record is erased.
    game.Ui.ShowMessageBox(guest.Name + ResText(Text::Subject) + "静かに息を引き取った");
    EraseCharacter(guest);
    RefreshPartyPanel(game);
    return true;
}

void CelebrateBirthday(Game& game, CharacterRecord& guest) {
    // Day 365 itself is not yet a birthday; day 366 is, and leaves one day over. After 800 days
    // the guest gains two years with a single congratulation and keeps 70 days.
    if (guest.AgeDays > DaysPerYear) {
        Congratulate(game, guest, "ハッピーバースデー", "誕生日を迎えました");
        // The years come first, because the next line cuts the days down to the remainder.
        guest.Age += guest.AgeDays / DaysPerYear;
        guest.AgeDays = guest.AgeDays % DaysPerYear;
    }
    for (const BirthdayGift& gift : BirthdayGifts) {
        // Checked on each call, birthday or not, and the age must match exactly. A guest who goes
        // from 19 to 21 in one step gets nothing for 20.
        if (guest.Age == gift.Age && !guest.Flags.Has(gift.Given)) {
            HandOverGift(game, guest, gift);
        }
    }
}

} // namespace velmora
