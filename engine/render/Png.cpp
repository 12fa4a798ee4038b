#include "engine/render/Png.h"

#include <array>
#include <cstdio>
#include <cstring>

// libstb carries the implementations; only the declarations are included here.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/data/Resources.h"

namespace engine {

namespace {
uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// Walks the chunks in front of the pixel data: true when the colour type has no alpha channel
// (grey, RGB, palette) and no tRNS chunk marks a colour or palette entry as transparent.
bool HeaderRulesOutAlpha(FILE* in) {
    constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<uint8_t, 8> bytes{};
    if (std::fread(bytes.data(), 1, 8, in) != 8 || bytes != kSignature) return false;
    bool noAlphaChannel = false;
    while (std::fread(bytes.data(), 1, 8, in) == 8) {
        const uint32_t length = BigEndian32(bytes.data());
        const char* type = reinterpret_cast<const char*>(bytes.data() + 4);
        if (std::memcmp(type, "IDAT", 4) == 0) return noAlphaChannel;
        if (std::memcmp(type, "tRNS", 4) == 0) return false;
        long skip = static_cast<long>(length) + 4;  // the data and its CRC
        if (std::memcmp(type, "IHDR", 4) == 0) {
            std::array<uint8_t, 13> header{};
            if (length != header.size() || std::fread(header.data(), 1, header.size(), in) != header.size()) return false;
            const uint8_t colourType = header[9];
            noAlphaChannel = colourType == 0 || colourType == 2 || colourType == 3;
            skip = 4;
        }
        if (std::fseek(in, skip, SEEK_CUR) != 0) return false;
    }
    return false;
}
}  // namespace

Png::Buffer Png::Decode(const std::filesystem::path& file, int channels, int& width, int& height, std::string& error) {
    std::string bytes;
    if (!ReadTextFile(file, bytes)) return error = "missing file", Buffer(nullptr, &stbi_image_free);
    int stored = 0;
    Buffer pixels(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &width, &height, &stored, channels),
                  &stbi_image_free);
    if (!pixels) error = std::string("not a PNG picture (") + stbi_failure_reason() + ")";
    return pixels;
}

bool Png::ReadPixels(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba,
                     std::string& error) {
    Buffer pixels = Decode(file, 4, width, height, error);
    if (!pixels) return false;
    rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return true;
}

std::shared_ptr<Texture> Png::Read(const std::filesystem::path& file, std::string& error) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!ReadPixels(file, width, height, rgba, error)) return nullptr;
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Png::Open(const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return error = "missing file", nullptr;
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_file(in.get(), &width, &height, &channels) || width <= 0 || height <= 0)
        return error = std::string("not a PNG picture (") + stbi_failure_reason() + ")", nullptr;
    return std::make_shared<Texture>(width, height, file, HeaderRulesOutAlpha(in.get()));
}

bool Png::Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return error = "no picture to write", false;
    bool opaque = true;
    for (size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
    std::vector<uint8_t> rgb;
    if (opaque) {
        rgb.reserve(rgba.size() / 4 * 3);
        for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), rgba.begin() + static_cast<long>(i), rgba.begin() + static_cast<long>(i) + 3);
    }
    const int channels = opaque ? 3 : 4;
    if (!stbi_write_png(file.c_str(), width, height, channels, opaque ? rgb.data() : rgba.data(), width * channels))
        return error = file.string() + ": cannot be written", false;
    return true;
}

}  // namespace engine
