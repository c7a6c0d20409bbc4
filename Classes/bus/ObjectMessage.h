#pragma once

#include <string_view>

/// An object that takes named commands from other parts of the game.
class ObjectMessage {
public:
    virtual void messageHandle(std::string_view /*command*/) {}

protected:
    ~ObjectMessage() = default;
};
