// Puts a LendingService on a real socket of the loopback interface, served by threads of its own.
#pragma once

#include <memory>
#include <string>

namespace zel::sim {

class LendingService;

class Server {
public:
    /// Listens by the time it returns, or throws. Port 0 is any free one. The service must outlive the server.
    explicit Server(LendingService& service, int port = 0);
    /// Waits for the answers under way, and up to a second for a client that has connected but not yet asked.
    ~Server();

    /// Such as "http://127.0.0.1:8650".
    std::string root() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zel::sim
