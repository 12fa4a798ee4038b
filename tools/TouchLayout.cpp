/*
 * Turns loaded content into lists of touchable things in screen pixels, y down, for the rules and
 * the report to judge. Screens opens the game scene, fits and lays out its canvas, then collects
 * buttons per screen, opens each popup prefab in turn and sets each patient's stages on the tray.
 * Instruments loads prefabs one at a time and measures those with an instrument at their root.
 * Buttons come through FromCanvas and instruments through a camera view and FromWorld, so both end
 * in the same coordinates. Sizes and positions count only after FitTo and LayOut, and what is
 * instantiated for measuring is destroyed or left to the loader's check.
 */
#include "tools/TouchLayout.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/OrthoView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/DataCenter.h"
#include "tools/ContentChecker.h"
#include "game/screens/ChildGrid.h"
#include "game/screens/EndGameUI.h"
#include "game/screens/GrownUpCheck.h"
#include "game/screens/Popup.h"
#include "game/screens/ShopPopup.h"
#include "game/screens/UIManager.h"
#include "game/procedure/InstrumentsController.h"
#include "game/teeth/brushing/ToothBrush.h"
#include "game/treatment/AspectFactor.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"
#include "game/treatment/Tray.h"

namespace tools {

// Each of dx and dy is the free space along one axis, negative where the boxes overlap on it. With
// dx = 30 and dy = 40 the corners are nearest and the gap is 50; with dx = 30 and dy = -50 it is
// 30; with dx = -10 and dy = -50 the boxes overlap and the result is -10, the shorter way out.
// Boxes that just touch give 0.
float TouchBox::GapTo(const TouchBox& o) const {
    float dx = std::max(o.left - right, left - o.right);
    float dy = std::max(o.top - bottom, top - o.bottom);
    if (dx > 0 && dy > 0) return std::sqrt(dx * dx + dy * dy);
    return std::max(dx, dy);
}

// A circle is tested by its centre and radius alone, so a point in a corner of its bounding box
// can still lie outside.
bool TouchShape::Contains(float px, float py) const {
    constexpr float kSlack = 0.5f;  // half a pixel: a picture's edge measured apart from its box's
    if (!isCircle) return px >= box.left - kSlack && px <= box.right + kSlack && py >= box.top - kSlack && py <= box.bottom + kSlack;
    return std::hypot(px - x, py - y) <= radius + kSlack;
}

// On a miss `from` and `to` stay unset, so a caller reads them only after true.
bool TouchShape::Span(float at, bool down, float& from, float& to) const {
    if (isCircle) {
        float off = at - (down ? x : y), sq = radius * radius - off * off;
        if (sq < 0) return false;
        float mid = down ? y : x, half = std::sqrt(sq);
        from = mid - half;
        to = mid + half;
        return true;
    }
    if (down ? (at < box.left || at > box.right) : (at < box.top || at > box.bottom)) return false;
    from = down ? box.top : box.left;
    to = down ? box.bottom : box.right;
    return true;
}

// Picture, touch area and the single shape are all the same box, so the measuring code needs no
// special case for buttons.
Touchable Touchable::Button(std::string file, std::string path, const TouchBox& box) {
    return {std::move(file), std::move(path), false, true, box, box, {{box}}};
}

// The line runs through the middle of the picture, not of the touch area, so an area set off to
// one side reaches less far where it is round. Spans of several shapes are joined from the lowest
// start to the highest end: 10 to 60 and 80 to 120 give 110, the space between included. When no
// shape meets the line the result is 0.
float Touchable::ReachThroughPicture(bool down) const {
    const float at = down ? (drawn.left + drawn.right) / 2 : (drawn.top + drawn.bottom) / 2;
    float lo = 0, hi = 0;
    bool any = false;
    for (const TouchShape& shape : shapes) {
        float from, to;
        if (!shape.Span(at, down, from, to)) continue;
        // `any` marks the first hit, which must replace the starting zeros; taking the minimum
        // with 0 would stretch the span to the screen's edge.
        lo = any ? std::min(lo, from) : from;
        hi = any ? std::max(hi, to) : to;
        any = true;
    }
    return any ? hi - lo : 0;
}

// Tests nine evenly spaced points on each side, corners included, so a side of 400 px is probed
// every 50 px. Different points may lie in different shapes, as the parts of an area work
// together. Without shapes the first point already fails.
bool Touchable::CoversPicture() const {
    constexpr int kSteps = 8;  // points per side of the picture's outline
    for (int i = 0; i <= kSteps; ++i) {
        const float f = static_cast<float>(i) / kSteps;
        const float across = drawn.left + f * drawn.width(), down = drawn.top + f * drawn.height();
        for (auto [px, py] : {std::pair{across, drawn.top}, {across, drawn.bottom}, {drawn.left, down}, {drawn.right, down}})
            if (std::none_of(shapes.begin(), shapes.end(), [&](const TouchShape& s) { return s.Contains(px, py); })) return false;
    }
    return true;
}

std::string PathBelow(const engine::Transform& top, const engine::Transform& obj) {
    std::string path;
    // Names are put in front as the walk climbs, so the path reads from the top down. If `top` is
    // no ancestor of `obj`, the walk runs on to the root and names every object on the way.
    for (const engine::Transform* t = &obj; t && t != &top; t = t->parent()) path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    return path.empty() ? "(top)" : path;
}

namespace {
constexpr int kHomeCards = 3;  // the most the home screen offers at once

template <class T>
T* FindFirst(const std::vector<engine::GameObject*>& roots) {
    // Roots are searched in their given order and the first hit wins; null when none has the
    // component, which callers must test.
    for (engine::GameObject* root : roots)
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// Switched on by its own flag and those of its parents up to `top` (content not yet woken has no
// other active state).
bool SwitchedOn(const engine::Transform& top, const engine::Transform& obj) {
    // The flag of `top` itself is not read. An instrument passed as `top` is therefore measured
    // even while it, or the stage it sits in, is switched off.
    for (const engine::Transform* t = &obj; t && t != &top; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

// World units to screen pixels through the camera, y down.
TouchBox FromWorld(const engine::OrthoView& view, float screenHeight, engine::Vec2 min, engine::Vec2 max) {
    // Flipping y swaps the ends: on a screen 1920 high, a thing from 100 to 300 above the bottom
    // edge gets top 1620 and bottom 1820.
    engine::Vec2 lo = view.WorldToScreen(min), hi = view.WorldToScreen(max);
    return {lo.x, screenHeight - hi.y, hi.x, screenHeight - lo.y};
}

// Canvas space (screen pixels, y up, once the canvas is fitted to the screen) to screen pixels, y down.
TouchBox FromCanvas(const engine::RectTransform& rt, float screenHeight) {
    engine::Rect r = rt.rect();
    const engine::Transform& t = rt.transform();
    // All four corners are taken, because under a rotated transform any of them may be the
    // outermost; the result is the upright box round them.
    engine::Vec2 corners[4] = {t.TransformPoint(r.min()), t.TransformPoint(r.max()), t.TransformPoint({r.xMin(), r.yMax()}),
                               t.TransformPoint({r.xMax(), r.yMin()})};
    engine::Vec2 lo = corners[0], hi = corners[0];
    for (engine::Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, screenHeight - hi.y, hi.x, screenHeight - lo.y};
}

// Rect transforms place themselves and grids their cells, parents first, as the first frame would.
void LayOut(engine::Transform& t) {
    // A parent's rect is settled before its children's, which are placed against it. The grid
    // comes after the children, so that its cell positions stand instead of those the cells gave
    // themselves.
    if (auto* rt = t.gameObject().GetComponent<engine::RectTransform>()) rt->ApplyLayout();
    for (engine::Transform* child : t.children()) LayOut(*child);
    if (auto* grid = t.gameObject().GetComponent<ChildGrid>()) grid->Layout();
}

// Every button below `top`, shown or not: screens switch theirs on as they go.
void AddButtons(engine::Transform& top, const std::string& file, const engine::Transform& pathTop, TouchScreen& screen) {
    // `top` limits the search while `pathTop` starts the names, so a button of the home screen can
    // be named from the canvas down. `screen.shape` must be set before the call, as its height
    // flips y.
    for (engine::Button* button : top.gameObject().GetComponentsInChildren<engine::Button>(true)) {
        auto* rt = button->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        TouchBox box = FromCanvas(*rt, screen.shape.height);
        screen.things.push_back(Touchable::Button(file, PathBelow(pathTop, button->transform()), box));
    }
}

// What the pointer pick takes an instrument by: its switched-on colliders on the layer "Instrument"
// tagged "Instrument" or "Sensor". A round one is a circle round its bounding box's centre.
std::vector<TouchShape> InstrumentTouchShapes(const engine::OrthoView& view, float screenHeight, const InstrumentsController& instrument) {
    const int layer = engine::ProjectSettings::Get().LayerIndex("Instrument");
    std::vector<TouchShape> shapes;
    for (engine::Collider2D* c : instrument.gameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
        const engine::GameObject& obj = c->gameObject();
        // Disabled colliders are passed over, and so are those on other layers or with other tags,
        // even when they belong to the instrument.
        if (!c->enabled() || obj.layer != layer || !(obj.CompareTag("Instrument") || obj.CompareTag("Sensor"))) continue;
        if (!SwitchedOn(instrument.transform(), obj.transform())) continue;
        engine::Vec2 lo, hi;
        if (!c->WorldBounds(lo, hi)) continue;
        TouchShape shape{FromWorld(view, screenHeight, lo, hi)};
        if (dynamic_cast<const engine::CircleCollider2D*>(c)) {
            shape.isCircle = true;
            shape.x = (shape.box.left + shape.box.right) / 2;
            shape.y = (shape.box.top + shape.box.bottom) / 2;
            // Half the width is the radius: a box 120 px wide gives a circle of radius 60.
            shape.radius = shape.box.width() / 2;
        }
        shapes.push_back(shape);
    }
    return shapes;
}

// Measures the instrument where it stands now, so position, scale and sprite must be set before
// the call. Without a picture `hasPicture` stays false and `drawn` stays empty; without a usable
// collider `touch` stays all zero, which CheckInstrument reports as no touch area.
Touchable MeasureInstrument(const engine::OrthoView& view, float screenHeight, const InstrumentsController& instrument, std::string file,
                            std::string path) {
    Touchable thing{std::move(file), std::move(path), true, false, {}, {}, InstrumentTouchShapes(view, screenHeight, instrument)};
    engine::Vec2 min, max;
    if (engine::Renderer::PictureBounds(instrument.gameObject(), min, max)) {
        thing.hasPicture = true;
        thing.drawn = FromWorld(view, screenHeight, min, max);
    }
    for (size_t i = 0; i < thing.shapes.size(); ++i) {
        const TouchBox& b = thing.shapes[i].box;
        // The first shape's box starts the union. Starting from the default box would pull the
        // screen's corner (0, 0) into it.
        thing.touch = i == 0 ? b
                             : TouchBox{std::min(thing.touch.left, b.left), std::min(thing.touch.top, b.top), std::max(thing.touch.right, b.right),
                                        std::max(thing.touch.bottom, b.bottom)};
    }
    return thing;
}

// The view of the game scene's main camera on the screen measured.
engine::OrthoView SceneView(const std::vector<engine::GameObject*>& roots, const ScreenShape& shape) {
    // A scene without a camera is measured from the world's origin at the default size.
    const engine::Camera* camera = FindFirst<engine::Camera>(roots);
    engine::Vec2 center = camera ? camera->transform().position().xy() : engine::Vec2{};
    float size = camera ? camera->orthographicSize() : engine::OrthoView::kDefaultSize;
    return engine::OrthoView(center, size, shape.width, shape.height);
}

// Each stage of each patient on the tray as the child meets it: shown, or still hidden for a stage
// whose machine slides in beside the mouth instead.
void AddTreatmentRooms(const std::vector<engine::GameObject*>& roots, SceneController& scene, const TouchScreen& roomUi,
                       std::vector<TouchScreen>& screens, std::vector<std::string>& errors) {
    // Sets up one stage at a time: the stage moves under the tray, the tray goes to the place that
    // stage calls for, and its instruments are measured there. The tray belongs to the scene and
    // is changed in place, so its position and scale are kept first and put back at the end.
    const ScreenShape& shape = roomUi.shape;
    const engine::OrthoView view = SceneView(roots, shape);
    engine::Transform* trayTransform = scene._tray.get();
    Tray* tray = trayTransform ? trayTransform->gameObject().GetComponent<Tray>() : nullptr;
    DataCenter* data = FindFirst<DataCenter>(roots);
    // Built under the scene's own (not yet woken) parent, so that no game code runs.
    engine::Transform* parent = scene._characterParent.get();
    // Without a tray, patient data or a parent there is nothing to set up, and no treatment screen
    // is added.
    if (!tray || !data || !parent) return;
    const engine::Vec3 trayAt = trayTransform->localPosition(), trayScale = trayTransform->localScale();
    trayTransform->SetLocalScale(trayScale * Tray::FitScale(AspectFactorOf(static_cast<int>(shape.width), static_cast<int>(shape.height))));
    for (const engine::Prefab* prefab : data->GetCharacter()) {
        if (!prefab) continue;
        engine::GameObject* patient = engine::ContentLoader::Instantiate(*prefab, parent, errors);
        if (!patient) continue;
        for (BigStep* stage : patient->GetComponentsInChildren<BigStep>(true)) {
            // Starts from a copy of the room's own buttons, so that each stage's instruments are
            // also held against the back button.
            TouchScreen screen = roomUi;
            screen.name = "treatment " + patient->name + ", " + stage->gameObject().name;
            // Taken before the stage changes parent; afterwards the walk up from it would no
            // longer meet the patient.
            const std::string stagePath = PathBelow(patient->transform(), stage->transform());
            stage->transform().SetParent(trayTransform, false);
            // The scaled tray moves on its y alone. A stage with another machine is measured with
            // the tray at its hidden place.
            trayTransform->SetLocalPosition({trayAt.x, stage->_isHasOtherMachine ? tray->HidePos() : tray->ShowPos(), trayAt.z});
            // The first small step is put at the machine's point, so that its instruments are
            // measured there and not where the prefab has them.
            if (stage->_isHasOtherMachine && !stage->SmallStep.empty() && stage->SmallStep[0] && stage->_otherMachinePoint)
                stage->SmallStep[0]->transform().SetLocalPosition(stage->_otherMachinePoint->localPosition());
            for (InstrumentsController* instrument : stage->gameObject().GetComponentsInChildren<InstrumentsController>(true))
                screen.things.push_back(MeasureInstrument(view, shape.height, *instrument, prefab->file,
                                                          stagePath + "/" + PathBelow(stage->transform(), instrument->transform())));
            // The stage now hangs below the tray and would not go with its patient, so it is
            // destroyed on its own.
            scene.gameObject().world().Destroy(&stage->gameObject());
            screens.push_back(std::move(screen));
        }
        scene.gameObject().world().Destroy(patient);
    }
    trayTransform->SetLocalPosition(trayAt);
    trayTransform->SetLocalScale(trayScale);
}

// A popup prefab opened over the game scene's popup parent; false when the prefab is no popup.
bool AddPopup(const std::string& path, engine::Transform& parent, const ScreenShape& shape, std::vector<TouchScreen>& screens,
              std::vector<std::string>& errors) {
    // Only an instance shows whether a prefab is a popup, so each one is built, looked at and
    // destroyed again, popup or not. The instance must live until its buttons are measured.
    const engine::Prefab* prefab = engine::Resources::Get().Load<engine::Prefab>(path);
    engine::GameObject* obj = prefab ? engine::ContentLoader::Instantiate(*prefab, &parent, errors) : nullptr;
    if (!obj) return false;
    bool isPopup = obj->GetComponent<Popup>() != nullptr;
    if (isPopup) {
        // The shop shows one card per design.
        if (auto* shop = obj->GetComponent<ShopPopup>(); shop && shop->_shopItemPrf && shop->_content)
            for (size_t i = 0; i < shop->_thumbnailArr.size(); ++i) engine::ContentLoader::Instantiate(*shop->_shopItemPrf, shop->_content.get(), errors);
        // Runs after the shop's cards are added, so that they are placed together with the rest.
        LayOut(obj->transform());
        // A popup with a GrownUpCheck is marked for grown-ups, which makes CheckScreen skip it.
        TouchScreen screen{"popup " + obj->name, shape, obj->GetComponent<GrownUpCheck>() != nullptr, {}};
        AddButtons(obj->transform(), prefab->file, obj->transform(), screen);
        screens.push_back(std::move(screen));
    }
    obj->world().Destroy(obj);
    return isPopup;
}

// Every prefab of the content, by the path content names it with.
std::vector<std::string> AllPrefabs() {
    std::vector<std::string> paths = ContentFilesBelow(engine::Resources::Get().ContentRoot(), "prefabs", ".json");
    // Cuts the first 8 characters without testing them, so every path is taken to begin with the
    // folder's name.
    for (std::string& path : paths) path.erase(0, std::string("prefabs/").size());
    return paths;
}
}  // namespace

// The list is built on the first call and lives as long as the program, so callers may keep the
// reference.
const std::vector<ScreenShape>& TouchLayout::Shapes() {
    static const std::vector<ScreenShape> shapes{{"9:19.5", 1080, 2340}, {"9:16", 1080, 1920}, {"3:4", 1440, 1920}};
    return shapes;
}

std::vector<TouchScreen> TouchLayout::Screens(engine::World& world, const ScreenShape& shape, std::vector<std::string>& errors) {
    std::vector<TouchScreen> screens;
    const auto& scenes = engine::ProjectSettings::Get().scenes;
    // The scene at index 1 is the one measured; a project with fewer than two scenes gives an
    // empty list and no message.
    if (scenes.size() < 2) return screens;
    const std::string sceneFile = scenes[1] + ".json";
    engine::ContentLoader::CheckScene(world, scenes[1], errors, [&](const std::vector<engine::GameObject*>& roots) {
        engine::Canvas* canvas = FindFirst<engine::Canvas>(roots);
        SceneController* scene = FindFirst<SceneController>(roots);
        if (!canvas || !scene) return;
        // Must come before any measuring: FromCanvas takes canvas units for screen pixels, which
        // holds only once the canvas has this screen's size.
        canvas->FitTo({shape.width, shape.height});
        engine::Transform& top = canvas->transform();
        // The cards are made before LayOut, so that they are placed like the rest of the home
        // screen.
        if (engine::Transform* cards = scene->_charUICont.get(); cards && scene->_charUIPrf)
            for (int i = 0; i < kHomeCards; ++i) engine::ContentLoader::Instantiate(*scene->_charUIPrf, cards, errors);
        LayOut(top);

        // The canvas's screens: home and reward by the scene controller's fields, the rest of its
        // buttons belong to the treatment room (the back button).
        std::vector<const engine::Transform*> elsewhere;
        if (engine::GameObject* home = scene->_homeUI.get()) {
            TouchScreen screen{"home", shape, false, {}};
            AddButtons(home->transform(), sceneFile, top, screen);
            screens.push_back(std::move(screen));
            elsewhere.push_back(&home->transform());
        }
        if (EndGameUI* reward = scene->_endGameUI.get()) {
            TouchScreen screen{"reward", shape, false, {}};
            AddButtons(reward->transform(), sceneFile, top, screen);
            screens.push_back(std::move(screen));
            elsewhere.push_back(&reward->transform());
        }
        // Kept out of the room, where its buttons would otherwise count as neighbours of the back
        // button.
        if (engine::GameObject* pause = scene->_endTaskUI.get()) elsewhere.push_back(&pause->transform());
        TouchScreen room{"treatment", shape, false, {}};
        // Only direct children of the canvas are compared with `elsewhere`. A screen moved deeper
        // into the hierarchy would no longer be left out, and its buttons would count as the
        // room's too. This runs before the popups open, since they may hang under the canvas
        // itself.
        for (engine::Transform* child : top.children())
            if (std::find(elsewhere.begin(), elsewhere.end(), child) == elsewhere.end()) AddButtons(*child, sceneFile, top, room);

        engine::Transform* popupParent = &top;
        if (UIManager* ui = FindFirst<UIManager>(roots); ui && ui->_popupParent) popupParent = ui->_popupParent.get();
        for (const std::string& path : AllPrefabs()) AddPopup(path, *popupParent, shape, screens, errors);

        // `room` is not a result of its own; its buttons appear in the list only as part of each
        // stage's screen.
        AddTreatmentRooms(roots, *scene, room, screens, errors);
    });
    return screens;
}

// Each prefab stands alone before a view centred on the world's origin, so the sizes do not depend
// on any scene, tray or camera.
std::vector<InstrumentLook> TouchLayout::Instruments(engine::World& world, std::vector<std::string>& errors) {
    std::vector<InstrumentLook> looks;
    const engine::Vec2 reference = engine::Canvas::kReferenceResolution;
    const engine::OrthoView view({0, 0}, engine::OrthoView::kDefaultSize, reference.x, reference.y);
    for (const std::string& path : AllPrefabs()) {
        engine::ContentLoader::CheckPrefab(world, path, errors, [&](const std::vector<engine::GameObject*>& roots) {
            // Only the root is asked, so an instrument placed inside a larger prefab is not
            // measured here.
            auto* instrument = roots.front()->GetComponent<InstrumentsController>();
            if (!instrument) return;
            const std::string file = engine::Resources::Get().Load<engine::Prefab>(path)->file;
            // The look with the empty name is the prefab as it was saved, measured before any
            // design is put on.
            looks.push_back({file, "", MeasureInstrument(view, reference.y, *instrument, file, "(top)")});
            // A design bought in the shop is drawn by the same renderer, in the same place.
            auto* brush = dynamic_cast<ToothBrush*>(instrument);
            auto* look = instrument->GetComponent<engine::SpriteRenderer>();
            if (!brush || !look) return;
            // The sprite is set first and the whole instrument measured again, so each design's
            // picture is held against the touch area. Empty slots are skipped, and the sprite's
            // name tells the looks apart in messages.
            for (size_t i = 0; i < brush->_spriteArr.size(); ++i) {
                if (!brush->_spriteArr[i]) continue;
                look->SetSprite(brush->_spriteArr[i]);
                looks.push_back({file, brush->_spriteArr[i]->name, MeasureInstrument(view, reference.y, *instrument, file, "(top)")});
            }
        });
    }
    return looks;
}

}  // namespace tools
