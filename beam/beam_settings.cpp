// The bounds of the beam settings, checked one setting at a time.
#include "beam/beam_settings.h"

#include <cmath>
#include <cstdio>

namespace beam {

namespace {

// "the speed must be more than 0 and at most 1000 (pixels per microsecond), not -1"
std::string out_of_bounds(const char* what, const char* bounds, const char* unit, double value) {
  char text[200];
  std::snprintf(text, sizeof text, "the %s must be %s%s, not %g", what, bounds, unit, value);
  return text;
}

bool within(double value, double least, bool least_allowed, double most, bool most_allowed) {
  if (!std::isfinite(value)) return false;
  if (least_allowed ? value < least : value <= least) return false;
  return most_allowed ? value <= most : value < most;
}

}  // namespace

std::string settings_problem(const Settings& s) {
  if (!within(s.speed, 0, false, most_speed, true))
    return out_of_bounds("beam speed", "more than 0 and at most 1000", " (pixels per microsecond)",
                         s.speed);
  if (!within(s.record_time, 0, false, most_record_time, true))
    return out_of_bounds("record time", "more than 0 and at most 10000", " (microseconds)",
                         s.record_time);
  if (!within(s.settle, 0, true, most_settle, true))
    return out_of_bounds("settle time", "from 0 to 1000", " (microseconds)", s.settle);
  if (!within(s.width, least_width, true, most_width, true))
    return out_of_bounds("beam width", "from 1 to 16", " (pixels)", s.width);
  if (!within(s.saturation, 0, false, most_saturation, true))
    return out_of_bounds("saturation", "more than 0 and at most 1000",
                         " (microseconds per square pixel)", s.saturation);
  if (!within(s.persistence, 0, true, 1, false))
    return out_of_bounds("persistence", "at least 0 and less than 1", "", s.persistence);
  return {};
}

}  // namespace beam
