/*
 * Puts the lending service behind an HTTP server on a real port and fetches from it with httplib,
 * to check what only shows over a connection: the raw target, the headers, the ownership of the
 * port and drawing on another thread. The service belongs to the fixture, so it outlives each
 * Server that refers to it, and books can be lent while a server is running.
 */
#include "simulator/service/server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QGuiApplication>
#include <QImage>
#include <future>

#include "simulator/service/samples.h"

namespace zel::sim {
namespace {

class Serving : public testing::Test {
protected:
    // The clock stands still, so no loan runs out however long the drawing takes.
    LendingService service{{}, [] { return WallTime(); }};
};

httplib::Response fetch(const Server& server, const std::string& target) {
    httplib::Client client(server.root());
    // The target must go out as written; otherwise the client could alter "%2F" before the server
    // sees it.
    client.set_url_encode(false);
    // The client asks to keep the connection, so a "close" in the reply is the server's own
    // decision.
    client.set_keep_alive(true);
    client.set_read_timeout(std::chrono::minutes(1));
    const httplib::Result result = client.Get(target);
    // Without a reply the default Response comes back, whose status and body fail the comparisons
    // of the tests.
    return result ? *result : httplib::Response();
}

TEST_F(Serving, PassesTheTargetAsItWasSent) {
    // The slash in the code must be decoded only after the path is split, or the book would look
    // like two segments. The "//" below must not be merged either, hence the 404.
    service.lend({.book = {.bookcode = "a/b"}});
    const Server server(service);
    const httplib::Response page = fetch(server, "/content/a%2Fb/1/150/content.png");
    EXPECT_EQ(page.body, plainSheet(300, 400));
    EXPECT_EQ(page.get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(page.get_header_value("Connection"), "close");
    EXPECT_EQ(fetch(server, "/content/a%2Fb/1//thumbnail.png").status, 404);
}

TEST_F(Serving, HasItsPortToItselfUntilItIsDestroyed) {
    std::optional<Server> first(service);
    const std::string root = first->root();
    const int port = std::stoi(root.substr(root.rfind(':') + 1));
    EXPECT_THROW(Server(service, port), std::runtime_error);
    // Destroying the server must free the port at once, since the next line binds the same one.
    first.reset();
    EXPECT_EQ(Server(service, port).root(), root);
}

TEST_F(Serving, DrawsTheSamplePagesAlikeOnAnyThread) {
    // Qt chooses its platform when the application is constructed, so this has to come first. argc
    // and argv must outlive the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "service_tests";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    const Server server(service);

    for (const Loan& loan : sampleLoans()) {
        const Book& book = loan.book;
        service.lend({.code = loan.code, .book = book});
        for (const int n : {1, 4, 7, book.pages}) {
            const std::string folder = "/content/" + book.bookcode + "/" + std::to_string(n);
            // The server draws the page while this thread draws the same one. The task borrows
            // `folder`, which is still alive when get() waits for it.
            auto served = std::async(std::launch::async, [&] { return fetch(server, folder + "/150/content.png"); });
            const std::string drawn = book.pageImage(n);
            // Compared inside EXPECT_TRUE so that a mismatch prints the folder, not two binary
            // images.
            EXPECT_TRUE(served.get().body == drawn) << folder;
            EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(drawn)).size(), QSize(1275, 1650)) << folder;
        }
        EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(book.thumbnailImage(1))).width(), 240);
    }
}

}  // namespace
}  // namespace zel::sim
