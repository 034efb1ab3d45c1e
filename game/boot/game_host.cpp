/*
 * Hooks the preference flush into the host's frame-end and focus-loss events first, so both hooks
 * are already in place while BootGame runs.
 */
#include "game/boot/game_host.h"

#include "engine/host/app/app_host.h"
#include "engine/host/preference_store.h"
#include "game/boot/game_boot.h"

namespace orl {

void AttachGameToHost(eng::AppHost& host) {
  host.endOfFrameListeners.push_back([] { eng::PreferenceStore::FlushSharedIfDirty(); });
  host.focusListeners.push_back([](bool hasFocus) {
    if (!hasFocus) eng::PreferenceStore::FlushSharedIfDirty();
  });
  BootGame(host.scene());
}

}  // namespace orl
