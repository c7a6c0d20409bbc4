#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

/// A particle effect described by a property list. Its particles move with the node.
class Particles : public Node {
public:
    /// Null when the file is missing.
    static Particles* create(std::string_view plist) { return make<Particles>(plist); }
    explicit Particles(std::string_view plist) : file_(plist) {}
    bool init() override;

    /// Emits no more; the particles in the air live on.
    void stop() { emitting_ = false; }
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }
    void update(float dt) override;

protected:
    void draw(Canvas& canvas) override;

private:
    struct Varied {
        float mean = 0;
        float variance = 0;
    };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age, lifespan, startSize, finishSize;
    };

    float pick(Varied value);
    void emit();

    std::string file_;
    SpriteFrame picture_;
    Varied lifespan_, angle_, speed_, startSize_, finishSize_;
    Vec2 gravity_, spread_;
    Color startColor_, finishColor_;
    Blend blend_ = Blend::Normal;
    size_t capacity_ = 0;
    float duration_ = -1;
    float elapsed_ = 0;
    float due_ = 0;
    bool emitting_ = true;
    bool removeWhenFinished_ = false;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
};

}  // namespace engine
