#pragma once
// Sounds looked up by name, played once or looped at a volume; stop all.
// The bank is synthesised on a worker thread (prepare, or the first sound
// asked for, starts it): no sound files are shipped.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace plat {

using Channel = uint64_t;

struct SoundEvent {
    std::string name; // "stopall" and "stop" are recorded too
    double volume;
    bool loop;
    int64_t atMicros;
};

// Mixes the playing sounds into 16-bit stereo at kSampleRate. The SDL
// backend calls mix() from its audio callback; the headless sink never does,
// so with a clock set a one-shot sound also ends once its length has passed
// in stage time. mix() may run on the audio thread; everything else,
// history() and onEvent included, belongs to the game thread.
class Sound {
  public:
    static constexpr int kSampleRate = 44100;

    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Starts making the bank on a worker thread, so that the first sound
    // played need not wait for it; the window calls it after its first frame.
    void prepare();

    bool has(const std::string& name) const;
    Channel play(const std::string& name, double volume = 1, bool loop = false);
    void stop(Channel c);
    void setVolume(Channel c, double volume);
    void stopAll();
    bool playing(Channel c) const;
    size_t playingCount() const;

    // Fills n stereo frames (2*n samples).
    void mix(int16_t* out, size_t frames);

    // What was played, for tests and the trace.
    const std::vector<SoundEvent>& history() const { return history_; }
    void clearHistory() { history_.clear(); }
    void setClock(const int64_t* nowMicros) { clock_ = nowMicros; }
    std::function<void(const SoundEvent&)> onEvent;

    // The synthesised sample of a name (mono floats), for tests.
    const std::vector<float>* sample(const std::string& name) const;

  private:
    struct Voice {
        Channel id;
        const std::vector<float>* data;
        size_t pos;
        float volume;
        bool loop;
        bool timed;        // started with a clock: ends by stage time too
        int64_t endMicros; // when timed: the clock time its last sample is due
    };
    int64_t now() const { return clock_ ? *clock_ : 0; }
    bool over(const Voice& v, int64_t at) const;
    void record(const std::string& name, double volume, bool loop);

    std::vector<Voice> voices_;
    mutable std::mutex mu_;
    Channel next_ = 1;
    std::vector<SoundEvent> history_;
    const int64_t* clock_ = nullptr;
    std::set<std::string> warned_; // unknown names already logged
};

} // namespace plat
