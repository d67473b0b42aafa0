// A patron's folders with nine books on loan, and the lending service on the loopback interface.
// The first book is whole, for both readers. The app changes what it finds here, so each run takes a new home.
#pragma once

#include "bench/pages.h"
#include "shell/settings.h"
#include "simulator/service/lending_service.h"
#include "simulator/service/server.h"

namespace zel::bench {

class Home {
public:
    static constexpr int kBooks = 9;
    /// Of the n-th book on the shelf, from 1.
    static std::string bookcode(int n) { return "B" + std::to_string(n); }

    Home(const Pages& pages, Print print, int pageCount);

    /// Stands for the user's data, cache and configuration directories at once.
    const Path& root() const { return root_.path(); }
    const Folders& folders() const { return folders_; }
    const Settings& settings() const { return settings_; }
    Path bookFolder() const { return folders_.documents / bookcode(1); }

    const int pageCount;

private:
    void pointAtService();
    void shelve(const Pages& pages);
    void storeBook(const Path& parent, const Pages& pages, Print print) const;

    test::TempFolder root_;
    Folders folders_;
    Settings settings_;
    sim::LendingService service_;
    sim::Server server_{service_};
};

}  // namespace zel::bench
