/*
 * Swaps the content root that Resources holds for the whole process to a fresh folder, then
 * restores the earlier root before deleting the folder. Nested instances must end in reverse
 * order.
 */
#include "tests/audio/TempContent.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "engine/data/Resources.h"

TempContent::TempContent() : previousRoot_(engine::Resources::Get().ContentRoot()) {
    // The process id keeps test programs running side by side apart; the counter does so for
    // instances within one.
    static std::atomic<int> count{0};
    root_ = std::filesystem::temp_directory_path() /
            ("audio-test-" + std::to_string(getpid()) + "-" + std::to_string(count++));
    std::filesystem::create_directories(root_);
    engine::Resources::Get().SetContentRoot(root_);
}

TempContent::~TempContent() {
    engine::Resources::Get().SetContentRoot(previousRoot_);
    // With an error code remove_all reports failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void TempContent::Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = root_ / relative;
    // ofstream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
