/*
 * Runs the game in an SDL window. Opening builds the back ends in order, from video through
 * window, renderer, sound and services, puts them into the engine, loads the start scene and then
 * creates the Loop, which holds the input, pacing and recording state. Each frame goes from polled
 * events through input and the Runner to drawing; the wait between frames is a separate call.
 * Closing runs the other way: the Loop goes first, then the scene's objects, then the engine's
 * pointers, and last the back ends themselves.
 */
#include "app/frontend/WindowSession.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/frontend/DisplayTiming.h"
#include "app/frontend/FocusPause.h"
#include "app/frontend/FramePacer.h"
#include "app/frontend/SdlAudioDevice.h"
#include "app/frontend/SdlClock.h"
#include "app/frontend/SdlInput.h"
#include "app/frontend/SdlRenderer.h"
#include "app/frontend/SdlSystemServices.h"
#include "app/frontend/SettingsFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIComponents.h"

namespace tr::frontend {

namespace {

// The members initialise in the order written, so pads can rely on ok. The destructor quits just
// the subsystems that did start.
struct SdlVideo {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  // Game controllers are welcome but not required.
  bool pads = ok && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  ~SdlVideo() {
    if (pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// The order of the fields matters: input_ must exist before useInput_ and sdlInput_, which take it
// by reference, and it is destroyed after them.
class Loop {
 public:
  Loop(Engine& engine, const WindowOptions& options, const Settings& settings, SDL_Window* window,
       SdlRenderer& renderer, SdlSystemServices& services)
      : engine_(engine),
        options_(options),
        window_(window),
        renderer_(renderer),
        services_(services),
        sdlInput_(input_, settings.bindings) {
    // The option can only force the touch controls on; without it the user's setting decides.
    sdlInput_.SetTouchControlsSetting(options.touchControls ? TouchControlsSetting::On : settings.touchControls);
    UpdateViewport();
    UpdateRefreshRate();
  }

  // Opens the recording file; 1 (with the reason printed) when it cannot be written.
  int Start();
  bool Frame();
  void WaitForNextFrame();
  int Finish();

 private:
  void HandleEvent(const SDL_Event& e);
  void ToggleFullscreen();
  void FocusLost();
  void FocusGained();
  void Sleep(double seconds);
  void UpdateViewport();
  void UpdateRefreshRate();

  Engine& engine_;
  const WindowOptions& options_;
  SDL_Window* window_;
  SdlRenderer& renderer_;
  SdlSystemServices& services_;
  SdlClock clock_;
  FramePacer pacer_;
  DisplayTiming display_;
  // Makes the first reading count even if it equals the rate display_ starts with, so the rate is
  // set and logged at least once.
  bool rateRead_ = false;
  FocusPause focus_;
  VirtualInput input_;
  Input::Use useInput_{engine_, input_};
  SdlInput sdlInput_;
  InputRecorder recorder_;
  Runner runner_{engine_};
  std::ofstream record_;
  // Clock time at which the previous frame began, in seconds.
  double last_ = 0;
  bool quit_ = false;
};

// On a high-DPI display the window size, in screen units, differs from the renderer's output size,
// in pixels. The input needs both to map a pointer position into the view, so this must run after
// each size change.
void Loop::UpdateViewport() {
  renderer_.UpdateView();
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &ow, &oh);
  sdlInput_.SetViewport(SdlInput::ViewportFor(ww, wh, ow, oh));
}

// The rate of the display the window is on (its current mode), read again whenever the
// window may have moved to another display or mode.
void Loop::UpdateRefreshRate() {
  SDL_DisplayMode mode{};
  const int index = SDL_GetWindowDisplayIndex(window_);
  // A window on no known display, or a failed query, gives 0, which is logged as unknown.
  const int hz = index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 ? mode.refresh_rate : 0;
  if (rateRead_ && hz == display_.refreshRate()) return;
  rateRead_ = true;
  display_.SetRefreshRate(hz);
  Log::Info("display refresh rate " + (hz > 0 ? std::to_string(hz) + " Hz" : std::string("unknown")) +
            (renderer_.VsyncActive() ? ", frames follow it (vsync)" : ", no vsync: frames paced by the clock"));
}

void Loop::ToggleFullscreen() {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain fullscreen bit, so this test holds for either
  // kind of fullscreen.
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateViewport();
}

// focus_ is given the current time scale and answers with a new one only when it should change;
// otherwise the engine's scale is left alone.
void Loop::FocusLost() {
  if (auto scale = focus_.OnFocusLost(engine_.time.timeScale())) engine_.time.SetTimeScale(*scale);
  // Progress must be on disk before the system may kill a backgrounded app.
  engine_.prefs().Flush();
}

void Loop::FocusGained() {
  if (auto scale = focus_.OnFocusGained(engine_.time.timeScale())) engine_.time.SetTimeScale(*scale);
}

// A case that returns keeps the event from the game's input; one that breaks passes it on to
// sdlInput_ as well.
void Loop::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      FocusLost();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      FocusGained();
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FocusLost();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) FocusGained();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        UpdateViewport();
        UpdateRefreshRate();  // a fullscreen switch may change the mode
      }
      if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) UpdateRefreshRate();
      break;
    case SDL_KEYDOWN: {
      SDL_Keycode k = e.key.keysym.sym;
      if (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
        // Key repeats are swallowed without toggling, or holding the key would flip the window
        // back and forth.
        if (!e.key.repeat) ToggleFullscreen();
        return;
      }
      if ((k == SDLK_ESCAPE || k == SDLK_AC_BACK) && !e.key.repeat) {
        // The onEscape hook may be unset. Without it, or when it returns false, the key ends the
        // session.
        bool handled = options_.onEscape && options_.onEscape(engine_);
        if (!handled) quit_ = true;
        return;
      }
      break;
    }
    default:
      break;
  }
  sdlInput_.HandleEvent(e);
}

// SDL_Delay counts whole milliseconds and may wake late, so it covers all but about the last
// millisecond and the loop spins through the rest. For 0.0105 s it delays 9 ms and spins for about
// 1.5 ms. Waits of 2 ms or less only spin, and zero or less returns at once.
void Loop::Sleep(double seconds) {
  double until = clock_.NowSeconds() + seconds;
  if (seconds > 0.002) SDL_Delay(static_cast<Uint32>((seconds - 0.001) * 1000.0));
  while (clock_.NowSeconds() < until) {
  }
}

int Loop::Start() {
  // Opened first, so that a path that cannot be written is told before the session is played.
  if (!options_.recordPath.empty()) {
    record_.open(options_.recordPath, std::ios::binary | std::ios::trunc);
    if (!record_) {
      std::cerr << "tilerun: cannot write the recording to " << options_.recordPath << "\n";
      return 1;
    }
  }
  // Without this the first frame would measure its length from clock time 0.
  last_ = clock_.NowSeconds();
  return 0;
}

bool Loop::Frame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // A quit found among the events ends the session before another game frame runs.
  if (quit_) return false;
  sdlInput_.BeginFrame();
  double now = clock_.NowSeconds();
  if (!options_.recordPath.empty()) {
    const ViewRect& view = renderer_.View();
    // Recorded before the runner plays the frame, so the script holds the input that this frame is
    // about to see, along with the view size.
    recorder_.Record(input_, {static_cast<float>(view.w), static_cast<float>(view.h)});
    runner_.Frame(Runner::kHeadlessFrameSeconds);  // the frame time a replay uses
  } else {
    runner_.Frame(display_.FrameSeconds(now - last_, renderer_.VsyncActive()));
  }
  // Taken from the start of the frame, so the next difference also covers drawing and waiting.
  last_ = now;
  engine_.scene().System<RenderSystem>().Draw(renderer_, sdlInput_.TouchControlsShown() ? &sdlInput_.Touch().Controls() : nullptr);
  // A quit asked for by the game takes effect after its frame has been drawn.
  if (services_.QuitRequested()) quit_ = true;
  return !quit_;
}

void Loop::WaitForNextFrame() {
  const bool recording = !options_.recordPath.empty();
  // A recorded frame advances the game by a fixed time, so recording is paced by the clock even
  // under vsync; a 120 Hz display would otherwise play the game twice as fast as a 60 Hz one.
  if (!renderer_.VsyncActive() || recording) {
    int fps = recording ? 60 : engine_.time.targetFrameRate();
    // A target of zero or below means no usable rate and falls back to 60.
    pacer_.SetRate(fps > 0 ? fps : 60);
    Sleep(pacer_.WaitAfterFrame(clock_.NowSeconds()));
  }
}

int Loop::Finish() {
  engine_.prefs().Flush();
  if (!options_.recordPath.empty()) {
    // The script is kept in memory until here, so the file opened by Start stays empty until the
    // session is finished.
    record_ << recorder_.Script().ToText();
    // Pushes buffered text out first, so that a failed write shows in the stream state tested
    // next.
    record_.flush();
    if (!record_) {
      std::cerr << "tilerun: cannot write the recording to " << options_.recordPath << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

// Members are destroyed from last to first, so the loop goes before the back ends it refers to,
// the renderer before its window, and the video subsystem after both. The Loop keeps a reference
// to options, which is why the copy lives here.
struct WindowSession::Impl {
  Engine& engine;
  WindowOptions options;
  Settings settings;
  std::unique_ptr<SdlVideo> video;
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<SdlAudioDevice> audio;
  std::unique_ptr<SdlSystemServices> services;
  std::unique_ptr<Loop> loop;
  // Counts as failed until Open has returned 0.
  int status = 1;
  bool finished = false;

  Impl(Engine& e, const WindowOptions& o) : engine(e), options(o) {}
  int Open();
};

// Stops at the first failure with 1. What was built by then stays in Impl and is released with it.
int WindowSession::Impl::Open() {
  if (std::string path = SettingsFile::DefaultPath(); !path.empty()) {
    SettingsLoad load = SettingsFile::Load(path);
    for (const std::string& p : load.problems) std::cerr << "tilerun: " << p << "\n";
    settings = load.settings;
    // Sizes from an existing file replace those in the options, while fullscreen is on if either
    // asks for it. With no file the options stand.
    if (load.found) {
      options.width = settings.windowWidth;
      options.height = settings.windowHeight;
      options.fullscreen = options.fullscreen || settings.fullscreen;
    }
  }
  video = std::make_unique<SdlVideo>();
  if (!video->ok) {
    std::cerr << "tilerun: cannot start the display: " << SDL_GetError() << "\n";
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags));
  if (!window) {
    std::cerr << "tilerun: cannot open the window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  renderer = SdlRenderer::ForWindow(window.get(), FindFont(engine.resources().assetFolder().string()), options.vsync);
  if (!renderer) {
    std::cerr << "tilerun: cannot draw in the window: " << SDL_GetError() << "\n";
    return 1;
  }
  ui::RegisterUIComponents();
  audio = std::make_unique<SdlAudioDevice>();
  services = std::make_unique<SdlSystemServices>();
  // Set before the scene loads, because its objects may take hold of these back ends.
  engine.SetRenderer(renderer.get());
  engine.SetAudio(audio.get());
  engine.SetSystem(services.get());

  std::string error;
  // With no scene named, the first in the engine's list is opened; an empty name there is reported
  // as no such scene.
  std::string scene = options.scene.empty() ? engine.scenes().SceneNameAt(0) : options.scene;
  if (scene.empty() || !engine.scenes().LoadSceneNow(scene, &error)) {
    std::cerr << "tilerun: cannot open scene '" << scene << "': " << (error.empty() ? "no such scene" : error) << "\n";
    return 1;
  }
  loop = std::make_unique<Loop>(engine, options, settings, window.get(), *renderer, *services);
  return loop->Start();
}

WindowSession::WindowSession(Engine& engine, const WindowOptions& options)
    : impl_(std::make_unique<Impl>(engine, options)) {
  impl_->status = impl_->Open();
  // Start can fail with the loop already built. Dropping it turns Frame and WaitForNextFrame into
  // no-ops and lets Finish return the failed status.
  if (impl_->status != 0) impl_->loop.reset();
}

WindowSession::~WindowSession() {
  Impl& s = *impl_;
  // The loop refers to the engine, window, renderer and services, so it goes while they all still
  // exist.
  s.loop.reset();
  // The engine must not keep pointers to the back ends that go away here.
  s.engine.scene().UnloadObjects();
  s.engine.SetSystem(nullptr);
  s.engine.SetAudio(nullptr);
  s.engine.SetRenderer(nullptr);
}

int WindowSession::OpenStatus() const { return impl_->status; }

bool WindowSession::Frame() { return impl_->loop && !impl_->finished && impl_->loop->Frame(); }

void WindowSession::WaitForNextFrame() {
  if (impl_->loop) impl_->loop->WaitForNextFrame();
}

// A repeated call returns the stored status, so the recording is written once.
int WindowSession::Finish() {
  Impl& s = *impl_;
  if (!s.loop || s.finished) return s.status;
  s.finished = true;
  s.status = s.loop->Finish();
  return s.status;
}

}  // namespace tr::frontend
