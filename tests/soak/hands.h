// The monkey's inputs. Each counts as one event of the screen that it meets, and none may cost the profile anything.
//
// A gesture may leave fingers down and may be cut into by the next, which is how most faults come about.
#pragma once

#include <functional>
#include <map>

#include "tests/soak/profile_watch.h"

namespace zel::soak {

class Hands {
public:
    Hands(Borrower& host, Dice& dice, ProfileWatch& profile, Tally& tally)
        : host_(host), dice_(dice), profile_(profile), tally_(tally) {}

    int events() const { return events_; }
    /// An input other than a finger's.
    void event(const std::string& kind, const std::function<void()>& input);
    void wait(int frames);

    void tap(Point at);
    void tapAnywhere() { tap(anywhere()); }
    void doubleTap();
    /// Any button, icon, row or cover that nothing lies over.
    void tapControl();
    /// Mostly sideways, as a page is turned.
    void swipe();
    /// Along the slider or the strip.
    void dragAtFoot();
    void pinch();
    /// Up to four fingers that land, move and lift in any order. Some may stay down.
    void fumble();
    void liftAll();

private:
    Point anywhere();
    int land(Point at);
    void finger(TouchPhase phase, int id, Point at);
    void drag(Point from, Point to);
    void send(const std::string& kind, const std::function<void()>& input, const ProfileWatch::Leave& leave);
    ProfileWatch::Leave leaveToLiftAt(Point at) const;

    Borrower& host_;
    Dice& dice_;
    ProfileWatch& profile_;
    Tally& tally_;
    std::map<int, Point> fingers_;
    int events_ = 0;
};

}  // namespace zel::soak
