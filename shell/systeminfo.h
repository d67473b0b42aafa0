// Small services that screens all over the app use.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/shapes.h"

namespace zel {

class SystemInfo {
public:
    explicit SystemInfo(Platform& platform) : platform_(platform) {}

    /// The screen-size class: roughly the diagonal in inches. Fonts and bars are chosen by it.
    int calculateSize() const;

    /// The waiting animation, playing and in no group.
    std::shared_ptr<Animation> getLoading() const { return loopOf("loading", 12); }
    /// A playing loop over the pictures `name`1 to `name``count` of image/loading/, each for two frames.
    std::shared_ptr<Animation> loopOf(const std::string& name, int count) const;

    /// Makes a book's folder and its thumbnail folder among the documents, if `code` is a plain name.
    void createFolder(const std::string& code) const;

private:
    Platform& platform_;
};

}  // namespace zel
