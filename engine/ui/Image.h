#pragma once
// Draws a sprite over its rect (or a plain colour without one). Filled images draw only part of
// it: a bar growing from one edge, or a pie sweeping round the centre, for timers and progress.
//
//     image->SetType(ImageType::Filled); image->SetFillMethod(FillMethod::Radial360); image->SetFillAmount(0.25f);
//
// JSON: {"type":"Image","sprite":"ui/btn_play","color":"#ffffff","imageType":"Filled",
//        "fillMethod":"Horizontal","fillOrigin":0,"fillAmount":0.5,"preserveAspect":true,"raycastTarget":true}
#include "engine/data/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
    COMPONENT_TYPE(Image)
public:
    // Where a fill starts, by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    enum Origin { kLeft = 0, kRight = 1, kBottom = 0, kTop = 1 };

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rect to the sprite's size (sprite pixels are canvas units).
    void SetNativeSize();

    void Populate(UIMesh& mesh, const Rect& rect, Color color, float pixelsPerUnit) const override;

private:
    Rect DrawRect(const Rect& rect) const;

    const Sprite* sprite_ = nullptr;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine

ENUM_NAMES(engine::ImageType, "Simple", "Filled");
ENUM_NAMES(engine::FillMethod, "Horizontal", "Vertical", "Radial360");
