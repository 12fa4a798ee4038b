/*
 * Keeps one record per registered collider and turns changes into enter and exit calls.
 * Registration, moves and body changes only put colliders on moved_; RefreshProxies then places
 * those, updates the tree and passes them to changed_. UpdateContacts compares the changed
 * colliders' overlaps with contacts_ and queues the differences, and Deliver empties that queue
 * into the handlers. Point queries run RefreshProxies too and leave changed_ for the next trigger
 * phase. Records, each collider's slot_, both lists and the pair keys describe the same state, so
 * registration and the contact methods must change them together.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

bool CanTouch(const Rigidbody2D* a, const Rigidbody2D* b) { return (a || b) && a != b; }

// Sibling indices from the root down: comparing two of them gives depth-first scene order.
std::vector<int> ScenePath(const GameObject& obj) {
    std::vector<int> path;
    for (const Transform* t = &obj.transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

bool InLayerMask(int layer, uint32_t mask) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

}  // namespace

PhysicsSystem::PhysicsSystem(World&) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Step(FramePhase phase) {
    if (phase == FramePhase::Triggers) {
        RefreshProxies();
        UpdateContacts();
        Deliver();
    } else if (phase == FramePhase::Release) {
        // Ends caused by this frame's destructions go out while the destroyed colliders still exist.
        Deliver();
    }
}

// ---- registration --------------------------------------------------------------------------

void PhysicsSystem::Register(Collider2D& collider) {
    if (collider.slot_ >= 0) return;
    collider.slot_ = static_cast<int>(records_.size());
    collider.system_ = this;
    records_.emplace_back(&collider);
    collider.transform().AddListener(collider);
    MarkMoved(collider);
}

void PhysicsSystem::Unregister(Collider2D& collider) {
    if (collider.slot_ < 0) return;
    auto slot = static_cast<size_t>(collider.slot_);
    // In key order, as a trigger phase ends pairs.
    std::vector<PairKey> pairs = records_[slot].pairs;
    std::sort(pairs.begin(), pairs.end());
    // Works on a copy, since EndContact erases each key from records_[slot].pairs during the loop.
    // It also needs slot_ to be still valid.
    for (const PairKey& key : pairs) EndContact(key);
    if (records_[slot].proxy != b2_nullNode) tree_.DestroyProxy(records_[slot].proxy);
    // Both lists hold plain pointers whose slot_ is used as an index, so none may stay behind once
    // slot_ becomes -1.
    if (records_[slot].moved) std::erase(moved_, &collider);
    if (records_[slot].changed) std::erase(changed_, &collider);
    // The last record fills the gap, so slots stay dense: with five records, removing slot 1 moves
    // record 4 there and sets its collider's slot_ to 1. The tree stores collider pointers, not
    // slots, so the moved record's proxy needs no update.
    if (slot + 1 != records_.size()) {
        records_[slot] = std::move(records_.back());
        records_[slot].collider->slot_ = static_cast<int>(slot);
    }
    records_.pop_back();
    collider.slot_ = -1;
    collider.system_ = nullptr;
    collider.transform().RemoveListener(collider);
}

void PhysicsSystem::MarkMoved(Collider2D& collider) {
    if (collider.slot_ < 0) return;
    Record& r = RecordOf(collider);
    if (r.moved) return;
    r.moved = true;
    moved_.push_back(&collider);
}

void PhysicsSystem::OnBodyChanged(GameObject& bodyObject) {
    // Placing them again looks for their body too; inactive ones are skipped, not registered.
    for (Collider2D* c : bodyObject.GetComponentsInChildren<Collider2D>(true)) MarkMoved(*c);
}

// ---- proxies and contacts ------------------------------------------------------------------

PhysicsSystem::Record& PhysicsSystem::RecordOf(const Collider2D& c) { return records_[static_cast<size_t>(c.slot_)]; }

void PhysicsSystem::RefreshProxies() {
    for (Collider2D* c : moved_) {
        Record& r = RecordOf(*c);
        r.moved = false;
        Reshape(r);
        // A new parent may bring another body.
        UpdateBody(r);
    }
    moved_.clear();
}

void PhysicsSystem::Reshape(Record& r) {
    // Marked even when the shape turns out to have no area: its proxy is then gone, no query finds
    // its pairs and UpdateContacts ends them.
    MarkChanged(r);
    if (r.collider->Place(r.shape)) {
        b2AABB previous = r.bounds;
        r.bounds = r.shape.Bounds();
        if (r.proxy == b2_nullNode)
            r.proxy = tree_.CreateProxy(r.bounds, r.collider);
        else
            tree_.MoveProxy(r.proxy, r.bounds, r.bounds.GetCenter() - previous.GetCenter());
    } else if (r.proxy != b2_nullNode) {
        tree_.DestroyProxy(r.proxy);
        r.proxy = b2_nullNode;
    }
}

void PhysicsSystem::UpdateBody(Record& r) {
    Rigidbody2D* body = r.collider->attachedRigidbody();
    if (body == r.body) return;
    r.body = body;
    MarkChanged(r);
}

void PhysicsSystem::MarkChanged(Record& r) {
    if (r.changed) return;
    r.changed = true;
    changed_.push_back(r.collider);
}

void PhysicsSystem::UpdateContacts() {
    struct Found {
        PairKey key;
        Collider2D* first;
        Collider2D* second;
    };
    std::vector<Found> found;
    struct Gather {
        PhysicsSystem& system;
        const Record& self;
        std::vector<Found>& found;
        bool QueryCallback(int32 proxy) {
            auto* other = static_cast<Collider2D*>(system.tree_.GetUserData(proxy));
            const Record& o = system.records_[static_cast<size_t>(other->slot_)];
            Collider2D* me = self.collider;
            // When both changed, both queries meet the pair; the older collider's one keeps it.
            if (other == me || (o.changed && other->serial_ < me->serial_)) return true;
            // The tree's boxes are larger than the bounds, so a hit is only a candidate until
            // Overlaps confirms it. The body test comes first as it only compares pointers.
            if (!CanTouch(self.body, o.body) || !self.shape.Overlaps(o.shape)) return true;
            // The older serial leads whichever side ran the query, so a pair has a single key: 7
            // meeting 3 and 3 meeting 7 both give {3, 7}.
            if (me->serial_ < other->serial_)
                found.push_back({{me->serial_, other->serial_}, me, other});
            else
                found.push_back({{other->serial_, me->serial_}, other, me});
            return true;
        }
    };
    if (changed_.empty()) return;
    for (const Collider2D* c : changed_) {
        const Record& r = RecordOf(*c);
        if (r.proxy == b2_nullNode) continue;
        Gather gather{*this, r, found};
        tree_.Query(&gather, r.bounds);
    }
    // Begins go out in this order, and isFound relies on it for its binary search.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.key < b.key; });

    auto isFound = [&found](const PairKey& key) {
        auto at = std::lower_bound(found.begin(), found.end(), key,
                                   [](const Found& f, const PairKey& k) { return f.key < k; });
        return at != found.end() && at->key == key;
    };
    // Only pairs with a changed side can have ended; they end in key order.
    std::vector<PairKey> ended;
    // The ended keys are collected first because EndContact erases from the very pairs lists read
    // here.
    for (const Collider2D* c : changed_)
        for (const PairKey& key : RecordOf(*c).pairs)
            if (!isFound(key)) ended.push_back(key);
    std::sort(ended.begin(), ended.end());
    // A pair whose two sides both changed was collected from both records; ending it twice would
    // make EndContact use a key that contacts_ no longer has.
    ended.erase(std::unique(ended.begin(), ended.end()), ended.end());
    for (const PairKey& key : ended) EndContact(key);
    for (const Found& f : found)
        if (!contacts_.contains(f.key)) BeginContact(f.key, *f.first, *f.second);
    // Cleared only now, since the queries above read the flag to skip pairs met from both sides.
    for (const Collider2D* c : changed_) RecordOf(*c).changed = false;
    changed_.clear();
}

void PhysicsSystem::BeginContact(const PairKey& key, Collider2D& first, Collider2D& second) {
    auto& contact = contacts_.emplace(key, Contact{&first, &second}).first->second;
    RecordOf(first).pairs.push_back(key);
    RecordOf(second).pairs.push_back(key);
    events_.push_back(MakeEvent(key, contact, true));
}

// The key must be in contacts_ and both colliders still registered, as neither is checked here. It
// must not refer into either pairs list, since those are edited while it is in use.
void PhysicsSystem::EndContact(const PairKey& key) {
    auto it = contacts_.find(key);
    QueueEnd(key, it->second);
    std::erase(RecordOf(*it->second.first).pairs, key);
    std::erase(RecordOf(*it->second.second).pairs, key);
    contacts_.erase(it);
}

// ---- delivery ------------------------------------------------------------------------------

PhysicsSystem::TriggerEvent PhysicsSystem::MakeEvent(const PairKey& key, const Contact& contact, bool begin) const {
    return {contact.first, contact.second, contact.first->inMemory_, contact.second->inMemory_, key, begin};
}

void PhysicsSystem::QueueEnd(const PairKey& key, const Contact& contact) {
    // A pair whose begin never went out ends silently: nobody heard of it.
    if (contact.begun) events_.push_back(MakeEvent(key, contact, false));
}

void PhysicsSystem::Deliver() {
    // Handlers run inside this loop; anything they end or begin is queued and handled here too.
    if (delivering_) return;
    delivering_ = true;
    while (!events_.empty()) {
        TriggerEvent e = std::move(events_.front());
        events_.pop_front();
        if (e.begin) {
            auto it = contacts_.find(e.key);
            if (it == contacts_.end()) continue;
            // Set before the handlers run: if the first one disables a collider, EndContact
            // already sees begun and queues the exit, which is handled after both Send calls
            // below.
            it->second.begun = true;
        }
        if (!*e.firstInMemory || !*e.secondInMemory) {
            spdlog::warn("A trigger end was dropped: a collider was released before it could be delivered");
            continue;
        }
        Send(*e.first, *e.second, e.begin);
        Send(*e.second, *e.first, e.begin);
    }
    delivering_ = false;
}

void PhysicsSystem::Send(Collider2D& receiver, Collider2D& other, bool begin) {
    GameObject& obj = receiver.gameObject();
    if (!obj.IsAlive()) return;
    // Handlers may add or remove components, so the list is copied before the first call; a
    // component added meanwhile does not get this event.
    std::vector<Ref<Component>> targets;
    targets.reserve(obj.components().size());
    for (const auto& c : obj.components()) targets.emplace_back(c.get());
    for (const auto& target : targets) {
        Component* c = target.get();
        if (!c) continue;
        if (begin)
            c->OnTriggerEnter2D(&other);
        else
            c->OnTriggerExit2D(&other);
    }
}

// ---- point queries -------------------------------------------------------------------------

std::vector<Collider2D*> PhysicsSystem::CollidersAt(Vec2 worldPoint, uint32_t layerMask) {
    RefreshProxies();
    struct Gather {
        PhysicsSystem& system;
        Vec2 point;
        uint32_t mask;
        std::vector<Collider2D*> hits;
        bool QueryCallback(int32 proxy) {
            auto* c = static_cast<Collider2D*>(system.tree_.GetUserData(proxy));
            if (InLayerMask(c->gameObject().layer, mask) &&
                system.records_[static_cast<size_t>(c->slot_)].shape.Contains(point))
                hits.push_back(c);
            return true;
        }
    };
    Gather gather{*this, worldPoint, layerMask, {}};
    b2AABB at{{worldPoint.x, worldPoint.y}, {worldPoint.x, worldPoint.y}};
    tree_.Query(&gather, at);
    // The order of tree hits depends on how the tree is built, so creation order makes the result
    // repeatable.
    std::sort(gather.hits.begin(), gather.hits.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
    return std::move(gather.hits);
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 worldPoint, uint32_t layerMask) {
    Collider2D* best = nullptr;
    float bestDistance = 0;
    for (Collider2D* c : CollidersAt(worldPoint, layerMask)) {
        float distance = pictureDistance_ ? pictureDistance_(*c, worldPoint) : 0;
        // With distances 0.3, 0 and 0, the second hit replaces the first, and the third replaces
        // the second only if it is drawn above it.
        if (!best || distance < bestDistance || (distance == bestDistance && IsAbove(*c, *best))) {
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 worldPoint, uint32_t layerMask) {
    auto hits = CollidersAt(worldPoint, layerMask);
    // Stable, so hits that IsAbove ranks equal keep creation order.
    std::stable_sort(hits.begin(), hits.end(),
                     [this](const Collider2D* a, const Collider2D* b) { return IsAbove(*a, *b); });
    return hits;
}

// isAbove must be a strict ordering, false for equals, because OverlapPointAll sorts with it.
void PhysicsSystem::SetDrawOrder(DrawOrder isAbove) { drawOrder_ = std::move(isAbove); }

void PhysicsSystem::SetPictureDistance(PictureDistance distance) { pictureDistance_ = std::move(distance); }

bool PhysicsSystem::IsAbove(const Collider2D& a, const Collider2D& b) const {
    if (drawOrder_) return drawOrder_(a, b);
    if (&a.gameObject() == &b.gameObject()) return a.serial_ > b.serial_;
    auto pa = ScenePath(a.gameObject()), pb = ScenePath(b.gameObject());
    // True when b's path comes first: {0, 2} is above {0, 1, 5} because 2 > 1, and a child {0, 1}
    // is above its parent {0}, as a prefix counts as smaller.
    return std::lexicographical_compare(pb.begin(), pb.end(), pa.begin(), pa.end());
}

}  // namespace engine
