/*
 * Builds the dictionary's text for one monster from its record. Plain values are set behind fixed
 * labels, while two tables of codes and names drive the two lists. A code serves as the index into
 * the record's chances or resistances, and the order of a table is the order of its lines.
 */
#include "status/rules/monster_page.h"

#include <array>
#include <utility>

#include "core/rules/text_format.h"

namespace velmora {
namespace {

constexpr std::array ExtraAttackNames{
    std::pair{ResSleep, "追加攻撃：睡眠"},        std::pair{ResParalysis, "追加攻撃：麻痺"},
    std::pair{ResFear, "追加攻撃：恐怖"},         std::pair{ResConfusion, "追加攻撃：混乱"},
    std::pair{ResFreeze, "追加攻撃：氷結"},       std::pair{ResShock, "追加攻撃：感電"},
    std::pair{ResCharm, "追加攻撃：誘惑"},        std::pair{ResPoisoning, "追加攻撃：毒"},
    std::pair{ResSilence, "追加攻撃：沈黙"},      std::pair{ResBlind, "追加攻撃：盲目"},
    std::pair{ResDisease, "追加攻撃：病気"},      std::pair{ResHpDrain, "追加攻撃：ＨＰドレイン"},
    std::pair{ResStone, "追加攻撃：石化"},        std::pair{ResLevelDrain, "エナジードレイン"},
    std::pair{ResCritical, "クリティカルヒット"},
};

// Names of one character are padded with a full-width space, so that the words behind them line
// up.
constexpr std::array DefenceNames{
    std::pair{ResPhysical, "物理"},  std::pair{ResFire, "炎　"},   std::pair{ResWater, "水　"},
    std::pair{ResWind, "風　"},      std::pair{ResEarth, "土　"},  std::pair{ResCold, "冷気"},
    std::pair{ResLightning, "雷撃"}, std::pair{ResPoison, "毒　"}, std::pair{ResMind, "精神"},
    std::pair{ResLight, "光　"},     std::pair{ResDark, "闇　"},   std::pair{ResMagic, "魔法"},
};

std::string ExtraAttacksOf(const MonsterRecord& monster) {
    std::string lines;
    for (const auto& [harm, name] : ExtraAttackNames) {
        // Any chance but 0 gives a line, and how high it is stays untold. With no such chance the
        // whole text is empty.
        if (monster.InflictChance[harm] != 0) {
            lines.append(name).append(CR);
        }
    }
    return lines;
}

void AddResistLine(std::string& lines, int percent, const std::string& name) {
    // The range of the value picks the wording: -10 is told as reflecting, 0 gets no line, 1 to
    // 100 is a percentage nullified, and 101 or more is absorbing. So 100 still reads as a full
    // nullification.
    if (percent < 0) {
        lines += name + "　反射" + CR;
    } else if (percent > 100) {
        lines += name + "　吸収" + CR;
    } else if (percent > 0) {
        lines += name + "　無効" + FullWidth(percent) + "％" + CR;
    }
}

std::string DefencesOf(const MonsterRecord& monster) {
    std::string lines;
    for (const auto& [against, name] : DefenceNames) {
        AddResistLine(lines, monster.Resist[against], name);
    }
    return lines;
}

} // namespace

// Asks for no reader level, unlike the item page: one counted kill is enough for the dictionary to
// show all of this.
MonsterPage MonsterPageOf(const MonsterRecord& monster) {
    return {
        .Name = monster.Name,
        .UnknownName = monster.UnknownName,
        .Exp = "経験値 　　　" + FullWidth(monster.Exp),
        .Combat = "ＨＰ　　　　" + DiceNotation(monster.HpDice) + CR + "ダメージ　　" +
                  DiceNotation(monster.DamageDice) + CR + "攻撃回数　　" + FullWidth(monster.Attacks) + CR +
                  "ＡＣ　　　　" + FullWidth(monster.AC),
        .Attributes = "力　　　　　" + FullWidth(monster.St) + CR + "素早さ　　　" + FullWidth(monster.Agi) +
                      CR + "運　　　　　" + FullWidth(monster.Luck),
        .GroupSize = "出現数　　　" + DiceNotation(monster.GroupDice),
        .ExtraAttacks = ExtraAttacksOf(monster),
        .Defences = DefencesOf(monster),
    };
}

} // namespace velmora
