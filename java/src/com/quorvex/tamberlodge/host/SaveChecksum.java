// The run's last save in one line: scripts compare runs by it without reading the saves.
package com.quorvex.tamberlodge.host;

import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.HexFormat;

final class SaveChecksum {
    static final String NONE = "none 0";

    private SaveChecksum() {}

    /** "SHA256 BYTES" of the text's UTF-8 bytes, in lower-case hexadecimal; NONE for null. */
    static String of(String save) {
        if (save == null) return NONE;
        byte[] bytes = save.getBytes(StandardCharsets.UTF_8);
        try {
            byte[] digest = MessageDigest.getInstance("SHA-256").digest(bytes);
            return HexFormat.of().formatHex(digest) + " " + bytes.length;
        } catch (NoSuchAlgorithmException e) {
            throw new IllegalStateException("every Java has SHA-256", e);
        }
    }
}
