// A small HTTP/1.1 server on 127.0.0.1 with a random port, for the download tests and
// benchmarks: each path answers with a fixed status, headers and body, and can drop
// its Content-Length, cut the body short or drip it slowly.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testkit {

// Answers HTTP requests from a table of canned routes, on one background thread that lives as long
// as the server object. The constructor opens the listening socket and starts the thread, which
// accepts a connection, reads the request head, notes it, copies the matching route and sends it
// before it takes the next connection. Tests add routes and read back what arrived from their own
// thread, so the tables are shared under one mutex. A path without a route gets a 404.
struct Route {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool sendLength = true;
    // Closes the connection after this many body bytes, with the full length announced.
    size_t cutAfter = std::string::npos;
    // Sends the body in pieces of dripBytes, dripDelay apart.
    size_t dripBytes = 0;
    std::chrono::milliseconds dripDelay{0};
};

class LoopbackServer {
  public:
    LoopbackServer() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so tests running side by side do not compete
        // for one number.
        addr.sin_port = 0;
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listenFd_, 16);
        // The chosen port is known only after the bind, so it is read back here and turned from
        // network to host byte order.
        socklen_t len = sizeof addr;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last: the thread uses the socket and the members declared after it, which are
        // all constructed by the time this body runs.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The flag must be set before the join, or the thread would never leave its loop. The
        // socket is closed only after the join, so the thread cannot poll a closed descriptor. A
        // request still being read can hold the join until its 2 second wait runs out.
        stop_ = true;
        thread_.join();
        ::close(listenFd_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void route(const std::string& path, Route route) {
        // Replaces an earlier route for the same path. An answer already under way keeps its own
        // copy, so the change shows from the next request on.
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }
    // "GET /path" lines in arrival order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The value of a header in the last request for path, "" when absent.
    std::string lastHeader(const std::string& path, const std::string& name) const {
        std::lock_guard lock(mutex_);
        auto it = lastHeaders_.find(path);
        if (it == lastHeaders_.end()) return "";
        // Names are stored in lower case, so the lookup must fold the asked name the same way.
        auto h = it->second.find(lower(name));
        return h == it->second.end() ? "" : h->second;
    }

  private:
    static std::string lower(std::string text) {
        // The character goes in as unsigned because tolower is undefined for negative values other
        // than EOF.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    void serve() {
        while (!stop_) {
            pollfd p{listenFd_, POLLIN, 0};
            // The 20 ms limit brings the loop back to the stop flag even when nobody connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            handle(fd);
            ::close(fd);
        }
    }

    bool sendAll(int fd, const char* data, size_t size) {
        while (size > 0) {
            // MSG_NOSIGNAL turns a client that hung up into a failed send instead of a SIGPIPE
            // that would end the test process. One send may take only part of the data, hence the
            // loop.
            ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0) return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    void handle(int fd) {
        std::string request;
        char buffer[4096];
        // The head can arrive in several pieces, so reading goes on until the blank line that ends
        // it, or until 64 KiB have come in. Each wait lasts at most 2 seconds, after which the
        // connection is dropped unanswered.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) return;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        size_t lineEnd = request.find("\r\n");
        std::string line = request.substr(0, lineEnd);
        // For "GET /a.jpg HTTP/1.1" the spaces are at 3 and 10, which gives the method "GET" and
        // the path "/a.jpg".
        size_t sp1 = line.find(' ');
        size_t sp2 = line.find(' ', sp1 + 1);
        if (sp1 == std::string::npos || sp2 == std::string::npos) return;
        std::string method = line.substr(0, sp1);
        std::string path = line.substr(sp1 + 1, sp2 - sp1 - 1);

        Route route;
        bool found = false;
        {
            // The lock covers noting the request and copying the route but not the sending, so a
            // slow drip does not block a test that calls route() or requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(method + " " + path);
            auto& headers = lastHeaders_[path];
            // Without this a header sent only in an earlier request for the path would still be
            // reported.
            headers.clear();
            size_t pos = lineEnd + 2;
            size_t headEnd = request.find("\r\n\r\n");
            while (pos < headEnd) {
                size_t end = request.find("\r\n", pos);
                std::string h = request.substr(pos, end - pos);
                size_t colon = h.find(':');
                if (colon != std::string::npos) {
                    // Leading spaces are dropped: "Range: bytes=5-" is stored as "range" with the
                    // value "bytes=5-".
                    size_t v = h.find_first_not_of(' ', colon + 1);
                    headers[lower(h.substr(0, colon))] = v == std::string::npos ? "" : h.substr(v);
                }
                pos = end + 2;
            }
            auto it = routes_.find(path);
            if (it != routes_.end()) {
                route = it->second;
                found = true;
            }
        }
        if (!found) {
            route.status = 404;
            route.body = "not found";
        }

        std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) +
                           "\r\nConnection: close\r\n";
        for (auto& [name, value] : route.headers) head += name + ": " + value + "\r\n";
        // With no length announced, only the closing of the connection tells the client where the
        // body ends.
        if (route.sendLength)
            head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
        head += "\r\n";
        if (!sendAll(fd, head.data(), head.size()) || method == "HEAD") return;

        // The default cutAfter is the largest size_t, so the whole body goes out. With a body of
        // 10 and cutAfter 4, the client gets 4 bytes after being told 10.
        size_t total = std::min(route.body.size(), route.cutAfter);
        // Without a drip the step is the whole body and one pass sends it. A body of 10 with
        // dripBytes 4 goes out as 4, 4 and 2, with a pause after the first two pieces only.
        size_t step = route.dripBytes ? route.dripBytes : total;
        for (size_t sent = 0; sent < total && !stop_;) {
            size_t n = std::min(step, total - sent);
            if (!sendAll(fd, route.body.data() + sent, n)) return;
            sent += n;
            if (route.dripBytes && sent < total) std::this_thread::sleep_for(route.dripDelay);
        }
        ::shutdown(fd, SHUT_WR);
    }

    static const char* reason(int status) {
        switch (status) {
            case 200:
                return "OK";
            case 301:
                return "Moved Permanently";
            case 302:
                return "Found";
            case 404:
                return "Not Found";
            case 500:
                return "Internal Server Error";
            default:
                return "Status";
        }
    }

    int listenFd_ = -1;
    uint16_t port_ = 0;
    // Atomic because the destructor sets it on the test's thread while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Guards the routes, the request list and the last headers below.
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> requests_;
    std::map<std::string, std::map<std::string, std::string>> lastHeaders_;
};

}  // namespace testkit
