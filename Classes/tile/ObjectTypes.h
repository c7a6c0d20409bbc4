#pragma once

#include <cstdint>

/// The side of a map object. In the home base the player's own buildings are attackers.
enum ObjectCampType : int { OBJECT_CAMP_NONE = 0, OBJECT_CAMP_DEFENDER = 1, OBJECT_CAMP_ATTACKER = 2 };

enum ObjectClassType : int {
    OBJECT_CLASS_NONE = 0,
    OBJECT_CLASS_BUILDING = 1,
    OBJECT_CLASS_AIRCRAFT = 2,
    OBJECT_CLASS_WORKER = 3,
    OBJECT_CLASS_SOLDIER = 4,
    OBJECT_CLASS_COMMANDER = 5,
    OBJECT_CLASS_BULLET = 6,
};

/// Chooses the depth layer in which the map world draws an object.
enum ObjectMotionMode : int {
    MOTION_MODE_REMAINS = 0,
    MOTION_MODE_DEPOSIT = 1,
    MOTION_MODE_GROUND = 2,
    MOTION_MODE_AIR = 3,
    MOTION_MODE_GROUND_BULLET = 5,
    MOTION_MODE_AIR_BULLET = 6,
};

/// Which targets a shooter accepts.
enum class AttackType : int { Ground = 0, Air = 1, GroundAndAir = 2, None = 3 };

/// The coarse mode of a unit; buildings stay in `None`.
enum class ObjectMainState : int { None = 0, Fighting = 8, Skill = 11, Assisting = 12, Patrolling = 13, Resting = 14 };

/// Ranges, blast radii and attack radii count in units of this many pixels.
inline constexpr float kRangeUnit = 39.0f;

/// Added to a damage value to mark it as a critical hit.
inline constexpr uint32_t kCriticalHitFlag = 100'000'000;

/// The side that `camp` fights; neutrals fight nobody.
constexpr ObjectCampType enemyCampOf(ObjectCampType camp) {
    if (camp == OBJECT_CAMP_NONE) return OBJECT_CAMP_NONE;
    return camp == OBJECT_CAMP_ATTACKER ? OBJECT_CAMP_DEFENDER : OBJECT_CAMP_ATTACKER;
}

/// Whether a shooter of that attack type accepts a target that moves in that way.
constexpr bool canHit(AttackType type, ObjectMotionMode mode) {
    switch (type) {
        case AttackType::Ground: return mode == MOTION_MODE_GROUND;
        case AttackType::Air: return mode == MOTION_MODE_AIR;
        case AttackType::GroundAndAir: return mode == MOTION_MODE_GROUND || mode == MOTION_MODE_AIR;
        case AttackType::None: return false;
    }
    return true;
}
