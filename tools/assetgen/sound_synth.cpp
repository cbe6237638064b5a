// The game's sounds, synthesised: card flicks and slides from filtered noise,
// chips from short bursts of high damped partials, the knock from low wooden
// partials, the prompt and street chimes from bell partials.
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

#include "presentation/sounds.h"

namespace assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Track {
    std::vector<double> s;
    explicit Track(double seconds) : s(static_cast<size_t>(seconds * kSampleRate), 0.0) {}
    size_t at(double t) const { return static_cast<size_t>(t * kSampleRate); }
};

// A two-pole band-pass (resonator) over white noise.
std::vector<double> bandNoise(size_t n, double centre, double q, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const double w = 2 * kPi * centre / kSampleRate, alpha = std::sin(w) / (2 * q);
    const double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
    std::vector<double> out(n);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = u(rng);
        const double y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        out[i] = y;
    }
    return out;
}

// Noise shaped by an attack and an exponential decay, added at time t.
void noiseBurst(Track& tr, double t, double amp, double centre, double q, double attack,
                double decay, double length, std::mt19937& rng) {
    const size_t start = tr.at(t), n = static_cast<size_t>(length * kSampleRate);
    const std::vector<double> nz = bandNoise(n, centre, q, rng);
    for (size_t i = 0; i < n && start + i < tr.s.size(); ++i) {
        const double ti = static_cast<double>(i) / kSampleRate;
        const double env = ti < attack ? ti / attack : std::exp(-(ti - attack) / decay);
        tr.s[start + i] += amp * env * nz[i] * 3.0;
    }
}

// A damped sine partial starting at time t.
void partial(Track& tr, double t, double amp, double freq, double decay, double attack = 0.0015) {
    const size_t start = tr.at(t);
    const size_t n = static_cast<size_t>(std::min(decay * 7, 2.0) * kSampleRate);
    for (size_t i = 0; i < n && start + i < tr.s.size(); ++i) {
        const double ti = static_cast<double>(i) / kSampleRate;
        const double env = std::min(1.0, ti / attack) * std::exp(-ti / decay);
        tr.s[start + i] += amp * env * std::sin(2 * kPi * freq * ti);
    }
}

void chipClick(Track& tr, double t, double amp, std::mt19937& rng) {
    std::uniform_real_distribution<double> jitter(0.93, 1.07);
    partial(tr, t, amp * 0.8, 3150 * jitter(rng), 0.009);
    partial(tr, t, amp * 0.55, 4720 * jitter(rng), 0.006);
    partial(tr, t, amp * 0.35, 6230 * jitter(rng), 0.004);
    partial(tr, t, amp * 0.25, 1900 * jitter(rng), 0.012);
    noiseBurst(tr, t, amp * 0.35, 5000, 0.8, 0.0005, 0.002, 0.02, rng);
}

void knock(Track& tr, double t, double amp, std::mt19937& rng) {
    partial(tr, t, amp, 196, 0.03, 0.001);
    partial(tr, t, amp * 0.6, 470, 0.014, 0.001);
    partial(tr, t, amp * 0.3, 1150, 0.006, 0.0008);
    noiseBurst(tr, t, amp * 0.4, 900, 0.7, 0.0005, 0.004, 0.03, rng);
}

void bell(Track& tr, double t, double amp, double freq, double decay) {
    partial(tr, t, amp, freq, decay, 0.004);
    partial(tr, t, amp * 0.4, freq * 2.0, decay * 0.6, 0.003);
    partial(tr, t, amp * 0.18, freq * 3.01, decay * 0.35, 0.002);
    partial(tr, t, amp * 0.08, freq * 4.2, decay * 0.2, 0.002);
}

void softTone(Track& tr, double t, double amp, double freq, double length) {
    const size_t start = tr.at(t), n = static_cast<size_t>(length * kSampleRate);
    for (size_t i = 0; i < n && start + i < tr.s.size(); ++i) {
        const double ti = static_cast<double>(i) / kSampleRate;
        const double env = std::min(1.0, ti / 0.006) * std::min(1.0, (length - ti) / 0.03);
        const double ph = 2 * kPi * freq * ti + 0.15 * std::sin(2 * kPi * 6 * ti);
        const double v = std::sin(ph) + std::sin(3 * ph) / 5 + std::sin(5 * ph) / 14;
        tr.s[start + i] += amp * env * v;
    }
}

std::vector<int16_t> finish(Track& tr, double peak = 0.7) {
    double m = 1e-9;
    for (double v : tr.s) m = std::max(m, std::abs(v));
    const size_t n = tr.s.size(), fadeIn = kSampleRate / 500, fadeOut = kSampleRate / 60;
    std::vector<int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        double g = peak / m;
        if (i < fadeIn) g *= static_cast<double>(i) / fadeIn;
        if (i + fadeOut > n) g *= static_cast<double>(n - i) / fadeOut;
        out[i] = static_cast<int16_t>(std::lround(std::clamp(tr.s[i] * g, -1.0, 1.0) * 32767));
    }
    return out;
}

// The event that a file's sound is made for: the first of the sound table's
// events that play it.
Sound voiceOf(std::string_view file) {
    for (const SoundEntry& e : soundTable)
        if (file == e.file) return e.event;
    return Sound::Warning;
}

}  // namespace

std::vector<int16_t> synthesise(std::string_view file) {
    uint32_t seed = 2166136261u;  // FNV-1a of the name: each sound has its own fixed noise
    for (char c : file) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    std::mt19937 rng(seed);
    const Sound voice = voiceOf(file);
    if (voice == Sound::DealCard) {  // a card dealt: a short flick, then it lands
        Track tr(0.12);
        noiseBurst(tr, 0.0, 0.35, 3800, 0.9, 0.03, 0.012, 0.06, rng);
        noiseBurst(tr, 0.045, 0.8, 2200, 0.6, 0.0008, 0.007, 0.05, rng);
        partial(tr, 0.045, 0.35, 170, 0.012);
        return finish(tr, 0.6);
    }
    if (voice == Sound::Fold) {  // cards tossed face down
        Track tr(0.26);
        noiseBurst(tr, 0.0, 0.5, 900, 0.6, 0.015, 0.05, 0.24, rng);
        partial(tr, 0.02, 0.35, 120, 0.03);
        return finish(tr, 0.55);
    }
    if (voice == Sound::Check) {  // two knocks on the table
        Track tr(0.3);
        knock(tr, 0.0, 1.0, rng);
        knock(tr, 0.12, 0.8, rng);
        return finish(tr, 0.75);
    }
    if (voice == Sound::Call) {  // a few chips set down
        Track tr(0.34);
        const double times[4] = {0.0, 0.05, 0.1, 0.14};
        const double amps[4] = {1.0, 0.8, 0.9, 0.6};
        for (int i = 0; i < 4; ++i) chipClick(tr, times[i], amps[i], rng);
        return finish(tr, 0.6);
    }
    if (voice == Sound::BetSmall || voice == Sound::BetBig) {  // bet or raise: chips pushed in
        const bool big = voice == Sound::BetBig;
        Track tr(big ? 0.5 : 0.4);
        noiseBurst(tr, 0.0, 0.12, 1800, 0.5, 0.05, 0.08, big ? 0.3 : 0.22, rng);
        std::uniform_real_distribution<double> when(0.02, big ? 0.36 : 0.27), loud(0.4, 1.0);
        const int clicks = big ? 12 : 7;
        for (int i = 0; i < clicks; ++i) chipClick(tr, when(rng), loud(rng), rng);
        if (big) {
            chipClick(tr, 0.0, 1.2, rng);
            chipClick(tr, 0.008, 0.9, rng);
        }
        return finish(tr, big ? 0.68 : 0.6);
    }
    if (voice == Sound::HumanTurn) {  // a soft two-note chime
        Track tr(0.5);
        bell(tr, 0.0, 0.8, 659.3, 0.16);
        bell(tr, 0.11, 0.9, 880.0, 0.2);
        return finish(tr, 0.5);
    }
    if (voice == Sound::NewStreet) {  // a new street or a settled hand: a bright arpeggio
        Track tr(0.7);
        bell(tr, 0.0, 0.8, 1046.5, 0.2);
        bell(tr, 0.07, 0.8, 1318.5, 0.2);
        bell(tr, 0.14, 1.0, 1568.0, 0.26);
        return finish(tr, 0.55);
    }
    // A warning: two falling tones.
    Track tr(0.36);
    softTone(tr, 0.0, 0.7, 440.0, 0.15);
    softTone(tr, 0.17, 0.7, 349.2, 0.18);
    return finish(tr, 0.4);  // a steady tone sounds louder than the clicks at the same peak
}

bool writeWav(const std::string& path, const std::vector<int16_t>& samples) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { f.put(static_cast<char>(v & 0xff)); f.put(static_cast<char>(v >> 8)); };
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4); u32(36 + data); f.write("WAVE", 4);
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kSampleRate); u32(kSampleRate * 2); u16(2); u16(16);
    f.write("data", 4); u32(data);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return static_cast<bool>(f);
}

}  // namespace assets
