#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace lodestar {

// Multicast notification. Handlers run in subscription order; one may be removed while the event is
// being raised, and a handler added during a raise waits for the next one. A subscription tied to an
// object ends when that object is destroyed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
    int Subscribe(const Object& owner, Handler handler) { return Add(std::move(handler), owner.lifetime()); }

    void Unsubscribe(int id) {
        for (auto& entry : entries_)
            if (entry.id == id) entry.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& entry : entries_) entry.removed = true;
        Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].owner != nullptr && !entries_[i].owner->alive) {
                entries_[i].removed = true;
                continue;
            }
            // Copy: the handler may subscribe and reallocate the list.
            Handler handler = entries_[i].handler;
            handler(args...);
        }
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    int count() const {
        int n = 0;
        for (const auto& entry : entries_)
            n += !entry.removed && (entry.owner == nullptr || entry.owner->alive) ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        int id;
        Handler handler;
        std::shared_ptr<Lifetime> owner;
        bool removed = false;
    };

    int Add(Handler handler, std::shared_ptr<Lifetime> owner) {
        entries_.push_back({nextId_, std::move(handler), std::move(owner)});
        return nextId_++;
    }
    void Compact() {
        if (raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int raising_ = 0;
};

}  // namespace lodestar
