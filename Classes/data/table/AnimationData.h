#pragma once

#include <string>
#include <vector>

enum class AllAnimationType : int { Unit = 1, Building = 3, Mecha = 4, Commander = 5 };

enum class AllAnimationState : int {
    Idle = 0,
    Move = 1,
    Attack = 2,
    Death = 3,
    Work = 4,
    TransportCrystal = 6,
    TransportGas = 7,
    Debris = 8,
    Fall = 9,
    Skill = 10,
};

enum class AnimationSubState : int {
    None = 0,
    Empty = 1,
    Little = 2,
    Lot = 3,
    Full = 4,
    Air = 5,
    Ground = 6,
    FirstSkill = 7,
    SecondSkill = 8,
    ThirdSkill = 9,
};

/// The six ways a unit can face. Art is drawn for 4, 5 and 6; 3, 2 and 1 are their mirror images.
enum class SoldierDirection : int {
    Any = 0,
    RightUp = 1,
    Right = 2,
    RightDown = 3,
    LeftDown = 4,
    Left = 5,
    LeftUp = 6
};

/// One row of the table: one state of one kind of object.
struct AnimationsData {
    int id = 0;  ///< a building's server type id, a unit's troop type
    AllAnimationType type = AllAnimationType::Unit;
    std::string name;
    std::string description;
    std::string stateName;  ///< such as idle or attack_air
    int variantCount = 0;
    std::vector<float> probabilities;  ///< the first is that of the first variant
    int directionCount = 0;
};

/// A row with the meaning of its state name.
struct AnimationNameData : AnimationsData {
    AllAnimationState state = AllAnimationState::Idle;
    AnimationSubState subState = AnimationSubState::None;
};

struct DirectionFlipY {
    SoldierDirection direction = SoldierDirection::Any;
    bool flipped = false;
};

/// A movement and the directions that it serves.
struct DirectionAnimationName {
    std::string name;
    std::vector<DirectionFlipY> directions;
};

/// What to play for one direction. The name is empty when there is nothing.
struct DirectionAction {
    std::string name;
    bool flipped = false;
};

/// Names the movements of buildings and units, from the packaged animation table.
class AnimationData {
public:
    using Type = AllAnimationType;
    using State = AllAnimationState;
    using SubState = AnimationSubState;

    static AnimationData* shareInstance();
    static void releaseShareInstance();

    /// Any query does this while there are no rows.
    bool readText();
    /// Makes the rows of one kind of object the working list.
    void setAnimationNameData(int id, Type type);

    /// The state's movements in direction order. Of two variants, each direction draws one at random.
    std::vector<std::string> getAnimationName(int id, Type type, State state, SubState subState = SubState::None);
    /// The same with the directions that they serve; nothing for more than four movements.
    std::vector<DirectionAnimationName> setAllAnimation(int id, Type type, State state,
                                                        SubState subState = SubState::None);
    DirectionAction getDirectionAction(int id, Type type, State state, SubState subState, SoldierDirection direction);

    // These three answer from the object's last entry, whatever the state; empty or 0 when it has none.
    std::vector<float> getTriggerProbability(int id, Type type, State state, SubState subState);
    int getAnimationNum(int id, Type type, State state, SubState subState);
    /// Looks only at the current working list.
    int getDirectionNum(int id, Type type, State state, SubState subState) const;
    /// The state names of the object's rows.
    std::vector<std::string> getActionNameVector(int id, Type type);

private:
    AnimationNameData lastEntry(int id, Type type) const;

    std::vector<AnimationsData> rows_;
    std::vector<AnimationNameData> working_;
};
