#pragma once
// A player's figure, 1.8 m tall, in his own frame (x to his right, y up, z ahead, feet on y = 0),
// posed from what the scene shows of him: his role, what his animation plays and how far into it,
// and the bat's grip while a stroke drives it. The pieces are unit shapes placed by a matrix and
// named by what they are dressed in, so the drawer colours them from the player's kit.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::window {

class FigurePose {
 public:
  enum class Role { Batsman, Bowler, Keeper, Fielder, Umpire };
  enum class Activity { Stand, Stance, Walk, Run, Shuffle, Crouch, Stroke, Bowl, Collect, Throw, Celebrate };
  enum class Dress { Skin, Hair, Shirt, Trousers, Pads, Gloves, Helmet, Hat, Coat, Bat, Shoes };
  // Sphere of radius 1 at the origin; capsule of radius 1 from y 0 to 1; cube of side 1.
  enum class Shape { Sphere, Capsule, Box };

  struct Grip {
    glm::vec3 hands{0.0f};  // where the bottom hand holds the handle
    glm::quat blade{1, 0, 0, 0};  // turns +z into the handle-to-toe direction

    static Grip Pointing(glm::vec3 hands, glm::vec3 towardsToe);
  };
  struct State {
    Role role = Role::Fielder;
    Activity activity = Activity::Stand;
    float phase = 0;        // through the activity's clip, 0..1; a stride's cycle for walks and runs
    float reach = 1.0f;     // collects and catches: the hands' height in metres
    float release = 0.8f;   // bowling and throwing: the phase at which the arm is straight up
    bool leftHanded = false;  // bats or bowls left-handed: the figure is mirrored
    std::optional<Grip> bat;  // batsmen: the bat's grip; none puts it where the activity holds it
  };
  struct Piece {
    Shape shape = Shape::Sphere;
    glm::mat4 model{1.0f};  // the unit shape into the figure's frame
    Dress dress = Dress::Skin;
  };

  struct Figure {
    std::vector<Piece> pieces;
    glm::vec3 ballHand{0.0f};  // where a ball in his hand shows: his bowling or throwing hand
  };

  static constexpr float kHeight = 1.8f;
  static constexpr float kBatLength = 0.96f;

  static Figure Build(const State& state);
  // What an animation state of a player of the role shows, by the state's name.
  static Activity ActivityOf(Role role, std::string_view stateName);
  // The hands' height a collect or catch state reaches for, by its name.
  static float ReachOf(std::string_view stateName);
};

}  // namespace platform::window
