/*
 * Drives the presentation components through a Runtime stepped in fixed frames, with no real
 * waiting. Fades, sounds and particle effects are started and the runtime is run forward, then
 * their state, logs and continuations are checked. Durations of fades and clips count in game time
 * while RunFor takes real seconds, so at another time scale the tests convert between the two. The
 * camera and material tests need no frames: they check ordering, ray geometry and value semantics
 * straight after setup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenFade.h"
#include "platform/render/Skybox.h"

using namespace platform;

namespace {

// One step of the runtime in real seconds. Something timed ends on a frame, so the exact moment
// can be off by up to this much.
constexpr double kFrame = 0.01;

// The parameter is the time scale: the same fade is checked at normal and at half speed.
class FadeTiming : public testing::TestWithParam<float> {};

int CountRoots(const Runtime& rt, const std::string& name) {
  int count = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const auto& root : rt.roots()) count += root->name() == name;
  return count;
}

}  // namespace

// A fade to black over 2 s after 0.5 s, in game time.
TEST_P(FadeTiming, FadesAfterItsDelayThenRunsTheContinuationOnceWithTheOverlayGone) {
  const float scale = GetParam();
  Runtime rt({.frameSeconds = kFrame});
  rt.SetTimeScale(scale);
  rt.Step();
  int runs = 0;
  double ranAfter = -1;
  bool overlayDuringContinuation = true;
  const double start = rt.realTime();
  ScreenFade::FadeTo(Color::Black(), 2.0f, 0.5f, [&] {
    ++runs;
    ranAfter = rt.realTime() - start;
    // Looks for the overlay both through ScreenFade and by object name, at the moment the
    // continuation runs; it must be gone before the callback and not after it.
    overlayDuringContinuation = ScreenFade::Active() || rt.Find("ScreenFade");
  });
  // At scale 0.5 the whole 2.5 s of delay and fade take 5 real seconds.
  const auto realFor = [&](double gameSeconds) { return gameSeconds / scale; };

  rt.RunFor(realFor(0.25));
  ASSERT_TRUE(ScreenFade::Active());
  EXPECT_EQ(ScreenFade::Current()->alpha(), 0.0f);  // still clear during the delay
  EXPECT_EQ(ScreenFade::Current()->color().a, 0);

  // 1.5 s less the delay of 0.5 s is 1 s of the 2 s fade, so alpha is 0.5 and its byte about
  // 127.5, hence the tolerance of 1.
  rt.RunFor(realFor(1.25));  // game time 1.5: half way through the fade
  EXPECT_NEAR(ScreenFade::Current()->alpha(), 0.5f, 1e-3);
  EXPECT_NEAR(ScreenFade::Current()->color().a, 128, 1);
  EXPECT_EQ(ScreenFade::Current()->targetColor(), Color::Black());

  ASSERT_TRUE(rt.RunUntil([&] { return runs > 0; }, realFor(3.0)));
  EXPECT_NEAR(ranAfter, realFor(2.5), kFrame + 1e-9);
  EXPECT_FALSE(overlayDuringContinuation);
  // Runs well past the end to show that the continuation is not called a second time.
  rt.RunFor(1.0);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(ScreenFade::Active());
  EXPECT_EQ(CountRoots(rt, "ScreenFade"), 0);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FadeTiming, testing::Values(1.0f, 0.5f));

TEST(ScreenFade, HoldsStillAtTimeScaleZeroAndGoesOnWhenTimeRuns) {
  Runtime rt({.frameSeconds = kFrame});
  rt.SetTimeScale(0);
  int runs = 0;
  ScreenFade::FadeTo(Color::Black(), 1.0f, 0.0f, [&] { ++runs; });
  // Five real seconds at scale 0 add no game time, so a fade of 1 s has not even begun to darken.
  rt.RunFor(5.0);
  ASSERT_TRUE(ScreenFade::Active());
  EXPECT_EQ(ScreenFade::Current()->alpha(), 0.0f);
  EXPECT_EQ(runs, 0);
  rt.SetTimeScale(1);
  rt.RunFor(1.1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(ScreenFade::Active());
}

TEST(ScreenFade, ANewFadeReplacesTheRunningOneAndItsContinuation) {
  Runtime rt({.frameSeconds = kFrame});
  int first = 0, second = 0;
  ScreenFade::FadeTo(Color::Black(), 1.0f, 0.5f, [&] { ++first; });
  // The first fade is now half done, after 0.5 s of delay and 0.5 s of fading, and would end at
  // 1.5 s.
  rt.RunFor(1.0);
  ScreenFade& fade = ScreenFade::FadeTo(Color::White(), 2.0f, 0.0f, [&] { ++second; });
  EXPECT_EQ(fade.alpha(), 0.0f);  // starts clear again
  EXPECT_EQ(fade.targetColor(), Color::White());
  EXPECT_EQ(CountRoots(rt, "ScreenFade"), 1);
  // At 2 s the first continuation would be overdue; the new fade has run 1 of its 2 s.
  rt.RunFor(1.0);  // the first fade would have ended by now
  EXPECT_EQ(first, 0);
  EXPECT_NEAR(fade.alpha(), 0.5f, 1e-3);
  // Past the second fade's end. Its overlay goes away with it, so the reference is not read from
  // here on.
  rt.RunFor(1.05);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(ScreenFade, AContinuationMayStartTheNextFade) {
  Runtime rt({.frameSeconds = kFrame});
  int first = 0, second = 0;
  // The next fade starts from inside the ending one. Clearing away the old overlay must not remove
  // the new one or its continuation.
  ScreenFade::FadeTo(Color::Black(), 0.1f, 0.0f, [&] {
    ++first;
    ScreenFade::FadeTo(Color::Black(), 0.1f, 0.1f, [&] { ++second; });
  });
  // The first fade ends at about 0.1 s. The second then needs 0.1 s of delay and 0.1 s of fading
  // and ends near 0.3 s, inside the 0.4 s run in total.
  rt.RunFor(0.15);
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(ScreenFade::Active());
  rt.RunFor(0.25);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(ScreenFade::Active());
}

TEST(ScreenFade, ASceneLoadDropsAnUnfinishedFade) {
  Runtime rt({.frameSeconds = kFrame});
  rt.registry().AddScene("Next", [](Runtime& r) { r.CreateObject("Ground"); });
  int runs = 0;
  ScreenFade::FadeTo(Color::Black(), 1.0f, 0.0f, [&] { ++runs; });
  // Neither the overlay nor its pending continuation survives the change of scene, even after the
  // fade's full time has passed.
  rt.LoadScene("Next");
  rt.RunFor(2.0);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(ScreenFade::Active());
}

TEST(AudioSource, StopsAfterItsLengthInGameTimeAndLogsEveryPlay) {
  Runtime rt({.frameSeconds = kFrame});
  AudioSource& source = rt.CreateObject("speaker").AddComponent<AudioSource>();
  rt.SetTimeScale(0.5f);
  rt.Step();
  source.SetClip({"Crowd/Cheer", 1.0f});
  source.SetVolume(0.8f);
  source.Play();
  const double started = rt.time();
  EXPECT_TRUE(source.isPlaying());
  // At half speed the clip of 1 s lasts 2 real seconds, so it is still playing after 1.9.
  rt.RunFor(1.9);  // game time 0.95
  EXPECT_TRUE(source.isPlaying());
  // Starts at game time 0.95 and lasts 0.5 s, to 1.45. It therefore keeps the source playing after
  // the clip has ended at 1.0.
  source.PlayOneShot({"Bat/Hit", 0.5f}, 0.5f);
  rt.RunFor(0.2);  // game time 1.05: the clip is over, the one-shot is not
  EXPECT_TRUE(source.isPlaying());
  rt.RunFor(0.9);  // game time 1.5
  EXPECT_FALSE(source.isPlaying());

  source.SetMute(true);
  source.SetVolume(1.5f);
  source.Play();  // a muted source still plays, and says so in the log
  ASSERT_EQ(source.log().size(), 3u);
  const auto& log = source.log();
  EXPECT_EQ(log[0].clip, "Crowd/Cheer");
  EXPECT_DOUBLE_EQ(log[0].time, started);
  EXPECT_FALSE(log[0].oneShot);
  EXPECT_FLOAT_EQ(log[0].volume, 0.8f);
  EXPECT_EQ(log[1].clip, "Bat/Hit");
  EXPECT_NEAR(log[1].time, started + 0.95, 1e-9);
  EXPECT_TRUE(log[1].oneShot);
  // The one-shot's own scale times the source's volume: 0.5 x 0.8 = 0.4.
  EXPECT_FLOAT_EQ(log[1].volume, 0.4f);
  EXPECT_FALSE(log[1].muted);
  EXPECT_TRUE(log[2].muted);
  EXPECT_FLOAT_EQ(log[2].volume, 1.0f);  // clamped
  EXPECT_EQ(source.clip()->name, "Crowd/Cheer");  // a one-shot leaves the clip alone
}

TEST(AudioSource, LoopsUntilStoppedAndFallsSilentWhenDisabled) {
  Runtime rt({.frameSeconds = kFrame});
  SceneObject& speaker = rt.CreateObject("speaker");
  AudioSource& source = speaker.AddComponent<AudioSource>();
  source.SetClip({"Crowd/Medium", 0.5f});
  source.SetLoop(true);
  source.Play();
  // Six times the clip's length, so without looping the source would have fallen silent long
  // before.
  rt.RunFor(3.0);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  speaker.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  LogCapture capture;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  // The refused Play() leaves no log entry; the two are the plays that did start.
  EXPECT_EQ(source.log().size(), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot play while disabled"));

  speaker.SetActive(true);
  // A second source on the same object, so it is active and lacks nothing but a clip.
  AudioSource& empty = speaker.AddComponent<AudioSource>();
  empty.Play();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "has no clip to play"));
  EXPECT_TRUE(empty.log().empty());
}

TEST(ParticleEffect, PlaysWhenShownCountsPlaysAndStops) {
  Runtime rt({.frameSeconds = kFrame});
  SceneObject& confetti = rt.CreateObject("Confetti");
  // Hidden before the component is added, so that the effect does not start at once and the first
  // play comes from showing the object.
  confetti.SetActive(false);
  ParticleEffect& effect = confetti.AddComponent<ParticleEffect>();
  EXPECT_FALSE(effect.isPlaying());
  confetti.SetActive(true);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(effect.playCount(), 1);
  effect.Stop();
  EXPECT_FALSE(effect.isPlaying());
  effect.Play();
  effect.Play();  // a restart counts
  // One play from showing the object and two from the calls; Play() on a running effect restarts
  // it and counts again.
  EXPECT_EQ(effect.playCount(), 3);
  confetti.SetActive(false);
  EXPECT_FALSE(effect.isPlaying());
  LogCapture capture;
  effect.Play();
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_EQ(effect.playCount(), 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot play while inactive"));

  SceneObject& dust = rt.CreateObject("Dust");
  dust.SetActive(false);
  ParticleEffect& manual = dust.AddComponent<ParticleEffect>();
  // Must be set while the object is still hidden, because showing it is what would start the
  // effect.
  manual.SetPlayOnEnable(false);
  dust.SetActive(true);
  EXPECT_FALSE(manual.isPlaying());
  EXPECT_EQ(manual.playCount(), 0);
}

TEST(Camera, LiveCamerasComeInDepthOrderAndRaysFollowTheFieldOfViewAndAspect) {
  Runtime rt;
  Camera& top = rt.CreateObject("Top").AddComponent<Camera>();
  top.SetDepth(2);
  Camera& off = rt.CreateObject("Off").AddComponent<Camera>();
  off.SetEnabled(false);
  SceneObject& hidden = rt.CreateObject("Hidden");
  // With depth -5 this camera would come first in the list, so its absence shows that an inactive
  // parent hides it.
  hidden.CreateChild("Deep").AddComponent<Camera>().SetDepth(-5);
  hidden.SetActive(false);
  SceneObject& rig = rt.CreateObject("Rig");
  Camera& back = rig.CreateChild("Back").AddComponent<Camera>();
  back.SetDepth(-1);
  Camera& live = rig.CreateChild("Main").AddComponent<Camera>();
  // The disabled camera is left out as well. The default depth of "Main" sorts between -1 and 2,
  // although "Top" was created first.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&back, &live, &top}));

  // Looking along +x from (0, 1, -10); the screen is 1920x1080 with a 60 degree vertical view.
  live.object().SetPosition({0, 1, -10});
  // An unrotated camera looks along +z; a quarter turn about y brings that to +x.
  live.object().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  const glm::vec3 forward = live.forward();
  ASSERT_NEAR(glm::length(forward - glm::vec3(1, 0, 0)), 0.0f, 1e-5);

  const Camera::Ray centre = live.ScreenPointToRay({960, 540});
  EXPECT_NEAR(glm::length(centre.direction - forward), 0.0f, 1e-5);
  // The ray starts 0.3 in front of the camera, on its near plane, and not at the camera's
  // position.
  EXPECT_NEAR(glm::length(centre.origin - (live.position() + forward * 0.3f)), 0.0f, 1e-5);

  const auto angleTo = [&](glm::vec3 d) { return glm::degrees(std::acos(glm::dot(glm::normalize(d), forward))); };
  // Screen y grows upwards: 1080 is the top edge, half of the 60 degree view above the centre, so
  // 30 degrees.
  const Camera::Ray topEdge = live.ScreenPointToRay({960, 1080});
  EXPECT_NEAR(angleTo(topEdge.direction), 30.0f, 1e-3);
  EXPECT_GT(topEdge.direction.y, 0.0f);
  const Camera::Ray rightEdge = live.ScreenPointToRay({1920, 540});
  // The field of view is vertical, so the aspect ratio widens the tangent and not the angle:
  // tan(30) x 16/9 is about 1.026, which gives about 45.7 degrees.
  const float halfWidth = glm::degrees(std::atan(std::tan(glm::radians(30.0f)) * 1920.0f / 1080.0f));
  EXPECT_NEAR(angleTo(rightEdge.direction), halfWidth, 1e-3);
  // The angle alone would be the same at the left edge; the positive share along the object's
  // right axis settles the side.
  EXPECT_NEAR(glm::dot(rightEdge.direction, live.object().right()), std::sin(glm::radians(halfWidth)), 1e-4);
}

TEST(Material, IsAValueOnRenderersAndTheSkyWithDefaultsForUnsetProperties) {
  Material kit("Materials/Indiakit");
  kit.SetMainTexture("Kits/India");
  kit.EnableKeyword("_NORMALMAP");
  EXPECT_EQ(kit.GetColor("_BaseColor"), Color::White());
  EXPECT_EQ(kit.GetTexture("_BumpMap"), "");

  Runtime rt;
  Renderer& body = rt.CreateObject("Body").AddComponent<Renderer>();
  // Both slots receive copies of the kit. The edits through material() below reach the first slot
  // alone, so the second must still equal the kit and the kit must keep its white.
  body.SetMaterials({kit, kit});
  body.material().SetColor(Color{255, 0, 0, 255});
  body.material().SetMainTexture("");  // removes it
  EXPECT_EQ(kit.color(), Color::White());
  EXPECT_EQ(body.materials()[1], kit);
  EXPECT_FALSE(body.materials()[0].HasTexture(Material::kMainTexture));
  EXPECT_TRUE(body.materials()[0].IsKeywordEnabled("_NORMALMAP"));

  Renderer& bare = rt.CreateObject("Bare").AddComponent<Renderer>();
  bare.SetMaterial(kit);
  EXPECT_EQ(bare.materialCount(), 1u);
  EXPECT_EQ(bare.material().name(), "Materials/Indiakit");

  Skybox& sky = rt.GetSystem<Skybox>();
  // There is no sky material until one is set. Asking for the system again afterwards must give
  // the same Skybox, or the name set here would be lost.
  EXPECT_FALSE(sky.material().has_value());
  sky.SetMaterial(Material("Skies/Night2"));
  EXPECT_EQ(rt.GetSystem<Skybox>().material()->name(), "Skies/Night2");
}
