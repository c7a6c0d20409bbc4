#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace {

/// Ends what a test left behind, once its fixture is gone: objects that nobody owns would otherwise live on into the
/// next test, with their timers, touches and subscriptions, until some frame ended.
class EndOfTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        engine::FramePool::drain();
        engine::problems() = {};
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EndOfTest);
    return RUN_ALL_TESTS();
}
