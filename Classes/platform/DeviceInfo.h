#pragma once

#include <string>

#include "platform/HostServices.h"

/// The facts about the device and the application that the game needs.
struct DeviceInfo {
    /// The id that identifies a guest; empty when the host has none.
    static std::string identifierForVendor();
    static std::string appVersion() { return "1.1.2.007"; }
    static void openURL(const std::string& url);

    // Only another platform can answer these.
    static std::string name() { return "name"; }
    static std::string model() { return "model"; }
    static std::string localizedModel() { return "localizedModel"; }
    static std::string systemName() { return "systemName"; }
    static std::string systemVersion() { return "7.1.2"; }
    static void allDeviceInfo() {}
};

/// What the host itself says about the device.
struct DeviceInfoAndroid {
    static std::string getPhoneID() { return hostServices().device->phoneId(); }
    static std::string getModel() { return hostServices().device->model(); }
    static std::string getOsVersion() { return hostServices().device->osVersion(); }
    static std::string getPhoneNumber() { return hostServices().device->phoneNumber(); }
    static int getSdkVersion() { return hostServices().device->sdkVersion(); }
    static void openURL(const std::string& url) { hostServices().device->openUrl(url); }
};
