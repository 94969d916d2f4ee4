/*
 * Loads a sound's WAV file the first time it is played and keeps it by name until destruction; if
 * the audio device did not open, playing does nothing.
 */
#include "engine/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "engine/sdl/folders.h"

namespace engine::sdl {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
// At 44100 frames a second, 1024 frames last about 23 ms, which adds to a sound's delay.
constexpr int kBufferFrames = 1024;
}  // namespace

Audio::Audio(std::filesystem::path sounds) : sounds_(std::move(sounds)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
    std::cerr << "no sound: " << Mix_GetError() << '\n';
    return;
  }
  open_ = true;
}

Audio::~Audio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Must come before the mixer closes; null entries are ignored.
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

void Audio::play(const std::string& name) {
  if (!open_ || !is_plain_name(name)) return;
  auto found = chunks_.find(name);
  if (found == chunks_.end()) {
    const auto file = sounds_ / (name + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) std::cerr << file.string() << ": " << Mix_GetError() << '\n';
    // A null is stored too, so a failed load is reported once and not retried.
    found = chunks_.emplace(name, chunk).first;
  }
  // Takes a free channel and plays once; with none free, the sound is dropped.
  if (found->second != nullptr) Mix_PlayChannel(-1, found->second, 0);
}

}  // namespace engine::sdl
