#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

class SequenceCore;

// A handle to a sequence: a timeline of tweens, intervals and callbacks, built
// before it starts playing (the next tween update) and then played as one tween.
// Append puts a tween after everything so far, Join beside the last tween added,
// Insert at a time; a time before the start counts as the start. A tween added
// here is taken out of the tween update and played by the sequence alone.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(Tween tween) : Tween(std::move(tween)) {}
    // The sequence while it is alive, else null.
    std::shared_ptr<SequenceCore> Open() const;
};

}  // namespace platform
