/*
 * Simulates and draws a particle effect read from a property list. `init` loads the settings and
 * schedules `update`, which each frame emits, moves and then drops particles. `draw` derives size
 * and colour from each one's age, and relies on `update` having removed those past their lifespan.
 */
#include "engine/scene/Particles.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;

Color colorOf(const PropertyList& list, const std::string& prefix) {
    const auto channel = [&](const char* name) {
        // A missing channel counts as 1, so an absent colour is opaque white. Clamping keeps the
        // product within a byte: 0.5 becomes 127.
        return static_cast<uint8_t>(std::clamp(list.number(prefix + name, 1), 0.0f, 1.0f) * 255);
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

Color mix(Color from, Color to, float share) {
    const auto channel = [=](float a, float b) { return static_cast<uint8_t>(std::lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

bool Particles::init() {
    const auto list = PropertyList::load(file_);
    if (!list) return false;

    const auto varied = [&](const std::string& key) {
        return Varied{list->number(key), list->number(key + "Variance")};
    };
    picture_ = SpriteFrame::fromFile(files::beside(file_, list->text("textureFileName")));
    capacity_ = static_cast<size_t>(std::clamp(list->number("maxParticles"), 0.0f, kMostParticles));
    // Without a duration the effect is endless, as `update` ends only those of 0 or more.
    duration_ = list->number("duration", -1);
    lifespan_ = varied("particleLifespan");
    angle_ = varied("angle");
    speed_ = varied("speed");
    startSize_ = varied("startParticleSize");
    finishSize_ = varied("finishParticleSize");
    gravity_ = {list->number("gravityx"), list->number("gravityy")};
    spread_ = {list->number("sourcePositionVariancex"), list->number("sourcePositionVariancey")};
    startColor_ = colorOf(*list, "startColor");
    finishColor_ = colorOf(*list, "finishColor");
    blend_ = list->number("additive") != 0 ? Blend::Additive : Blend::Normal;
    random_.seed(currentClock().seed() + liveCount());
    scheduleUpdate();
    return true;
}

float Particles::pick(Varied value) {
    // A mean of 10 with a variance of 3 gives values from 7 to 13.
    return value.mean + value.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

void Particles::emit() {
    const float angle = toRadians(pick(angle_));
    particles_.push_back({{pick({0, spread_.x}), pick({0, spread_.y})},
                          Vec2(std::cos(angle), std::sin(angle)) * pick(speed_),
                          0,
                          pick(lifespan_),
                          pick(startSize_),
                          pick(finishSize_)});
}

void Particles::update(float dt) {
    elapsed_ += dt;
    if (emitting_ && lifespan_.mean > 0) {
        // This rate fills the capacity within one mean lifespan: 100 particles living 2 seconds
        // give 5 in a frame of 0.1. The remainder carries over.
        due_ += dt * static_cast<float>(capacity_) / lifespan_.mean;
        for (; due_ >= 1 && particles_.size() < capacity_; --due_) emit();
        // While the effect is full, the debt stops at one particle, so no burst follows when room
        // appears.
        due_ = std::min(due_, 1.0f);
    }
    if (duration_ >= 0 && elapsed_ >= duration_) emitting_ = false;

    for (Particle& particle : particles_) {
        particle.age += dt;
        // Velocity changes before position, so gravity already counts in a particle's first frame.
        particle.velocity += gravity_ * dt;
        particle.position += particle.velocity * dt;
    }
    // Variance can pick a lifespan of zero or less. Such particles go here too, before `draw`
    // divides by it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    // Comes last, since removal retires the node and ends its updates.
    if (removeWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

void Particles::draw(Canvas& canvas) {
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.lifespan;
        // Variance can make a size negative, which is drawn as nothing.
        const float side = std::max(0.0f, std::lerp(particle.startSize, particle.finishSize, share));
        const Rect box(particle.position - Vec2(side, side) / 2, {side, side});
        canvas.drawFrame(picture_, box, mix(startColor_, finishColor_, share), false, false, blend_);
    }
}

}  // namespace engine
