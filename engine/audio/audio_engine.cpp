// The recording audio engine.
#include "engine/audio/audio_engine.h"

#include <algorithm>

namespace engine {

namespace {

// Tracks what would be heard and logs the requests. Music is a path with playing, paused and loop
// flags, while effects are kept in a list only if they loop. Play, stop, pause, resume and volume
// calls each append an entry to calls_, even when they change no state, and the queries read the
// flags and lists.
float clampVolume(float volume) {
    if (!(volume > 0)) return 0;  // also NaN
    return volume > 1 ? 1 : volume;
}

}  // namespace

AudioEngine& AudioEngine::shared() {
    static AudioEngine instance;
    return instance;
}

void AudioEngine::playMusic(std::string_view path, bool loop) {
    musicPath_ = std::string(path);
    musicPlaying_ = true;
    musicPaused_ = false;
    musicLoop_ = loop;
    calls_.push_back({Op::PlayMusic, musicPath_, loop, 0, 0});
}

void AudioEngine::stopMusic() {
    // The path and loop flag stay, so musicPath() still names the last track after a stop.
    musicPlaying_ = false;
    musicPaused_ = false;
    calls_.push_back({Op::StopMusic, {}, false, 0, 0});
}

void AudioEngine::pauseMusic() {
    // Pausing with no music playing sets no flag but is still recorded.
    if (musicPlaying_) musicPaused_ = true;
    calls_.push_back({Op::PauseMusic, {}, false, 0, 0});
}

void AudioEngine::resumeMusic() {
    musicPaused_ = false;
    calls_.push_back({Op::ResumeMusic, {}, false, 0, 0});
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    // The record holds the value as asked: 1.5 sets the volume to 1 and records 1.5.
    calls_.push_back({Op::MusicVolume, {}, false, volume, 0});
}

unsigned AudioEngine::playEffect(std::string_view path, bool loop) {
    unsigned id = nextEffectId_++;
    // The unsigned counter wraps to 0 after its largest value, and 0 is never handed out as an id.
    if (nextEffectId_ == 0) nextEffectId_ = 1;
    // A one-shot effect is not listed, so isEffectPlaying() is false for its id straight away.
    if (loop) looping_.push_back({id, std::string(path)});
    calls_.push_back({Op::PlayEffect, std::string(path), loop, 0, id});
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    // An unknown or one-shot id removes nothing.
    std::erase_if(looping_, [id](const Effect& e) { return e.id == id; });
    calls_.push_back({Op::StopEffect, {}, false, 0, id});
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    calls_.push_back({Op::EffectsVolume, {}, false, volume, 0});
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
    return std::any_of(looping_.begin(), looping_.end(),
                       [id](const Effect& e) { return e.id == id; });
}

std::vector<unsigned> AudioEngine::loopingEffects() const {
    std::vector<unsigned> ids;
    for (const Effect& e : looping_) ids.push_back(e.id);
    return ids;
}

std::vector<std::string> AudioEngine::effectPaths() const {
    std::vector<std::string> paths;
    for (const Call& call : calls_)
        if (call.op == Op::PlayEffect) paths.push_back(call.path);
    return paths;
}

// Ids start at 1 again, so one kept from before the reset can match a new effect.
void AudioEngine::reset() {
    *this = AudioEngine();
}

}  // namespace engine
