/*
 * Brings a character from a sibling scenario's file into this roster. The player picks a scenario,
 * then a character decoded from its file; Admit checks the name, limits the experience and hands
 * the record to EnrolNovice. The roster file is saved only after that has succeeded, so a
 * cancelled or refused attempt writes no roster.
 */
#include "town/rules/reincarnation.h"

#include <algorithm>

#include "core/rules/data_files.h"
#include "core/rules/roster.h"
#include "core/rules/text_format.h"
#include "platform/system/files.h"
#include "town/rules/novice.h"
#include "town/rules/sibling_files.h"

namespace velmora {
namespace {

constexpr Amount MostExpCarriedOver = 100'000;

/// Lets the player choose one of the things by its caption.
template <typename Thing>
std::optional<Thing> SelectOne(Game& game, std::span<const Thing> things, auto caption,
                               const std::string& prompt) {
    std::vector<Choice> choices;
    for (const Thing& thing : things) {
        // Choices are numbered from 1 in the order of the things, so the answer less 1 is the
        // index. Answer 1 gives things[0].
        choices.push_back({std::string(thing.*caption), static_cast<int>(choices.size()) + 1});
    }
    const std::optional<int> number = game.Ui.SelectFromList(choices, prompt);
    return number ? std::optional(things[*number - 1]) : std::nullopt;
}

/// A missing file is created empty, as the roster's is.
std::string ReadSiblingFile(const Game& game, const SiblingScenario& scenario) {
    const std::filesystem::path path = game.Folder / scenario.FileName;
    const std::optional<std::string> bytes = ReadFile(path, LongestSiblingFile(scenario));
    if (!bytes) {
        ReplaceFile(path, "");
    }
    return bytes.value_or("");
}

std::optional<CharacterRecord> SelectCandidate(Game& game, const SiblingScenario& scenario) {
    std::vector<CharacterRecord> candidates;
    // Reading and decoding are both inside the try, so a FileError from either ends in the same
    // message and no candidate.
    try {
        candidates = DecodeSiblingFile(scenario, ReadSiblingFile(game, scenario));
    } catch (const FileError& error) {
        game.Ui.ShowMessageBox(error.what(), "データを読み込めませんでした");
        return std::nullopt;
    }
    if (candidates.empty()) {
        game.Ui.ShowMessageBox("転生できるキャラクターがいません");
        return std::nullopt;
    }
    return SelectOne<CharacterRecord>(game, candidates, &CharacterRecord::Name, "誰を転生させますか？");
}

/// Whether the roster has gained the character. A full roster turns it away without a word.
bool Admit(Game& game, CharacterRecord candidate) {
    const std::optional<std::string> name = AcceptName(game, candidate.Name);
    if (!name) {
        return false;
    }
    // The search uses the name that AcceptName returned, since that is the one the roster will
    // hold, and not the name in the sibling file.
    if (FindCharacter(game, *name)) {
        game.Ui.ShowMessageBox(std::string("すでに同じ名前のキャラクターがいるため") + CR + "転生できません");
        return false;
    }
    candidate.Name = *name;
    // 250,000 points become 100,000, while 60,000 stay as they are. EnrolNovice sets the level to
    // 1 but does not itself assign Exp.
    candidate.Exp = std::min<Amount>(candidate.Exp, MostExpCarriedOver);
    if (!EnrolNovice(game, candidate)) {
        return false;
    }
    game.Ui.ShowMessageBox(*name + "は転生しました");
    return true;
}

} // namespace

Rebirth Reincarnate(Game& game) {
    const std::optional<SiblingScenario> scenario =
        SelectOne(game, SiblingScenarios(), &SiblingScenario::Title, "シナリオを選んでください");
    // Cancelling the first list skips the second, and both cases arrive below as an empty
    // candidate.
    const std::optional<CharacterRecord> candidate =
        scenario ? SelectCandidate(game, *scenario) : std::nullopt;
    if (!candidate || !Admit(game, *candidate)) {
        return Rebirth::Nobody;
    }
    return SaveRosterFile(game) ? Rebirth::Saved : Rebirth::SaveFailed;
}

} // namespace velmora
