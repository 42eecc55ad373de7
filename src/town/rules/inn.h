// The inn. A stay costs gold and days of the guest's life; it heals, refills spell points and brings a level
// that has been earned.

#pragma once

#include <array>

#include "core/rules/game.h"

namespace velmora {

struct Room {
    const char* MenuEntry;
    const char* Caption;
    int GoldPerWeek = 0; ///< The room that costs nothing is let for one day at a time.
    int HealPerWeek = 0;
    const char* Sleeping;
    const char* TooManyWeeks = "";
};

inline constexpr std::array Rooms{
    Room{.MenuEntry = "1)い ぬ ご や            タダ！",
         .Caption = "いぬごや",
         .Sleeping = "寝苦しそうに眠っている・・・"},
    Room{.MenuEntry = "2)簡 易 寝 台            １Ｗ／１０   ＨＰ＋１",
         .Caption = "簡易寝台",
         .GoldPerWeek = 10,
         .HealPerWeek = 1,
         .Sleeping = "眠っている・・・",
         .TooManyWeeks = "そんな長く寝ると体をこわしますよ"},
    Room{.MenuEntry = "3)シ ン グ ル ル ー ム   １Ｗ／５０　 ＨＰ＋３",
         .Caption = "シングルルーム",
         .GoldPerWeek = 50,
         .HealPerWeek = 3,
         .Sleeping = "健やかに眠っている・・・",
         .TooManyWeeks = "最近睡眠不足なのかい？"},
    Room{.MenuEntry = "4)ス イ ー ト ル ー ム   １Ｗ／１００ ＨＰ＋５",
         .Caption = "スイートルーム",
         .GoldPerWeek = 100,
         .HealPerWeek = 5,
         .Sleeping = "気持ちよく眠っている・・・",
         .TooManyWeeks = "君の人生に悲しい事でもあったのかい？"},
    Room{.MenuEntry = "5)Ｖ Ｉ Ｐ ル ー ム      １Ｗ／１５０ ＨＰ＋１０",
         .Caption = "ＶＩＰルーム",
         .GoldPerWeek = 150,
         .HealPerWeek = 10,
         .Sleeping = "リッチな気分で眠っている・・・",
         .TooManyWeeks = "お客様，申し訳ありませんが\rそのような長居は困りますm(_ _)m"},
};

/// Whether the member is fit to stay; says so when not.
bool AdmitGuest(Game& game, const CharacterRecord& member);

enum class StayOutcome {
    Refused, ///< Nothing has been paid or changed.
    Rested,
    GainedLevel, ///< Never more than one in a stay.
    DiedOfOldAge,
};

/// Asks for the number of weeks, where the room is let by the week, and sees the stay through.
StayOutcome StayAtInn(Game& game, CharacterRecord& guest, const Room& room);

} // namespace velmora
