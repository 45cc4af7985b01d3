// The engine's own Java side: what its renderer hands to the native library. These natives
// are found by name, apart from the activity's registered table.
package com.quorvex.tamberlodge.engine;

public final class EngineBridge {
    private EngineBridge() {}

    /** The drawing surface was created, or created again after the context was lost. */
    public static native void nativeSurfaceCreated(int width, int height);

    /** One frame; dt in seconds. */
    public static native void nativeFrame(float dt);

    // Touches as parallel arrays: ids[i] is at (xs[i], ys[i]) in surface pixels.
    public static native void nativeTouchesBegan(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesMoved(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesEnded(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesCancelled(int[] ids, float[] xs, float[] ys);

    /**
     * Saves the frame as it stands as a PNG at pngPath, whose folder must exist. Call it
     * between frames on the thread that calls nativeFrame. False when no scene runs yet or
     * the file cannot be written.
     */
    public static native boolean nativeSnapshot(String pngPath);

    /** Where the packaged assets and the app's writable folder are; before the surface. */
    public static native void nativeSetPaths(String assetRoot, String writablePath);

    /** Stops the game's clock at unixSeconds; from then on it moves only with the frames. */
    public static native void nativeFollowVirtualTime(double unixSeconds);

    /** Seeds the game's random draws (lrand48 and rand); before the surface. */
    public static native void nativeSeedRandom(long seed);

    /** The loading bar's fill in per cent while the loading screen is up, else -1. */
    public static native float nativeLoadingBarPercent();

    /** The loading label's text (UTF-8) while the loading screen is up, else null. */
    public static native byte[] nativeLoadingBarText();

    /** The running scene, one line per node in drawing order (UTF-8, "\n" after each). */
    public static native byte[] nativeDumpTree();

    /**
     * The on-screen keyboard's field takes this text (UTF-8) in place of its own, as typed
     * after clearing it; false when no field has the keyboard.
     */
    public static native boolean nativeReplaceKeyboardText(byte[] utf8);

    /** True while the game's item download worker runs. */
    public static native boolean nativeItemDownloadRunning();

    /** How many times the game's main tick has run; 0 until the game starts. */
    public static native int nativeTickCount();
}
