#pragma once
// An analytics back end that appends one JSON object per event to a file, for
// tests and debugging: {"event": "DressPanel", "params": {...}}.
#include <filesystem>

#include "game/services/analytics.h"

namespace orl {

class FileAnalytics : public IAnalytics {
 public:
  explicit FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
  void InitAnalytics() override;
  void SetProperty(const std::string& name, const AnalyticsValue& value, PropertyType mode) override;
  void EventTrack(const std::string& name) override;
  void EventTrack(const std::string& name, const AnalyticsParams& parameters) override;

 private:
  void Append(const std::string& line);
  std::filesystem::path file_;
};

}  // namespace orl
