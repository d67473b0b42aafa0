// Kills the real app again and again while it downloads one book, and then lets it finish.
// The seed picks the moments, but the machine's timing has its say, so a round does not repeat exactly.
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "shell/text.h"
#include "tests/desktop/desktop.h"
#include "tests/soak/borrower.h"

namespace zel::soak {
namespace {

constexpr int kPages = 16;            // some come with the loan and the others in the background
constexpr int kPadding = 2 << 20;     // bytes after each image, so that a write takes a while
constexpr int kLongestRespite = 200;  // milliseconds between an image's request and the kill
constexpr Millis kLongestAmbush = 1s;

// Places in the window.
constexpr QPoint kNaviBar{450, 30};
constexpr QPoint kAddButton{672, 33};
constexpr QPoint kCodeField{480, 394};
constexpr QPoint kConfirmButton{618, 394};
constexpr int kDimmedBar = 30;  // the bar is darker than this under the Checkout overlay

bool isScratch(const Path& file) {
    return file.filename().string().starts_with(".scratch-");
}

/// Acts as soon as a file is begun in `folder`, or else after a while.
void atNextWrite(const Path& folder, const std::function<void()>& action) {
    pollfd watch{.fd = ::inotify_init1(IN_CLOEXEC), .events = POLLIN};
    ::inotify_add_watch(watch.fd, folder.c_str(), IN_CREATE);
    ::poll(&watch, 1, kLongestAmbush.count());
    action();
    ::close(watch.fd);
}

class Killer {
public:
    Killer(int seed, Tally& tally) : dice_(seed), tally_(tally), loan_(loanOf(seed, kPages)) {
        sim::Loan counted = loan_;
        counted.book.pageImage = counted.book.thumbnailImage = [this](int n) {
            std::string bytes = image(n);
            ++imagesAsked_;
            return bytes;
        };
        desktop_.service.lend(counted);
    }

    void run(int kills) {
        std::vector<int> moments(kills);
        for (int& moment : moments) moment = dice_.between(1, 2 * kPages);
        std::ranges::sort(moments);
        for (const int moment : moments) {
            launchAndBorrow();
            killAtImage(moment);
            requireWholeFiles();
        }
        launchAndBorrow();
        desktop_.waitFor("the whole book", [this] { return complete(); });
        desktop_.app().kill();
        requireWholeFiles();
    }

private:
    std::string image(int n) const { return loan_.book.pageImage(n) + std::string(kPadding, static_cast<char>(n)); }

    void launchAndBorrow() {
        const auto barBrightness = [this] { return desktop_.display.grab().pixelColor(kNaviBar).value(); };
        desktop::waitUntil("an empty screen", [&] { return barBrightness() == 0; });
        desktop_.launch();
        desktop_.waitFor("the shelf", [&] { return barBrightness() > 0; });
        for (const Path& file : scratchFiles_) {
            require(!Files().exists(desktop_.documents() / file), file.string() + " outlives the next start");
        }
        desktop_.display.click(kAddButton);
        desktop_.waitFor("the Checkout overlay", [&] { return barBrightness() < kDimmedBar; });
        desktop_.waitForColor("the code field", {kCodeField, kCodeField}, Qt::white);
        desktop_.display.click(kCodeField);
        desktop_.display.type(loan_.code.c_str());
        desktop_.display.click(kConfirmButton);
    }

    void killAtImage(int moment) {
        desktop_.waitFor("image " + std::to_string(moment), [&] { return imagesAsked_ >= moment; });
        const auto kill = [this] { desktop_.app().kill(); };
        if (dice_.oneIn(2)) {
            atNextWrite(desktop_.documents() / loan_.book.bookcode,
                        kill);  // chance alone would hardly ever hit a write
        } else {
            std::this_thread::sleep_for(Millis(dice_.between(0, kLongestRespite)));
            kill();
        }
        ++tally_["kills of the real app"];
    }

    bool complete() const {
        const BookFolder folder(files_, desktop_.documents(), loan_.book.bookcode);
        for (int n = 1; n <= kPages; ++n) {
            if (!folder.hasPage(n) || !folder.hasThumbnail(n)) return false;
        }
        return true;
    }

    bool isWhole(const Path& file, const std::string& content) const {
        const std::string name = file.stem();
        if (file.extension() == ".png") return content == image(std::stoi(name));
        if (name == "bookprofile" || name == "syspara") return Json::accept(content);
        if (name == "six") return content == loan_.code;
        if (name == "id") return split(content, '\n').size() == 2;
        if (name == loan_.book.bookcode) return std::ranges::count(content, '\n') == std::ssize(loan_.book.chapters);
        return toWholeNumber(content).has_value();
    }

    void requireWholeFiles() {
        scratchFiles_.clear();
        const auto files = filesUnder(desktop_.documents());
        for (const auto& [file, content] : files) {
            if (isScratch(file)) {
                scratchFiles_.push_back(file);
            } else {
                require(isWhole(file, content), file.string() + " is not whole");
            }
        }
        require(files.at("bookprofile.txt").find('"' + loan_.book.bookcode + '"') != std::string::npos,
                "the loan is lost");
        tally_["kills of the real app: writes cut short"] += std::ssize(scratchFiles_);
    }

    Dice dice_;
    Tally& tally_;
    const Files files_;
    const sim::Loan loan_;
    std::atomic<int> imagesAsked_ = 0;
    std::vector<Path> scratchFiles_;  ///< that the last kill left
    desktop::Desktop desktop_;
};

}  // namespace

void killDuringDownload(int seed, int kills, Tally& tally) {
    Killer(seed, tally).run(kills);
}

}  // namespace zel::soak
