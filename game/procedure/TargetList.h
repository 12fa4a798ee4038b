#pragma once
// The list of targets an instrument treats, a content field: a target leaves it when treated and
// moves the progress bar on by its share of the whole list, and the guide hand points at the last
// one. AnyTargetList is the same list seen without its targets' type (by the instrument base, the
// tooth lights and the content checker).
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"
#include "game/procedure/TreatmentRoom.h"

class AnyTargetList {
public:
    virtual bool IsComplete() const = 0;
    // The world position of the last target still listed; (1, 1, 1) when none is left.
    virtual engine::Vec3 LastTargetPos() const = 0;
    // The targets still listed, in order (a target gone from the world as null).
    virtual std::vector<engine::Component*> Components() const = 0;

protected:
    ~AnyTargetList() = default;
};

template <class T>
class TargetList final : public AnyTargetList {
public:
    // Takes `target` off the list and moves the progress bar on by its share, over `seconds`. A
    // target no longer listed was counted already and moves nothing.
    void Treat(const T* target, TreatmentRoom& room, float seconds) {
        // Only this takes targets off, so before the first one the list is whole: its size then is
        // the count the instrument started with.
        if (_total == 0) _total = _targets.size();
        if (std::erase_if(_targets, [target](const engine::Ref<T>& t) { return t.get() == target; }) == 0) return;
        room.MoveProgress(1.0f / static_cast<float>(_total), seconds);
    }

    bool IsComplete() const override { return _targets.empty(); }
    engine::Vec3 LastTargetPos() const override {
        for (auto it = _targets.rbegin(); it != _targets.rend(); ++it)
            if (T* t = it->get()) return t->transform().position();
        return {1, 1, 1};
    }
    std::vector<engine::Component*> Components() const override {
        std::vector<engine::Component*> listed;
        for (const engine::Ref<T>& t : _targets) listed.push_back(t.get());
        return listed;
    }

    const std::vector<engine::Ref<T>>& Targets() const { return _targets; }
    auto begin() const { return _targets.begin(); }
    auto end() const { return _targets.end(); }
    size_t size() const { return _targets.size(); }
    const engine::Ref<T>& operator[](size_t i) const { return _targets[i]; }
    const engine::Ref<T>& front() const { return _targets.front(); }
    const engine::Ref<T>& back() const { return _targets.back(); }

private:
    friend struct engine::FieldCodec<TargetList>;
    std::vector<engine::Ref<T>> _targets;
    size_t _total = 0;
};

// Read from content as the plain list of references it is.
template <class T>
struct engine::FieldCodec<TargetList<T>> {
    static bool Set(TargetList<T>& out, const nlohmann::json& j, const FieldContext& ctx) {
        return FieldCodec<std::vector<Ref<T>>>::Set(out._targets, j, ctx);
    }
};
