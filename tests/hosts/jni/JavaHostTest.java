import com.games.utils.DeviceUtils;
import com.stellowarde.Game;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashSet;
import java.util.Set;
import org.GooglePayPlugin.GooglePlayIABTools;

/** Plays the part of an activity: loads the library into a real virtual machine and drives it. */
public final class JavaHostTest {
    private static final int WIDTH = 568;
    private static final int HEIGHT = 320;
    /** A frame without its pictures has a handful of colours at most. */
    private static final int COLOURS_OF_A_PICTURE = 200;

    private static native void createContext(int width, int height);
    private static native void destroyContext();
    private static native void readPixels(int width, int height, ByteBuffer rgba);

    private static native String deviceId();
    private static native boolean missingMethodsAreHarmless();
    private static native void buyPack(int index);

    public static void main(String[] arguments) throws Exception {
        Path data = Files.createTempDirectory(Path.of("."), "data");
        Game.setFolders(arguments[0], data.toString());
        System.loadLibrary("jni-test-surface");
        System.loadLibrary("jni-test-probe");

        startRenderer();
        check(drawsAPicture(), "the first frame shows the login screen");
        check(deviceId().equals(DeviceUtils.PHONE_ID), "the device id comes from the host");
        check(missingMethodsAreHarmless(), "missing host methods yield nothing");

        purchaseIsStoredByTheRenderingThread(data.resolve("PI"));

        Game.pause();
        startRenderer();
        Game.resume();
        check(drawsAPicture(), "the pictures are back in a recreated context");
        destroyContext();
    }

    private static void purchaseIsStoredByTheRenderingThread(Path pending) throws Exception {
        buyPack(1);
        GooglePlayIABTools.answer.join();
        check(!Files.exists(pending), "the store's thread does not touch the game");

        Game.renderFrame();
        check(Files.readString(pending).contains("stellowarde.starstones.420 \uD83D\uDE80@/*signed"),
              "the next frame stores the purchase");
    }

    private static void startRenderer() {
        createContext(WIDTH, HEIGHT);
        Game.initRenderer(WIDTH, HEIGHT);
    }

    private static boolean drawsAPicture() {
        Game.renderFrame();
        ByteBuffer pixels = ByteBuffer.allocateDirect(WIDTH * HEIGHT * Integer.BYTES);
        readPixels(WIDTH, HEIGHT, pixels);
        Set<Integer> colours = new HashSet<>();
        while (pixels.hasRemaining()) colours.add(pixels.getInt());
        return colours.size() > COLOURS_OF_A_PICTURE;
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }
}
