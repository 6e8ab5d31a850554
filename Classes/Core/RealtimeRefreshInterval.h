#pragma once

// The rider's refresh period of the real-time pages ("RefreshInterval"), in
// whole seconds. The settings page offers 5, 10, 15 or 30; a value that is
// missing, unreadable or below one second gives the default, so that a
// refresh timer never spins.
class RealtimeRefreshInterval {
 public:
  static constexpr int kDefaultSeconds = 10;

  static int seconds();
};
