#pragma once
// Writes mono samples as a 16-bit PCM WAV file, to listen to or measure a clip outside the game.
#include <filesystem>
#include <vector>

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);
