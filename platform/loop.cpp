/*
 * Runs timers and frame listeners on a clock that only moves forward. A Scope puts entries into
 * the Loop's containers and keeps a Task for each; cancelling just clears the shared pending flag,
 * and a later frame drops the dead entry. The depth kept by dispatch tells the outermost handler
 * from nested ones, so that deferred actions run only after the outermost has returned.
 */
#include "platform/loop.h"

#include <algorithm>

namespace zel {

void Task::cancel() const {
    if (!pending()) return;
    state_->pending = false;
    // Taken out before it runs, so that an action which cancels the task again cannot run twice.
    if (const auto action = std::exchange(state_->onCancel, nullptr)) action();
}

void Task::finish() const {
    if (!pending()) return;
    state_->pending = false;
    state_->onCancel = nullptr;
}

void Task::onCancel(std::function<void()> action) const {
    if (pending()) state_->onCancel = std::move(action);
}

void Loop::frame(Millis now) {
    now_ = std::max(now_, now);
    inFrame_ = true;

    while (!timers_.empty() && timers_.begin()->first <= now_) {
        // Extracted first, as the action may add timers to the map. Those are due after now_,
        // which stands still during a frame, so the loop ends.
        const Entry timer = std::move(timers_.extract(timers_.begin()).mapped());
        if (timer.task.pending()) dispatch(timer.action);
    }

    // By index, as listeners add listeners; those wait for the next frame.
    for (std::size_t i = 0, count = frameListeners_.size(); i < count; ++i) {
        const Entry& listener = *frameListeners_[i];
        if (listener.task.pending()) dispatch(listener.action);
    }
    // Erased only now, as erasing earlier would shift the indices that the loop above relies on.
    std::erase_if(frameListeners_, [](const auto& listener) { return !listener->task.pending(); });
    inFrame_ = false;
}

void Loop::dispatch(const std::function<void()>& handler) {
    const bool event = fromOutside();
    ++depth_;
    handler();
    // depth_ is still 1 while these run, so an action deferred by one of them lands in the emptied
    // vector and gets its turn in the next round.
    while (depth_ == 1 && !deferred_.empty()) {
        for (const auto& action : std::exchange(deferred_, {})) action();
    }
    --depth_;
    if (event) wakeHost();
}

bool Loop::fromOutside() {
    if (depth_ > 0 || inFrame_) return false;
    if (host_.clock) now_ = std::max(now_, host_.clock());
    return true;
}

void Loop::wakeHost() const {
    if (host_.wake) host_.wake();
}

void Loop::afterDispatch(std::function<void()> action) {
    // Through dispatch, so that outside any handler the action runs at once instead of waiting for
    // the next event.
    dispatch([&] { deferred_.push_back(std::move(action)); });
}

std::size_t Loop::pendingCount() const {
    std::size_t count = 0;
    for (const auto& [due, timer] : timers_) count += timer.task.pending() ? 1 : 0;
    for (const auto& listener : frameListeners_) count += listener->task.pending() ? 1 : 0;
    return count;
}

bool Loop::needsFrames() const {
    return std::ranges::any_of(frameListeners_, [](const auto& listener) {
        return listener->task.pending() && (!listener->wanted || listener->wanted());
    });
}

std::optional<Millis> Loop::nextTimer() const {
    for (const auto& [due, timer] : timers_) {
        if (timer.task.pending()) return due;
    }
    return std::nullopt;
}

void Scope::cancel() {
    // The list is emptied first, so a cancel action may open new tasks here without disturbing the
    // loop.
    for (const Task& task : std::exchange(tasks_, {})) task.cancel();
}

Task Scope::open() {
    // Ended tasks are swept out only when the vector is full, which spares most calls the scan.
    if (tasks_.size() == tasks_.capacity()) std::erase_if(tasks_, [](const Task& task) { return !task.pending(); });
    Task task;
    task.state_ = std::make_shared<Task::State>();
    return tasks_.emplace_back(std::move(task));
}

Task Scope::after(Millis delay, std::function<void()> action) {
    return repeat(delay, 1, [action = std::move(action)](const TimerTick&) { action(); });
}

Task Scope::repeat(Millis interval, int times, std::function<void(const TimerTick&)> action) {
    struct Timer {
        Loop& loop;
        Millis interval;
        int times;
        TimerTick tick;
        std::function<void(const TimerTick&)> action;

        // Stores a copy that carries the count so far. The interval runs from the current frame:
        // with 100 ms, a timer that fires at 116 is next due at 216.
        void schedule() const { loop.timers_.emplace(loop.now_ + interval, Loop::Entry{tick.timer, *this}); }

        void operator()() {
            // Rescheduled or finished before the action runs, so the action can cancel the repeat.
            // With times at 3, counts 1 and 2 schedule again and 3 finishes; 0 still fires once.
            if (++tick.count < times) {
                schedule();
            } else {
                tick.timer.finish();
            }
            action(tick);
        }
    };

    // Asked before scheduling, because it also brings now_ up to date, and the due time is
    // reckoned from that.
    const bool fromOutside = loop_.fromOutside();
    Task task = open();
    Timer{loop_, std::max(interval, 1ms), times, {0, task}, std::move(action)}.schedule();
    if (fromOutside) loop_.wakeHost();
    return task;
}

Task Scope::eachFrame(std::function<void()> action, std::function<bool()> wanted) {
    const bool fromOutside = loop_.fromOutside();
    Task task = open();
    loop_.frameListeners_.push_back(
        std::make_shared<Loop::Entry>(Loop::Entry{task, std::move(action), std::move(wanted)}));
    if (fromOutside) loop_.wakeHost();
    return task;
}

}  // namespace zel
