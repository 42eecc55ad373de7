// The fuzz targets. Each patches a file, hands it to its reader, and plays on what the reader accepts. It
// returns whether there was a game; an error for the player is as good an outcome, and anything else a fault.
#pragma once

#include "fuzz/patches.h"

namespace velmora::fuzz {

bool FuzzRoster(const Trial& trial);
bool FuzzGameData(const Trial& trial);
/// The seed also chooses among the five scenarios.
bool FuzzSibling(const Trial& trial);

} // namespace velmora::fuzz
