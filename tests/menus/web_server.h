#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace orvik {

// A web server on loopback that does nothing but what the test tells it, on the test's own thread.
class WebServer {
public:
    WebServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        const timeval patience{.tv_sec = 30};  // a request that never comes fails the test
        setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (bind(listener_, any, length) != 0 || listen(listener_, 4) != 0 ||
            getsockname(listener_, any, &length) != 0)
            throw std::runtime_error("cannot listen on loopback");
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/wall.png";
    }
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;
    ~WebServer() {
        HangUp();
        close(listener_);
    }

    const std::string& Url() const { return url_; }

    // Waits for a request and returns it. The connection stays open.
    std::string Accept() {
        HangUp();
        client_ = accept(listener_, nullptr, nullptr);
        std::string request;
        for (char byte; !request.ends_with("\r\n\r\n"); request += byte)
            if (read(client_, &byte, 1) != 1) throw std::runtime_error("no request came");
        return request;
    }

    // Waits for a request, sends the reply and hangs up.
    std::string Answer(const std::string& reply) {
        const std::string request = Accept();
        send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
        HangUp();
        return request;
    }

private:
    void HangUp() {
        if (client_ >= 0) close(client_);
        client_ = -1;
    }

    const int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int client_ = -1;
    std::string url_;
};

}  // namespace orvik
