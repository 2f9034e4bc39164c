#include <gtest/gtest.h>

#include "../render/RecordingRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UIRenderer.h"

namespace tr::ui {
namespace {

// What a HUD manager looks like to a button: public no-argument methods declared by name.
class ClickTarget : public Behaviour {
 public:
  int pauses = 0;
  std::vector<std::string> heard;  // the calls, in order
  void Pause() {
    ++pauses;
    heard.push_back("Pause");
  }
  void Click() { heard.push_back("Click"); }
  void Level(int n) { heard.push_back("Level " + std::to_string(n)); }
  void Open(const std::string& what) { heard.push_back("Open " + what); }
  static void DeclareFields(FieldList<ClickTarget>& f) {
    TR_METHOD(f, Pause);
    TR_METHOD(f, Click);
    TR_METHOD(f, Level);
    TR_METHOD(f, Open);
  }
};

class ButtonTest : public ::testing::Test {
 protected:
  // useInput needs a constructed engine and input, so both are declared before it.
  ButtonTest() : useInput(engine, input) {
    RegisterUIComponents();
    // A function-local static is initialised once per process, so the type is registered a single
    // time although each test builds a new fixture.
    static bool registered = TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), ClickTarget);
    (void)registered;
    engine.SetRenderer(&renderer);
    GameObject& canvas = engine.scene().CreateObject("HUD");
    canvas.AddComponent<Canvas>();
    target = &engine.scene().CreateObject("Manager").AddComponent<ClickTarget>();
    // The size is left at its default, so the button covers x 1130 to 1230 and y 570 to 670.
    button = &MakeButton(canvas, "Pause", {1180, 620});  // 100 x 100 around it, canvas units
    button->target = &target->gameObject();
    button->component = "ClickTarget";
    button->method = "Pause";
    hud = &canvas;
  }
  // The renderer is declared after the engine and so is destroyed first; clearing the pointer
  // keeps the engine from holding a dead one.
  ~ButtonTest() override { engine.SetRenderer(nullptr); }

  Button& MakeButton(GameObject& parent, const char* name, Vec2 centre) {
    GameObject& go = engine.scene().CreateObject(name, &parent.transform());
    auto& rt = go.AddComponent<RectTransform>();
    // Both anchors sit on the parent's bottom-left corner, so anchoredPosition is a plain canvas
    // coordinate.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = centre;
    go.AddComponent<Image>();
    return go.AddComponent<Button>();
  }
  // Canvas units (y up) to view pixels of the 1280 x 720 view (y down).
  static Vec2 Px(Vec2 canvas) { return {canvas.x, 720 - canvas.y}; }
  void Frame() {
    // Input has to advance before the components run, so that they see this frame's presses and
    // releases.
    input.BeginFrame();
    runner.Frame();
  }
  // Press and release are both queued before a single frame, so the button must recognise a click
  // that starts and ends between two frames.
  void Tap(Vec2 at) {
    input.PointerPress(Px(at));
    input.PointerRelease(Px(at));
    Frame();
  }

  Engine engine;
  test::RecordingRenderer renderer;
  VirtualInput input;
  Input::Use useInput;
  Runner runner{engine};
  ClickTarget* target = nullptr;
  Button* button = nullptr;
  GameObject* hud = nullptr;
};

TEST_F(ButtonTest, ATapCallsTheBoundMethodEvenWhileGameTimeIsStopped) {
  engine.time.SetTimeScale(0);
  Frame();  // Awake/Start
  Tap({1180, 620});
  EXPECT_EQ(target->pauses, 1);
  // The button's left edge is at x 1130, so this point misses it by 130 units.
  Tap({1000, 620});  // beside it
  EXPECT_EQ(target->pauses, 1);
}

TEST_F(ButtonTest, ShowsPressedWhileHeldAndClicksOnlyWhenReleasedOnIt) {
  Frame();
  input.PointerPress(Px({1180, 620}));
  Frame();
  EXPECT_TRUE(button->pressed());
  input.PointerMove(Px({600, 300}));  // slid off: normal look, no click on release
  Frame();
  EXPECT_FALSE(button->pressed());
  input.PointerRelease(Px({600, 300}));
  Frame();
  EXPECT_EQ(target->pauses, 0);

  input.PointerPress(Px({1180, 620}));
  Frame();
  // Ten units away from the press on both axes but still inside the button: a click needs the same
  // button, not the same point.
  input.PointerRelease(Px({1170, 610}));
  Frame();
  EXPECT_EQ(target->pauses, 1);
  EXPECT_FALSE(button->pressed());
}

TEST_F(ButtonTest, APanelOverTheButtonTakesTheTapAndAnInactiveOrDisabledButtonIgnoresIt) {
  Frame();
  // Created after the button under the same parent, so it is later in draw order and gets the tap
  // first.
  GameObject& mask = engine.scene().CreateObject("Mask", &hud->transform());
  mask.AddComponent<Image>().color = Color{0, 0, 0, 0.5f};  // fills the canvas, on top
  Tap({1180, 620});
  EXPECT_EQ(target->pauses, 0);
  mask.SetActive(false);
  Tap({1180, 620});
  EXPECT_EQ(target->pauses, 1);

  button->interactable = false;
  Tap({1180, 620});
  // Restored so that the next tap can be stopped by nothing but the inactive object.
  button->interactable = true;
  button->gameObject().SetActive(false);
  Tap({1180, 620});
  EXPECT_EQ(target->pauses, 1);
}

TEST_F(ButtonTest, AButtonsLabelPassesTheTapToTheButton) {
  // The label has no rect of its own, so it fills the button and lies over the tapped point.
  GameObject& label = engine.scene().CreateObject("Label", &button->gameObject().transform());
  label.AddComponent<Text>().text = "II";
  Frame();
  Tap({1180, 620});
  EXPECT_EQ(target->pauses, 1);
}

TEST_F(ButtonTest, ListenersRunAndABadBindingIsReportedWithTheButtonsPath) {
  int heard = 0;
  button->AddListener([&] { ++heard; });
  button->method = "Resume";
  LogCapture log;
  // Click() reports the failed binding through its result, yet the listener still runs. The path
  // in the log ends in the object's name, Pause, not in the method's.
  EXPECT_FALSE(button->Click());
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "HUD/Pause"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Resume"));

  button->method = "Pause";
  button->component = "Canvas";  // the method is not on that component
  EXPECT_FALSE(button->Click());
  button->component = "ClickTarget";
  target->gameObject().SetActive(false);  // inactive still receives it, as a bound call would
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(target->pauses, 1);
  button->target = nullptr;
  EXPECT_FALSE(button->Click());
}

// A button's own method first, then each further call in order (a click sound after the
// action); one that cannot be made is reported and the others still run.
TEST_F(ButtonTest, FurtherCallsFollowTheBoundMethodInOrder) {
  ClickTarget& sound = engine.scene().CreateObject("Sound").AddComponent<ClickTarget>();
  button->alsoCall = {ButtonCall{&sound.gameObject(), "ClickTarget", "Click"},
                      ButtonCall{&target->gameObject(), "", "Level", 7},
                      ButtonCall{&target->gameObject(), "", "Open", 3, "Map"},
                      ButtonCall{&sound.gameObject(), "ClickTarget", "Nothing"},
                      ButtonCall{&sound.gameObject(), "ClickTarget", "Click"}};
  Frame();
  LogCapture log;
  Tap({1180, 620});
  EXPECT_EQ(target->heard, (std::vector<std::string>{"Pause", "Level 7", "Open Map"}))
      << "a method taking a text gets the text argument";
  EXPECT_EQ(sound.heard, (std::vector<std::string>{"Click", "Click"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nothing"));
  EXPECT_FALSE(button->Click());

  button->method = "";
  button->alsoCall.resize(1);
  sound.heard.clear();
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(sound.heard, (std::vector<std::string>{"Click"})) << "a button may have further calls only";
}

TEST_F(ButtonTest, DrawsImagesTintedByThePressedLookAndTextAligned) {
  GameObject& label = engine.scene().CreateObject("Label", &button->gameObject().transform());
  auto& text = label.AddComponent<Text>();
  text.text = "GO";
  text.alignment = Text::Alignment::Right;
  Frame();
  input.PointerPress(Px({1180, 620}));
  // The pressed look is taken up during a frame, so one has to run between the press and the
  // drawing.
  Frame();
  DrawUI(engine.scene(), renderer, engine.sprites());
  // One call for the button's image, then one for its label; the canvas adds none.
  ASSERT_EQ(renderer.calls.size(), 2u);
  const auto& quad = renderer.calls[0].vertices;
  ASSERT_EQ(quad.size(), 4u);
  // The top edge is at y 620 + 50 = 670 in canvas units, which is 720 - 670 = 50 in the view.
  EXPECT_EQ(quad[0].position, Vec2(1130, 50));  // top-left in view pixels
  // 255 x 0.7 = 178.5, rounded up to 179.
  EXPECT_EQ(quad[0].r, 179);                    // white x pressedColor 0.7
  EXPECT_EQ(renderer.calls[1].text, "GO");
  EXPECT_FLOAT_EQ(renderer.calls[1].textPosition.x, 1230);  // right edge of the button
}

}  // namespace
}  // namespace tr::ui
