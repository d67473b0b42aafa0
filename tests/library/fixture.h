// The app with a blank scene in place of the reader, and what the library's tests keep doing with it.
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/scene_names.h"
#include "tests/host/host.h"

namespace zel::test {

using Lender = sim::Loan::Lender;
using Names = std::vector<std::string>;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr const char* kNetworkAlert = "Network Error !!";
inline constexpr const char* kCodeAlert = "Checkout code Error !!";

/// Book "B<n>" is lent under the code "90010<n>".
std::string codeOf(int n);
/// Bodies that no step of the protocol can make use of.
Names hostileBodies();

class Patron : public Host {
public:
    void launch(Orientation orientation = Orientation::Portrait);

    void lend(int n, Lender lender = Lender::Licence, int pages = 3);
    /// Lends the book and puts its record, its code and its cover on the disk. For use before launch.
    void shelve(int n, const Json& changes = Json::object());

    /// Opens the Checkout overlay if need be, and confirms the code.
    void enter(const std::string& code);
    bool reachesReader(Millis limit = 30s);
    /// From the shelf, through the book's panel.
    void choose(const std::string& bookcode, const Names& buttons = {});

    /// Every request whose path holds `part`, until the next call.
    void meddle(const std::string& part, std::function<void(Exchange&)> change);
    void failRequests(const std::string& part);
    void answerRequests(const std::string& part, const std::string& body);
    void delayRequests(const std::string& part, Millis delay);

    /// The requests so far by their names, images as "page 3" or "thumbnail 3".
    Names calls() const;
    std::string scrambled(const std::string& text) { return shell().scrambler.encryption(text); }

    Json profile() const { return Json::parse(read("bookprofile.txt").value()); }
    /// Null if there is none.
    Json record(const std::string& bookcode) const;
    /// The profile's book codes in order, an ended loan's with a star after it.
    Names loans() const;
    /// The book codes of the frames on screen.
    Names shelf() const;
    bool exists(const Path& file) const { return Files().exists(documents() / file); }
};

class LibraryTest : public testing::Test, public Patron {};

}  // namespace zel::test
