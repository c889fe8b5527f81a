/*
 * Poses a figure in stages and emits it as placed unit shapes. FrameOf picks targets for the
 * activity: the body's turn, lean and height, and where hands and feet should go. For a batsman
 * holding a bat, HoldBat then moves the hands to the grip and adapts the body. SpineOf derives the
 * joints from the finished frame, so it must run again after any change to it, and Builder solves
 * each limb with Bend. Everything is solved right-handed; Build mirrors the result for
 * left-handers at the very end.
 */
#include "platform/window/FigurePose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/window/BatSwing.h"

namespace platform::window {
namespace {

using Activity = FigurePose::Activity;
using Dress = FigurePose::Dress;
using Piece = FigurePose::Piece;
using Role = FigurePose::Role;
using Shape = FigurePose::Shape;

constexpr float kTau = 6.28318531f;
constexpr glm::vec3 kUp(0, 1, 0);
// Body measures in metres: the head's top at 1.8 when standing straight.
constexpr float kAnkle = 0.07f, kThigh = 0.46f, kShin = 0.44f;
constexpr float kPelvis = 1.0f, kHipDrop = 0.05f, kHipHalf = 0.1f;
constexpr float kSpine = 0.45f, kShoulderHalf = 0.2f, kShoulderDrop = 0.03f;
constexpr float kUpperArm = 0.3f, kForearm = 0.27f;
// The head's centre stands at 1.0 + 0.45 + 0.24 = 1.69, and its radius of 0.11 brings the top to
// 1.8.
constexpr float kNeck = 0.24f, kHead = 0.11f;
// Where the hands sit on the handle, from the bottom hand up, and the handle's reach below it.
constexpr float kHandSpacing = 0.09f, kHandleBelow = 0.2f, kHandleAbove = 0.1f;
constexpr float kBladeLength = FigurePose::kBatLength - kHandleBelow - kHandleAbove;

// An eased step from 0 to 1, flat outside the range; from and to must differ. Smooth(0.3, 0.7,
// 0.4) has t = 0.25 and gives about 0.16.
float Smooth(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}


// Where the body stands and where its hands and feet go, before the joints are solved.
struct Frame {
  float yaw = 0;   // the body's turn from ahead, to the right
  float lean = 0;  // the spine's tilt forward
  float drop = 0;  // the pelvis lowered by bent knees
  float lift = 0;  // the whole body raised off the ground
  glm::vec3 shift{0.0f};  // the pelvis moved over the ground
  // Feet and hands are targets in the figure's own frame: yaw turns the spine but not them, and
  // Bend may pull them in.
  std::array<glm::vec3, 2> feet{glm::vec3(-0.12f, 0, 0.02f), glm::vec3(0.12f, 0, 0.02f)};  // left, right
  std::array<glm::vec3, 2> hands{glm::vec3(-0.26f, 0.86f, 0.03f), glm::vec3(0.26f, 0.86f, 0.03f)};
  std::optional<FigurePose::Grip> bat;
};

// Joint positions in the figure's frame; index 0 is left and 1 is right, as in Frame.
struct Spine {
  glm::vec3 pelvis, neck, head, right, direction;
  std::array<glm::vec3, 2> shoulders, hips;
};

Spine SpineOf(const Frame& f) {
  Spine s;
  const glm::quat yaw = glm::angleAxis(f.yaw, kUp);
  s.right = yaw * glm::vec3(1, 0, 0);
  s.direction = yaw * glm::vec3(0, std::cos(f.lean), std::sin(f.lean));
  s.pelvis = glm::vec3(0, kPelvis - f.drop + f.lift, 0) + f.shift;
  s.neck = s.pelvis + s.direction * kSpine;
  // Halfway between the spine and the vertical, so the head tilts half as far as the body: a lean
  // of 0.6 tilts it 0.3.
  s.head = s.neck + glm::normalize(s.direction + kUp) * kNeck;
  const glm::vec3 shoulderLine = s.neck - s.direction * kShoulderDrop;
  s.shoulders = {shoulderLine - s.right * kShoulderHalf, shoulderLine + s.right * kShoulderHalf};
  // The hips drop along the vertical, not the spine, so leaning forward leaves them and the legs
  // where they were.
  s.hips = {s.pelvis - s.right * kHipHalf - kUp * kHipDrop, s.pelvis + s.right * kHipHalf - kUp * kHipDrop};
  return s;
}

// A two-bone limb from root towards end, bending towards pole; end is pulled in to what it reaches.
glm::vec3 Bend(glm::vec3 root, glm::vec3& end, float upper, float lower, glm::vec3 pole) {
  const glm::vec3 toEnd = end - root;
  const float length = glm::length(toEnd);
  // An end lying on the root has no direction; the limb then hangs down.
  const glm::vec3 dir = length > 1e-5f ? toEnd / length : -kUp;
  // Keeps the three lengths a real triangle, neither folded flat nor fully straight. An arm of 0.3
  // and 0.27 gets 0.031 to 0.5699.
  const float d = std::clamp(length, std::abs(upper - lower) + 1e-3f, upper + lower - 1e-4f);
  // Written back to the caller, so the hand or shoe is drawn where the limb really ends.
  end = root + dir * d;
  // The law of cosines gives the angle at the root. With bones of 0.3 and 0.27 and d = 0.5, cosA
  // is 0.89, which puts the joint 0.267 along the line and 0.137 to the side.
  const float cosA = std::clamp((upper * upper + d * d - lower * lower) / (2 * upper * d), -1.0f, 1.0f);
  glm::vec3 side = pole - dir * glm::dot(pole, dir);
  // A pole in line with the limb names no side. Crossing with up would also vanish for a
  // near-vertical limb, so that case takes z.
  if (glm::length(side) < 1e-5f) side = std::abs(dir.y) < 0.9f ? glm::cross(dir, kUp) : glm::vec3(0, 0, 1);
  return root + dir * (upper * cosA) + glm::normalize(side) * (upper * std::sqrt(1 - cosA * cosA));
}

// ---- poses by activity ----

void Stride(Frame& f, float phase, float stride, float raise, float swing, float handHeight) {
  // A foot is raised while it moves forward: the left one while c > 0, when s is growing. Each
  // hand swings against the foot on its own side.
  const float s = std::sin(kTau * phase), c = std::cos(kTau * phase);
  f.feet = {glm::vec3(-0.11f, raise * std::max(0.0f, c), stride * s),
            glm::vec3(0.11f, raise * std::max(0.0f, -c), -stride * s)};
  f.hands = {glm::vec3(-0.23f, handHeight, -swing * s), glm::vec3(0.23f, handHeight, swing * s)};
}

// An arm going over from hanging (0) back, up (0.5) and forward to hanging again (1).
glm::vec3 Over(glm::vec3 shoulder, float turn) {
  // The clamp stops the arm after one circle. A reach of 0.55, short of the full 0.57, keeps the
  // elbow slightly bent.
  const float a = kTau * std::clamp(turn, 0.0f, 1.0f);
  return shoulder + (kUpperArm + kForearm - 0.02f) * glm::vec3(0.06f, -std::cos(a), -std::sin(a));
}


// The batsman's stance: side-on, knees bent, the bat grounded by his back foot.
void Stance(Frame& f) {
  f.yaw = 1.0f;
  f.lean = 0.3f;
  f.drop = 0.08f;
  f.feet = {glm::vec3(-0.05f, 0, 0.2f), glm::vec3(-0.02f, 0, -0.22f)};
  // No hands are set here: for a batsman, Build passes this grip to HoldBat, which places both.
  f.bat = BatSwing::Stance();
}

// The delivery: side-on through the gather, the bowling arm over at the release, then the follow-through.
void Delivery(Frame& f, float phase, float release) {
  constexpr float kWindow = 0.3f;
  // With a release of 0.8 the window runs from phase 0.65 to 0.95 and u is 0.5 at the release,
  // where Over points the arm up. Beyond 1 the helpers clamp, so the last pose holds.
  const float u = (phase - (release - kWindow / 2)) / kWindow;
  if (u < 0) {
    // The run-up makes 3.5 stride cycles per whole clip; fmod folds them back into 0..1.
    Stride(f, std::fmod(phase * 3.5f, 1.0f), 0.5f, 0.2f, 0.35f, 1.0f);
    f.lean = 0.2f;
    return;
  }
  f.yaw = 0.9f * (1 - Smooth(0.3f, 0.7f, u));
  f.lean = -0.1f + 0.6f * Smooth(0.4f, 0.9f, u);
  f.feet = {glm::vec3(-0.1f, 0.15f * (1 - Smooth(0.0f, 0.45f, u)), 0.6f),
            glm::vec3(0.1f, 0.25f * Smooth(0.5f, 1.0f, u), -0.5f)};
  // Needs the yaw and lean set above, since the arm circles about the shoulder they place.
  const Spine spine = SpineOf(f);
  f.hands[1] = Over(spine.shoulders[1], u);
  f.hands[0] = glm::mix(glm::vec3(-0.15f, 1.75f, 0.35f), glm::vec3(-0.3f, 0.95f, -0.2f), Smooth(0.4f, 0.7f, u));
}

void Throw(Frame& f, float phase) {
  f.yaw = 0.8f * (1 - Smooth(0.3f, 0.7f, phase));
  f.lean = 0.3f * Smooth(0.4f, 0.8f, phase);
  f.feet = {glm::vec3(-0.12f, 0, 0.45f), glm::vec3(0.12f, 0, -0.35f)};
  const Spine spine = SpineOf(f);
  // Covers only 0.2 to 0.8 of the circle, so the arm starts drawn back and ends in front without
  // hanging down.
  f.hands[1] = Over(spine.shoulders[1], 0.2f + 0.6f * phase);
  f.hands[0] = glm::vec3(-0.3f, 1.3f, 0.3f);
}

void Reach(Frame& f, float phase, float height) {
  // Rises over the first 0.3 of the clip, holds at 1 and falls from 0.85, so the hands start and
  // end near 0.9 m.
  const float k = Smooth(0.0f, 0.3f, phase) * (1 - Smooth(0.85f, 1.0f, phase));
  const float y = glm::mix(0.9f, height, k);
  // Of ReachOf's heights, 0.25 bends the body down, 1.1 leaves it upright, and 2.05 and 2.3 both
  // jump.
  if (height < 0.7f) {
    f.drop = 0.35f * k;
    f.lean = 0.9f * k;
    f.feet = {glm::vec3(-0.25f, 0, 0.1f), glm::vec3(0.25f, 0, -0.1f)};
  } else if (height > 2.0f) {
    // The foot targets stay on the ground; the jump shows because Bend pulls the ankles up after
    // the hips. A lift of 0.25 puts the hips at 1.2 and the ankles near 0.3.
    f.lift = 0.25f * k * std::sin(3.14159f * phase);
  }
  const float ahead = glm::mix(0.1f, 0.45f, k);
  f.hands = {glm::vec3(-0.08f, y, ahead), glm::vec3(0.08f, y, ahead)};
}

void Crouch(Frame& f, Role role) {
  const bool keeper = role == Role::Keeper;
  f.drop = keeper ? 0.5f : 0.15f;
  f.lean = keeper ? 0.45f : 0.35f;
  f.feet = {glm::vec3(-0.28f, 0, 0.05f), glm::vec3(0.28f, 0, 0.05f)};
  f.hands = keeper ? std::array{glm::vec3(-0.08f, 0.42f, 0.45f), glm::vec3(0.08f, 0.42f, 0.45f)}
                   : std::array{glm::vec3(-0.17f, 0.6f, 0.3f), glm::vec3(0.17f, 0.6f, 0.3f)};
}

void Shuffle(Frame& f, float phase) {
  // Lean and hands stay the keeper's; the drop and feet are replaced below. Both feet slide
  // sideways together while taking turns to lift.
  Crouch(f, Role::Keeper);
  const float s = std::sin(kTau * phase);
  f.drop = 0.35f;
  f.feet = {glm::vec3(-0.3f - 0.1f * s, 0.06f * std::max(0.0f, s), 0.05f),
            glm::vec3(0.3f - 0.1f * s, 0.06f * std::max(0.0f, -s), 0.05f)};
}

Frame FrameOf(const FigurePose::State& state) {
  Frame f;
  const float phase = state.phase;
  switch (state.activity) {
    case Activity::Stand:
      if (state.role == Role::Umpire) f.hands = {glm::vec3(-0.06f, 1.0f, 0.2f), glm::vec3(0.06f, 1.0f, 0.2f)};
      break;
    case Activity::Stance: Stance(f); break;
    case Activity::Walk:
      Stride(f, phase, 0.28f, 0.08f, 0.18f, 0.86f);
      f.lean = 0.05f;
      break;
    case Activity::Run:
      Stride(f, phase, 0.5f, 0.2f, 0.35f, 1.0f);
      f.lean = 0.22f;
      f.drop = 0.05f;
      break;
    case Activity::Shuffle: Shuffle(f, phase); break;
    case Activity::Crouch: Crouch(f, state.role); break;
    case Activity::Stroke:
      // Lean, bent knees and the resting grip come from the stance; Build replaces the grip when
      // the state brings its own.
      Stance(f);
      f.feet = {glm::vec3(-0.04f, 0, 0.32f), glm::vec3(0.0f, 0, -0.22f)};
      break;
    case Activity::Bowl: Delivery(f, phase, state.release); break;
    case Activity::Collect: Reach(f, phase, state.reach); break;
    case Activity::Throw: Throw(f, phase); break;
    case Activity::Celebrate:
      f.hands = {glm::vec3(-0.3f, 2.05f, 0.1f), glm::vec3(0.3f, 2.05f, 0.1f)};
      // The absolute sine of two full turns makes four hops per clip.
      f.lift = 0.12f * std::abs(std::sin(2 * kTau * phase));
      break;
  }
  return f;
}

// Holding a bat with both hands: the body turns to face them and bends until the shoulders reach.
void HoldBat(Frame& f, const FigurePose::Grip& grip, bool stroke) {
  // The blade's +z points to the toe, so -z runs up the handle. The left hand goes 0.09 above the
  // right, which is the grip's own point.
  const glm::vec3 up = grip.blade * glm::vec3(0, 0, -1);
  f.hands = {grip.hands + up * kHandSpacing, grip.hands};
  // Hands at x 0.3 and z 0.15 turn the body atan2(0.3, 0.3), or 45 degrees to the right. Outside a
  // stroke the yaw is kept.
  if (stroke) f.yaw = std::atan2(grip.hands.x, grip.hands.z + 0.15f);
  // Slightly under Bend's own limit, so a grip that fits is not pulled off the handle when the
  // arms are solved.
  const float reach = kUpperArm + kForearm - 0.01f;
  const auto fits = [&] {
    const Spine s = SpineOf(f);
    return glm::distance(s.shoulders[0], f.hands[0]) <= reach && glm::distance(s.shoulders[1], f.hands[1]) <= reach;
  };
  // The least bend from his own that reaches: upright first for hands held high.
  const float own = f.lean;
  for (const float bend : {0.0f, -0.15f, 0.15f, -0.3f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f}) {
    f.lean = own + bend;
    // If none fits, the lean stays at its last trial, own + 0.9, and the step below is measured
    // from there.
    if (fits()) return;
  }
  // Still short: step the body towards the hands by what the farther shoulder lacks.
  const Spine s = SpineOf(f);
  const glm::vec3 centre = (s.shoulders[0] + s.shoulders[1]) / 2.0f;
  glm::vec3 towards = (f.hands[0] + f.hands[1]) / 2.0f - centre;
  const float lacking = std::max(glm::distance(s.shoulders[0], f.hands[0]), glm::distance(s.shoulders[1], f.hands[1])) - reach;
  // A shoulder 0.70 from its hand lacks 0.14 of the 0.56 reach, so the body moves 0.15.
  if (glm::length(towards) > 1e-4f) f.shift += glm::normalize(towards) * (lacking + 0.01f);
  // The feet follow over the ground only; any vertical part of the shift is taken up by the legs.
  for (glm::vec3& foot : f.feet) foot += glm::vec3(f.shift.x, 0, f.shift.z);
}

// ---- pieces ----

glm::mat4 Along(glm::vec3 from, glm::vec3 to, float radius, glm::vec3 across = glm::vec3(0), float depth = 0) {
  const glm::vec3 axis = to - from;
  const float length = std::max(glm::length(axis), 1e-4f);
  const glm::vec3 y = axis / length;
  // Only the part of across square to the axis counts. When nothing is left, as with the default
  // zero, any perpendicular will do for a round section.
  glm::vec3 x = across - y * glm::dot(across, y);
  if (glm::length(x) < 1e-4f) x = std::abs(y.y) < 0.9f ? glm::cross(kUp, y) : glm::vec3(1, 0, 0);
  x = glm::normalize(x);
  const glm::vec3 z = glm::cross(x, y);
  glm::mat4 basis(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4(from, 1));
  // Scaling comes first, in the unit shape's own axes: x by radius, y by length, z by depth, or by
  // radius when no depth is given.
  return glm::scale(basis, glm::vec3(radius, length, depth > 0 ? depth : radius));
}

glm::mat4 Ball(glm::vec3 at, float radius) { return glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(radius)); }

// Collects the pieces as the body parts are added. It keeps a reference to the state, which must
// outlive it.
struct Builder {
  const FigurePose::State& state;
  std::vector<Piece> out;
  glm::vec3 rightHand{0.0f};

  void Add(Shape shape, glm::mat4 model, Dress dress) { out.push_back({shape, model, dress}); }
  bool Padded() const { return state.role == Role::Batsman || state.role == Role::Keeper; }

  void Legs(const Spine& s, Frame& f) {
    const glm::vec3 ahead = glm::angleAxis(f.yaw, kUp) * glm::vec3(0, 0, 1);
    const Dress trousers = Dress::Trousers;
    for (std::size_t i = 0; i < 2; ++i) {
      // A copy, so pulling the ankle in leaves the frame's foot target unchanged.
      glm::vec3 ankle = f.feet[i] + glm::vec3(0, kAnkle, 0);
      const glm::vec3 knee = Bend(s.hips[i], ankle, kThigh, kShin, ahead + s.right * (i == 0 ? -0.15f : 0.15f));
      Add(Shape::Capsule, Along(s.hips[i], knee, 0.078f), trousers);
      Add(Shape::Capsule, Along(knee, ankle, 0.06f), trousers);
      if (Padded()) Add(Shape::Capsule, Along(knee + (ankle - knee) * 0.05f + ahead * 0.03f, ankle, 0.08f), Dress::Pads);
      const glm::vec3 toe = ankle + glm::vec3(ahead.x, 0, ahead.z) * 0.17f - glm::vec3(0, 0.03f, 0);
      Add(Shape::Capsule, Along(ankle - ahead * 0.04f - glm::vec3(0, 0.02f, 0), toe, 0.045f), Dress::Shoes);
    }
  }

  void Arms(const Spine& s, Frame& f) {
    const bool umpire = state.role == Role::Umpire;
    const Dress hand = Padded() ? Dress::Gloves : Dress::Skin;
    const float handSize = state.role == Role::Keeper ? 0.075f : Padded() ? 0.055f : 0.045f;
    for (std::size_t i = 0; i < 2; ++i) {
      const glm::vec3 outward = s.right * (i == 0 ? -0.5f : 0.5f);
      // Unlike the ankles, the frame's own hand is pulled in here, so the hand's ball and
      // rightHand use the point actually reached.
      const glm::vec3 elbow = Bend(s.shoulders[i], f.hands[i], kUpperArm, kForearm, -kUp - s.direction * 0.2f + outward);
      Add(Shape::Capsule, Along(s.shoulders[i], elbow, 0.055f), umpire ? Dress::Coat : Dress::Shirt);
      Add(Shape::Capsule, Along(elbow, f.hands[i], 0.045f), umpire ? Dress::Coat : Dress::Skin);
      Add(Shape::Sphere, Ball(f.hands[i], handSize), hand);
    }
    rightHand = f.hands[1];
  }

  void Body(const Spine& s) {
    const bool umpire = state.role == Role::Umpire;
    // Square to the leaning spine, so it tips down with it, unlike the level ahead in Legs.
    const glm::vec3 ahead = glm::cross(s.right, s.direction);
    Add(Shape::Capsule, Along(s.pelvis - s.direction * 0.04f, s.neck, 0.17f, s.right, 0.12f),
        umpire ? Dress::Coat : Dress::Shirt);
    Add(Shape::Capsule, Along(s.pelvis - s.right * 0.12f, s.pelvis + s.right * 0.12f, 0.13f, ahead, 0.11f),
        Dress::Trousers);
    Add(Shape::Sphere, Ball(s.head, kHead), Dress::Skin);
  }

  void Headwear(const Spine& s) {
    // These offsets are not turned by the yaw: the headwear faces straight ahead even when the
    // body is side-on.
    const glm::vec3 peak = s.head + glm::vec3(0, 0.045f, 0.1f);
    switch (state.role) {
      case Role::Batsman:
        Add(Shape::Sphere, Ball(s.head + glm::vec3(0, 0.02f, -0.015f), 0.125f), Dress::Helmet);
        Add(Shape::Box, glm::scale(glm::translate(glm::mat4(1.0f), peak), glm::vec3(0.17f, 0.015f, 0.09f)), Dress::Helmet);
        break;
      case Role::Umpire:
        Add(Shape::Sphere, glm::scale(glm::translate(glm::mat4(1.0f), s.head + glm::vec3(0, 0.07f, 0)), glm::vec3(0.19f, 0.012f, 0.19f)),
            Dress::Hat);
        Add(Shape::Sphere, Ball(s.head + glm::vec3(0, 0.05f, 0), 0.1f), Dress::Hat);
        break;
      case Role::Keeper:
      case Role::Fielder:
        Add(Shape::Sphere, glm::scale(glm::translate(glm::mat4(1.0f), s.head + glm::vec3(0, 0.03f, -0.005f)), glm::vec3(0.115f, 0.1f, 0.115f)),
            Dress::Hat);
        Add(Shape::Box, glm::scale(glm::translate(glm::mat4(1.0f), peak - glm::vec3(0, 0.01f, 0)), glm::vec3(0.15f, 0.012f, 0.09f)), Dress::Hat);
        break;
      case Role::Bowler:
        Add(Shape::Sphere, glm::scale(glm::translate(glm::mat4(1.0f), s.head + glm::vec3(0, 0.025f, -0.015f)), glm::vec3(0.114f, 0.095f, 0.114f)),
            Dress::Hair);
        break;
    }
  }

  void Bat(const FigurePose::Grip& grip) {
    const glm::vec3 toe = grip.blade * glm::vec3(0, 0, 1);
    const glm::vec3 top = grip.hands - toe * kHandleAbove, shoulder = grip.hands + toe * kHandleBelow;
    Add(Shape::Capsule, Along(top, shoulder, 0.018f), Dress::Bat);
    // The box is centred on its origin, so it moves half a blade, 0.33, past the handle; its z
    // side becomes the blade's length.
    const glm::mat4 blade = glm::translate(glm::mat4(1.0f), shoulder + toe * (kBladeLength / 2)) * glm::mat4_cast(grip.blade);
    Add(Shape::Box, glm::scale(blade, glm::vec3(0.108f, 0.045f, kBladeLength)), Dress::Bat);
  }
};

// Where a batsman out of his stance holds his bat: in his right hand, the blade ahead and down.
FigurePose::Grip Carried(const Frame& f) { return FigurePose::Grip::Pointing(f.hands[1], glm::vec3(0, -0.7f, 1)); }

}  // namespace

FigurePose::Grip FigurePose::Grip::Pointing(glm::vec3 hands, glm::vec3 towardsToe) {
  const glm::vec3 from(0, 0, 1), to = glm::normalize(towardsToe);
  const float cosine = glm::dot(from, to);
  // Opposite directions have a zero cross product and s near 0, so a half turn about up is used
  // instead.
  if (cosine < -0.9999f) return {hands, glm::angleAxis(3.14159265f, kUp)};
  // s is twice the cosine of half the angle. At a right angle it is 1.414, giving w = 0.707 and an
  // axis part of length 0.707.
  const float s = std::sqrt(2 * (1 + cosine));
  return {hands, glm::normalize(glm::quat(s / 2, glm::cross(from, to) / s))};
}

FigurePose::Figure FigurePose::Build(const State& state) {
  Frame frame = FrameOf(state);
  if (state.role == Role::Batsman) {
    // The state's grip wins over the activity's. With neither, the bat follows the right hand and
    // the body is not adapted.
    const bool held = state.bat || frame.bat;
    if (state.bat) frame.bat = state.bat;
    if (held) HoldBat(frame, *frame.bat, state.activity == Activity::Stroke);
    else frame.bat = Carried(frame);
  }
  Builder builder{state, {}, {}};
  const Spine spine = SpineOf(frame);
  builder.Body(spine);
  builder.Headwear(spine);
  builder.Legs(spine, frame);
  builder.Arms(spine, frame);
  if (frame.bat) builder.Bat(*frame.bat);
  Figure figure{std::move(builder.out), builder.rightHand};
  if (state.leftHanded) {
    // Applied on the left, so it flips pieces already placed. It also reverses their triangles'
    // winding, which matters to a drawer that culls faces.
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));
    for (Piece& piece : figure.pieces) piece.model = mirror * piece.model;
    figure.ballHand.x = -figure.ballHand.x;
  }
  return figure;
}

FigurePose::Activity FigurePose::ActivityOf(Role role, std::string_view name) {
  const auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
  if (has("Celebrate")) return Activity::Celebrate;
  // Tested before Throw, because "ReceiveThrow" contains that word too.
  if (has("Collect") || has("Catch") || has("ReceiveThrow")) return Activity::Collect;
  if (has("Throw")) return Activity::Throw;
  if (has("MoveLeft") || has("MoveRight")) return Activity::Shuffle;
  if (has("SitIdle") || (role == Role::Fielder && name == "Wait")) return Activity::Crouch;
  // Comes before the Run test, which "RunnerIdle" would also match, and after SitIdle, which
  // contains "Idle".
  if (has("Idle") || has("OnCrease") || (role == Role::Batsman && name == "Shuffle"))
    return role == Role::Batsman && name != "RunnerIdle" ? Activity::Stance : Activity::Stand;
  if (has("Walk")) return Activity::Walk;
  if (has("Run") || has("Advance") || has("ReachCrease") || has("BackToCrease")) return Activity::Run;
  if (role == Role::Bowler && (name.starts_with("fast_") || name.starts_with("medium_") || name.starts_with("spin_")))
    return Activity::Bowl;
  // A batsman's other states are his strokes, named "<Stroke>_<version>".
  if (role == Role::Batsman && has("_")) return Activity::Stroke;
  return Activity::Stand;
}

float FigurePose::ReachOf(std::string_view name) {
  // The first match wins: a name with both "Jump" and "High" gets 2.3. Names with none of these
  // words get 1.1.
  if (name.find("Low") != std::string_view::npos) return 0.25f;
  if (name.find("Jump") != std::string_view::npos) return 2.3f;
  if (name.find("High") != std::string_view::npos) return 2.05f;
  return 1.1f;
}

}  // namespace platform::window
