#pragma once
// The trigger areas of a world: reached as world.System<engine::PhysicsSystem>(), stepped in the
// trigger phase of each frame. Box2D's collision module does the geometry (a dynamic tree as
// broadphase, exact overlap and point tests); there is no simulation.
//
// A pair of colliders is tested only when at least one of them belongs to a body (Rigidbody2D) and
// they do not belong to the same one. When a pair begins or stops overlapping, every component of
// each collider's object gets OnTriggerEnter2D / OnTriggerExit2D with the other collider, the side
// with the older collider first, pairs in creation order. An overlap ended by disabling, deactivating
// or destroying a collider delivers its end too, at the next trigger phase or at the end of the frame,
// whichever comes first; components already destroyed get nothing.
//
// Handlers may destroy, disable or move anything and add colliders: what they change is seen by the
// next step, a begin whose pair ended before its delivery started is dropped, and a begin already
// under way is completed before its end.
//
// Transforms tell their colliders when they move, shape setters when they change and bodies the
// colliders below them, and only those colliders are placed again and have their pairs looked at:
// at rest neither a step nor a point query costs anything per collider. A move or a new shape is
// seen at once, by point queries too.
#include <box2d/b2_dynamic_tree.h>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsSystem final : public WorldSystem {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // True when `a` is drawn above `b`; installed by the renderer.
    using DrawOrder = std::function<bool(const Collider2D& a, const Collider2D& b)>;
    // How far the point is from the picture the collider belongs to (0 on it); installed by the renderer.
    using PictureDistance = std::function<float(const Collider2D& collider, Vec2 point)>;

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    void Step(FramePhase phase) override;

    // The collider containing the point whose picture is nearest the point, among those whose object's
    // layer is in the mask (bit n for layer n); of equally near ones, the one drawn on top. Touch areas
    // are drawn larger than their pictures, so a finger where two overlap takes the thing it is nearer
    // to. Null when there is none.
    Collider2D* OverlapPoint(Vec2 worldPoint, uint32_t layerMask = kAllLayers);
    // Every such collider, the top one first.
    std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint, uint32_t layerMask = kAllLayers);
    // Until one is set, a collider whose object comes later in scene order (depth first, in sibling
    // order) is above; for two on the same object, the newer one.
    void SetDrawOrder(DrawOrder isAbove);
    // Until one is set, every picture counts as equally near.
    void SetPictureDistance(PictureDistance distance);

    // Called by the components.
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void MarkMoved(Collider2D& collider);
    // A body enabled or disabled: only the colliders on its object and below may belong elsewhere now.
    void OnBodyChanged(GameObject& bodyObject);

private:
    struct PairKey {
        uint64_t first, second;  // collider serials, first < second
        auto operator<=>(const PairKey&) const = default;
    };
    struct Record {
        explicit Record(Collider2D* c) : collider(c) {}
        Collider2D* collider;
        ColliderShape shape;
        b2AABB bounds{};
        int proxy = b2_nullNode;
        Rigidbody2D* body = nullptr;
        bool moved = false;    // in moved_: its shape is to be placed again
        bool changed = false;  // in changed_: shape or body differs from the last contact update
        // Its pairs in contacts_, so a change looks only at the pairs of what changed.
        std::vector<PairKey> pairs;
    };
    struct Contact {
        Collider2D* first;
        Collider2D* second;
        bool begun = false;  // its begin has started to be delivered
    };
    struct TriggerEvent {
        Collider2D* first;
        Collider2D* second;
        std::shared_ptr<bool> firstInMemory, secondInMemory;
        PairKey key;
        bool begin;
    };

    Record& RecordOf(const Collider2D& c);
    // Brings the shapes and proxies of moved or reshaped colliders up to date.
    void RefreshProxies();
    void Reshape(Record& r);
    void UpdateBody(Record& r);
    void MarkChanged(Record& r);
    void UpdateContacts();
    void BeginContact(const PairKey& key, Collider2D& first, Collider2D& second);
    // Queues the end of a pair and forgets it on both sides.
    void EndContact(const PairKey& key);
    void Deliver();
    void Send(Collider2D& receiver, Collider2D& other, bool begin);
    void QueueEnd(const PairKey& key, const Contact& contact);
    TriggerEvent MakeEvent(const PairKey& key, const Contact& contact, bool begin) const;
    std::vector<Collider2D*> CollidersAt(Vec2 worldPoint, uint32_t layerMask);
    bool IsAbove(const Collider2D& a, const Collider2D& b) const;

    b2DynamicTree tree_;
    std::vector<Record> records_;
    // At rest both lists are empty, so a frame or a point query costs nothing per collider.
    std::vector<Collider2D*> moved_;
    std::vector<Collider2D*> changed_;
    std::map<PairKey, Contact> contacts_;
    std::deque<TriggerEvent> events_;
    bool delivering_ = false;
    DrawOrder drawOrder_;
    PictureDistance pictureDistance_;
};

}  // namespace engine
