#include "controller/skill/SkillBase.h"

#include <cmath>

#include "tile/unit/Commander.h"

void SkillBase::setup(Commander* owner, const MechaSkill& record) {
    owner_ = owner;
    record_ = record;
    target_ = owner;
}

double SkillBase::scaled(double value) const {
    const double power = owner_ ? std::pow(static_cast<double>(owner_->getBaseSp()), 0.9) : 0;
    return value + power * static_cast<double>(record_.engineryCoefficient);
}
