/*
 * Keeps the one analytics back end and forwards events to it; events sent while none is installed
 * are dropped, not queued.
 */
#include "game/services/analytics.h"

namespace orl {

void AnalyticsController::Init(std::unique_ptr<IAnalytics> analytics) {
  // A null argument leaves the slot open, so a later call can still install a back end.
  if (analyticsInstance_ || !analytics) return;
  analyticsInstance_ = std::move(analytics);
  analyticsInstance_->InitAnalytics();
}

void TrackEvent(const std::string& name) {
  if (auto* a = AnalyticsController::Instance().analyticsInstance()) a->EventTrack(name);
}

void TrackEvent(const std::string& name, const AnalyticsParams& parameters) {
  if (auto* a = AnalyticsController::Instance().analyticsInstance()) a->EventTrack(name, parameters);
}

}  // namespace orl
