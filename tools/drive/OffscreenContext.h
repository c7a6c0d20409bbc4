#pragma once

#include "engine/core/Geometry.h"

namespace drive {

/// A current OpenGL ES 2.0 context that needs no display.
class OffscreenContext {
public:
    /// Throws `std::runtime_error`, saying what to do, when the machine has no such context.
    explicit OffscreenContext(engine::Size size);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// Ends the display that contexts leave initialised, once none is left, with the driver's threads. A process that
    /// drew and then forks a copy that draws calls this first: the copy has none of those threads and would wait on
    /// them.
    static void releaseDisplay();

private:
    void* display_;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace drive
