/*
 * Notes are summed as doubles into one buffer whose length is fixed at construction, and only
 * render turns that buffer into 16-bit samples. The gain comes from the loudest value of the whole
 * mix, so note levels matter only relative to each other. Rendering leaves the mix unchanged.
 */
#include "ToneSynth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kFadeSeconds = 0.01;
}

ToneSynth::ToneSynth(int sampleRate, double lengthSeconds)
    : sampleRate_(sampleRate), mix_(static_cast<std::size_t>(sampleRate * lengthSeconds), 0.0) {}

double ToneSynth::envelope(const Note& note, double t) const {
  // An attack of zero starts at full level instead of dividing by zero.
  const double rise = note.attack > 0 ? std::min(1.0, t / note.attack) : 1.0;
  const double fall = std::exp(-std::max(0.0, t - note.attack) / note.decay);
  // The last few milliseconds fade to zero so that a cut note does not click.
  const double tail = std::clamp((note.duration - t) / kFadeSeconds, 0.0, 1.0);
  return rise * fall * tail;
}

void ToneSynth::add(const Note& note) {
  const auto first = static_cast<std::size_t>(note.start * sampleRate_);
  const auto count = static_cast<std::size_t>(note.duration * sampleRate_);
  // A note that runs past the end of the mix is cut there without its fade, which is timed from
  // the note's own duration.
  for (std::size_t i = 0; i < count && first + i < mix_.size(); ++i) {
    const double t = double(i) / sampleRate_;
    double value = 0;
    for (const Partial& partial : note.partials) {
      const double frequency = note.frequency * partial.ratio;
      if (frequency >= sampleRate_ / 2.0) continue;  // above Nyquist it would fold back as a false tone
      value += partial.level * std::sin(2 * M_PI * frequency * t);
    }
    mix_[first + i] += note.level * envelope(note, t) * value;
  }
}

std::vector<std::int16_t> ToneSynth::render(double peak) const {
  double loudest = 0;
  for (double value : mix_) loudest = std::max(loudest, std::abs(value));
  // A silent mix gets gain 0 rather than a division by zero. With peak 0.8 the loudest sample
  // lands at about 26214 in size.
  const double gain = loudest > 0 ? peak * 32767.0 / loudest : 0;
  std::vector<std::int16_t> samples;
  samples.reserve(mix_.size());
  for (double value : mix_) samples.push_back(static_cast<std::int16_t>(std::lround(value * gain)));
  return samples;
}
