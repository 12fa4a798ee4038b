/*
 * Turns an image's rect, sprite and fill settings into mesh triangles. Populate first fits the
 * drawn area to the sprite's aspect if asked, then describes shapes in fractions of that area,
 * from 0,0 at the lower left to 1,1 at the upper right. AreaMap converts each fraction to a
 * position and a texture coordinate together, so a partial fill crops the sprite instead of
 * squeezing it. Bars become one quad, pies a fan around the centre.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

DEFINE_COMPONENT(Image) {
    t.Inherit<Graphic>();
    t.Field("sprite", &Image::sprite_);
    t.Field("imageType", &Image::type_);
    t.Field("fillMethod", &Image::fillMethod_);
    t.Field("fillOrigin", &Image::fillOrigin_);
    t.Field("fillAmount", &Image::fillAmount_);
    t.Field("fillClockwise", &Image::fillClockwise_);
    t.Field("preserveAspect", &Image::preserveAspect_);
}

namespace {

constexpr float kPi = 3.14159265358979f;

// Maps fractions of the drawn area to positions and to the sprite's texture region.
struct AreaMap {
    Rect area;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    Vec2 Position(Vec2 f) const { return {area.x + f.x * area.width, area.y + f.y * area.height}; }
    // v runs down the texture while y runs up the screen.
    Vec2 Uv(Vec2 f) const { return {uvMin.x + f.x * (uvMax.x - uvMin.x), uvMax.y - f.y * (uvMax.y - uvMin.y)}; }
};

// Where a ray from the centre at `degrees` leaves the area, in fractions of it; corners sit at 45 degrees.
Vec2 EdgePoint(float degrees) {
    float r = degrees * kPi / 180;
    Vec2 d{std::cos(r), std::sin(r)};
    // Dividing by the larger component pushes the point onto the border of the unit square: 45
    // degrees gives (1, 1), and 30 degrees gives about (1, 0.79).
    float reach = std::max(std::abs(d.x), std::abs(d.y));
    return {0.5f + d.x / reach / 2, 0.5f + d.y / reach / 2};
}

}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size.y);
}

Rect Image::DrawRect(const Rect& rect) const {
    if (!preserveAspect_ || !sprite_ || sprite_->size.x <= 0 || sprite_->size.y <= 0 || rect.height <= 0) return rect;
    float aspect = sprite_->size.x / sprite_->size.y;
    // A rect wider than the sprite's aspect is limited by its height, otherwise by its width. A
    // square sprite in a 200 x 100 rect is drawn 100 x 100, centred with 50 free on each side.
    Vec2 size = rect.width / rect.height > aspect ? Vec2{rect.height * aspect, rect.height} : Vec2{rect.width, rect.width / aspect};
    Vec2 c = rect.center();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

void Image::Populate(UIMesh& mesh, const Rect& rect, Color color, float) const {
    AreaMap map{DrawRect(rect)};
    if (sprite_) {
        mesh.texture = sprite_->texture.get();
        map.uvMin = sprite_->uvMin;
        map.uvMax = sprite_->uvMax;
    }
    auto addBox = [&](Vec2 lo, Vec2 hi) {
        std::array<Vec2, 4> f{lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}};
        mesh.AddQuad({map.Position(f[0]), map.Position(f[1]), map.Position(f[2]), map.Position(f[3])},
                     {map.Uv(f[0]), map.Uv(f[1]), map.Uv(f[2]), map.Uv(f[3])}, color);
    };
    if (type_ == ImageType::Simple) return addBox({0, 0}, {1, 1});
    if (fillAmount_ <= 0) return;
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            if (fillOrigin_ == kRight) addBox({1 - fillAmount_, 0}, {1, 1});
            else addBox({0, 0}, {fillAmount_, 1});
            break;
        case FillMethod::Vertical:
            if (fillOrigin_ == kTop) addBox({0, 1 - fillAmount_}, {1, 1});
            else addBox({0, 0}, {1, fillAmount_});
            break;
        case FillMethod::Radial360: {
            // Start angles of the origins bottom, right, top, left; the sweep turns from there.
            static constexpr float kStart[] = {-90, 0, 90, 180};
            // The origin is a plain integer, so it is clamped to keep the table index in range.
            float start = kStart[std::clamp(fillOrigin_, 0, 3)];
            float sweep = fillAmount_ * 360;
            float dir = fillClockwise_ ? -1.0f : 1.0f;
            std::vector<float> turns{0};
            for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
                // Converts each corner's angle to the turn needed to reach it from the start.
                // Adding 720 keeps fmod's input positive, as it would otherwise return negative
                // turns. Clockwise from the bottom, corner 225 gives -315 + 720 = 405, so 45.
                float turn = std::fmod((corner - start) * dir + 720.0f, 360.0f);
                if (turn > 0 && turn < sweep) turns.push_back(turn);
            }
            std::sort(turns.begin(), turns.end());
            // The sweep exceeds every turn kept above, so appending it preserves the order. A
            // quarter fill from the bottom gives turns 0, 45 and 90; without the corner at 45 the
            // fan would cut straight across it.
            turns.push_back(sweep);
            std::vector<Vec2> points{map.Position({0.5f, 0.5f})}, uvs{map.Uv({0.5f, 0.5f})};
            for (float turn : turns) {
                Vec2 f = EdgePoint(start + dir * turn);
                points.push_back(map.Position(f));
                uvs.push_back(map.Uv(f));
            }
            mesh.AddFan(points, uvs, color);
            break;
        }
    }
}

}  // namespace engine
