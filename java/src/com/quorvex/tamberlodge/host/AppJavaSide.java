// What the phone app's Java part does for the game, played by the host: device facts, the
// member, versions and the update list at start, and an answer to each request. The game
// asks on fresh activity instances, so everything kept lives here, reached statically
// through the activity's request handler.
package com.quorvex.tamberlodge.host;

import com.quorvex.tamberlodge.qk.TamberLodgeQK;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.List;
import java.util.Set;
import java.util.function.Consumer;
import java.util.function.IntConsumer;

final class AppJavaSide implements TamberLodgeQK.RequestHandler {
    static final String NO_DATA = "no_data";
    static final String MEMBER_ID = "1000001";
    static final String NICKNAME = "tamber";
    static final String PHONE_NUMBER = "01012345678";
    static final String APP_VERSION = "1.0";
    static final String ITEM_VERSION = "1.0";
    static final String TOPAZ_PACKAGES = "1500:650:375:120:55:20";
    // A social request the server has no row for gets a word that is none of the game's
    // result tokens: it ends the wait and changes nothing.
    static final String SOCIAL_UNSERVED = "unserved";
    /** The fourteen result tokens the game acts on. */
    static final Set<String> SOCIAL_TOKENS = Set.of("steal_success", "steal_login",
            "steal_defense", "restore_success", "restore_login", "apply_success", "apply_fail",
            "accept_success", "refuse_success", "reward_success", "reward_check_success",
            "present_fail", "present_check_success", "present_check_fail");
    // The steps that answer a news entry: accept, refuse, confirm a job, take a gift.
    private static final Set<String> NEWS_STEPS = Set.of("1", "4", "5", "8");

    private final HostLog log;
    private final TamberLodgeQK activity = new TamberLodgeQK();
    private final String lang;
    private final boolean newMember;
    private final String startSave;
    private final Path keptSave;
    private final String rouletteOdds;  // null: none
    private String lastHandedSave;
    private boolean saveWriteFailed;
    private FriendFiles friends;
    private SocialFiles social;
    private String socialResult;  // null: each request gets its row's success
    private String topazPackages = TOPAZ_PACKAGES;
    private boolean paymentsPass;  // false: every payment is refused (-1)
    private boolean pickerPhoto;  // the image picker uploads the server's photo
    private String serverUrl = "";

    AppJavaSide(HostLog log, String lang, boolean newMember, String startSave, Path keptSave,
            String rouletteOdds) {
        this.log = log;
        this.lang = lang;
        this.newMember = newMember;
        this.startSave = startSave;
        this.keptSave = keptSave;
        this.rouletteOdds = rouletteOdds;
    }

    /** The friends the game server keeps; until they are given, no friend is served. */
    synchronized void serveFriends(FriendFiles friends) {
        this.friends = friends;
    }

    /** The social records the game server keeps; until they are given, there are none. */
    synchronized void serveSocialRecords(SocialFiles social) {
        this.social = social;
    }

    /**
     * The six package amounts posted at start, and whether a payment passes: a passed one is
     * answered with the Topaz its package grants, a gift as an own purchase.
     */
    synchronized void sellTopaz(String packages, boolean pass) {
        topazPackages = packages;
        paymentsPass = pass;
    }

    /**
     * The Topaz a payment of this package code grants: the amount at the code's place among
     * the default packages, taken from the posted list; -1, no purchase, for any other code.
     */
    static int granted(String code, String defaults, String posted) {
        List<String> places = List.of(defaults.split(":"));
        int place = places.indexOf(code);
        String[] amounts = posted.split(":");
        return place < 0 || place >= amounts.length ? -1 : Integer.parseInt(amounts[place]);
    }

    /** The image picker answers with the photo the server keeps instead of "cancel". */
    synchronized void answerImagePickerWithPhoto() {
        pickerPhoto = true;
    }

    /** Every social request is answered with this token from now on. */
    synchronized void answerSocialActionsWith(String token) {
        socialResult = token;
    }

    /**
     * The success of the request's row, by its kind and step (the third and fifth of its
     * "::" fields); a confirmation, step 5, of any kind.
     */
    static String socialSuccess(String request) {
        String[] fields = request.split("::", -1);
        if (fields.length < 5) return SOCIAL_UNSERVED;
        String kind = fields[2];
        String step = fields[4];
        if (step.equals("5")) return "reward_check_success";
        return switch (kind + "/" + step) {
            case "2/0" -> "steal_success";
            case "3/0" -> "restore_success";
            case "0/0" -> "apply_success";
            case "0/1" -> "accept_success";
            case "0/4" -> "refuse_success";
            case "0/3" -> "reward_success";
            case "4/8" -> "present_check_success";
            default -> SOCIAL_UNSERVED;
        };
    }

    /** Before the surface exists, as the app does while its activity starts. */
    synchronized void postStartup(String serverUrl, List<String> packs) {
        this.serverUrl = serverUrl;
        text("nativeSetDeviceId", "host-device-0001", activity::nativeSetDeviceId);
        text("nativeSetMacAddress", "02:00:00:00:00:01", activity::nativeSetMacAddress);
        text("nativeSetLang", lang, activity::nativeSetLang);
        text("nativeSetStoreInfo", "host", activity::nativeSetStoreInfo);
        text("nativeSetCurVersion", APP_VERSION, activity::nativeSetCurVersion);
        text("nativeSetNewVersion", APP_VERSION, activity::nativeSetNewVersion);
        text("nativeSetTopazData", topazPackages, activity::nativeSetTopazData);
        number("nativeSetNoticeNum", 0, activity::nativeSetNoticeNum);
        text("nativeSetUpdateVersion", ITEM_VERSION, activity::nativeSetUpdateVersion);
        text("nativeSetUpdateList", updateList(packs), activity::nativeSetUpdateList);
        text("nativeSetServerUrl", serverUrl, activity::nativeSetServerUrl);
        text("nativeSetPhoneNumber", PHONE_NUMBER, activity::nativeSetPhoneNumber);
        if (newMember) {
            text("nativeQvmIsAgreement", "0", activity::nativeQvmIsAgreement);
            text("nativeQvmIsAddress", "0", activity::nativeQvmIsAddress);
            text("nativeQvmStatus", "0", activity::nativeQvmStatus);
        } else {
            text("nativeQvmNickname", NICKNAME, activity::nativeQvmNickname);
            text("nativeQvmIsAgreement", "1", activity::nativeQvmIsAgreement);
            text("nativeQvmIsAddress", "1", activity::nativeQvmIsAddress);
            text("nativeQvmStatus", "1", activity::nativeQvmStatus);
        }
        // The server's odds; the game's tick takes them up once it runs.
        if (rouletteOdds != null) {
            text("nativeRouletteValance", rouletteOdds, activity::nativeRouletteValance);
        }
        // Last: the game waits for the member id before it looks at anything else.
        text("nativeQvmId", MEMBER_ID, activity::nativeQvmId);
    }

    /** Records of "version|file" joined by "*", one per pack. */
    static String updateList(List<String> packs) {
        StringBuilder list = new StringBuilder();
        for (String pack : packs) {
            if (list.length() > 0) list.append('*');
            list.append(ITEM_VERSION).append('|').append(pack);
        }
        return list.toString();
    }

    @Override
    public synchronized void onRequest(String method, String argument, boolean isInt) {
        log.event("java", method + " " + HostLog.escape(argument));
        switch (method) {
            case "setData":
            case "syncData":
                keep(argument);
                break;
            case "loadData":
                text("nativeLoadData", withServerRecords(startSave), activity::nativeLoadData);
                break;
            case "doPayment":
                number("nativeSetCash", paymentsPass ? granted(argument, TOPAZ_PACKAGES,
                        topazPackages) : -1, activity::nativeSetCash);
                break;
            case "visitFriend":
                text("nativeSetFriendData", orElse(friends == null ? null : friends.shop(argument),
                        "friend_data_fail"), activity::nativeSetFriendData);
                break;
            case "syncFriendList":
                text("nativeSetSyncFriendList", orElse(friendList(), "friend_list_fail"),
                        activity::nativeSetSyncFriendList);
                break;
            case "loadSocialData": {
                // The way home rebuilds the friend list and the part-timers from this text,
                // and the news from the same records in the sync.
                String records = socialRecords();
                String answer = joined(orElse(friendList(), ""), records);
                text("nativeSetLoadSocialData", answer.isEmpty() ? NO_DATA : answer,
                        activity::nativeSetLoadSocialData);
                if (!records.isEmpty()) {
                    text("nativeSetSyncSocialData", records, activity::nativeSetSyncSocialData);
                }
                break;
            }
            case "social_action":
                answerSocialAction(argument);
                break;
            case "inviteFriend":
                number("nativeSetInviteResult", -1, activity::nativeSetInviteResult);
                break;
            case "showImagePicker":
                text("nativeQvmUploadedProfileImgUrl",
                        pickerPhoto ? serverUrl + UpdateServer.PROFILE_PATH + FriendFiles.PICKER_PHOTO
                                    : "cancel",
                        activity::nativeQvmUploadedProfileImgUrl);
                break;
            case "qvmSetAgreement":
                text("nativeQvmIsAgreement", "1", activity::nativeQvmIsAgreement);
                break;
            case "qvmUpdateAddress":
                text("nativeQvmIsAddress", "1", activity::nativeQvmIsAddress);
                break;
            case "qvmLogin":
                login(argument);
                break;
            default:
                break;  // pages, popups, the banner, notification delays: nothing to answer
        }
    }

    private String friendList() {
        return friends == null ? null : friends.list();
    }

    private String socialRecords() {
        return social == null ? "" : social.records();
    }

    // The server forgets a news entry once it is answered, so each shows once. The request
    // names it by friend, serial and kind, its first three fields.
    private void answerSocialAction(String request) {
        String token = socialResult != null ? socialResult : socialSuccess(request);
        text("nativeSetSocialActionResult", token, activity::nativeSetSocialActionResult);
        String[] fields = request.split("::", -1);
        if (social != null && !token.equals(SOCIAL_UNSERVED) && fields.length >= 5
                && NEWS_STEPS.contains(fields[4])) {
            social.remove(SocialFiles.number(fields[0]), SocialFiles.number(fields[1]),
                    SocialFiles.number(fields[2]));
        }
    }

    private static String orElse(String text, String fallback) {
        return text == null ? fallback : text;
    }

    // A server merges the friend list and the pending social records into the save it hands
    // over; a new player has neither.
    private String withServerRecords(String save) {
        if (save.equals(NO_DATA)) return save;
        return joined(save, joined(orElse(friendList(), ""), socialRecords()));
    }

    // Two record texts as one, a ';' between them where the first lacks its end.
    private static String joined(String first, String more) {
        if (first.isEmpty() || more.isEmpty()) return first + more;
        return first.endsWith(";") ? first + more : first + ";" + more;
    }

    // "KIND::VALUE": kind 0 is a guest, any other a member by phone number. Every login
    // passes; the status goes last, since the game waits on it.
    private void login(String request) {
        int separator = request.indexOf("::");
        String kind = separator < 0 ? request : request.substring(0, separator);
        text("nativeQvmNickname", NICKNAME, activity::nativeQvmNickname);
        text("nativeQvmIsAddress", "1", activity::nativeQvmIsAddress);
        text("nativeQvmStatus", kind.equals("0") ? "0" : "1", activity::nativeQvmStatus);
    }

    private void keep(String save) {
        lastHandedSave = save;
        try {
            writeWhole(keptSave, save);
        } catch (IOException e) {
            if (!saveWriteFailed) {
                System.err.println("tl_host: cannot keep the save in " + keptSave + ": " + e
                        + "; the run ends here");
            }
            saveWriteFailed = true;
        }
    }

    // ---- answers played from --answers: the natives the game's tick polls ----

    static final Set<String> INT_ANSWERS = Set.of("nativeSetCash", "nativeSetCashBonus",
            "nativeSetCoinBonus", "nativeSetItemBonus", "nativeSetInviteResult");
    static final Set<String> TEXT_ANSWERS = Set.of("nativeQvmUploadedProfileImgUrl",
            "nativeRouletteValance", "nativeSetSocialActionResult", "nativeSetSyncSocialData",
            "nativeSetLoadSocialData", "nativeSetFriendData", "nativeSetSyncFriendList");

    /** Posts an answer Java sends unasked; the name and value were checked when read. */
    synchronized void postAnswer(String name, String value) {
        switch (name) {
            case "nativeSetCash" -> number(name, Integer.parseInt(value), activity::nativeSetCash);
            case "nativeSetCashBonus" ->
                number(name, Integer.parseInt(value), activity::nativeSetCashBonus);
            case "nativeSetCoinBonus" ->
                number(name, Integer.parseInt(value), activity::nativeSetCoinBonus);
            case "nativeSetItemBonus" ->
                number(name, Integer.parseInt(value), activity::nativeSetItemBonus);
            case "nativeSetInviteResult" ->
                number(name, Integer.parseInt(value), activity::nativeSetInviteResult);
            case "nativeQvmUploadedProfileImgUrl" ->
                text(name, value, activity::nativeQvmUploadedProfileImgUrl);
            case "nativeRouletteValance" -> text(name, value, activity::nativeRouletteValance);
            case "nativeSetSocialActionResult" ->
                text(name, value, activity::nativeSetSocialActionResult);
            case "nativeSetSyncSocialData" -> text(name, value, activity::nativeSetSyncSocialData);
            case "nativeSetLoadSocialData" -> text(name, value, activity::nativeSetLoadSocialData);
            case "nativeSetFriendData" -> text(name, value, activity::nativeSetFriendData);
            case "nativeSetSyncFriendList" -> text(name, value, activity::nativeSetSyncFriendList);
            default -> throw new IllegalArgumentException("not an answer native: " + name);
        }
    }

    synchronized String lastHandedSave() {
        return lastHandedSave;
    }

    /** True once a save the game handed over could not be kept; the run must not go on. */
    synchronized boolean saveNotKept() {
        return saveWriteFailed;
    }

    /** Through a temporary file and a rename, so a reader never sees half a save. */
    static void writeWhole(Path file, String text) throws IOException {
        Path temporary = file.resolveSibling(file.getFileName() + ".tmp");
        Files.write(temporary, text.getBytes(StandardCharsets.UTF_8));
        try {
            Files.move(temporary, file, StandardCopyOption.REPLACE_EXISTING,
                    StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            Files.deleteIfExists(temporary);
            throw e;
        }
    }

    private void text(String name, String value, Consumer<String> nativeCall) {
        log.event("native", name + " " + HostLog.escape(value));
        nativeCall.accept(value);
    }

    private void number(String name, int value, IntConsumer nativeCall) {
        log.event("native", name + " " + value);
        nativeCall.accept(value);
    }
}
