// The JNI bridge on a real JVM: the load hook, all 34 natives, and the requests from
// Java's thread and from a native one. Run under -Xcheck:jni by run_jvm_test.sh.
package com.quorvex.tamberlodge.test;

import com.quorvex.tamberlodge.engine.EngineBridge;
import com.quorvex.tamberlodge.qk.TamberLodgeQK;
import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;

public final class BridgeJvmTest {
    // What jvm_probe.cpp's sendAll must produce, in order.
    private static final List<String> EXPECTED_REQUESTS = List.of(
            "doDataErrorAlert(int 1)",
            "doPayment(int 650)",
            "setIsPresent(int 1)",
            "setFriendId(int 4242)",
            "setCookTime(int 0)",
            "setHeartTime(int 540)",
            "setContestTime(int 3600)",
            "setLoginSession(int 1)",
            "setData(\"가게|1|2\")",
            "syncData(\"가게|1|2\")",
            "setCafeName(\"달빛 케이크\")",
            "loadData(\"start\")",
            "visitFriend(int 777)",
            "syncFriendList(\"syncFriendList\")",
            "loadSocialData(\"loadSocialData\")",
            "social_action(\"777::5::0::4002::0::달빛케이크\")",
            "inviteFriend(int 777)",
            "cashHistory(\"1::1::0::lotto::99\")",
            "showWebView(\"home\")",
            "showEvent(int 1)",
            "showGcmApproval(int 0)",
            "showUpdatePage(\"update\")",
            "playActivity(int 1)",
            "setAdMobVisible(\"1::shopView\")",
            "showAgreement(int 1)",
            "qvmLogin(\"0::\")",
            "doQVMPhoneNumberErrorAlert(\"1\")",
            "qvmSetAgreement(\"1\")",
            "qvmUpdateAddress(\"1\")",
            "showImagePicker(\"1\")");

    private static final List<String> failures = new ArrayList<>();

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures.add(what);
            System.out.println("FAIL: " + what);
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length < 2) {
            System.out.println("usage: BridgeJvmTest full|load-fails <libtamberlodge.so> [probe.so]");
            System.exit(2);
        }
        if (args[0].equals("load-fails")) {
            loadMustFail(args[1]);
            return;
        }
        System.load(args[1]);
        System.load(args[2]);

        check(JvmProbe.onLoadResult(args[1]) == 0x10004, "the load hook answers JNI 1.4");
        everyNativeStores();
        requestsFromThisThread();
        requestsFromNativeThread();
        bursts();
        engineEntryPoints();

        if (!failures.isEmpty()) {
            System.out.println(failures.size() + " check(s) failed");
            System.exit(1);
        }
        System.out.println("bridge JVM test passed");
    }

    private static void loadMustFail(String library) {
        try {
            System.load(library);
        } catch (UnsatisfiedLinkError expected) {
            System.out.println("load refused as it should be: " + expected.getMessage());
            return;
        }
        System.out.println("FAIL: the library loaded although the activity class does not match");
        System.exit(1);
    }

    private static byte[] modifiedUtf8(String text) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        new DataOutputStream(bytes).writeUTF(text);
        byte[] all = bytes.toByteArray();
        return Arrays.copyOfRange(all, 2, all.length);  // writeUTF leads with the length
    }

    private static void everyNativeStores() throws Exception {
        TamberLodgeQK activity = new TamberLodgeQK();
        List<Method> natives = new ArrayList<>();
        for (Method m : TamberLodgeQK.class.getDeclaredMethods()) {
            if (Modifier.isNative(m.getModifiers())) natives.add(m);
        }
        check(natives.size() == 34, "34 natives declared, found " + natives.size());

        int n = 0;
        for (Method m : natives) {
            String name = m.getName();
            Class<?> type = m.getParameterTypes()[0];
            try {
                if (type == int.class) {
                    int value = -1000 - (++n);
                    m.invoke(activity, value);
                    check(JvmProbe.number(name) == value, name + " stores its int");
                } else {
                    // Korean, an encoded NUL and a character outside the BMP, as Java sends them
                    String value = "달빛 케이크 " + name + " \u0000 \uD83C\uDF70";
                    m.invoke(activity, value);
                    check(Arrays.equals(JvmProbe.text(name), modifiedUtf8(value)),
                            name + " stores the text byte for byte");
                    m.invoke(activity, (Object) null);
                    check(JvmProbe.text(name).length == 0, name + " stores \"\" for null");
                }
            } catch (InvocationTargetException e) {
                check(false, name + " threw " + e.getCause());
            }
        }
    }

    private static List<String> describe(List<TamberLodgeQK.Call> calls) {
        List<String> out = new ArrayList<>();
        for (TamberLodgeQK.Call call : calls) out.add(call.toString());
        return out;
    }

    private static void requestsFromThisThread() {
        TamberLodgeQK.takeCalls();
        JvmProbe.sendAll();
        List<TamberLodgeQK.Call> calls = TamberLodgeQK.takeCalls();
        check(describe(calls).equals(EXPECTED_REQUESTS),
                "requests from Java's thread: " + describe(calls));
        for (TamberLodgeQK.Call call : calls) {
            check(call.thread == Thread.currentThread(), call + " ran on the calling thread");
        }

        // every request method of the activity is reached by one of the requests
        Set<String> declared = new TreeSet<>();
        for (Method m : TamberLodgeQK.class.getDeclaredMethods()) {
            int mods = m.getModifiers();
            if (!Modifier.isNative(mods) && !Modifier.isStatic(mods) && Modifier.isPublic(mods)) {
                declared.add(m.getName());
            }
        }
        Set<String> called = new TreeSet<>();
        for (TamberLodgeQK.Call call : calls) called.add(call.method);
        check(declared.size() == 30, "30 request methods declared, found " + declared.size());
        check(called.equals(declared), "requests reach " + called + ", declared " + declared);
    }

    private static void requestsFromNativeThread() {
        JvmProbe.sendAllFromNativeThread();
        List<TamberLodgeQK.Call> calls = TamberLodgeQK.takeCalls();
        check(describe(calls).equals(EXPECTED_REQUESTS),
                "requests from a native thread: " + describe(calls));
        if (calls.isEmpty()) return;
        Thread worker = calls.get(0).thread;
        check(worker != Thread.currentThread(), "the native thread is a thread of its own");
        for (TamberLodgeQK.Call call : calls) {
            check(call.thread == worker, call + " ran on the native thread");
        }
        // it ended, so it must have been detached again
        check(!worker.isAlive(), "the native thread is detached once it ends");
    }

    private static void bursts() {
        // -Xcheck:jni warns when one frame holds more local references than it asked for
        JvmProbe.sendBurst(5000);
        check(TamberLodgeQK.takeCalls().size() == 5000, "a burst from Java's thread arrives whole");
        JvmProbe.sendBurstFromNativeThread(5000);
        check(TamberLodgeQK.takeCalls().size() == 5000, "a burst from a native thread arrives whole");
    }

    private static void engineEntryPoints() {
        try {
            EngineBridge.nativeSurfaceCreated(1280, 720);
            EngineBridge.nativeFrame(0.05f);
            int[] ids = {0, 1};
            float[] xs = {10f, 20f};
            float[] ys = {30f, 40f};
            EngineBridge.nativeTouchesBegan(ids, xs, ys);
            EngineBridge.nativeTouchesMoved(ids, xs, ys);
            EngineBridge.nativeTouchesEnded(ids, xs, ys);
            EngineBridge.nativeTouchesCancelled(new int[0], new float[0], new float[0]);
            EngineBridge.nativeTouchesBegan(ids, new float[1], ys);  // dropped, not read past
            EngineBridge.nativeTouchesEnded(null, null, null);
            check(!EngineBridge.nativeSnapshot(null), "a snapshot without a path is refused");
        } catch (UnsatisfiedLinkError e) {
            check(false, "engine entry point missing: " + e.getMessage());
        }
    }
}
