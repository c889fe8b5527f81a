// Any text run as a script against a small scene whose "Panel/Done" turns active after half a
// second. A command may run a day of game time, so only the first lines are run, in frames of a
// second, to keep one input well inside the time-out.
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/FuzzTarget.h"
#include "fuzz/TemporaryDataFolder.h"
#include "platform/Runtime.h"
#include "platform/Script.h"

namespace {

class Reveal : public platform::Component {
 protected:
  void OnStart() override { Invoke("Show", 0.5); }
  void RegisterMethods(platform::MethodTable& table) const override { table.Add("Show", &Reveal::Show); }

 private:
  void Show() { object().Find("Done")->SetActive(true); }
};

constexpr int kMaxLines = 16;

}  // namespace

CRICKET_FUZZ_TARGET(Script) {
  fuzz::UseTemporaryDataFolder();
  platform::Runtime runtime(platform::RuntimeOptions{.seed = 0, .frameSeconds = 1.0});
  runtime.registry().AddScene("Panels", [](platform::Runtime& r) {
    platform::SceneObject& panel = r.CreateObject("Panel");
    panel.CreateChild("Done").SetActive(false);
    panel.CreateChild("Deep").CreateChild("Leaf");
    panel.AddComponent<Reveal>();
  });
  runtime.LoadScene("Panels");
  runtime.Step();
  std::istringstream in{std::string(fuzz::FirstLines(fuzz::Text(data, size), kMaxLines))};
  std::ostringstream out, err;
  platform::Script script(runtime, out);
  const int code = script.Run(in, err);
  fuzz::Expect(code == 0 || !err.str().empty(), "a failed script says why");
}
