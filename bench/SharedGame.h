// The one game of the benchmark program, shared by every benchmark file.

#pragma once

namespace drive {
class Game;
}

namespace bench {

/// The veteran's base, logged in on first use and kept for the whole program. The game is made of singletons and runs
/// its stand-in server on fixed ports, so a process can hold only one.
drive::Game& veteranGame();

}  // namespace bench
