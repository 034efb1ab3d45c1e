#pragma once
// The analytics interface the game reports usage events to. No back end is
// installed by the game itself; a call site reports only when one is.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "game/base/singleton.h"

namespace orl {

enum class PropertyType { Once = 0, Replace = 1, Add = 2 };

using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void InitAnalytics() = 0;
  virtual void SetProperty(const std::string& name, const AnalyticsValue& value, PropertyType mode) = 0;
  virtual void EventTrack(const std::string& name) = 0;
  virtual void EventTrack(const std::string& name, const AnalyticsParams& parameters) = 0;
};

class AnalyticsController : public SingleTon<AnalyticsController> {
 public:
  // Installs the first back end given and starts it; later calls are ignored.
  void Init(std::unique_ptr<IAnalytics> analytics);
  IAnalytics* analyticsInstance() const { return analyticsInstance_.get(); }

 private:
  std::unique_ptr<IAnalytics> analyticsInstance_;
};

// The call-site rule in one place: report `name` when a back end is installed.
void TrackEvent(const std::string& name);
void TrackEvent(const std::string& name, const AnalyticsParams& parameters);
// A once-event: reported (when a back end is installed) only while `flag` is
// true; the flag is cleared either way. `setFlag` stores the cleared flag.
template <class Get, class Set>
void TrackFirstTime(const std::string& name, Get&& getFlag, Set&& setFlag) {
  if (!getFlag()) return;
  TrackEvent(name);
  setFlag(false);
}

}  // namespace orl
