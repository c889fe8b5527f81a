// Any text run as a script against a small scene whose "Panel/Done" turns active after half a
// second.
#include <sstream>
#include <string>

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

}  // namespace

CRICKET_FUZZ_TARGET(Script) {
  fuzz::UseTemporaryDataFolder();
  platform::Runtime runtime;
  runtime.registry().AddScene("Panels", [](platform::Runtime& r) {
    platform::SceneObject& panel = r.CreateObject("Panel");
    panel.CreateChild("Done").SetActive(false);
    panel.CreateChild("Deep").CreateChild("Leaf");
    panel.AddComponent<Reveal>();
  });
  runtime.LoadScene("Panels");
  runtime.Step();
  std::istringstream in{std::string(fuzz::Text(data, size))};
  std::ostringstream out, err;
  platform::Script script(runtime, out);
  const int code = script.Run(in, err);
  fuzz::Expect(code == 0 || !err.str().empty(), "a failed script says why");
}
