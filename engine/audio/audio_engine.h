// Background music and sound effects. This host has no sound output: the engine
// keeps the state a player would hear and records every call for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioEngine {
  public:
    enum class Op {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        EffectsVolume
    };
    struct Call {
        Op op;
        std::string path;   // play calls
        bool loop = false;  // play calls
        float volume = 0;   // volume calls, as asked
        unsigned id = 0;    // effect calls
    };

    static AudioEngine& shared();

    void playMusic(std::string_view path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // Volumes are clamped to 0..1.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    // Returns the effect's id (never 0), for stopEffect.
    unsigned playEffect(std::string_view path, bool loop = false);
    void stopEffect(unsigned id);
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // What is playing. A one-shot effect counts as finished at once; a looping one
    // plays until stopped.
    const std::string& musicPath() const { return musicPath_; }
    bool isMusicPlaying() const { return musicPlaying_ && !musicPaused_; }
    bool isMusicPaused() const { return musicPlaying_ && musicPaused_; }
    bool musicLoops() const { return musicLoop_; }
    bool isEffectPlaying(unsigned id) const;
    std::vector<unsigned> loopingEffects() const;

    const std::vector<Call>& calls() const { return calls_; }
    // Paths of every effect played, in order.
    std::vector<std::string> effectPaths() const;
    void clearCalls() { calls_.clear(); }
    // Back to the state at start (no music, full volumes, no record).
    void reset();

  private:
    AudioEngine() = default;

    struct Effect {
        unsigned id;
        std::string path;
    };

    std::string musicPath_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    bool musicLoop_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned nextEffectId_ = 1;
    std::vector<Effect> looping_;
    std::vector<Call> calls_;
};

}  // namespace engine
