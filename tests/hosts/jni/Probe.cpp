// Does inside the game what its screens would do.

#include <jni.h>

#include "data/game/UserData.h"
#include "platform/DeviceInfo.h"
#include "platform/IABManager.h"

extern "C" {

JNIEXPORT jstring JNICALL Java_JavaHostTest_deviceId(JNIEnv* env, jclass) {
    // NewStringUTF copies the characters, so the native string need only last for this call.
    return env->NewStringUTF(UserData::shareInstance()->getDeviceUUID().c_str());
}

// True only when both calls fall back to their empty values, "" and 0.
JNIEXPORT jboolean JNICALL Java_JavaHostTest_missingMethodsAreHarmless(JNIEnv*, jclass) {
    return DeviceInfoAndroid::getPhoneNumber().empty() && DeviceInfoAndroid::getSdkVersion() == 0;
}

// Returns nothing, so Java has to observe the outcome elsewhere.
JNIEXPORT void JNICALL Java_JavaHostTest_buyPack(JNIEnv*, jclass, jint index) {
    IABManager::shareInstance()->buyWithIdx(index);
}
}
