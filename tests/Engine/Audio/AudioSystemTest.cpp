/*
 * Checks spatial audio at three levels: the gain arithmetic on its own, the choice of the
 * listener, and the sound that frames of play produce. The first test passes positions straight to
 * the gain function, so no listener or playback is involved. The later ones build scene objects,
 * step frames and read either the null device's recording or the collected voices. With 800 output
 * frames per step, a sample position in the recording is a step number times 800.
 */
#include "Engine/Audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "Engine/Audio/AudioTest.h"
#include "Engine/Render/Camera.h"

using Engine::AudioRolloffMode;
using Engine::Vector3;

namespace {

// This fixture hides the engine class of the same name, so calls to the engine's audio system are
// written with their namespace.
class AudioSystem : public AudioTest {};

}  // namespace

TEST_F(AudioSystem, DistanceGainAndPanFollowRolloffAndBlend) {
    // The listener sits at the origin with its right ear along +x.
    struct Case {
        float blend, pan;
        AudioRolloffMode mode;
        float minDistance, maxDistance;
        Vector3 at;
        float left, right;
    } cases[] = {
        {0.0f, 0.0f, AudioRolloffMode::Logarithmic, 1, 500, {0, 0, 900}, 1.0f, 1.0f},        // 2-D ignores distance
        {0.0f, -1.0f, AudioRolloffMode::Logarithmic, 1, 500, {0, 0, 0}, 1.0f, 0.0f},         // stereo pan
        {1.0f, 0.0f, AudioRolloffMode::Logarithmic, 1, 500, {0, 0, 0.5f}, 1.0f, 1.0f},       // inside min
        {1.0f, 0.0f, AudioRolloffMode::Logarithmic, 1, 500, {0, 0, 2}, 0.5f, 0.5f},          // min / d
        {1.0f, 0.0f, AudioRolloffMode::Logarithmic, 2, 10, {0, 0, 40}, 0.2f, 0.2f},          // held at max
        {1.0f, 0.0f, AudioRolloffMode::Linear, 1, 5, {0, 0, 3}, 0.5f, 0.5f},                 // halfway
        {1.0f, 0.0f, AudioRolloffMode::Linear, 1, 5, {0, 0, 6}, 0.0f, 0.0f},                 // past max
        {0.5f, 0.0f, AudioRolloffMode::Linear, 1, 5, {0, 0, 3}, 0.75f, 0.75f},               // half blended
        {1.0f, 0.0f, AudioRolloffMode::Linear, 1, 5, {1, 0, 0}, 0.0f, 1.0f},                 // hard right
        {1.0f, 0.0f, AudioRolloffMode::Linear, 1, 5, {-1, 0, 0}, 1.0f, 0.0f},                // hard left
        {1.0f, 0.0f, AudioRolloffMode::Linear, 1, 5, {0.5f, 0, 0.5f}, 0.322461f, 1.0f},      // 45 degrees right
    };
    // Linear gain at distance 3 between 1 and 5 is (5 - 3) / (5 - 1) = 0.5, and a half blend with
    // the 2-D gain of 1 gives 0.75. At 45 degrees the distance, 0.707, is inside the minimum, so
    // only direction counts: left is sqrt(2) * cos((1 + 0.707) * pi / 4) = 0.322, and right is
    // held at 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend << " at (" << c.at.x << ", " << c.at.y << ", " << c.at.z << ")");
        Engine::AudioSource* source = MakeSource(nullptr);
        source->spatialBlend = c.blend;
        source->panStereo = c.pan;
        source->rolloffMode = c.mode;
        source->minDistance = c.minDistance;
        source->maxDistance = c.maxDistance;
        // No case expects -1, so an output left unwritten fails the checks.
        float left = -1.0f, right = -1.0f;
        Engine::AudioSystem::SpatialGains(*source, c.at, Vector3::zero(), Vector3::right(), left, right);
        EXPECT_NEAR(left, c.left, 1e-4f);
        EXPECT_NEAR(right, c.right, 1e-4f);
    }
}

TEST_F(AudioSystem, ListenerIsTheMainCamerasElseTheFirstEnabled) {
    EXPECT_EQ(Engine::AudioListener::current(), nullptr);
    auto* first = Engine::SceneObject::Create("Ears")->AddComponent<Engine::AudioListener>();
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::AudioListener::current(), first) << "the main camera has none yet";
    auto* onCamera = cameraObject->AddComponent<Engine::AudioListener>();
    EXPECT_EQ(Engine::AudioListener::current(), onCamera);
    // A disabled listener is passed over even on the main camera.
    onCamera->SetEnabled(false);
    EXPECT_EQ(Engine::AudioListener::current(), first);
    first->sceneObject()->SetActive(false);
    EXPECT_EQ(Engine::AudioListener::current(), nullptr);
}

TEST_F(AudioSystem, OutputStartsAndStopsOnTheFramesOfPlayAndStop) {
    // Two seconds of clip outlast the ten steps of play, so the final silence comes from Stop and
    // not from the clip's end.
    Engine::AudioSource* source = MakeSource(FlatClip(kRate * 2, 0.5f));
    Frames(10);
    source->Play();
    Frames(10);
    source->volume = 0.5f;
    Frames(10);
    source->Stop();
    Frames(10);
    // A play between frames k and k + 1 is heard from frame k's time.
    const int ramp = 240;
    EXPECT_EQ(Level(0, 10 * kFramesPerStep), 0.0f);
    EXPECT_GT(Level(10 * kFramesPerStep, 40), 0.0f) << "audible from its first output frame";
    // Skipping 240 output frames (5 ms) after a change keeps the gain's transition out of the
    // mean; this window runs from 8240 to 16000.
    EXPECT_FLOAT_EQ(Level(10 * kFramesPerStep + ramp, 10 * kFramesPerStep - ramp), 0.5f);
    EXPECT_FLOAT_EQ(Level(20 * kFramesPerStep + ramp, 10 * kFramesPerStep - ramp), 0.25f);
    EXPECT_EQ(Level(30 * kFramesPerStep + ramp, 10 * kFramesPerStep - ramp), 0.0f);
}

TEST_F(AudioSystem, PositionedSourceIsHeardFromTheListener) {
    auto* listener = Engine::SceneObject::Create("Ears")->AddComponent<Engine::AudioListener>();
    listener->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The source is 4 units to the listener's right, so the linear gain is (6 - 4) / (6 - 2) =
    // 0.5, on the right only.
    Engine::AudioSource* source = MakeSource(FlatClip(kRate, 0.5f), {14.0f, 0.0f, 0.0f});
    source->spatialBlend = 1.0f;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->minDistance = 2.0f;
    source->maxDistance = 6.0f;
    source->Play();
    Frames(1);
    const std::vector<Engine::AudioVoice> voices = Engine::AudioSystem::CollectVoices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_NEAR(voices[0].gainLeft, 0.0f, 1e-5f);
    EXPECT_NEAR(voices[0].gainRight, 0.5f, 1e-5f);
    source->mute = true;
    // A muted source still yields a voice, with no gain.
    EXPECT_EQ(Engine::AudioSystem::CollectVoices()[0].gainRight, 0.0f);
}
