// The event log: one line per event, stamped with the game time of the frame it happened in.
package com.quorvex.tamberlodge.host;

import java.io.BufferedWriter;
import java.io.IOException;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.nio.charset.StandardCharsets;
import java.util.Locale;

final class HostLog implements AutoCloseable {
    private final BufferedWriter out;
    private final boolean ownsStream;
    private double now;
    private IOException failure;

    HostLog(OutputStream stream, boolean ownsStream) {
        this.out = new BufferedWriter(new OutputStreamWriter(stream, StandardCharsets.UTF_8));
        this.ownsStream = ownsStream;
    }

    /** Game time of the frame being run; later lines carry it. */
    synchronized void setTime(double seconds) {
        now = seconds;
    }

    /** "SECONDS WHAT REST", written through: a run cut short keeps every line it logged. */
    synchronized void event(String what, String rest) {
        if (failure != null) return;
        try {
            out.write(String.format(Locale.ROOT, "%.2f", now));
            out.write(' ');
            out.write(what);
            if (!rest.isEmpty()) {
                out.write(' ');
                out.write(rest);
            }
            out.write('\n');
            out.flush();
        } catch (IOException e) {
            failure = e;
        }
    }

    /** The first write error, if any; the log stops at it. */
    synchronized IOException failure() {
        return failure;
    }

    @Override
    public synchronized void close() throws IOException {
        try {
            out.flush();
        } finally {
            if (ownsStream) out.close();
        }
    }

    /** Keeps free text on its line. */
    static String escape(String text) {
        if (text.indexOf('\\') < 0 && text.indexOf('\n') < 0 && text.indexOf('\r') < 0) {
            return text;
        }
        return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r");
    }

    /** Whole numbers without a fraction, others with up to two decimals. */
    static String number(double value) {
        double rounded = Math.round(value * 100) / 100.0;
        if (rounded == Math.rint(rounded)) return Long.toString((long) rounded);
        String text = String.format(Locale.ROOT, "%.2f", rounded);
        return text.endsWith("0") ? text.substring(0, text.length() - 1) : text;
    }
}
