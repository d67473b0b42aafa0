// The book reader's two scenes, and the opening of a book that spans them.
//
// Going to the reader's scene opens the book in choice_bookcode. Leaving the two for any other screen, however that
// comes about, closes it: the last page is saved and the navigation bar comes back.
#pragma once

#include <memory>

#include "library/lending.h"
#include "shell/shell.h"

namespace zel::reader {

class Opening;

class BookReader {
public:
    BookReader(Shell& shell, const Lending& lending);

private:
    class ReaderScene;

    std::shared_ptr<Opening> enter();
    void enterTransit();
    void keepPlace() const;
    void close();

    Shell& shell_;
    const Lending& lending_;
    Scope scope_;
    std::shared_ptr<Opening> opening_;
};

}  // namespace zel::reader
