// The players and umpires as figures: what each is doing is read from his animation (the state's
// name and how far into its clip), where he stands and which way he faces from his object; the
// pose itself is FigurePose's. The figure's colours come from the kit and what each piece is.
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/window/SceneDrawer.h"

namespace platform::window {
namespace {

using Activity = FigurePose::Activity;
using Dress = FigurePose::Dress;
using Role = FigurePose::Role;

constexpr Color kBattingKit{235, 235, 228, 255};
constexpr Color kFieldingKit{40, 85, 175, 255};
constexpr Color kSkin{186, 138, 104, 255};
constexpr Color kHair{42, 30, 22, 255};
constexpr Color kWhite{244, 244, 240, 255};
constexpr Color kHelmet{24, 34, 68, 255};
constexpr Color kWillow{222, 196, 146, 255};
constexpr Color kUmpireTrousers{28, 28, 32, 255};

Color Darker(Color c, float f) {
  const auto scale = [f](std::uint8_t v) { return static_cast<std::uint8_t>(static_cast<float>(v) * f); };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

bool Light(Color c) { return c.r + c.g + c.b > 600; }

Color DressColour(Dress dress, Role role, Color kit) {
  switch (dress) {
    case Dress::Skin: return kSkin;
    case Dress::Hair: return kHair;
    case Dress::Shirt: return kit;
    // Whites keep white trousers; coloured kits have them darker.
    case Dress::Trousers: return role == Role::Umpire ? kUmpireTrousers : Light(kit) ? Darker(kit, 0.92f) : Darker(kit, 0.6f);
    case Dress::Pads:
    case Dress::Gloves:
    case Dress::Coat: return kWhite;
    case Dress::Shoes: return role == Role::Umpire ? kUmpireTrousers : kWhite;
    case Dress::Helmet: return kHelmet;
    case Dress::Hat: return role == Role::Umpire ? kWhite : Light(kit) ? kHelmet : Darker(kit, 0.7f);
    case Dress::Bat: return kWillow;
  }
  return kit;
}

// Upright, turned about y only, so a model leaning in its animation still stands.
glm::mat4 Standing(glm::vec3 at, glm::vec3 forward) {
  const float yaw = std::atan2(forward.x, forward.z);
  return glm::rotate(glm::translate(glm::mat4(1.0f), at), yaw, glm::vec3(0, 1, 0));
}

const SceneObject* ChildNamed(const SceneObject& object, std::string_view name) {
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (const SceneObject* child = object.GetChild(i); child->name() == name && !child->IsDestroyed()) return child;
  return nullptr;
}

const Animator* AnimatorOn(const SceneObject* object) { return object ? object->GetComponent<Animator>() : nullptr; }

// The clip the layer plays now, if any.
const AnimatorController::Clip* ClipOf(const Animator& animator, int layer = 0) {
  const auto& controller = animator.controller();
  if (!controller || layer >= static_cast<int>(controller->layers().size())) return nullptr;
  const auto& states = controller->layers()[static_cast<std::size_t>(layer)];
  const auto state = states.FindState(animator.CurrentStateName(layer));
  if (!state) return nullptr;
  const std::size_t clip = states.states[*state].clip;
  return clip < controller->clips().size() ? &controller->clips()[clip] : nullptr;
}

float Phase(const Animator& animator, int layer = 0) {
  const float t = animator.NormalizedTime(layer);
  return t > 1.0f ? t - std::floor(t) : std::max(t, 0.0f);
}

// The state as his animation shows it: the activity and how far through it.
FigurePose::State StateOf(Role role, const Animator* animator) {
  FigurePose::State state;
  state.role = role;
  if (!animator) return state;
  const std::string& name = animator->CurrentStateName();
  state.activity = FigurePose::ActivityOf(role, name);
  state.phase = Phase(*animator);
  state.reach = FigurePose::ReachOf(name);
  return state;
}

// A bowler: his action while he bowls (the arm over when the ball leaves it), else the fielding
// pose when he fields, else his body's walk or run.
FigurePose::State BowlerState(const SceneObject& model) {
  const Animator* action = AnimatorOn(&model);
  FigurePose::State state = StateOf(Role::Bowler, action);
  state.leftHanded = std::string_view(model.name()).starts_with("Bowler_L");
  if (state.activity == Activity::Bowl) {
    if (const AnimatorController::Clip* clip = ClipOf(*action))
      for (const auto& event : clip->events)
        if (event.method == "ThrowBallBowler") state.release = event.time / std::max(clip->length, 1e-3f);
    return state;
  }
  FigurePose::State other = StateOf(Role::Fielder, AnimatorOn(ChildNamed(model, "FielderPose")));
  if (other.activity == Activity::Stand) other = StateOf(Role::Bowler, AnimatorOn(ChildNamed(model, "BowlerGOMaster")));
  other.role = Role::Bowler;
  return other;
}

// The object whose animation shows the player.
const SceneObject* AnimatedModel(const SceneObject& player, Role role) {
  switch (role) {
    case Role::Fielder: return ChildNamed(player, "Model");
    case Role::Keeper: {
      const SceneObject* master = ChildNamed(player, "KeeperGOMaster");
      return master ? ChildNamed(*master, "Model") : nullptr;
    }
    default: return &player;
  }
}

// A ball he holds, shown in his hand: the bowler's before the release, a fielder's before a throw.
bool HoldsBall(const SceneObject& player) {
  for (const SceneObject* holder : {&player, ChildNamed(player, "BowlerGOMaster"), ChildNamed(player, "FielderPose"),
                                    ChildNamed(player, "Model")})
    if (holder)
      if (const SceneObject* ball = ChildNamed(*holder, "BallInHand"); ball && ball->activeInHierarchy()) return true;
  return false;
}

}  // namespace

void SceneDrawer::AddFigure(const glm::mat4& frame, const FigurePose::State& state, Color kit, bool holdsBall,
                            std::vector<Item>& out) {
  const FigurePose::Figure figure = FigurePose::Build(state);
  static constexpr std::array<Shape, 3> kShapes{Shape::Sphere, Shape::Limb, Shape::Cube};
  for (const FigurePose::Piece& piece : figure.pieces)
    out.push_back({kShapes[static_cast<std::size_t>(piece.shape)], frame * piece.model,
                   DressColour(piece.dress, state.role, kit)});
  if (!holdsBall) return;
  const glm::vec3 hand(frame * glm::vec4(figure.ballHand, 1));
  out.push_back({Shape::Sphere, glm::scale(glm::translate(glm::mat4(1.0f), hand), glm::vec3(kBallRadius)), kBallColour, 0,
                 kBallRadius});
}

void SceneDrawer::AddPlayer(const SceneObject& player, Side side, std::vector<Item>& out) const {
  const std::optional<Color> kit = kitColour_ ? kitColour_(player, side) : std::nullopt;
  const Color colour = kit.value_or(side == Side::Batting ? kBattingKit : kFieldingKit);
  const std::string_view name = player.name();
  FigurePose::State state;
  if (side == Side::Batting) {
    // The game mirrors a left-hander's model.
    const Animator* animator = AnimatorOn(&player);
    state = StateOf(Role::Batsman, animator);
    state.leftHanded = player.localScale().x < 0;
    const auto stroke = strokeSamples_ && state.activity == Activity::Stroke ? strokeSamples_(player) : std::nullopt;
    if (stroke && animator)
      if (const AnimatorController::Clip* clip = ClipOf(*animator))
        state.bat = BatSwing::At(*stroke, animator->NormalizedTime() * clip->length, clip->length);
  } else if (name == "WicketKeeper") {
    state = StateOf(Role::Keeper, AnimatorOn(AnimatedModel(player, Role::Keeper)));
  } else if (name.starts_with("Bowler_")) {
    state = BowlerState(player);
  } else {
    state = StateOf(Role::Fielder, AnimatorOn(AnimatedModel(player, Role::Fielder)));
    // Waiting in the field, he crouches ready for the ball.
    const Animator* animator = AnimatorOn(AnimatedModel(player, Role::Fielder));
    if (state.activity == Activity::Stand && animator && animator->layerCount() > 1 &&
        animator->CurrentStateName(1) == "ReadyToCatch")
      state.activity = Activity::Crouch;
  }
  const SceneObject* model = AnimatedModel(player, state.role);
  const glm::mat4 frame = Standing(player.position(), model ? model->forward() : player.forward());
  AddFigure(frame, state, colour, HoldsBall(player), out);
}

// The umpire faces the pitch's middle from wherever he stands.
void SceneDrawer::AddUmpire(const SceneObject& umpire, std::vector<Item>& out) {
  FigurePose::State state;
  state.role = Role::Umpire;
  const glm::vec3 at = umpire.position();
  const glm::vec3 towards = glm::length(glm::vec2(at.x, at.z)) > 1.0f ? glm::vec3(-at.x, 0, -at.z) : umpire.forward();
  AddFigure(Standing(at, towards), state, kWhite, false, out);
}

}  // namespace platform::window
