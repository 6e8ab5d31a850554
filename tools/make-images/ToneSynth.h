#pragma once

#include <cstdint>
#include <vector>

// Additive synthesis of short chimes: notes made of partials (frequency
// ratios with their own levels) under an attack and exponential decay.
class ToneSynth {
 public:
  struct Partial {
    double ratio = 1.0;
    double level = 1.0;
  };
  struct Note {
    double start = 0;        // seconds
    double duration = 0.3;   // seconds, after which the note is cut with a short fade
    double frequency = 880;  // Hz of partial ratio 1
    double level = 1.0;
    double attack = 0.005;   // seconds
    double decay = 0.15;     // seconds for the level to fall to 1/e
    std::vector<Partial> partials = std::vector<Partial>(1);  // the fundamental alone
  };

  ToneSynth(int sampleRate, double lengthSeconds);

  void add(const Note& note);
  // The mix, scaled so that its peak sits at the given share of full scale.
  std::vector<std::int16_t> render(double peak = 0.8) const;
  int sampleRate() const { return sampleRate_; }

 private:
  double envelope(const Note& note, double t) const;

  int sampleRate_;
  std::vector<double> mix_;
};
