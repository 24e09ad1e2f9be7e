// TTask<T>: what a handler returns when it may wait for the user to close a
// box. A task starts when it is awaited (the outermost one by Start), runs
// on its caller's stack up to its first wait, and hands its value or its
// exception to whoever awaits it. Where the desktop's boxes block, nothing
// ever waits and a task runs to its end at once; in a browser a task sleeps
// while its box is open and the box's closing resumes it, so nothing the
// form does after a box happens before the box is closed.
// TWaitForCallback is that wait: for any callback, called at once or later;
// TWaitForValue the same for a callback that hands over a value.
// Misuse is defined: awaiting a finished task hands its result over at
// once; a moved-from task, a second start, a result before the end or a
// value taken twice throws std::logic_error.
#pragma once

#include "form/Coroutine.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace talvane {

template <class T = void> class [[nodiscard]] TTask;

namespace task_detail {

// Who goes on when a task ends: the awaiter, resumed by whichever of the
// two comes second, its await_suspend or the task's end. A task that ends
// at once, within the awaiter's await_suspend, lets the awaiter go on
// without a resumption; one that waits resumes it when it ends. (No
// symmetric transfer: WebAssembly has no tail calls everywhere, and the
// chains here are a few calls deep.)
struct TPromiseBase {
    coro::coroutine_handle<> Continuation;
    bool Arrived = false; // the first of the two has come
    bool Started = false;
    std::exception_ptr Error;

    coro::suspend_always initial_suspend() noexcept { return {}; }

    struct TFinal {
        bool await_ready() noexcept { return false; }
        template <class Promise> void await_suspend(coro::coroutine_handle<Promise> done) noexcept {
            TPromiseBase& promise = done.promise();
            if (std::exchange(promise.Arrived, true) && promise.Continuation)
                promise.Continuation.resume();
        }
        void await_resume() noexcept {}
    };
    TFinal final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { Error = std::current_exception(); }
    void RethrowError() const {
        if (Error) std::rethrow_exception(Error);
    }
};

template <class T> struct TPromise : TPromiseBase {
    std::optional<T> Value;

    TTask<T> get_return_object() noexcept;
    void return_value(T value) { Value.emplace(std::move(value)); }
    T Result() {
        RethrowError();
        if (!Value) throw std::logic_error("TTask: its value was taken already");
        return std::move(*std::exchange(Value, std::nullopt));
    }
};

template <> struct TPromise<void> : TPromiseBase {
    TTask<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Result() const { RethrowError(); }
};

} // namespace task_detail

template <class T> class [[nodiscard]] TTask {
public:
    using promise_type = task_detail::TPromise<T>;

    TTask(TTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    TTask& operator=(TTask&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~TTask() { Destroy(); }

    // Awaiting starts the task; the awaiter goes on once it is done. A task
    // done already hands its result over at once; one moved from throws.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(coro::coroutine_handle<> awaiter) {
        promise_type& promise = Begun();
        promise.Continuation = awaiter;
        promise.Arrived = false;
        handle_.resume();
        // Ended already: the awaiter goes on now, not suspended.
        return !std::exchange(promise.Arrived, true);
    }
    T await_resume() { return Result(); }

    // The outermost task: runs it up to its first wait, or to its end.
    void Start() {
        Begun().Arrived = true; // nobody awaits it
        handle_.resume();
    }
    bool Done() const { return !handle_ || handle_.done(); }
    // Once done: the value, or the exception that ended the task.
    T Result() {
        if (!handle_) throw std::logic_error("TTask: moved from");
        if (!handle_.done()) throw std::logic_error("TTask: no result before its end");
        return handle_.promise().Result();
    }

private:
    friend promise_type;
    explicit TTask(coro::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}
    // A task runs once: started or awaited, never both, never twice.
    promise_type& Begun() {
        if (!handle_) throw std::logic_error("TTask: moved from");
        promise_type& promise = handle_.promise();
        if (std::exchange(promise.Started, true)) throw std::logic_error("TTask: started twice");
        return promise;
    }
    void Destroy() noexcept {
        if (handle_) handle_.destroy();
    }

    coro::coroutine_handle<promise_type> handle_;
};

namespace task_detail {

template <class T> TTask<T> TPromise<T>::get_return_object() noexcept {
    return TTask<T>(coro::coroutine_handle<TPromise<T>>::from_promise(*this));
}
inline TTask<void> TPromise<void>::get_return_object() noexcept {
    return TTask<void>(coro::coroutine_handle<TPromise<void>>::from_promise(*this));
}

} // namespace task_detail

// What lets a late callback know its owner is still there: a callback made
// after the owner (and the tasks it runs) is gone resumes nothing.
class TLifetime {
public:
    std::weak_ptr<void> Watch() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

// Awaits a callback that hands over a value: `T value = co_await
// TWaitForValue<T>(owner.Watch(), start)`, where start(done) begins
// something (a dialog) that calls done(value) once it is over. Called
// before start returns (a desktop's modal dialog), the task goes straight
// on; called later (a browser's), done(value) resumes it, unless its owner
// is gone by then. Any call after the first does nothing.
template <class T> class TWaitForValue {
public:
    using TDone = std::function<void(T)>;
    using TStart = std::function<void(TDone)>;

    TWaitForValue(std::weak_ptr<void> owner, TStart start)
        : owner_(std::move(owner)), start_(std::move(start)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(coro::coroutine_handle<> waiting) {
        state_ = std::make_shared<TState>();
        state_->Waiting = waiting;
        start_([state = state_, owner = owner_](T value) {
            if (state->Value) return;
            state->Value.emplace(std::move(value));
            if (state->Waits && !owner.expired()) state->Waiting.resume();
        });
        state_->Waits = !state_->Value;
        return state_->Waits;
    }
    T await_resume() { return std::move(*state_->Value); }

private:
    // Shared with the callback, which may outlive the wait.
    struct TState {
        coro::coroutine_handle<> Waiting;
        std::optional<T> Value;
        bool Waits = false;
    };

    std::weak_ptr<void> owner_;
    TStart start_;
    std::shared_ptr<TState> state_;
};

// The same for a callback with nothing to hand over:
// `co_await TWaitForCallback(owner.Watch(), start)`, where start(done)
// begins something (shows a box) that calls done() once it is over.
class TWaitForCallback : public TWaitForValue<std::monostate> {
public:
    using TDone = std::function<void()>;
    using TStart = std::function<void(TDone)>;

    TWaitForCallback(std::weak_ptr<void> owner, TStart start)
        : TWaitForValue<std::monostate>(
              std::move(owner),
              [start = std::move(start)](TWaitForValue<std::monostate>::TDone done) {
                  start([done = std::move(done)] { done({}); });
              }) {}

    void await_resume() const noexcept {}
};

} // namespace talvane
