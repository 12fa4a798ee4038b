/*
 * Runs the game on a page's canvas by turning browser events into per-frame input. The event
 * handlers only add to pointer_, focus_ and the back counts; PollEvents hands these to Input once
 * a frame and empties them. Open must succeed before any pointer event or PollEvents, as both use
 * render_. damaged_ asks for a redraw after a resize or a return to the page, until a frame is
 * drawn.
 */
#include "engine/platform/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/WebAudioDevice.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr const char* kCanvas = "#canvas";

// `user` is the `this` that Open registered, so the backend must stay at one address while the
// handlers are installed.
WebBackend* Self(void* user) { return static_cast<WebBackend*>(user); }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    // Other buttons stay with the browser. A mouse move reports button 0, so moves pass with or
    // without a press.
    if (e->button != 0) return EM_FALSE;
    auto kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebBackend::PointerEvent::Kind::Press
                : type == EMSCRIPTEN_EVENT_MOUSEUP ? WebBackend::PointerEvent::Kind::Release
                                                   : WebBackend::PointerEvent::Kind::Move;
    Self(user)->OnPointer(kind, static_cast<float>(e->targetX), static_cast<float>(e->targetY));
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    WebBackend* self = Self(user);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that merely rest on the screen; the event is not about them.
        if (!t.isChanged) continue;
        auto x = static_cast<float>(t.targetX), y = static_cast<float>(t.targetY);
        FirstFinger& fingers = self->fingers();
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (fingers.Press(t.identifier)) self->OnPointer(WebBackend::PointerEvent::Kind::Press, x, y);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            if (fingers.Follows(t.identifier)) self->OnPointer(WebBackend::PointerEvent::Kind::Move, x, y);
        } else if (fingers.Release(t.identifier)) {
            // A cancelled touch ends here as well as a lifted one, so a press is not left hanging.
            self->OnPointer(WebBackend::PointerEvent::Kind::Release, x, y);
        }
    }
    // Taken: the browser neither scrolls nor zooms, nor sends the same touch again as mouse events.
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* user) {
    // A held key repeats; skipping the repeats makes one hold count as one back.
    if (e->repeat || std::string_view(e->key) != "Escape") return EM_FALSE;
    Self(user)->OnBack();
    return EM_TRUE;
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    Self(user)->OnVisibility(!e->hidden);
    return EM_FALSE;
}

// The browser's Back leaves the page unless the page keeps one history entry of its own in front.
EM_JS(void, InstallBackGuard, (), {
    history.pushState({dentist: 1}, "");
    window.addEventListener("popstate", function() {
        // Going back has just used up the guard entry, so a new one is pushed for the next Back.
        history.pushState({dentist: 1}, "");
        Module.dentistBacks = (Module.dentistBacks | 0) + 1;
    });
});
// Reads and clears in one step, so each Back is counted once; `| 0` turns a count not yet set into
// 0.
EM_JS(int, TakeBrowserBacks, (), {
    var backs = Module.dentistBacks | 0;
    Module.dentistBacks = 0;
    return backs;
});
}  // namespace

WebBackend::~WebBackend() {
    // The handlers hold a raw pointer to this object and OnPointer uses render_, so they go before
    // either does.
    emscripten_html5_remove_all_event_listeners();
    render_.reset();
}

bool WebBackend::Open(std::string& error) {
    // Sized first, so that the layout made inside Create already sees the real drawing buffer.
    FitCanvas();
    render_ = WebRenderBackend::Create(kCanvas, error);
    if (!render_) return false;
    // Handlers are installed only now that render_ exists, because OnPointer reads its play area.
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibilityChange);
    InstallBackGuard();
    Screen::SetSize(render_->width(), render_->height());
    // Starts the clock here; otherwise the first frame would be measured from time 0.
    lastFrame_ = emscripten_get_now();
    return true;
}

void WebBackend::FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    pixelRatio_ = std::max(1.0, emscripten_get_device_pixel_ratio());
    // 411 page pixels at ratio 2.625 make 1078.875, so 1079 buffer pixels. The floor of 1 covers a
    // canvas with no size on the page.
    int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
    int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
    int oldWidth = 0, oldHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &oldWidth, &oldHeight);
    // Setting a canvas's size wipes its picture even when the size is the same, so it is set only
    // on a change, and then a redraw is due.
    if (width == oldWidth && height == oldHeight) return;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    damaged_ = true;
}

float WebBackend::BeginFrame() {
    double now = emscripten_get_now();
    auto seconds = static_cast<float>((now - lastFrame_) / 1000.0);
    lastFrame_ = now;
    // A tab hidden for minutes comes back with one huge step; the cap keeps it to a single long
    // frame.
    return std::clamp(seconds, 0.0f, FramePacer::kMaxFrameSeconds);
}

void WebBackend::OnPointer(PointerEvent::Kind kind, float cssX, float cssY) {
    auto ratio = static_cast<float>(pixelRatio_);
    // Converted on arrival, with the ratio and play area in force at that moment; PollEvents may
    // change both before it reads the queue.
    pointer_.push_back({kind, render_->playArea().ToScreen({cssX, cssY}, {ratio, ratio})});
}

bool WebBackend::PollEvents(World& world) {
    // Canvas, layout and Screen are brought up to date before input is delivered, so Input's
    // receivers see this frame's size.
    FitCanvas();
    render_->Layout();
    Screen::SetSize(render_->width(), render_->height());
    Input& input = world.System<Input>();
    // Kept in order of arrival, so a quick press and release between two frames both reach Input.
    for (const PointerEvent& e : pointer_) {
        switch (e.kind) {
            case PointerEvent::Kind::Press: input.Press(e.screen); break;
            case PointerEvent::Kind::Move: input.Move(e.screen); break;
            case PointerEvent::Kind::Release: input.Release(e.screen); break;
        }
    }
    pointer_.clear();
    for (int backs = backs_ + TakeBrowserBacks(); backs > 0; --backs) input.PressBack();
    backs_ = 0;
    for (bool visible : focus_) {
        input.FocusChanged(visible);
        if (visible) damaged_ = true;
    }
    focus_.clear();
    return true;
}

void WebBackend::EndFrame(const Time&, bool drawn) {
    // A frame that was skipped leaves the request standing for the next one.
    if (drawn) damaged_ = false;
}

std::unique_ptr<AudioDevice> WebBackend::CreateAudioDevice() { return std::make_unique<WebAudioDevice>(); }

void WebBackend::Vibrate() {
    EM_ASM({ if (navigator.vibrate) navigator.vibrate(60); });
}

void WebBackend::OpenURL(const std::string& url) {
    // A store link has no meaning in a browser; a web link opens beside the game, never in its place.
    if (url.rfind("https://", 0) != 0) {
        spdlog::info("Not opening {} in the browser", url);
        return;
    }
    // The script runs before the call returns, so the pointer from c_str() is still valid when it
    // is read.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

// The page's canvas has the size the page gives it.
std::unique_ptr<PlatformBackend> CreateWindowBackend(int, int) { return std::make_unique<WebBackend>(); }
std::unique_ptr<PlatformBackend> CreateHeadlessBackend(bool, int, int) { return std::make_unique<WebBackend>(); }

}  // namespace engine
