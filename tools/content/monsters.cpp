/*
 * Turns the monster entries into the records of MonsterTable. CompileMonsters loads the curves,
 * numbers the entries in the order LoadEntries gives them, writes a fresh record with the fields
 * read straight from the entry, and hands it to ReadNumbers. That fills in what the curves give
 * for the level, mostly adjusted by the entry, and ends with ReadActions, which needs the spell
 * level found there. The items must have been compiled before, as steal and rare_steal look up
 * their names in content.Items.
 */
#include <algorithm>

#include "battle/rules/monster_actions.h"
#include "content/content.h"
#include "content/curves.h"
#include "content/vocabulary.h"

namespace velmora::content {
namespace {

const Keys MonsterKeys{"name",  "unknown", "level",   "is",      "kinds",    "group",     "hp",   "damage",
                       "exp",   "gold",    "ac",      "attacks", "strength", "agility",   "luck", "reach",
                       "regen", "actions", "inflict", "resist",  "steal",    "rare_steal"};

// ReadNumbers asks for these curves by name. An entry has no key for spell_level, so the monster's
// level alone decides it, while regen is a key without a curve, being a percentage of hp.
const Keys CurveNames{"hp",      "damage", "attacks",     "ac",  "strength",
                      "agility", "luck",   "spell_level", "exp", "gold"};

/// The code of a level-1 spell; the higher levels follow it.
const Names<int> SpellActions{{"mage_spell", MonActMageSpell}, {"priest_spell", MonActPriestSpell}};

// The position of a word is its code: flee is MonActFlee, and body_blow, four places on, is
// MonActFlee + 4. A word put in or moved shifts the codes after it, so the order has to follow the
// constants. The list is longer than the 50 names that Resolve prints, so an unknown action is
// reported without them.
const auto OtherActions = Numbered<int>(MonActFlee, {"flee",
                                                     "lullaby",
                                                     "paralysis_needles",
                                                     "poison_needles",
                                                     "body_blow",
                                                     "self_destruct",
                                                     "call_help",
                                                     "fire_breath",
                                                     "lightning_breath",
                                                     "cold_breath",
                                                     "acid_breath",
                                                     "charm_song",
                                                     "dust_smoke",
                                                     "smirk",
                                                     "smile",
                                                     "nightmare",
                                                     "hide",
                                                     "hellfire",
                                                     "will_o_wisp",
                                                     "blizzard",
                                                     "tidal_wave",
                                                     "thunderbolt",
                                                     "sonic_boom",
                                                     "absolute_zero",
                                                     "wave_fist",
                                                     "bodhisattva_palm",
                                                     "mind_flare",
                                                     "great_cut",
                                                     "earthquake",
                                                     "tornado",
                                                     "summon_rabbit",
                                                     "special_combo",
                                                     "ten_hit_combo",
                                                     "fourteen_slash",
                                                     "geyser",
                                                     "triple_geyser",
                                                     "meteor",
                                                     "satellite_fall",
                                                     "wheel_throw",
                                                     "other_dimension",
                                                     "biohazard",
                                                     "idle",
                                                     "great_escape",
                                                     "restore",
                                                     "jihad",
                                                     "megiddo_fire",
                                                     "grand_cross",
                                                     "asura_cut",
                                                     "ragnarok",
                                                     "divine_punishment",
                                                     "slaps",
                                                     "one_line_cut",
                                                     "rabbit_lullaby",
                                                     "whisper",
                                                     "erasure",
                                                     "near_death_all",
                                                     "break_weapon",
                                                     "break_armor",
                                                     "steal_and_flee",
                                                     "armageddon"});

// Without the key a group is 1d3, so 1 to 3 monsters. Fit is given the highest possible roll,
// which for 2d4+1 is 9, and its result is dropped, as the dice are stored unchanged.
DiceRoll ReadGroup(const Entry& entry) {
    const auto group = entry.Find("group");
    const DiceRoll dice = group ? ReadDice(*group) : DiceRoll{.Count = 1, .Sides = 3};
    entry.Fit("the largest group", dice.Count * dice.Sides + dice.Addend, 1, MaxGroupSize);
    return dice;
}

// Turns chances into slots: an action with a chance of 6 takes up 6 of the MonsterActionCount
// slots. Element 0 of monster.Actions is skipped, so the array needs one place more than that.
void ReadActions(const Entry& entry, int spellLevel, MonsterRecord& monster) {
    std::vector<int> actions;
    for (const auto& [name, chances] : entry.Merged("actions")) {
        // With spell level 5, chances 0 to 5 give spells of level 5, 4, 3, 5, 4, 3. At spell level
        // 1 the max holds the offset at 0, as a negative one would run into the codes before the
        // school's first spell.
        for (const int chance : NumberRange(0, chances.Integer(0, MonsterActionCount) - 1)) {
            // A caster shares its chances among its three highest spell levels.
            actions.push_back(SpellActions.contains(name)
                                  ? SpellActions.at(name) + std::max(0, spellLevel - 1 - chance % 3)
                                  : chances.Resolve(name, OtherActions));
        }
    }
    // The sum goes to Fit before the resize, which would cut off surplus slots silently. Slots
    // left unclaimed become melee attacks.
    entry.Fit("the sum of the actions", static_cast<double>(actions.size()), 0, MonsterActionCount);
    actions.resize(MonsterActionCount, MonActMelee);
    std::ranges::copy(actions, monster.Actions.begin() + 1);
}

void ReadNumbers(const Entry& entry, const Curves& curves, int level, MonsterRecord& monster) {
    const auto scaled = [&](const std::string& key) { return curves.At(key, level) * entry.Scale(key); };
    const auto shifted = [&](const std::string& key) { return curves.At(key, level) + entry.Sum(key); };
    // A sum below 1 is raised to 1 quietly: a curve value of 3 with a shift of -5 gives 1. The
    // upper bound is left to Fit.
    const auto attribute = [&](const std::string& key, int max) {
        return entry.Fit(key, std::max(1.0, shifted(key)), 1, max);
    };

    monster.HpDice = DiceAround(entry, "hp", scaled("hp"));
    monster.DamageDice = DiceAround(entry, "damage", scaled("damage"));
    monster.Exp = entry.Fit("exp", scaled("exp"), 0, 10'000'000);
    monster.Gold = entry.Fit("gold", scaled("gold"), 0, 10'000'000);
    // This is a share of the scaled hp, not of the dice made from it. Halves go to the even
    // number: 1 percent of 250 is 2.5 and gives 2, 3 percent is 7.5 and gives 8.
    monster.Regen = RoundHalfEven(scaled("hp") * entry.Integer("regen", 0, 100) / 100);
    monster.AC = monster.CurrentAC = entry.Fit("ac", shifted("ac"), -999, 999);
    monster.Attacks = attribute("attacks", 20);
    monster.St = attribute("strength", 99);
    monster.Agi = attribute("agility", HighestInitiative);
    monster.Luck = attribute("luck", 99);
    ReadActions(entry, entry.Fit("spell_level", curves.At("spell_level", level), 1, MaxSpellLevel), monster);
}

} // namespace

void CompileMonsters(const std::filesystem::path& folder, Content& content) {
    const Curves curves(folder, "monster", CurveNames);
    int number = 0;
    for (const Entry& entry :
         LoadEntries(folder / "monsters", "monsters", MonsterKeys, folder / "monster_families.toml")) {
        // Numbers start at 1, so record 0 is not written here. The bound is applied before the
        // number indexes the table.
        number = entry.Fit("this monster's number", number + 1, 1, MonsterCount);
        const int level = entry.Get("level").Integer(1, MaxLevel);
        MonsterRecord& monster = content.Tables.MonsterTable[number];
        // This replaces the whole record, so ReadNumbers has to come after it or its results would
        // be lost. Define also enters the name in content.Monsters and fails on one already there.
        monster = {.Number = number,
                   .Level = level,
                   .Name = entry.Get("name").Define(content.Monsters, number),
                   .UnknownName = entry.Get("unknown").Name(),
                   .KindFlags = ReadKinds(entry, "kinds"),
                   .GroupDice = ReadGroup(entry),
                   .Reach = entry.Flag("reach"),
                   .InflictChance = ReadInflictChances(entry),
                   .Resist = ReadResistances(entry),
                   .StealItem = ReadReference(entry, "steal", content.Items),
                   .RareStealItem = ReadReference(entry, "rare_steal", content.Items)};
        ReadNumbers(entry, curves, level, monster);
    }
}

} // namespace velmora::content
