/*
 * Passes the game's requests about the device on to the host's device service, and logs them
 * without showing the guest's id.
 */
#include "platform/DeviceInfo.h"

#include "engine/core/Log.h"

std::string DeviceInfo::identifierForVendor() {
    std::string id = DeviceInfoAndroid::getPhoneID();
    // The id is a guest's only credential.
    engine::log("identifierForVendor:%s", id.empty() ? "(none)" : "(hidden)");
    return id;
}

void DeviceInfo::openURL(const std::string& url) {
    engine::log("Open URL:%s", url);
    DeviceInfoAndroid::openURL(url);
}
