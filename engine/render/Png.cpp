#include "engine/render/Png.h"

// libstb carries the implementations; only the declarations are included here.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/data/Resources.h"

namespace engine {

std::shared_ptr<Texture> Png::Read(const std::filesystem::path& file, std::string& error) {
    std::string bytes;
    if (!ReadTextFile(file, bytes)) return error = "missing file", nullptr;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                            &width, &height, &channels, 4);
    if (!pixels) return error = std::string("not a PNG picture (") + stbi_failure_reason() + ")", nullptr;
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(width, height, std::move(rgba));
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
