#pragma once
// Short sounds of the game: a tap on a button, an item going on the doll, a
// doll saved, a room photo. They follow the music switch, the game's one sound
// setting: with music off the game is silent.
namespace orl {

enum class SoundEffect { Tap, Wear, Save, Photo };

// Plays it (through CommonObject) when the music switch is on; nothing before
// the audio has opened or without a device.
void PlaySound(SoundEffect effect);

}  // namespace orl
