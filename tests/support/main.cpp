#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace {

/// Ends what a test left behind, once its fixture is gone: objects that nobody owns would otherwise live on into the
/// next test, with their timers, touches and subscriptions, until some frame ended; and the caches, which know files by
/// their names alone, would answer the next test from another test's packaged folder. A test that stopped at a failed
/// assertion may also have left its own clock, folders or log in place of the engine's.
class EndOfTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        engine::FramePool::drain();
        engine::Director::instance().purgeCaches();
        engine::problems() = {};
        engine::setClock(nullptr);
        engine::files::setPackagedFolder(engine::files::packagedFolderBesideProgram());
        engine::files::setWritableFolder(".");
        engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EndOfTest);
    return RUN_ALL_TESTS();
}
