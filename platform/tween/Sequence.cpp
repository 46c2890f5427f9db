/*
 * Builds a sequence's timeline through its handle: each call passes on to the SequenceCore behind
 * it and returns the handle for chaining. Once the sequence is gone the calls do nothing, and do
 * not even check the tween they were given. A dead tween given to a live sequence throws.
 */
#include "platform/tween/Sequence.h"

#include <stdexcept>

#include "platform/tween/SequenceCore.h"

namespace platform {

// The cast is unchecked and relies on Tweens wrapping only a SequenceCore in this handle.
std::shared_ptr<SequenceCore> Sequence::Open() const { return std::static_pointer_cast<SequenceCore>(Live()); }

namespace {
std::shared_ptr<TweenCore> Child(const std::shared_ptr<TweenCore>& core) {
    if (!core) throw std::invalid_argument("Only a live tween can join a sequence.");
    return core;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = Open()) s->Add(s->duration, Child(tween.Live()));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // An interval moves this point too: after a 1 s tween and AppendInterval(2), Join starts at 1.
    if (auto s = Open()) s->Add(s->LastInsert(), Child(tween.Live()));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto s = Open()) s->Add(atSeconds, Child(tween.Live()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = Open()) s->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = Open()) s->Prepend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = Open()) s->AddCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto s = Open()) s->AddCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace platform
