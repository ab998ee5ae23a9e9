// A minimal pull-style generator: every value taken runs the producer up to its next co_yield.
// Long disk operations (formatting, base reads and writes) are written as generators so the
// caller can update progress between steps.
#pragma once

#include <coroutine>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

template <typename T> class Generator {
  public:
    struct promise_type {
        std::optional<T> current;
        std::exception_ptr error;

        // Declared so the promise is not an aggregate: otherwise C++20 lets the compiler build it
        // from the coroutine's own arguments (promise_type(args...) as parenthesised aggregate
        // initialisation), and a generator taking one T, such as a const Bytes&, would start by
        // copying that argument into `current`.
        promise_type() noexcept {}

        Generator get_return_object() { return Generator{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Generator() = default;
    explicit Generator(Handle h) : handle_(h) {}
    Generator(Generator&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Generator& operator=(Generator&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { reset(); }

    // Runs the producer to its next value. Returns the value, or nothing when it has finished.
    // An exception thrown by the producer is rethrown here.
    std::optional<T> next() {
        if (!handle_ || handle_.done()) return std::nullopt;
        handle_.promise().current.reset();
        handle_.resume();
        if (handle_.promise().error) {
            auto e = std::exchange(handle_.promise().error, nullptr);
            std::rethrow_exception(e);
        }
        if (handle_.done()) return std::nullopt;
        return std::move(handle_.promise().current);
    }

    class iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(Generator* g) : gen_(g) { advance(); }
        T& operator*() { return *value_; }
        iterator& operator++() {
            advance();
            return *this;
        }
        void operator++(int) { advance(); }
        bool operator==(std::default_sentinel_t) const { return !value_; }

      private:
        // The previous value goes before the next is made, so a producer of large chunks finds
        // the memory of the last one free again instead of holding two at a time.
        void advance() {
            value_.reset();
            value_ = gen_->next();
        }
        Generator* gen_ = nullptr;
        std::optional<T> value_;
    };
    iterator begin() { return iterator(this); }
    std::default_sentinel_t end() { return {}; }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};
