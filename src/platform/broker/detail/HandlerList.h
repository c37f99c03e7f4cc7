#pragma once

#include "platform/broker/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace broker::detail {

// The handlers of one message type (or of one key). Publishing walks the list as it was when the
// publish began: a handler added meanwhile first hears the next message, and one removed
// meanwhile is not called again. A handler's exception leaves the publish (the publisher's
// error); the list stays consistent.
template <class T>
class HandlerList {
public:
    using Handler = std::function<void(const T&)>;

    Subscription Add(std::shared_ptr<HandlerList> self, Handler handler) {
        if (!handler) return {};
        auto entry = std::make_shared<Entry>(std::move(handler));
        entries_.push_back(entry);
        std::weak_ptr<HandlerList> weakList = self;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakList, weakEntry] {
            auto list = weakList.lock();
            auto target = weakEntry.lock();
            if (list && target) list->Remove(target);
        });
    }

    void Publish(const T& message) {
        PublishScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held for the call: the handler may remove itself.
            std::shared_ptr<Entry> entry = entries_[i];
            if (entry->active) entry->handler(message);
        }
    }

    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
        bool active = true;
    };

    // Removals during a publish only mark entries; the list is compacted when it ends.
    class PublishScope {
    public:
        explicit PublishScope(HandlerList& list) : list_(list) { ++list_.publishing_; }
        ~PublishScope() {
            if (--list_.publishing_ == 0) list_.Compact();
        }
        PublishScope(const PublishScope&) = delete;
        PublishScope& operator=(const PublishScope&) = delete;

    private:
        HandlerList& list_;
    };

    void Remove(const std::shared_ptr<Entry>& entry) {
        entry->active = false;
        if (publishing_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return !entry->active; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int publishing_ = 0;
};

}  // namespace broker::detail
