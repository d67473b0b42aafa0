/*
 * Works out the current screen from the scene's name, the names and texts of the shapes on show,
 * and two flags of the reading state. screenOf() gathers the names once, tests for what can lie
 * over a scene, and then leaves the choice to the function for that scene. The first match wins
 * throughout, so the order of the tests matters. The monkey uses the result to choose its next
 * step and, through nameOf(), to say where a fault occurred.
 */
#include "tests/soak/screens.h"

#include <set>

#include "shell/scene_names.h"

namespace zel::soak {
namespace {

using enum Screen;
using Names = std::set<std::string>;

/// Of the shapes on screen and of the buttons that they are part of, and the texts.
Names namesOn(const test::Host& host) {
    Names names;
    for (const Shape& shape : host.shapes()) {
        // The parent's name is needed because a button may show only through its parts. Each
        // shape's node must have a parent, as it is used unchecked.
        names.insert({shape.node->name, shape.node->parent()->name});
        if (const auto* text = std::get_if<TextLook>(&shape.look)) names.insert(text->layout->text());
    }
    return names;
}

Screen ofBookReader(const Names& names, const ReadingState& reading) {
    // Questions are tested before the panel, and the panel before the flags, which tell only the
    // bare page views apart. If both flags are set, zoomed wins over bars.
    if (names.contains("Btn_LogoutConfirm")) return CloseQuestion;
    if (names.contains("Btn_confirm")) return DownloadQuestion;
    if (names.contains("Btn_lastpageconfirm")) return LastPageQuestion;
    if (names.contains("Book Info")) return Panel;
    return reading.scalef ? Zoomed : reading.optionf ? Bars : Pages;
}

Screen ofOnlineReader(const Names& names, const ReadingState& reading) {
    if (names.contains("Btn_LogoutConfirm")) return OnlineCloseQuestion;
    // The spinner comes before the contents and the page views, so a reader that is still waiting
    // is not taken for one that shows a page.
    if (names.contains("spinner")) return OnlineLoading;
    if (names.contains("A chapter")) return OnlineContents;
    return reading.scalef ? OnlineZoomed : reading.optionf ? OnlineStrip : OnlinePages;
}

Screen ofShelf(const Names& names) {
    if (names.contains("Button_Yes")) return ReturnQuestion;
    if (names.contains("Button_Delete_Cancel")) return DeleteQuestion;
    // Either button is enough to tell the panel, so it is also found when only one of them is on
    // show.
    return names.contains("Button_Read") || names.contains("Button_Moreinfo") ? BookPanel : Shelf;
}

}  // namespace

Screen screenOf(test::Host& host) {
    const Names names = namesOn(host);
    const std::string& scene = host.scene();
    // These two are looked for before the scene's name, which would otherwise decide the matter
    // and hide them.
    if (names.contains("Btn_Exit")) return ExitQuestion;
    if (names.contains("checkoutMask")) return Checkout;
    if (scene == kReaderScene) return ofBookReader(names, host.store().reading);
    if (scene == kOnlineReaderScene) return ofOnlineReader(names, host.store().reading);
    if (scene == kTransitScene) return Transit;
    if (scene == kOnlineTransitScene) return OnlineTransit;
    // These scenes are matched by prefix, so a name with something after it still counts. A scene
    // that matches nothing is taken for the outside app.
    if (scene.starts_with(kBookshelfScene)) return ofShelf(names);
    if (scene.starts_with(kDownloadScene)) return CodeDownload;
    return scene.starts_with(kLaunchDownloadScene) ? LaunchDownload : OutsideApp;
}

std::string nameOf(Screen screen) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new screen without a name.
    switch (screen) {
        case ExitQuestion: return "library, exit question";
        case Checkout: return "library, checkout";
        case Shelf: return "library, shelf";
        case BookPanel: return "library, book panel";
        case ReturnQuestion: return "library, return question";
        case DeleteQuestion: return "library, delete question";
        case CodeDownload: return "library, download by code";
        case LaunchDownload: return "library, download by launch string";
        case Pages: return "book reader, pages";
        case Bars: return "book reader, bars";
        case Zoomed: return "book reader, zoomed";
        case Panel: return "book reader, panel";
        case CloseQuestion: return "book reader, close question";
        case DownloadQuestion: return "book reader, download question";
        case LastPageQuestion: return "book reader, last-page question";
        case Transit: return "book reader, being rebuilt";
        case OnlinePages: return "online reader, pages";
        case OnlineStrip: return "online reader, strip";
        case OnlineZoomed: return "online reader, zoomed";
        case OnlineContents: return "online reader, contents";
        case OnlineCloseQuestion: return "online reader, close question";
        case OnlineLoading: return "online reader, waiting for a page";
        case OnlineTransit: return "online reader, being rebuilt";
        case OutsideApp: return "online reader, the app around it";
    }
    return {};
}

}  // namespace zel::soak
