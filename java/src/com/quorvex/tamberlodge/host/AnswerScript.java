// Java's unasked answers to play, read whole before the run: lines "SECONDS NATIVE VALUE",
// the game time, one of the natives the game's tick polls and what Java posts through it.
package com.quorvex.tamberlodge.host;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

final class AnswerScript {
    static final class Answer {
        final double seconds;
        final String nativeName;
        final String value;

        Answer(double seconds, String nativeName, String value) {
            this.seconds = seconds;
            this.nativeName = nativeName;
            this.value = value;
        }
    }

    // The value is the rest of the line after one blank, as it stands; it may be empty.
    private static final Pattern LINE = Pattern.compile("(\\S+)[ \\t]+(\\S+)(?:[ \\t](.*))?");
    private static final Pattern INTEGER = Pattern.compile("-?[0-9]{1,10}");

    private AnswerScript() {}

    /** Blank lines are skipped; in time order, and in the file's order within one time. */
    static List<Answer> read(Path file) throws HostOptions.UsageException {
        List<String> lines = TapScript.readLines(file, "answers file");
        List<Answer> answers = new ArrayList<>();
        for (int i = 0; i < lines.size(); i++) {
            String line = lines.get(i);
            if (line.trim().isEmpty()) continue;
            String where = "answers file " + file + " line " + (i + 1) + ": ";
            Matcher m = LINE.matcher(stripLeading(line));
            double t = m.matches() ? HostOptions.number(m.group(1)) : Double.NaN;
            if (Double.isNaN(t)) {
                throw new HostOptions.UsageException(where
                        + "expected \"SECONDS NATIVE VALUE\", got \"" + line + "\"");
            }
            String name = m.group(2);
            String value = m.group(3) == null ? "" : m.group(3);
            if (AppJavaSide.INT_ANSWERS.contains(name)) {
                if (!isInt(value)) {
                    throw new HostOptions.UsageException(where + name
                            + " takes a decimal integer, got \"" + value + "\"");
                }
            } else if (!AppJavaSide.TEXT_ANSWERS.contains(name)) {
                throw new HostOptions.UsageException(where + "\"" + name
                        + "\" is not a native the game's tick polls");
            }
            answers.add(new Answer(t, name, value));
        }
        answers.sort(Comparator.comparingDouble(a -> a.seconds));
        return answers;
    }

    private static String stripLeading(String line) {
        int i = 0;
        while (i < line.length() && (line.charAt(i) == ' ' || line.charAt(i) == '\t')) i++;
        return line.substring(i);
    }

    private static boolean isInt(String v) {
        if (!INTEGER.matcher(v).matches()) return false;
        long n = Long.parseLong(v);
        return n >= Integer.MIN_VALUE && n <= Integer.MAX_VALUE;
    }
}
