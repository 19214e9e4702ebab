// Process-wide state put back at the end of a scope: the value a getter gives
// when the guard is made goes back through the setter when it goes, so that a
// test that installs, removes or replaces a service leaves the next test in
// the same process the state it found.
#pragma once

#include <functional>
#include <utility>

template <class Value> class Restore_State {
public:
    Restore_State(Value saved, std::function<void(const Value&)> set)
        : saved_(std::move(saved)), set_(std::move(set)) {}
    ~Restore_State() { set_(saved_); }
    Restore_State(const Restore_State&) = delete;
    Restore_State& operator=(const Restore_State&) = delete;

private:
    Value                             saved_;
    std::function<void(const Value&)> set_;
};
