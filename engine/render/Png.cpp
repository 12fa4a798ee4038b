#include "engine/render/Png.h"

#include <cstdio>

// libstb carries the implementations; only the declarations are included here.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/data/Resources.h"

namespace engine {

bool Png::ReadPixels(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba,
                     std::string& error) {
    std::string bytes;
    if (!ReadTextFile(file, bytes)) return error = "missing file", false;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                            &width, &height, &channels, 4);
    if (!pixels) return error = std::string("not a PNG picture (") + stbi_failure_reason() + ")", false;
    rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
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
    return std::make_shared<Texture>(width, height, file);
}

bool Png::Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return error = "no picture to write", false;
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4))
        return error = file.string() + ": cannot be written", false;
    return true;
}

}  // namespace engine
