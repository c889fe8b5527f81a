/*
 * Registers a builder for the splash scene and, when it runs, creates the start-up object, the
 * deep-link object and the canvas. The start-up object carries both the sequence and the clip that
 * drives it.
 */
#include "menus/SplashScene.h"

#include "backend/ProcessDeepLinkMngr.h"
#include "hud/ScreenParts.h"
#include "menus/SplashClip.h"
#include "menus/SplashSequence.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"

void SplashScene::Register(platform::Runtime& runtime) {
  runtime.registry().AddScene(kSceneName, [](platform::Runtime& rt) { Build(rt); });
}

void SplashScene::Build(platform::Runtime& runtime) {
  runtime.Build([&runtime] {
    platform::SceneObject& splash = runtime.CreateObject("Splash");
    SplashSequence& sequence = splash.AddComponent<SplashSequence>();
    // The source sits on a child object; the sequence reaches it only through this pointer.
    sequence.audioSource = &splash.CreateChild("Audio").AddComponent<platform::AudioSource>();
    sequence.movingClip = {"Sounds/BowlerBowlingForce", 0.6f};
    sequence.scalingClip = {"Sounds/CrowdClap", 2.6f};
    // It must share the object with SplashSequence, because the clip looks for its event methods
    // among that object's own components.
    splash.AddComponent<SplashClip>();
    runtime.CreateObject("ProcessDeepLinkMngr").AddComponent<ProcessDeepLinkMngr>();

    platform::SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<platform::ui::Canvas>().SetLayoutFolder(kSceneName);
    platform::SceneObject& screen = ScreenParts::Node(canvas, "SplashScreen");
    ScreenParts::Label(screen, "Title", "CRICKET");
    ScreenParts::Label(screen, "Loading", "Loading...");
  });
}
