/*
 * Builds each binary file whole in a byte vector, with header fields and samples at fixed offsets,
 * then writes it in one call, so the fields can be filled in any order. Numbers are stored low
 * byte first whatever the host's own order. When a file can't be opened, the writers return
 * without a word and readText gives an empty string, so a test notices only through what it does
 * with the file.
 */
#pragma once
// Writers for the small picture, wave and text files the platform tests and
// benchmarks load by bare name.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Rows top to bottom, each pixel 0xRRGGBB.
using Pixels = std::vector<std::vector<std::uint32_t>>;

// The first row sets the width, so no other row may be shorter; no rows give a bare 54-byte
// header.
inline void writeBmp(const std::string& name, const Pixels& rows)
{
    const int h = int(rows.size()), w = h ? int(rows[0].size()) : 0;
    // Rows are padded to a multiple of four bytes: width 3 needs 9 and takes (9 + 3) & ~3 = 12.
    const int stride = (w * 3 + 3) & ~3;
    const std::uint32_t dataSize = std::uint32_t(stride * h), fileSize = 54 + dataSize;
    std::vector<unsigned char> out(fileSize, 0);
    auto put32 = [&](int at, std::uint32_t v) { for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF; };
    auto put16 = [&](int at, std::uint16_t v) { out[at] = v & 0xFF; out[at + 1] = v >> 8; };
    out[0] = 'B'; out[1] = 'M';
    put32(2, fileSize); put32(10, 54); put32(14, 40); put32(18, std::uint32_t(w)); put32(22, std::uint32_t(h));
    put16(26, 1); put16(28, 24); put32(34, dataSize);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A positive height in the header means bottom row first, so y = 0 takes the last
            // input row.
            const std::uint32_t p = rows[h - 1 - y][x];
            unsigned char* px = &out[54 + y * stride + x * 3];
            px[0] = p & 0xFF; px[1] = (p >> 8) & 0xFF; px[2] = (p >> 16) & 0xFF;
        }
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return;
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
}

inline Pixels solid(int w, int h, std::uint32_t colour) { return Pixels(h, std::vector<std::uint32_t>(w, colour)); }

// 16-bit mono PCM at 22050 Hz: a quiet tone of the given length.
inline void writeWav(const std::string& name, int milliseconds)
{
    // Multiplying first keeps the fraction: 300 ms gives 6615 samples.
    const int rate = 22050, samples = rate * milliseconds / 1000;
    std::vector<unsigned char> out(44 + samples * 2, 0);
    auto put32 = [&](int at, std::uint32_t v) { for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF; };
    auto put16 = [&](int at, std::uint16_t v) { out[at] = v & 0xFF; out[at + 1] = v >> 8; };
    std::copy_n("RIFF", 4, out.begin()); put32(4, 36 + samples * 2); std::copy_n("WAVEfmt ", 8, out.begin() + 8);
    put32(16, 16); put16(20, 1); put16(22, 1); put32(24, rate); put32(28, rate * 2); put16(32, 2); put16(34, 16);
    std::copy_n("data", 4, out.begin() + 36); put32(40, samples * 2);
    // The sign flips every 25 samples, a square wave of 441 Hz.
    for (int i = 0; i < samples; ++i)
        put16(44 + 2 * i, std::uint16_t(std::int16_t((i / 25) % 2 ? 2000 : -2000)));
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return;
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
}

inline void writeText(const std::string& name, const std::string& text)
{
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

inline std::string readText(const std::string& name)
{
    std::string s;
    if (std::FILE* f = std::fopen(name.c_str(), "rb")) {
        char buf[512];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

