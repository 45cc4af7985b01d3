// The social records the game server keeps for the player until they are answered, in the
// server folder's social.txt: "social_box=SEQ|KIND|ITEMID|STATUS|FRIENDID|PICTURE|NAME;"
// records, seeded from the project's sample when missing and never overwritten. Records of
// any other key are kept in the file but never handed to the game.
package com.quorvex.tamberlodge.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

final class SocialFiles {
    static final String FILE = "social.txt";
    private static final String KEY = "social_box=";

    private final Path file;
    private final String serverUrl;

    SocialFiles(Path serverDir, String serverUrl) {
        this.file = serverDir.resolve(FILE);
        this.serverUrl = serverUrl;
    }

    /** Copies the sample into a server folder that lacks the file; what is made goes to made. */
    static void seed(Path serverDir, Path samples, List<Path> made)
            throws HostOptions.UsageException {
        Path file = serverDir.resolve(FILE);
        Path sample = samples.resolve(FILE);
        if (Files.exists(file) || !Files.isRegularFile(sample)) return;
        try {
            made.add(Files.copy(sample, file));
        } catch (IOException | RuntimeException e) {
            throw new HostOptions.UsageException("cannot seed the social records in " + serverDir
                    + ": " + e.getMessage());
        }
    }

    /** The pending records as the server hands them over, each ended by ';'; "" for none. */
    synchronized String records() {
        StringBuilder out = new StringBuilder();
        for (String piece : pieces(read())) {
            String record = piece.strip();
            if (record.startsWith(KEY)) out.append(record).append(';');
        }
        return out.toString().replace(FriendFiles.SERVER_MARK, serverUrl);
    }

    /** Takes the records of this friend, serial and kind out of the file. */
    synchronized void remove(int friendId, int seq, int kind) {
        String text = read();
        List<String> kept = new ArrayList<>();
        for (String piece : pieces(text)) {
            if (!isAbout(piece.strip(), friendId, seq, kind)) kept.add(piece);
        }
        String rest = String.join(";", kept);
        if (rest.equals(text)) return;
        try {
            AppJavaSide.writeWhole(file, rest);
        } catch (IOException e) {
            System.err.println("tl_host: cannot rewrite " + file + ": " + e.getMessage());
        }
    }

    private static boolean isAbout(String record, int friendId, int seq, int kind) {
        if (!record.startsWith(KEY)) return false;
        String[] fields = record.substring(KEY.length()).split("\\|", -1);
        return fields.length >= 5 && number(fields[0]) == seq && number(fields[1]) == kind
                && number(fields[4]) == friendId;
    }

    // The records and, last, what follows the last ';'.
    private static String[] pieces(String text) {
        return text.split(";", -1);
    }

    /** As the game reads a number: its leading digits, 0 when there are none. */
    static int number(String text) {
        String t = text.strip();
        int i = t.startsWith("-") ? 1 : 0;
        int end = i;
        while (end < t.length() && end - i < 10 && t.charAt(end) >= '0' && t.charAt(end) <= '9') end++;
        if (end == i) return 0;
        long n = Long.parseLong(t.substring(0, end));
        return n < Integer.MIN_VALUE || n > Integer.MAX_VALUE ? 0 : (int) n;
    }

    private String read() {
        if (!Files.isRegularFile(file)) return "";
        try {
            return Files.readString(file, StandardCharsets.UTF_8);
        } catch (IOException e) {
            System.err.println("tl_host: cannot read " + file + ": " + e.getMessage());
            return "";
        }
    }
}
