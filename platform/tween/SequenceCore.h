#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

// A timeline of tweens and callbacks. Tweens read their start values when the
// playhead first reaches them, so one may go on from where the one before it ended;
// a restarted loop rewinds them to those values. Entries at the same time run in
// the order they were added.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Entries may be added only before the sequence starts, and while it is in no other sequence.
    void Add(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> callback);
    void AddInterval(double seconds);
    void Prepend(double seconds);
    // Where Join puts its tween: the time of the last tween added.
    double LastInsert() const { return lastInsert; }

    bool Targets(const Object& object) const override;

protected:
    void Render(std::int64_t loop, double local) override;
    void Rewind() override;
    void EndChildren(bool silent) override;

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };
    void CheckOpen() const;
    void Insert(Entry entry);
    void Sweep(double from, double to);
    void RewindChildren();

    std::vector<Entry> entries;  // by start time
    double lastInsert = 0;
    double timeline = -1;  // where the children were last shown; before 0 so that callbacks at 0 run
    std::int64_t shownLoop = 0;
};

}  // namespace platform
