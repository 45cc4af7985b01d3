// Reads the game library's bridge values back and makes its requests (jvm_probe.cpp).
package com.quorvex.tamberlodge.test;

final class JvmProbe {
    private JvmProbe() {}

    /** Runs the game library's load hook once more and returns what it answered. */
    static native int onLoadResult(String libraryPath);

    /** The bytes of the text value the named native stores into. */
    static native byte[] text(String nativeName);

    /** The integer value the named native stores into. */
    static native int number(String nativeName);

    /** One call of each of the 30 Java methods, on this thread. */
    static native void sendAll();

    /** The same from a native thread that ends before this returns. */
    static native void sendAllFromNativeThread();

    static native void sendBurst(int count);

    static native void sendBurstFromNativeThread(int count);
}
