// How many times a frame covers its screen: the area of every triangle the device would draw (after
// what an opaque full-screen picture hides is skipped, clipped to the screen and the scissor), over
// the screen's area, on the home screen and while the bot brushes the blue patient's teeth. The
// software rasterizer of a window pays for every covered pixel. A window draws a frame again only
// in the rectangles where it differs from the frame before: `changed` is their share of the screen
// per frame and `redrawn` the coverage drawn there, over a second. The time is building the frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/frame/LaunchOptions.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kChangeFrames = 60;

using engine::Vec2;

// Sutherland-Hodgman against one half plane: keeps the side where `inside` holds.
template <class Inside, class Cross>
std::vector<Vec2> ClipBy(const std::vector<Vec2>& polygon, Inside inside, Cross cross) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    return out;
}

float AreaInside(std::vector<Vec2> p, Vec2 lo, Vec2 hi) {
    auto atX = [](float x) { return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }; };
    auto atY = [](float y) { return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }; };
    p = ClipBy(p, [&](Vec2 v) { return v.x >= lo.x; }, atX(lo.x));
    p = ClipBy(p, [&](Vec2 v) { return v.x <= hi.x; }, atX(hi.x));
    p = ClipBy(p, [&](Vec2 v) { return v.y >= lo.y; }, atY(lo.y));
    p = ClipBy(p, [&](Vec2 v) { return v.y <= hi.y; }, atY(hi.y));
    float twice = 0;
    for (size_t i = 0; p.size() > 2 && i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// Area covered within `drawn` (the clear included) over screen area; `invisible` gets the share of
// triangles whose corners are all fully transparent.
double Coverage(const engine::DrawList& list, engine::ClipRect drawn, float width, float height, double& invisible) {
    std::optional<engine::DrawPosition> covered = list.FirstVisible(drawn);
    engine::DrawPosition start = covered.value_or(engine::DrawPosition{});
    double area = covered ? 0 : (drawn.max.x - drawn.min.x) * (drawn.max.y - drawn.min.y), hidden = 0;
    for (size_t b = start.batch; b < list.batches().size(); ++b) {
        const engine::DrawBatch& batch = list.batches()[b];
        Vec2 lo = drawn.min, hi = drawn.max;
        if (batch.clip) lo = {std::max(lo.x, batch.clip->min.x), std::max(lo.y, batch.clip->min.y)},
                        hi = {std::min(hi.x, batch.clip->max.x), std::min(hi.y, batch.clip->max.y)};
        for (int i = b == start.batch ? start.index : 0; i + 2 < batch.indexCount; i += 3) {
            std::vector<Vec2> triangle;
            bool clear = true;
            for (int k = 0; k < 3; ++k) {
                const engine::Vertex& v =
                    list.vertices()[static_cast<size_t>(batch.firstVertex + list.indices()[static_cast<size_t>(batch.firstIndex + i + k)])];
                triangle.push_back(v.position);
                clear = clear && v.color[3] == 0;
            }
            float a = AreaInside(triangle, lo, hi);
            area += a;
            if (clear) hidden += a;
        }
    }
    invisible = hidden / (width * height);
    return area / (width * height);
}

void FrameCoverage(benchmark::State& state, int patient, int frames) {
    // A player whose region asks no consent, so the home screen shows its cards.
    std::filesystem::path data = std::filesystem::temp_directory_path() / "dentist-overdraw-bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "consent_config.json") << R"({"needs_consent": false})";
    engine::AppOptions options;
    options.seed = 7;
    options.seedGiven = true;
    options.dataDir = data;
    options.contentDir = DENTIST_CONTENT_DIR;
    LaunchOptions::Get() = {.patient = patient, .autoplay = patient >= 0, .treatments = 1};
    if (!engine::Application::Begin(options)) return state.SkipWithError("the game did not start");
    for (int i = 0; i < frames; ++i) engine::Application::Frame();
    engine::DrawList list;
    auto& render = engine::World::Current().System<engine::RenderSystem>();
    for (auto _ : state) render.BuildFrame(list);
    double invisible = 0;
    const auto width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    state.counters["coverage"] = Coverage(list, {{0, 0}, {width, height}}, width, height, invisible);
    state.counters["invisible"] = invisible;
    state.counters["triangles"] = static_cast<double>(list.indices().size() / 3);
    // A window redraws only where a frame differs from the one before: over the next second, the
    // share of the screen that changed per frame and the coverage drawn there (where the driver
    // cannot show a part of its back buffer, a copy of the kept picture into the window comes on top).
    double changed = 0, redrawn = 0, ignored = 0;
    engine::DrawList next;
    for (int i = 0; i < kChangeFrames; ++i) {
        engine::Application::Frame();
        render.BuildFrame(next);
        for (const engine::ClipRect& area : next.ChangedAreas(list, width, height)) {
            changed += (area.max.x - area.min.x) * (area.max.y - area.min.y) / (width * height);
            redrawn += Coverage(next, area, width, height, ignored);
        }
        std::swap(list, next);
    }
    state.counters["changed"] = changed / kChangeFrames;
    state.counters["redrawn"] = redrawn / kChangeFrames;
    engine::Application::End();
    std::filesystem::remove_all(data);
}

// Six seconds in: the loading screen is over and the cards wait.
void BM_HomeScreen(benchmark::State& state) { FrameCoverage(state, -1, 60 * 6); }
// Twenty seconds into the blue patient's treatment: the brush at work on the teeth.
void BM_Treatment(benchmark::State& state) { FrameCoverage(state, 0, 60 * 20); }
BENCHMARK(BM_HomeScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Treatment)->Unit(benchmark::kMicrosecond);
}  // namespace
