package com.stellowarde;

/**
 * The game as a Java activity drives it. Call everything on the thread that owns the OpenGL ES 2.0 context, which needs
 * a stencil buffer.
 *
 * <p>The game in turn calls static methods of com.games.utils.DeviceUtils and org.GooglePayPlugin.GooglePlayIABTools,
 * and does without those that it does not find.
 */
public final class Game {
    static {
        System.loadLibrary("stellowarde");
    }

    private Game() {}

    /** Names the unpacked content and the folder for the game's own files. Call it before the renderer starts. */
    public static native void setFolders(String packaged, String writable);
    /** Replaces the built-in IPv4 address from which the server list is fetched. */
    public static native void setServer(String address);

    /** The first call starts the game. A later one says that the context is a new one, and the game carries on. */
    public static native void initRenderer(int width, int height);
    public static native void renderFrame();
    public static native void pause();
    public static native void resume();

    // Fingers, in pixels from the surface's top left corner.
    public static native void touchBegan(int finger, float x, float y);
    public static native void touchMoved(int finger, float x, float y);
    public static native void touchEnded(int finger, float x, float y);
    public static native void touchCancelled(int finger);

    public static native void pressBackKey();
    /** Whether a text field is waiting for input, so that the keyboard should show. */
    public static native boolean wantsKeyboard();
    /** The return key is "\n". */
    public static native void insertText(String text);
    public static native void deleteBackward();
}
