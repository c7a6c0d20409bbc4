// The native methods of com.stellowarde.Game (java/com/stellowarde/Game.java), which states their contracts.

#include <optional>

#include "app/AppDelegate.h"
#include "engine/io/Files.h"
#include "engine/scene/Touch.h"
#include "engine/ui/TextInput.h"
#include "hosts/jni/JavaCalls.h"
#include "hosts/jni/JavaServices.h"
#include "net/connect/socket/Socket.h"

namespace {

/// Empty until the renderer is first initialised.
std::optional<AppDelegate> application;

/// The host counts from the top of its surface.
engine::Vec2 windowPoint(jfloat x, jfloat y) {
    // On a surface 720 high, y = 20 becomes 700. The height is the one that `initRenderer` sets.
    return {x, engine::windowSize().height - y};
}

}  // namespace

extern "C" {

// Java calls this while it loads the library, before it can call the other native methods. The
// value returned names the JNI version that the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    java::setVirtualMachine(machine);
    java::installServices();
    return java::kVersion;
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_setFolders(JNIEnv* env, jclass, jstring packaged, jstring writable) {
    engine::files::setPackagedFolder(java::toUtf8(env, packaged));
    engine::files::setWritableFolder(java::toUtf8(env, writable));
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_setServer(JNIEnv* env, jclass, jstring address) {
    VQNet::Socket::setDefaultHost(java::toUtf8(env, address));
}

// The first call creates the game. A later one means that the surface has a new graphics context:
// the running game is kept with its state, and only the Director is told.
JNIEXPORT void JNICALL Java_com_stellowarde_Game_initRenderer(JNIEnv*, jclass, jint width, jint height) {
    if (application) return engine::Director::instance().contextRecreated();

    // The size comes before the launch, so that the game can rely on it from its first line on.
    engine::Director::instance().setWindowSize({width, height});
    application.emplace().didFinishLaunching();
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_renderFrame(JNIEnv*, jclass) {
    engine::Director& director = engine::Director::instance();
    // A frame may be asked for before there is a game, or after the Director has stopped; neither
    // steps nor draws.
    if (!application || director.isStopped()) return;
    director.step();
    director.draw();
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_pause(JNIEnv*, jclass) {
    // The host may pause before the renderer is initialised, and then there is no game to tell.
    if (application) application->didEnterBackground();
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_resume(JNIEnv*, jclass) {
    if (application) application->willEnterForeground();
}

// The host's finger number is passed on unchanged. It ties a press to its moves and its end, so it
// must stay the same until the finger lifts or is cancelled.
JNIEXPORT void JNICALL Java_com_stellowarde_Game_touchBegan(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    engine::touches::begin(finger, windowPoint(x, y));
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_touchMoved(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    engine::touches::move(finger, windowPoint(x, y));
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_touchEnded(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    engine::touches::end(finger, windowPoint(x, y));
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_touchCancelled(JNIEnv*, jclass, jint finger) {
    engine::touches::cancel(finger);
}

// Goes straight to the Director even while a field has the keyboard, unlike Escape on the desktop,
// which detaches the field first.
JNIEXPORT void JNICALL Java_com_stellowarde_Game_pressBackKey(JNIEnv*, jclass) {
    engine::Director::instance().pressBackKey();
}

// Only reports whether a field is the receiver now; showing or hiding a keyboard is left to the
// host.
JNIEXPORT jboolean JNICALL Java_com_stellowarde_Game_wantsKeyboard(JNIEnv*, jclass) {
    return engine::keyboard::receiver() != nullptr;
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_insertText(JNIEnv* env, jclass, jstring text) {
    // Java strings are UTF-16, so the text is turned into UTF-8 first.
    engine::keyboard::insertText(java::toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_stellowarde_Game_deleteBackward(JNIEnv*, jclass) {
    engine::keyboard::deleteBackward();
}
}
