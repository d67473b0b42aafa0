/*
 * Wires the borrowing objects together and registers the bookshelf and the two download screens,
 * each under a portrait and a landscape name. The factories capture this and hand every scene
 * references to the same members.
 */
#include "library/library.h"

#include "library/download_screen.h"
#include "library/scene_bookshelf.h"
#include "shell/scene_names.h"

namespace zel {

// The callback given to checkout_ uses the two flows, which are constructed after it, so it must
// not run before this constructor has initialised them.
Library::Library(Shell& shell)
    : lending_(shell.platform, shell.settings, shell.scrambler, shell.store.loan.gDeviceID),
      checkout_(shell, lending_, [this](const NewLoan& loan) { borrow(loan); }),
      returns_(shell, lending_),
      codeFlow_(shell, lending_, checkout_),
      launchFlow_(shell, lending_, checkout_) {
    const auto addTwins = [&shell](const std::string& name, const SceneManager::Factory& factory) {
        for (const bool landscape : {false, true}) shell.platform.scenes.add(twinScene(name, landscape), factory);
    };
    addTwins(kBookshelfScene,
             [this, &shell] { return std::make_unique<Bookshelf>(shell, lending_, checkout_, returns_); });
    addTwins(kDownloadScene, [this, &shell] { return std::make_unique<CodeDownloadScreen>(shell, codeFlow_); });
    addTwins(kLaunchDownloadScene,
             [this, &shell] { return std::make_unique<LaunchDownloadScreen>(shell, launchFlow_); });
}

void Library::borrow(const NewLoan& loan) {
    launchFlow_.drop();
    codeFlow_.borrow(loan);
}

}  // namespace zel
