// The beam model's settings: how the vector monitor's beam sweeps the records and how the
// phosphor keeps their light. One value holds them all, so that every drawing of the beam look
// (the window programs, vexsheet, the page) takes the same model from one place.
//
// The model: each vector record moves the beam from its start to its end. In the steady mode the
// beam sweeps at `speed` screen pixels per microsecond, so a record's sweep takes its length over
// the speed; in the fixed mode every record's sweep takes `record_time`, whatever its length. At
// each of a record's two ends the beam rests for `settle` microseconds. A record with the beam
// on deposits light along its path and where it rests, through a round soft profile (a normal
// distribution whose full width at half its height is `width` screen pixels), so that the light
// of a pixel is the beam time spent over it: microseconds per square screen pixel. A record with
// the beam off takes its time and deposits nothing; a record that is not a vector takes none.
// Each refresh the light is the new deposit plus the previous refresh's light times
// `persistence`; it is shown clamped to `saturation`, full intensity there, in the hardware's
// colour of the record's colour code, and light under one step of the 8-bit output shows black.
#pragma once
#include <string>

namespace beam {

enum class Timing { steady, fixed };

struct Settings {
  Timing timing = Timing::steady;
  double speed = 2.0;         // screen pixels per microsecond, in the steady mode
  double record_time = 20.0;  // microseconds a record's sweep takes, in the fixed mode
  double settle = 0.5;        // microseconds the beam rests at each end of a record
  double width = 1.5;         // screen pixels: the profile's full width at half its height
  double saturation = 0.6;    // microseconds per square screen pixel shown at full intensity
  double persistence = 0.0;   // the part of a refresh's light left at the next, 0 <= p < 1
};

// The bounds of each setting, so that a drawing's cost stays bounded (the width sets how far a
// deposit reaches) and every setting means what it says.
constexpr double most_speed = 1000.0, most_record_time = 10000.0, most_settle = 1000.0;
constexpr double least_width = 1.0, most_width = 16.0, most_saturation = 1000.0;

// What is wrong with `settings`, as a sentence naming the setting and its bounds, or empty when
// every setting lies within its bounds.
std::string settings_problem(const Settings& settings);

}  // namespace beam
