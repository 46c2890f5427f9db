#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/events/Subscription.h"

namespace platform {

// A multicast hook. Invoke calls the callbacks in subscription order on a snapshot
// of the list, so subscribing or leaving during a call takes effect next time.
// A subscription that outlives its hook is harmless.
template <class... Args>
class Hook {
public:
    using Callback = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Callback callback) {
        const std::uint64_t id = state->nextId++;
        auto list = std::make_shared<List>(*state->list);
        list->push_back({id, std::make_shared<Callback>(std::move(callback))});
        state->list = std::move(list);
        return Subscription([weak = std::weak_ptr<State>(state), id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = state->list;
        for (const auto& entry : *snapshot) (*entry.callback)(args...);
    }

    std::size_t Count() const { return state->list->size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Callback> callback;
    };
    using List = std::vector<Entry>;
    struct State {
        std::shared_ptr<const List> list = std::make_shared<List>();
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) {
            auto copy = std::make_shared<List>(*list);
            std::erase_if(*copy, [id](const Entry& e) { return e.id == id; });
            list = std::move(copy);
        }
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace platform
