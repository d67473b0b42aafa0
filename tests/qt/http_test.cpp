/*
 * Checks the HTTP client against a real socket on the local host instead of a mock. A test sets
 * the raw bytes of the answer, starts a request and runs the event loop until the callback has
 * come or the server has noticed a hang-up. Because the bytes are sent untouched, answers can be
 * cut short, oversized or malformed at will, and the recorded requests show exactly what went over
 * the wire.
 */
#include "platform/qt/http.h"

#include <gmock/gmock.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "tests/host/temp_folder.h"
#include "tests/qt/support.h"

namespace zel::qt {
namespace {

using namespace test;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::string reply(int status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// Against a socket that answers every request with the same raw bytes.
class Requests : public testing::Test {
protected:
    Requests() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, &server, [this] { ++closed; });
            QObject::connect(socket, &QTcpSocket::readyRead, &server, [this, socket] {
                received.push_back(socket->readAll().toStdString());
                socket->write(raw.data(), std::ssize(raw));
                // Closing waits until the written bytes are out. With `hangs` set the connection
                // stays open, so the client has to end it.
                if (!hangs) socket->disconnectFromHost();
            });
        });
    }

    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(server.serverPort()) + path;
    }

    // Waits for the answer, which the callback stores in a local variable; the wait keeps that
    // variable alive for it. An answer given before the call returns is a failure, since callers
    // may rely on finishing their own work first.
    Answer get(const std::string& address, Http* client = nullptr) {
        std::optional<Answer> answer;
        (client ? *client : http).get(scope, address, [&](const Answer& got) { answer = got; });
        EXPECT_FALSE(answer) << "called back before returning";
        runUntil([&] { return answer.has_value(); });
        return *answer;
    }

    // The callback reports an error flag; the result here is its opposite, true for success.
    bool downloads(const Path& file) {
        std::optional<bool> failed;
        http.download(scope, url(), file, [&](bool isError) { failed = isError; });
        runUntil([&] { return failed.has_value(); });
        return !*failed;
    }

    std::string raw;
    bool hangs = false;
    std::vector<std::string> received;
    int closed = 0;
    QTcpServer server;
    TempFolder folder;
    Files files;
    Loop loop;
    // Small limits, so that short strings are enough to exceed them.
    QtHttp http{files, {.textBytes = 100, .imageBytes = 1000}};
    Scope scope{loop};
};

TEST_F(Requests, ThePathGoesOutAsGivenAndNoCookieFollows) {
    raw = reply(200, "ok", "Set-Cookie: a=b; Path=/\r\n");
    // Doubled slashes and escapes must not be tidied up on the way. The first answer sets a cookie
    // for all paths, so the later requests would carry it if the client kept any.
    for (const std::string path : {"/a/7//thumbnail.png", "/a///", "/a%2Fb/%20%3F%25/-"}) {
        EXPECT_EQ(get(url(path)).response, "ok");
        EXPECT_THAT(received.back(), StartsWith("GET " + path + " HTTP/1.1"));
        EXPECT_THAT(received.back(), Not(HasSubstr("a=b")));
    }
}

TEST_F(Requests, AnyBodyIsTheAnswerWhateverItsStatus) {
    for (const int status : {200, 400, 401, 403, 404, 500, 503}) {
        raw = reply(status, "words");
        const Answer answer = get(url());
        EXPECT_FALSE(answer.isError) << status;
        EXPECT_EQ(answer.response, "words") << status;
    }
}

TEST_F(Requests, CutOffAndOversizedAnswersAreTransportErrors) {
    // One byte over the limit of 100 for text.
    const std::string large(101, 'x');
    // In turn: no answer at all, 3 of 9 promised bytes under a good and a bad status, a chunked
    // body without its closing chunk, and a body too large, once with its length announced and
    // once ended just by closing.
    for (const std::string& bytes : std::vector<std::string>{
             "", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "HTTP/1.1 404 No\r\nContent-Length: 9\r\n\r\ncut",
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\ncut\r\n", reply(200, large),
             "HTTP/1.0 200 OK\r\n\r\n" + large}) {
        raw = bytes;
        EXPECT_TRUE(get(url()).isError) << bytes;
    }
}

TEST_F(Requests, WhatCannotBeSentAsGivenIsNotSent) {
    raw = reply(200, "ok");
    // The file exists, so the file address below can fail only by being refused, not for want of a
    // file.
    ASSERT_TRUE(files.write(folder / "secret", "text"));
    for (const std::string& address :
         {url("//a"), url("/a/../b"), url("/a/%2E%2E/b"), std::string(), "file://" + (folder / "secret").string()}) {
        EXPECT_TRUE(get(address).isError) << address;
    }
    EXPECT_TRUE(received.empty());
}

TEST_F(Requests, AStalledAnswerIsATransportError) {
    // The server sends 4 of 9 bytes and then keeps the line open, so nothing but this time limit
    // can end the request.
    QtHttp impatient(files, {.stall = 30ms});
    raw = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nslow";
    hangs = true;
    EXPECT_TRUE(get(url(), &impatient).isError);
}

TEST_F(Requests, OnlyAnImageWithAGoodStatusReplacesTheFile) {
    const std::string image = encoded(filled({4, 4}, Qt::red));
    const std::string whole = reply(200, image);
    ASSERT_TRUE(files.write(folder / "page", "old"));
    // A good status without an image, an empty body, an image under a bad status, one that lacks
    // its last 5 bytes, and one padded beyond the limit of 1000. The old contents must survive all
    // of them.
    for (const std::string& bytes : {reply(200, "<html>Sorry</html>"), reply(200, ""), reply(404, image),
                                     whole.substr(0, whole.size() - 5), reply(200, image + std::string(1000, 'x'))}) {
        raw = bytes;
        EXPECT_FALSE(downloads(folder / "page"));
        EXPECT_EQ(files.read(folder / "page"), "old");
    }
    raw = whole;
    EXPECT_FALSE(downloads(folder / "missing/page"));
    EXPECT_TRUE(downloads(folder / "page"));
    EXPECT_EQ(files.read(folder / "page"), image);
}

TEST_F(Requests, CancellingHangsUpAndNeverCallsBack) {
    hangs = true;
    const Task task = http.download(scope, url(), folder / "page", [](bool) { ADD_FAILURE(); });
    // Cancelling earlier might stop the request before it reached the server, and then there would
    // be no hang-up to count.
    runUntil([&] { return !received.empty(); });
    task.cancel();
    runUntil([&] { return closed > 0; });
    EXPECT_FALSE(files.exists(folder / "page"));

    // The client is a temporary that dies at the end of this statement while the scope still holds
    // its request.
    QtHttp(files).get(scope, url(), [](const Answer&) { ADD_FAILURE(); });
    scope.cancel();  // after its Http is gone
}

}  // namespace
}  // namespace zel::qt
