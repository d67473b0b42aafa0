// Shaped text and loaded images, as the display tree holds them: a size here, the rest with whoever paints.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace zel {

enum class Align { Left, Center };

struct TextStyle {
    double size = 20;  ///< of the em, in content units
    bool bold = false;
    double width = 0;   ///< wraps at this width, which is then the layout's; 0 for as wide as the longest line
    double height = 0;  ///< the layout's height, the text at its top and cut off below; 0 for as high as the text
    Align align = Align::Left;
};

class TextLayout {
public:
    virtual ~TextLayout() = default;
    virtual const std::string& text() const = 0;
    virtual Size size() const = 0;
};

class Fonts {
public:
    virtual ~Fonts() = default;
    /// `text` is plain UTF-8 from anywhere: invalid or absurdly long text must do no harm.
    virtual std::shared_ptr<const TextLayout> layout(const std::string& text, const TextStyle& style) = 0;
};

class Picture {
public:
    virtual ~Picture() = default;
    virtual const std::filesystem::path& path() const = 0;
    /// In the image's own pixels; never empty.
    virtual Size size() const = 0;
};

/// When a picture's pixels are worth the work.
enum class Decode {
    Ahead,      ///< at once, in the order asked for: a page that may be turned to
    WhenShown,  ///< when it first comes on screen: a thumbnail, an icon
};

class Pictures {
public:
    virtual ~Pictures() = default;
    /// Answers at once, from the file's header; nothing if the file is missing or no image. Loading a file again is
    /// cheap and gives the same picture while somebody holds it, unless the file was replaced.
    virtual std::shared_ptr<const Picture> load(const std::filesystem::path& file, Decode decode) = 0;
};

}  // namespace zel
