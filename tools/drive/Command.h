#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/drive/Game.h"

namespace drive {

/// The words after a command's name, taken from the left. Double quotes keep blanks in a word. Taking a word that is
/// absent or malformed throws `Failure`.
class Arguments {
public:
    Arguments(Game& game, std::string_view words);

    bool empty() const { return rest_.empty(); }
    bool nextIsNumber() const;
    std::string word();
    double number();
    double number(double fallback) { return empty() ? fallback : number(); }
    int integer() { return static_cast<int>(number()); }
    /// Either `X Y` in window pixels, from the lower left, or the centre of a target.
    engine::Vec2 point();
    /// Everything that is left, as written.
    std::string rest();

private:
    Game& game_;
    std::string_view rest_;
};

/// One verb of the script language. Defining one at namespace scope adds it.
class Command {
public:
    using Run = std::function<void(Game&, Arguments&)>;
    /// `usage` starts with the verb, as in "seconds S".
    Command(std::string_view usage, std::string_view help, Run run);
};

/// Runs one line; a blank one and one that starts with "#" do nothing.
void runLine(Game& game, std::string_view line);
std::string describeCommands();

}  // namespace drive
