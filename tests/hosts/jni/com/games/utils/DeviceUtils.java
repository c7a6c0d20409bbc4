package com.games.utils;

/** Leaves out every other method that the game may ask for. */
public final class DeviceUtils {
    public static final String PHONE_ID = "phone-4711";

    public static String getPhoneID() {
        return PHONE_ID;
    }
}
