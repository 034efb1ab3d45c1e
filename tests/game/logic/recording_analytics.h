#pragma once
// An analytics back end that keeps every event it is given, for tests.
#include <string>
#include <vector>

#include "game/services/analytics.h"

namespace orl::testing {

struct Event {
  std::string name;
  AnalyticsParams params;
};

class RecordingAnalytics : public IAnalytics {
 public:
  explicit RecordingAnalytics(std::vector<Event>* events) : events_(events) {}
  void InitAnalytics() override {}
  void SetProperty(const std::string&, const AnalyticsValue&, PropertyType) override {}
  void EventTrack(const std::string& name) override { events_->push_back({name, {}}); }
  void EventTrack(const std::string& name, const AnalyticsParams& p) override { events_->push_back({name, p}); }

 private:
  std::vector<Event>* events_;
};

// The names of the recorded events, in order.
inline std::vector<std::string> EventNames(const std::vector<Event>& events) {
  std::vector<std::string> names;
  for (const Event& e : events) names.push_back(e.name);
  return names;
}

}  // namespace orl::testing
