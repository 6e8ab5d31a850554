#pragma once

namespace ui {
class Driver;
}

// Watches the network's blocking waits while it lives: the time of every
// wait that passes with no busy indicator (the overlay or a spinner, tagged
// as every page tags them) on screen is time the rider spends
// before a page that neither moves nor says why.
class UnmarkedWaits {
 public:
  explicit UnmarkedWaits(const ui::Driver& driver);
  ~UnmarkedWaits();
  UnmarkedWaits(const UnmarkedWaits&) = delete;
  UnmarkedWaits& operator=(const UnmarkedWaits&) = delete;

  double seconds() const { return seconds_; }

 private:
  double seconds_ = 0;
};
