#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "net/messages/MessageManager.h"
#include "tests/support/FreshGame.h"
#include "tools/drive/Game.h"
#include "tools/drive/Targets.h"

/// A test with the whole game running, at its login screen, against the stand-in server. Each test starts a fresh game.
class GameTest : public testing::Test {
protected:
    GameTest() = default;
    /// A game with options of its own, such as the window's size from the start.
    explicit GameTest(drive::Options options) : game_(std::move(options)) {}

    /// Plays script lines; the test fails at the first that does not hold.
    void play(std::string_view script) { game_.play(script); }

    /// Hands the game a reply as if the server had sent it, and runs a frame.
    template <class Reply>
    void deliver(const Reply& reply) {
        VQNet::MessageManager::shareInstance()->deliver(messageIdOf<Reply>, reply);
        game_.frames(1);
    }

    /// The requests of an id that no script line has checked or forgotten, in protobuf's text form.
    std::vector<std::string> sent(MessageId id) {
        std::vector<std::string> bodies;
        for (const auto& request : game_.sent()) {
            if (request.id == static_cast<int>(id)) bodies.push_back(request.fields());
        }
        return bodies;
    }

    /// The visible node that a script's target names, or null.
    template <class T = engine::Node>
    static T* find(std::string_view target) {
        return dynamic_cast<T*>(drive::findTarget(target));
    }

    /// The brightest channel of the drawn frame within 4 pixels of a target's middle: drops where a shade lies over it.
    int brightnessNear(std::string_view target) {
        const engine::Node* node = drive::findTarget(target);
        if (!node) throw std::runtime_error(std::string(target) + " is not on screen");
        const engine::Vec2 middle = node->getWorldBounds().centre();
        const engine::Bitmap& frame = game_.drawFrame();
        int brightest = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = std::clamp(static_cast<int>(middle.x) + dx, 0, frame.width - 1);
                const int y = std::clamp(frame.height - 1 - static_cast<int>(middle.y) + dy, 0, frame.height - 1);
                const uint8_t* at = &frame.pixels[4 * static_cast<size_t>(y * frame.width + x)];
                brightest = std::max({brightest, int{at[0]}, int{at[1]}, int{at[2]}});
            }
        }
        return brightest;
    }

    FreshGame fresh_;
    drive::Game game_;
};
