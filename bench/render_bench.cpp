// One drawn frame of 300 tinted, rotated sprites sharing a texture: through the engine (collect,
// sort, batch, draw) against a bare SDL2 loop drawing the same quads with the same renderer
// (SDL_Renderer's OpenGL driver on the offscreen video driver). Every frame ends with present and a
// one-pixel read back, so the rasterizer's work is inside the measured time.
//
// BM_EngineOverBare alternates the two in one run and reports their ratio (goal: at most 1.3).
// Measure a Release build: the engine's code is ours, SDL's is always optimised.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/SdlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kSprites = 300;
constexpr int kTexture = 128;  // texture pixels: 64 sprite pixels, about 61 screen pixels
constexpr int kWidth = 540, kHeight = 960;
constexpr float kPixelsPerUnit = kHeight / 10.0f;

struct Placement {
    engine::Vec2 position;  // world units
    float degrees;
    engine::Color color;
};

std::vector<uint8_t> Disc(int size) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool inside = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) < size / 2.0f;
            rgba.insert(rgba.end(), {255, 255, 255, static_cast<uint8_t>(inside ? 255 : 0)});
        }
    return rgba;
}

// The offscreen window, its renderer, the engine's world of sprites and the bare loop's data.
class Scene {
public:
    Scene() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        std::string error;
        backend_ = engine::SdlRenderBackend::Create(window_, error);
        if (!backend_) return;
        device_ = std::make_unique<engine::GraphicsDevice>(*backend_);

        // The engine copies baked art at the detail the play area needs; the bare loop gets a
        // texture of that size from the start.
        int bareSize = kTexture >> engine::GraphicsDevice::DetailLevel(kHeight);
        std::vector<uint8_t> bare = Disc(bareSize);
        bareTexture_ = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bareSize, bareSize);
        SDL_UpdateTexture(bareTexture_, nullptr, bare.data(), bareSize * 4);
        SDL_SetTextureBlendMode(bareTexture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(bareTexture_, SDL_ScaleModeLinear);
        sprite_ = engine::Sprite::FromTexture("ball", std::make_shared<engine::Texture>(kTexture, kTexture, Disc(kTexture)));

        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-2.5f, 2.5f), y(-4.5f, 4.5f), angle(0, 360), channel(0.3f, 1);
        world_.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        for (int i = 0; i < kSprites; ++i) {
            Placement p{{x(random), y(random)}, angle(random), {channel(random), channel(random), channel(random), 0.9f}};
            placements_.push_back(p);
            auto* r = world_.CreateGameObject("sprite")->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(sprite_.get());
            r->SetColor(p.color);
            r->transform().SetPosition({p.position.x, p.position.y, 0});
            r->transform().SetLocalEulerAngles({0, 0, p.degrees});
        }
    }
    ~Scene() {
        device_.reset();
        backend_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return backend_ != nullptr; }

    void EngineFrame() {
        world_.System<engine::RenderSystem>().Render(*device_);
        Finish();
    }

    // What a straightforward SDL program does: one SDL_RenderGeometry call per sprite, or all
    // sprites in one call when `batched`.
    void BareFrame(bool batched) {
        SDL_SetRenderDrawColor(renderer(), 48, 77, 120, 255);
        SDL_RenderClear(renderer());
        vertices_.clear();
        indices_.clear();
        float half = kTexture / 2.0f / engine::Sprite::kTexelsPerPixel / engine::Sprite::kPixelsPerUnit * kPixelsPerUnit;
        for (const Placement& p : placements_) {
            float r = p.degrees * 3.14159265f / 180, c = std::cos(r) * half, s = std::sin(r) * half;
            float cx = kWidth / 2.0f + p.position.x * kPixelsPerUnit, cy = kHeight / 2.0f - p.position.y * kPixelsPerUnit;
            SDL_Color color{static_cast<Uint8>(p.color.r * 255), static_cast<Uint8>(p.color.g * 255),
                            static_cast<Uint8>(p.color.b * 255), static_cast<Uint8>(p.color.a * 255)};
            const float corners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};  // bottom-left first, y up
            const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            int base = batched ? static_cast<int>(vertices_.size()) : 0;
            if (!batched) vertices_.clear(), indices_.clear();
            for (int k = 0; k < 4; ++k) {
                float lx = corners[k][0], ly = corners[k][1];
                vertices_.push_back({{cx + lx * c - ly * s, cy - (lx * s + ly * c)}, color, {uvs[k][0], uvs[k][1]}});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
            if (!batched)
                SDL_RenderGeometry(renderer(), bareTexture_, vertices_.data(), 4, indices_.data(), 6);
        }
        if (batched)
            SDL_RenderGeometry(renderer(), bareTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
        Finish();
    }

private:
    SDL_Renderer* renderer() const { return SDL_GetRenderer(window_); }
    void Finish() {
        SDL_RenderPresent(renderer());
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderBackend> backend_;
    std::unique_ptr<engine::GraphicsDevice> device_;
    SDL_Texture* bareTexture_ = nullptr;
    std::unique_ptr<engine::Sprite> sprite_;
    engine::World world_;
    std::vector<Placement> placements_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_EngineFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.ok()) return state.SkipWithError("no OpenGL renderer on the offscreen driver");
    for (auto _ : state) scene.EngineFrame();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.ok()) return state.SkipWithError("no OpenGL renderer on the offscreen driver");
    for (auto _ : state) scene.BareFrame(state.range(0) != 0);
}
BENCHMARK(BM_BareSdlFrame)->ArgName("batched")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The engine's frames against bare frames, interleaved so both see the same machine; the time
// shown is the engine's.
void BM_EngineOverBare(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.ok()) return state.SkipWithError("no OpenGL renderer on the offscreen driver");
    using Clock = std::chrono::steady_clock;
    Clock::duration engine{}, bare{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        scene.EngineFrame();
        auto t1 = Clock::now();
        scene.BareFrame(state.range(0) != 0);
        engine += t1 - t0;
        bare += Clock::now() - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["ratio"] = std::chrono::duration<double>(engine) / std::chrono::duration<double>(bare);
}
BENCHMARK(BM_EngineOverBare)->ArgName("batched")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
