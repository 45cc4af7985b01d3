// The player's friends as the game server keeps them, in the server folder: friends/list.txt
// holds the friend list text, friends/ID.txt the shop text of friend ID, and pictures/ the
// photos the server hands out itself. Both folders are seeded from the project's samples
// when missing and never overwritten, so a user can edit the friends between runs; the photo
// the image picker uploads (--picker-photo) is added to pictures/ in both its sizes whenever
// it is missing there.
package com.quorvex.tamberlodge.host;

import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.regex.Pattern;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

final class FriendFiles {
    static final String FRIENDS = "friends";
    static final String PICTURES = "pictures";
    static final String LIST_FILE = "list.txt";
    // Stands in a sample's picture address for the game server's own address.
    static final String SERVER_MARK = "@SERVER@";
    // The sample photo, drawn when pictures/ is seeded: the project keeps no picture files.
    static final String SAMPLE_PHOTO = "mina.jpg";
    private static final int PHOTO_SIDE = 74;
    // The uploaded photo's address names its 74-pixel picture; the game asks for its twin.
    static final String PICKER_PHOTO = "photo_74.jpg";
    static final String PICKER_PHOTO_LARGE = "photo_150.jpg";
    private static final int LARGE_PHOTO_SIDE = 150;
    // A friend id as the game sends it; nothing that could leave the friends folder.
    private static final Pattern FRIEND_ID = Pattern.compile("-?[0-9]{1,10}");

    private final Path friends;
    private final String serverUrl;

    FriendFiles(Path serverDir, String serverUrl) {
        this.friends = serverDir.resolve(FRIENDS);
        this.serverUrl = serverUrl;
    }

    /**
     * Copies the samples into a server folder that lacks them. Every folder and file made is
     * added to made as it is made, so a run that cannot start takes them all away again.
     */
    static void seed(Path serverDir, Path samples, List<Path> made)
            throws HostOptions.UsageException {
        Path friends = serverDir.resolve(FRIENDS);
        Path pictures = serverDir.resolve(PICTURES);
        try {
            if (!Files.exists(friends)) copyFolder(samples.resolve(FRIENDS), friends, made);
            if (!Files.exists(pictures)) {
                made.add(Files.createDirectory(pictures));
                Path photo = pictures.resolve(SAMPLE_PHOTO);
                made.add(photo);
                drawPhoto(photo, PHOTO_SIDE, new Color(0xf4, 0xa4, 0x60));
            }
            drawIfMissing(pictures.resolve(PICKER_PHOTO), PHOTO_SIDE, made);
            drawIfMissing(pictures.resolve(PICKER_PHOTO_LARGE), LARGE_PHOTO_SIDE, made);
        } catch (IOException | RuntimeException e) {
            throw new HostOptions.UsageException("cannot seed the friends in " + serverDir + ": "
                    + e.getMessage());
        }
    }

    /** The friend list text, or null when the server keeps none. */
    String list() {
        return read(friends.resolve(LIST_FILE));
    }

    /** The shop text of the friend, or null for an id the server keeps no shop of. */
    String shop(String id) {
        if (!FRIEND_ID.matcher(id).matches()) return null;
        return read(friends.resolve(id + ".txt"));
    }

    private String read(Path file) {
        if (!Files.isRegularFile(file)) return null;
        try {
            return Files.readString(file, StandardCharsets.UTF_8).strip().replace(SERVER_MARK,
                    serverUrl);
        } catch (IOException e) {
            System.err.println("tl_host: cannot read " + file + ": " + e.getMessage());
            return null;
        }
    }

    private static void copyFolder(Path from, Path to, List<Path> made) throws IOException {
        made.add(Files.createDirectory(to));
        if (!Files.isDirectory(from)) return;
        try (Stream<Path> files = Files.list(from)) {
            for (Path file : files.sorted().toList()) {
                if (!Files.isRegularFile(file)) continue;
                made.add(Files.copy(file, to.resolve(file.getFileName())));
            }
        }
    }

    private static void drawIfMissing(Path file, int side, List<Path> made) throws IOException {
        if (Files.exists(file)) return;
        made.add(file);
        drawPhoto(file, side, new Color(0x7c, 0xc4, 0xe8));
    }

    // A face on a plain ground.
    private static void drawPhoto(Path file, int side, Color ground) throws IOException {
        BufferedImage image = new BufferedImage(side, side, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = image.createGraphics();
        g.setColor(ground);
        g.fillRect(0, 0, side, side);
        g.setColor(new Color(0x8b, 0x45, 0x13));
        g.fillOval(side / 4, side / 6, side / 2, side / 2);
        g.dispose();
        if (!ImageIO.write(image, "jpg", file.toFile())) throw new IOException("no jpeg writer");
    }
}
