/*
 * Fills SpellTable from the mage and priest lists of spells.toml. A spell's place in the lists
 * decides its number, level and slot, so reordering the file renumbers spells. CompileSpells first
 * writes a fresh record with these and the name, then ReadSpell adds the effect and whatever
 * optional keys the entry has.
 */
#include "content/content.h"
#include "content/vocabulary.h"

namespace velmora::content {
namespace {

const Names<SpellEffect> Effects{
    {"raise_dead", EffectRaiseDead},
    {"damage", EffectDamage},
    {"auto_map", EffectAutoMap},
    {"raise_enemy_ac", EffectRaiseEnemyAC},
    {"lower_ac", EffectLowerAC},
    {"levitate", EffectLevitate},
    {"heal", EffectHeal},
    {"locate", EffectLocate},
    {"resurrect", EffectResurrect},
    {"cure_paralysis", EffectCureParalysis},
    {"identify", EffectIdentify},
    {"sleep", EffectSleep},
    {"fear", EffectFear},
    {"confuse", EffectConfuse},
    {"charm", EffectCharm},
    {"silence", EffectSilence},
    {"blind", EffectBlind},
    {"death", EffectDeath},
    {"disarm", EffectDisarm},
    {"cure_poison", EffectCurePoison},
    {"teleport", EffectTeleport},
    {"appraise", EffectAppraise},
    {"magic_shield", EffectMagicShield},
    {"breath_shield", EffectBreathShield},
    {"cancel_shields", EffectCancelShields},
    {"compass", EffectCompass},
    {"drain", EffectDrain},
    {"exorcise", EffectExorcise},
    {"heal_party", EffectHealParty},
    {"full_heal", EffectFullHeal},
    {"return_floor1", EffectReturnFloor1},
    {"chaos", EffectChaos},
    {"miracle", EffectMiracle},
    {"exp_check", EffectExpCheck},
    {"escape", EffectEscape},
    {"probe_wall", EffectProbeWall},
    {"cure_mind", EffectCureMind},
    {"guard_critical", EffectGuardCritical},
    {"guard_drain", EffectGuardDrain},
    {"near_death", EffectNearDeath},
    {"wish", EffectWish},
    {"pass_wall", EffectPassWall},
};

// The codes count up from TargetMonster, so the order matters: all is TargetMonster + 2.
const auto Targets = Numbered(TargetMonster, {"one", "group", "all", "ally", "party"});

const Names<SpellUsage> Usages{{"battle", UsageBattle}, {"camp", UsageCamp}, {"monster", UsageMonster}};

// An absent optional key leaves its field as it was, so the caller has to reset the record first.
void ReadSpell(const Entry& entry, SpellRecord& spell) {
    spell.Effect = entry.Get("effect").OneOf(Effects);
    if (const auto target = entry.Find("target")) {
        spell.Target = target->OneOf(Targets);
    }
    if (const auto element = entry.Find("element")) {
        spell.Element = ReadElement(*element);
    }
    if (const auto usage = entry.Find("use")) {
        spell.Usage = usage->SetOf(Usages);
    }
    if (const auto dice = entry.Find("dice")) {
        spell.EffectDice = ReadDice(*dice);
    }
}

} // namespace

void CompileSpells(const std::filesystem::path& folder, Content& content) {
    constexpr int spellsPerSchool = MaxSpellLevel * SpellsPerLevel;
    const Entry file(Value::Load(folder / "spells.toml"), {"mage", "priest"});
    int number = 0;
    // Mage spells take the first spellsPerSchool numbers and priest spells go on from there, as
    // number is not reset between the schools.
    for (const auto& [key, school] : {std::pair{"mage", SchoolMage}, std::pair{"priest", SchoolPriest}}) {
        for (const Value& table : file.Get(key).List(spellsPerSchool, spellsPerSchool)) {
            const Entry entry(table, {"name", "effect", "target", "element", "use", "dice"});
            // The place is taken before the increment and counts from 0 within the school, while
            // number counts from 1. With 6 spells a level, place 8 would be level 2, slot 3. The
            // equal bounds given to List matter here: a shorter mage list would shift the places
            // of the priest spells.
            const int place = number++ % spellsPerSchool;
            SpellRecord& spell = content.Tables.SpellTable[number];
            // Both schools enter their names in content.Spells, so a mage spell and a priest spell
            // cannot share one.
            spell = {.Number = number,
                     .School = school,
                     .Level = place / SpellsPerLevel + 1,
                     .Slot = place % SpellsPerLevel + 1,
                     .Name = entry.Get("name").Define(content.Spells, number)};
            ReadSpell(entry, spell);
        }
    }
}

} // namespace velmora::content
