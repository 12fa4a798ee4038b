#pragma once
// `dentist --check-content`: loads every scene, prefab and asset of a content folder and prints every
// problem, one per line.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

// Content paths (relative to `root`, without the ending, sorted) of every file with `extension`
// below `folder`.
std::vector<std::string> ContentFilesBelow(const std::filesystem::path& root, const std::string& folder, const std::string& extension);

// Exit code: 0 when the content has no problem, 1 otherwise; warnings (content that changes nothing)
// are printed after the problems and do not count. With `touchReport`, the touch areas of
// every screen are listed first; with `soundReport`, every sound as the game plays it.
int CheckContent(const std::filesystem::path& contentDir, std::ostream& out, bool touchReport = false, bool soundReport = false);

}  // namespace tools
