// The host app: runs the game library as the phone app would, with the engine's renderer
// calls (surface, a frame every 0.05 s, taps), the app's Java part and a local game server.
// Every input is checked before anything is written, so bad input leaves nothing behind.
package com.quorvex.tamberlodge.host;

import com.quorvex.tamberlodge.engine.EngineBridge;
import com.quorvex.tamberlodge.qk.TamberLodgeQK;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.Locale;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

public final class HostMain {
    static final double FRAME_SECONDS = 0.05;
    static final String SAVE_FILE = "save.txt";
    static final String END_SNAPSHOT = "end.png";
    private static final double EPSILON = 1e-9;
    // Beyond the game's own transfer limits (a 20 s connect, 60 s below 64 bytes a second).
    private static final long DOWNLOAD_WAIT_LIMIT_NANOS = 300_000_000_000L;
    // How long Ctrl-C waits for the frame under way and the end of the run.
    private static final long STOP_WAIT_SECONDS = 30;
    private static final long WAIT_SLICE_NANOS = 10_000_000L;

    // A "timeStamp" record of the shop text: its number up to the record's end.
    private static final Pattern TIME_STAMP =
            Pattern.compile("(?:^|;)timeStamp=([0-9]{1,10})(?=;|$)");

    private HostMain() {}

    public static void main(String[] args) {
        int status;
        try {
            status = run(args);
        } catch (HostOptions.UsageException e) {
            System.err.println("tl_host: " + e.getMessage());
            System.err.println("tl_host: --help lists the options");
            status = 2;
        }
        System.out.flush();
        System.exit(status);
    }

    /** Everything the run needs, checked; made before anything is written. */
    private static final class Plan {
        Path project;
        Path packs;
        Path assets;
        Path snapshotDir;
        List<String> packNames;
        Path serverDir;
        Path keptSave;
        String startSave;
        double startClock = Double.NaN;  // NaN: the wall clock
        List<TapScript.Tap> taps = Collections.emptyList();
        List<AnswerScript.Answer> answers = Collections.emptyList();
    }

    static int run(String[] args) throws HostOptions.UsageException {
        HostOptions options = HostOptions.parse(args);
        if (options.help) {
            System.out.print(HostOptions.USAGE);
            return 0;
        }
        Plan plan = plan(options);
        try {
            System.loadLibrary("tamberlodge");
        } catch (UnsatisfiedLinkError e) {
            throw new HostOptions.UsageException("cannot load the game library: " + e.getMessage());
        }

        UpdateServer server = UpdateServer.bind(options.port, plan.project.resolve("assets/catalogue"),
                plan.packs);
        List<Path> created = new ArrayList<>();
        Path writable;
        HostLog log;
        try {
            writable = options.writable;
            if (writable != null) {
                created.addAll(makeFolder(writable, "writable folder"));
            } else {
                writable = temporaryFolder();
                created.add(writable);
            }
            created.addAll(makeFolder(plan.serverDir, "server folder"));
            created.addAll(makeFolder(plan.snapshotDir, "snapshot folder"));
            FriendFiles.seed(plan.serverDir, plan.project.resolve("assets/server"), created);
            SocialFiles.seed(plan.serverDir, plan.project.resolve("assets/server"), created);
            log = openLog(options.log);
        } catch (HostOptions.UsageException e) {
            server.close();
            removeCreated(created);
            throw e;
        }
        boolean temporaryWritable = options.writable == null;
        Stop stop = new Stop();
        Path folder = writable;
        // Ctrl-C or a kill: the frame under way ends and the run ends as it would at its
        // end; only if that does not come in time does the temporary folder go from here.
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            stop.requested = true;
            if (!stop.awaitEnd() && temporaryWritable && Files.exists(folder)) removeTree(folder);
        }));
        try {
            return runToEnd(options, plan, server, writable, temporaryWritable, log, stop);
        } finally {
            stop.ended();
        }
    }

    private static int runToEnd(HostOptions options, Plan plan, UpdateServer server,
            Path writable, boolean temporaryWritable, HostLog log, Stop stop) {
        System.err.println("tl_host: game server on " + server.url());
        System.err.println("tl_host: log: " + (options.log == null ? "standard output" : options.log));
        System.err.println("tl_host: save: " + plan.keptSave);
        System.err.println("tl_host: server folder: " + plan.serverDir);
        System.err.println("tl_host: snapshots: " + plan.snapshotDir);
        System.err.println("tl_host: writable folder: " + writable
                + (temporaryWritable ? " (removed at the end)" : ""));

        AppJavaSide javaSide = new AppJavaSide(log, options.lang, options.newMember, plan.startSave,
                plan.keptSave, options.rouletteOdds);
        if (options.pickerPhoto) javaSide.answerImagePickerWithPhoto();
        javaSide.serveFriends(new FriendFiles(plan.serverDir, server.url()));
        javaSide.serveSocialRecords(new SocialFiles(plan.serverDir, server.url()));
        if (options.socialResult != null) javaSide.answerSocialActionsWith(options.socialResult);
        javaSide.sellTopaz(options.topazPackages, options.payments);
        server.servePictures(plan.serverDir.resolve(FriendFiles.PICTURES));
        // Whole frames covering the time asked, so every accepted dump and snapshot time is met.
        int planned = (int) Math.ceil(options.seconds / FRAME_SECONDS - EPSILON);
        Snapshots snapshots = new Snapshots(plan.snapshotDir, options.snapshotTimes, log);
        int frames;
        try {
            TamberLodgeQK.setRequestHandler(javaSide);
            server.start();
            frames = play(plan, options, writable, log, javaSide, server.url(), planned,
                    snapshots, stop);
        } finally {
            TamberLodgeQK.setRequestHandler(null);
            server.close();
        }

        int status = snapshots.failed ? 1 : 0;
        if (javaSide.saveNotKept()) {
            System.err.println("tl_host: a save the game handed over could not be kept");
            status = 1;
        }
        String handed = javaSide.lastHandedSave();
        String checksum = SaveChecksum.of(handed);
        log.event("save", checksum);
        if (options.saveOut != null) {
            if (handed == null) {
                System.err.println("tl_host: the game handed over no save; " + options.saveOut
                        + " not written");
            } else {
                try {
                    AppJavaSide.writeWhole(options.saveOut, handed);
                } catch (IOException e) {
                    System.err.println("tl_host: cannot write " + options.saveOut + ": " + e);
                    status = 1;
                }
            }
        }
        try {
            log.close();
        } catch (IOException e) {
            System.err.println("tl_host: cannot finish the log: " + e);
            status = 1;
        }
        if (log.failure() != null) {
            System.err.println("tl_host: the log could not be written whole: " + log.failure());
            status = 1;
        }
        if (temporaryWritable) {
            // At wall-clock speed the download worker may still be fetching, and it would
            // make the folder again.
            waitForDownload(null);
            removeTree(writable);
        }

        System.err.println("tl_host: ran " + HostLog.number(frames * FRAME_SECONDS)
                + " s of game time (" + frames + " frames)");
        System.err.println("tl_host: the game ticked " + EngineBridge.nativeTickCount() + " times");
        System.err.println("tl_host: log: " + (options.log == null ? "standard output" : options.log));
        System.err.println("tl_host: save: " + plan.keptSave
                + (handed == null ? " (none handed over this run)" : ""));
        System.err.println("tl_host: save " + checksum);
        System.err.println("tl_host: server folder: " + plan.serverDir);
        System.err.println("tl_host: snapshots: " + plan.snapshotDir + " (" + snapshots.written
                + " written, the last one " + END_SNAPSHOT + ")");
        return status;
    }

    /** Runs the frames until the last one or a stop; the number of frames run. */
    private static int play(Plan plan, HostOptions options, Path writable, HostLog log,
            AppJavaSide javaSide, String serverUrl, int frames, Snapshots snapshots, Stop stop) {
        LoadingBarWatch bar = new LoadingBarWatch(log);
        List<Double> dumps = new ArrayList<>(options.dumpTimes);

        EngineBridge.nativeSetPaths(plan.assets + "/", writable + "/");
        EngineBridge.nativeSeedRandom(options.seed);
        // A placed start follows the frames at wall-clock speed too, so the time away is
        // the one asked for.
        if (!Double.isNaN(plan.startClock)) {
            EngineBridge.nativeFollowVirtualTime(plan.startClock);
        } else if (!options.realtime) {
            EngineBridge.nativeFollowVirtualTime(System.currentTimeMillis() / 1000.0);
        }
        log.setTime(0);
        javaSide.postStartup(serverUrl, plan.packNames);
        EngineBridge.nativeSurfaceCreated(options.width, options.height);
        bar.look();
        dumpDue(dumps, 0, log);
        snapshots.due(0);

        int nextTap = 0;
        int nextAnswer = 0;
        int nextId = 1;
        List<Finger> down = new ArrayList<>();
        long start = System.nanoTime();
        int run = 0;
        for (int frame = 1; frame <= frames && !stop.requested; frame++) {
            double now = frame * FRAME_SECONDS;
            log.setTime(now);
            // A tap is lifted on the next frame; a drag moves on every frame until it has
            // arrived, and is lifted on the frame after.
            List<Finger> stay = new ArrayList<>();
            for (Finger finger : down) {
                if (finger.step(now)) stay.add(finger);
            }
            down = stay;
            while (nextTap < plan.taps.size() && plan.taps.get(nextTap).seconds <= now + EPSILON) {
                TapScript.Tap tap = plan.taps.get(nextTap++);
                if (tap.text != null) {
                    // No field open: the keys go nowhere.
                    EngineBridge.nativeReplaceKeyboardText(tap.text.getBytes(StandardCharsets.UTF_8));
                    continue;
                }
                Finger finger = new Finger(nextId++, tap, now, options.height);
                finger.down();
                down.add(finger);
            }
            while (nextAnswer < plan.answers.size()
                    && plan.answers.get(nextAnswer).seconds <= now + EPSILON) {
                AnswerScript.Answer answer = plan.answers.get(nextAnswer++);
                javaSide.postAnswer(answer.nativeName, answer.value);
            }
            EngineBridge.nativeFrame((float) FRAME_SECONDS);
            run = frame;
            if (options.realtime) {
                waitUntil(start + Math.round(now * 1e9), stop);
            } else {
                waitForDownload(stop);
            }
            bar.look();
            dumpDue(dumps, now, log);
            snapshots.due(now);
            if (javaSide.saveNotKept()) break;
        }
        if (run < frames) {
            System.err.println("tl_host: stopped after " + HostLog.number(run * FRAME_SECONDS)
                    + " s of game time; the run ends there");
        }
        snapshots.take(END_SNAPSHOT);
        return run;
    }

    /** A request to end the run early, and the word that it has ended. */
    private static final class Stop {
        volatile boolean requested;
        private final CountDownLatch end = new CountDownLatch(1);

        void ended() {
            end.countDown();
        }

        /** True when the run ended in time. */
        boolean awaitEnd() {
            try {
                return end.await(STOP_WAIT_SECONDS, TimeUnit.SECONDS);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return false;
            }
        }
    }

    /** Pictures of the screen, between frames on this thread; none drawn until one is due. */
    private static final class Snapshots {
        private final Path dir;
        private final List<Double> times;
        private final HostLog log;
        int written;
        boolean failed;

        Snapshots(Path dir, List<Double> times, HostLog log) {
            this.dir = dir;
            this.times = new ArrayList<>(times);
            this.log = log;
        }

        void due(double now) {
            if (popDue(times, now)) take(String.format(Locale.ROOT, "snapshot-%06.2fs.png", now));
        }

        void take(String name) {
            Path file = dir.resolve(name);
            if (EngineBridge.nativeSnapshot(file.toString())) {
                written++;
                log.event("snapshot", HostLog.escape(file.toString()));
            } else {
                failed = true;
                System.err.println("tl_host: could not write the snapshot " + file);
            }
        }
    }

    /** One finger of a tap or a drag, sent at surface pixels. */
    private static final class Finger {
        private enum Phase { BEGAN, MOVED, ENDED }

        private final int id;
        private final TapScript.Tap tap;
        private final double downAt;
        private final int height;
        private boolean arrived;

        Finger(int id, TapScript.Tap tap, double downAt, int height) {
            this.id = id;
            this.tap = tap;
            this.downAt = downAt;
            this.height = height;
        }

        void down() {
            send(Phase.BEGAN, tap.x, tap.y);
        }

        /** The finger's step in the frame at `now`; false once it has been lifted. */
        boolean step(double now) {
            if (!tap.drags || arrived) {
                send(Phase.ENDED, tap.toX, tap.toY);
                return false;
            }
            double since = now - downAt;
            float[] at = tap.at(since);
            send(Phase.MOVED, at[0], at[1]);
            arrived = tap.arrived(since);
            return true;
        }

        // The view reports pixels from the top left; the scene's points start bottom left.
        private void send(Phase phase, float x, float y) {
            int[] ids = {id};
            float[] xs = {x};
            float[] ys = {height - y};
            switch (phase) {
                case BEGAN -> EngineBridge.nativeTouchesBegan(ids, xs, ys);
                case MOVED -> EngineBridge.nativeTouchesMoved(ids, xs, ys);
                case ENDED -> EngineBridge.nativeTouchesEnded(ids, xs, ys);
            }
        }
    }

    /** Takes the sorted times up to now off the list; true when there were any. */
    private static boolean popDue(List<Double> times, double now) {
        boolean due = false;
        while (!times.isEmpty() && times.get(0) <= now + EPSILON) {
            times.remove(0);
            due = true;
        }
        return due;
    }

    private static void dumpDue(List<Double> dumps, double now, HostLog log) {
        if (!popDue(dumps, now)) return;
        String tree = new String(EngineBridge.nativeDumpTree(), StandardCharsets.UTF_8);
        for (String line : tree.split("\n")) {
            if (!line.isEmpty()) log.event("node", line);
        }
    }

    // In virtual time the network takes no game time: the game's own transfers on its main
    // thread hold the frame anyway, and its download worker is waited for here. That keeps
    // a run the same from one time to the next, however busy the machine is.
    private static void waitForDownload(Stop stop) {
        long giveUp = System.nanoTime() + DOWNLOAD_WAIT_LIMIT_NANOS;
        while (EngineBridge.nativeItemDownloadRunning() && (stop == null || !stop.requested)) {
            if (System.nanoTime() > giveUp) {
                System.err.println("tl_host: the item download is still running after "
                        + DOWNLOAD_WAIT_LIMIT_NANOS / 1_000_000_000L + " s; not waiting longer");
                return;
            }
            try {
                Thread.sleep(1);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
        }
    }

    private static void waitUntil(long nanos, Stop stop) {
        long left;
        while ((left = nanos - System.nanoTime()) > 0 && !stop.requested) {
            left = Math.min(left, WAIT_SLICE_NANOS);
            try {
                Thread.sleep(left / 1_000_000, (int) (left % 1_000_000));
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
        }
    }

    /** Logs the bar and its label each time what they show changes. */
    private static final class LoadingBarWatch {
        private final HostLog log;
        private float percent = Float.NaN;
        private String text;

        LoadingBarWatch(HostLog log) {
            this.log = log;
        }

        void look() {
            float p = EngineBridge.nativeLoadingBarPercent();
            if (p < 0) {
                text = null;
                return;
            }
            byte[] bytes = EngineBridge.nativeLoadingBarText();
            String t = bytes == null ? "" : new String(bytes, StandardCharsets.UTF_8);
            if (p == percent && t.equals(text)) return;
            percent = p;
            text = t;
            log.event("bar", HostLog.number(p) + " " + HostLog.escape(t));
        }
    }

    // ---- checks made before anything is written --------------------------------------

    private static Plan plan(HostOptions options) throws HostOptions.UsageException {
        Plan plan = new Plan();
        String project = System.getProperty("tamberlodge.project");
        String packs = System.getProperty("tamberlodge.packs");
        String assets = System.getProperty("tamberlodge.assets");
        if (project == null || packs == null || assets == null) {
            throw new HostOptions.UsageException("start the host through build/<preset>/tl_host,"
                    + " which tells it where the project, the art and the resource packs are");
        }
        plan.project = Path.of(project).toAbsolutePath().normalize();
        plan.packs = Path.of(packs).toAbsolutePath().normalize();
        plan.packNames = packNames(plan.packs);
        plan.assets = Path.of(assets).toAbsolutePath().normalize();
        plan.snapshotDir = options.snapshotDir != null ? options.snapshotDir
                                                       : plan.project.resolve("out/snapshots");
        mustBeWritableFolderOrMissing(plan.snapshotDir, "snapshot folder");
        plan.serverDir = options.serverDir != null ? options.serverDir
                                                   : plan.project.resolve("out/server");
        plan.keptSave = plan.serverDir.resolve(SAVE_FILE);
        mustBeWritableFolderOrMissing(plan.serverDir, "server folder");
        if (options.writable != null) {
            mustBeWritableFolderOrMissing(options.writable, "writable folder");
        }

        if (options.newPlayer) {
            plan.startSave = AppJavaSide.NO_DATA;
        } else if (options.save != null) {
            plan.startSave = readSave(options.save, "save file");
        } else if (Files.exists(plan.keptSave)) {
            plan.startSave = readSave(plan.keptSave, "kept save");
        } else {
            plan.startSave = AppJavaSide.NO_DATA;
        }
        if (!Double.isNaN(options.away)) {
            plan.startClock = awayStart(plan.startSave, options.away, options.save != null
                    ? "save file " + options.save : "kept save " + plan.keptSave);
        }
        if (options.taps != null) plan.taps = TapScript.read(options.taps);
        if (options.answers != null) plan.answers = AnswerScript.read(options.answers);
        if (options.log != null) mustBeWritableFile(options.log, "log");
        if (options.saveOut != null) mustBeWritableFile(options.saveOut, "--save-out");
        return plan;
    }

    private static List<String> packNames(Path packs) throws HostOptions.UsageException {
        List<String> names = new ArrayList<>();
        try (Stream<Path> files = Files.list(packs)) {
            files.filter(p -> p.getFileName().toString().endsWith(".zip"))
                    .filter(Files::isRegularFile)
                    .forEach(p -> names.add(p.getFileName().toString()));
        } catch (IOException e) {
            throw new HostOptions.UsageException("no resource packs in " + packs
                    + "; build the tl_host target first");
        }
        if (names.isEmpty()) {
            throw new HostOptions.UsageException("no resource packs in " + packs
                    + "; build the tl_host target first");
        }
        Collections.sort(names);
        return names;
    }

    private static String readSave(Path file, String what) throws HostOptions.UsageException {
        byte[] bytes;
        try {
            bytes = Files.readAllBytes(file);
        } catch (NoSuchFileException e) {
            throw new HostOptions.UsageException(what + " " + file + " does not exist");
        } catch (IOException | RuntimeException e) {
            throw new HostOptions.UsageException("cannot read " + what + " " + file + ": "
                    + reason(e));
        }
        if (bytes.length == 0) {
            throw new HostOptions.UsageException(what + " " + file + " is empty");
        }
        return new String(bytes, StandardCharsets.UTF_8);
    }

    /** The save's "timeStamp" (the last such record, as the game reads it) plus away. */
    private static double awayStart(String save, double away, String what)
            throws HostOptions.UsageException {
        if (save.equals(AppJavaSide.NO_DATA)) {
            throw new HostOptions.UsageException("--away needs a save to start from; there is no"
                    + " " + what + " (give one with --save)");
        }
        Matcher m = TIME_STAMP.matcher(save);
        long stamp = -1;
        while (m.find()) stamp = Long.parseLong(m.group(1));
        if (stamp < 1) {
            throw new HostOptions.UsageException("--away needs a \"timeStamp\" record with a"
                    + " time in the " + what);
        }
        double start = stamp + away;
        if (start > Integer.MAX_VALUE) {
            throw new HostOptions.UsageException("--away " + HostLog.number(away)
                    + " goes past the clock's last second from the " + what);
        }
        return start;
    }

    /** A folder made later, or one there already that the run can write into. */
    private static void mustBeWritableFolderOrMissing(Path dir, String what)
            throws HostOptions.UsageException {
        if (Files.exists(dir) && !Files.isDirectory(dir)) {
            throw new HostOptions.UsageException(what + " " + dir + " is not a folder");
        }
        if (Files.isDirectory(dir) && !Files.isWritable(dir)) {
            throw new HostOptions.UsageException(what + " " + dir + " cannot be written");
        }
    }

    private static void mustBeWritableFile(Path file, String what)
            throws HostOptions.UsageException {
        if (Files.isDirectory(file)) {
            throw new HostOptions.UsageException(what + " " + file + " is a folder");
        }
        Path parent = file.getParent();
        if (parent == null || !Files.isDirectory(parent)) {
            throw new HostOptions.UsageException(what + " " + file + ": folder " + parent
                    + " does not exist");
        }
        if (!Files.isWritable(parent) || (Files.exists(file) && !Files.isWritable(file))) {
            throw new HostOptions.UsageException(what + " " + file + " cannot be written");
        }
    }

    // ---- folders and files ----------------------------------------------------------

    /** Creates the folder and its missing parents; the ones made, outermost first. */
    private static List<Path> makeFolder(Path dir, String what) throws HostOptions.UsageException {
        List<Path> missing = new ArrayList<>();
        for (Path p = dir; p != null && !Files.exists(p); p = p.getParent()) missing.add(p);
        Collections.reverse(missing);
        List<Path> made = new ArrayList<>();
        for (Path p : missing) {
            try {
                Files.createDirectory(p);
                made.add(p);
            } catch (IOException | RuntimeException e) {
                removeCreated(made);
                throw new HostOptions.UsageException("cannot create " + what + " " + dir + ": "
                        + reason(e));
            }
        }
        return made;
    }

    private static Path temporaryFolder() throws HostOptions.UsageException {
        try {
            return Files.createTempDirectory("tl_host-");
        } catch (IOException e) {
            throw new HostOptions.UsageException("cannot create a temporary writable folder: "
                    + reason(e));
        }
    }

    private static HostLog openLog(Path file) throws HostOptions.UsageException {
        if (file == null) return new HostLog(System.out, false);
        try {
            OutputStream out = new FileOutputStream(file.toFile());
            return new HostLog(out, true);
        } catch (IOException e) {
            throw new HostOptions.UsageException("cannot write the log " + file + ": " + reason(e));
        }
    }

    /** Undoes makeFolder: innermost first, and only what is still empty. */
    private static void removeCreated(List<Path> made) {
        for (int i = made.size() - 1; i >= 0; i--) {
            try {
                Files.deleteIfExists(made.get(i));
            } catch (IOException e) {
                // not empty after all: leave it
            }
        }
    }

    private static void removeTree(Path dir) {
        try (Stream<Path> all = Files.walk(dir)) {
            all.sorted(Comparator.reverseOrder()).forEach(p -> {
                try {
                    Files.delete(p);
                } catch (IOException e) {
                    // what cannot go stays; the folder is a temporary one
                }
            });
        } catch (IOException e) {
            System.err.println("tl_host: could not remove " + dir + ": " + reason(e));
        }
    }

    private static String reason(Exception e) {
        String message = e.getMessage();
        String kind = e.getClass().getSimpleName();
        if (e instanceof java.nio.file.AccessDeniedException) return "permission denied";
        if (e instanceof java.nio.file.NotDirectoryException
                || e instanceof java.nio.file.FileAlreadyExistsException) {
            return "something other than a folder is in the way";
        }
        return message == null ? kind : kind + ": " + message;
    }
}
