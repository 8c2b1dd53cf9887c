/*
 * Gives physics tests a running engine and short builders for boxes, circles, bodies and tile
 * layers. A test builds its scene with the static builders, then either queries at once or calls
 * Steps to let the simulation move on. The builders return pointers to what they made, for further
 * changes, and keep none themselves.
 */
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TileCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace lodestar {

// A headless engine whose every frame is exactly one physics step, and builders for simple scenes.
class PhysicsScene : public ::testing::Test {
protected:
    // A member of the fixture, so each test gets a new engine, ready before SetUp runs.
    Engine engine{EngineConfig{true, 0.02f}};

    void Steps(int count) { engine.RunFrames(count); }

    static GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3::one(),
                           int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(position);
        // Size is the full width and height, so the default box reaches 0.5 to each side.
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }

    static GameObject* Circle(const std::string& name, const Vector3& position, float radius, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(position);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        return go;
    }

    static Rigidbody* Dynamic(GameObject* go, float mass = 1.0f) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }

    // A tile layer with its top-left corner at origin; every cell of the given rows is solid.
    static TileCollider* Tiles(const Vector3& origin, int firstRow, int lastRow, int columns, int layer = 15) {
        GameObject* go = GameObject::Create("Tiles");
        go->layer = layer;
        go->transform()->SetPosition(origin);
        auto* tiles = go->AddComponent<TileCollider>();
        // lastRow is included while columns is a count: rows 0 to 2 with 4 columns make 12 solid
        // cells.
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = 0; c < columns; ++c) tiles->SetCellSolid(r, c, true);
        return tiles;
    }
};

}  // namespace lodestar
