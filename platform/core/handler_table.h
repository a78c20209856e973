#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/message_arg.h"

namespace lr {

class Component;

/// The named handlers of a component class: what `invoke("Speed1", 4)`, `sendMessage` and
/// tween completions call. A class lists its handlers once, chained to its base class's table
/// so a derived class answers its parent's names too.
class HandlerTableBase {
public:
    virtual ~HandlerTableBase() = default;
    /// Whether this table or a base table has a handler of that name.
    virtual bool has(std::string_view name) const = 0;
    /// The table's own copy of `name` (it lives as long as the program), or empty when the
    /// table has no handler of that name: what delayed calls keep, so naming one allocates
    /// nothing.
    virtual std::string_view storedName(std::string_view name) const = 0;
    /// Runs the handler; false when there is none of that name.
    virtual bool call(Component& self, std::string_view name, const MessageArg& arg) const = 0;
};

/// Usage, in the class's source file:
///
///     const HandlerTableBase* Player::handlers() const {
///         static const HandlerTable<Player> table({
///             {"Speed1", &Player::Speed1},
///             {"TimeMsg", &Player::TimeMsg},  // void TimeMsg(const MessageArg&)
///         }, BasePlayerForMulti::handlers());
///         return &table;
///     }
template <class T>
class HandlerTable final : public HandlerTableBase {
public:
    struct Entry {
        Entry(std::string_view n, void (T::*f)()) : name(n), plain(f) {}
        Entry(std::string_view n, void (T::*f)(const MessageArg&)) : name(n), withArg(f) {}
        std::string_view name;
        void (T::*plain)() = nullptr;
        void (T::*withArg)(const MessageArg&) = nullptr;
    };

    /// The class's handlers, looked at before those of `base` (the parent class's table,
    /// which must outlive this one: tables are function statics).
    HandlerTable(std::initializer_list<Entry> entries, const HandlerTableBase* base = nullptr)
        : entries_(entries), base_(base) {}

    bool has(std::string_view name) const override {
        return find(name) != nullptr || (base_ && base_->has(name));
    }

    std::string_view storedName(std::string_view name) const override {
        if (const Entry* entry = find(name)) return entry->name;
        return base_ ? base_->storedName(name) : std::string_view();
    }

    bool call(Component& self, std::string_view name, const MessageArg& arg) const override {
        const Entry* entry = find(name);
        if (!entry) return base_ && base_->call(self, name, arg);
        T& target = static_cast<T&>(self);
        if (entry->plain) {
            (target.*(entry->plain))();
        } else {
            (target.*(entry->withArg))(arg);
        }
        return true;
    }

private:
    const Entry* find(std::string_view name) const {
        for (const Entry& e : entries_) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }

    std::vector<Entry> entries_;
    const HandlerTableBase* base_;
};

}  // namespace lr
