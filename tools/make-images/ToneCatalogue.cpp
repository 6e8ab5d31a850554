/*
 * Composes short tones from notes and writes them as WAV files next to a text index. Each tone in
 * the table pairs its names and length with a function that adds notes to a synth. The writing
 * loop gives each tone a new synth, runs that function, renders the samples and stores them.
 * Adding a tone takes a composing function and a table row, and the index follows from the table.
 */
#include "ToneCatalogue.h"

#include "WavWriter.h"

#include <fstream>
#include <iostream>

namespace {

using Note = ToneSynth::Note;
using Partials = std::vector<ToneSynth::Partial>;

const Partials kBell = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.15}};
const Partials kGlockenspiel = {{1.0, 1.0}, {2.76, 0.35}, {5.4, 0.12}};
const Partials kGlass = {{1.0, 1.0}, {1.5, 0.3}, {2.9, 0.1}};
const Partials kHorn = {{1.0, 1.0}, {2.0, 0.55}, {3.0, 0.35}, {4.0, 0.2}, {5.0, 0.1}};
// The first four terms of a square wave's series: odd multiples, with strengths falling as one
// over the multiple.
const Partials kSquare = {{1.0, 1.0}, {3.0, 1.0 / 3}, {5.0, 1.0 / 5}, {7.0, 1.0 / 7}};

// Attack and level keep the defaults of Note. Callers that want other values set them on the
// result before passing it to add.
Note note(double start, double duration, double frequency, double decay, const Partials& partials) {
  Note n;
  n.start = start;
  n.duration = duration;
  n.frequency = frequency;
  n.decay = decay;
  n.partials = partials;
  return n;
}

void defaultChime(ToneSynth& s) {
  s.add(note(0.0, 0.35, 1318.5, 0.16, kBell));
  // Starts at 0.25 while the first note lasts until 0.35, so the two overlap. It ends at 0.70,
  // inside the tone's length of 0.75.
  s.add(note(0.25, 0.45, 1046.5, 0.2, kBell));
}

void triTone(ToneSynth& s) {
  const double notes[] = {784.0, 1046.5, 1318.5};
  // Notes start at 0, 0.13 and 0.26, each before the previous one has ended; the last ends at 0.66
  // of 0.7.
  for (int i = 0; i < 3; ++i) s.add(note(i * 0.13, 0.4, notes[i], 0.14, kBell));
}

void glockenspiel(ToneSynth& s) {
  const double notes[] = {2093.0, 1568.0, 2637.0};
  for (int i = 0; i < 3; ++i) s.add(note(i * 0.16, 0.45, notes[i], 0.12, kGlockenspiel));
}

void glass(ToneSynth& s) {
  s.add(note(0.0, 0.5, 2637.0, 0.18, kGlass));
  Note echo = note(0.3, 0.45, 3136.0, 0.15, kGlass);
  // The second note is higher but set to level 0.6, and enters while the first still has 0.2 to
  // run.
  echo.level = 0.6;
  s.add(echo);
}

void horn(ToneSynth& s) {
  Note low = note(0.0, 0.45, 523.25, 0.35, kHorn);
  low.attack = 0.05;
  Note high = note(0.4, 0.5, 784.0, 0.35, kHorn);
  high.attack = 0.05;
  s.add(low);
  s.add(high);
}

void ring(ToneSynth& s) {
  // The step equals the burst's duration, so the 14 bursts follow without gaps and alternate
  // between two pitches. They end at 14 * 0.045 = 0.63, within the 0.65 set in the table.
  for (int i = 0; i < 14; ++i) {
    Note burst = note(i * 0.045, 0.045, (i % 2 == 0) ? 1000.0 : 1250.0, 1.0, {{1.0, 1.0}, {2.0, 0.2}});
    burst.attack = 0.003;
    s.add(burst);
  }
}

void electronic(ToneSynth& s) {
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; ++i) {
    Note step = note(i * 0.11, 0.12, notes[i], 0.5, kSquare);
    step.attack = 0.002;
    s.add(step);
  }
  // Repeats the last step's pitch for longer, starting at 0.44, just before that step ends at
  // 0.45. It ends at 0.69 of 0.75.
  s.add(note(0.44, 0.25, 2093.0, 0.1, kSquare));
}

void scannerBeep(ToneSynth& s) {
  s.add(note(0.0, 0.08, 1800.0, 1.0, {{1.0, 1.0}}));
  // The first beep ends at 0.08, which leaves a silence of 0.06 between the two.
  s.add(note(0.14, 0.08, 1800.0, 1.0, {{1.0, 1.0}}));
}

// The voice dialog's tones: rising when it starts listening, falling when it ends.
void recordStart(ToneSynth& s) {
  s.add(note(0.0, 0.09, 880.0, 0.2, kBell));
  s.add(note(0.09, 0.12, 1318.5, 0.2, kBell));
}

// Mirrors recordStart: the timing is the same and the two pitches are swapped, so change both
// functions together.
void recordEnd(ToneSynth& s) {
  s.add(note(0.0, 0.09, 1318.5, 0.2, kBell));
  s.add(note(0.09, 0.12, 880.0, 0.2, kBell));
}

void tick(ToneSynth& s) { s.add(note(0.0, 0.08, 1500.0, 0.02, kBell)); }

}  // namespace

std::vector<ToneCatalogue::Tone> ToneCatalogue::all() {
  // The number in a row is the tone's length in seconds. It must reach the end of the last note
  // its function adds: horn, the longest, ends at 0.9 and is given 0.95. The type is the one asked
  // for, not the format written.
  return {
      {"shengyin", "mp3", "arrival reminder and settings preview: default tone (\"系统默认铃声\")", 0.75, defaultChime},
      {"alert1", "mp3", "reminder tone 1 \"三全音铃声\" (VoiceFile sms-received1)", 0.7, triTone},
      {"alert2", "mp3", "reminder tone 2 \"管钟琴铃声\" (VoiceFile sms-received2)", 0.85, glockenspiel},
      {"alert3", "mp3", "reminder tone 3 \"玻璃铃声\" (VoiceFile sms-received3)", 0.8, glass},
      {"alert4", "mp3", "reminder tone 4 \"圆号铃声\" (VoiceFile sms-received4)", 0.95, horn},
      {"alert5", "mp3", "reminder tone 5 \"铃声\" (VoiceFile sms-received5)", 0.65, ring},
      {"alert6", "mp3", "reminder tone 6 \"电子乐铃声\" (VoiceFile sms-received6)", 0.75, electronic},
      {"beep-beep", "caf", "QR scanner: sound of a successful scan", 0.25, scannerBeep},
      {"voice-record-start", "wav", "voice dialog: it starts listening (record and play tones on)", 0.25, recordStart},
      {"voice-record-end", "wav", "voice dialog: it has heard the rider (record and play tones on)", 0.25, recordEnd},
      {"global", "wav", "short system sound of the reminder panel (an operation nothing calls)", 0.1, tick},
  };
}

bool ToneCatalogue::writeAll(const std::filesystem::path& folder) {
  std::error_code error;
  // The error_code form does not throw, and an existing folder is no error. If the folder cannot
  // be made, opening the files in it fails below.
  std::filesystem::create_directories(folder, error);
  std::ofstream index(folder / "INDEX.txt", std::ios::binary);
  index << "# Sounds of the application, made by tools/make-images (scripts/make-images.sh).\n"
        << "# All are 16-bit PCM WAV, 22050 Hz mono, under 1 s. The sound layer looks up \"<name>.<type>\"\n"
        << "# and falls back to \"<name>.wav\".\n"
        << "# file | name asked for | type asked for | where it is used\n";
  bool ok = true;
  for (const Tone& tone : all()) {
    // A new synth for each tone keeps the notes of one out of the next.
    ToneSynth synth(kSampleRate, tone.length);
    tone.compose(synth);
    const std::string file = tone.name + ".wav";
    if (!WavWriter::write(folder / file, synth.render(), kSampleRate)) {
      std::cerr << "make-images: cannot write " << (folder / file) << "\n";
      // One failed file does not stop the others: the loop goes on, the index row is still
      // written, and the result becomes false.
      ok = false;
    }
    index << file << " | " << tone.name << " | " << tone.askedType << " | " << tone.usage << "\n";
  }
  // The stream tests false if it could not be opened or an earlier write to it failed, so index
  // trouble also makes the result false.
  return ok && static_cast<bool>(index);
}
