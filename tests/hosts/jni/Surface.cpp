// The rendering surface that an activity would own.

#include <GLES2/gl2.h>
#include <jni.h>

#include <optional>

#include "tools/drive/OffscreenContext.h"

namespace {
// Kept between calls, as Java creates, uses and destroys it in separate ones.
std::optional<drive::OffscreenContext> context;
}

extern "C" {

JNIEXPORT void JNICALL Java_JavaHostTest_createContext(JNIEnv*, jclass, jint width, jint height) {
    // A context that still exists is destroyed first.
    context.emplace(engine::Size(width, height));
}

JNIEXPORT void JNICALL Java_JavaHostTest_destroyContext(JNIEnv*, jclass) {
    context.reset();
}

JNIEXPORT void JNICALL Java_JavaHostTest_readPixels(JNIEnv* env, jclass, jint width, jint height, jobject rgba) {
    // Needs a direct buffer with room for width * height * 4 bytes, 80000 for 200 by 100. The
    // bottom row comes first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, env->GetDirectBufferAddress(rgba));
}
}
