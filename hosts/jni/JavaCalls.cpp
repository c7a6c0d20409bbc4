#include "hosts/jni/JavaCalls.h"

#include <vector>

namespace java {
namespace {

constexpr const char* kString = "Ljava/lang/String;";
constexpr jint kLocalReferences = 16;

JavaVM* virtualMachine = nullptr;

/// One call of a static method. Its local references, and any exception, end with it.
class StaticCall {
public:
    StaticCall(const char* className, const char* name, const std::string& signature) {
        if (!virtualMachine || virtualMachine->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK) return;

        hasFrame_ = env->PushLocalFrame(kLocalReferences) == JNI_OK;
        owner = hasFrame_ ? env->FindClass(className) : nullptr;
        method = owner ? env->GetStaticMethodID(owner, name, signature.c_str()) : nullptr;
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;
    ~StaticCall() {
        if (env) env->ExceptionClear();
        if (hasFrame_) env->PopLocalFrame(nullptr);
    }

    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    /// Null when there is nothing to call.
    jmethodID method = nullptr;

private:
    bool hasFrame_ = false;
};

jobject fromUtf8(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return env->NewObject(stringClass, constructor, bytes, env->NewStringUTF("UTF-8"));
}

}  // namespace

void setVirtualMachine(JavaVM* machine) {
    virtualMachine = machine;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};

    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (env->ExceptionCheck()) return {};

    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

std::string callText(const char* className, const char* method) {
    const StaticCall call(className, method, std::string("()") + kString);
    if (!call.method) return {};

    jobject text = call.env->CallStaticObjectMethod(call.owner, call.method);
    return call.env->ExceptionCheck() ? std::string() : toUtf8(call.env, static_cast<jstring>(text));
}

int callInt(const char* className, const char* method) {
    const StaticCall call(className, method, "()I");
    if (!call.method) return 0;

    const jint value = call.env->CallStaticIntMethod(call.owner, call.method);
    return call.env->ExceptionCheck() ? 0 : value;
}

void callVoid(const char* className, const char* method, std::initializer_list<std::string> texts) {
    std::string parameters;
    for (size_t i = 0; i < texts.size(); ++i) parameters += kString;
    const StaticCall call(className, method, "(" + parameters + ")V");
    if (!call.method) return;

    std::vector<jvalue> arguments;
    for (const std::string& text : texts) arguments.push_back({.l = fromUtf8(call.env, text)});
    call.env->CallStaticVoidMethodA(call.owner, call.method, arguments.data());
}

}  // namespace java
