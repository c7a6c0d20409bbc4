#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>

/// Calls into the Java host, from a thread that the virtual machine knows. A class or method that is missing, or that
/// throws, is no error: the call then yields an empty text or 0.
namespace java {

inline constexpr jint kVersion = JNI_VERSION_1_4;

void setVirtualMachine(JavaVM* machine);

/// Real UTF-8, where JNI's own conversion would split an emoji in two. Null gives an empty text.
std::string toUtf8(JNIEnv* env, jstring text);

// Static methods.
std::string callText(const char* className, const char* method);
int callInt(const char* className, const char* method);
/// A method that takes these texts and returns nothing.
void callVoid(const char* className, const char* method, std::initializer_list<std::string> texts);

}  // namespace java
