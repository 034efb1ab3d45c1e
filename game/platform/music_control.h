#pragma once
// The ad-playing notice's desktop effect: the music pauses while an ad plays.
namespace orl {
void SetMusicPausedForAd(bool paused);
}
