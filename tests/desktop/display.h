// An X display of one's own, with a mouse, a keyboard and a screen to look at.
//
// It has no window manager, so a window stands at the top left corner and its pixels are the screen's. Input has
// reached the display when a call returns, but the program may act on it any time later.
#pragma once

#include <QImage>

#include "tests/desktop/process.h"
#include "tests/host/temp_folder.h"

namespace zel::desktop {

class Display {
public:
    explicit Display(QSize size = {1280, 1280});

    /// In which a program opens its windows here.
    const QProcessEnvironment& environment() const { return environment_; }
    /// May catch a frame that is half drawn.
    QImage grab() const;

    void click(QPoint at) const;
    void drag(QPoint from, QPoint to) const;
    void type(const QString& text) const;
    /// By its X name, such as "Escape".
    void press(const QString& key) const;
    /// Resizes the window on show that has this title.
    void resize(const QString& title, QSize size) const;

private:
    void xdotool(const QString& commands) const;

    test::TempFolder folder_;
    Process server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

}  // namespace zel::desktop
