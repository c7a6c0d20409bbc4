#pragma once

#include <cstdint>
#include <vector>

namespace drive {

class Game;

/// Delivers each reply empty, with extreme values and with mutated fields, and then taps about. Every reply meets the
/// game as it is now, in a forked copy, so the game itself is left untouched. Throws `Failure`, naming the replies that
/// made a copy crash, hang or eat memory.
void attackWithReplies(Game& game, const std::vector<int>& ids, uint32_t seed);

}  // namespace drive
