package org.GooglePayPlugin;

/** A store that sells at once, and answers from a thread of its own. */
public final class GooglePlayIABTools {
    public static Thread answer;

    public static void PayStart(String productId, String extra) {
        answer = new Thread(() -> {
            naticeOnfailed();
            nativeOnSuccess(productId + " \uD83D\uDE80", "signed");
        });
        answer.start();
    }

    private static native void nativeOnSuccess(String purchase, String signature);
    private static native void naticeOnfailed();
}
