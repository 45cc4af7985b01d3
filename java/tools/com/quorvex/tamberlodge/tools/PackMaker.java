// Build-time tool: draws the pictures a pack manifest lists and zips them into a resource
// pack, the way the game server hands packs out. Same manifest, same bytes.
package com.quorvex.tamberlodge.tools;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.time.LocalDateTime;
import java.util.List;
import java.util.regex.Pattern;
import java.util.zip.CRC32;
import java.util.zip.Deflater;
import java.util.zip.DeflaterOutputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

public final class PackMaker {
    private static final Pattern ENTRY = Pattern.compile("[a-z0-9_]+(/[a-z0-9_]+)*\\.png");
    private static final LocalDateTime STAMP = LocalDateTime.of(2020, 1, 1, 0, 0);

    private PackMaker() {}

    public static void main(String[] args) throws IOException {
        if (args.length != 2) {
            System.err.println("usage: PackMaker MANIFEST OUT.zip");
            System.exit(2);
        }
        Path manifest = Path.of(args[0]);
        Path out = Path.of(args[1]);
        List<String> lines = Files.readAllLines(manifest, StandardCharsets.UTF_8);
        Path temporary = out.resolveSibling(out.getFileName() + ".tmp");
        try (ZipOutputStream zip = new ZipOutputStream(Files.newOutputStream(temporary))) {
            for (int i = 0; i < lines.size(); i++) {
                String line = lines.get(i).trim();
                if (line.isEmpty() || line.startsWith("#")) continue;
                String[] f = line.split("\\s+");
                if (f.length != 4 || !ENTRY.matcher(f[0]).matches() || !f[1].matches("[0-9]{1,4}")
                        || !f[2].matches("[0-9]{1,4}") || !f[3].matches("[0-9a-fA-F]{6}")) {
                    System.err.println(manifest + ":" + (i + 1) + ": expected PATH WIDTH HEIGHT RRGGBB");
                    System.exit(1);
                }
                ZipEntry entry = new ZipEntry(f[0]);
                entry.setTimeLocal(STAMP);
                zip.putNextEntry(entry);
                zip.write(png(Integer.parseInt(f[1]), Integer.parseInt(f[2]),
                        Integer.parseInt(f[3], 16)));
                zip.closeEntry();
            }
        }
        Files.move(temporary, out, StandardCopyOption.REPLACE_EXISTING);
    }

    /** A block of the colour inside a darker frame, as an RGBA PNG. */
    static byte[] png(int width, int height, int rgb) throws IOException {
        int frame = (((rgb >> 16) & 0xff) * 3 / 5 << 16) | (((rgb >> 8) & 0xff) * 3 / 5 << 8)
                | ((rgb & 0xff) * 3 / 5);
        ByteArrayOutputStream raw = new ByteArrayOutputStream();
        for (int y = 0; y < height; y++) {
            raw.write(0);  // no filter
            for (int x = 0; x < width; x++) {
                boolean edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
                int c = edge ? frame : rgb;
                raw.write((c >> 16) & 0xff);
                raw.write((c >> 8) & 0xff);
                raw.write(c & 0xff);
                raw.write(0xff);
            }
        }
        ByteArrayOutputStream packed = new ByteArrayOutputStream();
        try (DeflaterOutputStream deflate = new DeflaterOutputStream(packed,
                     new Deflater(Deflater.BEST_COMPRESSION))) {
            raw.writeTo(deflate);
        }
        ByteArrayOutputStream png = new ByteArrayOutputStream();
        png.write(new byte[] {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
        ByteArrayOutputStream header = new ByteArrayOutputStream();
        int32(header, width);
        int32(header, height);
        header.write(new byte[] {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
        chunk(png, "IHDR", header.toByteArray());
        chunk(png, "IDAT", packed.toByteArray());
        chunk(png, "IEND", new byte[0]);
        return png.toByteArray();
    }

    private static void chunk(OutputStream out, String type, byte[] data) throws IOException {
        byte[] name = type.getBytes(StandardCharsets.US_ASCII);
        int32(out, data.length);
        out.write(name);
        out.write(data);
        CRC32 crc = new CRC32();
        crc.update(name);
        crc.update(data);
        int32(out, (int) crc.getValue());
    }

    private static void int32(OutputStream out, int v) throws IOException {
        out.write(v >>> 24);
        out.write(v >>> 16);
        out.write(v >>> 8);
        out.write(v);
    }
}
