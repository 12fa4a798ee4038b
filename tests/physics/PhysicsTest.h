#pragma once
// Fixture of the trigger-area tests: a world stepped at 1/60 s and objects that log what they hear.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Probe.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

class PhysicsTest : public ::testing::Test {
protected:
    using Log = std::vector<std::string>;

    Log log;  // before the world: objects torn down with it still write here
    engine::World world{7};

    engine::PhysicsSystem& physics() { return world.System<engine::PhysicsSystem>(); }
    void StepFrame() { world.Step(1.0f / 60.0f); }
    Log TakeLog() { return std::exchange(log, {}); }

    // An object with a probe at `position`, with a body of its own when asked.
    engine::GameObject* Spawn(const std::string& name, engine::Vec2 position, bool body = false,
                              engine::GameObject* parent = nullptr) {
        engine::GameObject* obj = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
        obj->transform().SetPosition(position);
        obj->AddComponent<Probe>()->log = &log;
        if (body) obj->AddComponent<engine::Rigidbody2D>();
        return obj;
    }
    engine::CircleCollider2D* Circle(engine::GameObject* obj, float radius) {
        auto* c = obj->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    engine::BoxCollider2D* Box(engine::GameObject* obj, engine::Vec2 size) {
        auto* c = obj->AddComponent<engine::BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    Probe& ProbeOf(engine::GameObject* obj) { return *obj->GetComponent<Probe>(); }
};
