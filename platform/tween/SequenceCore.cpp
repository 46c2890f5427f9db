/*
 * Plays child tweens and callbacks as one timeline. The adding methods keep the entries sorted and
 * the duration long enough to hold them, all before the start. Render then maps a loop and a local
 * time to a timeline position, and Sweep carries the children there from the last position shown,
 * forwards or backwards. The timeline field links one render to the next, so rewinding the
 * children must reset it too.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

SequenceCore::SequenceCore() : TweenCore(0) { ease = Ease::Linear; }

void SequenceCore::CheckOpen() const {
    if (IsStarted() || Position() > 0) throw std::logic_error("A sequence cannot change once it has started.");
    // Its length is part of the timeline of the sequence that holds it.
    if (Parent()) throw std::logic_error("A sequence inside another sequence cannot change.");
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
    CheckOpen();
    // The checks come before the first change, so a refusal leaves the sequence and the tween as
    // they were.
    if (!tween || tween->IsKilled() || tween->IsStarted() || tween->Position() > 0 || tween->parent)
        throw std::invalid_argument(
            "Only a live tween that has not started and is in no sequence can join a sequence.");
    for (const TweenCore* p = this; p; p = p->parent)
        if (p == tween.get()) throw std::invalid_argument("A sequence cannot contain itself.");
    if (tween->loops < 0) throw std::invalid_argument("A tween with endless loops cannot join a sequence.");
    at = std::max(0.0, at);
    tween->parent = this;
    // A tween of span 2 put at 1 stretches a 2.5 s sequence to 3.
    duration = std::max(duration, static_cast<float>(at + tween->Span()));
    lastInsert = at;
    Insert({at, std::move(tween), {}});
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    CheckOpen();
    at = std::max(0.0, at);
    duration = std::max(duration, static_cast<float>(at));
    Insert({at, nullptr, std::move(callback)});
}

void SequenceCore::AddInterval(double seconds) {
    CheckOpen();
    if (seconds < 0) throw std::invalid_argument("An interval must not be negative.");
    lastInsert = duration;
    duration += static_cast<float>(seconds);
}

void SequenceCore::Prepend(double seconds) {
    CheckOpen();
    if (seconds < 0) throw std::invalid_argument("An interval must not be negative.");
    for (Entry& e : entries) e.start += seconds;
    duration += static_cast<float>(seconds);
    // Keeps Join beside the same tween after the shift.
    lastInsert += seconds;
}

void SequenceCore::Insert(Entry entry) {
    // upper_bound lands after equal times, which keeps the order of adding.
    auto at = std::upper_bound(entries.begin(), entries.end(), entry.start,
                               [](double start, const Entry& e) { return start < e.start; });
    entries.insert(at, std::move(entry));
}

bool SequenceCore::Targets(const Object& object) const {
    if (TweenCore::Targets(object)) return true;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.tween && !e.tween->IsKilled() && e.tween->Targets(object); });
}

void SequenceCore::Render(std::int64_t loop, double local) {
    if (loop != shownLoop) {
        // Yoyo plays odd loops backwards instead, so its children need no rewind.
        if (loopType != LoopType::Yoyo) RewindChildren();
        shownLoop = loop;
    }
    // Avoids dividing by zero; the first sweep, from -1 to 0, still runs callbacks at 0.
    if (duration <= 0) {
        Sweep(timeline, 0);
        return;
    }
    // With length 2, local 0.5 of an odd Yoyo loop shows 1.5.
    const double t = loopType == LoopType::Yoyo && loop % 2 != 0 ? duration - local : local;
    Sweep(timeline, duration * static_cast<double>(Eased(static_cast<float>(t / duration))));
}

// A callback runs when the move crosses it, counting the end it arrives at but not the one it
// leaves: from 0.9 to 1 runs a callback at 1, and from 1 to 1.1 does not run it again.
void SequenceCore::Sweep(double from, double to) {
    if (to >= from) {
        for (Entry& e : entries) {
            // Asked at each entry because a callback may kill the sequence. As entries are sorted,
            // the first later one ends the pass.
            if (IsKilled() || e.start > to) return;
            if (!e.tween) {
                if (e.start > from) {
                    timeline = e.start;
                    Invoke(e.callback);
                }
                continue;
            }
            TweenCore& child = *e.tween;
            if (child.IsKilled()) continue;
            const double span = child.Span();
            double local = std::min(to - e.start, span);
            // The duration is a float, so the last sweep can stop a hair short; the snap still
            // brings the child to its full span.
            if (span - local < endSnap) local = span;
            if (child.IsStarted() && child.Position() == local) continue;
            child.MoveTo(local);
        }
    } else {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (IsKilled()) return;
            if (!it->tween) {
                if (it->start >= to && it->start < from) {
                    timeline = it->start;
                    Invoke(it->callback);
                }
                continue;
            }
            TweenCore& child = *it->tween;
            // A child that has not started has nothing to undo.
            if (child.IsKilled() || !child.IsStarted()) continue;
            const double local = std::clamp(to - it->start, 0.0, child.Span());
            if (child.Position() != local) child.MoveTo(local);
        }
    }
    if (!IsKilled()) timeline = to;
}

void SequenceCore::RewindChildren() {
    // Latest first, so that where several tweens share a value the earliest start value wins.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->tween && !it->tween->IsKilled()) it->tween->RewindToStart();
    timeline = -1;
}

void SequenceCore::Rewind() {
    RewindChildren();
    // So that the next render of loop 0 is not taken for a new loop and rewound again.
    shownLoop = 0;
}

void SequenceCore::EndChildren(bool silent) {
    for (Entry& e : entries) {
        if (!e.tween) continue;
        if (silent)
            e.tween->Silence();
        else
            e.tween->End();
    }
}

}  // namespace platform
