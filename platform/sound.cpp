#include "platform/sound.h"

#include "platform/log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <numbers>
#include <span>
#include <string_view>

namespace plat {

namespace {

constexpr double kRate = Sound::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<float>;

size_t samplesFor(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

// Repeatable white noise in [-1, 1], so the bank is the same on every run.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ / 2147483648.0 - 1.0);
    }

  private:
    uint32_t state_;
};

// One-pole low-pass.
class LowPass {
  public:
    explicit LowPass(double cutoff) { setCutoff(cutoff); }
    void setCutoff(double cutoff) { a_ = 1 - std::exp(-kTwoPi * cutoff / kRate); }
    double operator()(double x) { return y_ += a_ * (x - y_); }

  private:
    double a_ = 0;
    double y_ = 0;
};

// State-variable band-pass; q is the damping (smaller rings longer).
class BandPass {
  public:
    BandPass(double centre, double q) : q_(q) { setCentre(centre); }
    void setCentre(double centre) { f_ = 2 * std::sin(std::numbers::pi * centre / kRate); }
    double operator()(double x) {
        low_ += f_ * band_;
        double high = x - low_ - q_ * band_;
        band_ += f_ * high;
        return band_;
    }

  private:
    double f_ = 0;
    double q_;
    double low_ = 0;
    double band_ = 0;
};

// Raised-cosine fades so a sound starts and ends exactly at zero.
void fadeEnds(Samples& s, double inSeconds, double outSeconds) {
    size_t in = std::min(samplesFor(inSeconds), s.size());
    for (size_t k = 0; k < in; ++k)
        s[k] *= static_cast<float>(0.5 * (1 - std::cos(std::numbers::pi * k / in)));
    size_t out = std::min(samplesFor(outSeconds), s.size());
    for (size_t k = 0; k < out; ++k)
        s[s.size() - out + k] *= static_cast<float>(0.5 * (1 + std::cos(std::numbers::pi * (k + 1) / out)));
}

// Scales the sound so its loudest sample is `peak`.
void normalise(Samples& s, float peak) {
    float top = 0;
    for (float x : s)
        top = std::max(top, std::abs(x));
    if (top <= 0) return;
    for (float& x : s)
        x *= peak / top;
}

// A crisp tick: a short bright blip over a burst of high noise.
Samples makeClick() {
    Samples s(samplesFor(0.040));
    Noise noise(0x9e3779b9u);
    LowPass body(2500);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / kRate;
        double n = noise.next();
        double hiss = (n - body(n)) * std::exp(-t / 0.0025);
        double tone =
            (0.6 * std::sin(kTwoPi * 2200 * t) + 0.25 * std::sin(kTwoPi * 4100 * t)) * std::exp(-t / 0.006);
        double knock = 0.3 * std::sin(kTwoPi * 900 * t) * std::exp(-t / 0.012);
        s[i] = static_cast<float>(0.5 * hiss + tone + knock);
    }
    fadeEnds(s, 0.0008, 0.006);
    normalise(s, 0.5f);
    return s;
}

// A bell-like note: partials that die away faster the higher they are.
void addBell(Samples& s, double start, double freq, double tau, double amp) {
    struct Partial {
        double ratio, gain;
    };
    static constexpr Partial partials[] = {{1, 1}, {2, 0.35}, {3, 0.12}, {4.2, 0.05}};
    size_t from = samplesFor(start);
    for (size_t i = from; i < s.size(); ++i) {
        double t = (i - from) / kRate;
        double attack = std::min(1.0, t / 0.003);
        double v = 0;
        for (const Partial& p : partials)
            v += p.gain * std::sin(kTwoPi * freq * p.ratio * t) * std::exp(-t * p.ratio / tau);
        s[i] += static_cast<float>(amp * attack * v);
    }
}

// A bright rising chime of two notes a fifth apart.
Samples makeItemCollect() {
    Samples s(samplesFor(0.300));
    addBell(s, 0.0, 1046.5, 0.09, 0.8);
    addBell(s, 0.075, 1568.0, 0.12, 1.0);
    fadeEnds(s, 0.001, 0.030);
    normalise(s, 0.55f);
    return s;
}

// A soft whoosh: noise through a band that sweeps upward, swelling and dying.
Samples makeArrow() {
    Samples s(samplesFor(0.150));
    Noise noise(0x1234567u);
    BandPass band(700, 0.35);
    LowPass smooth(5000);
    for (size_t i = 0; i < s.size(); ++i) {
        double x = static_cast<double>(i) / s.size();
        band.setCentre(700 * std::pow(3000.0 / 700.0, x));
        double swell = std::pow(std::sin(std::numbers::pi * std::pow(x, 0.7)), 2);
        s[i] = static_cast<float>(swell * smooth(band(noise.next())));
    }
    fadeEnds(s, 0.002, 0.010);
    normalise(s, 0.4f);
    return s;
}

// A hinge creak (stick-slip pulses ringing in the wood) then the door's thud.
Samples makeDoorOpen() {
    Samples s(samplesFor(0.700));
    Noise noise(0xc0ffeeu);
    constexpr double creakEnd = 0.48;
    BandPass woodLow(1100, 0.08), woodHigh(2300, 0.12);
    LowPass soften(3500);
    double phase = 0;
    for (size_t i = 0; i < samplesFor(creakEnd); ++i) {
        double t = i / kRate;
        double rate = 45 + 20 * std::sin(kTwoPi * 2.3 * t) + 25 * t;
        phase += rate / kRate;
        double pulse = 0;
        if (phase >= 1) {
            phase -= 1;
            pulse = 0.6 + 0.4 * std::abs(noise.next());
        }
        double env = std::min(1.0, t / 0.04) * std::min(1.0, (creakEnd - t) / 0.06);
        s[i] = static_cast<float>(0.5 * env * soften(woodLow(pulse) + 0.5 * woodHigh(pulse)));
    }
    constexpr double thudAt = 0.50;
    LowPass rumble(400);
    double thudPhase = 0;
    for (size_t i = samplesFor(thudAt); i < s.size(); ++i) {
        double t = i / kRate - thudAt;
        double freq = 55 + 55 * std::exp(-t / 0.03);
        thudPhase += kTwoPi * freq / kRate;
        double attack = std::min(1.0, t / 0.002);
        double boom = std::sin(thudPhase) * std::exp(-t / 0.07);
        double dust = 2.0 * rumble(noise.next()) * std::exp(-t / 0.02);
        s[i] += static_cast<float>(attack * (boom + dust));
    }
    fadeEnds(s, 0.002, 0.030);
    normalise(s, 0.6f);
    return s;
}

// A short slide: dull noise in a band that falls as the thing comes to rest.
Samples makeMove() {
    Samples s(samplesFor(0.120));
    Noise noise(0xfeedu);
    LowPass dull(900);
    BandPass band(1200, 0.9);
    for (size_t i = 0; i < s.size(); ++i) {
        double x = static_cast<double>(i) / s.size();
        band.setCentre(1200 - 500 * x);
        double swell = std::pow(std::sin(std::numbers::pi * x), 1.5);
        s[i] = static_cast<float>(swell * band(dull(noise.next())));
    }
    fadeEnds(s, 0.002, 0.010);
    normalise(s, 0.35f);
    return s;
}

// The background tune: four bars of A minor, F, C, G at 90 beats a minute,
// with bass, an arpeggio, a bell melody and a soft pad. Every note fades out
// before the loop ends and the first bar fades in from silence, so the loop
// point joins without a click.
class Tune {
  public:
    static constexpr size_t kBeat = Sound::kSampleRate * 60 / 90;
    static constexpr int kBeats = 16;

    // stop: when it turns true, the notes still to come are left out (the
    // game is quitting and nobody will hear them).
    explicit Tune(const std::atomic<bool>& stop) : stop_(stop) {}

    Samples render() {
        s_.assign(kBeat * kBeats, 0);
        struct Bar {
            int bass;
            int arp[4];
            int pad[3];
        };
        static constexpr Bar bars[] = {
            {45, {57, 64, 69, 72}, {57, 60, 64}}, // A minor
            {41, {53, 60, 65, 69}, {53, 57, 60}}, // F
            {48, {55, 60, 64, 67}, {55, 60, 64}}, // C
            {43, {55, 62, 67, 71}, {55, 59, 62}}, // G
        };
        static constexpr int pattern[] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int b = 0; b < 4; ++b) {
            const Bar& bar = bars[b];
            double at = b * 4.0;
            bool last = b == 3;
            if (last) {
                note(bar.bass, at, 3, Voice::Bass, 0.30);
            } else {
                note(bar.bass, at, 2, Voice::Bass, 0.30);
                note(bar.bass, at + 2, 2, Voice::Bass, 0.26);
            }
            // The last bar's arpeggio stops early to leave room for the loop.
            for (int e = 0; e < (last ? 6 : 8); ++e)
                note(bar.arp[pattern[e]], at + e * 0.5, 0.9, Voice::Pluck, e == 0 ? 0.20 : 0.15);
            for (int m : bar.pad)
                note(m, at, last ? 4 : 4.6, Voice::Pad, 0.06);
        }
        struct Melody {
            int midi;
            double beat, beats;
        };
        static constexpr Melody melody[] = {
            {76, 0, 2},  {72, 2, 1},    {74, 3, 1},  // over A minor
            {72, 4, 2},  {69, 6, 2},                 // over F
            {67, 8, 1},  {72, 9, 1},    {76, 10, 2}, // over C
            {74, 12, 2}, {71, 14, 1.5},              // over G
        };
        for (const Melody& m : melody)
            note(m.midi, m.beat, m.beats + 0.5, Voice::Bell, 0.26);
        normalise(s_, 0.2f);
        return std::move(s_);
    }

  private:
    enum class Voice { Bass, Pluck, Bell, Pad };

    // One sine partial of a note: a ratio of the note's pitch, a gain, and
    // how fast it dies away relative to the note (0 keeps it to the note's).
    struct Partial {
        double ratio, gain, tau;
    };

    // Adds one note; it reaches exactly zero at its end, which stays inside
    // the loop. Partials run as rotating phasors with multiplicative decay,
    // which keeps building the whole tune quick.
    void note(int midi, double beat, double beats, Voice voice, double amp) {
        if (stop_) return;
        static constexpr Partial bass[] = {{1, 1, 0}, {2, 0.3, 0.3}};
        static constexpr Partial pluck[] = {{1, 1, 0}, {2, 0.25, 0.12}, {3, 0.08, 0.08}};
        static constexpr Partial bell[] = {{1, 1, 0}, {2, 0.3, 0.3}, {4.07, 0.04, 0.1}};
        static constexpr Partial pad[] = {{1.003, 0.5, 0}, {0.997, 0.5, 0}};
        std::span<const Partial> partials;
        double attack = 0.008, tau = 0.5, release = 0.08;
        switch (voice) {
        case Voice::Bass:
            partials = bass, attack = 0.015, tau = 0.9, release = 0.15;
            break;
        case Voice::Pluck:
            partials = pluck, attack = 0.006, tau = 0.35, release = 0.08;
            break;
        case Voice::Bell:
            partials = bell, attack = 0.008, tau = 0.6, release = 0.12;
            break;
        case Voice::Pad:
            partials = pad, attack = 0.35, tau = 6.0, release = 0.6;
            break;
        }
        double freq = 440 * std::pow(2.0, (midi - 69) / 12.0);
        size_t from = static_cast<size_t>(beat * kBeat);
        size_t n = std::min(static_cast<size_t>(beats * kBeat), s_.size() - from);
        size_t attackEnd = samplesFor(attack);
        size_t releaseFrom = n - std::min(n, samplesFor(release));

        struct Phasor {
            double re, im, stepRe, stepIm, gain, decay;
        };
        std::vector<Phasor> ph;
        for (const Partial& p : partials) {
            double w = kTwoPi * freq * p.ratio / kRate;
            double decay = p.tau > 0 ? std::exp(-1 / (p.tau * kRate)) : 1;
            ph.push_back({1, 0, std::cos(w), std::sin(w), p.gain, decay});
        }
        double fall = std::exp(-1 / (tau * kRate)), env = amp;
        for (size_t i = 0; i < n; ++i) {
            double v = 0;
            for (Phasor& p : ph) {
                v += p.gain * p.im;
                double re = p.re * p.stepRe - p.im * p.stepIm;
                p.im = p.re * p.stepIm + p.im * p.stepRe;
                p.re = re;
                p.gain *= p.decay;
            }
            double shape = env;
            if (i < attackEnd) shape *= static_cast<double>(i) / attackEnd;
            if (i >= releaseFrom)
                shape *= 0.5 * (1 - std::cos(std::numbers::pi * (n - i) / (n - releaseFrom)));
            s_[from + i] += static_cast<float>(shape * v);
            env *= fall;
        }
    }

    Samples s_;
    const std::atomic<bool>& stop_;
};

// A volume as the mixer's gain: 0 (silent) to 1 (as synthesised).
float gain(double volume) {
    return std::isnan(volume) ? 0.0f : static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

constexpr const char* kMusic = "soundBg";
struct Effect {
    std::string_view name;
    Samples (*make)();
};
constexpr Effect kEffects[] = {
    {"click", makeClick},    {"itemcollect", makeItemCollect},
    {"arrowsnd", makeArrow}, {"dooropen", makeDoorOpen},
    {"move", makeMove},
};

using Effects = std::map<std::string, Samples>;

// The bank is the same for every Sound, so it is made once, on a worker
// thread: the effects first (they are quick), then the music (it takes a
// while). The window starts it once its first frame is up, so making it does
// not hold up the first picture; a sound asked for before then starts it and
// waits for its own part. A game that quits meanwhile does not wait for the
// music to be finished: the worker is told to stop.
class SharedBank {
  public:
    SharedBank() : effects_(effectsMade_.get_future().share()), music_(musicMade_.get_future().share()) {}
    ~SharedBank() {
        stop_ = true;
        if (worker_.valid()) worker_.wait();
    }
    SharedBank(const SharedBank&) = delete;
    SharedBank& operator=(const SharedBank&) = delete;

    void start() {
        std::call_once(started_, [this] {
            worker_ = std::async(std::launch::async, [this] {
                Effects effects;
                for (const Effect& e : kEffects)
                    effects.emplace(e.name, e.make());
                effectsMade_.set_value(std::move(effects));
                musicMade_.set_value(Tune(stop_).render());
            });
        });
    }
    const Samples* find(const std::string& name) {
        start();
        if (name == kMusic) return &music_.get();
        const Effects& effects = effects_.get();
        auto it = effects.find(name);
        return it == effects.end() ? nullptr : &it->second;
    }

  private:
    std::atomic<bool> stop_{false};
    std::promise<Effects> effectsMade_;
    std::promise<Samples> musicMade_;
    std::shared_future<Effects> effects_;
    std::shared_future<Samples> music_;
    std::once_flag started_;
    std::future<void> worker_;
};

SharedBank& sharedBank() {
    static SharedBank bank;
    return bank;
}

} // namespace

Sound::Sound() = default;

void Sound::prepare() {
    sharedBank().start();
}

Sound::~Sound() = default;

bool Sound::has(const std::string& name) const {
    return name == kMusic || std::ranges::any_of(kEffects, [&](const Effect& e) { return e.name == name; });
}

const std::vector<float>* Sound::sample(const std::string& name) const {
    return sharedBank().find(name);
}

bool Sound::over(const Voice& v, int64_t at) const {
    if (v.loop) return false;
    if (v.pos >= v.data->size()) return true;
    return v.timed && clock_ && at > v.endMicros;
}

Channel Sound::play(const std::string& name, double volume, bool loop) {
    const std::vector<float>* data = sample(name);
    if (!data) {
        if (warned_.insert(name).second) log::warn("sound: no sound named '" + name + "'");
        return 0;
    }
    int64_t at = now();
    Voice v{0, data, 0, gain(volume), loop, clock_ != nullptr, 0};
    v.endMicros = at + static_cast<int64_t>(data->size() * 1000000 / kSampleRate);
    Channel id;
    {
        std::lock_guard lock(mu_);
        // Drop voices that ended by the clock so a sink that never mixes
        // does not pile them up.
        std::erase_if(voices_, [&](const Voice& old) { return over(old, at); });
        id = next_++;
        v.id = id;
        voices_.push_back(v);
    }
    record(name, volume, loop);
    return id;
}

void Sound::stop(Channel c) {
    {
        std::lock_guard lock(mu_);
        std::erase_if(voices_, [&](const Voice& v) { return v.id == c; });
    }
    record("stop", 0, false);
}

void Sound::setVolume(Channel c, double volume) {
    float level = gain(volume);
    std::lock_guard lock(mu_);
    for (Voice& v : voices_)
        if (v.id == c) v.volume = level;
}

void Sound::stopAll() {
    {
        std::lock_guard lock(mu_);
        voices_.clear();
    }
    record("stopall", 0, false);
}

bool Sound::playing(Channel c) const {
    int64_t at = now();
    std::lock_guard lock(mu_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.id == c && !over(v, at); });
}

size_t Sound::playingCount() const {
    int64_t at = now();
    std::lock_guard lock(mu_);
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return !over(v, at); }));
}

void Sound::mix(int16_t* out, size_t frames) {
    // The audio thread never reads the stage clock: here a voice ends when
    // its samples run out.
    constexpr size_t kChunk = 256;
    float acc[kChunk];
    std::lock_guard lock(mu_);
    for (size_t done = 0; done < frames; done += kChunk) {
        size_t n = std::min(kChunk, frames - done);
        std::fill(acc, acc + n, 0.0f);
        for (Voice& v : voices_) {
            const std::vector<float>& data = *v.data;
            if (data.empty()) continue;
            for (size_t i = 0; i < n; ++i) {
                if (v.pos >= data.size()) {
                    if (!v.loop) break;
                    v.pos = 0;
                }
                acc[i] += data[v.pos++] * v.volume;
            }
        }
        for (size_t i = 0; i < n; ++i) {
            float x = std::clamp(acc[i] * 32767.0f, -32768.0f, 32767.0f);
            auto sample = static_cast<int16_t>(std::lround(x));
            out[2 * (done + i)] = sample;
            out[2 * (done + i) + 1] = sample;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.pos >= v.data->size(); });
}

void Sound::record(const std::string& name, double volume, bool loop) {
    SoundEvent e{name, volume, loop, now()};
    // The history serves tests and traces; a long session keeps only the latest.
    constexpr size_t kHistoryKept = 4096;
    if (history_.size() >= kHistoryKept)
        history_.erase(history_.begin(), history_.begin() + kHistoryKept / 2);
    history_.push_back(e);
    if (onEvent) onEvent(e);
}

} // namespace plat
