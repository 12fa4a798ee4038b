#pragma once
// A timeline of tweens and callbacks played as one tween. It owns its children: they are stepped
// only through it and die with it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Placing is possible only before the sequence's first step, and only for a tween that has not
    // been stepped or placed elsewhere; anything else is ignored.
    void Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration, tween); }
    void Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastStart_, tween); }
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(float seconds);
    void InsertCallback(double at, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }

    // A sequence dies with the target of any of its tweens: what remains would act on a gone object.
    bool TargetAlive() const override;
    void ReleaseCallbacks() override;

protected:
    void Play(double from, double to) override;
    void Rewind() override { Play(duration, kBeforeStart); }
    void ShowEnd() override;
    void MarkKilled() override;

private:
    struct Entry {
        double at;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
    };
    void Place(Entry entry);
    double Eased(double at) const;

    std::vector<Entry> entries_;  // by time; among equal times in the order placed
    double lastStart_ = 0;
};

}  // namespace engine::detail
