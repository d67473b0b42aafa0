// The app's one clock and the scopes through which everything is scheduled on it.
//
// Nothing here reads a real clock: the window or a test calls Loop::frame with the time. Every callback is
// registered through a Scope and dies with it, so a handler may capture `this` of whatever owns its scope.
//
// A host may let the loop sleep: it gives frames only while needsFrames() holds, one frame after each event that it
// dispatches (and after a timer or frame listener is added from outside), and otherwise wakes for nextTimer(). Such a
// host also lends the loop its clock, so that an event that arrives after a long sleep is not stamped with the time of
// the last frame.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zel {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// A handle on something registered through a scope. Dropping the handle cancels nothing.
class Task {
public:
    bool pending() const { return state_ && state_->pending; }
    void cancel() const;
    /// Ends the task as done: its cancel action does not run.
    void finish() const;
    void onCancel(std::function<void()> action) const;

private:
    friend class Scope;
    struct State {
        bool pending = true;
        std::function<void()> onCancel;
    };
    std::shared_ptr<State> state_;
};

class Loop {
public:
    Millis now() const { return now_; }

    /// One display frame at time `now`: the timers that are due, then the frame listeners.
    void frame(Millis now);

    /// Runs a handler. Whatever enters the app from outside goes through here, so that afterDispatch can work.
    void dispatch(const std::function<void()>& handler);
    /// Runs `action` once no handler is left on the stack.
    void afterDispatch(std::function<void()> action);

    /// Timers and frame listeners that are still pending, for those who hunt leaks.
    std::size_t pendingCount() const;

    /// Whether a frame listener wants the next frame.
    bool needsFrames() const;
    /// When the earliest pending timer is due.
    std::optional<Millis> nextTimer() const;

    /// What a host that lets the loop sleep lends it.
    struct Host {
        /// The time of the frame that an event arriving now belongs to.
        std::function<Millis()> clock;
        /// Asks for a frame soon: an event was dispatched.
        std::function<void()> wake;
    };
    void setHost(Host host) { host_ = std::move(host); }

private:
    friend class Scope;
    struct Entry {
        Task task;
        std::function<void()> action;
        /// Whether the listener needs frames now; none means always.
        std::function<bool()> wanted;
    };

    /// Whether the caller runs outside every handler and frame, where only the host calls. Then the clock is set.
    bool fromOutside();
    void wakeHost() const;

    Millis now_{0};
    std::multimap<Millis, Entry> timers_;
    std::vector<std::shared_ptr<Entry>> frameListeners_;
    std::vector<std::function<void()>> deferred_;
    int depth_ = 0;
    bool inFrame_ = false;
    Host host_;
};

struct TimerTick {
    int count = 0;  ///< from 1
    Task timer;
};

class Scope {
public:
    explicit Scope(Loop& loop) : loop_(loop) {}
    ~Scope() { cancel(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Loop& loop() const { return loop_; }
    Millis now() const { return loop_.now(); }

    /// Cancels everything registered so far. The scope can be used again.
    void cancel();

    /// A new task that stays pending until it is finished or cancelled, or the scope is.
    Task open();

    /// Timers fire on the first frame at or after their time, and never in the frame that set them.
    Task after(Millis delay, std::function<void()> action);
    Task repeat(Millis interval, int times, std::function<void(const TimerTick&)> action);
    /// A frame listener. While `wanted` says no, it asks for no frames, though it still runs in those that come.
    Task eachFrame(std::function<void()> action, std::function<bool()> wanted = nullptr);

    /// Wraps `action` for somebody else to call once. It finishes `task`, and does nothing if that was cancelled.
    template <class Action>
    auto completion(Task task, Action action) const {
        return [task = std::move(task), &loop = loop_, action = std::move(action)](const auto&... arguments) {
            if (!task.pending()) return;
            task.finish();
            loop.dispatch([&] { action(arguments...); });
        };
    }

    /// A completion that does nothing once this scope was cancelled.
    template <class Action>
    auto guard(Action action) {
        return completion(open(), std::move(action));
    }

private:
    Loop& loop_;
    std::vector<Task> tasks_;
};

/// A named per-frame listener. Starting it twice runs it once.
class FrameListener {
public:
    FrameListener(Scope& scope, std::function<void()> step, std::function<bool()> wanted = nullptr)
        : scope_(scope), step_(std::move(step)), wanted_(std::move(wanted)) {}
    ~FrameListener() { stop(); }
    FrameListener(const FrameListener&) = delete;
    FrameListener& operator=(const FrameListener&) = delete;

    void start() {
        if (!running()) task_ = scope_.eachFrame(step_, wanted_);
    }
    void stop() { task_.cancel(); }
    bool running() const { return task_.pending(); }

private:
    Scope& scope_;
    std::function<void()> step_;
    std::function<bool()> wanted_;
    Task task_;
};

/// Listeners of one kind of event, called in the order they came.
template <class Event>
class Signal {
public:
    Task listen(Scope& scope, std::function<void(const Event&)> listener) {
        std::erase_if(listeners_, [](const auto& entry) { return !entry.first.pending(); });
        return listeners_.emplace_back(scope.open(), std::move(listener)).first;
    }

    void send(const Event& event) const {
        const auto listeners = listeners_;  // a listener may add others
        for (const auto& [task, listener] : listeners) {
            if (task.pending()) listener(event);
        }
    }

    std::size_t listenerCount() const {
        std::size_t count = 0;
        for (const auto& entry : listeners_) count += entry.first.pending() ? 1 : 0;
        return count;
    }

private:
    std::vector<std::pair<Task, std::function<void(const Event&)>>> listeners_;
};

}  // namespace zel
