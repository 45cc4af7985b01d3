// Our stand-in for the app's activity class: the natives the game library registers on it,
// and the methods the game calls. Each request goes to the installed handler (the host app
// answers there), or is recorded when none is installed.
package com.quorvex.tamberlodge.qk;

import java.util.ArrayList;
import java.util.List;

public class TamberLodgeQK {
    // Answers posted to the game library.
    public native void nativeSetDeviceId(String deviceId);
    public native void nativeSetMacAddress(String macAddress);
    public native void nativeSetLang(String lang);
    public native void nativeSetCash(int amount);
    public native void nativeSetCashBonus(int topaz);
    public native void nativeSetCoinBonus(int coins);
    public native void nativeSetItemBonus(int itemId);
    public native void nativeSetFriendData(String shop);
    public native void nativeLoadData(String save);
    public native void nativeSetPhoneNumber(String phoneNumber);
    public native void nativeQvmServerUrl(String url);
    public native void nativeQvmId(String memberId);
    public native void nativeQvmCode(String code);
    public native void nativeQvmNickname(String nickname);
    public native void nativeQvmProfileImg(String url);
    public native void nativeQvmStatus(String status);
    public native void nativeQvmIsAgreement(String flag);
    public native void nativeQvmIsAddress(String flag);
    public native void nativeRouletteValance(String odds);
    public native void nativeSetSyncSocialData(String text);
    public native void nativeSetInviteResult(int result);
    public native void nativeSetSocialActionResult(String token);
    public native void nativeSetSyncFriendList(String text);
    public native void nativeSetLoadSocialData(String text);
    public native void nativeQvmUploadedProfileImgUrl(String url);
    public native void nativeSetNewVersion(String version);
    public native void nativeSetCurVersion(String version);
    public native void nativeSetServerUrl(String url);
    public native void nativeSetNoticeNum(int count);
    public native void nativeSetTopazData(String amounts);
    public native void nativeSetUpdateVersion(String version);
    public native void nativeSetUpdateList(String list);
    public native void nativeSetUnzipResult(String result);
    public native void nativeSetStoreInfo(String store);

    /** One request the game made: the method, its argument as text, and the calling thread. */
    public static final class Call {
        public final String method;
        public final String argument;
        public final boolean isInt;
        public final Thread thread;

        Call(String method, String argument, boolean isInt) {
            this.method = method;
            this.argument = argument;
            this.isInt = isInt;
            this.thread = Thread.currentThread();
        }

        @Override
        public String toString() {
            return method + (isInt ? "(int " : "(\"") + argument + (isInt ? ")" : "\")");
        }
    }

    /** Takes each request on the thread that made it, in place of the record. */
    public interface RequestHandler {
        void onRequest(String method, String argument, boolean isInt);
    }

    // The game calls every method on a fresh instance made without a constructor, so
    // whatever is kept has to be static.
    private static final List<Call> calls = new ArrayList<>();
    private static volatile RequestHandler handler;

    /** Null goes back to recording. */
    public static void setRequestHandler(RequestHandler requestHandler) {
        handler = requestHandler;
    }

    /** The requests recorded so far, oldest first; the record starts empty again. */
    public static synchronized List<Call> takeCalls() {
        List<Call> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }

    private static void record(String method, int argument) {
        take(new Call(method, Integer.toString(argument), true));
    }

    private static void record(String method, String argument) {
        take(new Call(method, argument, false));
    }

    private static void take(Call call) {
        RequestHandler h = handler;
        if (h != null) {
            h.onRequest(call.method, call.argument, call.isInt);
            return;
        }
        synchronized (TamberLodgeQK.class) {
            calls.add(call);
        }
    }

    // Requests from the game.
    public void doDataErrorAlert(int code) { record("doDataErrorAlert", code); }
    public void doPayment(int amount) { record("doPayment", amount); }
    public void setIsPresent(int flag) { record("setIsPresent", flag); }
    public void setFriendId(int friendId) { record("setFriendId", friendId); }
    public void setCookTime(int seconds) { record("setCookTime", seconds); }
    public void setHeartTime(int seconds) { record("setHeartTime", seconds); }
    public void setContestTime(int seconds) { record("setContestTime", seconds); }
    public void setLoginSession(int session) { record("setLoginSession", session); }
    public void setData(String save) { record("setData", save); }
    public void syncData(String save) { record("syncData", save); }
    public void setCafeName(String name) { record("setCafeName", name); }
    public void loadData(String start) { record("loadData", start); }
    public void visitFriend(int friendId) { record("visitFriend", friendId); }
    public void syncFriendList(String what) { record("syncFriendList", what); }
    public void loadSocialData(String what) { record("loadSocialData", what); }
    public void social_action(String request) { record("social_action", request); }
    public void inviteFriend(int friendId) { record("inviteFriend", friendId); }
    public void cashHistory(String record) { record("cashHistory", record); }
    public void showWebView(String page) { record("showWebView", page); }
    public void showEvent(int flag) { record("showEvent", flag); }
    public void showGcmApproval(int flag) { record("showGcmApproval", flag); }
    public void showUpdatePage(String page) { record("showUpdatePage", page); }
    public void playActivity(int on) { record("playActivity", on); }
    public void setAdMobVisible(String request) { record("setAdMobVisible", request); }
    public void showAgreement(int show) { record("showAgreement", show); }
    public void qvmLogin(String request) { record("qvmLogin", request); }
    public void doQVMPhoneNumberErrorAlert(String code) { record("doQVMPhoneNumberErrorAlert", code); }
    public void qvmSetAgreement(String flag) { record("qvmSetAgreement", flag); }
    public void qvmUpdateAddress(String flag) { record("qvmUpdateAddress", flag); }
    public void showImagePicker(String flag) { record("showImagePicker", flag); }
}
