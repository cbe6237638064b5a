// Synthesis of the game's wave files: 16-bit PCM, mono, short and clean.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

inline constexpr uint32_t kSampleRate = 22050;

// The samples of one file of the game's sound table, made for the first
// event that plays it.
std::vector<int16_t> synthesise(std::string_view file);
bool writeWav(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace assets
