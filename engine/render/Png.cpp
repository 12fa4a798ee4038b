#include "engine/render/Png.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// libstb carries the implementations; only the declarations are included here.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#ifndef DENTIST_NO_ZLIB
#include <zlib.h>
#endif

#include "engine/data/Resources.h"
#include "engine/render/BoxFilter.h"

namespace engine {

namespace {
constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// Walks the chunks in front of the pixel data: true when the colour type has no alpha channel
// (grey, RGB, palette) and no tRNS chunk marks a colour or palette entry as transparent.
bool HeaderRulesOutAlpha(FILE* in) {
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

using StbPixels = std::unique_ptr<uint8_t, void (*)(void*)>;

StbPixels DecodeWhole(const std::string& bytes, int& width, int& height, std::string& error) {
    int stored = 0;
    StbPixels pixels(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                           &width, &height, &stored, 4),
                     &stbi_image_free);
    if (!pixels) error = std::string("not a PNG picture (") + stbi_failure_reason() + ")";
    return pixels;
}

// An 8-bit, non-interlaced RGB or RGBA file, as the art bake writes them: its header and its
// compressed rows, gathered from the IDAT chunks.
struct PlainPng {
    int width = 0, height = 0, channels = 0;
    std::string compressed;
};

// False for any other kind of file (stb_image decodes those whole).
bool ReadPlain(const std::string& bytes, PlainPng& png) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    if (bytes.size() < 8 || std::memcmp(p, kSignature.data(), 8) != 0) return false;
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = BigEndian32(p + at);
        if (length > bytes.size() - at - 12) return false;
        const uint8_t* data = p + at + 8;
        const char* type = reinterpret_cast<const char*>(p + at + 4);
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return false;
            const uint32_t width = BigEndian32(data), height = BigEndian32(data + 4);
            const uint8_t depth = data[8], colourType = data[9], interlace = data[12];
            // Unpacked rows must fit the decoder's int sizes; larger pictures are left to stb_image.
            if (width == 0 || height == 0 || uint64_t{height} * (uint64_t{width} * 4 + 1) > (1u << 30) || depth != 8 ||
                interlace != 0 || (colourType != 2 && colourType != 6))
                return false;
            png.width = static_cast<int>(width);
            png.height = static_cast<int>(height);
            png.channels = colourType == 2 ? 3 : 4;
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            return false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            png.compressed.append(reinterpret_cast<const char*>(data), length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + length;
    }
    return png.channels != 0 && !png.compressed.empty();
}

uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes a row's filter in place (its first byte names the filter); `prior` is the row above,
// already unfiltered (zeros above the top row). Plain loops: debug builds decode megapixel art too.
bool Unfilter(uint8_t* row, const uint8_t* prior, size_t stride, size_t bpp) {
    uint8_t* x = row + 1;
    switch (row[0]) {
        case 0:
            return true;
        case 1:
            for (size_t i = bpp; i < stride; ++i) x[i] = static_cast<uint8_t>(x[i] + x[i - bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < stride; ++i) x[i] = static_cast<uint8_t>(x[i] + prior[i]);
            return true;
        case 3:
            for (size_t i = 0; i < bpp; ++i) x[i] = static_cast<uint8_t>(x[i] + prior[i] / 2);
            for (size_t i = bpp; i < stride; ++i) x[i] = static_cast<uint8_t>(x[i] + (x[i - bpp] + prior[i]) / 2);
            return true;
        case 4:
            for (size_t i = 0; i < bpp; ++i) x[i] = static_cast<uint8_t>(x[i] + prior[i]);
            for (size_t i = bpp; i < stride; ++i) x[i] = static_cast<uint8_t>(x[i] + Paeth(x[i - bpp], prior[i], prior[i - bpp]));
            return true;
        default:
            return false;
    }
}

// The unpacked rows of a plain PNG, one at a time: inflated as they are asked for where zlib is at
// hand (the desktop), else unpacked whole by stb_image first (the browser build, DENTIST_NO_ZLIB).
class RowReader {
public:
    RowReader(const std::string& compressed, size_t unpackedSize) {
#ifdef DENTIST_NO_ZLIB
        int unpacked = 0;
        raw_.reset(reinterpret_cast<uint8_t*>(stbi_zlib_decode_malloc_guesssize_headerflag(
            compressed.data(), static_cast<int>(compressed.size()), static_cast<int>(unpackedSize), &unpacked, 1)));
        left_ = raw_ ? static_cast<size_t>(unpacked) : 0;
#else
        (void)unpackedSize;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
        stream_.avail_in = static_cast<uInt>(compressed.size());
        open_ = inflateInit(&stream_) == Z_OK;
#endif
    }
    ~RowReader() {
#ifndef DENTIST_NO_ZLIB
        if (open_) inflateEnd(&stream_);
#endif
    }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The next `size` bytes; false once the data runs out or is corrupt.
    bool Next(uint8_t* row, size_t size) {
#ifdef DENTIST_NO_ZLIB
        if (left_ < size) return false;
        std::memcpy(row, raw_.get() + at_, size);
        at_ += size;
        left_ -= size;
        return true;
#else
        if (!open_) return false;
        stream_.next_out = row;
        stream_.avail_out = static_cast<uInt>(size);
        while (stream_.avail_out > 0) {
            const int status = inflate(&stream_, Z_NO_FLUSH);
            if (status == Z_STREAM_END) return stream_.avail_out == 0;
            if (status != Z_OK) return false;
        }
        return true;
#endif
    }

private:
#ifdef DENTIST_NO_ZLIB
    StbPixels raw_{nullptr, &std::free};
    size_t at_ = 0, left_ = 0;
#else
    z_stream stream_{};
    bool open_ = false;
#endif
};

// Unpacks the rows in turn, holding two at a time, and hands each to `use` with the row above it
// (zeros above the top row); `use` stops the walk by returning false. False with `error` set when
// the data is corrupt.
template <class Use>
bool WalkRows(const PlainPng& png, std::string& error, Use use) {
    const size_t stride = static_cast<size_t>(png.width) * static_cast<size_t>(png.channels);
    RowReader rows(png.compressed, static_cast<size_t>(png.height) * (stride + 1));
    std::vector<uint8_t> pair(2 * (stride + 1));
    const std::vector<uint8_t> zeros(stride, 0);
    const uint8_t* prior = zeros.data();
    for (int y = 0; y < png.height; ++y) {
        uint8_t* row = pair.data() + static_cast<size_t>(y % 2) * (stride + 1);
        if (!rows.Next(row, stride + 1)) return error = "not a PNG picture (corrupt pixel data)", false;
        if (!Unfilter(row, prior, stride, static_cast<size_t>(png.channels))) return error = "not a PNG picture (bad row filter)", false;
        if (!use(y, prior, row + 1)) return true;
        prior = row + 1;
    }
    return true;
}

// Halves the rows pair by pair; an odd last row makes a row of the result on its own.
std::vector<uint8_t> HalvePlain(const PlainPng& png, std::string& error) {
    const int width = (png.width + 1) / 2, height = (png.height + 1) / 2;
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const bool read = WalkRows(png, error, [&](int y, const uint8_t* above, const uint8_t* row) {
        if (y % 2 == 1 || y == png.height - 1)
            BoxFilter::HalveRows(y % 2 == 1 ? above : row, row, png.width, png.channels,
                                 out.data() + static_cast<size_t>(y / 2) * static_cast<size_t>(width) * 4);
        return true;
    });
    return read ? out : std::vector<uint8_t>{};
}
}  // namespace

std::vector<uint8_t> Png::ReadHalved(const std::filesystem::path& file, int& width, int& height, std::string& error) {
    std::string bytes;
    if (!ReadTextFile(file, bytes)) return error = "missing file", std::vector<uint8_t>{};
    PlainPng png;
    if (ReadPlain(bytes, png)) {
        bytes.clear();
        bytes.shrink_to_fit();
        width = png.width;
        height = png.height;
        return HalvePlain(png, error);
    }
    StbPixels rgba = DecodeWhole(bytes, width, height, error);
    if (!rgba) return {};
    int halvedWidth = width, halvedHeight = height;
    return BoxFilter::Halve(halvedWidth, halvedHeight, rgba.get(), 4);
}

bool Png::ReadOpaque(const std::filesystem::path& file, bool& opaque, std::string& error) {
    std::string bytes;
    if (!ReadTextFile(file, bytes)) return error = "missing file", false;
    PlainPng png;
    if (ReadPlain(bytes, png)) {
        opaque = true;
        if (png.channels == 3) return true;
        const size_t stride = static_cast<size_t>(png.width) * 4;
        return WalkRows(png, error, [&](int, const uint8_t*, const uint8_t* row) {
            for (size_t i = 3; i < stride && opaque; i += 4) opaque = row[i] == 255;
            return opaque;
        });
    }
    int width = 0, height = 0;
    StbPixels rgba = DecodeWhole(bytes, width, height, error);
    if (!rgba) return false;
    const uint8_t* p = rgba.get();
    opaque = true;
    for (size_t i = 3; i < static_cast<size_t>(width) * static_cast<size_t>(height) * 4 && opaque; i += 4) opaque = p[i] == 255;
    return true;
}

bool Png::ReadPixels(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba,
                     std::string& error) {
    std::string bytes;
    if (!ReadTextFile(file, bytes)) return error = "missing file", false;
    StbPixels pixels = DecodeWhole(bytes, width, height, error);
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
