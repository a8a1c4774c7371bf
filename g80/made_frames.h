// Frames made for the user: a spin of one shape and a tween between two, each put into the
// bank's free shapes (a free shape has no point beyond its start point) as a new animation.
// Pure: the caller's bank and animations are given back changed, or a refusal says why not.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "g80/animation.h"
#include "g80/bank.h"

namespace g80 {

// `n` rounded to the nearest integer of `n` / `d` (d > 0), halves away from zero.
std::int64_t nearest_quotient(std::int64_t n, std::int64_t d);

// The free shapes of `bank` in shape order, but those of `except`.
std::vector<int> free_shapes(const Bank& bank, const std::vector<int>& except);

struct MadeFrames {
  std::string refusal;    // empty when made
  Bank bank;              // the bank with the new frames in their shapes
  Animations animations;  // the animations with the new one last
  bool made() const { return refusal.empty(); }
};

// A spin of shape `source` in `count` frames (1..256): frame k (k = 0 .. count - 1) is what the
// at-sign key makes of the shape turned by k x `turn` / `count` angle units, rounded to the
// nearest unit (`turn` 1024 is a full turn), each made from the original shape at the encoder
// `scale` and `zoom`; each frame goes into the next free shape, and the new animation `name`
// (frames of 1 tick, the default rate, looped) runs through them.
MadeFrames make_spin(const Bank& bank, const Animations& animations, const std::string& name,
                     int source, int count, int turn, float zoom, double scale);

// A tween of `count` frames (1..254) between shapes `a` and `b` of equal point count: point i of
// frame k (k = 1 .. count) is A_i + (B_i - A_i) k / (count + 1), rounded to the nearest pixel
// (halves away from zero), with the colours of A; the new animation `name` is A, the frames in
// free shapes, then B, each of 1 tick at the default rate, looped.
MadeFrames make_tween(const Bank& bank, const Animations& animations, const std::string& name,
                      int a, int b, int count);

}  // namespace g80
