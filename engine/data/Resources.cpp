/*
 * Holds the content root and reads files beneath it, in layers: ReadTextFile gets the bytes of a
 * regular file, JsonDepth measures their nesting, and ReadJsonFile parses them. Each step reports
 * failure through a reason string, to which ReadJsonFile adds the file's name. Relative names are
 * resolved against the root set by SetContentRoot, so that comes before any load from another
 * folder.
 */
#include "engine/data/Resources.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

Resources& Resources::Get() {
    static Resources resources;
    return resources;
}

void Resources::SetContentRoot(std::filesystem::path root, float pictureDensity) {
    // The same folder keeps its assets: sounds take a while to synthesize.
    if (root == root_ && pictureDensity == pictureDensity_) return;
    root_ = std::move(root);
    pictureDensity_ = pictureDensity;
    // The cache owns the assets and Load hands out plain pointers to them, so pointers obtained
    // before this call must not be used after it.
    cache_.clear();
}

namespace {
// An empty result means a regular file; both callers rely on that.
std::string KindOf(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Deeper than any content or save file needs; the loaders walk nested values recursively.
constexpr int kMaxJsonDepth = 64;

// How deeply the text's lists and objects nest (strings skipped).
int JsonDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string. The text {"a":["]"]}
            // gives 2, as the bracket in quotes is not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

std::string SpecialFileKind(const std::filesystem::path& path) {
    struct stat st {};
    // A failed stat also gives an empty result, so empty does not prove that the file exists.
    if (::stat(path.c_str(), &st) != 0) return {};
    return KindOf(st.st_mode);
}

bool ReadTextFile(const std::filesystem::path& path, std::string& out, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    // Non-blocking, so that opening a FIFO returns at once; fstat then refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(errno == ENOENT ? "missing" : std::strerror(errno));
    struct stat st {};
    // Checks the opened descriptor rather than the path, so the file examined is the very one read
    // below.
    std::string kind = ::fstat(fd, &st) != 0 ? std::strerror(errno) : KindOf(st.st_mode);
    if (!kind.empty()) {
        ::close(fd);
        return fail(kind == "not a regular file" ? kind : "not a regular file (" + kind + ")");
    }
    out.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came; try again.
            if (errno == EINTR) continue;
            std::string reason = std::strerror(errno);
            ::close(fd);
            return fail(reason);
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool ReadJsonFile(const std::string& file, nlohmann::json& out, std::string& error) {
    std::string text, why;
    if (!ReadTextFile(Resources::Get().PathOf(file), text, &why))
        return error = file + ": " + (why == "missing" ? "missing file" : why), false;
    // Must come before the parse, so that neither it nor the recursive loaders meet deeper
    // nesting: 64 levels pass, 65 are refused.
    if (JsonDepth(text) > kMaxJsonDepth)
        return error = file + ": nests lists and objects more than " + std::to_string(kMaxJsonDepth) + " deep", false;
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        size_t byte = 0;
        if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e)) byte = parse->byte;
        size_t line = 1, column = 1;
        for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
            if (text[i] == '\n') line++, column = 1;
            else column++;
        }
        error = file + ": bad JSON at line " + std::to_string(line) + ", column " + std::to_string(column);
        return false;
    }
    return true;
}

}  // namespace engine
