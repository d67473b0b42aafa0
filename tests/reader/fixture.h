// The app with one borrowed book, open in the reader.
#pragma once

#include <gmock/gmock.h>

#include "shell/scene_names.h"
#include "tests/host/host.h"

namespace zel::test {

using Pages = std::vector<int>;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr const char* kNetworkAlert = "Network Error !!";
inline constexpr const char* kLastPageQuestion = "Do you like to start reading from last viewed page ?";

struct BookSetup {
    int pages = 10;
    int at = 1;
    Orientation orientation = kPortrait;
    bool curl = false;
    std::optional<int> stored;  ///< how many pages and thumbnails are on disk; all unless said
    std::vector<sim::Chapter> chapters;
};

/// Its pages are 300 x 400, so that on the default device a lone page fills the screen's height.
class ReadingPatron : public Host {
public:
    /// Launches the app with book "B1" on its shelf.
    void borrow(const BookSetup& setup);
    /// Hands the book to the reader, without waiting for anything.
    void enterReader();
    void openBook(const BookSetup& setup);

    /// A quick drag across the page's middle, and time for the turn to end.
    void swipe(double way);
    void forward() { swipe(-300); }
    void backward() { swipe(300); }
    void doubleTap(Point at);
    /// Through the slider; the turn has only begun.
    void slideTo(int page);
    void closeBook();

    std::string pageNumber() const;
    bool curling() const { return shows("mask"); }
    /// The pages lie flat and centred at their fit size, and they are those that the position names.
    testing::AssertionResult restsOn(const Pages& pages);
    /// The numbers in the requests for "page" or "thumbnail".
    Pages fetched(const std::string& kind) const;

private:
    BookSetup setup_;
};

class Reading : public testing::Test, public ReadingPatron {};

}  // namespace zel::test
