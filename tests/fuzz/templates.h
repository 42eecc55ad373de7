// The valid files that the fuzzer's patches are laid over.
#pragma once

#include "core/rules/game.h"
#include "fuzz/patches.h"
#include "town/rules/sibling_files.h"

namespace velmora::fuzz {

/// The shipped content, with a roster of rich veterans of every class, in town and deep in the maze.
const GameFiles& RichFiles();

Template RosterTemplate();
Template GameDataTemplate();
/// Holds one character.
Template SiblingTemplate(const SiblingScenario& scenario);

} // namespace velmora::fuzz
