// Taps and drags to play, read whole before the run: lines "SECONDS X Y", game time and a
// point, "SECONDS X Y X2 Y2 DURATION", a finger drawn from one point to the other, or
// "SECONDS text TEXT", what the player types into the field the keyboard is open for.
package com.quorvex.tamberlodge.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

final class TapScript {
    /** A finger put down at a time: a tap, lifted on the next frame, or a drag, moved first. */
    static final class Tap {
        final double seconds;
        final float x;
        final float y;
        final float toX;
        final float toY;
        final double duration;
        final boolean drags;
        final String text;  // null for a finger

        Tap(double seconds, float x, float y) {
            this(seconds, x, y, x, y, 0, false);
        }

        Tap(double seconds, float x, float y, float toX, float toY, double duration,
                boolean drags) {
            this(seconds, x, y, toX, toY, duration, drags, null);
        }

        /** The field's text replaced by this, as a player who clears it and types. */
        static Tap typing(double seconds, String text) {
            return new Tap(seconds, 0, 0, 0, 0, 0, false, text);
        }

        private Tap(double seconds, float x, float y, float toX, float toY, double duration,
                boolean drags, String text) {
            this.text = text;
            this.seconds = seconds;
            this.x = x;
            this.y = y;
            this.toX = toX;
            this.toY = toY;
            this.duration = duration;
            this.drags = drags;
        }

        /** Where a drag's finger is, the given time after it went down. */
        float[] at(double since) {
            double f = duration <= 0 ? 1 : Math.min(since / duration, 1);
            return new float[] {(float) (x + (toX - x) * f), (float) (y + (toY - y) * f)};
        }

        /** Whether the finger has reached its end that long after it went down. */
        boolean arrived(double since) {
            return since >= duration - 1e-9;
        }
    }

    // The rest of the line after "text" and one blank is the text, as it stands.
    private static final Pattern TYPING = Pattern.compile("\\s*(\\S+)[ \t]+text(?:[ \t](.*))?");

    private TapScript() {}

    /** The lines of a script file; what names it in a message, such as "taps file". */
    static List<String> readLines(Path file, String what) throws HostOptions.UsageException {
        try {
            return Files.readAllLines(file, StandardCharsets.UTF_8);
        } catch (NoSuchFileException e) {
            throw new HostOptions.UsageException(what + " " + file + " does not exist");
        } catch (IOException | RuntimeException e) {
            throw new HostOptions.UsageException("cannot read " + what + " " + file + ": " + e);
        }
    }

    /**
     * Blank lines are skipped; any other line must be three numbers or six, or a time and
     * "text". In time order; lines of one time keep their order.
     */
    static List<Tap> read(Path file) throws HostOptions.UsageException {
        List<String> lines = readLines(file, "taps file");
        List<Tap> taps = new ArrayList<>();
        for (int i = 0; i < lines.size(); i++) {
            String line = lines.get(i).trim();
            if (line.isEmpty()) continue;
            Matcher typing = TYPING.matcher(lines.get(i));
            Tap tap;
            if (typing.matches()) {
                double t = HostOptions.number(typing.group(1));
                String text = typing.group(2) == null ? "" : typing.group(2);
                tap = Double.isNaN(t) ? null : Tap.typing(t, text);
            } else {
                String[] f = line.split("[ \t]+");
                tap = f.length == 3 || f.length == 6 ? parse(f) : null;
            }
            if (tap == null) {
                throw new HostOptions.UsageException("taps file " + file + " line " + (i + 1)
                        + ": expected \"SECONDS X Y\", \"SECONDS X Y X2 Y2 DURATION\" (numbers)"
                        + " or \"SECONDS text TEXT\", got \"" + lines.get(i) + "\"");
            }
            taps.add(tap);
        }
        taps.sort(Comparator.comparingDouble(tap -> tap.seconds));
        return taps;
    }

    /** Null when a field is no number, or a point lies too far off. */
    private static Tap parse(String[] f) {
        double t = HostOptions.number(f[0]);
        double x = coordinate(f[1]);
        double y = coordinate(f[2]);
        if (Double.isNaN(t) || Double.isNaN(x) || Double.isNaN(y)) return null;
        if (f.length == 3) return new Tap(t, (float) x, (float) y);
        double toX = coordinate(f[3]);
        double toY = coordinate(f[4]);
        double duration = HostOptions.number(f[5]);
        if (Double.isNaN(toX) || Double.isNaN(toY) || Double.isNaN(duration)) return null;
        return new Tap(t, (float) x, (float) y, (float) toX, (float) toY, duration, true);
    }

    // Points may lie off the screen; the game decides what a tap there means.
    private static double coordinate(String v) {
        boolean negative = v.startsWith("-");
        double n = HostOptions.number(negative ? v.substring(1) : v);
        if (Double.isNaN(n) || n > 4.0 * HostOptions.MAX_SIDE) return Double.NaN;
        return negative ? -n : n;
    }
}
