/*
 * Draws the game's triangles with WebGL2 in a letterboxed play area. Create makes the context,
 * program, buffers and vertex layout once and leaves them bound; Layout, Clear and DrawTriangles
 * rely on those bindings instead of setting them again. Layout fixes the area and offset that
 * Clear and DrawTriangles then use, so it comes first in a frame. The scissor test is off between
 * calls, and whoever turns it on turns it off again.
 */
#include "engine/platform/WebRenderBackend.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <cmath>

namespace engine {

namespace {
// Positions arrive in play-area pixels with y up; the shader maps them to clip space.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 viewSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = color;
    vUv = uv;
    gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
})";
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec4 vColor;
in vec2 vUv;
out vec4 outColor;
void main() { outColor = texture(picture, vUv) * vColor; })";

// Returns 0, which is no valid shader name, with the driver's log in `error` when the source does
// not compile.
unsigned Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    // Zeroed, so it is a proper string even if no log is written; a longer log is cut to fit.
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("Cannot draw: a shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
}
}  // namespace

std::unique_ptr<WebRenderBackend> WebRenderBackend::Create(const char* canvas, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // WebGL2 is OpenGL ES 3, which the version 300 shaders and the vertex array need.
    attributes.majorVersion = 2;
    // An opaque canvas: the page behind it cannot show through.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.antialias = false;
    // Screenshots and the browser test read the last frame back.
    attributes.preserveDrawingBuffer = true;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas, &attributes);
    if (context <= 0) return error = "Cannot draw: this browser offers no WebGL2", nullptr;
    emscripten_webgl_make_context_current(context);
    auto backend = std::unique_ptr<WebRenderBackend>(new WebRenderBackend());
    // Stored before anything else can fail, so the early return below destroys the context through
    // the destructor.
    backend->context_ = static_cast<int>(context);
    if (!backend->CompileShaders(error)) return nullptr;
    glGenVertexArrays(1, &backend->vertexArray_);
    glBindVertexArray(backend->vertexArray_);
    glGenBuffers(1, &backend->vertexBuffer_);
    glGenBuffers(1, &backend->indexBuffer_);
    // Both buffers stay bound from here on: the attribute pointers below take the bound vertex
    // buffer, and DrawTriangles uploads to whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, backend->vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, backend->indexBuffer_);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Plain-colour triangles sample a white pixel, so one shader draws both kinds.
    const uint8_t white[4] = {255, 255, 255, 255};
    backend->white_ = static_cast<unsigned>(backend->CreateTexture(1, 1, white));
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: half over opaque gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Sets the viewport, viewSize and play area at once, so width() and height() are valid as soon
    // as Create returns. It needs the program in use.
    backend->Layout();
    return backend;
}

bool WebRenderBackend::CompileShaders(std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    // The second compile is skipped if the first failed, so `error` keeps the first log and one
    // test of `fs` covers both.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fs) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked here; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) return error = "Cannot draw: the shaders do not link", false;
    // Uniforms are set on the program in use, so this precedes glUniform1i, and it stays in use
    // for Layout's viewSize.
    glUseProgram(program_);
    viewSizeUniform_ = glGetUniformLocation(program_, "viewSize");
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    return true;
}

WebRenderBackend::~WebRenderBackend() {
    // Textures, buffers and the program belong to the context and go with it.
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebRenderBackend::Layout(Vec2 offset) {
    // Asks for the size actually granted, which may be smaller than the one requested for the
    // canvas.
    emscripten_webgl_get_drawing_buffer_size(context_, &bufferWidth_, &bufferHeight_);
    area_ = Letterbox::Fit(bufferWidth_, bufferHeight_);
    // Kept for Clear and DrawTriangles, whose scissor boxes must move with the viewport. A later
    // call without an offset puts the picture back.
    offset_ = offset;
    // GL counts from the bottom; the letterbox from the top.
    glViewport(area_.x + static_cast<int>(std::lround(offset.x)),
               bufferHeight_ - area_.y - area_.height + static_cast<int>(std::lround(offset.y)), area_.width,
               area_.height);
    // With a 1080 x 1920 area, position (540, 960) becomes 0.5 * 2 - 1 = 0 on both axes, the
    // centre; (0, 0) is the bottom left corner.
    glUniform2f(viewSizeUniform_, static_cast<float>(area_.width), static_cast<float>(area_.height));
}

TextureHandle WebRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // 0 means failure here and plain colour in DrawTriangles.
    if (texture == 0) return 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // There is only one level; the default filter expects mipmaps and would leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps the filter from mixing in the opposite edge at a picture's border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void WebRenderBackend::DestroyTexture(TextureHandle texture) {
    auto name = static_cast<GLuint>(texture);
    glDeleteTextures(1, &name);
}

void WebRenderBackend::Clear(Color color) {
    glDisable(GL_SCISSOR_TEST);
    // The bars around the play area are black; then the play area takes the colour.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear ignores the viewport and obeys the scissor box, so the box is what keeps the colour
    // out of the bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area_.x + static_cast<int>(std::lround(offset_.x)),
              bufferHeight_ - area_.y - area_.height + static_cast<int>(std::lround(offset_.y)), area_.width,
              area_.height);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void WebRenderBackend::DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices, const ClipRect* clip) {
    // An empty clip shows nothing, and an inverted one would give glScissor a negative size, which
    // is an error.
    if (clip && (clip->max.x <= clip->min.x || clip->max.y <= clip->min.y)) return;
    if (clip) {
        // Rounded outwards so that partly covered pixels are kept: 10.4 to 20.2 becomes 10 to 21,
        // 11 pixels wide. Clip y runs upwards like the vertices, so it is added to the area's
        // bottom edge unflipped.
        int x0 = static_cast<int>(std::floor(clip->min.x)), x1 = static_cast<int>(std::ceil(clip->max.x));
        int y0 = static_cast<int>(std::floor(clip->min.y)), y1 = static_cast<int>(std::ceil(clip->max.y));
        glEnable(GL_SCISSOR_TEST);
        glScissor(area_.x + static_cast<int>(std::lround(offset_.x)) + x0,
                  bufferHeight_ - area_.y - area_.height + static_cast<int>(std::lround(offset_.y)) + y0, x1 - x0,
                  y1 - y0);
    }
    glBindTexture(GL_TEXTURE_2D, texture ? static_cast<GLuint>(texture) : white_);
    // Each call replaces the whole contents of both buffers, so indices count from the start of
    // this call's vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    // The null is an offset, the start of the bound index buffer. The ints are read as unsigned,
    // so no index may be negative.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    // Left on, the box would cut the next unclipped draw.
    if (clip) glDisable(GL_SCISSOR_TEST);
}

bool WebRenderBackend::ReadPixels(std::vector<uint8_t>& rgba) {
    auto rowBytes = static_cast<size_t>(area_.width) * 4;
    rgba.resize(rowBytes * static_cast<size_t>(area_.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(area_.x, bufferHeight_ - area_.y - area_.height, area_.width, area_.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.data());
    // GL reads bottom row first; the interface wants the top row first.
    std::vector<uint8_t> row(rowBytes);
    // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
    // stays.
    for (int top = 0, bottom = area_.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = rgba.data() + static_cast<size_t>(top) * rowBytes;
        uint8_t* b = rgba.data() + static_cast<size_t>(bottom) * rowBytes;
        std::copy(a, a + rowBytes, row.data());
        std::copy(b, b + rowBytes, a);
        std::copy(row.data(), row.data() + rowBytes, b);
    }
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
