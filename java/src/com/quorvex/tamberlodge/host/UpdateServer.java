// The game server's update path, served on 127.0.0.1 from the project's files: the two
// catalogue property lists and the resource packs; and the profile photos it keeps itself.
package com.quorvex.tamberlodge.host;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.OutputStream;
import java.net.BindException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.regex.Pattern;

final class UpdateServer implements AutoCloseable {
    static final String UPDATE_PATH = "/tamberlodge_v2/update/";
    static final String RESOURCE_PATH = UPDATE_PATH + "resource/";
    static final String PROFILE_PATH = "/tamberlodge_v2/profile/";
    // A pack or photo is named by one plain file name; nothing that could leave its folder.
    private static final Pattern PLAIN_NAME = Pattern.compile("[A-Za-z0-9_-][A-Za-z0-9._-]*");

    private final HttpServer server;
    private final ExecutorService workers;
    private final Map<String, Path> catalogues = new TreeMap<>();
    private final Path packs;
    private volatile Path pictures;

    private UpdateServer(HttpServer server, Path catalogueDir, Path packs) {
        this.server = server;
        this.packs = packs;
        catalogues.put(UPDATE_PATH + "data-ko-and.plist", catalogueDir.resolve("dataKO.plist"));
        catalogues.put(UPDATE_PATH + "data-en-and.plist", catalogueDir.resolve("dataEN.plist"));
        workers = Executors.newFixedThreadPool(2, r -> {
            Thread t = new Thread(r, "update-server");
            t.setDaemon(true);
            return t;
        });
        server.setExecutor(workers);
        server.createContext("/", this::handle);
    }

    /** Binds at once, so a taken port is known before anything is written. */
    static UpdateServer bind(int port, Path catalogueDir, Path packs)
            throws HostOptions.UsageException {
        try {
            InetSocketAddress address = new InetSocketAddress(
                    InetAddress.getByAddress(new byte[] {127, 0, 0, 1}), port);
            return new UpdateServer(HttpServer.create(address, 16), catalogueDir, packs);
        } catch (BindException e) {
            throw new HostOptions.UsageException("port " + port + " is already taken");
        } catch (IOException e) {
            throw new HostOptions.UsageException("cannot start the game server on port " + port
                    + ": " + e.getMessage());
        }
    }

    /** Photos under PROFILE_PATH from this folder; none until it is given. */
    void servePictures(Path folder) {
        pictures = folder;
    }

    void start() {
        server.start();
    }

    int port() {
        return server.getAddress().getPort();
    }

    String url() {
        return "http://127.0.0.1:" + port();
    }

    @Override
    public void close() {
        server.stop(0);
        workers.shutdownNow();
    }

    private void handle(HttpExchange exchange) throws IOException {
        try (exchange) {
            String method = exchange.getRequestMethod();
            boolean head = method.equals("HEAD");
            if (!head && !method.equals("GET")) {
                exchange.getResponseHeaders().set("Allow", "GET, HEAD");
                exchange.sendResponseHeaders(405, -1);
                return;
            }
            Path file = fileFor(exchange.getRequestURI().getRawPath());
            if (file == null || !Files.isRegularFile(file)) {
                exchange.sendResponseHeaders(404, -1);
                return;
            }
            byte[] body = Files.readAllBytes(file);
            exchange.getResponseHeaders().set("Content-Type", "application/octet-stream");
            if (head) {
                // The game asks a pack's size with a header-only request.
                exchange.getResponseHeaders().set("Content-Length", Integer.toString(body.length));
                exchange.sendResponseHeaders(200, -1);
                return;
            }
            exchange.sendResponseHeaders(200, body.length);
            try (OutputStream out = exchange.getResponseBody()) {
                out.write(body);
            }
        }
    }

    private Path fileFor(String path) {
        if (path == null) return null;
        Path catalogue = catalogues.get(path);
        if (catalogue != null) return catalogue;
        Path photos = pictures;
        if (photos != null && path.startsWith(PROFILE_PATH))
            return plainFile(photos, path.substring(PROFILE_PATH.length()));
        if (!path.startsWith(RESOURCE_PATH)) return null;
        return plainFile(packs, path.substring(RESOURCE_PATH.length()));
    }

    private static Path plainFile(Path folder, String name) {
        if (!PLAIN_NAME.matcher(name).matches()) return null;
        return folder.resolve(name);
    }
}
