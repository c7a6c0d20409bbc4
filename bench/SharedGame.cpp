/*
 * Relies on two function statics in order, the game and then a flag, so the login script plays
 * once.
 */
#include "bench/SharedGame.h"

#include "tools/drive/Game.h"

namespace bench {

drive::Game& veteranGame() {
    static drive::Game game = [] {
        drive::Options options;
        options.tolerant = true;
        return drive::Game(options);
    }();
    static const bool loggedIn = (game.play("login veteran\nseconds 5"), true);
    (void)loggedIn;
    return game;
}

}  // namespace bench
