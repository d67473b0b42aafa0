// The app that the online reader is made to live in. No screen of ZelReader itself leads there.
//
// To open a book, that app sets choice_bookcode and maxPage (ReadingState::openBook), puts the chapters into
// gProfile.BookInfo and goes to kOnlineReaderScene. It must have added the pair of kSearchResultScene, which the
// reader closes to and which is to remove it.
#pragma once

#include <string>

namespace zel::online {

inline constexpr const char* kSearchResultScene = "searchresult";

class ContentService {
public:
    virtual ~ContentService() = default;
    /// What comes before the book code in every request. It is asked anew each time.
    virtual std::string getURL() const = 0;
};

class OptionBar {
public:
    virtual ~OptionBar() = default;
    virtual void OptnBarShow(bool shown) = 0;
};

class FooterBar {
public:
    virtual ~FooterBar() = default;
    virtual void FootBarShow(bool shown) = 0;
};

struct OutsideApp {
    ContentService& gConServ;
    OptionBar& gOptnBar;
    FooterBar& gFootBar;
};

}  // namespace zel::online
