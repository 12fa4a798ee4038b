#pragma once
// How finely the pictures are baked for a play area. The build bakes every picture for the
// 1080 x 1920 reference (density 1, under sprites/) and one and a half times as fine (under
// sprites@1.5x/, same sizes in sprite pixels). Art is drawn at most max(width / 1080, height / 1920)
// times its reference size (the world keeps its height, and on a screen wider than 9:16 the patient
// and the bin grow by the aspect factor), so a play area where that passes 1.3 would visibly upscale
// the reference pictures and takes the finer set, sharp up to about 1.55 times the reference; any
// other play area keeps the reference set and its memory.
#include <string>

namespace engine {

struct ArtDensity {
    static constexpr int kReferenceWidth = 1080, kReferenceHeight = 1920;
    // The finer set once art is drawn at more than this many hundredths of its reference size.
    static constexpr int kFinerAbovePercent = 130;
    // Texture pixels of the finer set per texture pixel of the reference set (content/CMakeLists.txt
    // bakes it).
    static constexpr float kFiner = 1.5f;

    // 1 or kFiner for a play area of `width` x `height` pixels.
    static float For(int width, int height);
    // The folder below the content root that holds the pictures baked at `density`.
    static std::string Folder(float density);
};

}  // namespace engine
