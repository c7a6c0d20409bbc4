/*
 * Turns the packaged animation table into names of movements to play, with the mirroring that each
 * facing needs. Rows are read on demand into rows_; a query then copies an object's rows into
 * working_, with their state words translated to enums, and builds names from the variant and
 * direction counts. Directions are assigned afterwards, purely by how many names came out. The
 * working list is shared and rebuilt for each object, so getDirectionNum depends on an earlier
 * call that built it for the same object. Rows with two variants are drawn at random, so equal
 * calls can give different names.
 */
#include "data/table/AnimationData.h"

#include <memory>

#include "data/table/TableReader.h"
#include "util/Chance.h"
#include "util/TypeCast.h"

namespace {

using State = AllAnimationState;
using SubState = AnimationSubState;
using Directions = std::vector<DirectionFlipY>;

struct StateWord {
    std::string_view name;
    State state;
    SubState subState = SubState::None;
};

// Matched against the whole state name: idle_air is found only under the sub-state Air, never by a
// query for plain Idle. The word skill is absent because appendEntries handles it separately.
constexpr StateWord kStateWords[] = {
    {"idle", State::Idle},
    {"move", State::Move},
    {"attack", State::Attack},
    {"death", State::Death},
    {"work", State::Work},
    {"transportcrystal", State::TransportCrystal},
    {"transportgas", State::TransportGas},
    {"debris", State::Debris},
    {"fall", State::Fall},
    {"idle_empty", State::Idle, SubState::Empty},
    {"idle_little", State::Idle, SubState::Little},
    {"idle_lot", State::Idle, SubState::Lot},
    {"idle_full", State::Idle, SubState::Full},
    {"work_empty", State::Work, SubState::Empty},
    {"work_little", State::Work, SubState::Little},
    {"work_lot", State::Work, SubState::Lot},
    {"work_full", State::Work, SubState::Full},
    {"idle_air", State::Idle, SubState::Air},
    {"idle_ground", State::Idle, SubState::Ground},
    {"attack_air", State::Attack, SubState::Air},
    {"attack_ground", State::Attack, SubState::Ground},
    {"death_air", State::Death, SubState::Air},
    {"death_ground", State::Death, SubState::Ground},
};

// The order matters: chooseVariant takes a skill's position here plus one as its variant number.
constexpr SubState kSkills[] = {SubState::FirstSkill, SubState::SecondSkill, SubState::ThirdSkill};

/// What a row's variant count says about the numbers in its movement names.
enum Variants { OnlyOne = 1, EitherOfTwo = 2, OneForEachSkill = 3 };

/// Far more than any art has; it only keeps a damaged table from exhausting memory.
constexpr int kMostDirections = 64;

std::unique_ptr<AnimationData>& instance() {
    static std::unique_ptr<AnimationData> animations;
    return animations;
}

AnimationsData readRow(const table::Row& row) {
    constexpr size_t kProbabilityColumn = 6;
    AnimationsData animation;
    animation.id = row.integer(0);
    animation.type = static_cast<AllAnimationType>(row.integer(1));
    row.read(2, animation.name, animation.description, animation.stateName, animation.variantCount);
    // The column holds either a list such as 0.3;0.7 or a single number. With neither, the list
    // stays empty and the first variant is played every time.
    if (row.hasText(kProbabilityColumn)) {
        animation.probabilities = TypeCast::string2FloatVector(row.text(kProbabilityColumn), ";");
    } else if (row.hasInteger(kProbabilityColumn)) {
        animation.probabilities = {row.real(kProbabilityColumn)};
    }
    // Only the upper end is limited; a count of zero or less simply yields no movement names.
    animation.directionCount = std::min(row.integer(7), kMostDirections);
    return animation;
}

void appendEntries(const AnimationsData& row, std::vector<AnimationNameData>& entries) {
    // One skill row stands for several sub-states, so it becomes several entries. Any other row
    // gives one entry, or none if its state word is unknown.
    if (row.stateName == "skill") {
        for (int i = 0; i <= row.variantCount && i < std::ssize(kSkills); ++i) {
            entries.push_back({row, State::Skill, kSkills[i]});
        }
    } else if (const StateWord* word = findFirst(kStateWords, std::string_view(row.stateName), &StateWord::name)) {
        entries.push_back({row, word->state, word->subState});
    }
}

bool drawsFirstVariant(const AnimationsData& row) {
    const auto draw = randomFraction();
    // With a first probability of 0.3, a draw of 0.3 picks the first variant and 0.31 the second.
    // Excluding a draw of 0 keeps a probability of 0 from ever picking the first.
    return row.probabilities.empty() || (draw > 0 && draw <= row.probabilities.front());
}

/// The variant that the entry plays in one direction, counted from 1; 0 for none.
int chooseVariant(const AnimationNameData& entry) {
    switch (entry.variantCount) {
        case OnlyOne: return 1;
        case EitherOfTwo: return drawsFirstVariant(entry) ? 1 : 2;
        case OneForEachSkill: {
            const SubState* skill = findFirst(kSkills, entry.subState, std::identity());
            return skill ? static_cast<int>(skill - kSkills) + 1 : 0;
        }
        default: return 0;
    }
}

// Builds names as state, variant, direction: attack with one variant and three directions gives
// attack_01_01, attack_01_02 and attack_01_03. A single direction drops the last part, giving
// attack_01. The variant is chosen inside the loop, so with two variants one result can mix
// move_01_01 with move_02_02.
std::vector<std::string> movementsOf(const AnimationNameData& entry) {
    std::vector<std::string> names;
    for (int direction = 1; direction <= entry.directionCount; ++direction) {
        const int variant = chooseVariant(entry);
        if (variant == 0) break;
        const std::string name = entry.stateName + "_0" + std::to_string(variant);
        names.push_back(entry.directionCount == 1 ? name : name + "_0" + std::to_string(direction));
    }
    return names;
}

/// The directions that each of so many movements serves.
std::vector<Directions> directionsFor(size_t movementCount) {
    using enum SoldierDirection;
    const auto plain = [](SoldierDirection direction) { return Directions{{direction, false}}; };
    const auto mirrored = [](SoldierDirection drawn, SoldierDirection image) {
        return Directions{{drawn, false}, {image, true}};
    };
    // Three movements cover all six facings by mirroring. Two or four are never mirrored, so some
    // facings, such as Left and Right, have no movement then.
    switch (movementCount) {
        case 1: return {plain(Any)};
        case 2: return {plain(LeftDown), plain(LeftUp)};
        case 3: return {mirrored(LeftDown, RightDown), mirrored(Left, Right), mirrored(LeftUp, RightUp)};
        case 4: return {plain(LeftDown), plain(RightDown), plain(RightUp), plain(LeftUp)};
        default: return {};
    }
}

}  // namespace

AnimationData* AnimationData::shareInstance() {
    if (!instance()) instance() = std::make_unique<AnimationData>();
    return instance().get();
}

// Drops the loaded rows too, and leaves earlier pointers from shareInstance dangling. The next
// shareInstance call starts with an empty object that reads the table again.
void AnimationData::releaseShareInstance() {
    instance().reset();
}

bool AnimationData::readText() {
    return table::read("Data/Animations.json", table::Manner::Emptying, rows_, readRow);
}

void AnimationData::setAnimationNameData(int id, Type type) {
    // The result is not looked at: if no rows were loaded, the working list ends up empty and the
    // next query tries again.
    if (rows_.empty()) readText();
    working_.clear();
    for (const AnimationsData& row : rows_) {
        if (row.id == id && row.type == type) appendEntries(row, working_);
    }
}

std::vector<std::string> AnimationData::getAnimationName(int id, Type type, State state, SubState subState) {
    setAnimationNameData(id, type);
    std::vector<std::string> names;
    for (const AnimationNameData& entry : working_) {
        if (entry.state != state || entry.subState != subState) continue;
        const std::vector<std::string> movements = movementsOf(entry);
        // A row with one variant for each skill replaces the names gathered so far, while other
        // rows add to them. The extra names would change the count from which setAllAnimation
        // derives the directions.
        if (entry.variantCount == OneForEachSkill && !movements.empty()) names.clear();
        names.insert(names.end(), movements.begin(), movements.end());
    }
    return names;
}

std::vector<DirectionAnimationName> AnimationData::setAllAnimation(int id, Type type, State state, SubState subState) {
    const std::vector<std::string> names = getAnimationName(id, type, state, subState);
    std::vector<DirectionAnimationName> movements;
    for (const Directions& directions : directionsFor(names.size())) {
        // The number of movements already stored is the index of the next name; directionsFor
        // returns either one item for each name or none.
        movements.push_back({names[movements.size()], directions});
    }
    return movements;
}

DirectionAction AnimationData::getDirectionAction(int id, Type type, State state, SubState subState,
                                                  SoldierDirection direction) {
    DirectionAction action;
    for (const DirectionAnimationName& movement : setAllAnimation(id, type, state, subState)) {
        for (const auto& [served, flipped] : movement.directions) {
            // A movement for Any answers every request. Otherwise a facing is served by at most
            // one movement, so going on after a match changes nothing.
            if (served == direction || served == SoldierDirection::Any) action = {movement.name, flipped};
        }
    }
    return action;
}

AnimationNameData AnimationData::lastEntry(int id, Type type) const {
    // The list may still belong to another object, as getDirectionNum doesn't rebuild it. Checking
    // the last entry is enough, since a rebuild admits only one id and type.
    const bool isListed = !working_.empty() && working_.back().id == id && working_.back().type == type;
    return isListed ? working_.back() : AnimationNameData{};
}

std::vector<float> AnimationData::getTriggerProbability(int id, Type type, State /*state*/, SubState /*subState*/) {
    setAnimationNameData(id, type);
    return lastEntry(id, type).probabilities;
}

int AnimationData::getAnimationNum(int id, Type type, State /*state*/, SubState /*subState*/) {
    setAnimationNameData(id, type);
    return lastEntry(id, type).variantCount;
}

int AnimationData::getDirectionNum(int id, Type type, State /*state*/, SubState /*subState*/) const {
    return lastEntry(id, type).directionCount;
}

// Reads the rows directly and leaves the working list alone. Names come in table order, including
// state words that appendEntries would ignore, and repeated ones are kept.
std::vector<std::string> AnimationData::getActionNameVector(int id, Type type) {
    if (rows_.empty()) readText();
    std::vector<std::string> names;
    for (const AnimationsData& row : rows_) {
        if (row.id == id && row.type == type) names.push_back(row.stateName);
    }
    return names;
}
