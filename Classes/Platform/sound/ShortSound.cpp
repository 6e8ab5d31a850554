/*
 * Starts a resource once and keeps its player alive for the length of the sound.
 */
#include "sound/ShortSound.h"

#include "Console.h"
#include "RunLoop.h"
#include "sound/AudioPlayer.h"

namespace sound {

bool ShortSound::play(const std::string& name, const std::string& type) {
  auto player = AudioPlayer::withResource(name, type);
  if (!player) {
    platform::Console::error("no sound " + name + "." + type);
    return false;
  }
  if (!player->play()) return false;
  // The empty call exists to hold the player, whose destructor would otherwise silence the sound
  // on return.
  platform::RunLoop::main().after(player->duration(), [player] {});
  return true;
}

}  // namespace sound
