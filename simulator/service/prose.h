// The words that fill the sample books, and the few habits of typesetting that go with their language.
#pragma once

#include <vector>

namespace zel::sim {

struct Prose {
    const char* textFont;
    const char* displayFont;
    /// Italics and drop capitals belong to the Latin alphabet.
    bool latin;
    const char* contents;
    /// "%1" stands for one of the numerals.
    const char* chapter;
    std::vector<const char*> numerals;
    /// Each stands by itself, so they may follow one another in any order.
    std::vector<const char*> paragraphs;
};

const Prose& englishProse();
const Prose& chineseProse();

}  // namespace zel::sim
