#pragma once
// Fixture of the animation tests: a world stepped at 1/60 s, animation sets written inline, and a
// listener that logs the completions it hears.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationSet.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"

namespace engine {

// Durations are whole frames, so a completion lands on a frame's end.
inline constexpr const char* kTestSet = R"({"animations": [
    {"name": "idle", "duration": 0.5, "rotation": [{"time": 0, "value": 0}, {"time": 0.25, "value": -4}, {"time": 0.5, "value": 0}]},
    {"name": "active", "duration": 0.25, "offset": [{"time": 0, "value": [0, 0]}, {"time": 0.125, "value": [0.1, 0]}, {"time": 0.25, "value": [0, 0]}]},
    {"name": "drop", "duration": 0.5, "offset": [{"time": 0, "value": [0, 2]}, {"time": 0.5, "value": [0, 0]}]},
    {"name": "open", "duration": 0.5, "scale": [{"time": 0, "value": [1, 1]}, {"time": 0.5, "value": [2, 2]}]}
]})";

struct CompleteLog {
    struct Hit {
        std::string animation;
        float trackTime;
    };
    std::vector<Hit> hits;

    void OnComplete(TrackEntry* e) { hits.push_back({e->animationName(), e->trackTime()}); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Hit& h : hits) out.push_back(h.animation);
        return out;
    }
};

class AnimFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    AnimFixture() { Parse(kTestSet, set); }

    static void Parse(const char* text, AnimationSet& out) {
        std::string error;
        ASSERT_TRUE(AnimationSet::FromJson(nlohmann::json::parse(text), "animations/test.json", out, error)) << error;
        out.name = "test";
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    SkeletonAnimation* Spawn(const std::string& name = "Scraper") {
        GameObject* obj = world.CreateGameObject(name);
        auto* anim = obj->AddComponent<SkeletonAnimation>();
        anim->animationSet = &set;
        return anim;
    }

    AnimationSet set;  // before the world, which may still touch entries while it tears down
    World world;
};

}  // namespace engine
