#pragma once

#include <string>

/// Composes the local notices that call an absent player back.
struct PushManager {
    // The device's side. This platform schedules no notices.
    static void addLocalPushNotificationWithDayHour(int /*days*/, int /*hour*/, const std::string& /*key*/,
                                                    const std::string& /*text*/) {}
    static void addLocalPushNotificationSinceNow(double /*seconds*/, int /*flag*/, const std::string& /*key*/,
                                                 const std::string& /*text*/) {}
    static void removeLocalPushNotification(const std::string& /*key*/) {}
    static void removeAllLocalPushNotificationes() {}

    static void addBuildingFinish(double seconds, const std::string& name, const std::string& id);
    /// One notice for each building that is being built or upgraded.
    static void addAllBuildingFinsiNotification();
    static void removeBuildingFinishNotification();

    static void addAllSoldierMakeFinish(double seconds);
    static void addAllSoldierMakeFinishNotification();
    static void removeAllSoldierMakeFinishNotification();

    static void addUserLongTimeNoLoginNotification(int days);
    static void removeUserLongTimeNoLoginNotification();
};
