#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tumblekast {

// An operation of the game that may pause: a coroutine that begins when it is
// awaited or started and goes on wherever whatever it waits for resumes it.
// An operation that awaits another goes on once that one has run to its end,
// so a roll reads from top to bottom however often it pauses. Destroying a
// task destroys the operation where it stands, with every task it awaits.
template <typename T = void>
class [[nodiscard]] Task;

namespace detail {

struct TaskPromiseBase {
    // The operation that awaits this one, or nothing for a started task.
    std::coroutine_handle<> awaiting;
    // A started task's word that it has run to its end.
    std::function<void()> whenDone;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalStep {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept
        {
            TaskPromiseBase& promise = done.promise();
            if (promise.awaiting)
                return promise.awaiting;
            if (promise.whenDone)
                std::exchange(promise.whenDone, {})();
            return std::noop_coroutine();
        }
        void await_resume() noexcept { }
    };
    FinalStep final_suspend() noexcept { return {}; }

    // The game throws nothing; anything thrown is a fault.
    void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> result;

    Task<T> get_return_object();
    void return_value(T value) { result = std::move(value); }
    T take() { return std::move(*result); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object();
    void return_void() noexcept { }
    void take() noexcept { }
};

}

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle)
        : m_handle(handle)
    {
    }
    Task(Task&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Task() { destroy(); }

    bool done() const { return !m_handle || m_handle.done(); }

    // Runs the task until it first pauses. `whenDone` is called once it has
    // run to its end, at once if it never paused; the task itself must not be
    // destroyed from inside that call.
    void start(std::function<void()> whenDone)
    {
        m_handle.promise().whenDone = std::move(whenDone);
        m_handle.resume();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        m_handle.promise().awaiting = awaiting;
        return m_handle;
    }
    T await_resume() { return m_handle.promise().take(); }

private:
    void destroy()
    {
        if (m_handle)
            std::exchange(m_handle, {}).destroy();
    }

    Handle m_handle;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object()
{
    return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object()
{
    return Task<void>(Task<void>::Handle::from_promise(*this));
}

}

// Something that ends later and says so through a call: `begin` starts it and
// is handed the function to call when it has ended. Should the waiting
// operation be destroyed first, that call does nothing; it may also come at
// once, from inside `begin`.
class Later {
public:
    using Ended = std::function<void()>;
    explicit Later(std::function<void(Ended ended)> begin)
        : m_begin(std::move(begin))
    {
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> waiting)
    {
        m_state = std::make_shared<State>();
        m_state->waiting = waiting;
        m_begin([state = std::weak_ptr<State>(m_state)] {
            const std::shared_ptr<State> alive = state.lock();
            if (!alive || alive->ended)
                return;
            alive->ended = true;
            if (!alive->starting)
                alive->waiting.resume();
        });
        m_state->starting = false;
        // Ended already: go straight on.
        return !m_state->ended;
    }
    void await_resume() const noexcept { }

private:
    struct State {
        std::coroutine_handle<> waiting;
        bool starting = true;
        bool ended = false;
    };

    std::function<void(Ended)> m_begin;
    std::shared_ptr<State> m_state;
};

}
