/*
 * Forwards the chained building calls of a sequence handle to its core. An empty handle skips the
 * call and still returns itself, so chains need no checks. The core's success result is dropped: a
 * refused tween shows up in the log while the chain goes on.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : TweenControls(std::move(core)) {}

// The unchecked cast holds because the constructor stores just a SequenceCore in core_; any new
// way to set core_ must keep to that.
SequenceCore* Sequence::Seq() const { return static_cast<SequenceCore*>(core_.get()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (core_) Seq()->Append(tween.Core());
    return *this;
}
// The temporary Tween shares the same core, so the nested sequence itself is added rather than a
// copy.
Sequence& Sequence::Append(const Sequence& sequence) { return Append(Tween(sequence)); }

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) Seq()->Join(tween.Core());
    return *this;
}
Sequence& Sequence::Join(const Sequence& sequence) { return Join(Tween(sequence)); }

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (core_) Seq()->Insert(atTime, tween.Core());
    return *this;
}
Sequence& Sequence::Insert(float atTime, const Sequence& sequence) { return Insert(atTime, Tween(sequence)); }

Sequence& Sequence::Prepend(const Tween& tween) {
    if (core_) Seq()->Prepend(tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) Seq()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) Seq()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (core_) Seq()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, Callback callback) {
    if (core_) Seq()->InsertCallback(atTime, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(Callback callback) {
    if (core_) Seq()->PrependCallback(std::move(callback));
    return *this;
}

}  // namespace engine
