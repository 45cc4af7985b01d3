// The host app from the outside, as scripts use it: runs build/<preset>/tl_host in fresh
// folders and reads its log, its exit status and what it left on disk.
// Usage: HostTest LAUNCHER CASE; each case is one ctest.
package com.quorvex.tamberlodge.host;

import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.PrintStream;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.TimeUnit;
import java.util.function.Predicate;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

public final class HostTest {
    private static final Pattern LINE = Pattern.compile(
            "[0-9]+\\.[0-9]{2} (java|native|bar|node|snapshot|save) .*");

    // The start-up of a new player as far as the chain is built, in order, with the game
    // time of each step: polls of 0.5 s and 1.0 s, hand-overs in the next frame. Later
    // steps of the chain go at the end of this list as they are built.
    private static final List<String> NEW_PLAYER_START = List.of(
            "0.00 bar 0 update item...",
            "0.50 bar 100 update item...",
            "0.55 bar 0 Check Item ... ",
            "1.05 bar 100 Download... 100 %",
            "1.10 java playActivity 1",
            "1.10 java playActivity 0",
            "1.10 bar 100 Loading ...",
            "1.15 bar 20 Loading ...",
            "1.20 bar 40 Loading ...",
            "1.25 bar 60 Loading ...",
            "2.30 java loadData start",
            "2.30 native nativeLoadData no_data",
            "3.30 bar 70 Loading ...",
            "3.35 bar 100 Loading ...");

    private static Path launcher;
    private static Path work;
    private static final List<String> failures = new ArrayList<>();
    // The server's sample news open over the shop at the start of a saved game: a case's
    // server folder gets an empty social.txt unless the case asks for the samples.
    private static boolean sampleNews;

    public static void main(String[] args) throws Exception {
        if (args.length != 2) {
            System.out.println("usage: HostTest LAUNCHER CASE");
            System.exit(2);
        }
        launcher = Path.of(args[0]);
        work = Files.createTempDirectory("host_test-");
        try {
            switch (args[1]) {
                case "startup" -> startup();
                case "saves" -> saves();
                case "shop" -> shop();
                case "shared-nodes" -> sharedNodes();
                case "chef" -> chef();
                case "tick" -> tick();
                case "touch" -> touch();
                case "visit" -> visit();
                case "social-records" -> socialRecords();
                case "refused-save" -> refusedSave();
                case "away-sales" -> awaySales();
                case "object-taps" -> objectTaps();
                case "cooking" -> cooking();
                case "save-from-the-future" -> saveFromTheFuture();
                case "tutorial-no-save" -> tutorialNoSave();
                case "kept-save" -> keptSave();
                case "new-member" -> newMember();
                case "tree" -> tree();
                case "realtime" -> realtime();
                case "interrupt" -> interrupt();
                case "snapshots" -> snapshots();
                case "snapshot-end" -> snapshotEnd();
                case "help" -> help();
                case "bad-save-missing" -> badSaveMissing();
                case "bad-save-unreadable" -> badSaveUnreadable();
                case "bad-port-taken" -> badPortTaken();
                case "bad-unknown-option" -> badUnknownOption();
                case "bad-screen" -> badScreen();
                case "bad-taps" -> badTaps();
                case "bad-writable" -> badWritable();
                case "bad-snapshot-dir" -> badSnapshotDir();
                case "day" -> day();
                case "day-twice" -> dayTwice();
                case "new-player-save-none" -> newPlayerSaveNone();
                case "bad-away" -> badAway();
                case "answers" -> answers();
                case "bad-answers" -> badAnswers();
                case "hud-bars" -> hudBars();
                case "edit-mode" -> editMode();
                case "edit_panel" -> editPanel();
                case "item_shop" -> itemShop();
                case "storage" -> storage();
                case "achievement-banner" -> achievementBanner();
                case "quests" -> quests();
                case "contest_entry" -> contestEntry();
                case "tutorial" -> tutorial();
                case "level_up" -> levelUp();
                case "friend_visit" -> friendVisit();
                case "collection_staff" -> collectionStaff();
                case "social_request" -> socialRequest();
                case "roulette_settings" -> rouletteSettings();
                case "contest_minigame" -> contestMinigame();
                case "promotion_test" -> promotionTest();
                case "social_results" -> socialResults();
                case "store_purchase" -> storePurchase();
                case "profile" -> profile();
                case "tutorial_complete" -> tutorialComplete();
                default -> check(false, "no case " + args[1]);
            }
        } finally {
            removeTree(work);
        }
        if (!failures.isEmpty()) {
            System.out.println(failures.size() + " check(s) failed");
            System.exit(1);
        }
        System.out.println("ok");
    }

    // ---- runs -------------------------------------------------------------------------

    private static final class Run {
        int status;
        String err;
        List<String> log;

        List<String> events(String kind) {
            List<String> out = new ArrayList<>();
            for (String line : log) {
                if (line.matches("[0-9.]+ " + kind + " .*")) out.add(line);
            }
            return out;
        }
    }

    /** Runs the host with --log in the case's folder; the log is read back when written. */
    private static Run host(String name, String... args) throws IOException, InterruptedException {
        Path dir = work.resolve(name);
        Files.createDirectories(dir);
        Path logFile = dir.resolve("log");
        List<String> command = new ArrayList<>(List.of("bash", launcher.toString()));
        command.addAll(Arrays.asList(args));
        List<String> given = Arrays.asList(args);
        if (!given.contains("--log") && !given.contains("--help")) {
            command.addAll(List.of("--log", logFile.toString()));
        }
        // Every run writes its end picture; never into the project.
        if (!given.contains("--snapshot-dir") && !given.contains("--help")) {
            command.addAll(List.of("--snapshot-dir", dir.resolve("snapshots").toString()));
        }
        Path err = dir.resolve("stderr");
        Process p = new ProcessBuilder(command).redirectOutput(dir.resolve("stdout").toFile())
                .redirectError(err.toFile()).start();
        Run run = new Run();
        run.status = p.waitFor();
        run.err = Files.readString(err, StandardCharsets.UTF_8);
        run.log = Files.exists(logFile) ? Files.readAllLines(logFile, StandardCharsets.UTF_8)
                                        : List.of();
        for (String line : run.log) check(LINE.matcher(line).matches(), "log line shape: " + line);
        return run;
    }

    private static Run ok(String name, String... args) throws IOException, InterruptedException {
        List<String> given = Arrays.asList(args);
        int dir = given.indexOf("--server-dir");
        if (!sampleNews && dir >= 0 && dir + 1 < args.length && !given.contains("--new-player")) {
            Path social = Path.of(args[dir + 1]).resolve("social.txt");
            if (!Files.exists(social)) {
                Files.createDirectories(social.getParent());
                Files.writeString(social, "");
            }
        }
        Run run = host(name, args);
        check(run.status == 0, name + ": exit 0, got " + run.status + "\n" + run.err);
        return run;
    }

    // ---- cases ------------------------------------------------------------------------

    private static void startup() throws Exception {
        Path server = work.resolve("server");
        Path writable = work.resolve("writable");
        String[] args = {"--seconds", "10", "--new-player", "--server-dir", server.toString(),
                         "--dump-tree", "3.6,3.65"};
        Run run = ok("startup", concat(args, "--writable", writable.toString()));

        // What the Java side posts before the surface exists; the member id comes last.
        List<String> posted = new ArrayList<>();
        for (String line : run.events("native")) {
            if (line.startsWith("0.00 ")) posted.add(line.substring(5));
        }
        String port = portOf(run.err);
        check(posted.contains("native nativeSetLang ko"), "language posted");
        check(posted.contains("native nativeSetServerUrl http://127.0.0.1:" + port),
                "the server address of the host's own server, port " + port + ": " + posted);
        check(posted.contains("native nativeSetUpdateVersion 1.0"), "update version posted");
        check(posted.contains("native nativeSetUpdateList 1.0|sample_items.zip"),
                "the update list names the sample pack");
        check(posted.contains("native nativeSetCurVersion 1.0")
                        && posted.contains("native nativeSetNewVersion 1.0"),
                "current and newest versions equal");
        check(posted.contains("native nativeQvmStatus 1")
                        && posted.contains("native nativeQvmIsAddress 1"),
                "a member whose address book is in");
        check(!posted.isEmpty() && posted.get(posted.size() - 1).equals("native nativeQvmId 1000001"),
                "the member id is posted last: " + posted);

        inOrder(run.log, NEW_PLAYER_START, "new player start-up");
        // The loading screen only ever shows the bar's own steps, never a step back in time.
        double last = 0;
        for (String line : run.log) {
            double t = time(line);
            check(t >= last, "log in time order at " + line);
            last = t;
        }
        check(last <= 10.0, "nothing after the end of the run");
        check(run.err.contains("ran 10 s of game time (200 frames)"), "the run's length: " + run.err);
        // The tick starts with the game at 3.65 s and runs every 0.5 s until the end at 10 s.
        check(run.err.contains("the game ticked 12 times"), "the game ticks: " + run.err);

        // 0.3 s after the music the game starts: the loading screen goes, the cafe stays.
        List<String> before = at(run.log, "3.60");
        List<String> after = at(run.log, "3.65");
        check(before.stream().anyMatch(l -> l.contains("image=\"loading/960/loading_bg.jpg\"")),
                "the loading screen is up until the game starts");
        check(after.stream().noneMatch(l -> l.contains("loading/")),
                "the game start takes the loading screen down: " + after);
        check(after.stream().anyMatch(l -> l.contains("image=\"image/bg/bg.jpg\"")),
                "the cafe screen is there");
        check(run.events("bar").stream().allMatch(l -> time(l) < 3.65),
                "no loading bar after the game start");
        topPanelsOnScreen(after, 640);

        // The update path end to end: the catalogue fetched, the pack unpacked and recorded.
        check(Files.isRegularFile(writable.resolve("data/dataKO.plist")), "catalogue downloaded");
        check(Files.isRegularFile(writable.resolve("data/dataEN.plist")), "English catalogue too");
        check(Files.isRegularFile(writable.resolve("item/table/1_table_1.png")), "pack unpacked");
        check(Files.isRegularFile(writable.resolve("cake/7_cake_4.png")), "the whole pack");
        check(!Files.exists(writable.resolve("sample_items.zip")), "the zip is gone after unpacking");
        String settings = Files.readString(writable.resolve("settings.xml"));
        check(settings.contains("itemVer"), "the item version is stored: " + settings);
        check(Files.isDirectory(server), "the server folder is made");

        // A second start on the same writable folder has the items already: no download.
        Run again = ok("startup-again", "--seconds", "3", "--new-player", "--server-dir",
                server.toString(), "--writable", writable.toString());
        check(again.events("bar").stream().noneMatch(l -> l.contains("Download")),
                "installed items are not fetched again: " + again.events("bar"));
        inOrder(again.log, List.of("0.50 bar 100 update item...", "0.60 java playActivity 1",
                "0.60 java playActivity 0", "0.60 bar 100 Loading ..."), "second start");

        // Virtual time makes the run the same every time, whatever the machine's speed.
        Path thirdWritable = work.resolve("writable-3");
        Run third = ok("startup-third", concat(args, "--writable", thirdWritable.toString()));
        check(sameRun(third.log, thirdWritable).equals(sameRun(run.log, writable)),
                "the same log twice");
    }

    // The new player's shop under the map layer, read from a dump: the floor, the walls with
    // the gate, the door and the furniture, each at its drawing order.
    private static void shop() throws Exception {
        Run run = ok("shop", "--seconds", "6", "--new-player", "--server-dir",
                work.resolve("server").toString(), "--dump-tree", "5");
        List<String> map = underMapLayer(run, "5.00");
        check(count(map, 3, 40, 100003, true, ".../item/floor/4_floor_1.png") == 36,
                "36 floor tiles:\n" + String.join("\n", map));
        check(count(map, 3, 105, 70002, true, ".../item/gate/3_gate_1.png") == 1, "the gate");
        for (int z : new int[] {95, 115, 125, 135, 145}) {
            check(count(map, 3, z, 70002, true, ".../item/wallpaper/3_wall_1.png") == 1,
                    "a piece of the wall along x at z " + z);
        }
        for (int z = 90; z <= 140; z += 10) {
            check(count(map, 3, z, 70002, true, ".../item/wallpaper/3_wall_7.png") == 1,
                    "a piece of the wall along y at z " + z);
        }
        check(count(map, 3, 106, 130000, true, ".../item/door/1_door_close.png") == 1,
                "the closed door");
        check(count(map, 3, 100, 130000, false, ".../item/door/1_door_open.png") == 1,
                "the open door, hidden");
        check(count(map, 3, 106, 130000, true, ".../item/door/1_door_frame_f.png") == 1,
                "the door frame");
        check(count(map, 3, 140, 60000, true, ".../item/coffeemachine/coffeemachine_1_1.png") == 1,
                "the coffee machine");
        for (int z : new int[] {120, 130}) {
            check(count(map, 3, z, 40001, true, ".../item/counter/2_counter_1.png") == 1,
                    "a counter at z " + z);
        }
        for (int z : new int[] {140, 150}) {
            check(count(map, 3, z, 20001, true, ".../item/chair/2_chair_1.png") == 1,
                    "a chair at z " + z);
            check(count(map, 3, z + 9, -1, false, ".../item/chair/2_chairback_3.png") == 1,
                    "its back, hidden, at z " + (z + 9));
            check(count(map, 3, z + 10, 10001, true, ".../item/table/2_table_1.png") == 1,
                    "a table at z " + (z + 10));
        }
        // The oven waits for an order, its balloon up.
        int oven = -1;
        for (int i = 0; i < map.size(); i++) {
            if (map.get(i).matches(nodeLine(3, 150, 30000, true, ".../item/oven/oven_1_1.png"))) {
                oven = i;
            }
        }
        check(oven >= 0, "the oven at z 150");
        boolean balloon = false;
        for (int i = oven + 1; oven >= 0 && i < map.size() && map.get(i).startsWith("4 "); i++) {
            balloon |= map.get(i).matches(nodeLine(4, 0, -1, true, "image/ui/etc/info.png"));
        }
        check(balloon, "the oven's balloon is shown");
    }

    // The new player's furniture with the oven ordered before the game was left: the cook
    // walks from its resting cell round the coffee machine to the oven's free side and cooks;
    // by 9 s the oven shows only its steam and the cook stands idle as its still picture, and
    // the dish shows once the 30 s of the butter cookie have passed.
    private static void chef() throws Exception {
        String text = furnishedShop("level=1;exp=0;mapSizeX=6;mapSizeY=6;coin=30000;cash=5;"
                + "tutorialStep=0;foodPoint=30;decoPoint=30;", "box=5:0:30000:2:1:0:10003:0:1;");
        Path save = work.resolve("chef.txt");
        Files.writeString(save, text);
        Run run = ok("chef", "--save", save.toString(), "--seconds", "46", "--dump-tree", "9,45",
                "--server-dir", work.resolve("server").toString());

        List<String> map = underMapLayer(run, "9.00");
        String ovenLine = nodeLine(3, 150, 30000, true, ".../item/oven/oven_1_1.png");
        List<String> oven = childrenOf(map, ovenLine);
        check(oven.size() == 5, "the oven and its five marks:\n" + String.join("\n", map));
        List<String> shown = oven.stream().filter(l -> l.contains(" visible=1 ")).toList();
        check(shown.size() == 1 && shown.get(0).endsWith("image=\"cooking_steam_01.png\""),
                "only the steam shows: " + oven);
        String balloon = nodeLine(4, 0, -1, false, "image/ui/etc/info.png");
        check(oven.stream().anyMatch(l -> l.matches(balloon)), "the balloon is hidden: " + oven);
        // The cook rests on (5, 1): its still picture shown at z 160, the body that walks hidden.
        check(count(map, 3, 160, -1, true, "character/chef_s.png") == 1
                        && count(map, 3, 160, -1, false, "character/chef_s.png") == 1,
                "the cook's still picture shown beside its hidden body at z 160");
        check(count(map, 3, 140, -1, true, "character/chef_s.png") == 0,
                "the cook has left its resting cell");

        List<String> later = childrenOf(underMapLayer(run, "45.00"), ovenLine);
        String dish = nodeLine(4, 0, -1, true, ".../cake/3_cake_3.png");
        check(later.stream().anyMatch(l -> l.matches(dish)), "the dish shows: " + later);
        check(run.events("java").stream().anyMatch(l -> l.contains(" java setLoginSession 1")),
                "the cook going idle asks for a server sync");
    }

    /** The head records, then the new player's door, walls, floor and furniture, the oven
     *  as its own record says, and the hired cook. */
    private static String furnishedShop(String head, String oven) {
        StringBuilder text = new StringBuilder(head).append("door=1:130000;");
        for (int i = 0; i < 6; i++) text.append("wallX=" + i + ":70002;wallY=" + i + ":70002;");
        for (int y = 0; y < 6; y++) {
            for (int x = 0; x < 6; x++) text.append("floor=" + x + ":" + y + ":100003;");
        }
        return text.append(oven).append("box=4:0:60000:2:0:0:0:0:2;"
                + "box=3:0:40001:2:0:0:0:0:0;box=2:0:40001:2:0:0:0:0:0;box=2:2:20001:2:0:0:0:0;"
                + "box=3:2:20001:2:0:0:0:0;box=2:3:10001:2:0:0:0:0;box=3:3:10001:2:0:0:0:0;"
                + "character=0:1;storageEnable=10;totalSeq=2;").toString();
    }

    /** The lines one level under the first line of the map that matches the pattern. */
    private static List<String> childrenOf(List<String> map, String parent) {
        List<String> children = new ArrayList<>();
        int at = -1;
        for (int i = 0; i < map.size() && at < 0; i++) {
            if (map.get(i).matches(parent)) at = i;
        }
        for (int i = at + 1; at >= 0 && i < map.size() && map.get(i).startsWith("4 "); i++) {
            children.add(map.get(i));
        }
        return children;
    }

    // A friend working at the player's kiosk, from the records the server adds to a save:
    // the part-timer's frame shows under the kiosk, the friend's photo lands in "profile/",
    // and a friend whose id is no number writes nothing anywhere.
    private static void socialRecords() throws Exception {
        int port;
        try (ServerSocket free = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"))) {
            port = free.getLocalPort();
        }
        String photo = "http://127.0.0.1:" + port + "/tamberlodge_v2/update/data-ko-and.plist";
        Path save = work.resolve("social.txt");
        Files.writeString(save, "level=3;mapSizeX=6;mapSizeY=6;tutorialStep=0;"
                + "box=0:2:50000:0:2:300:0:0:3;social_box=3|0|50000|1|777||Mina;"
                + "friend_list=777|12|Mina|" + photo + "|x;"
                + "friend_list=../../evil|5|Evil|" + photo + "|x;");
        Path writable = work.resolve("social").resolve("writable");
        // A server that keeps no friends of its own adds none to the save.
        Path server = work.resolve("server");
        Files.createDirectories(server.resolve("friends"));
        Run run = ok("social", "--save", save.toString(), "--port", String.valueOf(port),
                "--writable", writable.toString(), "--seconds", "9", "--dump-tree", "8",
                "--server-dir", server.toString());

        // The kiosk's own children follow it in the dump, one level deeper.
        Pattern node = Pattern.compile("8\\.00 node ([0-9]+) (.*)");
        List<String> marks = new ArrayList<>();
        int kiosk = -1;
        for (String line : run.events("node")) {
            Matcher m = node.matcher(line);
            if (!m.matches()) continue;
            int depth = Integer.parseInt(m.group(1));
            if (kiosk < 0) {
                if (m.group(2).matches("sprite z=\\S+ tag=50000 .*/item/vending/vending_1_7\\.png\"")) {
                    kiosk = depth;
                }
            } else if (depth <= kiosk) {
                break;
            } else if (depth == kiosk + 1) {
                marks.add(m.group(2).replaceAll(" x=\\S+ y=\\S+", ""));
            }
        }
        check(kiosk >= 0, "the kiosk in the dump:\n" + String.join("\n", run.events("node")));
        String child = "sprite z=0 tag=-1 visible=";
        check(marks.contains(child + "1 image=\"image/ui/popup/profile_1_74.jpg\""),
                "the part-timer's frame is shown: " + marks);
        check(marks.contains(child + "0 image=\"image/ui/etc/info.png\"")
                        && marks.contains(child + "0 image=\"image/ui/popup/levelup_coin.png\""),
                "the balloon and the coin are hidden: " + marks);

        check(Files.size(writable.resolve("profile/777.jpg")) > 0, "the friend's photo is kept");
        try (Stream<Path> profile = Files.list(writable.resolve("profile"))) {
            check(profile.map(p -> p.getFileName().toString()).toList().equals(List.of("777.jpg")),
                    "nothing else in profile/");
        }
        try (Stream<Path> all = Files.walk(work)) {
            List<Path> evil = all.filter(p -> p.getFileName().toString().contains("evil")).toList();
            check(evil.isEmpty(), "no file of the hostile friend: " + evil);
        }
        check(run.err.contains("shop: 1 player record(s) skipped"), "the hostile friend is told: "
                + run.err);
    }

    // A minute of a furnished shop past the tutorial, with a server and a counter of cake 3:
    // guests pass the open door, sit, are served, eat and pay. Each paying guest raises the
    // coin label by cake 3's price, 10, as its table shows the empty plate, which goes again
    // once the table is cleared.
    private static void visit() throws Exception {
        StringBuilder floor = new StringBuilder();
        for (int y = 0; y < 6; y++) {
            for (int x = 0; x < 6; x++) floor.append("floor=" + x + ":" + y + ":100003;");
        }
        StringBuilder walls = new StringBuilder();
        for (int i = 0; i < 6; i++) walls.append("wallX=" + i + ":70002;wallY=" + i + ":70002;");
        Path save = work.resolve("visit.txt");
        Files.writeString(save, "level=1;exp=0;mapSizeX=6;mapSizeY=6;action=20;actionLimit=10;"
                + "actionTime=180;coin=30000;cash=5;tutorialStep=0;foodPoint=100;decoPoint=30;"
                + "door=1:130000;" + walls + floor
                + "box=5:0:30000:2:0:0:0:0:1;box=4:0:60000:2:0:0:0:0:2;"
                + "box=3:0:40001:2:1:0:10003:20:1;box=2:0:40001:2:0:0:0:0:0;"
                + "box=2:2:20001:2:0:0:0:0;box=3:2:20001:2:0:0:0:0;"
                + "box=2:3:10001:2:0:0:0:0;box=3:3:10001:2:0:0:0:0;"
                + "character=0:1;character=1:2;storageEnable=10;");
        List<String> times = new ArrayList<>();
        for (int half = 8; half <= 120; half++) times.add(String.format("%.2f", half / 2.0));
        Run run = ok("visit", "--save", save.toString(), "--seconds", "60", "--dump-tree",
                String.join(",", times), "--server-dir", work.resolve("server").toString());

        String plate = "image=\".../cake/3_cake_4.png\"";
        String door = "image=\".../item/door/1_door_open.png\"";
        int lastCoin = -1;
        int paid = 0;
        boolean doorOpened = false;
        boolean doorClosed = false;
        boolean plateShown = false;
        boolean plateCleared = false;
        for (String time : times) {
            List<String> tree = new ArrayList<>();
            for (String line : at(run.log, time)) {
                tree.add(line.replaceAll("image=\"[^\"]*/(item|drink|cake)/", "image=\".../$1/"));
            }
            int coin = -1;
            for (int i = 0; i + 1 < tree.size(); i++) {
                if (tree.get(i).contains("image=\"image/ui/top/top_coin_cahs_bg.png\"")) {
                    Matcher m = Pattern.compile(".* label .* text=\"([0-9,]+)\"").matcher(tree.get(i + 1));
                    if (m.matches()) coin = Integer.parseInt(m.group(1).replace(",", ""));
                }
            }
            check(coin >= 0, "the coin label at " + time + ":\n" + String.join("\n", tree));
            long plates = tree.stream().filter(l -> l.contains(plate) && l.contains("visible=1")).count();
            boolean open = tree.stream().anyMatch(l -> l.contains(door) && l.contains("visible=1"));
            if (lastCoin >= 0 && coin != lastCoin) {
                check(coin > lastCoin && (coin - lastCoin) % 10 == 0,
                        "the coins rise by 10 a guest at " + time + ": " + lastCoin + " to " + coin);
                check(plates > 0, "the paying guest's table shows the plate at " + time);
                paid += (coin - lastCoin) / 10;
            }
            plateCleared |= plateShown && plates == 0;
            plateShown |= plates > 0;
            doorClosed |= doorOpened && !open;
            doorOpened |= open;
            lastCoin = coin;
        }
        check(paid >= 2, "at least two guests paid, " + paid + " did");
        check(lastCoin == 30000 + 10 * paid, "the coins end at " + lastCoin);
        check(plateShown && plateCleared, "a plate shows and its table is cleared again");
        check(doorOpened && doorClosed, "the door opens for the guests and closes after them");
    }

    // Drags and a tap from the taps file on a 6 x 6 shop at 1280 x 720, past the tutorial and
    // saved without a time, so no away-sales report covers the shop at the start. The world
    // node starts at (640, 60), its background's corner at (-685, -690). A drag moves it by
    // exactly the drag, frame by frame; a long one to the right stops with the world's left
    // edge on the screen's; a tap on an expansion arrow puts up the popup cover.
    private static void touch() throws Exception {
        StringBuilder floor = new StringBuilder();
        for (int y = 0; y < 6; y++) {
            for (int x = 0; x < 6; x++) floor.append("floor=" + x + ":" + y + ":100003;");
        }
        Path save = work.resolve("touch.txt");
        Files.writeString(save, "level=3;exp=0;mapSizeX=6;mapSizeY=6;action=8;actionLimit=10;"
                + "actionTime=95;coin=1000;cash=5;tutorialStep=0;foodPoint=50;decoPoint=50;"
                + "door=1:130000;" + floor);
        // The arrow on cell (7, 3) is at (1100, 770) on the map: after the drags, on the screen
        // at (1100 - 1325 + 1325, 770 - 750 + 210); a tap takes it 10 above that.
        Path taps = work.resolve("touch-taps");
        Files.writeString(taps, "5 640 400 740 350 0.5\n6.5 300 400 1250 400 0.5\n"
                + "8 640 300 640 500 0.5\n9.5 1100 240\n");
        Run run = ok("touch", "--save", save.toString(), "--screen", "1280x720", "--seconds", "10",
                "--taps", taps.toString(), "--dump-tree", "4.5,5.25,6,7.5,9,10",
                "--server-dir", work.resolve("server").toString());

        String[][] expected = {
            {"4.50", "640", "60", "-685", "-690"},
            {"5.25", "690", "35", "-635", "-715"},  // half-way through the first drag
            {"6.00", "740", "10", "-585", "-740"},
            {"7.50", "1325", "10", "0", "-740"},    // the world's left edge on the screen's
            {"9.00", "1325", "210", "0", "-540"},
            {"10.00", "1325", "210", "0", "-540"},
        };
        for (String[] e : expected) {
            List<String> tree = at(run.log, e[0]);
            check(tree.stream().anyMatch(l -> l.matches(Pattern.quote(e[0])
                            + " node 2 sprite z=0 tag=-1 x=" + e[1] + " y=" + e[2]
                            + " visible=1 image=\"image/ui/etc/1x1.png\"")),
                    "the world node at (" + e[1] + ", " + e[2] + ") at " + e[0] + ":\n"
                            + String.join("\n", tree));
            check(tree.stream().anyMatch(l -> l.matches(Pattern.quote(e[0])
                            + " node 3 sprite z=0 tag=-1 x=" + e[3] + " y=" + e[4]
                            + " visible=1 image=\"image/bg/bg.jpg\"")),
                    "the world's background at (" + e[3] + ", " + e[4] + ") at " + e[0]);
        }
        check(at(run.log, "9.00").stream().anyMatch(l -> l.matches(
                        ".* sprite z=0 tag=1 x=1100 y=230 visible=1 image=\"image/ui/cafe/bt_expand_1.png\"")),
                "the arrow where the tap goes");
        String cover = " node 2 color_layer z=250 tag=-1 x=0 y=0 visible=";
        check(at(run.log, "9.00").contains("9.00" + cover + "0"), "no cover before the tap");
        check(at(run.log, "10.00").contains("10.00" + cover + "1"),
                "the arrow's tap puts up the popup cover");
    }

    // The nodes the shop shares, built once while it loads: on the map the expansion arrows,
    // the edit panel and cursor and the cook beside its hidden twin; on the game layer the
    // four information popups, hidden, and the edit hint bar and the two banners waiting
    // below the screen.
    private static void sharedNodes() throws Exception {
        Path pictures = work.resolve("shared-nodes-pictures");
        Run run = ok("shared-nodes", "--seconds", "6", "--new-player", "--server-dir",
                work.resolve("server").toString(), "--dump-tree", "5", "--snapshot", "5",
                "--snapshot-dir", pictures.toString());
        List<String> map = underMapLayer(run, "5.00");
        check(count(map, 3, 0, 1, true, "image/ui/cafe/bt_expand_1.png") == 1
                        && count(map, 3, 0, 1, true, "image/ui/cafe/bt_expand_2.png") == 1,
                "both expansion arrows shown:\n" + String.join("\n", map));
        check(count(map, 3, 500, -1, false, "image/ui/etc/edit_bg.png") == 1, "the edit panel");
        check(count(map, 3, 50, -1, false, "image/ui/etc/edit_bottom_1.png") == 1,
                "the edit cursor");
        // The new player's cook on (3, 1): its still picture shown, the body that walks hidden.
        check(count(map, 3, 140, -1, true, "character/chef_s.png") == 1
                        && count(map, 3, 140, -1, false, "character/chef_s.png") == 1,
                "the cook's still picture beside its hidden twin at z 140");
        check(count(map, 4, 0, -1, true, "character/shadow.png") == 2, "the cook's two shadows");

        List<String> game = new ArrayList<>();
        for (String line : at(run.log, "5.00")) {
            if (line.startsWith("5.00 node 2 ")) game.add(line.substring("5.00 node 2 ".length()));
        }
        check(count(game, 255, false, "image/ui/popup/popup_small_bg2.png") == 3,
                "three small information popups, hidden:\n" + String.join("\n", game));
        check(count(game, 255, false, "image/ui/popup/popup_rebirth.png") == 1,
                "the spoiled-food popup, hidden");
        for (String[] waiting : new String[][] {{"99", "image/ui/etc/edit_txt_bg.png"},
                     {"100", "image/ui/cafe/cafe_collection_bg.png"},
                     {"610", "image/ui/cafe/popup_achievement.png"}}) {
            Pattern p = Pattern.compile("sprite z=" + waiting[0] + " tag=-1 x=\\S+ y=(-[0-9.]+)"
                    + " visible=1 image=\"" + Pattern.quote(waiting[1]) + "\"");
            check(game.stream().anyMatch(l -> p.matcher(l).matches()),
                    waiting[1] + " below the screen at z " + waiting[0]);
        }
        check(Files.isRegularFile(pictures.resolve("snapshot-005.00s.png")), "the snapshot at 5 s");
    }

    // A saved shop at tutorial step 0 without a time stamp, hearts 8 of 10 with 95 s to the
    // next and the oven 10 s into cake 3 (30 s in the sample catalogue): it steams at 5 s and
    // shows the dish with its balloon at 27 s; the heart timer shows 1:35 until the first
    // second of the tick at 4.65 s and then counts down once a second; every new guest
    // stands on the street cell.
    private static void tick() throws Exception {
        String text = furnishedShop("level=1;exp=0;mapSizeX=6;mapSizeY=6;action=8;"
                + "actionLimit=10;actionTime=95;coin=30000;cash=5;profileID=0;tutorialStep=0;"
                + "foodPoint=30;decoPoint=30;", "box=5:0:30000:2:2:10:10003:0:1;");
        Path save = work.resolve("tick.txt");
        Files.writeString(save, text);
        String[] times = {"4.00", "5.00", "6.00", "7.00", "27.00"};
        Run run = ok("tick", "--save", save.toString(), "--seconds", "28", "--dump-tree",
                "4,5,6,7,27");

        Pattern timer = Pattern.compile(".* label .* text=\"([0-9]):([0-9]{2})\"");
        Pattern guest = Pattern.compile(
                "3 sprite z=20 tag=-1 x=(\\S+) y=(\\S+) visible=1 image=\"npc(_w)?_1_01\\.png\"");
        String oven = nodeLine(3, 150, 30000, true, ".../item/oven/oven_1_1.png");
        int[] left = new int[times.length];
        String street = null;
        int guests = 0;
        for (int t = 0; t < times.length; t++) {
            String when = times[t];
            left[t] = -1;
            for (String line : at(run.log, when)) {
                Matcher m = timer.matcher(line);
                if (m.matches()) {
                    left[t] = Integer.parseInt(m.group(1)) * 60 + Integer.parseInt(m.group(2));
                }
            }
            List<String> map = underMapLayer(run, when);
            for (String line : map) {
                Matcher m = guest.matcher(line);
                if (!m.matches()) continue;
                String place = m.group(1) + "," + m.group(2);
                if (street == null) street = place;
                check(place.equals(street), when + ": a guest off the street cell: " + line);
                guests++;
            }
            // The oven's parts in their order: steam, balloon, snore, dish, spoiled mark.
            List<String> parts = partsOf(map, oven);
            check(parts.size() == 5, when + ": the oven's five parts: " + parts);
            if (parts.size() != 5) continue;
            boolean done = when.equals("27.00");
            String[][] expected = {
                {done ? "0" : "1", "cooking_steam_\\S*", "the steam"},
                {done ? "1" : "0", "image/ui/etc/info\\.png", "the balloon"},
                {"0", "cooking_zzz_\\S*", "the snore"},
                {done ? "1" : "0", "\\.\\.\\./cake/3_cake_3\\.png", "the dish"},
                {"0", "image/ui/etc/cooking_info_bad\\.png", "the spoiled mark"},
            };
            for (int i = 0; i < expected.length; i++) {
                check(parts.get(i).matches(".* visible=" + expected[i][0] + " image=\""
                        + expected[i][1] + "\""), when + ": " + expected[i][2] + " "
                        + parts.get(i));
            }
        }
        check(left[0] == 95, "the heart timer at 1:35 before the first second: " + left[0]);
        for (int t = 1; t < times.length; t++) {
            int seconds = (int) Math.round(Double.parseDouble(times[t]) - 4);
            check(left[t] == 95 - seconds,
                    "the heart timer a second less each second, at " + times[t] + ": " + left[t]);
        }
        check(guests > 0, "a guest arrived");
    }

    /** The lines one level deeper that follow the first line matching the pattern. */
    private static List<String> partsOf(List<String> lines, String pattern) {
        List<String> parts = new ArrayList<>();
        for (int i = 0; i < lines.size(); i++) {
            if (!lines.get(i).matches(pattern)) continue;
            int depth = Integer.parseInt(lines.get(i).substring(0, lines.get(i).indexOf(' ')));
            for (int j = i + 1; j < lines.size() && lines.get(j).startsWith((depth + 1) + " "); j++) {
                parts.add(lines.get(j));
            }
            break;
        }
        return parts;
    }

    /** The map layer's children at depth 3 and theirs at 4, in a dump; item pictures cut. */
    private static List<String> underMapLayer(Run run, String seconds) {
        Pattern node = Pattern.compile(Pattern.quote(seconds) + " node ([0-9]+) (.*)");
        List<String> map = new ArrayList<>();
        boolean inside = false;
        for (String line : run.events("node")) {
            Matcher m = node.matcher(line);
            if (!m.matches()) continue;
            int depth = Integer.parseInt(m.group(1));
            if (depth <= 2) {
                inside = depth == 2 && line.contains("image=\"image/ui/etc/1x1.png\"");
                continue;
            }
            if (inside) {
                map.add(depth + " " + m.group(2).replaceAll(
                        "image=\"[^\"]*/(item|drink|cake)/", "image=\".../$1/"));
            }
        }
        return map;
    }

    /** Game-layer sprites of a dump, their depth cut off. */
    private static long count(List<String> lines, int z, boolean visible, String image) {
        String pattern = "sprite z=" + z + " tag=-1 x=\\S+ y=\\S+ visible=" + (visible ? 1 : 0)
                + " image=\"" + Pattern.quote(image) + "\"";
        return lines.stream().filter(l -> l.matches(pattern)).count();
    }

    private static String nodeLine(int depth, int z, int tag, boolean visible, String image) {
        return depth + " sprite z=" + z + " tag=" + tag + " x=\\S+ y=\\S+ visible="
                + (visible ? 1 : 0) + " image=\"" + Pattern.quote(image) + "\"";
    }

    private static long count(List<String> lines, int depth, int z, int tag, boolean visible,
                              String image) {
        String pattern = nodeLine(depth, z, tag, visible, image);
        return lines.stream().filter(l -> l.matches(pattern)).count();
    }

    // The two top panels are the layers right under the game layer. Every picture in them
    // stands at least half its height below the top edge, every text below it.
    private static void topPanelsOnScreen(List<String> tree, int screenHeight) throws IOException {
        Pattern node = Pattern.compile("[0-9.]+ node ([0-9]+) (\\S+) .* y=(-?[0-9.]+) visible=.*");
        Pattern image = Pattern.compile(" image=\"([^\"]+)\"");
        Path art = launcher.toAbsolutePath().getParent().resolve("art");
        int panels = 0;
        int inside = -1;  // depth of the panel being read, or -1
        int seen = 0;
        for (String line : tree) {
            Matcher m = node.matcher(line);
            if (!m.matches()) continue;
            int depth = Integer.parseInt(m.group(1));
            if (inside >= 0 && depth <= inside) inside = -1;
            if (depth == 2 && m.group(2).equals("layer")) {
                inside = depth;
                panels++;
                continue;
            }
            if (inside < 0 || m.group(2).equals("menu")) continue;
            double y = Double.parseDouble(m.group(3));
            Matcher picture = image.matcher(line);
            if (picture.find()) {
                BufferedImage drawn = ImageIO.read(art.resolve(picture.group(1)).toFile());
                check(drawn != null, "the art of " + line);
                if (drawn != null) {
                    check(screenHeight - y >= drawn.getHeight() / 2.0,
                            "half its height below the top edge: " + line);
                }
            } else {
                check(y < screenHeight, "below the top edge: " + line);
            }
            seen++;
        }
        check(panels == 2, "two top panels in the dump, found " + panels);
        check(seen > 25, "the panels' nodes are read: " + seen);
    }

    // A finished kiosk and a finished oven beside two empty counters, with no "timeStamp", so
    // nothing is caught up at the start, tapped where a first run's dump shows them: the
    // kiosk's round is collected for a heart and saved at once, off the 5-second beat; the
    // cook carries the oven's batch to a counter, which a later save keeps.
    private static void objectTaps() throws Exception {
        String text = furnishedShop("level=3;exp=0;mapSizeX=6;mapSizeY=6;action=8;actionLimit=10;"
                + "actionTime=95;coin=30000;cash=5;tutorialStep=0;foodPoint=30;decoPoint=30;",
                "box=5:0:30000:2:3:0:10003:0:1;box=5:4:50000:2:3:0:0:0:3;");
        Path save = work.resolve("object-taps.txt");
        Files.writeString(save, text);
        Run look = ok("object-taps-look", "--save", save.toString(), "--screen", "1280x720",
                "--seconds", "6", "--dump-tree", "5",
                "--server-dir", work.resolve("object-taps-look-server").toString());
        String oven = tapPoint(look, "5.00", 30000);
        String kiosk = tapPoint(look, "5.00", 50000);
        Path taps = work.resolve("object-taps-taps.txt");
        Files.writeString(taps, "6.00 " + kiosk + "\n8.00 " + oven + "\n");
        Run run = ok("object-taps", "--save", save.toString(), "--screen", "1280x720",
                "--seconds", "30", "--taps", taps.toString(),
                "--server-dir", work.resolve("object-taps-server").toString());

        List<Double> times = new ArrayList<>();
        List<String> saved = new ArrayList<>();
        for (String line : run.events("java")) {
            Matcher m = Pattern.compile("([0-9.]+) java setData (.*)").matcher(line);
            if (!m.matches()) continue;
            times.add(Double.parseDouble(m.group(1)));
            saved.add(m.group(2));
        }
        check(!times.isEmpty() && times.get(0) < 6, "saves on the beat before the taps: " + times);
        int atTap = -1;
        for (int i = 0; i < times.size() && atTap < 0; i++) {
            if (times.get(i) >= 6.0) atTap = i;
        }
        check(atTap > 0, "a save after the kiosk tap: " + times);
        if (atTap <= 0) return;
        double beats = (times.get(atTap) - times.get(0)) / 5.0;
        check(times.get(atTap) < 6.2 && Math.abs(beats - Math.rint(beats)) > 1e-6,
                "the kiosk tap saves at once, off the 5-second beat: " + times);
        String collected = saved.get(atTap);
        check(collected.contains(";box=5:4:50000:2:2:0:0:0:"),
                "the kiosk starts a new round at 0 s: " + collected);
        check(figure(collected, "action") == 7, "one heart fewer: " + collected);
        check(figure(collected, "coin") > 30000, "more coins: " + collected);

        String last = saved.get(saved.size() - 1);
        check(last.contains(";box=5:0:30000:2:0:"), "the oven stands idle: " + last);
        check(last.contains(";box=3:0:40001:2:1:0:10003:")
                        || last.contains(";box=2:0:40001:2:1:0:10003:"),
                "a counter holds the oven's butter cookies: " + last);
    }

    // An idle oven with no "timeStamp", so nothing is caught up at the start: a tap on it
    // opens the cooking menu on the cakes; its cook button pays the first cake and saves the
    // oven ordered at once; once the cook has started it, a tap on the oven opens the cook-info
    // popup, whose instant button takes one Topaz of five and saves the dish done.
    private static void cooking() throws Exception {
        String text = furnishedShop("level=3;exp=0;mapSizeX=6;mapSizeY=6;action=8;actionLimit=10;"
                + "actionTime=95;coin=30000;cash=5;tutorialStep=0;foodPoint=30;decoPoint=30;",
                "box=5:0:30000:2:0:0:0:0:1;");
        Path save = work.resolve("cooking.txt");
        Files.writeString(save, text);
        String[] shop = {"--save", save.toString(), "--screen", "1280x720", "--lang", "en"};
        Run look = ok("cooking-look", concat(shop, "--seconds", "6", "--dump-tree", "5",
                "--server-dir", work.resolve("cooking-look-server").toString()));
        String oven = tapPoint(look, "5.00", 30000);
        // The cook-info popup is built before the kiosk's, which has the same button.
        String instant = buttonAt(look.log, "image/en/cooking_bt_info_imme.png");

        Path openTap = work.resolve("cooking-open.txt");
        Files.writeString(openTap, "6.00 " + oven + "\n");
        Run open = ok("cooking-open", concat(shop, "--seconds", "7", "--taps", openTap.toString(),
                "--dump-tree", "6.5", "--server-dir", work.resolve("cooking-open-server").toString()));
        List<String> menu = at(open.log, "6.50");
        check(menu.stream().anyMatch(l -> l.matches(
                        ".* item z=0 tag=2 .* visible=1 image=\"image/en/menu_tab_bread\\.png\"")),
                "the cake tab shows");
        check(menu.stream().anyMatch(l -> l.matches(".* item z=0 tag=1 .* visible=0 "
                        + "image=\"image/en/menu_tab_drink_off\\.png\"")),
                "the drink tab is hidden");
        check(menu.stream().anyMatch(l -> l.matches(
                        ".* item z=0 tag=20 .* visible=1 image=\"image/en/menu_bt_make\\.png\"")),
                "the left cook button shows");
        String cook = buttonAt(menu, "image/en/menu_bt_make.png");
        check(instant != null && cook != null, "the cook and instant buttons in the dumps");
        if (instant == null || cook == null) return;

        Path taps = work.resolve("cooking-taps.txt");
        Files.writeString(taps, "6.00 " + oven + "\n7.00 " + cook + "\n10.00 " + oven + "\n11.00 "
                + instant + "\n");
        Run run = ok("cooking", concat(shop, "--seconds", "12", "--taps", taps.toString(),
                "--server-dir", work.resolve("cooking-server").toString()));
        List<String> saves = new ArrayList<>();
        for (String line : run.events("java")) {
            if (line.matches("[0-9.]+ java setData .*")) saves.add(line);
        }
        String ordered = saves.stream().filter(l -> l.startsWith("7.05 ")).findFirst().orElse("");
        check(ordered.contains(";box=5:0:30000:2:1:0:10001:"),
                "the cook button saves at once with the oven ordered: " + saves);
        check(figure(ordered, "coin") == 29965 && figure(ordered, "cash") == 5,
                "the first cake's 35 coins taken: " + ordered);
        check(saves.stream().anyMatch(l -> time(l) < 10 && l.contains(";box=5:0:30000:2:2:")),
                "the cook has started the oven before the second tap: " + saves);
        inOrder(withoutNodes(run.log), List.of("11.05 java cashHistory 1::1::1::insta_cook::4"),
                "the instant finish's history record");
        String done = saves.get(saves.size() - 1);
        check(done.startsWith("11.05 ") && done.contains(";box=5:0:30000:2:3:0:10001:")
                        && figure(done, "cash") == 4,
                "the instant finish saves the dish done: " + done);
    }

    /** "X Y" of the placed object's picture with this item id, as the dump shows it. */
    private static String tapPoint(Run run, String seconds, int itemId) {
        Pattern sprite = Pattern.compile(Pattern.quote(seconds) + " node 3 sprite z=[0-9]+ tag="
                + itemId + " x=(\\S+) y=(\\S+) visible=1 .*");
        for (String line : run.events("node")) {
            Matcher m = sprite.matcher(line);
            if (m.matches()) return m.group(1) + " " + m.group(2);
        }
        check(false, "item " + itemId + " on the floor at " + seconds + " s");
        return "0 0";
    }

    private static void saves() throws Exception {
        Path server = work.resolve("server");
        Files.createDirectories(server);
        Files.writeString(server.resolve("save.txt"), "coin=777;cafeName=달빛;");
        Path other = work.resolve("other.txt");
        Files.writeString(other, "coin=5;");
        String[][] cases = {
            {"kept", "coin=777;cafeName=달빛;"},
            {"--save", "coin=5;"},
            {"--new-player", "no_data"},
        };
        for (String[] c : cases) {
            List<String> args = new ArrayList<>(List.of("--seconds", "4", "--server-dir",
                    server.toString()));
            if (c[0].equals("--save")) args.addAll(List.of("--save", other.toString()));
            if (c[0].equals("--new-player")) args.add("--new-player");
            Run run = ok("saves-" + c[0].replace("-", ""), args.toArray(new String[0]));
            // A kept or given save comes back with the server's friend list after it.
            String answer = "2.30 native nativeLoadData " + c[1];
            String friends = c[1].equals("no_data") ? "" : "friend_list=1000002|35|Mina|http://";
            check(run.log.stream().anyMatch(l -> l.startsWith(answer + friends)
                            && (!friends.isEmpty() || l.equals(answer))),
                    c[0] + ": loadData answered with " + c[1] + friends + ": "
                            + run.events("native"));
        }
        check(Files.readString(server.resolve("save.txt")).equals("coin=777;cafeName=달빛;"),
                "starting from another save leaves the kept one alone");
        check(ok("no-server-save", "--seconds", "4", "--server-dir", work.resolve("empty").toString())
                        .log.contains("2.30 native nativeLoadData no_data"),
                "nothing kept: no_data");
    }

    // An answer that holds no shop is refused: Java shows its data-error alert, nothing is
    // saved over the kept save, the loading screen stays and the save is asked for again.
    private static void refusedSave() throws Exception {
        String[][] cases = {
            {"server-error", "serverError"},
            {"no-shop", "coin=777;cafeName=달빛;"},
        };
        for (String[] c : cases) {
            Path server = work.resolve("server-" + c[0]);
            Files.createDirectories(server);
            Files.writeString(server.resolve("save.txt"), "kept");
            Path save = work.resolve(c[0] + ".txt");
            Files.writeString(save, c[1]);
            Run run = ok("refused-" + c[0], "--save", save.toString(), "--seconds", "12",
                    "--dump-tree", "12", "--server-dir", server.toString());
            List<String> java = run.events("java");
            check(java.stream().filter(l -> l.equals("3.30 java doDataErrorAlert 1")).count() == 1,
                    c[0] + ": one alert for the answer: " + java);
            check(java.contains("8.30 java loadData start")
                            && java.contains("9.30 java doDataErrorAlert 1"),
                    c[0] + ": asked again 5 s later, and refused again: " + java);
            check(java.stream().noneMatch(
                            l -> l.contains(" java setData ") || l.contains(" java syncData ")),
                    c[0] + ": nothing saved: " + java);
            check(Files.readString(server.resolve("save.txt")).equals("kept"),
                    c[0] + ": the kept save is left alone");
            check(at(run.log, "12.00").stream().anyMatch(
                            l -> l.contains("image=\"loading/960/loading_bg.jpg\"")
                                    && l.contains("visible=1")),
                    c[0] + ": the loading screen is still up at 12 s");
            check(run.err.contains("the game ticked 0 times"), c[0] + ": no game started: " + run.err);
        }
        Run fresh = ok("refused-new-player", "--new-player", "--seconds", "5", "--server-dir",
                work.resolve("server-new").toString());
        check(fresh.events("java").stream().noneMatch(l -> l.contains("doDataErrorAlert")),
                "a new player is no refusal");
        check(!fresh.err.contains("the game ticked 0 times"),
                "a new player's game starts: " + fresh.err);
    }

    // A shop past the tutorial saved at the given Unix time: level 3 with no level due,
    // 31,250 coins, and a counter holding 900 cakes.
    private static String savedShop(long timeStamp) {
        StringBuilder text = new StringBuilder("level=3;exp=0;profileID=0;mapSizeX=6;mapSizeY=6;"
                + "action=8;actionLimit=10;actionTime=95;coin=31250;cash=5;tutorialStep=0;"
                + "foodPoint=42;decoPoint=30;timeStamp=" + timeStamp + ";door=1:130000;");
        for (int i = 0; i < 6; i++) text.append("wallX=" + i + ":70002;wallY=" + i + ":70002;");
        for (int x = 0; x < 6; x++) {
            for (int y = 0; y < 6; y++) text.append("floor=" + x + ":" + y + ":100003;");
        }
        text.append("box=5:0:30000:2:0:0:0:0:1;box=4:0:60000:2:0:0:0:0:2;"
                + COUNTER_RECORD + "900:1;box=2:0:40001:2:0:0:0:0:0;box=2:2:20001:2:0:0:0:0;"
                + "box=3:2:20001:2:0:0:0:0;box=2:3:10001:2:0:0:0:0;box=3:3:10001:2:0:0:0:0;"
                + "character=0:1;storageEnable=10;totalSeq=2;");
        return text.toString();
    }

    private static final String COUNTER_RECORD = "box=3:0:40001:2:1:0:10003:";
    // What one save asks of Java, in its order; a server sync may follow.
    private static final List<String> SAVE_REQUESTS =
            List.of("setCookTime", "setHeartTime", "setContestTime", "setCafeName", "setData");

    private static Run runSaved(String name, long timeStamp, Path server, String... more)
            throws Exception {
        Path save = work.resolve(name + ".txt");
        Files.writeString(save, savedShop(timeStamp));
        return ok(name, concat(new String[] {"--save", save.toString(), "--screen", "1280x720",
                        "--server-dir", server.toString()}, more));
    }

    /** The argument of each request of this method, in order. */
    private static List<String> requests(Run run, String method) {
        List<String> out = new ArrayList<>();
        for (String line : run.events("java")) {
            Matcher m = Pattern.compile("[0-9.]+ java " + method + " (.*)").matcher(line);
            if (m.matches()) out.add(m.group(1));
        }
        return out;
    }

    private static int figure(String text, String key) {
        Matcher m = Pattern.compile("(^|;)" + key + "=(-?[0-9]+);").matcher(text);
        return m.find() ? Integer.parseInt(m.group(2)) : Integer.MIN_VALUE;
    }

    // The saves of a run one by one: each must ask in the saving order, and go out every 5 s.
    private static void savesEveryFiveSeconds(Run run, int count, String what) {
        List<String> saving = new ArrayList<>(SAVE_REQUESTS);
        saving.add("syncData");
        List<String> seen = new ArrayList<>();
        List<Double> times = new ArrayList<>();
        for (String line : run.events("java")) {
            String method = line.split(" ")[2];
            if (!saving.contains(method)) continue;
            if (method.equals("syncData") && !seen.isEmpty()
                    && seen.get(seen.size() - 1).equals("setData")) {
                continue;  // the server sync of one save in 50
            }
            seen.add(method);
            if (method.equals("setCookTime")) times.add(time(line));
        }
        List<String> expected = new ArrayList<>();
        for (int i = 0; i < count; i++) expected.addAll(SAVE_REQUESTS);
        check(seen.equals(expected), what + ": " + count + " saves in order: " + seen);
        for (int i = 1; i < times.size(); i++) {
            check(Math.abs(times.get(i) - times.get(i - 1) - 5.0) < 1e-6,
                    what + ": a save every 5 s: " + times);
        }
    }

    // An hour away: the report of the sales is up at the start, the first save hands Java the
    // coins and the stock after them, and the saves go on every 5 s; the server's copy is the
    // last one handed over.
    private static void awaySales() throws Exception {
        Path server = work.resolve("server-away");
        long now = System.currentTimeMillis() / 1000;
        Run run = runSaved("away", now - 3600, server, "--seconds", "16", "--dump-tree", "5");

        List<Integer> report = awayReport(run, "5.00");
        check(report.size() == 2, "the report is up with two labels: " + report);
        if (report.size() != 2) return;
        int sold = report.get(0);
        int earned = report.get(1);
        check(sold > 0 && sold < 900 && earned > 0 && earned % sold == 0,
                "servings sold and the coins they brought: " + sold + ", " + earned);

        List<String> handed = requests(run, "setData");
        check(!handed.isEmpty(), "the game saves");
        if (handed.isEmpty()) return;
        String first = handed.get(0);
        check(figure(first, "coin") == 31250 + earned, "the coins went up by the report's: "
                + figure(first, "coin"));
        check(first.contains(";" + COUNTER_RECORD + (900 - sold) + ":1;"),
                "the counter's stock went down by the servings sold: " + first);
        savesEveryFiveSeconds(run, 3, "away");
        String last = run.events("java").stream()
                .filter(l -> l.matches("[0-9.]+ java (setData|syncData) .*"))
                .reduce((a, b) -> b).orElse("").replaceFirst("[0-9.]+ java \\S+ ", "");
        check(Files.readString(server.resolve("save.txt"), StandardCharsets.UTF_8).equals(last),
                "the server's copy is the last save");
    }

    /** The away-sales report's numbers in the dump at this time, servings sold and coins
     *  earned, as its labels show them; none when the report is not up. */
    private static List<Integer> awayReport(Run run, String seconds) {
        String at = Pattern.quote(seconds);
        List<Integer> numbers = new ArrayList<>();
        boolean inside = false;
        for (String line : at(run.log, seconds)) {
            if (line.matches(at + " node 2 .*")) {
                inside = line.matches(at + " node 2 sprite z=600 .* visible=1"
                        + " image=\"image/ko/popup_login.png\"");
            } else if (inside && line.matches(at + " node 3 label .*")) {
                Matcher m = Pattern.compile(" text=\"([0-9,]+)\"$").matcher(line);
                numbers.add(m.find() ? Integer.parseInt(m.group(1).replace(",", "")) : -1);
            }
        }
        return numbers;
    }

    // A save stamped an hour ahead of the clock is no time away: nothing is sold or paid, and
    // the first save tells Java the hearts are full after the time left plus one interval for
    // each heart missing.
    private static void saveFromTheFuture() throws Exception {
        long now = System.currentTimeMillis() / 1000;
        Run run = runSaved("ahead", now + 3600, work.resolve("server-ahead"), "--seconds", "6",
                "--dump-tree", "5");
        check(at(run.log, "5.00").stream().noneMatch(l -> l.contains("popup_login.png")),
                "no report");
        List<String> handed = requests(run, "setData");
        check(!handed.isEmpty(), "the game saves");
        if (handed.isEmpty()) return;
        String first = handed.get(0);
        check(figure(first, "coin") == 31250, "the coins stay: " + first);
        check(first.contains(";" + COUNTER_RECORD + "900:1;"), "the stock stays: " + first);
        int action = figure(first, "action");
        int limit = figure(first, "actionLimit");
        int left = figure(first, "actionTime");
        int expected = action < limit ? left + (limit - action) * 180 : 0;
        check(action < limit, "hearts to wait for: " + action + " of " + limit);
        check(requests(run, "setHeartTime").get(0).equals(Integer.toString(expected)),
                "the heart delay " + expected + ": " + requests(run, "setHeartTime"));
    }

    // A new player plays the tutorial, and nothing of it is saved.
    private static void tutorialNoSave() throws Exception {
        Path server = work.resolve("server-tutorial");
        Run run = ok("tutorial-no-save", "--new-player", "--seconds", "12", "--server-dir",
                server.toString());
        check(!run.err.contains("the game ticked 0 times"), "the game runs: " + run.err);
        for (String method : new String[] {"setCookTime", "setHeartTime", "setContestTime",
                     "setCafeName", "setData", "syncData", "setLoginSession"}) {
            check(requests(run, method).isEmpty(), "no " + method + " during the tutorial");
        }
        check(!Files.exists(server.resolve("save.txt")), "nothing kept on the server");
    }

    // The Java side keeps what the game hands over, whole, where the next run finds it.
    private static void keptSave() throws Exception {
        Path server = work.resolve("server");
        Files.createDirectories(server);
        Path keptFile = server.resolve("save.txt");
        Path logFile = work.resolve("log");
        try (HostLog log = new HostLog(Files.newOutputStream(logFile), true)) {
            AppJavaSide side = new AppJavaSide(log, "ko", false, "no_data", keptFile, null);
            check(side.lastHandedSave() == null, "nothing handed over yet");
            side.onRequest("setData", "coin=1;", false);
            check(Files.readString(keptFile).equals("coin=1;"), "setData keeps the text");
            side.onRequest("syncData", "coin=2;cafeName=케이크\n;", false);
            check(Files.readString(keptFile, StandardCharsets.UTF_8).equals("coin=2;cafeName=케이크\n;"),
                    "syncData keeps the text byte for byte");
            check(side.lastHandedSave().equals("coin=2;cafeName=케이크\n;"), "the last one counts");
            side.onRequest("setCookTime", "0", true);
            check(!Files.exists(server.resolve("save.txt.tmp")), "no temporary file is left");
        }
        List<String> lines = Files.readAllLines(logFile, StandardCharsets.UTF_8);
        check(lines.equals(List.of("0.00 java setData coin=1;",
                        "0.00 java syncData coin=2;cafeName=케이크\\n;", "0.00 java setCookTime 0")),
                "each request logged on one line: " + lines);

        // A save that cannot be kept is told once, and the run is told to end.
        Path blocked = work.resolve("blocked");
        Files.writeString(blocked, "a file where the server folder should be");
        PrintStream err = System.err;
        ByteArrayOutputStream told = new ByteArrayOutputStream();
        try (HostLog log = new HostLog(OutputStream.nullOutputStream(), true)) {
            System.setErr(new PrintStream(told, true, StandardCharsets.UTF_8));
            AppJavaSide side = new AppJavaSide(log, "ko", false, "no_data",
                    blocked.resolve("save.txt"), null);
            check(!side.saveNotKept(), "nothing failed yet");
            side.onRequest("setData", "coin=1;", false);
            side.onRequest("syncData", "coin=2;", false);
            check(side.saveNotKept(), "the failure is kept for the run to see");
            check(side.lastHandedSave().equals("coin=2;"), "the last handed save is still known");
        } finally {
            System.setErr(err);
        }
        String message = told.toString(StandardCharsets.UTF_8);
        check(message.contains("cannot keep the save in " + blocked.resolve("save.txt"))
                        && message.contains("the run ends here"),
                "the failure is told: " + message);
        check(message.indexOf("cannot keep") == message.lastIndexOf("cannot keep"),
                "and told once: " + message);
    }

    // A wall-clock run cut short with Ctrl-C keeps its log up to the last frame and ends
    // as a run does at its end: the end picture, the folders cleared up.
    private static void interrupt() throws Exception {
        Path dir = work.resolve("interrupt");
        Files.createDirectories(dir);
        Path logFile = dir.resolve("log");
        Path pictures = dir.resolve("snapshots");
        Process p = new ProcessBuilder("bash", launcher.toString(), "--seconds", "60",
                "--realtime", "--new-player", "--server-dir", dir.resolve("server").toString(),
                "--log", logFile.toString(), "--snapshot-dir", pictures.toString())
                .redirectOutput(dir.resolve("stdout").toFile())
                .redirectError(dir.resolve("stderr").toFile()).start();
        // The log is on disk as the run goes, not only at its end.
        long giveUp = System.nanoTime() + 60_000_000_000L;
        boolean logged = false;
        while (!logged && System.nanoTime() < giveUp && p.isAlive()) {
            Thread.sleep(100);
            if (Files.exists(logFile)) {
                for (String line : Files.readAllLines(logFile, StandardCharsets.UTF_8)) {
                    if (LINE.matcher(line).matches() && time(line) >= 2.0) logged = true;
                }
            }
        }
        check(logged, "lines past 2 s in the log while the run goes on");
        Process kill = new ProcessBuilder("kill", "-INT", Long.toString(p.pid())).start();
        check(kill.waitFor() == 0, "Ctrl-C sent");
        boolean ended = p.waitFor(60, TimeUnit.SECONDS);
        check(ended, "the run ends after Ctrl-C");
        if (!ended) {
            p.destroyForcibly();
            return;
        }
        String err = Files.readString(dir.resolve("stderr"), StandardCharsets.UTF_8);
        List<String> log = Files.readAllLines(logFile, StandardCharsets.UTF_8);
        // The end picture, then the save checksum, which a new player never hands over.
        int end = log.size() - 2;
        check(end >= 0 && log.get(end).matches(
                        "[0-9.]+ snapshot " + Pattern.quote(pictures.resolve("end.png").toString())),
                "the end picture: " + (end < 0 ? "" : log.get(end)));
        check(end >= 0 && log.get(end + 1).matches("[0-9.]+ save none 0"),
                "the checksum is the last line: " + (end < 0 ? "" : log.get(end + 1)));
        picture(pictures.resolve("end.png"), 960, 640);
        check(err.contains("stopped after ") && err.contains("s of game time ("),
                "the run tells where it stopped: " + err);
        Matcher m = Pattern.compile("writable folder: (.*) \\(removed at the end\\)").matcher(err);
        if (m.find()) {
            check(!Files.exists(Path.of(m.group(1))), m.group(1) + " is removed");
        } else {
            check(false, "the temporary writable folder is told: " + err);
        }
    }

    // A new member is shown the start and agreement views; tapping them where the tree dump
    // puts their buttons logs in with the device's number and goes on to the save.
    private static void newMember() throws Exception {
        Path server = work.resolve("server");
        Run look = ok("new-member-look", "--seconds", "3", "--new-member", "--new-player",
                "--server-dir", server.toString(), "--dump-tree", "3");
        check(look.log.contains("0.00 native nativeQvmStatus 0"), "not registered yet");
        String start = buttonAt(look.log, "image/ko/btn_start.png");
        String agree = buttonAt(look.log, "image/ko/btn_agree.png");
        check(start != null && agree != null, "start and agree buttons in the dump");
        if (start == null || agree == null) return;

        Path taps = work.resolve("taps");
        Files.writeString(taps, "\n3.5 " + start + "\n\n4.5 " + agree + "\n");
        Run run = ok("new-member", "--seconds", "7", "--new-member", "--new-player",
                "--server-dir", server.toString(), "--taps", taps.toString());
        inOrder(run.log, List.of(
                "2.25 bar 100 Loading ...",
                "3.55 java showAgreement 1",
                "4.55 java showAgreement 0",
                "4.55 java qvmSetAgreement 1",
                "4.55 native nativeQvmIsAgreement 1",
                "4.55 java qvmLogin 1::" + AppJavaSide.PHONE_NUMBER,
                "4.55 native nativeQvmStatus 1",
                "4.55 bar 20 Loading ...",
                "5.55 java loadData start",
                "5.55 native nativeLoadData no_data"), "new member");
    }

    private static void tree() throws Exception {
        Run run = ok("tree", "--seconds", "1", "--new-player", "--server-dir",
                work.resolve("server").toString(), "--dump-tree", "0.02,0");
        List<String> at0 = new ArrayList<>();
        List<String> at005 = new ArrayList<>();
        for (String line : run.events("node")) {
            if (line.startsWith("0.00 ")) at0.add(line);
            if (line.startsWith("0.05 ")) at005.add(line);
        }
        List<String> loading = List.of(
                "0.00 node 0 scene z=0 tag=-1 x=0 y=0 visible=1",
                "0.00 node 1 layer z=0 tag=-1 x=0 y=0 visible=1",
                "0.00 node 2 sprite z=240 tag=-1 x=480 y=320 visible=1 image=\"loading/960/loading_bg.jpg\"",
                "0.00 node 3 sprite z=0 tag=-1 x=480 y=60 visible=1 image=\"loading/960/loading_bar.png\"",
                "0.00 node 4 progress z=0 tag=-1 x=480 y=60 visible=1 image=\"loading/960/loading_bar1.png\"",
                "0.00 node 4 label z=0 tag=-1 x=480 y=58 visible=1 text=\"update item...\"",
                "0.00 node 2 sprite z=500 tag=-1 x=480 y=320 visible=0 image=\"image/ui/cafe/update_bg.png\"",
                "0.00 node 3 label z=0 tag=-1 x=480 y=460 visible=1 text=\"아이템 업데이트 중입니다.\\n잠시만"
                        + " 기다려주세요.\\n\\n[시간단축을 위해 Wi-Fi 환경을 추천합니다.]\"");
        check(at0.equals(loading), "the loading screen at 0 s:\n" + String.join("\n", at0));
        check(at005.size() == loading.size(), "a time between frames dumps after the next frame");

        // A run whose length falls between frames still reaches a dump asked at its end.
        Run between = ok("tree-between", "--seconds", "0.07", "--new-player", "--server-dir",
                work.resolve("server").toString(), "--dump-tree", "0.07");
        check(between.events("node").size() == loading.size()
                        && between.events("node").get(0).startsWith("0.10 node 0 scene"),
                "the dump at the end of a 0.07 s run: " + between.events("node"));
        check(between.err.contains("ran 0.1 s of game time (2 frames)"),
                "the run covers its time: " + between.err);

        Run english = ok("tree-en", "--seconds", "0", "--lang", "en", "--screen", "1280x720",
                "--server-dir", work.resolve("server").toString(), "--dump-tree", "0");
        check(english.log.contains("0.00 native nativeSetLang en"), "English posted");
        check(english.log.stream().anyMatch(l -> l.contains("image=\"loading/1280/loading_bg.jpg\"")
                        && l.contains("x=640 y=360")),
                "the 1280 x 720 loading screen, centred: " + english.events("node"));
        check(english.log.stream().anyMatch(l -> l.contains(
                        "text=\"Updating items,\\nplease wait for a few minutes.")),
                "the English update panel");
    }

    // A minute of game time goes by far quicker than a minute; at wall-clock speed a run
    // takes at least its game time.
    private static void realtime() throws Exception {
        String server = work.resolve("server").toString();
        long start = System.nanoTime();
        Run virtualRun = ok("virtual", "--seconds", "60", "--new-player", "--server-dir", server);
        double virtual = (System.nanoTime() - start) / 1e9;
        check(virtual < 30, "60 s of virtual time in " + virtual + " s");
        start = System.nanoTime();
        Run run = ok("realtime", "--seconds", "1.5", "--realtime", "--new-player",
                "--server-dir", server);
        double wall = (System.nanoTime() - start) / 1e9;
        check(wall >= 1.5, "1.5 s at wall-clock speed took " + wall + " s");
        // The download runs on the machine's time here, so only the steps before it are fixed.
        inOrder(run.log, List.of("0.00 bar 0 update item...", "0.50 bar 100 update item...",
                        "0.55 bar 0 Check Item ... "), "realtime start");

        // The temporary writable folder goes, also when the download outlives the frames.
        for (Run r : List.of(virtualRun, run)) {
            Matcher m = Pattern.compile("writable folder: (.*) \\(removed at the end\\)")
                    .matcher(r.err);
            boolean told = m.find();
            check(told, "the temporary writable folder is told: " + r.err);
            if (told) check(!Files.exists(Path.of(m.group(1))), m.group(1) + " is removed");
        }
    }

    // Pictures at the asked game times and at the end, in a folder made for them: the
    // screen's size, and the loading bar and the status bar stand out from what is behind.
    private static void snapshots() throws Exception {
        Path dir = work.resolve("pictures/deeper");
        Run run = ok("snapshots", "--seconds", "5", "--new-player", "--server-dir",
                work.resolve("server").toString(), "--snapshot", "4.52,0.5", "--snapshot-dir",
                dir.toString());
        check(run.events("snapshot").equals(List.of(
                        "0.50 snapshot " + dir.resolve("snapshot-000.50s.png"),
                        "4.55 snapshot " + dir.resolve("snapshot-004.55s.png"),
                        "5.00 snapshot " + dir.resolve("end.png"))),
                "a snapshot line for each picture, at its frame: " + run.events("snapshot"));
        check(run.err.contains("snapshots: " + dir + " (3 written"), "the folder told: " + run.err);

        BufferedImage loading = picture(dir.resolve("snapshot-000.50s.png"), 960, 640);
        if (loading != null) {
            // The bar's frame sits 60 px above the bottom, centred.
            check(differ(mean(loading, 300, 575, 360, 10), mean(loading, 300, 500, 360, 10)),
                    "the loading bar stands out from the background");
        }
        BufferedImage cafe = picture(dir.resolve("end.png"), 960, 640);
        if (cafe != null) {
            // The level panel, whole below the top edge.
            check(differ(mean(cafe, 90, 30, 130, 16), mean(cafe, 90, 300, 130, 16)),
                    "the status bar stands out from the shop floor");
        }

        Path small = work.resolve("small");
        ok("snapshots-small", "--seconds", "4", "--new-player", "--screen", "480x320",
                "--server-dir", work.resolve("server").toString(), "--snapshot-dir",
                small.toString());
        picture(small.resolve("end.png"), 480, 320);
    }

    // Without --snapshot only the end is drawn, into an existing folder whose other files stay.
    private static void snapshotEnd() throws Exception {
        Path dir = work.resolve("end-pictures");
        Files.createDirectories(dir);
        Files.writeString(dir.resolve("keep.txt"), "mine");
        Run run = ok("snapshot-end", "--seconds", "1.5", "--new-player", "--server-dir",
                work.resolve("server").toString(), "--snapshot-dir", dir.toString());
        check(run.events("snapshot").equals(List.of("1.50 snapshot " + dir.resolve("end.png"))),
                "only the end picture: " + run.events("snapshot"));
        try (Stream<Path> files = Files.list(dir)) {
            check(files.map(p -> p.getFileName().toString()).sorted().toList()
                            .equals(List.of("end.png", "keep.txt")),
                    "the end picture beside what was there");
        }
        BufferedImage end = picture(dir.resolve("end.png"), 960, 640);
        if (end != null) {
            check(differ(mean(end, 300, 575, 360, 10), mean(end, 300, 500, 360, 10)),
                    "the loading screen's bar at 1.5 s");
        }
    }

    private static void help() throws Exception {
        Path dir = work.resolve("help");
        Run run = host("help", "--help");
        String usage = Files.readString(dir.resolve("stdout"));
        check(run.status == 0, "--help exits 0");
        for (String option : List.of("--screen", "--lang", "--server-dir", "--save ", "--new-player",
                     "--new-member", "--seconds", "--realtime", "--taps", "--answers", "--port",
                     "--writable", "--away", "--seed", "--social-result", "--roulette-odds",
                     "--payments", "--topaz-packages",
                     "--save-out", "--log", "--dump-tree", "--snapshot ", "--snapshot-dir",
                     "--help")) {
            check(usage.contains(option), "--help tells of " + option);
        }
        check(usage.contains("SECONDS X Y X2 Y2 DURATION"), "--help tells of drags");
        check(usage.contains("SECONDS text TEXT"), "--help tells of typing");
        check(usage.contains("--picker-photo"), "--help tells of --picker-photo");
        check(!Files.exists(work.resolve("help/log")), "--help writes nothing");
    }

    // ---- bad input: a clear message, a non-zero exit, nothing written ----------------

    /** Runs with every output pointed into a fresh folder and checks none of it appears. */
    private static void refused(String name, String message, String... args) throws Exception {
        Path dir = work.resolve(name);
        Files.createDirectories(dir);
        List<String> given = Arrays.asList(args);
        Path log = dir.resolve("out/log");
        Path saveOut = dir.resolve("out/save-out");
        Path server = dir.resolve("server");
        Path snapshots = dir.resolve("snapshots");
        Files.createDirectories(log.getParent());
        // The case's own arguments last, so an option missing its value stays missing.
        List<String> all = new ArrayList<>(List.of("--log", log.toString(), "--save-out",
                saveOut.toString()));
        if (!given.contains("--server-dir")) all.addAll(List.of("--server-dir", server.toString()));
        if (!given.contains("--writable")) all.addAll(List.of("--writable", dir.resolve("w").toString()));
        if (!given.contains("--snapshot-dir")) {
            all.addAll(List.of("--snapshot-dir", snapshots.toString()));
        }
        all.addAll(given);
        Run run = host(name, all.toArray(new String[0]));
        check(run.status != 0, name + ": refused with a non-zero exit");
        check(run.err.contains(message), name + ": says \"" + message + "\", said: " + run.err);
        check(!Files.exists(log), name + ": no log");
        check(!Files.exists(saveOut), name + ": no save written");
        check(!Files.exists(server), name + ": no server folder");
        check(!Files.exists(dir.resolve("w")), name + ": no writable folder");
        check(!Files.exists(snapshots), name + ": no snapshot folder");
    }

    private static void badSaveMissing() throws Exception {
        refused("missing", "save file " + work.resolve("missing/nope.txt") + " does not exist",
                "--save", work.resolve("missing/nope.txt").toString());
    }

    private static void badSaveUnreadable() throws Exception {
        Path folder = work.resolve("a-folder");
        Files.createDirectories(folder);
        refused("folder", "cannot read save file " + folder, "--save", folder.toString());
        Path empty = work.resolve("empty.txt");
        Files.writeString(empty, "");
        refused("empty", "save file " + empty + " is empty", "--save", empty.toString());
        if (!System.getProperty("user.name").equals("root")) {
            Path locked = work.resolve("locked.txt");
            Files.writeString(locked, "coin=1;");
            Files.setPosixFilePermissions(locked, PosixFilePermissions.fromString("---------"));
            refused("locked", "cannot read save file " + locked, "--save", locked.toString());
        }
    }

    private static void badPortTaken() throws Exception {
        try (ServerSocket taken = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"))) {
            int port = taken.getLocalPort();
            refused("port", "port " + port + " is already taken", "--port", Integer.toString(port));
        }
    }

    private static void badUnknownOption() throws Exception {
        refused("unknown", "unknown option \"--speed\"", "--speed", "2");
        refused("stray", "unexpected argument \"fast\"", "fast");
        refused("no-value", "--seconds needs a value", "--seconds");
    }

    private static void badScreen() throws Exception {
        String[] bad = {"960", "960x", "x640", "0x640", "960x0", "960x640x2", "abcxdef", "-960x640",
                        "99999x640", "960 x 640"};
        for (int i = 0; i < bad.length; i++) {
            refused("screen-" + i, "--screen", "--screen", bad[i]);
        }
    }

    private static void badTaps() throws Exception {
        String[] bad = {"1 2", "a 1 2", "1 2 3 4", "1,2,3", "-1 2 3", "1 2 y", "1 2 3 4 5",
                        "1 2 3 4 5 -1", "1 2 3 4 y 1", "1 2 3 4 5 6 7", "a text abc", "-1 text abc",
                        "1 texts abc", "text 1 2"};
        for (int i = 0; i < bad.length; i++) {
            Path taps = work.resolve("taps-" + i + ".txt");
            Files.writeString(taps, "0.5 10 10\n\n" + bad[i] + "\n");
            refused("taps-" + i, "taps file " + taps + " line 3: expected \"SECONDS X Y\"",
                    "--taps", taps.toString());
        }
        refused("taps-missing", "taps file " + work.resolve("nope") + " does not exist", "--taps",
                work.resolve("nope").toString());
    }

    private static void badWritable() throws Exception {
        Path file = work.resolve("a-file");
        Files.writeString(file, "x");
        Path under = file.resolve("writable");
        refused("writable", "cannot create writable folder " + under, "--writable", under.toString());
        refused("writable-file", "writable folder " + file + " is not a folder", "--writable",
                file.toString());
        // Made folders are taken back when a later one fails.
        Path made = work.resolve("made/deeper/writable");
        refused("server-under-file", "cannot create server folder", "--writable", made.toString(),
                "--server-dir", file.resolve("server").toString());
        check(!Files.exists(work.resolve("made")), "the writable folder made first is removed");

        // Folders that are there but cannot be written: the game could store nothing.
        Path locked = work.resolve("locked");
        Files.createDirectories(locked);
        if (!lock(locked)) {
            System.out.println("skipped: no way to make a folder that cannot be written");
            return;
        }
        try {
            refused("writable-locked", "writable folder " + locked + " cannot be written",
                    "--writable", locked.toString());
            refused("server-locked", "server folder " + locked + " cannot be written",
                    "--server-dir", locked.toString());
        } finally {
            unlock(locked);
        }
        try (Stream<Path> left = Files.list(locked)) {
            check(left.findAny().isEmpty(), "nothing written into the locked folder");
        }
    }

    /** Makes the folder unwritable: by its mode, or for root by the immutable flag. */
    private static boolean lock(Path dir) throws IOException, InterruptedException {
        if (!System.getProperty("user.name").equals("root")) {
            Files.setPosixFilePermissions(dir, PosixFilePermissions.fromString("r-xr-xr-x"));
            return !Files.isWritable(dir);
        }
        Process chattr = new ProcessBuilder("chattr", "+i", dir.toString())
                .redirectErrorStream(true).start();
        chattr.getInputStream().readAllBytes();
        return chattr.waitFor() == 0 && !Files.isWritable(dir);
    }

    private static void unlock(Path dir) throws IOException, InterruptedException {
        if (!System.getProperty("user.name").equals("root")) {
            Files.setPosixFilePermissions(dir, PosixFilePermissions.fromString("rwxr-xr-x"));
            return;
        }
        Process chattr = new ProcessBuilder("chattr", "-i", dir.toString())
                .redirectErrorStream(true).start();
        chattr.getInputStream().readAllBytes();
        chattr.waitFor();
    }

    private static void badSnapshotDir() throws Exception {
        Path file = work.resolve("a-file");
        Files.writeString(file, "x");
        Path under = file.resolve("snapshots");
        refused("snapshot-under-file", "cannot create snapshot folder " + under, "--snapshot-dir",
                under.toString());
        refused("snapshot-file", "snapshot folder " + file + " is not a folder", "--snapshot-dir",
                file.toString());
        refused("snapshot-times", "--snapshot takes game times", "--snapshot", "1,x");
        refused("snapshot-late", "--snapshot time 9 is past the end of the run", "--seconds", "2",
                "--snapshot", "9");
    }

    // ---- Java's unasked answers ---------------------------------------------------------

    // A coin gift is synced at once with its coins and announced by a toast; a package amount
    // nobody asked for changes nothing; a failed visit keeps the player home with an alert.
    private static void answers() throws Exception {
        StringBuilder shop = new StringBuilder("level=3;exp=0;mapSizeX=6;mapSizeY=6;action=8;"
                + "actionLimit=10;actionTime=95;coin=31250;cash=5;tutorialStep=0;foodPoint=42;"
                + "decoPoint=30;timeStamp=" + System.currentTimeMillis() / 1000 + ";door=1:130000;");
        for (int i = 0; i < 6; i++) shop.append("wallX=" + i + ":70002;wallY=" + i + ":70002;");
        Path save = work.resolve("answers-shop.txt");
        Files.writeString(save, shop.toString());
        Path answers = work.resolve("answers.txt");
        Files.writeString(answers, "5 nativeSetCoinBonus 500\n\n"
                + "8 nativeSetCash 1500\n11 nativeSetFriendData friend_data_fail\n");
        Run run = ok("answers", "--save", save.toString(), "--lang", "en", "--screen", "1280x720",
                "--answers", answers.toString(), "--seconds", "13", "--dump-tree", "5.5,8.5,11.5",
                "--server-dir", work.resolve("server-answers").toString());

        List<String> lines = withoutNodes(run.log);
        int posted = lines.indexOf("5.00 native nativeSetCoinBonus 500");
        check(posted >= 0, "the coin gift is posted at 5 s and logged: " + lines);
        if (posted >= 0) {
            List<String> after = new ArrayList<>();
            for (String line : lines.subList(posted + 1, lines.size())) {
                if (after.size() == 7) break;
                after.add(line.replaceFirst("^[0-9.]+ java ([A-Za-z]+).*", "$1"));
            }
            check(after.equals(List.of("setLoginSession", "setCookTime", "setHeartTime",
                            "setContestTime", "setCafeName", "setData", "syncData")),
                    "the gift is synced at once: " + after);
            check(lines.get(posted + 1).endsWith("java setLoginSession 1"),
                    "a login session first: " + lines.get(posted + 1));
        }
        // The saves before the gift hold the shop's coins, the sync after it 500 more.
        String before = null;
        String synced = null;
        for (int i = 0; i < lines.size() && synced == null; i++) {
            Matcher m = Pattern.compile("[0-9.]+ java (setData|syncData) (.*)").matcher(lines.get(i));
            if (!m.matches()) continue;
            if (i < posted && m.group(1).equals("setData")) before = m.group(2);
            if (i > posted && m.group(1).equals("syncData")) synced = m.group(2);
        }
        check(before != null && figure(before, "coin") == 31250,
                "saved before the gift with the shop's coins: " + before);
        check(synced != null && figure(synced, "coin") == 31750,
                "synced with 500 coins more: " + synced);
        for (String text : requests(run, "setData")) {
            check(figure(text, "cash") == 5, "no Topaz added: " + text);
        }

        List<String> toast = at(run.log, "5.50");
        int picture = -1;
        for (int i = 0; i < toast.size(); i++) {
            if (toast.get(i).contains("image=\"image/ui/cafe/popup_present.png\"")) picture = i;
        }
        check(picture >= 0 && toast.get(picture).contains(" z=310 ")
                        && toast.get(picture).contains("visible=1"),
                "the gift toast on the game layer: " + String.join("\n", toast));
        check(picture >= 0 && picture + 1 < toast.size()
                        && toast.get(picture + 1).contains("text=\"You have recieved 500 coins\""),
                "the toast's text");

        for (String time : List.of("5.50", "8.50")) {
            check(at(run.log, time).stream().noneMatch(l -> l.contains("recharge topaz")
                            || l.contains("Topazs have been recharged")),
                    "no purchase alert at " + time);
        }
        check(alertShown(at(run.log, "8.50"), null), "no alert at 8.5 s");
        check(alertShown(at(run.log, "11.50"), "Unstable connection.\\nPlease try again later."),
                "the failed visit's alert: " + String.join("\n", at(run.log, "11.50")));
        inOrder(lines, List.of("11.00 native nativeSetFriendData friend_data_fail"),
                "the failed visit posted");
        check(requests(run, "playActivity").contains("0"), "the busy indicator ends");
    }

    // The bottom bar on 1280 x 720, tapped where the dumps show its buttons: the toggle slides
    // the seven buttons out to half their height (the sample art is 90 high) and turns into
    // the slide-in toggle; the recipe book then opens to browse, under the popup cover. Java's
    // "serverError" to the way home ends the busy indicator, asks for the data-error alert
    // and rebuilds the shop from the save, whose next save holds the same placed objects.
    private static void hudBars() throws Exception {
        StringBuilder shop = new StringBuilder("level=3;exp=0;mapSizeX=6;mapSizeY=6;action=8;"
                + "actionLimit=10;actionTime=95;coin=31250;cash=5;tutorialStep=0;foodPoint=42;"
                + "decoPoint=30;door=1:130000;");
        for (int i = 0; i < 6; i++) shop.append("wallX=" + i + ":70002;wallY=" + i + ":70002;");
        for (int y = 0; y < 6; y++) {
            for (int x = 0; x < 6; x++) shop.append("floor=" + x + ":" + y + ":100003;");
        }
        shop.append("box=3:0:40001:2:0:0:0:0:0;box=2:0:40001:2:0:0:0:0:0;"
                + "box=4:4:110000:0:0:0:0:0;character=0:1;character=1:2;");
        Path save = work.resolve("hud-shop.txt");
        Files.writeString(save, shop.toString());
        String[] common = {"--save", save.toString(), "--lang", "en", "--screen", "1280x720"};

        Run look = ok("hud-look", concat(common, "--seconds", "6", "--dump-tree", "5.5",
                "--server-dir", work.resolve("server-hud-look").toString()));
        String toggle = buttonAt(look.log, "image/ui/cafe/menu_view_up.png");
        check(toggle != null, "the menu toggle in the dump");
        if (toggle == null) return;

        Path slideTaps = work.resolve("hud-slide-taps.txt");
        Files.writeString(slideTaps, "5.5 " + toggle + "\n");
        Run slide = ok("hud-slide", concat(common, "--seconds", "6.5", "--taps",
                slideTaps.toString(), "--dump-tree", "6", "--server-dir",
                work.resolve("server-hud-slide").toString()));
        List<String> out = at(slide.log, "6.00");
        String[] names = {"shop", "menu", "box", "collection", "employ", "move", "set"};
        for (String name : names) {
            Pattern p = Pattern.compile(".* item z=0 tag=[0-9]+ x=[0-9.]+ y=45 visible=1 image=\""
                    + Pattern.quote("image/ui/cafe/bottom_menu_" + name + ".png") + "\"");
            check(out.stream().anyMatch(l -> p.matcher(l).matches()),
                    "the " + name + " button out at y 45:\n" + String.join("\n", out));
        }
        String[] at = toggle.split(" ");
        String slideIn = " item z=0 tag=10 x=" + at[0] + " y=" + at[1]
                + " visible=1 image=\"image/ui/cafe/menu_view_down.png\"";
        check(out.stream().anyMatch(l -> l.contains(slideIn)),
                "the toggle now tag 10 with the slide-in picture");
        String recipes = buttonAt(out, "image/ui/cafe/bottom_menu_menu.png");
        check(recipes != null, "the recipe book button in the dump");
        if (recipes == null) return;

        Path taps = work.resolve("hud-taps.txt");
        Files.writeString(taps, "5.5 " + toggle + "\n6.5 " + recipes + "\n");
        Path answers = work.resolve("hud-answers.txt");
        Files.writeString(answers, "8 nativeSetLoadSocialData serverError\n");
        Run run = ok("hud-bars", concat(common, "--seconds", "14", "--taps", taps.toString(),
                "--answers", answers.toString(), "--dump-tree", "7", "--server-dir",
                work.resolve("server-hud").toString()));
        List<String> book = at(run.log, "7.00");
        check(book.stream().anyMatch(l -> l.matches("7.00 node 2 color_layer z=250 .* visible=1")),
                "the popup cover up:\n" + String.join("\n", book));
        // Both tabs shown; the one whose category is not open wears its "_off" picture.
        for (String[] item : new String[][] {{"1", "menu_tab_drink(_off)?", "1"},
                     {"2", "menu_tab_bread(_off)?", "1"}, {"20", "menu_bt_make", "0"},
                     {"21", "menu_bt_make", "0"}}) {
            Pattern p = Pattern.compile(".* item z=0 tag=" + item[0] + " .* visible=" + item[2]
                    + " image=\"image/en/" + item[1] + "\\.png\"");
            check(book.stream().anyMatch(l -> p.matcher(l).matches()),
                    "the recipe book's " + item[1] + " tag " + item[0] + " visible=" + item[2]);
        }

        List<String> lines = withoutNodes(run.log);
        inOrder(lines, List.of("8.00 native nativeSetLoadSocialData serverError"),
                "the way home's answer posted");
        int posted = lines.indexOf("8.00 native nativeSetLoadSocialData serverError");
        List<String> after = new ArrayList<>();
        for (String line : lines.subList(Math.max(posted, 0), lines.size())) {
            if (line.matches("[0-9.]+ java (playActivity|doDataErrorAlert) .*")) {
                after.add(line.replaceFirst("^[0-9.]+ ", ""));
            }
        }
        check(after.equals(List.of("java playActivity 0", "java doDataErrorAlert 1")),
                "the busy indicator ends and the data-error alert is asked for once: " + after);
        String before = null;
        String next = null;
        for (String line : lines) {
            Matcher m = Pattern.compile("([0-9.]+) java setData (.*)").matcher(line);
            if (!m.matches()) continue;
            if (time(line) < 8) before = m.group(2);
            if (time(line) > 8 && next == null) next = m.group(2);
        }
        check(before != null && next != null, "a save before the answer and one after it");
        if (before != null && next != null) {
            check(placed(next).equals(placed(before)) && !placed(before).isEmpty(),
                    "the same placed objects:\n" + placed(before) + "\n" + placed(next));
        }
    }

    /** The floor, wall, door and object records of a save text, in order. */
    private static List<String> placed(String text) {
        List<String> out = new ArrayList<>();
        for (String record : text.split(";")) {
            if (record.matches("(floor|wallX|wallY|door|box)=.*")) out.add(record);
        }
        return out;
    }

    /** Whether the shared alert shows, with this message (any, or none shown, for null). */
    private static boolean alertShown(List<String> tree, String message) {
        for (int i = 0; i < tree.size(); i++) {
            String line = tree.get(i);
            if (!line.contains("image=\"image/ui/etc/popup_bg.png\"") || !line.contains(" z=510 ")) {
                continue;
            }
            if (!line.contains("visible=1")) return message == null;
            for (int j = i + 1; j < tree.size() && j < i + 8; j++) {
                if (tree.get(j).contains("text=\"" + message + "\"")) return true;
            }
            return false;
        }
        return false;
    }

    /** The played shop the later cases start from, the file the unit tests read too. */
    private static String playedShop() throws IOException {
        return Files.readString(Path.of(System.getProperty("tl.playedShop")),
                StandardCharsets.UTF_8).strip();
    }

    /** "X Y" of the shown menu item with this tag and picture in a tree dump, or null. */
    private static String itemAt(List<String> tree, int tag, String image) {
        return pointAt(tree, Pattern.compile(" item z=\\S+ tag=" + tag
                + " x=(\\S+) y=(\\S+) visible=1 image=\"" + Pattern.quote(image) + "\".*"));
    }

    // The played shop: the bottom bar's toggle and then its edit button put the HUD away and
    // bring the hint bar up to 25 points; a touch on the front table lifts it to z 499 under
    // the edit panel with its rotate, store and resell buttons; the hint bar's done button
    // then opens the "Item" alert and keeps the panel. Each button is tapped where the run
    // before shows it.
    private static void editMode() throws Exception {
        Path save = work.resolve("edit-mode.txt");
        Files.writeString(save, playedShop());
        List<String> taps = new ArrayList<>();
        List<String> tree = editModeRun(save, taps, "6.00");
        String toggle = itemAt(tree, 11, "image/ui/cafe/menu_view_up.png");
        check(toggle != null, "the menu toggle:\n" + String.join("\n", tree));
        if (toggle == null) return;

        taps.add("6.00 " + toggle);
        tree = editModeRun(save, taps, "7.50");
        String edit = itemAt(tree, 7, "image/ui/cafe/bottom_menu_move.png");
        check(edit != null, "the edit button");
        if (edit == null) return;

        taps.add("7.50 " + edit);
        tree = editModeRun(save, taps, "8.50");
        check(itemAt(tree, 7, "image/ui/cafe/bottom_menu_move.png") == null
                        && itemAt(tree, 2, "image/ui/cafe/bottom_menu_shop.png") == null,
                "the bottom bar put away:\n" + String.join("\n", tree));
        check(tree.stream().anyMatch(l -> l.matches("8\\.50 node 2 sprite z=99 tag=-1 x=480 y=25"
                        + " visible=1 image=\"image/ui/etc/edit_txt_bg.png\"")),
                "the hint bar up at 25");
        String table = null;
        for (String line : tree) {
            Matcher m = Pattern.compile(" node 3 sprite z=160 tag=10001 x=(\\S+) y=(\\S+) visible=1 .*")
                    .matcher(line);
            if (m.find()) table = m.group(1) + " " + m.group(2);
        }
        check(table != null, "the front table on the floor");
        if (table == null) return;

        taps.add("9.00 " + table);
        tree = editModeRun(save, taps, "9.50");
        check(tree.stream().anyMatch(l -> l.matches("9\\.50 node 3 sprite z=499 tag=10001 .* visible=1 .*")),
                "the table lifted to z 499:\n" + String.join("\n", tree));
        check(tree.stream().anyMatch(l -> l.matches("9\\.50 node 3 sprite z=500 tag=-1 .* visible=1"
                        + " image=\"image/ui/etc/edit_bg.png\"")),
                "the edit panel over it");
        for (String[] button : new String[][] {{"1", "rotate"}, {"3", "box"}, {"4", "resell"}}) {
            check(itemAt(tree, Integer.parseInt(button[0]),
                            "image/ui/etc/edit_bt_" + button[1] + ".png") != null,
                    "the panel's " + button[1] + " button");
        }
        String done = itemAt(tree, 0, "image/ui/etc/edit_bt_ok.png");
        check(done != null, "the hint bar's done button");
        if (done == null) return;

        taps.add("10.00 " + done);
        tree = editModeRun(save, taps, "10.50");
        check(alertShown(tree, "Item"), "the \"Item\" alert:\n" + String.join("\n", tree));
        check(tree.stream().anyMatch(l -> l.matches("10\\.50 node 3 sprite z=500 tag=-1 .* visible=1"
                        + " image=\"image/ui/etc/edit_bg.png\"")),
                "the panel kept");
    }

    // The played shop in edit mode: the chair at (2, 2) picked up, turned to facing 0 and
    // set down with OK; the table at (2, 3) put into storage; the table at (3, 3) dragged to
    // (0, 4) and set down with OK; the done button then syncs a save with the chair's new
    // facing, the table's new cell, the stored table and two moves counted. Each button is
    // tapped where the run before shows it.
    private static void editPanel() throws Exception {
        Path save = work.resolve("edit-panel.txt");
        Files.writeString(save, playedShop());
        List<String> taps = new ArrayList<>();
        List<String> tree = editPanelRun(save, taps, "6.00");
        String toggle = itemAt(tree, 11, "image/ui/cafe/menu_view_up.png");
        check(toggle != null, "the menu toggle");
        if (toggle == null) return;
        taps.add("6.00 " + toggle);
        tree = editPanelRun(save, taps, "7.50");
        String edit = itemAt(tree, 7, "image/ui/cafe/bottom_menu_move.png");
        check(edit != null, "the edit button");
        if (edit == null) return;
        taps.add("7.50 " + edit);

        tree = editPanelRun(save, taps, "8.50");
        double[] chair = spriteAt(tree, 140, 20001);
        double[] table = spriteAt(tree, 150, 10001);
        double[] otherTable = spriteAt(tree, 160, 10001);
        check(chair != null && table != null && otherTable != null,
                "the chair and both tables on the floor:\n" + String.join("\n", tree));
        if (chair == null || table == null || otherTable == null) return;
        taps.add("9.00 " + point(chair));
        tree = editPanelRun(save, taps, "9.50");
        String rotate = itemAt(tree, 1, "image/ui/etc/edit_bt_rotate.png");
        String ok = itemAt(tree, 2, "image/ui/etc/edit_bt_ok.png");
        String done = itemAt(tree, 0, "image/ui/etc/edit_bt_ok.png");
        check(rotate != null && ok != null && done != null, "the panel's rotate and OK, the done button");
        if (rotate == null || ok == null || done == null) return;
        taps.add("10.00 " + rotate);
        taps.add("10.50 " + ok);

        taps.add("11.00 " + point(table));
        tree = editPanelRun(save, taps, "11.50");
        String box = itemAt(tree, 3, "image/ui/etc/edit_bt_box.png");
        check(box != null, "the panel's storage button:\n" + String.join("\n", tree));
        if (box == null) return;
        taps.add("12.00 " + box);

        taps.add("12.50 " + point(otherTable));
        tree = editPanelRun(save, taps, "13.00");
        double[] lifted = spriteAt(tree, 499, 10001);
        check(lifted != null, "the other table lifted:\n" + String.join("\n", tree));
        if (lifted == null) return;
        // One cell of the map is 60 across in the pixels of the grid, the two tables' distance.
        double scale = (table[0] - otherTable[0]) / 60;
        double[] to = {lifted[0] + 240 * scale, lifted[1] + 60 * scale};
        taps.add("13.50 " + point(lifted) + " " + point(to) + " 0.5");
        tree = editPanelRun(save, taps, "14.50");
        String placeHere = itemAt(tree, 2, "image/ui/etc/edit_bt_ok.png");
        check(placeHere != null, "the OK over the dragged table");
        if (placeHere == null) return;
        taps.add("15.00 " + placeHere);
        taps.add("16.00 " + done);

        Run run = tappedRun("edit-panel", save, taps, "16.50");
        String synced = null;
        for (String line : withoutNodes(run.log)) {
            Matcher m = Pattern.compile("16\\.05 java syncData (.*)").matcher(line);
            if (m.matches()) synced = m.group(1);
        }
        check(synced != null, "the done button syncs:\n" + String.join("\n", withoutNodes(run.log)));
        if (synced == null) return;
        check(synced.contains(";box=2:2:20001:0:"), "the chair facing 0: " + synced);
        check(synced.contains(";box=0:4:10001:") && !synced.contains(";box=3:3:10001:")
                        && !synced.contains(";box=2:3:10001:"),
                "one table moved to (0, 4), the other gone: " + synced);
        check(synced.contains(";storage=10001:1;"), "the table stored: " + synced);
        check(synced.contains(";achieveData=0:2:"), "two moves counted: " + synced);
    }

    // The played shop at level 10: the shop opens on the coffee-machine tab, its table tab
    // shows the first table and chair, the table's card puts it on the edit panel unpaid
    // (no resell, no store) and OK places it; the expansion tab's 7x7 card grows the shop,
    // which then starts that tab with 8x8. Each button is tapped where the run before shows it.
    private static void itemShop() throws Exception {
        Path save = work.resolve("item-shop.txt");
        Files.writeString(save, playedShop() + "level=10;");
        List<String> taps = new ArrayList<>();
        List<String> tree = itemShopRun(save, taps, "6.00");
        String toggle = itemAt(tree, 11, "image/ui/cafe/menu_view_up.png");
        check(toggle != null, "the menu toggle");
        if (toggle == null) return;
        taps.add("6.00 " + toggle);
        tree = itemShopRun(save, taps, "7.50");
        String shop = itemAt(tree, 2, "image/ui/cafe/bottom_menu_shop.png");
        check(shop != null, "the shop button:\n" + String.join("\n", tree));
        if (shop == null) return;
        taps.add("7.50 " + shop);

        tree = itemShopRun(save, taps, "8.50");
        check(itemTagged(tree, 60000) != null, "card 60000:\n" + String.join("\n", tree));
        String tables = itemAt(tree, 5, "image/ui/etc/item_tab_table_set.png");
        String expand = itemAt(tree, 11, "image/ui/etc/item_tab_extend.png");
        check(tables != null && expand != null, "the table and expansion tabs");
        if (tables == null || expand == null) return;
        taps.add("9.00 " + tables);
        tree = itemShopRun(save, taps, "9.50");
        String table = itemTagged(tree, 10000);
        check(table != null && itemTagged(tree, 20000) != null, "cards 10000 and 20000");
        if (table == null) return;
        taps.add("10.00 " + table);

        tree = itemShopRun(save, taps, "10.50");
        check(spriteAt(tree, 499, 10000) != null, "the table on the cursor:\n" + String.join("\n", tree));
        check(itemAt(tree, 4, "image/ui/etc/edit_bt_resell.png") == null
                        && itemAt(tree, 3, "image/ui/etc/edit_bt_box.png") == null,
                "no resell and no store for a purchase");
        String ok = itemAt(tree, 2, "image/ui/etc/edit_bt_ok.png");
        check(ok != null, "the panel's OK:\n" + String.join("\n", tree));
        if (ok == null) return;
        taps.add("11.00 " + ok);

        tree = itemShopRun(save, taps, "12.00");
        shop = itemAt(tree, 2, "image/ui/cafe/bottom_menu_shop.png");
        if (shop == null) {
            toggle = itemAt(tree, 11, "image/ui/cafe/menu_view_up.png");
            check(toggle != null, "the menu toggle again:\n" + String.join("\n", tree));
            if (toggle == null) return;
            taps.add("12.00 " + toggle);
            tree = itemShopRun(save, taps, "13.50");
            shop = itemAt(tree, 2, "image/ui/cafe/bottom_menu_shop.png");
        }
        check(shop != null, "the shop button again:\n" + String.join("\n", tree));
        if (shop == null) return;
        taps.add("14.00 " + shop);
        taps.add("15.00 " + expand);
        tree = itemShopRun(save, taps, "15.50");
        String seven = itemTagged(tree, 120000);
        check(seven != null, "the 7x7 card:\n" + String.join("\n", tree));
        if (seven == null) return;
        taps.add("16.00 " + seven);
        taps.add("17.00 " + shop);
        tree = itemShopRun(save, taps, "17.50");
        check(itemTagged(tree, 120001) != null && itemTagged(tree, 120002) != null
                        && itemTagged(tree, 120000) == null,
                "the tab starts with 8x8:\n" + String.join("\n", tree));

        Run run = tappedRun("item-shop", save, taps, "17.50");
        String saved = null;
        for (String line : withoutNodes(run.log)) {
            Matcher m = Pattern.compile("[0-9.]+ java setData (.*)").matcher(line);
            if (m.matches()) saved = m.group(1);
        }
        check(saved != null, "a save:\n" + String.join("\n", withoutNodes(run.log)));
        if (saved == null) return;
        check(saved.contains("box=5:5:10000:2:"), "the table placed: " + saved);
        check(saved.contains("mapSizeX=7;mapSizeY=7;"), "the shop grown: " + saved);
        check(saved.split("wallX=", -1).length - 1 == 7, "7 wallX records: " + saved);
        check(saved.split("floor=", -1).length - 1 == 49, "49 floor records: " + saved);
        check(saved.contains("coin=28800;"), "200 and 1000 coins paid: " + saved);
    }

    /** "X Y" of the shown menu item with this tag in a tree dump, whatever its picture. */
    private static String itemTagged(List<String> tree, int tag) {
        Pattern p = Pattern.compile(" item z=\\S+ tag=" + tag + " x=(\\S+) y=(\\S+) visible=1.*");
        for (String line : tree) {
            Matcher m = p.matcher(line);
            if (m.find()) return m.group(1) + " " + m.group(2);
        }
        return null;
    }

    private static List<String> itemShopRun(Path save, List<String> taps, String seconds)
            throws Exception {
        return at(tappedRun("item-shop", save, taps, seconds).log, seconds);
    }

    // The played shop with two stored pieces and a chair present: the bottom bar's storage
    // button shows the table "x2" and the flower pot "x1" with their resell buttons; the
    // table's picture takes it onto the edit panel with resell and store shown, and OK places
    // it at (5, 5). Reopened on the event box, the chair shows its gift-box badge; taken out
    // and cancelled, it goes back there. Each button is tapped where the run before shows it.
    private static void storage() throws Exception {
        Path save = work.resolve("storage.txt");
        Files.writeString(save, playedShop()
                + "storage=10000:2;storage=110000:1;present=20000:1:1;");
        List<String> taps = new ArrayList<>();
        List<String> tree = storageRun(save, taps, "6.00");
        String toggle = itemAt(tree, 11, "image/ui/cafe/menu_view_up.png");
        check(toggle != null, "the menu toggle");
        if (toggle == null) return;
        taps.add("6.00 " + toggle);
        tree = storageRun(save, taps, "7.50");
        String box = itemAt(tree, 4, "image/ui/cafe/bottom_menu_box.png");
        check(box != null, "the storage button");
        if (box == null) return;
        taps.add("7.50 " + box);

        tree = storageRun(save, taps, "8.50");
        for (String count : new String[] {"x2", "x1"}) {
            check(tree.stream().anyMatch(l -> l.endsWith(" visible=1 text=\"" + count + "\"")),
                    "the count " + count + ":\n" + String.join("\n", tree));
        }
        for (int id : new int[] {10000, 110000}) {
            check(itemAt(tree, id, "image/en/item_shop_bt_re.png") != null, "resell " + id);
        }
        String table = pictureAt(tree, 10000, "/item/table/");
        check(table != null, "the table's picture");
        if (table == null) return;
        taps.add("8.50 " + table);

        tree = storageRun(save, taps, "9.50");
        check(itemAt(tree, 4, "image/ui/etc/edit_bt_resell.png") != null
                        && itemAt(tree, 3, "image/ui/etc/edit_bt_box.png") != null,
                "the panel's resell and store:\n" + String.join("\n", tree));
        String ok = itemAt(tree, 2, "image/ui/etc/edit_bt_ok.png");
        check(ok != null, "the panel's OK");
        if (ok == null) return;
        taps.add("9.50 " + ok);

        tree = storageRun(save, taps, "11.00");
        box = itemAt(tree, 4, "image/ui/cafe/bottom_menu_box.png");
        check(box != null, "the storage button again:\n" + String.join("\n", tree));
        if (box == null) return;
        taps.add("11.00 " + box);
        tree = storageRun(save, taps, "12.00");
        String presents = itemAt(tree, 4, "image/ui/etc/item_teb_present_on.png");
        check(presents != null, "the event box tab");
        if (presents == null) return;
        taps.add("12.00 " + presents);

        tree = storageRun(save, taps, "13.00");
        check(tree.stream().anyMatch(l -> l.endsWith(" visible=1 image=\"image/ui/popup/item_contest.png\"")),
                "the gift-box badge:\n" + String.join("\n", tree));
        String chair = pictureAt(tree, 20000, "/item/chair/");
        check(chair != null, "the chair's picture");
        if (chair == null) return;
        taps.add("13.00 " + chair);
        tree = storageRun(save, taps, "14.00");
        String cancel = itemAt(tree, 5, "image/ui/etc/edit_bt_cancel.png");
        check(cancel != null, "the panel's cancel:\n" + String.join("\n", tree));
        if (cancel == null) return;
        taps.add("14.00 " + cancel);

        Run run = tappedRun("storage", save, taps, "14.50");
        String saved = null;
        for (String line : run.events("java")) {
            Matcher m = Pattern.compile("[0-9.]+ java setData (.*)").matcher(line);
            if (m.matches()) saved = m.group(1);
        }
        check(saved != null, "a save");
        if (saved == null) return;
        for (String part : new String[] {";box=5:5:10000:2:", ";storage=10000:1;",
                ";storage=110000:1;", ";present=20000:1:1;"}) {
            check(saved.contains(part), part + " in " + saved);
        }
        check(!saved.contains(":20000:") && !saved.contains("storage=20000:"),
                "no chair out of the event box: " + saved);
    }

    /** "X Y" of the shown storage picture button with this tag, its file under the folder. */
    private static String pictureAt(List<String> tree, int tag, String folder) {
        Pattern p = Pattern.compile(" item z=\\S+ tag=" + tag + " x=(\\S+) y=(\\S+) visible=1"
                + " image=\".*" + Pattern.quote(folder) + "[^\"]*\".*");
        for (String line : tree) {
            Matcher m = p.matcher(line);
            if (m.find()) return m.group(1) + " " + m.group(2);
        }
        return null;
    }

    private static List<String> storageRun(Path save, List<String> taps, String seconds)
            throws Exception {
        return at(tappedRun("storage", save, taps, seconds).log, seconds);
    }

    /** "X Y" of a point. */
    private static String point(double[] at) {
        return String.format(java.util.Locale.ROOT, "%.2f %.2f", at[0], at[1]);
    }

    /** Where the shown sprite of the map layer with this depth and tag is, or null. */
    private static double[] spriteAt(List<String> tree, int z, int tag) {
        Pattern p = Pattern.compile(" node 3 sprite z=" + z + " tag=" + tag
                + " x=(\\S+) y=(\\S+) visible=1 .*");
        for (String line : tree) {
            Matcher m = p.matcher(line);
            if (m.find())
                return new double[] {Double.parseDouble(m.group(1)), Double.parseDouble(m.group(2))};
        }
        return null;
    }

    private static List<String> editPanelRun(Path save, List<String> taps, String seconds)
            throws Exception {
        return at(tappedRun("edit-panel", save, taps, seconds).log, seconds);
    }

    // The played shop with the first set complete and its fourth piece twice: the bottom
    // bar's toggle and the collection button open the book on its first page, the upper
    // set's reward button pays 2,000 coins and 30 exp and turns to its disabled look over
    // the emptied boxes; after the close, the staff button opens the staff popup, whose
    // first hire button hires Ryan for 2,000 coins onto the floor; the next save holds the
    // hired server, the redemption and the one piece left. Each button is tapped where the
    // run before shows it.
    private static void collectionStaff() throws Exception {
        Path save = work.resolve("collection_staff.txt");
        Files.writeString(save, playedShop()
                + "collection=0:1;collection=1:1;collection=2:1;collection=3:2;");
        List<String> taps = new ArrayList<>();
        List<String> tree = at(tappedRun("collection_staff", save, taps, "6.00").log, "6.00");
        String toggle = itemAt(tree, 11, "image/ui/cafe/menu_view_up.png");
        check(toggle != null, "the menu toggle:\n" + String.join("\n", tree));
        if (toggle == null) return;

        taps.add("6.00 " + toggle);
        tree = at(tappedRun("collection_staff", save, taps, "7.50").log, "7.50");
        String book = itemAt(tree, 5, "image/ui/cafe/bottom_menu_collection.png");
        String staff = itemAt(tree, 6, "image/ui/cafe/bottom_menu_employ.png");
        check(book != null && staff != null, "the collection and staff buttons");
        if (book == null || staff == null) return;

        taps.add("7.50 " + book);
        tree = at(tappedRun("collection_staff", save, taps, "8.00").log, "8.00");
        check(tree.stream().anyMatch(l -> l.contains(" visible=1 ")
                        && l.endsWith("image=\"image/en/collection_name_1.png\"")),
                "the first page's upper set:\n" + String.join("\n", tree));
        String reward = itemAt(tree, 3, "image/en/collection_bt_reward.png");
        check(reward != null, "the upper set's reward button");
        if (reward == null) return;

        taps.add("8.50 " + reward);
        tree = at(tappedRun("collection_staff", save, taps, "9.00").log, "9.00");
        check(itemAt(tree, 3, "image/en/collection_bt_reward_on.png") != null,
                "the reward button's disabled look:\n" + String.join("\n", tree));
        check(tree.stream().filter(l -> l.contains(" visible=1 ")
                                && l.endsWith("image=\"image/ui/popup/collection_menu_box_off.png\""))
                        .count() >= 3,
                "the used pieces' empty boxes");
        check(tree.stream().anyMatch(l -> l.contains(" label ") && l.endsWith("text=\"32,000\"")),
                "2,000 coins paid");
        // Hidden popups hold close buttons of their own.
        String close = itemAt(subtreeOf(tree, BARE_POPUP), 0, "image/ui/popup/bt_close.png");
        check(close != null, "the book's close button");
        if (close == null) return;

        taps.add("9.50 " + close);
        taps.add("10.00 " + staff);
        tree = at(tappedRun("collection_staff", save, taps, "10.50").log, "10.50");
        String hire = itemAt(tree, 1, "image/en/character_employ_bt.png");
        check(hire != null, "the first hire button:\n" + String.join("\n", tree));
        if (hire == null) return;

        taps.add("11.00 " + hire);
        Run run = tappedRun("collection_staff", save, taps, "11.50,16.00");
        tree = at(run.log, "11.50");
        check(tree.stream().anyMatch(l -> l.contains(" visible=1 ")
                        && l.endsWith("image=\"character/manbody_s.png\"")),
                "the new server on the floor:\n" + String.join("\n", tree));
        check(tree.stream().anyMatch(l -> l.contains(" label ") && l.endsWith("text=\"30,000\"")),
                "2,000 coins for the hire");
        String saved = null;
        for (String line : withoutNodes(run.log)) {
            Matcher m = Pattern.compile("([0-9.]+) java setData (.*)").matcher(line);
            if (m.matches() && Double.parseDouble(m.group(1)) > 11.0) saved = m.group(2);
        }
        check(saved != null, "a save after the hire");
        if (saved == null) return;
        check(saved.contains(";character=1:2;") && saved.contains(";collectionReward=0:1;"),
                "the hired server and the redemption: " + saved);
        Matcher pieces = Pattern.compile(";(collection=[0-9]+:[0-9]+);").matcher(saved);
        List<String> held = new ArrayList<>();
        while (pieces.find()) held.add(pieces.group(1));
        check(held.equals(List.of("collection=3:1")), "one piece left: " + held);
        check(figure(saved, "coin") == 30000, "the coins after both: " + saved);
    }

    // The played shop with 500 Topaz and 300000 coins on a 1280 x 720 screen: the roulette
    // button opens the wheel, whose start pays 1 Topaz and, with every odd on the first prize,
    // shows 100 coins when the lights stop; no save between holds the Topaz without the coins.
    // The default odds play too; with none posted the start stays disabled. The settings'
    // music switch stores "isBgm" false at once, and closing the popup syncs.
    private static void rouletteSettings() throws Exception {
        Path save = work.resolve("roulette.txt");
        String shop = playedShop().replace(";coin=30000;", ";coin=300000;").replace(";cash=5;", ";cash=500;");
        check(shop.contains(";coin=300000;") && shop.contains(";cash=500;"), "the shop's money set");
        Files.writeString(save, shop);
        String firstOnly = "100:0:0:0:0:0:0:0:0:0";

        List<String> taps = new ArrayList<>();
        Run run = rouletteRun("roulette-0", save, taps, "6.00", firstOnly);
        check(run.log.contains("0.00 native nativeRouletteValance " + firstOnly), "the odds posted");
        String roulette = itemAt(at(run.log, "6.00"), 20, "image/ui/cafe/menu_machine.png");
        check(roulette != null, "the roulette button:\n" + String.join("\n", at(run.log, "6.00")));
        if (roulette == null) return;

        taps.add("6.00 " + roulette);
        run = rouletteRun("roulette-1", save, taps, "7.00", firstOnly);
        String start = itemAt(at(run.log, "7.00"), 1, "image/ui/popup/roulette_bt_start.png");
        check(start != null, "the start button:\n" + String.join("\n", at(run.log, "7.00")));
        if (start == null) return;

        taps.add("7.00 " + start);
        run = rouletteRun("roulette-2", save, taps, "13.50", firstOnly);
        double pressed = -1;
        double paid = -1;
        for (String line : run.events("java")) {
            Matcher m = Pattern.compile("([0-9.]+) java (\\S+) (.*)").matcher(line);
            if (!m.matches()) continue;
            double t = Double.parseDouble(m.group(1));
            if (m.group(2).equals("cashHistory")) {
                check(m.group(3).equals("1::1::0::lotto::499"), "the spin's record: " + line);
                pressed = t;
            }
            if (m.group(2).equals("setData") || m.group(2).equals("syncData")) {
                boolean debit = m.group(3).contains(";cash=499;");
                check(!debit || m.group(3).contains(";coin=300100;"),
                        "no save holds the Topaz paid without the prize: " + line);
                if (debit && paid < 0) paid = t;
            }
        }
        check(pressed >= 7.0 && pressed < 7.2, "the press at 7 s: " + pressed);
        check(paid - pressed > 5.6 && paid - pressed < 6.4,
                "the save with both about 6 s later: " + pressed + " to " + paid);
        check(at(run.log, "13.50").stream().anyMatch(l -> l.contains(" label ")
                        && l.contains("text=\"100 coins\"")),
                "the result shows 100 coins");

        // The default odds play as well.
        run = rouletteRun("roulette-default", save, taps, "8.00", null);
        check(run.log.contains("0.00 native nativeRouletteValance 10:10:10:10:10:10:10:10:10:10"),
                "the default odds posted");
        check(run.events("java").stream().anyMatch(l -> l.contains(" java cashHistory 1::1::0::lotto::499")),
                "the default odds spin");

        run = rouletteRun("roulette-none", save, taps, "8.00", "none");
        check(run.log.stream().noneMatch(l -> l.contains("nativeRouletteValance")), "no odds posted");
        check(itemAt(at(run.log, "8.00"), 1, "image/ui/popup/roulette_bt_start_on.png") != null,
                "the start shown disabled:\n" + String.join("\n", at(run.log, "8.00")));
        check(run.events("java").stream().noneMatch(l -> l.contains(" java cashHistory ")),
                "a tap on the disabled start spends nothing");

        Run bad = host("roulette-empty", "--roulette-odds", "");
        check(bad.status == 2 && bad.err.contains("--roulette-odds"),
                "empty odds refused: " + bad.status + " " + bad.err);

        // The settings: the menu toggle, its settings button, the music switch, the close.
        Path writable = work.resolve("settings-writable");
        List<String> settingsTaps = new ArrayList<>();
        List<String> tree = at(rouletteRun("settings-0", save, settingsTaps, "6.00", firstOnly, writable).log, "6.00");
        String toggle = itemAt(tree, 11, "image/ui/cafe/menu_view_up.png");
        check(toggle != null, "the menu toggle");
        if (toggle == null) return;
        settingsTaps.add("6.00 " + toggle);
        tree = at(rouletteRun("settings-1", save, settingsTaps, "7.50", firstOnly, writable).log, "7.50");
        String settings = itemAt(tree, 1, "image/ui/cafe/bottom_menu_set.png");
        check(settings != null, "the settings button:\n" + String.join("\n", tree));
        if (settings == null) return;
        settingsTaps.add("7.50 " + settings);
        tree = at(rouletteRun("settings-2", save, settingsTaps, "8.50", firstOnly, writable).log, "8.50");
        // Hidden popups hold close buttons too; the settings' own follow its title.
        int title = -1;
        for (int i = 0; i < tree.size() && title < 0; i++) {
            if (tree.get(i).contains("text=\"Option / Help\"")) title = i;
        }
        List<String> popup = title < 0 ? List.of() : tree.subList(title, tree.size());
        String music = itemAt(popup, 3, "image/ui/popup/set_on.png");
        String close = itemAt(popup, 0, "image/ui/popup/bt_close.png");
        check(music != null && close != null, "the music switch and the close:\n" + String.join("\n", tree));
        if (music == null || close == null) return;
        settingsTaps.add("8.50 " + music);
        settingsTaps.add("9.00 " + close);
        run = rouletteRun("settings-3", save, settingsTaps, "9.50", firstOnly, writable);
        String stored = Files.readString(writable.resolve("settings.xml"), StandardCharsets.UTF_8);
        check(stored.matches("(?s).*isBgm.{0,20}false.*"), "isBgm stored false: " + stored);
        check(run.events("java").stream().anyMatch(l -> l.matches("9\\.0[05] java syncData .*")),
                "the close syncs:\n" + String.join("\n", run.events("java")));
    }

    private static Run rouletteRun(String name, Path save, List<String> taps, String seconds,
            String odds) throws Exception {
        return rouletteRun(name, save, taps, seconds, odds, work.resolve(name + "-writable"));
    }

    /** A 1280 x 720 run of the save with these taps and odds (null: the default). */
    private static Run rouletteRun(String name, Path save, List<String> taps, String seconds,
            String odds, Path writable) throws Exception {
        Path tapFile = work.resolve(name + "-taps.txt");
        Files.writeString(tapFile, String.join("\n", taps) + "\n");
        List<String> args = new ArrayList<>(List.of("--save", save.toString(), "--lang", "en",
                "--screen", "1280x720", "--taps", tapFile.toString(), "--writable",
                writable.toString(), "--seconds", String.valueOf(Double.parseDouble(seconds) + 0.5),
                "--dump-tree", seconds, "--server-dir", work.resolve(name + "-server").toString()));
        if (odds != null) {
            args.add("--roulette-odds");
            args.add(odds);
        }
        return ok(name, args.toArray(new String[0]));
    }

    /** A run of the played shop with these taps, and its tree dump at the given time. */
    private static List<String> editModeRun(Path save, List<String> taps, String seconds)
            throws Exception {
        return at(tappedRun("edit-mode", save, taps, seconds).log, seconds);
    }

    /**
     * A run of the save with these taps, its tree dumped at the given times, to half a second
     * past the last; the runs of one case are told apart by their count of taps.
     */
    private static Run tappedRun(String caseName, Path save, List<String> taps, String seconds)
            throws Exception {
        return tappedRun(caseName, new String[] {"--save", save.toString()}, taps, seconds);
    }

    /** The same from the shop the start options give ("--new-player", or a save). */
    private static Run tappedRun(String caseName, String[] start, List<String> taps,
            String seconds) throws Exception {
        String name = caseName + "-" + taps.size();
        Path tapFile = work.resolve(name + "-taps.txt");
        Files.writeString(tapFile, String.join("\n", taps) + "\n");
        String[] times = seconds.split(",");
        double end = Double.parseDouble(times[times.length - 1]) + 0.5;
        return ok(name, concat(start, "--lang", "en", "--taps", tapFile.toString(),
                "--seconds", String.valueOf(end), "--dump-tree", seconds,
                "--server-dir", work.resolve(name + "-server").toString()));
    }

    // The played shop with quests 2001 to 2004 in hand and 20 Topaz: the quest button opens
    // the popup on quest 2001, finish now buys it for 6 Topaz and pays its 3, the completion
    // popup slides up, and its OK syncs the save with the slots moved on. Each button is
    // tapped where the run before shows it.
    private static void quests() throws Exception {
        Path save = work.resolve("quests.txt");
        Files.writeString(save, playedShop() + "questList=6:7:8:9;cash=20;");
        List<String> taps = new ArrayList<>();
        Run run = tappedRun("quests", save, taps, "5.50");
        String questButton = itemAt(at(run.log, "5.50"), 21, "image/ui/cafe/menu_quest.png");
        check(questButton != null, "the quest button:\n" + String.join("\n", at(run.log, "5.50")));
        if (questButton == null) return;

        taps.add("6.00 " + questButton);
        run = tappedRun("quests", save, taps, "6.50");
        List<String> popup = at(run.log, "6.50");
        check(popup.stream().anyMatch(l -> l.contains(" label ") && l.contains(" visible=1 ")
                        && l.endsWith("text=\"Quest\"")),
                "the popup's heading:\n" + String.join("\n", popup));
        check(popup.stream().anyMatch(l -> l.contains(" label ") && l.contains(" visible=1 ")
                        && l.endsWith("text=\"0/1\"")),
                "the photo goal at 0/1");
        String finishNow = itemAt(popup, 5, "image/en/quest_bt_rightnow.png");
        check(finishNow != null, "the finish-now button");
        if (finishNow == null) return;

        // A tap lands on the frame after its time.
        taps.add("7.00 " + finishNow);
        run = tappedRun("quests", save, taps, "7.10,7.30,7.60");
        inOrder(withoutNodes(run.log), List.of("7.05 java cashHistory 6::1::2001::insta_quest::14",
                        "7.05 java cashHistory 3::2::0::quest_reward::17"),
                "the purchase and the reward in the Topaz history");
        Pattern root = Pattern.compile("([0-9.]+) node 2 sprite z=300 tag=-1 x=480 y=(\\S+) visible=1");
        List<Double> heights = new ArrayList<>();
        for (String line : run.log) {
            Matcher m = root.matcher(line);
            if (m.find()) heights.add(Double.parseDouble(m.group(2)));
        }
        check(heights.size() == 3 && heights.get(0) < 35.5 && heights.get(1) > 35.5
                        && heights.get(2) == 35.5,
                "the completion popup comes up from below, overshoots and settles at 35.5: "
                        + heights);
        String ok = itemAt(at(run.log, "7.60"), 6, "image/en/popup_bt_ok.png");
        check(ok != null, "the completion popup's OK");
        if (ok == null) return;

        taps.add("8.00 " + ok);
        run = tappedRun("quests", save, taps, "8.50");
        String synced = null;
        for (String line : withoutNodes(run.log)) {
            Matcher m = Pattern.compile("8\\.05 java syncData (.*)").matcher(line);
            if (m.matches()) synced = m.group(1);
        }
        check(synced != null, "the OK syncs");
        if (synced == null) return;
        check(synced.contains(";questList=7:8:9:10;"), "the slots moved on: " + synced);
        check(figure(synced, "coin") == 30500 && figure(synced, "cash") == 17,
                "500 coins more and 17 Topaz: " + synced);
    }

    // The played shop at level 20 with contest 2 waiting: the contest button animates; its
    // popup locks contests 3 and 4, counts contest 2's wait down with its price of 45; contest
    // 1's entry popup shows its costs, and entering takes them without a Topaz record. With 9
    // hearts the button does not animate. Each button is tapped where the run before shows it.
    private static void contestEntry() throws Exception {
        String shop = playedShop().replace("contest=1:0:1:0;", "contest=1:0:3:0;") + "level=20;";
        check(shop.contains("contest=1:0:3:0;"), "the played shop's contest 2 record");
        Path save = work.resolve("contest-entry.txt");
        Files.writeString(save, shop);
        List<String> taps = new ArrayList<>();
        List<String> tree = at(tappedRun("contest-entry", save, taps, "5.50").log, "5.50");
        String button = itemAt(tree, 8, "image/ui/cafe/bottom_menu_test_ani_01.png");
        check(button != null, "the contest button:\n" + String.join("\n", tree));
        if (button == null) return;
        check(contestIconShown(tree), "the contest button animating");

        taps.add("5.50 " + button);
        tree = at(tappedRun("contest-entry", save, taps, "6.00").log, "6.00");
        for (String text : new String[] {"Lv. 25", "Lv. 35", "45"}) {
            check(tree.stream().anyMatch(l -> l.contains(" label ") && l.contains(" visible=1 ")
                            && l.endsWith("text=\"" + text + "\"")),
                    "the popup shows " + text + ":\n" + String.join("\n", tree));
        }
        check(tree.stream().anyMatch(l -> l.matches(".* label .* visible=1 "
                        + "text=\"Stand by duration\\[ 05:59:5[0-9] \\]\"")),
                "contest 2 counts down from six hours");
        String first = itemAt(tree, 2, "image/en/contest_01.png");
        check(first != null, "the first contest's button");
        if (first == null) return;

        taps.add("6.50 " + first);
        tree = at(tappedRun("contest-entry", save, taps, "7.00").log, "7.00");
        for (String text : new String[] {"5,000", "10"}) {
            check(tree.stream().anyMatch(l -> l.matches("7\\.00 node 3 label .* visible=1 text=\""
                            + text + "\"")),
                    "the entry popup shows " + text + ":\n" + String.join("\n", tree));
        }
        String enter = itemAt(tree, 7, "image/en/contest_bt_ok.png");
        check(enter != null, "the entry popup's OK");
        if (enter == null) return;

        taps.add("7.50 " + enter);
        Run run = tappedRun("contest-entry", save, taps, "10.00");
        String next = null;
        for (String line : withoutNodes(run.log)) {
            Matcher m = Pattern.compile("([0-9.]+) java setData (.*)").matcher(line);
            if (m.matches() && time(line) > 7.5 && next == null) next = m.group(2);
        }
        check(next != null, "a save after the entry");
        if (next != null) {
            check(next.contains(";coin=25000;") && next.contains(";action=10;"),
                    "the entry's 5,000 coins and 10 hearts taken: " + next);
        }
        check(run.log.stream().noneMatch(l -> l.contains("insta_contest")),
                "no instant participation in the Topaz history");

        Path tired = work.resolve("contest-entry-tired.txt");
        Files.writeString(tired, shop + "action=9;");
        tree = at(tappedRun("contest-entry-tired", tired, new ArrayList<>(), "5.50").log, "5.50");
        check(itemAt(tree, 8, "image/ui/cafe/bottom_menu_test_ani_01.png") != null
                        && !contestIconShown(tree),
                "with 9 hearts the button does not animate:\n" + String.join("\n", tree));
    }

    // The played shop at level 7 with its ratings (typing before any field is open goes
    // nowhere): the profile button opens the card with the
    // level and both rates; its edit button, the name plate, a typed name with separators and
    // the save button rename the shop and sync, and the top bar shows the cleaned name; a name
    // of separators only brings the "Cafe Name" alert and no sync. With --picker-photo the
    // photo button puts the server's photo on the profile button. Each button is tapped where
    // the run before shows it.
    private static void profile() throws Exception {
        Path save = work.resolve("profile.txt");
        Files.writeString(save, playedShop() + "level=7;foodPoint=55;decoPoint=35;");
        String[] start = {"--save", save.toString(), "--screen", "1280x720"};
        // Typed while no field has the keyboard: it goes nowhere.
        List<String> taps = new ArrayList<>(List.of("5.00 text Nobody"));
        String edit = "image/en/popup_info_bt_edit.png";
        String plate = "image/ui/popup/profile_name.png";
        String saveButton = "image/en/payment_bt_ok_1.png";
        if (!tapThrough("profile", start, taps,
                    new String[][] {{"5.50", "3", "image/ui/popup/profile_1_74.jpg"}})) {
            return;
        }
        Run run = tappedRun("profile", start, taps, "6.00");
        List<String> card = subtreeOf(at(run.log, "6.00"), BARE_POPUP);
        // The loader takes the decoration points from the placed objects; the rates follow
        // the points the shop holds.
        String first = requests(run, "setData").get(0);
        int food = figure(first, "foodPoint");
        int deco = figure(first, "decoPoint");
        check(food == 55, "the food points kept: " + first);
        check(run.log.stream().noneMatch(l -> l.contains("Nobody")), "the early typing went nowhere");
        for (String text : new String[] {"Lv. 7", "Food rate 60%",
                     "Customer rate " + (deco + food + 10) / 20 * 10 + "%", "Tamber Lodge"}) {
            check(labelAt(card, text) != null, "the card shows " + text + ":\n" + String.join("\n", card));
        }

        if (!tapThrough("profile", start, taps, new String[][] {{"6.00", "1", edit}, {"6.50", "1", plate}})) {
            return;
        }
        taps.add("7.00 text 케이크:가게;|=");
        if (!tapThrough("profile", start, taps, new String[][] {{"7.50", "2", saveButton}})) return;
        run = tappedRun("profile", start, taps, "8.50");
        check(requests(run, "setCafeName").contains("케이크가게"), "java setCafeName 케이크가게");
        check(run.events("java").stream().anyMatch(l -> time(l) >= 7.5 && l.contains(" java syncData ")),
                "the rename syncs");
        List<String> tree = at(run.log, "8.50");
        card = subtreeOf(tree, BARE_POPUP);
        List<String> rest = new ArrayList<>(tree);
        rest.removeAll(card);
        check(labelAt(rest, "케이크가게") != null && labelAt(card, "케이크가게") != null,
                "the top bar and the card show the new name:\n" + String.join("\n", tree));

        if (!tapThrough("profile", start, taps, new String[][] {{"8.50", "1", edit}, {"9.00", "1", plate}})) {
            return;
        }
        taps.add("9.50 text ::;;||==");
        if (!tapThrough("profile", start, taps, new String[][] {{"10.00", "2", saveButton}})) return;
        run = tappedRun("profile", start, taps, "10.50");
        tree = at(run.log, "10.50");
        check(alertShown(tree, "The name is too long or short.") && labelAt(tree, "Cafe Name") != null,
                "the name alert:\n" + String.join("\n", tree));
        check(run.events("java").stream().noneMatch(l -> time(l) >= 10 && l.contains(" java syncData ")),
                "a refused name syncs nothing");
        check(requests(run, "setCafeName").stream().allMatch(n -> !n.isEmpty()),
                "the name is never stored empty");

        // The photo the server keeps, uploaded through the image picker.
        String[] photoStart = concat(start, "--picker-photo");
        List<String> photoTaps = new ArrayList<>();
        if (!tapThrough("profile-photo", photoStart, photoTaps, new String[][] {
                    {"5.50", "3", "image/ui/popup/profile_1_74.jpg"}, {"6.00", "1", edit},
                    {"6.50", "3", "image/en/popup_info_myphoto.png"}})) {
            return;
        }
        run = tappedRun("profile-photo", photoStart, photoTaps, "8.00");
        check(requests(run, "showImagePicker").equals(List.of("1")), "the image picker asked once");
        check(run.events("native").stream().anyMatch(l -> l.matches(
                        "[0-9.]+ native nativeQvmUploadedProfileImgUrl http://127\\.0\\.0\\.1:[0-9]+"
                                + "/tamberlodge_v2/profile/photo_74\\.jpg")),
                "the picker answers with the served photo:\n" + String.join("\n", withoutNodes(run.log)));
        tree = at(run.log, "8.00");
        check(tree.stream().anyMatch(l -> l.matches(".* item z=\\S+ tag=3 .* visible=1 image=\".*"
                        + "/profile/1000001\\.jpg\"")),
                "the photo on the profile button:\n" + String.join("\n", tree));
        check(tree.stream().anyMatch(l -> l.matches(".* sprite .* visible=1 image=\".*"
                        + "/profile/1000001_150\\.jpg\"")),
                "its large size on the profile views:\n" + String.join("\n", tree));
    }

    /** One input of the tutorial: the shown item or placed object with this tag and picture. */
    private record TutorialInput(double after, boolean object, int tag, String picture, String typed) {
        static TutorialInput item(double after, int tag, String picture) {
            return new TutorialInput(after, false, tag, picture, null);
        }
    }

    // A new player plays the whole tutorial in the host at 1280 x 720, every input found by
    // its picture and tag in a tree dump of the run before; nothing is saved until the end,
    // whose first save is followed by the friend list request.
    private static void tutorialComplete() throws Exception {
        String ok = "image/en/popup_bt_ok.png";
        String quest = "image/ui/cafe/menu_quest.png";
        String close = "image/ui/popup/bt_close.png";
        String editOk = "image/ui/etc/edit_bt_ok.png";
        String anyPicture = ".*";
        TutorialInput questButton = TutorialInput.item(1, 21, quest);
        TutorialInput questClose = TutorialInput.item(1, 0, close);
        TutorialInput completionOk = TutorialInput.item(3, 6, ok);
        TutorialInput shopButton = TutorialInput.item(1, 2, "image/ui/cafe/bottom_menu_shop.png");
        TutorialInput oven = new TutorialInput(1, true, 30000, anyPicture, null);
        TutorialInput coffee = new TutorialInput(1, true, 60000, anyPicture, null);
        TutorialInput cook = TutorialInput.item(1, 20, "image/en/menu_bt_make.png");
        TutorialInput finish = TutorialInput.item(1, 1, "image/en/cooking_bt_info_imme.png");
        List<TutorialInput> inputs = List.of(
                TutorialInput.item(5, 0, ok),  // 1
                questButton, questClose,
                TutorialInput.item(1, 3, "image/ui/popup/profile_1_74.jpg"),
                TutorialInput.item(1, 1, "image/en/popup_info_bt_edit.png"),  // 5
                TutorialInput.item(1, 1, "image/ui/popup/profile_name.png"),
                new TutorialInput(1, false, 2, "image/en/payment_bt_ok_1.png", "케이크:가게"),
                completionOk, questButton, questClose,  // 8-10
                TutorialInput.item(1, 11, "image/ui/cafe/menu_view_up.png"),
                TutorialInput.item(1, 6, "image/ui/cafe/bottom_menu_employ.png"),
                TutorialInput.item(1, 1, "image/en/character_employ_bt.png"),  // 13
                completionOk, questButton, questClose,
                oven, cook,  // 17, 18
                new TutorialInput(15, true, 30000, anyPicture, null), finish, oven,  // 19-21
                coffee, new TutorialInput(20, false, 20, "image/en/menu_bt_make.png", null),  // 22, 23
                new TutorialInput(15, true, 60000, anyPicture, null), finish, coffee,  // 24-26
                completionOk, questButton, questClose, shopButton,  // 27-30
                TutorialInput.item(1, 10001, anyPicture), TutorialInput.item(1, 2, editOk),  // 31, 32
                shopButton, TutorialInput.item(1, 20001, anyPicture), TutorialInput.item(1, 2, editOk),
                completionOk, questButton, questClose, shopButton,  // 36-39
                TutorialInput.item(1, 50000, anyPicture), TutorialInput.item(1, 2, editOk),  // 40, 41
                completionOk, questButton, questClose,  // 42-44
                TutorialInput.item(1, 8, "image/ui/cafe/bottom_menu_test.*"),  // 45
                TutorialInput.item(1, 2, "image/en/contest_01.png"),
                TutorialInput.item(1, 7, "image/en/contest_bt_ok.png"),
                TutorialInput.item(1, 1, "image/ui/contest/bt_shake.png"),  // 48
                TutorialInput.item(16, 6, "image/ui/contest/contest_gift_boxopen.png"),
                TutorialInput.item(6, 1, close),  // 50: the rewards
                completionOk);  // 51
        String[] start = {"--new-player", "--screen", "1280x720"};
        List<String> taps = new ArrayList<>();
        double t = 0;
        int step = 0;
        TutorialInput levelUpOk = TutorialInput.item(1, 0, "image/en/levelup_bt_ok.png");
        for (TutorialInput input : inputs) {
            step++;
            t += input.after();
            String seconds = String.format(Locale.ROOT, "%.2f", t);
            List<String> tree = at(tappedRun("tutorial-complete", start, taps, seconds).log, seconds);
            // A level reached on the way shows its popup first; its OK takes it down.
            for (String levelUp; (levelUp = tutorialTarget(tree, levelUpOk)) != null; ) {
                taps.add(seconds + " " + levelUp);
                t += 1;
                seconds = String.format(Locale.ROOT, "%.2f", t);
                tree = at(tappedRun("tutorial-complete", start, taps, seconds).log, seconds);
            }
            String where = tutorialTarget(tree, input);
            check(where != null, "step " + step + ": tag " + input.tag() + " " + input.picture()
                    + " at " + seconds + " after the taps\n" + String.join("\n", taps) + "\n"
                    + String.join("\n", tree));
            if (where == null) return;
            if (input.typed() != null) taps.add(seconds + " text " + input.typed());
            taps.add(seconds + " " + where);
        }
        final double end = t;
        Run run = tappedRun("tutorial-complete", start, taps, String.format(Locale.ROOT, "%.2f", end + 2));
        List<String> saves = new ArrayList<>();
        for (String line : withoutNodes(run.log)) {
            if (line.matches("[0-9.]+ java (setData|syncData|syncFriendList) .*")) saves.add(line);
        }
        check(!saves.isEmpty() && saves.stream().allMatch(l -> time(l) >= end),
                "nothing saved before the last step:\n" + String.join("\n", saves));
        List<String> kinds = new ArrayList<>();
        for (String line : saves) kinds.add(line.split(" ")[2]);
        check(kinds.indexOf("syncData") >= 0 && kinds.indexOf("syncFriendList") > kinds.indexOf("syncData"),
                "the first save, then the friend list: " + kinds);
        String first = requests(run, "syncData").isEmpty() ? "" : requests(run, "syncData").get(0);
        check(first.contains(";tutorialStep=0;") && figure(first, "level") >= 1,
                "the first save is past the tutorial: " + first);
        check(requests(run, "setCafeName").contains("케이크가게"), "the tutorial's name saved");
        check(!last(run.log).endsWith(" save none 0"), "the run ends with a save: " + last(run.log));
    }

    /**
     * "X Y" of the input's target in a dump, on screen with all its parents: an item, or a
     * placed object's picture; null when none is shown.
     */
    private static String tutorialTarget(List<String> tree, TutorialInput input) {
        String kind = input.object() ? "sprite" : "item";
        Pattern p = Pattern.compile(" " + kind + " z=\\S+ tag=" + input.tag()
                + " x=(\\S+) y=(\\S+) visible=1 image=\"" + input.picture() + "\"");
        for (int i = 0; i < tree.size(); i++) {
            Matcher m = p.matcher(tree.get(i));
            if (m.find() && shownInTree(tree, i)) return m.group(1) + " " + m.group(2);
        }
        return null;
    }

    // The played shop at level 7 with coins and hearts to spare: the contest button, the first
    // card, the entry's OK and the touch button lead to the mixing screen; a tap every tenth
    // fills the gauge to the finished picture and the win popup with its gift box; the box
    // opens on the prize's name, and the reward button syncs a save with the stage waiting
    // and the prize. Each button is tapped where the run before shows it.
    private static void contestMinigame() throws Exception {
        Path save = work.resolve("contest-minigame.txt");
        Files.writeString(save, contestShop(FIXED_START));
        String[] start = {"--save", save.toString(), "--screen", "1280x720", "--away", "0"};
        List<String> taps = new ArrayList<>();
        String[][] way = {
            {"5.50", "8", "image/ui/cafe/bottom_menu_test_ani_01.png"},
            {"6.00", "2", "image/en/contest_01.png"},
            {"6.50", "7", "image/en/contest_bt_ok.png"},
            {"7.50", "0", "image/ui/contest/bt_touch.png"}};
        if (!tapThrough("contest_minigame", start, taps, way)) return;

        List<String> tree = at(tappedRun("contest_minigame", start, taps, "8.00").log, "8.00");
        String mixing = pointAt(tree, Pattern.compile(" sprite .* x=(\\S+) y=(\\S+) visible=1 "
                + "image=\"image/ui/contest/mix_bg_and\\.jpg\""));
        check(mixing != null, "the mixing screen:\n" + String.join("\n", tree));
        if (mixing == null) return;
        for (int tenth = 80; tenth <= 155; tenth++) {
            taps.add(String.format(Locale.ROOT, "%.2f %s", tenth / 10.0, mixing));
        }
        Run run = tappedRun("contest_minigame", start, taps, "16.00,18.00");
        check(at(run.log, "16.00").stream().anyMatch(l -> l.matches(".* sprite .* visible=1 "
                        + "image=\"image/ui/contest/mix_fin\\.png\"")),
                "the finished mix:\n" + String.join("\n", at(run.log, "16.00")));
        String winPopup = "\\S+ node 2 sprite z=340 .* visible=1 image=\"image/ui/contest/contest_bg\\.png\"";
        List<String> popup = subtreeOf(at(run.log, "18.00"), winPopup);
        String open = itemAt(popup, 6, "image/ui/contest/contest_gift_boxopen.png");
        check(open != null, "the win popup's gift box:\n" + String.join("\n", at(run.log, "18.00")));
        if (open == null) return;

        taps.add("18.00 " + open);
        popup = subtreeOf(at(tappedRun("contest_minigame", start, taps, "20.50").log, "20.50"),
                winPopup);
        check(popup.stream().anyMatch(l -> l.matches(".* sprite .* visible=1 "
                        + "image=\"image/ui/contest/contest_gift_presentstatus\\.png\"")),
                "the opened box's prize board:\n" + String.join("\n", popup));
        check(popup.stream().anyMatch(l -> l.matches(".* label z=2 .* visible=1 text=\"Floor Lamp\"")),
                "the prize's name");
        String reward = itemAt(popup, 1, "image/ui/popup/bt_close.png");
        check(reward != null, "the reward button");
        if (reward == null) return;

        taps.add("21.00 " + reward);
        run = tappedRun("contest_minigame", start, taps, "21.50");
        String synced = null;
        for (String line : withoutNodes(run.log)) {
            Matcher m = Pattern.compile("21\\.05 java syncData (.*)").matcher(line);
            if (m.matches()) synced = m.group(1);
        }
        check(synced != null, "the reward button syncs:\n" + String.join("\n", withoutNodes(run.log)));
        if (synced == null) return;
        check(synced.contains(";contest=0:0:3:0;"), "the first stage waiting: " + synced);
        check(synced.contains(";present=110003:1:1;"), "the floor lamp in the event box: " + synced);
        check(figure(synced, "coin") == 295200 && figure(synced, "exp") == 10,
                "the entry's 5,000 coins taken, the stage's 200 coins and 10 exp paid: " + synced);
    }

    // The same shop with cake 1 due for its test: the bottom bar's toggle, the menu button and
    // the cooking menu's test button start the promotion test; its alert comes 4 to 6 s later,
    // and after its OK the screen is gone and the next save holds the recipe one grade up.
    // Each button is tapped where the run before shows it.
    private static void promotionTest() throws Exception {
        Path save = work.resolve("promotion-test.txt");
        Files.writeString(save, contestShop("foodData=1:1:5:0;" + FIXED_START));
        String[] start = {"--save", save.toString(), "--screen", "1280x720", "--away", "0"};
        List<String> taps = new ArrayList<>();
        String[][] way = {
            {"6.00", "11", "image/ui/cafe/menu_view_up.png"},
            {"7.50", "3", "image/ui/cafe/bottom_menu_menu.png"},
            {"8.50", "30", "image/en/cook_test.png"}};
        if (!tapThrough("promotion_test", start, taps, way)) return;

        Run run = tappedRun("promotion_test", start, taps, "9.00,12.50,14.60");
        check(promotionShown(at(run.log, "9.00")),
                "the promotion screen:\n" + String.join("\n", at(run.log, "9.00")));
        check(alertShown(at(run.log, "12.50"), null), "no alert 4 s after the tap");
        List<String> tree = at(run.log, "14.60");
        check(alertShown(tree, "promotion test"), "the alert 6 s after:\n" + String.join("\n", tree));
        String ok = itemAt(tree, 4, "image/en/popup_bt_ok.png");
        check(ok != null, "the alert's OK");
        if (ok == null) return;

        taps.add("15.00 " + ok);
        run = tappedRun("promotion_test", start, taps, "15.50,20.00");
        check(!promotionShown(at(run.log, "15.50")) && alertShown(at(run.log, "15.50"), null),
                "the screen and the alert gone after the OK");
        String next = null;
        for (String line : withoutNodes(run.log)) {
            Matcher m = Pattern.compile("([0-9.]+) java setData (.*)").matcher(line);
            if (m.matches() && time(line) > 15 && next == null) next = m.group(2);
        }
        check(next != null, "a save after the OK");
        if (next != null) check(next.contains(";foodData=1:1:5:1;"), "cake 1 one grade up: " + next);
    }

    /**
     * Taps each step's button (time, tag, picture) where a run up to that time shows it;
     * false, with the dump in the failure, when one is missing.
     */
    private static boolean tapThrough(String caseName, String[] start, List<String> taps,
            String[][] way) throws Exception {
        for (String[] step : way) {
            List<String> tree = at(tappedRun(caseName, start, taps, step[0]).log, step[0]);
            String button = itemAt(tree, Integer.parseInt(step[1]), step[2]);
            check(button != null, step[0] + ": " + step[2] + ":\n" + String.join("\n", tree));
            if (button == null) return false;
            taps.add(step[0] + " " + button);
        }
        return true;
    }

    /** The played shop at level 7 with 300,000 coins and 60 hearts, and more records. */
    // The mini-games count their seconds off the clock's last digit; a run started at the wall
    // clock would start them anywhere in a second, so these runs start at one fixed time.
    private static final String FIXED_START = "timeStamp=1767225600;";

    private static String contestShop(String more) throws IOException {
        String shop = playedShop().replace("level=1;", "level=7;").replace("coin=30000;", "coin=300000;")
                .replace("action=20;", "action=60;");
        check(shop.contains("level=7;") && shop.contains("coin=300000;") && shop.contains("action=60;"),
                "the played shop's level, coins and hearts");
        return shop + more;
    }

    private static boolean promotionShown(List<String> tree) {
        return !subtreeOf(tree, "\\S+ node 2 sprite z=250 .* visible=1").stream()
                .filter(l -> l.contains("image=\"image/ui/contest/promotion_bg_and.jpg\"")).toList()
                .isEmpty();
    }

    /** Whether the contest button's animated overlay, the node right after it, is shown. */
    private static boolean contestIconShown(List<String> tree) {
        for (int i = 0; i + 1 < tree.size(); i++) {
            if (tree.get(i).matches(".* item z=\\S+ tag=8 .*bottom_menu_test_ani_01\\.png\"")) {
                return tree.get(i + 1).matches(".* sprite .* visible=1 "
                        + "image=\"image/ui/cafe/bottom_menu_test_ani_01\\.png\"");
            }
        }
        return false;
    }

    // A shown popup root of the Game layer at z 255 that is a bare node, not a picture: the
    // welcome popup at the start of the tutorial, and the quest popup once it is gone.
    private static final String BARE_POPUP = "\\S+ node 2 sprite z=255 [^\"]* visible=1";

    /** The dump's lines under the first line that matches the pattern, its subtree. */
    private static List<String> subtreeOf(List<String> tree, String root) {
        List<String> lines = new ArrayList<>();
        Pattern depth = Pattern.compile("\\S+ node ([0-9]+) .*");
        int rootDepth = -1;
        for (String line : tree) {
            Matcher m = depth.matcher(line);
            if (!m.matches()) continue;
            int d = Integer.parseInt(m.group(1));
            if (rootDepth < 0) {
                if (line.matches(root)) rootDepth = d;
            } else if (d > rootDepth) {
                lines.add(line);
            } else {
                break;
            }
        }
        return lines;
    }

    /** "X Y" of the tutorial's arrow at this depth of a dump, or null. */
    private static String arrowAt(List<String> tree, int depth) {
        Pattern p = Pattern.compile("\\S+ node " + depth + " sprite z=\\S+ tag=\\S+ x=(\\S+) y=(\\S+)"
                + " visible=1 image=\"image/ui/popup/tutorial_arrow_1.png\"");
        for (String line : tree) {
            Matcher m = p.matcher(line);
            if (m.matches()) return m.group(1) + " " + m.group(2);
        }
        return null;
    }

    private static double[] point(String xy) {
        String[] at = xy.split(" ");
        return new double[] {Double.parseDouble(at[0]), Double.parseDouble(at[1])};
    }

    // A new player: the welcome popup with its message and arrow; its OK puts the arrow right
    // of the quest button; the quest button opens the quest popup with the arrow at its close
    // button; closing it puts the arrow on the quest button's place, where a second tap on the
    // quest button does nothing. Nothing is saved or synced all along. Each button is tapped
    // where the run before shows it.
    private static void tutorial() throws Exception {
        String[] start = {"--new-player"};
        List<String> taps = new ArrayList<>();
        Run run = tappedRun("tutorial", start, taps, "5.50");
        List<String> tree = at(run.log, "5.50");
        List<String> welcome = subtreeOf(tree, BARE_POPUP);
        check(welcome.stream().anyMatch(l -> l.contains(" label ")
                        && l.contains("text=\"I am waiting for you here, Welcome to Tamber Lodge.")),
                "the welcome message:\n" + String.join("\n", welcome));
        String ok = itemAt(welcome, 0, "image/en/popup_bt_ok.png");
        String arrow = arrowAt(welcome, 3);
        check(ok != null && arrow != null, "the welcome OK with the arrow on the popup");
        String questButton = itemAt(tree, 21, "image/ui/cafe/menu_quest.png");
        check(questButton != null, "the quest button");
        if (ok == null || arrow == null || questButton == null) return;
        check(point(arrow)[0] == point(ok)[0] && point(arrow)[1] > point(ok)[1],
                "the arrow above the OK: " + arrow + " over " + ok);
        double[] quest = point(questButton);

        taps.add("6.00 " + ok);
        run = tappedRun("tutorial", start, taps, "6.50");
        tree = at(run.log, "6.50");
        check(tree.stream().noneMatch(l -> l.contains("tutorial_bg")), "the welcome popup gone");
        arrow = arrowAt(tree, 2);
        check(arrow != null && point(arrow)[0] > quest[0] && point(arrow)[1] == quest[1],
                "the arrow right of the quest button " + questButton + ": " + arrow);

        taps.add("7.00 " + questButton);
        run = tappedRun("tutorial", start, taps, "7.50");
        tree = at(run.log, "7.50");
        List<String> popup = subtreeOf(tree, BARE_POPUP);
        String close = itemAt(popup, 0, "image/ui/popup/bt_close.png");
        arrow = arrowAt(popup, 3);
        check(close != null && arrow != null && point(arrow)[0] == point(close)[0]
                        && point(arrow)[1] < point(close)[1],
                "the arrow under the quest popup's close button " + close + ": " + arrow
                        + "\n" + String.join("\n", popup));
        if (close == null) return;

        taps.add("8.00 " + close);
        taps.add("9.00 " + questButton);
        run = tappedRun("tutorial", start, taps, "8.50,9.50");
        for (String time : new String[] {"8.50", "9.50"}) {
            tree = at(run.log, time);
            check(subtreeOf(tree, BARE_POPUP)
                            .isEmpty(), "the quest popup closed at " + time);
            arrow = arrowAt(tree, 2);
            check(arrow != null && point(arrow)[0] == quest[0],
                    "the arrow on the quest button's place at " + time + ": " + arrow);
        }
        for (String method : new String[] {"setData", "syncData"}) {
            check(requests(run, method).isEmpty(), "no " + method + " during the tutorial");
        }
    }

    // The quests case's played shop, quest 2001 finished at once: its 50 exp bring level 2,
    // whose popup shows the level's text and its 200 coins once the completion popup's OK
    // is tapped; its own OK takes it down.
    private static void levelUp() throws Exception {
        Path save = work.resolve("level_up.txt");
        Files.writeString(save, playedShop() + "questList=6:7:8:9;cash=20;");
        List<String> taps = new ArrayList<>();
        String[][] buttons = {{"21", "image/ui/cafe/menu_quest.png"},
                {"5", "image/en/quest_bt_rightnow.png"}, {"6", "image/en/popup_bt_ok.png"}};
        Run run = null;
        for (String[] button : buttons) {
            // Each a second after the one before, where the run before shows it settled.
            String seen = String.format("%d.60", 5 + taps.size());
            run = tappedRun("level_up", save, taps, seen);
            String xy = itemAt(at(run.log, seen), Integer.parseInt(button[0]), button[1]);
            check(xy != null, button[1] + " at " + seen);
            if (xy == null) return;
            taps.add(String.format("%d.00 %s", 6 + taps.size(), xy));
        }
        run = tappedRun("level_up", save, taps, "8.50");
        List<String> popup = subtreeOf(at(run.log, "8.50"), "\\S+ node 2 sprite z=260 .* visible=1");
        for (String text : new String[] {"Congratulations! You reached level 2.", "200"}) {
            check(popup.stream().anyMatch(l -> l.contains(" label ") && l.endsWith("text=\"" + text + "\"")),
                    "the level-up popup shows " + text + ":\n" + String.join("\n", popup));
        }
        String ok = itemAt(popup, 0, "image/en/levelup_bt_ok.png");
        check(ok != null, "the level-up popup's OK");
        if (ok == null) return;

        taps.add("9.00 " + ok);
        run = tappedRun("level_up", save, taps, "9.50");
        check(at(run.log, "9.50").stream().noneMatch(l -> l.matches("\\S+ node 2 sprite z=260 .*")),
                "the level-up popup torn down");
    }

    // The played shop with five friends listed (six with the built-in one): the start reaches
    // "I'm isolated", whose banner comes up to 55 x 0.5 points, stays there four seconds and
    // goes back down as far below the edge; the next save holds the reached id.
    private static void achievementBanner() throws Exception {
        Path save = work.resolve("achievement-banner.txt");
        StringBuilder text = new StringBuilder(playedShop());
        for (int i = 1; i <= 5; i++) {
            text.append("friend_list=90" + i + "|" + (i + 2) + "|Friend " + i + "||x;");
        }
        Files.writeString(save, text.toString());
        List<String> times = new ArrayList<>();
        for (int i = 12; i <= 48; i++) times.add(String.format("%.2f", i * 0.25));
        Run run = ok("achievement-banner", "--save", save.toString(), "--lang", "en",
                "--seconds", "13", "--dump-tree", String.join(",", times),
                "--server-dir", work.resolve("achievement-banner-server").toString());

        Pattern banner = Pattern.compile("([0-9.]+) node 2 sprite z=610 tag=-1 x=480 y=(\\S+)"
                + " visible=1 image=\"image/ui/cafe/popup_achievement.png\"");
        double up = -1;
        double lastUp = -1;
        double down = -1;
        for (String line : run.log) {
            Matcher m = banner.matcher(line);
            if (!m.matches()) continue;
            double t = Double.parseDouble(m.group(1));
            if (m.group(2).equals("27.5")) {
                if (up < 0) up = t;
                lastUp = t;
            } else if (m.group(2).equals("-27.5") && up >= 0 && down < 0) {
                down = t;
            }
        }
        check(up > 0 && down > up, "the banner up and back down: up " + up + ", down " + down);
        check(lastUp - up >= 3.75 && lastUp - up <= 4.25,
                "four seconds up: from " + up + " to " + lastUp);
        check(down - lastUp <= 0.5, "down in 0.3 s: from " + lastUp + " at " + down);
        check(run.log.stream().anyMatch(
                        l -> l.contains(" label ") && l.contains("text=\"I'm isolated Acheivement obtained!\"")),
                "the banner's text");
        boolean saved = false;
        for (String line : run.events("java")) {
            Matcher m = Pattern.compile("([0-9.]+) java setData (.*)").matcher(line);
            if (m.matches() && Double.parseDouble(m.group(1)) > up) {
                check(m.group(2).contains(";achieve=12:;"), "the next save reached id 12: " + line);
                saved = true;
                break;
            }
        }
        check(saved, "a save after the banner came up");
    }

    private static void badAnswers() throws Exception {
        String[] bad = {"5 nativeSetCash", "5 nativeSetCash 1.5", "5 nativeSetCash 3000000000",
                        "5 nativeLoadData no_data", "5 nativeSetSpeed 2", "five nativeSetCash 1",
                        "-1 nativeSetCash 1", "nativeSetCash"};
        String[] says = {"nativeSetCash takes a decimal integer", "nativeSetCash takes a decimal integer",
                         "nativeSetCash takes a decimal integer",
                         "\"nativeLoadData\" is not a native the game's tick polls",
                         "\"nativeSetSpeed\" is not a native the game's tick polls",
                         "expected \"SECONDS NATIVE VALUE\"", "expected \"SECONDS NATIVE VALUE\"",
                         "expected \"SECONDS NATIVE VALUE\""};
        for (int i = 0; i < bad.length; i++) {
            Path file = work.resolve("answers-" + i + ".txt");
            Files.writeString(file, "1 nativeSetFriendData friend_data_fail\n\n" + bad[i] + "\n");
            refused("answers-" + i, "answers file " + file + " line 3: " + says[i], "--answers",
                    file.toString());
            Path dir = work.resolve("answers-status-" + i);
            Run run = host("answers-status-" + i, "--answers", file.toString(), "--server-dir",
                    dir.resolve("server").toString(), "--writable", dir.resolve("w").toString());
            check(run.status == 2, "bad answers exit with 2: " + bad[i] + ", got " + run.status);
        }
        refused("answers-missing", "answers file " + work.resolve("nope") + " does not exist",
                "--answers", work.resolve("nope").toString());
    }

    // ---- a day in the shop ------------------------------------------------------------

    private static final String OVEN = ";box=5:0:30000:2:";
    private static final String FIRST_CAKE = "10001";
    private static final int FIRST_CAKE_PRICE = 35;

    private static Path project(String file) {
        return Path.of(System.getProperty("tamberlodge.project", ".")).resolve(file);
    }

    /** The README's first command, in the case's own server folder. */
    private static String[] dayArgs(Path server, String... more) {
        return concat(new String[] {"--screen", "1280x720", "--save",
                project("assets/host/day-save.txt").toString(), "--taps",
                project("assets/host/day-taps.txt").toString(), "--away", "60", "--seconds", "300",
                "--server-dir", server.toString()}, more);
    }

    /** The texts the game handed over (setData, syncData), in order, without their times. */
    private static List<String> handedOver(Run run) {
        List<String> out = new ArrayList<>();
        for (String line : run.events("java")) {
            Matcher m = Pattern.compile("[0-9.]+ java (?:setData|syncData) (.*)").matcher(line);
            if (m.matches()) out.add(m.group(1));
        }
        return out;
    }

    private static String last(List<String> list) {
        return list.isEmpty() ? "" : list.get(list.size() - 1);
    }

    /** "x:y:item" of every placed object, sorted. */
    private static List<String> boxCells(String save) {
        List<String> out = new ArrayList<>();
        Matcher m = Pattern.compile("(?:^|;)box=(-?[0-9]+:-?[0-9]+:[0-9]+):").matcher(save);
        while (m.find()) out.add(m.group(1));
        out.sort(null);
        return out;
    }

    /** The stock of each counter by its cell. */
    private static Map<String, Integer> counterStock(String save) {
        Map<String, Integer> out = new TreeMap<>();
        Matcher m = Pattern.compile("(?:^|;)box=(-?[0-9]+:-?[0-9]+):40001:[0-9]+:[0-9]+:[0-9]+:"
                + "[0-9]+:([0-9]+):").matcher(save);
        while (m.find()) out.put(m.group(1), Integer.parseInt(m.group(2)));
        return out;
    }

    private static int firstIndex(List<String> list, int from, Predicate<String> test) {
        for (int i = Math.max(from, 0); i < list.size(); i++) {
            if (test.test(list.get(i))) return i;
        }
        return -1;
    }

    // What each tap of the day's file is for, in its order, as a dump shows it (X and Y the
    // tap's point); the dump is taken half a second before the tap.
    private static final String[][] DAY_TAPS = {
        {"the away-sales report's OK", "item z=0 tag=0 x=X y=Y visible=1"
                + " image=\"image/ko/popup_bt_ok\\.png\""},
        {"the idle oven", "sprite z=[0-9]+ tag=30000 x=X y=Y visible=1 .*"},
        {"the cooking menu's left cook button", "item z=0 tag=20 x=X y=Y visible=1"
                + " image=\"image/ko/menu_bt_make\\.png\""},
        {"the oven, its cake done", "sprite z=[0-9]+ tag=30000 x=X y=Y visible=1 .*"},
        {"a dirty table", "sprite z=[0-9]+ tag=10001 x=X y=Y visible=1 .*"},
    };

    // The README's two commands: a morning played from the committed save and taps, then the
    // shop found again eight hours later from what the first run kept.
    private static void day() throws Exception {
        Path server = work.resolve("day-server");
        List<String[]> taps = new ArrayList<>();
        for (String line : Files.readAllLines(project("assets/host/day-taps.txt"))) {
            if (!line.isBlank()) taps.add(line.trim().split(" "));
        }
        check(taps.size() == DAY_TAPS.length, "the day's " + DAY_TAPS.length + " taps");
        List<String> dumps = new ArrayList<>();
        for (String[] tap : taps) {
            dumps.add(String.format(Locale.ROOT, "%.2f", Double.parseDouble(tap[0]) - 0.5));
        }
        Run run = ok("day", dayArgs(server, "--dump-tree", String.join(",", dumps)));
        for (int i = 0; i < Math.min(taps.size(), DAY_TAPS.length); i++) {
            String[] tap = taps.get(i);
            String aim = Pattern.quote(dumps.get(i)) + " node [0-9]+ " + DAY_TAPS[i][1]
                    .replace("X", Pattern.quote(tap[1])).replace("Y", Pattern.quote(tap[2]));
            List<String> tree = at(run.log, dumps.get(i));
            int on = firstIndex(tree, 0, l -> l.matches(aim));
            check(on >= 0, "tap " + String.join(" ", tap) + " is on " + DAY_TAPS[i][0]
                    + " in the dump at " + dumps.get(i));
            if (i != 4 || on < 0) continue;
            boolean plate = false;
            for (int j = on + 1; j < tree.size() && tree.get(j).contains(" node 4 "); j++) {
                plate |= tree.get(j).matches(".* visible=1 image=\".*/cake/[0-9]+_cake_4\\.png\"");
            }
            check(plate, "the table shows its plate at " + dumps.get(i));
        }

        // The cook order, the chef starting it, the collect and the guests' coins, in order.
        List<String> handed = handedOver(run);
        int order = firstIndex(handed, 0, l -> l.contains(OVEN + "1:0:" + FIRST_CAKE + ":"));
        check(order > 0 && figure(handed.get(order), "coin")
                        == figure(handed.get(order - 1), "coin") - FIRST_CAKE_PRICE,
                "the cook order saves the oven ordered and the first cake paid");
        int started = firstIndex(handed, order,
                l -> l.contains(OVEN + "2:") && l.contains(":" + FIRST_CAKE + ":"));
        check(order >= 0 && started > order, "the chef starts the cake");
        Pattern stocked = Pattern.compile(";box=[0-9]+:[0-9]+:40001:2:1:0:" + FIRST_CAKE + ":[1-9]");
        int collected = firstIndex(handed, started,
                l -> l.contains(OVEN + "0:") && stocked.matcher(l).find());
        check(started >= 0 && collected > started,
                "the collect: a counter holds the cake and the oven stands idle");
        String kept = Files.readString(server.resolve("save.txt"), StandardCharsets.UTF_8);
        check(order >= 0 && figure(kept, "coin") > figure(handed.get(order), "coin"),
                "guests paid after the order: " + figure(kept, "coin"));

        // The tick's save every 5 s from the first to the end, between the others.
        List<Double> times = new ArrayList<>();
        for (String line : run.events("java")) {
            if (line.matches("[0-9.]+ java setData .*")) times.add(time(line));
        }
        double beat = times.isEmpty() ? 0 : times.get(0);
        check(beat > 0 && beat < 5, "the first save on the tick's beat: " + times);
        for (double t = beat; beat > 0 && t <= 300; t += 5) {
            double due = t;
            check(times.stream().anyMatch(x -> Math.abs(x - due) < 1e-6),
                    "a save at " + HostLog.number(t) + ": " + times);
        }

        check(kept.equals(last(handed)), "the server's save.txt is the last text handed over");
        String sum = SaveChecksum.of(kept);
        check(sum.endsWith(" " + kept.getBytes(StandardCharsets.UTF_8).length), "its byte count");
        check(last(run.log).equals("300.00 save " + sum),
                "the last line is the checksum of save.txt, " + sum + ": " + last(run.log));
        check(run.err.contains("tl_host: save " + sum), "the summary repeats it: " + run.err);
        picture(work.resolve("day/snapshots/end.png"), 1280, 720);

        // Eight hours later, from the kept save.
        Run back = ok("day-back", "--screen", "1280x720", "--server-dir", server.toString(),
                "--away", "28800", "--seconds", "30", "--dump-tree", "10", "--snapshot", "10");
        List<String> loads = back.events("native").stream()
                .filter(l -> l.contains(" native nativeLoadData ")).toList();
        // The server merges its friend list into the save: the kept save byte for byte, then
        // the friend records.
        String keptAnswer = "2.30 native nativeLoadData " + HostLog.escape(kept);
        check(loads.size() == 1 && loads.get(0).startsWith(keptAnswer)
                        && loads.get(0).substring(keptAnswer.length())
                                   .startsWith("friend_list=1000002|35|Mina|http://"),
                "loadData is answered once, with the kept save byte for byte, then the friends: "
                        + loads);
        List<String> again = handedOver(back);
        check(!again.isEmpty(), "the shop found again saves");
        if (again.isEmpty()) return;
        String first = again.get(0);
        check(!boxCells(kept).isEmpty() && boxCells(first).equals(boxCells(kept)),
                "the same placed objects: " + boxCells(first) + ", kept " + boxCells(kept));
        check(figure(first, "level") == figure(kept, "level"), "the same level");
        int away = figure(first, "timeStamp") - figure(kept, "timeStamp");
        check(away >= 28800 && away <= 28800 + 10, "saved 28800 s and the start-up later: " + away);
        check(figure(first, "action") == figure(first, "actionLimit"), "the hearts are full");

        List<Integer> report = awayReport(back, "10.00");
        check(report.size() == 2, "the away-sales report over the shop at 10 s: " + report);
        if (report.size() != 2) return;
        int sold = report.get(0);
        int earned = report.get(1);
        check(sold > 0 && figure(first, "coin") == figure(kept, "coin") + earned,
                "the report's " + earned + " coins credited: " + figure(first, "coin"));
        Map<String, Integer> before = counterStock(kept);
        Map<String, Integer> now = counterStock(first);
        int lowered = 0;
        for (Map.Entry<String, Integer> e : before.entrySet()) {
            lowered += e.getValue() - now.getOrDefault(e.getKey(), 0);
        }
        check(lowered == sold && now.values().stream().anyMatch(n -> n > 0),
                "the stock lowered by the " + sold + " sold, with some left: " + before + " to "
                        + now);
        picture(work.resolve("day-back/snapshots/snapshot-010.00s.png"), 1280, 720);
    }

    // The same day twice, in fresh folders: the same log but for the port and the folders.
    private static void dayTwice() throws Exception {
        List<List<String>> logs = new ArrayList<>();
        for (String name : new String[] {"day-a", "day-b"}) {
            Path writable = work.resolve(name + "-writable");
            Run run = ok(name, dayArgs(work.resolve(name + "-server"), "--writable",
                    writable.toString()));
            logs.add(sameRun(run.log, writable));
        }
        check(last(logs.get(0)).matches("300\\.00 save [0-9a-f]{64} [0-9]+")
                        && last(logs.get(0)).equals(last(logs.get(1))),
                "the same checksum line: " + last(logs.get(0)) + ", " + last(logs.get(1)));
        check(logs.get(0).equals(logs.get(1)), "the same log twice");
    }

    // A new player stays in the tutorial, which saves nothing: nothing to sum.
    private static void newPlayerSaveNone() throws Exception {
        Run run = ok("new-player-save-none", "--new-player", "--seconds", "20", "--server-dir",
                work.resolve("server").toString());
        check(!run.err.contains("the game ticked 0 times"), "the game runs: " + run.err);
        check(handedOver(run).isEmpty(), "nothing handed over");
        check(last(run.log).equals("20.00 save none 0"), "the last line: " + last(run.log));
        check(run.err.contains("tl_host: save none 0"), "the summary: " + run.err);
    }

    private static void badAway() throws Exception {
        Path untimed = work.resolve("untimed.txt");
        Files.writeString(untimed, "level=3;mapSizeX=6;mapSizeY=6;tutorialStep=0;timeStamp=soon;");
        String[][] cases = {
            {"away-new-player", "--away needs a save to start from", "--away", "60",
             "--new-player"},
            {"away-nothing-kept", "there is no kept save", "--away", "60"},
            {"away-untimed", "--away needs a \"timeStamp\" record", "--away", "60", "--save",
             untimed.toString()},
            {"away-word", "--away takes a number of seconds", "--away", "x"},
            {"away-negative", "--away takes a number of seconds", "--away", "-60"},
            {"seed-word", "--seed takes an integer", "--seed", "x"},
            {"seed-fraction", "--seed takes an integer", "--seed", "1.5"},
        };
        for (String[] c : cases) refused(c[0], c[1], Arrays.copyOfRange(c, 2, c.length));
    }

    // ---- helpers ----------------------------------------------------------------------

    /** The PNG decoded, checked for its size and for being more than one colour. */
    private static BufferedImage picture(Path file, int width, int height) throws IOException {
        if (!Files.isRegularFile(file)) {
            check(false, file + " is written");
            return null;
        }
        BufferedImage image = ImageIO.read(file.toFile());
        if (image == null) {
            check(false, file + " decodes as a picture");
            return null;
        }
        check(image.getWidth() == width && image.getHeight() == height,
                file + " is " + width + "x" + height + ", got " + image.getWidth() + "x"
                        + image.getHeight());
        int first = image.getRGB(0, 0);
        boolean flat = true;
        for (int y = 0; y < image.getHeight() && flat; y++) {
            for (int x = 0; x < image.getWidth() && flat; x++) flat = image.getRGB(x, y) == first;
        }
        check(!flat, file + " is not one flat colour");
        return image;
    }

    /** Mean red, green and blue of a rectangle, rows from the top. */
    private static double[] mean(BufferedImage image, int x0, int y0, int w, int h) {
        double[] sum = new double[3];
        for (int y = y0; y < y0 + h; y++) {
            for (int x = x0; x < x0 + w; x++) {
                int rgb = image.getRGB(x, y);
                sum[0] += (rgb >> 16) & 0xff;
                sum[1] += (rgb >> 8) & 0xff;
                sum[2] += rgb & 0xff;
            }
        }
        for (int i = 0; i < 3; i++) sum[i] /= (double) w * h;
        return sum;
    }

    private static boolean differ(double[] a, double[] b) {
        double d = 0;
        for (int i = 0; i < 3; i++) d += Math.abs(a[i] - b[i]);
        return d > 40;
    }

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures.add(what);
            System.out.println("FAIL: " + what);
        }
    }

    /** Each expected line appears, in this order (other lines may come between). */
    private static void inOrder(List<String> log, List<String> expected, String what) {
        int at = 0;
        for (String line : expected) {
            int found = -1;
            for (int i = at; i < log.size(); i++) {
                if (log.get(i).equals(line)) {
                    found = i;
                    break;
                }
            }
            if (found < 0) {
                check(false, what + ": missing, or out of order: \"" + line + "\"\n  log:\n    "
                        + String.join("\n    ", withoutNodes(log)));
                return;
            }
            at = found + 1;
        }
    }

    private static double time(String line) {
        return Double.parseDouble(line.substring(0, line.indexOf(' ')));
    }

    // The played shop with 500 Topaz and 300,000 coins at 1280 x 720: the Topaz "+" opens the
    // store, whose coins tab, first product and question's OK buy 5,000 coins for 10 Topaz with
    // its history record and a sync; past the alert, the Topaz tab's second page and its
    // smallest package go to Java, which grants its 20 Topaz with --payments ok and refuses
    // without; with 25 posted for that package the store shows the "+5" badge and credits 25.
    // In a friend's shop the same package is a gift and credits nothing. Each button is tapped
    // where the run before shows it; malformed values of both options are refused.
    private static void storePurchase() throws Exception {
        Path save = work.resolve("store_purchase.txt");
        Files.writeString(save, playedShop() + "cash=500;coin=300000;");
        String[] start = {"--save", save.toString(), "--screen", "1280x720", "--payments", "ok"};
        Object[][] steps = {
            {"6.00", 0, "image/ui/top/top_bt_add.png"},
            {"7.00", 4, "image/ui/popup/store_tab_coin_off.png"},
            {"8.00", 20, "image/ui/popup/store_coin_1.png"},
            {"9.00", 20, "image/en/popup_bt_ok.png"},
            {"10.00", 0, "image/en/popup_bt_ok.png"},  // the alert's
            {"11.00", 3, "image/ui/popup/store_tab_cash_off.png"},
            {"12.00", 2, "image/ui/popup/bt_right.png"},
            {"13.00", 15, "image/ui/popup/store_cash_6.png"},
            {"14.00", 15, "image/en/popup_bt_ok.png"},
        };
        List<String> taps = tapSteps("store_purchase", start, steps);
        if (taps == null) return;

        Run run = tappedRun("store_purchase", start, taps, "10.00,15.00");
        List<String> lines = withoutNodes(run.log);
        check(alertShown(at(run.log, "10.00"), "Coins have been recharged"),
                "the coins' alert:\n" + String.join("\n", at(run.log, "10.00")));
        check(alertShown(at(run.log, "15.00"), "Topazs have been recharged"),
                "the Topaz alert:\n" + String.join("\n", at(run.log, "15.00")));
        List<String> order = new ArrayList<>();
        for (String line : lines) {
            String event = line.replaceFirst("^[0-9.]+ ", "");
            if (event.startsWith("java cashHistory ") || event.startsWith("java setIsPresent ")
                    || event.startsWith("java setFriendId ") || event.startsWith("java doPayment ")
                    || event.startsWith("native nativeSetCash ")) {
                order.add(event);
            }
        }
        check(order.equals(List.of("java cashHistory 10::1::5000::coin::490", "java setIsPresent 0",
                        "java setFriendId 0", "java doPayment 20", "native nativeSetCash 20")),
                "the purchases in order: " + order);
        List<String> syncs = requests(run, "syncData");
        check(syncs.stream().anyMatch(t -> t.contains("coin=305000;") && t.contains("cash=490;")),
                "a sync after the coins: " + syncs);
        check(!syncs.isEmpty() && syncs.get(syncs.size() - 1).contains("cash=510;"),
                "the last sync with the package: " + syncs);

        // Refused, the package credits nothing.
        String[] refused = {"--save", save.toString(), "--screen", "1280x720"};
        run = tappedRun("store_purchase-refused", refused, taps, "15.00");
        check(withoutNodes(run.log).stream().anyMatch(l -> l.matches("[0-9.]+ native nativeSetCash -1")),
                "the refusal posted");
        check(requests(run, "syncData").stream().noneMatch(t -> t.contains("cash=510;")),
                "no Topaz credited without --payments ok");
        check(!alertShown(at(run.log, "15.00"), "Topazs have been recharged"), "no Topaz alert");

        // A bonus of 5 on the smallest package.
        String[] bonus = concat(start, "--topaz-packages", "1500:650:375:120:55:25");
        run = tappedRun("store_purchase-bonus", bonus, taps, "13.00,15.00");
        List<String> page = at(run.log, "13.00");
        boolean badge = false;
        for (int i = 0; i < page.size(); i++) {
            badge |= page.get(i).contains(" label ") && page.get(i).endsWith("text=\"+5\"")
                    && shownInTree(page, i);
        }
        check(badge, "the +5 badge:\n" + String.join("\n", page));
        check(withoutNodes(run.log).stream().anyMatch(l -> l.matches("[0-9.]+ native nativeSetCash 25")),
                "the bonus package granted");
        List<String> bonusSyncs = requests(run, "syncData");
        check(!bonusSyncs.isEmpty() && bonusSyncs.get(bonusSyncs.size() - 1).contains("cash=515;"),
                "the bonus credited: " + bonusSyncs);

        storeGift();

        refused("store_purchase-bad-payments", "--payments takes ok or cancel", "--payments", "yes");
        for (String packages : List.of("1500:650", "1500:650:375:120:55:x", "1:2:3:4:5:6:7",
                "1500:650:375:120:55:9999999999")) {
            refused("store_purchase-bad-packages", "--topaz-packages takes six amounts",
                    "--topaz-packages", packages);
        }
        Run usage = host("store_purchase-help", "--help");
        String text = Files.readString(work.resolve("store_purchase-help/stdout"));
        check(usage.status == 0 && text.contains("--payments ok|cancel")
                && text.contains("--topaz-packages A:B:C:D:E:F"), "--help tells of both options");
    }

    // Visiting a friend, the hearts' "+" opens the store's Topaz tab; its smallest package
    // opens the gift popup, whose send button pays it for the friend: the host grants it, the
    // game says the gift went, and, the store closed, the shop saved at home has the Topaz it
    // had.
    private static void storeGift() throws Exception {
        Path save = work.resolve("store_gift.txt");
        Files.writeString(save, playedShop());
        // Mina, the first of the sample friends after the built-in one.
        String[] start = {"--save", save.toString(), "--screen", "1280x720", "--payments", "ok"};
        Object[][] steps = {
            {"6.00", 12, "image/ui/cafe/menu_friend.png"},
            {"6.50", 3, "image/ui/cafe/add_friend.png"},
            {"9.50", 1, "image/ui/top/top_bt_add.png"},
            {"10.50", 2, "image/ui/popup/bt_right.png"},
            {"11.50", 15, "image/ui/popup/store_cash_6.png"},
            {"12.50", 15, "image/en/popup_bt_send.png"},
            {"13.50", 0, "image/en/popup_bt_ok.png"},
            {"14.00", 0, "image/ui/popup/bt_close.png"},
            {"14.50", 9, "image/ui/cafe/bottom_mycafe.png"},
        };
        List<String> taps = tapSteps("store_gift", start, steps);
        if (taps == null) return;
        Run run = tappedRun("store_gift", start, taps, "13.25,22.00");
        List<String> lines = withoutNodes(run.log);
        for (String event : List.of("java setIsPresent 1", "java setFriendId 1000002",
                "java doPayment 20", "native nativeSetCash 20")) {
            check(lines.stream().anyMatch(l -> l.matches("[0-9.]+ " + Pattern.quote(event))), event);
        }
        List<String> tree = at(run.log, "13.25");
        check(alertShown(tree, "The gift has been delivered safely"),
                "the gift's alert:\n" + String.join("\n", tree));
        // Home again, the shop is saved with the Topaz it had.
        List<String> saves = requests(run, "setData");
        check(!saves.isEmpty() && saves.get(saves.size() - 1).contains("cash=5;")
                && run.events("java").stream().anyMatch(l -> l.matches("(1[5-9]|2[0-2])\\.[0-9]+ java setData .*")),
                "a save at home with the Topaz unchanged: " + saves);
    }

    /**
     * The taps of the steps, each found in a run with the taps before it dumped at the step's
     * time: {time, tag, picture}; null, with a failed check, when a button is not on screen.
     */
    private static List<String> tapSteps(String name, String[] start, Object[][] steps)
            throws Exception {
        List<String> taps = new ArrayList<>();
        for (Object[] step : steps) {
            String seconds = (String) step[0];
            List<String> tree = at(tappedRun(name, start, taps, seconds).log, seconds);
            String point = itemAt(tree, (Integer) step[1], (String) step[2]);
            check(point != null, name + ": " + step[2] + " tag " + step[1] + " at " + seconds
                    + ":\n" + String.join("\n", tree));
            if (point == null) return null;
            taps.add(seconds + " " + point);
        }
        return taps;
    }

    private static String[] concat(String[] first, String... more) {
        List<String> all = new ArrayList<>(Arrays.asList(first));
        all.addAll(Arrays.asList(more));
        return all.toArray(new String[0]);
    }

    /** The tree dumped at this game time. */
    private static List<String> at(List<String> log, String seconds) {
        List<String> out = new ArrayList<>();
        for (String line : log) {
            if (line.startsWith(seconds + " node ")) out.add(line);
        }
        return out;
    }

    private static List<String> withoutNodes(List<String> log) {
        List<String> out = new ArrayList<>();
        for (String line : log) {
            if (!line.matches("[0-9.]+ node .*")) out.add(line);
        }
        return out;
    }

    private static List<String> sameRun(List<String> log, Path writable) {
        List<String> out = new ArrayList<>();
        for (String line : log) {
            // Each run has its own port, snapshot folder and writable folder, where the shop's
            // pictures are read from; the file names stay.
            out.add(line.replaceAll("127\\.0\\.0\\.1:[0-9]+", "127.0.0.1:PORT")
                            .replaceAll(" snapshot .*/", " snapshot ")
                            .replace(writable.toString(), "WRITABLE"));
        }
        return out;
    }

    private static String portOf(String err) {
        Matcher m = Pattern.compile("game server on http://127\\.0\\.0\\.1:([0-9]+)").matcher(err);
        return m.find() ? m.group(1) : "?";
    }

    /** "X Y" of the first dumped button showing the picture. */
    // A visit to a friend from the friend panel, another from there, then the way home, with
    // the server folder's own friends: the panel lists them, a tapped friend's shop replaces
    // the own one under the friend's name, a shop of hostile cells loads, and home brings back
    // the own shop and name.
    private static void friendVisit() throws Exception {
        Path server = work.resolve("server-friends");
        Path friends = server.resolve("friends");
        Files.createDirectories(friends);
        Files.writeString(friends.resolve("list.txt"), "friend_list=2001|30|Ana|;friend_list=2002|12|Bo|;");
        StringBuilder floor = new StringBuilder();
        for (int y = 0; y < 7; y++) {
            for (int x = 0; x < 7; x++) floor.append("floor=" + x + ":" + y + ":100003;");
        }
        Files.writeString(friends.resolve("2001.txt"), "friend_id=2001;login_session=0;is_friend=1;"
                + "macAddress=02:00:00:00:20:01;level=30;exp=10;profileImgUrl=;cafeName=Ana's;"
                + "mapSizeX=7;mapSizeY=7;foodPoint=50;decoPoint=20;timeStamp=0;door=1:130000;"
                + floor + "box=5:0:30000:2:3:0:10003:0:11;box=4:0:30000:2:4:0:10002:0:12;"
                + "box=3:0:40001:2:1:0:10003:9:1;box=5:4:50000:0:2:300:0:0:13;"
                + "box=3:3:10001:2:0:0:0:0;box=3:2:20001:2:0:0:0:0;character=0:1;character=1:2;");
        Files.writeString(friends.resolve("2002.txt"), "friend_id=2002;is_friend=1;mapSizeX=99;"
                + "level=500;floor=16:3:100003;floor=-1:0:100003;wallX=40:70002;"
                + "box=-1:99:30000:2:3:0:10003:0:5;box=2:2:50000:0:2:0:0:0:3;character=42:2;"
                + "social_box=3|0|59999|1|9||x;achieve=0:61:-5:;");

        StringBuilder shop = new StringBuilder("level=3;exp=0;mapSizeX=6;mapSizeY=6;action=8;"
                + "actionLimit=10;actionTime=95;coin=31250;cash=5;tutorialStep=0;foodPoint=42;"
                + "decoPoint=30;cafeName=MyCafe;door=1:130000;");
        for (int y = 0; y < 6; y++) {
            for (int x = 0; x < 6; x++) shop.append("floor=" + x + ":" + y + ":100003;");
        }
        shop.append("box=3:0:40001:2:0:0:0:0:0;box=4:4:110000:0:0:0:0:0;character=0:1;");
        Path save = work.resolve("friend-shop.txt");
        Files.writeString(save, shop.toString());
        String[] common = {"--save", save.toString(), "--lang", "en", "--screen", "1280x720",
            "--server-dir", server.toString()};

        Run look = ok("friends-look", concat(common, "--seconds", "6", "--dump-tree", "5.5"));
        List<String> home = at(look.log, "5.50");
        String friendButton = buttonAt(home, "image/ui/cafe/menu_friend.png");
        String homeButton = anyItemAt(home, 9, "image/ui/cafe/bottom_mycafe.png");
        String title = labelAt(home, "MyCafe");
        check(friendButton != null && homeButton != null && title != null,
                "the friend and home buttons and the title in the dump:\n" + String.join("\n", home));
        if (friendButton == null || homeButton == null || title == null) return;

        Path panelTaps = work.resolve("friends-panel-taps.txt");
        Files.writeString(panelTaps, "6 " + friendButton + "\n");
        Run panel = ok("friends-panel", concat(common, "--seconds", "6.5", "--taps",
                panelTaps.toString(), "--dump-tree", "6.4"));
        List<String> slots = at(panel.log, "6.40");
        String ana = itemAt(slots, 3, "image/ui/cafe/add_friend.png");
        String bo = itemAt(slots, 4, "image/ui/cafe/add_friend.png");
        for (String text : List.of("Lv.80", "Lv.30", "Lv.12", "Ana", "Bo", "1/1")) {
            check(slots.stream().anyMatch(l -> l.contains(" label ") && l.contains("visible=1")
                    && l.endsWith("text=\"" + text + "\"")), "the panel shows " + text + ":\n"
                    + String.join("\n", slots));
        }
        check(ana != null && bo != null, "the slots of Ana and Bo in the dump");
        if (ana == null || bo == null) return;

        Path taps = work.resolve("friends-taps.txt");
        Files.writeString(taps, "6 " + friendButton + "\n6.5 " + ana + "\n9.5 " + friendButton
                + "\n10 " + bo + "\n13 " + homeButton + "\n");
        Run run = ok("friend_visit", concat(common, "--seconds", "16", "--taps", taps.toString(),
                "--dump-tree", "9,12.5,15.5"));
        List<String> lines = withoutNodes(run.log);
        check(lines.stream().anyMatch(l -> l.matches("[0-9.]+ java visitFriend 2001")),
                "the visit to Ana asked for");
        check(lines.stream().anyMatch(l -> l.matches("[0-9.]+ native nativeSetFriendData "
                + "friend_id=2001;login_session=0;.*")), "Ana's shop handed over");
        check(lines.stream().anyMatch(l -> l.matches("[0-9.]+ java visitFriend 2002")),
                "the visit to Bo asked for from Ana's shop");
        check(lines.stream().anyMatch(l -> l.matches("1[3-4]\\.[0-9]+ java loadSocialData .*")),
                "the way home asked for the social text");

        String[][] shown = {{"9.00", "Ana"}, {"12.50", "Bo"}, {"15.50", "MyCafe"}};
        for (String[] at : shown) {
            List<String> tree = at(run.log, at[0]);
            String where = " x=" + title.split(" ")[0] + " y=" + title.split(" ")[1] + " ";
            check(tree.stream().anyMatch(l -> l.contains(" label ") && l.contains(where)
                    && l.endsWith("text=\"" + at[1] + "\"")), at[0] + ": the title " + at[1]
                    + ":\n" + String.join("\n", tree));
            boolean visiting = !at[1].equals("MyCafe");
            check(tree.stream().anyMatch(l -> l.contains(" tag=9 ") && l.contains("visible=1")
                    && l.contains("bottom_mycafe.png")) == visiting, at[0] + ": the home button");
            check(hasTag(tree, 50000) == visiting, at[0] + ": the friend's kiosk");
            check(hasTag(tree, 110000) != visiting, at[0] + ": the own floor decoration");
        }
        List<String> anas = at(run.log, "9.00");
        check(anas.stream().filter(l -> l.contains(" tag=30000 ") && l.contains("visible=1")).count() == 2,
                "Ana's two ovens on the floor");
    }

    // A friend with a finished oven, visited from the panel on a fixed clock: the first visit
    // of the day shows the counters and drops three bubbles and writes the friend's entry to
    // the settings file; later visits the same day change neither and drop nothing. A tap on
    // the oven offers it, and the eat button sends the request that the host answers with
    // its row's success, or with the token of --social-result.
    private static void socialRequest() throws Exception {
        Path server = work.resolve("server-social");
        Path friends = server.resolve("friends");
        Files.createDirectories(friends);
        Files.writeString(friends.resolve("list.txt"), "friend_list=2101|30|Ana|;");
        Files.writeString(friends.resolve("2101.txt"), "friend_id=2101;login_session=0;is_friend=1;"
                + "macAddress=02:00:00:00:21:01;level=30;exp=10;profileImgUrl=;cafeName=Ana's;"
                + "mapSizeX=7;mapSizeY=7;foodPoint=50;decoPoint=20;timeStamp=0;door=1:130000;"
                + plainFloor(7) + "box=5:0:30000:2:3:0:10003:0:11;box=3:3:10001:2:0:0:0:0;");
        Path save = work.resolve("social-shop.txt");
        Files.writeString(save, "level=3;exp=0;mapSizeX=6;mapSizeY=6;action=8;actionLimit=10;"
                + "actionTime=95;coin=31250;cash=5;tutorialStep=0;foodPoint=42;decoPoint=30;"
                + "cafeName=MyCafe;timeStamp=1767441600;door=1:130000;" + plainFloor(6));
        Path writable = work.resolve("social-writable");
        // The clock starts a minute after the save, so every run visits on the same day.
        String[] common = {"--save", save.toString(), "--lang", "en", "--screen", "1280x720",
            "--server-dir", server.toString(), "--away", "60", "--writable", writable.toString()};

        Run look = ok("social-look", concat(common, "--seconds", "6", "--dump-tree", "5.5"));
        String friendButton = buttonAt(at(look.log, "5.50"), "image/ui/cafe/menu_friend.png");
        check(friendButton != null, "the friend button in the dump");
        if (friendButton == null) return;
        Path panelTaps = work.resolve("social-panel-taps.txt");
        Files.writeString(panelTaps, "6 " + friendButton + "\n");
        Run panel = ok("social-panel", concat(common, "--seconds", "6.5", "--taps",
                panelTaps.toString(), "--dump-tree", "6.4"));
        String ana = anyItemAt(at(panel.log, "6.40"), 3, "image/ui/cafe/add_friend.png");
        check(ana != null, "Ana's slot in the dump");
        if (ana == null) return;
        String visitTaps = "6 " + friendButton + "\n6.5 " + ana + "\n";

        // The first visit of the day, and two more the same day.
        String entry = "mid=02-00-00-00-21-01:1:1:2;";
        Path settings = writable.resolve("settings.xml");
        String oven = null;
        for (int visit = 1; visit <= 3; visit++) {
            Path taps = work.resolve("social-visit-taps.txt");
            Files.writeString(taps, visitTaps);
            Run run = ok("social-visit-" + visit, concat(common, "--seconds", "10", "--taps",
                    taps.toString(), "--dump-tree", "9.5"));
            List<String> tree = at(run.log, "9.50");
            for (String text : List.of("x1", "x2")) {
                check(tree.stream().anyMatch(l -> l.contains(" label ") && l.contains("visible=1")
                        && l.endsWith("text=\"" + text + "\"")), visit + ": the counter " + text);
            }
            long bubbles = tree.stream().filter(l -> l.contains("visible=1")
                    && (l.contains("image=\"image/ui/cafe/light_lv.png\"")
                            || l.contains("image=\"image/ui/cafe/light_coin.png\""))).count();
            check(bubbles == (visit == 1 ? 3 : 0), visit + ": bubbles on the floor, " + bubbles);
            String record = Files.exists(settings)
                    ? Files.readString(settings, StandardCharsets.UTF_8) : "";
            check(record.contains(";social=40:15;" + entry) && record.indexOf(entry)
                    == record.lastIndexOf(entry), visit + ": the day record with Ana's entry once:\n"
                    + record);
            oven = tapPoint(run, "9.50", 30000);
        }

        // The oven offers its dish; the eat button asks the server, which answers.
        Path offerTaps = work.resolve("social-offer-taps.txt");
        Files.writeString(offerTaps, visitTaps + "9.6 " + oven + "\n");
        Run offer = ok("social-offer", concat(common, "--seconds", "10.5", "--taps",
                offerTaps.toString(), "--dump-tree", "10.4"));
        String eat = buttonAt(at(offer.log, "10.40"), "image/en/social_bt_eat.png");
        check(eat != null, "the eat button in the dump");
        if (eat == null) return;
        Path eatTaps = work.resolve("social-eat-taps.txt");
        Files.writeString(eatTaps, visitTaps + "9.6 " + oven + "\n10.6 " + eat + "\n");
        String[][] answers = {{"steal_success"}, {"steal_login", "--social-result", "steal_login"}};
        for (String[] a : answers) {
            // Each answer on a day of its own: a theft that succeeded uses up the friend's.
            String[] fresh = common.clone();
            fresh[fresh.length - 1] = work.resolve("social-writable-" + a[0]).toString();
            String[] args = concat(fresh, "--seconds", "12", "--taps", eatTaps.toString());
            if (a.length > 1) args = concat(args, a[1], a[2]);
            Run run = ok("social-eat-" + a[0], args);
            List<String> untimed = withoutNodes(run.log).stream()
                    .map(l -> l.substring(l.indexOf(' ') + 1)).toList();
            inOrder(untimed, List.of("java playActivity 1",
                    "java social_action 2101::11::2::30000::0::",
                    "native nativeSetSocialActionResult " + a[0]), "the eat request, " + a[0]);
        }
        Run refused = host("social-bad-token", concat(common, "--social-result", "stolen"));
        check(refused.status == 2 && refused.err.contains("--social-result"),
                "an unknown token is refused: " + refused.err);
    }

    // The server folder's social records on both ends: an application for the kiosk of
    // serial 3 opens at the start, accepting it puts the part-timer on the kiosk and takes the
    // record out of social.txt, so a second run shows it no more. In a friend's shop an eaten
    // dish pays its coins at home once; a defended one shows the defense picture.
    private static void socialResults() throws Exception {
        String shop = playedShop().replace("totalSeq=2;", "box=0:2:50000:2:2:0:0:0:3;totalSeq=3;");
        check(shop.contains("totalSeq=3;"), "the played shop's serial record");
        Path save = work.resolve("social-results.txt");
        Files.writeString(save, shop);
        String application = "social_box=3|0|50000|0|2301|@SERVER@/tamberlodge_v2/profile/mina.jpg|Ana;";
        Path server = work.resolve("social-results-server");
        // Besides the application, a record of Ana's of another kind about the same serial,
        // and Bo's, which name nothing of the shop: the game shows neither.
        String others = "social_box=3|2|50000|0|2301||Ana;social_box=99|0|50000|0|2302||Bo;";
        socialServer(server, application + "\n" + others + "\n");
        String[] start = {"--save", save.toString(), "--screen", "1280x720", "--server-dir",
            server.toString()};

        Run look = ok("social-results-look", concat(start, "--seconds", "6", "--dump-tree", "5.5"));
        String accept = itemAt(at(look.log, "5.50"), 3, "image/ko/apply_accept.png");
        check(accept != null && shownInTree(at(look.log, "5.50"), itemIndex(at(look.log, "5.50"),
                        "image/ko/apply_accept.png")),
                "the application opens at the start:\n" + String.join("\n", at(look.log, "5.50")));
        check(!partTimerShown(at(look.log, "5.50")), "no part-timer on the kiosk yet");
        if (accept == null) return;

        Path taps = work.resolve("social-results-accept.txt");
        Files.writeString(taps, "6 " + accept + "\n");
        Run run = ok("social-results-accept", concat(start, "--seconds", "9", "--taps",
                taps.toString(), "--dump-tree", "8.5"));
        List<String> untimed = withoutNodes(run.log).stream()
                .map(l -> l.substring(l.indexOf(' ') + 1)).toList();
        inOrder(untimed, List.of("java social_action 2301::3::0::50000::1::",
                "native nativeSetSocialActionResult accept_success"), "the accept request");
        check(partTimerShown(at(run.log, "8.50")), "the kiosk shows its part-timer");
        List<String> later = handedAfter(run, 6);
        String next = later.isEmpty() ? "" : later.get(0);
        check(next.contains("box=0:2:50000:2:5:"), "the next save holds the kiosk at work: " + next);
        check(Files.readString(server.resolve("social.txt")).equals("\n" + others + "\n"),
                "the answered record is gone from social.txt, the others stay: "
                        + Files.readString(server.resolve("social.txt")));

        Run again = ok("social-results-again", concat(start, "--seconds", "6", "--dump-tree", "5.5"));
        check(again.events("native").stream().anyMatch(
                        l -> l.contains(" nativeLoadData ")
                                && l.endsWith("friend_list=2301|30|Ana|;" + others)),
                "loadData hands the save, the friends and the records left");
        List<String> tree = at(again.log, "5.50");
        int shown = itemIndex(tree, "image/ko/apply_accept.png");
        check(shown < 0 || !shownInTree(tree, shown), "the answered news shows no more");

        // A visit to Ana: the oven offers its dish, the eat button asks, OK takes the coins
        // and the home button brings them home.
        String[][] way = {
            {"6.00", "12", "image/ui/cafe/menu_friend.png"},
            {"6.50", "3", "image/ui/cafe/add_friend.png"},
            {"9.50", "oven", ""},
            {"10.50", "1", "image/ko/social_bt_eat.png"},
            {"11.50", "2", "image/ko/popup_bt_ok.png"},
            {"12.50", "9", "image/ui/cafe/bottom_mycafe.png"},
        };
        List<String> visitTaps = new ArrayList<>();
        for (String[] step : way) {
            Run before = socialRun("social-results-visit-" + visitTaps.size(), start, visitTaps, step[0]);
            tree = at(before.log, step[0]);
            String button = step[1].equals("oven") ? tapPoint(before, step[0], 30001)
                                                  : itemAt(tree, Integer.parseInt(step[1]), step[2]);
            check(button != null, step[0] + ": " + step[2] + ":\n" + String.join("\n", tree));
            if (button == null) return;
            if (step[0].equals("11.50")) {
                check(tree.stream().anyMatch(l -> l.contains(" label ") && l.contains("visible=1")
                        && l.endsWith("text=\"17\"")), "the popup shows the 17 coins eaten");
            }
            visitTaps.add(step[0] + " " + button);
        }
        Run visit = socialRun("social-results-visit", start, visitTaps, "12.40,16.00");
        List<String> lines = withoutNodes(visit.log).stream()
                .map(l -> l.substring(l.indexOf(' ') + 1)).toList();
        inOrder(lines, List.of("java social_action 2301::11::2::30001::0::",
                "native nativeSetSocialActionResult steal_success", "java loadSocialData loadSocialData",
                "native nativeSetLoadSocialData friend_list=2301|30|Ana|;" + others,
                "native nativeSetSyncSocialData " + others),
                "the eat request and the way home");
        check(dishShown(at(visit.log, "12.40"), "image/ui/etc/smile.png"),
                "OK turns the dish into the smile");
        List<String> atHome = handedAfter(visit, 12.5);
        List<String> beforeVisit = handedOver(visit).stream()
                .filter(t -> !atHome.contains(t)).toList();
        check(!atHome.isEmpty() && !beforeVisit.isEmpty()
                        && figure(atHome.get(0), "coin") == figure(last(beforeVisit), "coin") + 17,
                "the first save at home holds the 17 coins eaten");
        check(atHome.stream().allMatch(t -> figure(t, "coin") == figure(atHome.get(0), "coin")),
                "and they arrive once");

        List<String> defended = new ArrayList<>(visitTaps.subList(0, 4));
        Run defense = socialRun("social-results-defense",
                concat(start, "--social-result", "steal_defense"), defended, "11.50");
        check(dishShown(at(defense.log, "11.50"), "image/ui/etc/defense.png"),
                "a defended dish shows the defense picture");

        // A server folder without social.txt gets the samples, their picture addresses the
        // server's own.
        sampleNews = true;
        Path fresh = work.resolve("social-results-samples");
        Run seeded = ok("social-results-samples", "--save", save.toString(), "--seconds", "3",
                "--server-dir", fresh.toString());
        check(Files.readString(fresh.resolve("social.txt"))
                        .equals(Files.readString(project("assets/server/social.txt"))),
                "social.txt seeded from the samples");
        check(seeded.events("native").stream().anyMatch(l -> l.contains(" nativeLoadData ")
                        && l.contains(";social_box=3|0|50000|0|1000002|http://127.0.0.1:")
                        && l.endsWith("|Sora;")),
                "loadData hands the samples after the friends: " + seeded.events("native"));
    }

    private static Run socialRun(String name, String[] start, List<String> taps, String seconds)
            throws Exception {
        Path tapFile = work.resolve(name + "-taps.txt");
        Files.writeString(tapFile, String.join("\n", taps) + "\n");
        String[] times = seconds.split(",");
        double end = Double.parseDouble(times[times.length - 1]) + 0.5;
        return ok(name, concat(start, "--taps", tapFile.toString(), "--seconds",
                String.valueOf(end), "--dump-tree", seconds));
    }

    // The friend's oven shows this picture as its dish.
    private static boolean dishShown(List<String> tree, String image) {
        for (int i = 0; i < tree.size(); i++) {
            if (tree.get(i).contains("image=\"" + image + "\"") && shownInTree(tree, i)) return true;
        }
        return false;
    }

    // A server folder with one friend, Ana, whose oven holds a batch of cake 2, and these
    // social records.
    private static void socialServer(Path server, String records) throws IOException {
        Path friends = server.resolve("friends");
        Files.createDirectories(friends);
        Files.writeString(friends.resolve("list.txt"), "friend_list=2301|30|Ana|;");
        Files.writeString(friends.resolve("2301.txt"), "friend_id=2301;login_session=0;is_friend=1;"
                + "macAddress=02:00:00:00:23:01;level=30;exp=10;profileImgUrl=;cafeName=Ana's;"
                + "mapSizeX=7;mapSizeY=7;foodPoint=50;decoPoint=20;timeStamp=0;door=1:130000;"
                + plainFloor(7) + "box=5:0:30001:2:3:0:10002:0:11;box=3:3:10001:2:0:0:0:0;");
        Files.writeString(server.resolve("social.txt"), records);
    }

    // The index in a dump of the first item showing this picture, -1 for none.
    private static int itemIndex(List<String> tree, String image) {
        for (int i = 0; i < tree.size(); i++) {
            if (tree.get(i).contains(" item ") && tree.get(i).contains("image=\"" + image + "\"")) {
                return i;
            }
        }
        return -1;
    }

    // The kiosk's part-timer frame on screen: a shown child of the kiosk's sprite.
    private static boolean partTimerShown(List<String> tree) {
        Pattern node = Pattern.compile("^\\S+ node (\\d+) ");
        for (int i = 0; i < tree.size(); i++) {
            Matcher kiosk = node.matcher(tree.get(i));
            if (!kiosk.find() || !tree.get(i).contains(" tag=50000 ")) continue;
            int depth = Integer.parseInt(kiosk.group(1));
            for (int j = i + 1; j < tree.size(); j++) {
                Matcher child = node.matcher(tree.get(j));
                if (!child.find() || Integer.parseInt(child.group(1)) <= depth) break;
                if (Integer.parseInt(child.group(1)) == depth + 1
                        && tree.get(j).contains("image=\"image/ui/popup/profile_1_74.jpg\"")) {
                    return shownInTree(tree, j);
                }
            }
        }
        return false;
    }

    /** The texts the game handed over after this game time, in order. */
    private static List<String> handedAfter(Run run, double seconds) {
        List<String> out = new ArrayList<>();
        for (String line : run.events("java")) {
            Matcher m = Pattern.compile("[0-9.]+ java (?:setData|syncData) (.*)").matcher(line);
            if (m.matches() && time(line) > seconds) out.add(m.group(1));
        }
        return out;
    }

    // The floor records of a square shop of this side, all of the plain tile.
    private static String plainFloor(int side) {
        StringBuilder floor = new StringBuilder();
        for (int y = 0; y < side; y++) {
            for (int x = 0; x < side; x++) floor.append("floor=" + x + ":" + y + ":100003;");
        }
        return floor.toString();
    }

    // The tap point of a menu item with this tag and picture in a dump, shown or not.
    private static String anyItemAt(List<String> log, int tag, String image) {
        return pointAt(log, Pattern.compile(" item z=\\S+ tag=" + tag
                + " x=(-?[0-9.]+) y=(-?[0-9.]+) .*image=\"" + Pattern.quote(image) + "\".*"));
    }

    // Where a label with this text stands in a dump.
    private static String labelAt(List<String> log, String text) {
        return pointAt(log, Pattern.compile(" label .* x=(-?[0-9.]+) y=(-?[0-9.]+) .*text=\""
                + Pattern.quote(text) + "\""));
    }

    private static boolean hasTag(List<String> tree, int tag) {
        return tree.stream().anyMatch(l -> l.contains(" tag=" + tag + " ") && l.contains("visible=1"));
    }

    private static String buttonAt(List<String> log, String image) {
        return pointAt(log, Pattern.compile(" item .* x=(-?[0-9.]+) y=(-?[0-9.]+) .*image=\""
                + Pattern.quote(image) + "\".*"));
    }

    // "X Y" of the first line the pattern finds, its two groups, preferring a node on screen
    // to one in a hidden popup that a later tap opens; null when none.
    private static String pointAt(List<String> log, Pattern p) {
        String hidden = null;
        for (int i = 0; i < log.size(); i++) {
            Matcher m = p.matcher(log.get(i));
            if (!m.find()) continue;
            String point = m.group(1) + " " + m.group(2);
            if (shownInTree(log, i)) return point;
            if (hidden == null) hidden = point;
        }
        return hidden;
    }

    private static final Pattern DUMP_NODE =
            Pattern.compile("^\\S+ node (\\d+) \\S+ z=(-?\\d+) .* visible=([01])");

    // A node line is on screen when it and every parent are visible. The dump writes a
    // node's children below z 0 before it and the others after it, one depth deeper.
    private static boolean shownInTree(List<String> log, int index) {
        Matcher m = DUMP_NODE.matcher(log.get(index));
        if (!m.find()) return true;
        if (m.group(3).equals("0")) return false;
        int depth = Integer.parseInt(m.group(1));
        if (depth == 0) return true;
        int step = Integer.parseInt(m.group(2)) < 0 ? 1 : -1;
        for (int j = index + step; j >= 0 && j < log.size(); j += step) {
            Matcher parent = DUMP_NODE.matcher(log.get(j));
            if (!parent.find()) continue;
            int d = Integer.parseInt(parent.group(1));
            if (d < depth) return d == depth - 1 && shownInTree(log, j);
        }
        return true;
    }

    private static void removeTree(Path dir) throws IOException {
        try (Stream<Path> all = Files.walk(dir)) {
            for (Path p : all.sorted(Comparator.reverseOrder()).toList()) {
                p.toFile().setWritable(true);
                Files.deleteIfExists(p);
            }
        }
    }
}
