/*
 * Compiles the item files into the item table. NumberItems first gives every entry its number and
 * name, and only then does ReadItem fill in the records, so an item may refer to another that
 * stands later in the files. Values come from three sources: written outright, worked out from the
 * item's level by a curve, or adjusted by percentages and sums from the item and its families. A
 * record is found again through its name in content.Items.
 */
#include <algorithm>
#include <cmath>

#include "content/content.h"
#include "content/curves.h"
#include "content/vocabulary.h"
#include "status/rules/item_powers.h"

namespace velmora::content {
namespace {

// The only keys that an item or its families may use. A key read further down but absent here
// would be refused as unknown before anything could read it.
const Keys ItemKeys{"name",         "unknown",     "role",       "level",  "is",    "kind",       "chest",
                    "price",        "worth",       "quality",    "damage", "dice",  "strength",   "min_hits",
                    "range",        "off_hand",    "two_handed", "armor",  "ac",    "regen",      "cursed",
                    "inflict",      "resist",      "wards",      "slays",  "spell", "use_breaks", "power",
                    "power_breaks", "broken_into", "classes",    "races",  "sexes", "alignments"};

/// The parts that the rules give to items of fixed numbers.
const Names<int> Roles = [] {
    Names<int> roles{
        {"crown", EndingItem},
        {"thieving_gauntlets", ThievingGauntlets},
        {"thieving_accessory", ThievingAccessory},
        {"spirit_orb", SpiritOrbItem},
        {"encyclopedia", EncyclopediaItem},
        {"dictionary", DictionaryItem},
        {"coming_of_age_gift", ComingOfAgeGift},
        {"sixtieth_birthday_gift", SixtiethBirthdayGift},
    };
    for (std::size_t key = 0; key < KeyItems.size(); ++key) {
        // The parts count from 1 and the array from 0: "key_1" is KeyItems.at(0).
        roles.emplace("key_" + std::to_string(key + 1), KeyItems.at(key));
    }
    return roles;
}();

const Names<ItemKind> Kinds{
    {"weapon", KindWeapon},           {"shield", KindShield}, {"armor", KindArmor},
    {"gauntlets", KindGauntlets},     {"boots", KindBoots},   {"helmet", KindHelmet},
    {"accessory", KindAccessory},     {"misc", KindMisc},     {"instrument", KindInstrument},
    {"material", KindMaterial},       {"event", KindEvent},   {"talisman", KindTalisman},
    {"undroppable", KindUndroppable},
};

const Names<ClassCode> Classes{
    {"fighter", ClassFighter},
    {"mage", ClassMage},
    {"priest", ClassPriest},
    {"thief", ClassThief},
    {"sage", ClassSage},
    {"bard", ClassBard},
    {"valkyrie", ClassValkyrie},
    {"samurai", ClassSamurai},
    {"lord", ClassLord},
    {"ninja", ClassNinja},
    {"spellsword", ClassSpellsword},
    {"onmyoji", ClassOnmyoji},
    {"monk", ClassMonk},
};

const Names<RaceCode> Races{
    {"human", RaceHuman},   {"elf", RaceElf},       {"dwarf", RaceDwarf},   {"gnome", RaceGnome},
    {"hobbit", RaceHobbit}, {"fairy", RaceFairy},   {"dragon", RaceDragon}, {"demon", RaceDemon},
    {"angel", RaceAngel},   {"mutant", RaceMutant},
};

const Names<SexCode> Sexes{{"male", SexMale}, {"female", SexFemale}};

const Names<AlignmentCode> Alignments{
    {"lawful", AlignLawful}, {"neutral", AlignNeutral}, {"chaotic", AlignChaotic}};

const Names<int> Powers = [] {
    Names<int> powers =
        Numbered(*AttributePowers.begin(),
                 {"strength", "intelligence", "piety", "vitality", "agility", "luck", "youth", "heal_party",
                  "max_hp", "become_angel", "become_demon", "turn_chaotic", "turn_lawful", "turn_neutral",
                  "death_10", "death_20", "death_30", "death_50", "death_200"});
    powers.insert({{"lose_vitality", PowerFrailty},
                   {"refill_mage", PowerAllMageLevels},
                   {"refill_priest", PowerAllPriestLevels},
                   {"refill_all", PowerAllSpellLevels}});
    for (const int level : NumberRange(1, MaxSpellLevel)) {
        // Level 1 is the first power of its range, so "refill_mage_3" is that first number plus 2.
        // The powers of a range must stay consecutive and in order of level.
        powers["refill_mage_" + std::to_string(level)] = *MageLevelPowers.begin() + level - 1;
        powers["refill_priest_" + std::to_string(level)] = *PriestLevelPowers.begin() + level - 1;
    }
    return powers;
}();

/// An item breaks on a d100 below its chance, so this one never fails.
constexpr int CertainBreak = 101;
/// The shop's column has eight digits.
constexpr int MaxPrice = 99'999'999;

/// Those named under the key, or everybody.
template <typename Code>
FlagSet<Code> ReadUsers(const Entry& entry, const std::string& key, const Names<Code>& names) {
    // A list replaces the default and does not add to it: naming one class shuts out all the
    // others.
    if (const auto list = entry.Find(key)) {
        return list->SetOf(names);
    }
    FlagSet<Code> everybody;
    for (const auto& [name, code] : names) {
        everybody.Add(code);
    }
    return everybody;
}

// A written price is taken as it stands and may be 0. One worked out from the curve is at least 1,
// which also keeps the logarithm below from meeting a zero.
int ReadPrice(const Entry& entry, double usualPrice) {
    if (const auto price = entry.Find("price")) {
        return price->Integer(0, MaxPrice);
    }
    // Two significant digits, as a shopkeeper would ask.
    const double price = std::max(1.0, usualPrice * entry.Scale("worth"));
    // The step is the place of the second digit. 1234 has a step of 100 and becomes 1200; 87 has a
    // step of 1 and stays.
    const double step = std::pow(10, std::floor(std::log10(price)) - 1);
    return entry.Fit("the price", std::round(price / step) * step, 1, MaxPrice);
}

void ReadWeapon(const Entry& entry, const Curves& curves, int level, ItemRecord& item) {
    const auto dice = entry.Find("dice");
    // "damage" and "quality" are both percentages, multiplied over all layers: a curve value of 20
    // with 150 and 80 comes to 24. "quality" scales armour as well, so one key can make an item
    // better at both.
    const double damage = curves.At("damage", level) * entry.Scale("damage") * entry.Scale("quality");
    // Dice written out win over the curve, and neither percentage touches them.
    item.DamageDice = dice ? ReadDice(*dice) : DiceAround(entry, "damage", damage);
    // Strength is adjusted by adding, unlike damage: 4 from the curve with layers of +2 and -1
    // makes 5.
    item.StBonus = entry.Fit("strength", curves.At("strength", level) + entry.Sum("strength"), -100, 100);
    item.MinHits = entry.Integer("min_hits", 0, 12);
    // Get makes this key compulsory for a weapon, whether it stands in the entry or in a family.
    item.Range = entry.Get("range").Integer(1, 3);
    item.TwoHanded = entry.Flag("two_handed");
    item.InflictChance = ReadInflictChances(entry);
    item.SlayMask = ReadKinds(entry, "slays");
}

// Runs for weapons too, so a blade may carry resistances or a change of armour class.
void ReadProtection(const Entry& entry, const Curves& curves, int level, ItemRecord& item) {
    const double armor =
        entry.Find("armor") ? curves.At("armor", level) * entry.Scale("armor") * entry.Scale("quality") : 0;
    // Protection lowers the armour class. With 6 from the curve, an "armor" of 150 and an "ac" of
    // 1, the modifier is 1 - 9 = -8. An item without the key "armor" gets nothing from the curve,
    // whatever its level.
    item.AcModifier = entry.Fit("the armour class", entry.Sum("ac") - armor, -255, 255);
    item.Regen = entry.Integer("regen", 0, 999);
    item.Resist = ReadResistances(entry);
    item.WardMask = ReadKinds(entry, "wards");
}

void ReadMagic(const Entry& entry, const Content& content, ItemRecord& item) {
    item.Spell = ReadReference(entry, "spell", content.Spells);
    // At 100 a roll of 100 would still spare the item, which is why the limit goes one higher.
    item.UseBreakChance = entry.Integer("use_breaks", 0, CertainBreak);
    item.Power = ReadReference(entry, "power", Powers);
    item.PowerBreakChance = entry.Integer("power_breaks", 0, CertainBreak);
    // May name any item, even one further on, since all of them have their numbers by now.
    item.BrokenInto = ReadReference(entry, "broken_into", content.Items);
    item.Cursed = entry.Flag("cursed");
}

void ReadItem(const Entry& entry, const Curves& curves, const Content& content, ItemRecord& item) {
    const int level = entry.Get("level").Integer(1, MaxLevel);
    // An item kept out of chests is stored with level 0, but its price, damage and armour still
    // follow the level that was written.
    item.Level = entry.Flag("chest", true) ? level : 0;
    item.UnknownName = entry.Get("unknown").Name();
    item.Kind = entry.Get("kind").OneOf(Kinds);
    item.Price = ReadPrice(entry, curves.At("price", level));
    item.OffHand = entry.Flag("off_hand");
    item.ClassMask = ReadUsers(entry, "classes", Classes);
    item.RaceMask = ReadUsers(entry, "races", Races);
    item.SexMask = ReadUsers(entry, "sexes", Sexes);
    item.AlignmentMask = ReadUsers(entry, "alignments", Alignments);
    if (item.Kind == KindWeapon) {
        ReadWeapon(entry, curves, level, item);
    }
    ReadProtection(entry, curves, level, item);
    ReadMagic(entry, content, item);
}

/// Items that play a part get its number, and the others fill the gaps in order.
void NumberItems(const std::filesystem::path& folder, const std::vector<Entry>& entries, Content& content) {
    std::vector<ItemRecord>& table = content.Tables.ItemTable;
    const auto place = [&](const Entry& entry, int number) {
        // Replaces the whole record, so it has to happen before ReadItem fills in the other
        // fields.
        table[number] = {.Number = number, .Name = entry.Get("name").Define(content.Items, number)};
    };
    for (const Entry& entry : entries) {
        if (const auto role = entry.Find("role")) {
            const std::string part = role->Text();
            const int number = role->OneOf(Roles);
            // The slot is taken already if two entries claim one part.
            if (table[number].Number != 0) {
                entry.Fail('"' + entry.Get("name").Text() + "\" plays the part \"" + part + "\", which \"" +
                           table[number].Name + "\" plays already");
            }
            place(entry, number);
        }
    }
    // The rules call these by number, and would find some other item there.
    for (const auto& [role, number] : Roles) {
        if (table[number].Number == 0) {
            throw ContentError((folder / "items").string() + ": no item plays the part \"" + role + '"');
        }
    }
    int next = 1;
    for (const Entry& entry : entries) {
        // The bound is tested first, so that a full table is not read beyond its last item.
        while (next <= ItemCount && table[next].Number != 0) {
            ++next;
        }
        if (!entry.Find("role")) {
            // A full table is an error only for an entry that still needs a number; those with a
            // part were placed above.
            if (next > ItemCount) {
                entry.Fail("there is room for " + std::to_string(ItemCount) + " items only");
            }
            place(entry, next);
        }
    }
}

} // namespace

// Needs the spells compiled beforehand, for the items that cast one.
void CompileItems(const std::filesystem::path& folder, Content& content) {
    const Curves curves(folder, "item", {"price", "damage", "strength", "armor"});
    const auto entries = LoadEntries(folder / "items", "items", ItemKeys, folder / "item_families.toml");
    NumberItems(folder, entries, content);
    for (const Entry& entry : entries) {
        // The name leads back to the number that NumberItems chose, whichever of its two ways that
        // was.
        ReadItem(entry, curves, content, content.Tables.ItemTable[entry.Get("name").OneOf(content.Items)]);
    }
}

} // namespace velmora::content
