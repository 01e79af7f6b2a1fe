#include "sound/sdl_midi_render.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "sound/midi_presets.h"
#include "sound/sdl_libraries.h"

namespace {

// The synthesiser loads the sound font's samples and mixes its voices with
// OpenMP teams as large as the machine, whose idle threads then spin for a
// while. Each thread that calls it asks for teams of one instead, so no other
// thread is started; the setting belongs to the calling thread.
void oneOpenMpThread(const FluidSynthLibrary& fluid) {
  thread_local bool done = false;
  if (done) return;
  done = true;
  if (fluid.omp_set_num_threads) fluid.omp_set_num_threads(1);
}

// Called only once a synthesiser has been made, when the libraries are
// there.
const FluidSynthLibrary& fluid() { return *fluidSynthLibrary(); }

}  // namespace

fluid_settings_t* MidiRender::newSettings() {
  fluid_settings_t* settings = fluid().new_fluid_settings();
  fluid().fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid().fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid().fluid_settings_setint(settings, "synth.polyphony", kVoices);
  return settings;
}

// A synthesiser made before the font is added to it warns once for each
// channel that it has no instrument; the game reports nothing of its music.
std::unique_ptr<MidiRender> MidiRender::load(const std::string& soundFont) {
  std::error_code error;
  if (!std::filesystem::exists(soundFont, error) || !fluidSynthLibrary()) return nullptr;
  oneOpenMpThread(fluid());
  fluid().fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  std::unique_ptr<MidiRender> render(new MidiRender);
  render->soundFont_ = soundFont;
  render->settings_ = newSettings();
  render->synth_ = fluid().new_fluid_synth(render->settings_);
  if (!render->synth_) return nullptr;
  if (fluid().fluid_synth_sfload(render->synth_, soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
  fluid().fluid_synth_set_gain(render->synth_, kGain);
  return render;
}

std::unique_ptr<MidiRender> MidiRender::make(const std::string& soundFont, const std::vector<char>& piece) {
  std::unique_ptr<MidiRender> render = load(soundFont);
  if (!render || !render->begin(piece)) return nullptr;
  return render;
}

bool MidiRender::holdsPresetsOf(const std::vector<char>& piece) const {
  const std::optional<std::set<MidiPreset>> presets = presetsSounded(piece);
  if (!presets) return false;
  fluid_sfont_t* font = fluid().fluid_synth_get_sfont(synth_, 0);
  if (!font) return false;
  for (const MidiPreset& p : *presets)
    if (!fluid().fluid_sfont_get_preset(font, p.bank, p.program)) return false;
  return true;
}

bool MidiRender::begin(const std::vector<char>& piece) {
  if (player_) return false;
  player_ = fluid().new_fluid_player(synth_);
  return player_ && fluid().fluid_player_add_mem(player_, piece.data(), piece.size()) == FLUID_OK &&
         fluid().fluid_player_play(player_) == FLUID_OK;
}

MidiRender::~MidiRender() {
  if (player_) fluid().delete_fluid_player(player_);
  if (synth_) fluid().delete_fluid_synth(synth_);
  if (settings_) fluid().delete_fluid_settings(settings_);
}

bool MidiRender::step(int16_t* out) {
  if (over_ || !player_) return false;
  oneOpenMpThread(fluid());
  fluid().fluid_synth_write_s16(synth_, kStepFrames, out, 0, kChannels, out, 1, kChannels);
  over_ = fluid().fluid_player_get_status(player_) == FLUID_PLAYER_DONE &&
          fluid().fluid_synth_get_active_voice_count(synth_) == 0;
  return true;
}

void MidiRender::skip(long frames) {
  std::vector<int16_t> scratch(static_cast<size_t>(kStepFrames * kChannels));
  for (long done = 0; done < frames && step(scratch.data()); done += kStepFrames) {
  }
}
