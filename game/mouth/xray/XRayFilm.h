#pragma once
// The X-ray picture of one tooth, laid over it while the scanner looks: a glowing tooth with its
// roots on the dark film, and a red mark on a tooth that a later stage treats. The mark stays a
// moment after the film fades, so the child sees which teeth come next.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class XRayFilm final : public engine::Component {
    COMPONENT_TYPE(XRayFilm)
public:
    // The dark film (drawn under the face, so the mouth opening trims it) and the glowing tooth.
    std::vector<engine::Ref<engine::SpriteRenderer>> _listPicture;
    engine::Ref<engine::SpriteRenderer> _mark;

    // Marks the film's tooth as one to treat: its mark shows once the tooth is seen.
    void SetSick(bool isSick) { _isSick = isSick; }
    float exposure() const { return _exposure; }
    bool isMarked() const { return _isMarked; }
    // How much of the picture shows, 0 to 1; a sick tooth seen clearly is marked for good.
    void Expose(float exposure);
    // The film fades at once, the mark after `markStays` seconds.
    void Fade(float markStays);

private:
    bool _isSick = false;
    bool _isMarked = false;
    float _exposure = 0;
};
