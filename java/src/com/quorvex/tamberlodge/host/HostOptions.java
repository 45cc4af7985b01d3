// The host's command line: what scripts and tests rely on. Parsing only checks the shape of
// each value; files and folders are looked at later, before anything is written.
package com.quorvex.tamberlodge.host;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

final class HostOptions {
    static final String DEFAULT_ODDS = "10:10:10:10:10:10:10:10:10:10";
    static final String NO_ODDS = "none";
    static final String USAGE = String.join("\n",
            "Usage: tl_host [options]",
            "Runs the game as the phone app would: the library, its Java side and a game server",
            "on 127.0.0.1 serving the update path from the project's assets. ./run.sh builds it",
            "and hands its options here.",
            "",
            "  --screen WxH           drawing surface in pixels (default 960x640)",
            "  --lang ko|en           device language (default ko)",
            "  --server-dir DIR       local game-server folder, kept between runs; the save the",
            "                         game hands over is kept there (default out/server)",
            "  --save FILE            start from the save text in FILE instead of the kept one",
            "  --new-player           start as a new player (\"no_data\"), whatever is kept",
            "  --away SECONDS         the game's clock starts SECONDS after the \"timeStamp\" of",
            "                         the save the run starts from (kept or --save), so the",
            "                         time away is caught up and every run from it starts alike",
            "  --seed N               seeds the game's random draws (an integer, default 1)",
            "  --new-member           a member not yet registered, who passes the start and",
            "                         agreement views (tap them, see --taps)",
            "  --seconds N            game time to run, in seconds, made up to whole 0.05 s",
            "                         frames (default 60)",
            "  --realtime             run at wall-clock speed; otherwise virtual time, as fast as",
            "                         the machine can, with the game's clock following it",
            "  --taps FILE            one tap per line \"SECONDS X Y\": game time, then the point",
            "                         (origin bottom left, as the scene places its nodes); or a",
            "                         drag \"SECONDS X Y X2 Y2 DURATION\": the finger goes down",
            "                         at X Y, moves every frame along the line to X2 Y2, there",
            "                         after DURATION seconds, and lifts on the next frame; or",
            "                         \"SECONDS text TEXT\": TEXT, the rest of the line (UTF-8),",
            "                         replaces the text of the field the on-screen keyboard is",
            "                         open for, as typed after clearing it (no field: nothing)",
            "  --answers FILE         Java's unasked answers, one per line \"SECONDS NATIVE",
            "                         VALUE\": game time, one of the natives the game's tick polls",
            "                         (nativeSetCash, nativeSetCashBonus, nativeSetCoinBonus,",
            "                         nativeSetItemBonus, nativeSetInviteResult: VALUE a decimal",
            "                         integer; nativeQvmUploadedProfileImgUrl,",
            "                         nativeRouletteValance, nativeSetSocialActionResult,",
            "                         nativeSetSyncSocialData, nativeSetLoadSocialData,",
            "                         nativeSetFriendData, nativeSetSyncFriendList: VALUE the",
            "                         rest of the line as it stands), posted before the first",
            "                         frame at or after SECONDS",
            "  --social-result TOKEN  answer every social action request with TOKEN, one of",
            "                         the game's fourteen result tokens (steal_login,",
            "                         steal_defense, restore_login, apply_fail, present_fail,",
            "                         present_check_fail and the successes); by default each",
            "                         request gets the success of its kind and step",
            "  --roulette-odds TEXT   the roulette odds posted at start through",
            "                         nativeRouletteValance, as the server sends them: ten",
            "                         percentages separated by ':' (default " + DEFAULT_ODDS + ");",
            "                         \"none\" posts none",
            "  --payments ok|cancel   answer every payment (doPayment N, own or gift) with the",
            "                         Topaz its package grants (ok), or as refused, -1 (cancel,",
            "                         the default)",
            "  --topaz-packages A:B:C:D:E:F",
            "                         the six Topaz package amounts posted at start, largest",
            "                         first (default " + AppJavaSide.TOPAZ_PACKAGES + "); with",
            "                         --payments ok, doPayment N is answered with the amount in",
            "                         the place N holds in the default list",
            "  --picker-photo         the image picker uploads the photo the server keeps,",
            "                         answering with its address .../profile/photo_74.jpg",
            "                         (photo_74.jpg and photo_150.jpg in the server folder's",
            "                         pictures/) instead of \"cancel\"",
            "  --port N               port of the game server (default: a free one)",
            "  --writable DIR         the app's writable folder (default: a fresh temporary",
            "                         folder, removed at the end)",
            "  --save-out FILE        write the last save text the game handed over to FILE",
            "  --log FILE             event log, written line by line (default: standard output)",
            "  --dump-tree S[,S...]   the scene tree into the log at these game times",
            "  --snapshot S[,S...]    a picture of the screen at these game times, as",
            "                         snapshot-SSS.SSs.png (game time of the frame); the end of",
            "                         the run is always saved, as end.png",
            "  --snapshot-dir DIR     where the pictures go (default out/snapshots)",
            "  --help                 this text",
            "",
            "Log lines:",
            "  SECONDS java METHOD ARG     a request of the game to the Java side",
            "  SECONDS native NAME VALUE   an answer the host posts to the game",
            "  SECONDS bar PERCENT TEXT    the loading bar and its label, when they change",
            "  SECONDS node DEPTH KIND z=Z tag=T x=X y=Y visible=0|1 [image=\"PATH\"] [text=\"TEXT\"]",
            "                              one node of a tree dump, in drawing order",
            "  SECONDS snapshot PATH       a picture of the screen, written to PATH",
            "  SECONDS save SHA256 BYTES   the last line: the SHA-256 and byte count of the last",
            "                              save text handed over (\"none 0\" for none)",
            "Line breaks and backslashes in ARG, VALUE and TEXT are written \\n and \\\\.",
            "");

    /** Bad input: the message is for the person at the keyboard. */
    static final class UsageException extends Exception {
        private static final long serialVersionUID = 1L;

        UsageException(String message) {
            super(message);
        }
    }

    static final int MAX_SIDE = 16384;
    private static final Pattern SCREEN = Pattern.compile("([0-9]{1,5})x([0-9]{1,5})");
    // Six amounts of one to nine digits, so each fits the game's int.
    private static final Pattern TOPAZ_PACKAGES =
            Pattern.compile("[0-9]{1,9}(:[0-9]{1,9}){5}");

    boolean help;
    int width = 960;
    int height = 640;
    String lang = "ko";
    Path serverDir;  // null: the default under the project
    Path save;
    boolean newPlayer;
    boolean newMember;
    double away = Double.NaN;  // NaN: the clock starts at the wall clock
    long seed = 1;
    String socialResult;  // null: each social request gets its own success
    double seconds = 60;
    boolean realtime;
    boolean pickerPhoto;
    Path taps;
    Path answers;
    String rouletteOdds = DEFAULT_ODDS;  // null: none posted
    boolean payments;  // false: every payment refused
    String topazPackages = AppJavaSide.TOPAZ_PACKAGES;
    int port;  // 0: a free one
    Path writable;  // null: a fresh temporary folder
    Path saveOut;
    Path log;  // null: standard output
    List<Double> dumpTimes = Collections.emptyList();
    List<Double> snapshotTimes = Collections.emptyList();
    Path snapshotDir;  // null: the default under the project

    static HostOptions parse(String[] args) throws UsageException {
        HostOptions o = new HostOptions();
        for (int i = 0; i < args.length; i++) {
            String arg = args[i];
            switch (arg) {
                case "--help":
                case "-h":
                    o.help = true;
                    break;
                case "--new-player":
                    o.newPlayer = true;
                    break;
                case "--new-member":
                    o.newMember = true;
                    break;
                case "--realtime":
                    o.realtime = true;
                    break;
                case "--picker-photo":
                    o.pickerPhoto = true;
                    break;
                case "--screen": {
                    String v = value(args, ++i, arg);
                    Matcher m = SCREEN.matcher(v);
                    if (!m.matches()) {
                        throw new UsageException("--screen takes WIDTHxHEIGHT, such as 960x640; got \""
                                + v + "\"");
                    }
                    o.width = side(m.group(1), v);
                    o.height = side(m.group(2), v);
                    break;
                }
                case "--lang": {
                    String v = value(args, ++i, arg);
                    if (!v.equals("ko") && !v.equals("en")) {
                        throw new UsageException("--lang takes ko or en; got \"" + v + "\"");
                    }
                    o.lang = v;
                    break;
                }
                case "--server-dir":
                    o.serverDir = path(value(args, ++i, arg));
                    break;
                case "--save":
                    o.save = path(value(args, ++i, arg));
                    break;
                case "--away": {
                    String v = value(args, ++i, arg);
                    o.away = number(v);
                    if (Double.isNaN(o.away) || o.away > 1e9) {
                        throw new UsageException("--away takes a number of seconds from 0; got \""
                                + v + "\"");
                    }
                    break;
                }
                case "--seed": {
                    String v = value(args, ++i, arg);
                    if (!v.matches("-?[0-9]{1,18}")) {
                        throw new UsageException("--seed takes an integer; got \"" + v + "\"");
                    }
                    o.seed = Long.parseLong(v);
                    break;
                }
                case "--social-result": {
                    String v = value(args, ++i, arg);
                    if (!AppJavaSide.SOCIAL_TOKENS.contains(v)) {
                        throw new UsageException("--social-result takes one of the social result"
                                + " tokens, such as steal_login; got \"" + v + "\"");
                    }
                    o.socialResult = v;
                    break;
                }
                case "--seconds": {
                    String v = value(args, ++i, arg);
                    o.seconds = number(v);
                    if (Double.isNaN(o.seconds) || o.seconds < 0 || o.seconds > 1e7) {
                        throw new UsageException("--seconds takes a number of seconds from 0; got \""
                                + v + "\"");
                    }
                    break;
                }
                case "--taps":
                    o.taps = path(value(args, ++i, arg));
                    break;
                case "--answers":
                    o.answers = path(value(args, ++i, arg));
                    break;
                case "--roulette-odds": {
                    String v = value(args, ++i, arg);
                    if (v.isEmpty() || v.indexOf('\n') >= 0 || v.indexOf('\r') >= 0) {
                        throw new UsageException("--roulette-odds takes the odds on one line, such as "
                                + DEFAULT_ODDS + ", or " + NO_ODDS);
                    }
                    o.rouletteOdds = v.equals(NO_ODDS) ? null : v;
                    break;
                }
                case "--payments": {
                    String v = value(args, ++i, arg);
                    if (!v.equals("ok") && !v.equals("cancel")) {
                        throw new UsageException("--payments takes ok or cancel; got \"" + v + "\"");
                    }
                    o.payments = v.equals("ok");
                    break;
                }
                case "--topaz-packages": {
                    String v = value(args, ++i, arg);
                    if (!TOPAZ_PACKAGES.matcher(v).matches()) {
                        throw new UsageException("--topaz-packages takes six amounts separated by"
                                + " ':', such as " + AppJavaSide.TOPAZ_PACKAGES + "; got \"" + v
                                + "\"");
                    }
                    o.topazPackages = v;
                    break;
                }
                case "--port": {
                    String v = value(args, ++i, arg);
                    int p = v.matches("[0-9]{1,5}") ? Integer.parseInt(v) : -1;
                    if (p < 1 || p > 65535) {
                        throw new UsageException("--port takes a port from 1 to 65535; got \"" + v
                                + "\"");
                    }
                    o.port = p;
                    break;
                }
                case "--writable":
                    o.writable = path(value(args, ++i, arg));
                    break;
                case "--save-out":
                    o.saveOut = path(value(args, ++i, arg));
                    break;
                case "--log":
                    o.log = path(value(args, ++i, arg));
                    break;
                case "--dump-tree":
                    o.dumpTimes = times(value(args, ++i, arg), arg);
                    break;
                case "--snapshot":
                    o.snapshotTimes = times(value(args, ++i, arg), arg);
                    break;
                case "--snapshot-dir":
                    o.snapshotDir = path(value(args, ++i, arg));
                    break;
                default:
                    if (arg.startsWith("-")) {
                        throw new UsageException("unknown option \"" + arg + "\"");
                    }
                    throw new UsageException("unexpected argument \"" + arg + "\"");
            }
        }
        if (o.help) return o;
        if (o.save != null && o.newPlayer) {
            throw new UsageException("--save and --new-player cannot be combined");
        }
        if (!Double.isNaN(o.away) && o.newPlayer) {
            throw new UsageException("--away needs a save to start from; a new player has none");
        }
        withinRun(o.dumpTimes, "--dump-tree", o.seconds);
        withinRun(o.snapshotTimes, "--snapshot", o.seconds);
        return o;
    }

    private static String value(String[] args, int i, String option) throws UsageException {
        if (i >= args.length) throw new UsageException(option + " needs a value");
        return args[i];
    }

    private static Path path(String v) throws UsageException {
        if (v.isEmpty()) throw new UsageException("an empty path was given");
        try {
            return Path.of(v).toAbsolutePath().normalize();
        } catch (RuntimeException e) {
            throw new UsageException("not a usable path: \"" + v + "\"");
        }
    }

    private static int side(String digits, String whole) throws UsageException {
        int n = Integer.parseInt(digits);
        if (n < 1 || n > MAX_SIDE) {
            throw new UsageException("--screen sides must be 1 to " + MAX_SIDE + " pixels; got \""
                    + whole + "\"");
        }
        return n;
    }

    /** A plain decimal number ("2", "0.5"); NaN for anything else. */
    static double number(String v) {
        if (!v.matches("[0-9]+(\\.[0-9]+)?|\\.[0-9]+")) return Double.NaN;
        return Double.parseDouble(v);
    }

    private static void withinRun(List<Double> times, String option, double seconds)
            throws UsageException {
        for (double t : times) {
            if (t > seconds + 1e-9) {
                throw new UsageException(option + " time " + HostLog.number(t)
                        + " is past the end of the run (--seconds " + HostLog.number(seconds)
                        + ")");
            }
        }
    }

    private static List<Double> times(String v, String option) throws UsageException {
        List<Double> list = new ArrayList<>();
        for (String piece : v.split(",", -1)) {
            double t = number(piece.trim());
            if (Double.isNaN(t)) {
                throw new UsageException(option + " takes game times in seconds, separated by"
                        + " commas; got \"" + v + "\"");
            }
            list.add(t);
        }
        Collections.sort(list);
        return list;
    }
}
