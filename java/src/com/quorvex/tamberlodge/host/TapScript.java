// Taps to play, read whole before the run: lines "SECONDS X Y", game time and a point.
package com.quorvex.tamberlodge.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;

final class TapScript {
    static final class Tap {
        final double seconds;
        final float x;
        final float y;

        Tap(double seconds, float x, float y) {
            this.seconds = seconds;
            this.x = x;
            this.y = y;
        }
    }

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

    /** Blank lines are skipped; any other line must be three numbers. In time order. */
    static List<Tap> read(Path file) throws HostOptions.UsageException {
        List<String> lines = readLines(file, "taps file");
        List<Tap> taps = new ArrayList<>();
        for (int i = 0; i < lines.size(); i++) {
            String line = lines.get(i).trim();
            if (line.isEmpty()) continue;
            String[] f = line.split("[ \t]+");
            double t = f.length == 3 ? HostOptions.number(f[0]) : Double.NaN;
            double x = f.length == 3 ? coordinate(f[1]) : Double.NaN;
            double y = f.length == 3 ? coordinate(f[2]) : Double.NaN;
            if (Double.isNaN(t) || Double.isNaN(x) || Double.isNaN(y)) {
                throw new HostOptions.UsageException("taps file " + file + " line " + (i + 1)
                        + ": expected \"SECONDS X Y\" (numbers), got \"" + lines.get(i) + "\"");
            }
            taps.add(new Tap(t, (float) x, (float) y));
        }
        taps.sort(Comparator.comparingDouble(tap -> tap.seconds));
        return taps;
    }

    // Points may lie off the screen; the game decides what a tap there means.
    private static double coordinate(String v) {
        boolean negative = v.startsWith("-");
        double n = HostOptions.number(negative ? v.substring(1) : v);
        if (Double.isNaN(n) || n > 4.0 * HostOptions.MAX_SIDE) return Double.NaN;
        return negative ? -n : n;
    }
}
