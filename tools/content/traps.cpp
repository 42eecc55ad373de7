/*
 * Fills ChestTrapTable from the list in traps.toml, numbering the traps from 1 in file order. A
 * trap's number is independent of its effect code, which is looked up by word in Effects.
 */
#include "content/content.h"
#include "content/vocabulary.h"
#include "maze/rules/chest_traps.h"

namespace velmora::content {
namespace {

// The order gives the codes, so gibberish is TrapFist + 6. The 38 words also set how many traps
// the file must list, neither more nor fewer.
const auto Effects = Numbered(
    TrapFist,
    {"fist",         "poison_needle", "darkness",      "heaviness",   "bad_luck",        "tragedy",
     "gibberish",    "teleporter",    "biohazard",     "blast",       "requiem",         "judge_chaotic",
     "judge_lawful", "break_weapon",  "judge_neutral", "vampire_eye", "medusa",          "rabbit",
     "erasure",      "hell",          "healing_light", "memory_loss", "strange_monster", "faith",
     "blessing",     "devil_beam",    "misfortune",    "sin",         "whirlwind",       "nurse",
     "thieves",      "tortoise",      "final_nude",    "futility",    "fake_error",      "black_clad",
     "heart_rip",    "death_rip"});

/// Disarming pays 50 points a level, and the rules keep that product in 16 bits.
constexpr int MaxTrapLevel = Int16::Max / 50;

} // namespace

void CompileTraps(const std::filesystem::path& folder, Content& content) {
    const Entry file(Value::Load(folder / "traps.toml"), {"traps"});
    // Serves to catch a name used twice and is dropped at the end, unlike the spell names, which
    // stay in the content.
    Names<int> names;
    int number = 0;
    for (const Value& table : file.Get("traps").List(Effects.size(), Effects.size())) {
        const Entry entry(table, {"name", "effect", "level"});
        ++number;
        // The highest level is 655: 655 times 50 is 32,750, while 656 times 50 is 32,800, past the
        // 16-bit limit of 32,767.
        content.Tables.ChestTrapTable[number] = {
            .Number = number,
            .Level = entry.Get("level").Integer(1, MaxTrapLevel),
            .TrapEffect = static_cast<int>(entry.Get("effect").OneOf(Effects)),
            .TrapName = entry.Get("name").Define(names, number)};
    }
}

} // namespace velmora::content
