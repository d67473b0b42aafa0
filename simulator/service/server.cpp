#include "simulator/service/server.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

#include "simulator/service/lending_service.h"

namespace zel::sim {
namespace {

constexpr const char* kHost = "127.0.0.1";

/// The library's default would let a second server share the port and take half of the requests.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct Server::State {
    httplib::Server http;
    int port = 0;
    std::thread listener;
};

Server::Server(LendingService& service, int port) : state_(std::make_unique<State>()) {
    httplib::Server& http = state_->http;
    http.set_tcp_nodelay(true);
    http.set_socket_options(reuseAddressOnly);
    // An idle connection would hold a worker, and the destructor with it, until it timed out.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(1);
    http.set_pre_routing_handler([&service](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET") return httplib::Server::HandlerResponse::Unhandled;
        const Reply reply = service.answer(request.target);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
        return httplib::Server::HandlerResponse::Handled;
    });

    state_->port = port == 0 ? http.bind_to_any_port(kHost) : (http.bind_to_port(kHost, port) ? port : -1);
    if (state_->port < 0) throw std::runtime_error("The lending service cannot listen on port " + std::to_string(port));
    state_->listener = std::thread([&http] { http.listen_after_bind(); });
    // A stop() that came before the listener runs would be lost.
    while (!http.is_running()) std::this_thread::yield();
}

Server::~Server() {
    state_->http.stop();
    state_->listener.join();
}

std::string Server::root() const {
    return std::string("http://") + kHost + ":" + std::to_string(state_->port);
}

}  // namespace zel::sim
