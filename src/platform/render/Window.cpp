// The desktop window: SDL2, the GL context, ImGui, frame composition and screenshots.
#include "platform/render/Window.h"

#include "platform/content/Library.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/render/ImGuiCanvasDrawer.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/UiSystem.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace platform {

namespace {
// Opens a single SDL window with an OpenGL 3.3 core context and draws an engine's frames into it.
// Open builds in order of dependence: window, context, ImGui, renderer, sprites, fonts. Close
// takes these down again and is also the cleanup for an Open that fails once the window exists.
// Draw takes over the quality settings, renders the scene directly or through a smaller off-screen
// target, lays the canvas and overlay over it with ImGui, then swaps. Screenshot runs the same
// Draw with a flag set, so the pixels are read just before the swap.
bool gWindowOpen = false;  // ImGui and its backends hold one context per process

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Latin with accents, punctuation, the euro sign.
constexpr ImWchar kLatin[] = {0x0020, 0x017F, 0x2010, 0x205E, 0x20AC, 0x20AC, 0};
// And the symbols the badges and screens use as icons: arrows, shapes, weather, hearts, stars, music, ticks.
constexpr ImWchar kLatinAndSymbols[] = {0x0020, 0x017F, 0x2010, 0x205E, 0x20AC, 0x20AC, 0x2190, 0x21FF,
                                        0x25A0, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0};

// Canvas font sizes at 1080 lines; each is scaled with the window. Only the smaller ones carry the symbols,
// which keeps the atlas small enough for a software renderer.
struct FontSize {
    float pixels;
    // Pairs of first and last code point, ended by a zero. ImGui keeps the pointer until the atlas
    // is built, so it must refer to static storage.
    const ImWchar* ranges;
};
constexpr FontSize kCanvasFonts[] = {{22.0f, kLatinAndSymbols}, {44.0f, kLatinAndSymbols}, {88.0f, kLatin}};
// Index into kCanvasFonts, and so into canvasFonts_, which is filled in the same order. The entry
// must be one that carries the symbols, since badges draw icons with it.
constexpr size_t kBadgeFont = 1;

// 1080 lines give 1.0 and 720 give about 0.67. Heights below 540 stay at 0.5 and heights above
// 2160 at 2.0, which bounds both legibility and the size of the atlas.
float FontScaleFor(int height) {
    return std::clamp(static_cast<float>(height) / 1080.0f, 0.5f, 2.0f);
}

// Meant for differences of the performance counter, whose start point is arbitrary.
double Seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

Window::Window() = default;

Window::~Window() {
    Close();
}

// Opening an open window succeeds and ignores the new options. Every failure leaves the reason in
// error_ and the object closed, so Open can be tried again.
bool Window::Open(const WindowOptions& options) {
    if (window_) return true;
    if (gWindowOpen) {
        error_ = "another window is already open";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options.width, 64), std::max(options.height, 64), flags);
    if (!window_) {
        error_ = std::string("cannot create the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // epoxy reports the version as major times ten plus minor: 3.3 is 33, and a driver with 21 is
    // reported as "2.1". The call needs a current context.
    if (epoxy_gl_version() < 33) {
        error_ = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                 std::to_string(epoxy_gl_version() % 10);
        Close();
        return false;
    }
    // Set only now, yet a failure above may still call Close, which clears the flag: it was
    // checked to be false on entry, so no other window loses its claim.
    gWindowOpen = true;
    fullscreen_ = options.fullscreen;
    appliedVsync_ = options.vsync ? 1 : 0;
    SDL_GL_SetSwapInterval(appliedVsync_);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the window's layout is kept on disk
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Now rather than at the first frame, which would bake a second font texture behind the renderer's back.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    // Tells Close that the ImGui context and both backends exist. A failure before this point must
    // not shut them down.
    imgui_ = true;

    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->Init(error_)) {
        Close();
        return false;
    }
    sprites_ = std::make_unique<SpriteCache>();
    // Comes after the renderer is made, because BuildFonts ends by handing it the glyph font.
    BuildFonts(FontScaleFor(size().y));
    lastFrameCounter_ = lastPresentCounter_ = SDL_GetPerformanceCounter();
    return true;
}

// Works from any stage Open reached and does nothing harmful when called twice, since each part is
// guarded by its own pointer or flag. The order matters: GL objects, ImGui, context, window.
void Window::Close() {
    if (context_) SDL_GL_MakeCurrent(window_, context_);
    // GL objects go while their context is still there.
    if (context_) {
        renderer_.reset();
        sprites_.reset();
        DestroyTargets();
    }
    // The backends go in reverse order of their start, before ImGui's own context, and while the
    // GL context lives, because the OpenGL backend deletes its texture and shaders here.
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        imgui_ = false;
    }
    // These pointers belong to ImGui's font atlas, which went with its context; kept, they would
    // dangle.
    canvasFonts_.clear();
    overlayFont_ = nullptr;
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        // Balances the SDL_InitSubSystem in Open. It sits under window_ because a failed window
        // creation has already given the subsystem back.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        gWindowOpen = false;
    }
    lastDrawn_ = nullptr;
}

glm::ivec2 Window::size() const {
    if (!window_) return {0, 0};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::SetFullscreen(bool on) {
    if (!window_) return;
    // SDL returns 0 on success. On failure fullscreen_ keeps describing the mode the window is
    // really in, so the next F11 asks for the right change.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

// Drains the whole queue even after a quit event, which also reaches the handler. The result
// covers only this call: a quit seen now is not remembered for the next.
bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    bool open = window_ != nullptr;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (imgui_) ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) open = false;
        // The repeat check keeps a held F11 or F3 from flipping its state again and again.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            if (e.key.keysym.sym == SDLK_F11) {
                SetFullscreen(!fullscreen_);
                continue;
            }
            if (e.key.keysym.sym == SDLK_F3) {
                overlay_ = !overlay_;
                continue;
            }
        }
        if (e.type == SDL_KEYUP && (e.key.keysym.sym == SDLK_F11 || e.key.keysym.sym == SDLK_F3)) continue;
        if (handler) handler(e);
    }
    return open;
}

// Rebuilds the whole atlas, so every ImFont pointer handed out before becomes invalid;
// canvasFonts_, overlayFont_ and the renderer's glyph font are all replaced here. It must run
// outside an ImGui frame, as the atlas is locked between NewFrame and Render.
void Window::BuildFonts(float scale) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    canvasFonts_.clear();
    bool haveFile = std::filesystem::exists(kFontFile);

    auto add = [&](float pixels, const ImWchar* ranges, int oversample) {
        ImFontConfig cfg;
        // Horizontal oversampling widens each glyph in the atlas. The small overlay font takes 2,
        // the larger canvas fonts 1.
        cfg.OversampleH = oversample;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        if (haveFile) {
            if (ImFont* f = io.Fonts->AddFontFromFileTTF(kFontFile, pixels, &cfg, ranges)) return f;
        }
        // Without the font package ImGui's own small font, scaled, keeps every text readable.
        cfg.SizePixels = pixels;
        return io.Fonts->AddFontDefault(&cfg);
    };
    overlayFont_ = add(15.0f, kLatin, 2);
    for (const FontSize& f : kCanvasFonts)
        canvasFonts_.push_back(add(std::round(f.pixels * scale), f.ranges, 1));
    io.FontDefault = overlayFont_;
    fontScale_ = scale;
    // The old texture still shows the old atlas. It is replaced before TexID is read below, so
    // that the renderer gets the new texture's name.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    renderer_->SetGlyphFont(canvasFonts_[kBadgeFont],
                            static_cast<GLuint>(reinterpret_cast<intptr_t>(io.Fonts->TexID)));
}

void Window::DestroyTargets() {
    // GL ignores the name 0 in deletes, so this also works when no off-screen target was ever
    // made. Zeroing the size makes the next EnsureSceneTarget allocate again.
    glDeleteFramebuffers(1, &scene_);
    GLuint buffers[] = {sceneColour_, sceneDepth_};
    glDeleteRenderbuffers(2, buffers);
    scene_ = sceneColour_ = sceneDepth_ = 0;
    sceneSize_ = {0, 0};
}

// Needs a size of at least 1 by 1. As sceneSize_ starts at zero, the first call always allocates;
// later calls return early until the size changes.
void Window::EnsureSceneTarget(glm::ivec2 scene) {
    if (scene == sceneSize_) return;
    // The names are generated once. A new size only gives the same renderbuffers new storage.
    if (!scene_) {
        glGenFramebuffers(1, &scene_);
        glGenRenderbuffers(1, &sceneColour_);
        glGenRenderbuffers(1, &sceneDepth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, scene.x, scene.y);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, scene.x, scene.y);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    sceneSize_ = scene;
}

// Carries the engine's quality settings into the window. Without a GraphicsSystem the previous
// vsync and frame rate target stay in force.
void Window::ApplyQuality(Engine& engine) {
    GraphicsSystem* graphics = GraphicsSystem::Of(engine);
    if (!graphics) return;
    QualitySettings& q = graphics->quality;
    // The window's own choice stands until the game changes the setting.
    if (seenVsyncSetting_ < 0) {
        q.vSyncCount = appliedVsync_;
        seenVsyncSetting_ = q.vSyncCount;
    }
    if (q.vSyncCount != seenVsyncSetting_) {
        // Recorded even if the driver refuses the interval, so a refusal is not retried every
        // frame. Any positive count means interval 1: going from 1 to 2 changes nothing.
        seenVsyncSetting_ = q.vSyncCount;
        int want = q.vSyncCount > 0 ? 1 : 0;
        if (want != appliedVsync_ && SDL_GL_SetSwapInterval(want) == 0) appliedVsync_ = want;
    }
    targetFrameRate_ = q.targetFrameRate;
}

void Window::Draw(Engine& engine) {
    if (!window_) return;
    SDL_GL_MakeCurrent(window_, context_);
    uint64_t now = SDL_GetPerformanceCounter();
    double frameSeconds = Seconds(now - lastFrameCounter_);
    lastFrameCounter_ = now;
    // A running average in milliseconds: nine tenths of the old value plus one tenth of the new
    // frame, where seconds times 100 is a tenth of the milliseconds. From 16 ms, a 26 ms frame
    // gives 14.4 + 2.6 = 17 ms. The first frame has no average to blend with.
    frameMs_ = frames_ == 0 ? frameSeconds * 1000.0 : frameMs_ * 0.9 + frameSeconds * 100.0;

    // A drawable size of zero is raised to one pixel, which keeps targets and viewports from being
    // empty.
    glm::ivec2 full = glm::max(size(), glm::ivec2(1));
    ApplyQuality(engine);
    GraphicsSystem* graphics = GraphicsSystem::Of(engine);
    if (graphics) graphics->screenSize = full;
    float renderScale = graphics ? std::clamp(graphics->quality.renderScale, 0.25f, 1.0f) : 1.0f;
    // Truncates to whole pixels: 1280 x 720 at a scale of 0.5 renders 640 x 360.
    glm::ivec2 sceneSize = glm::max(glm::ivec2(glm::vec2(full) * renderScale), glm::ivec2(1));

    // Texts stay crisp: the font is baked again when the window's height changes by a tenth or more.
    float wantScale = FontScaleFor(full.y);
    // Measured against the scale last baked. From 1080 lines, 1150 gives 1.06 and keeps the fonts,
    // 1200 gives 1.11 and rebuilds them. This has to stay ahead of ImGui::NewFrame below.
    if (std::abs(wantScale - fontScale_) > 0.1f * fontScale_) BuildFonts(wantScale);
    if (sprites_) {
        const auto& dir = engine.content().dir();
        // Set on every frame, so another engine or content folder takes effect at the next draw.
        sprites_->SetFolder(dir.empty() ? std::filesystem::path() : dir / "sprites");
        sprites_->SetWarn([&engine](const std::string& w) { engine.log().Warning(w); });
        if (graphics) sprites_->SetQuality(graphics->quality.masterTextureLimit, graphics->quality.anisotropicFiltering);
    }
    // World-space canvases and world buttons sit where the drawn camera sees their anchors.
    if (auto* ui = engine.system<UiSystem>(); ui && projectedFor_ != &engine) {
        // Installed once per engine. The callback looks up the main camera each time it runs, so a
        // change of camera needs no new callback.
        projectedFor_ = &engine;
        ui->SetWorldToScreen([&engine](const glm::vec3& world) -> std::optional<glm::vec2> {
            Camera* camera = Camera::Main(engine);
            if (!camera) return std::nullopt;
            glm::vec3 p = camera->WorldToScreenPoint(world);
            // Points behind the camera or nearer than its near plane have no place on screen. For
            // the rest y is flipped, since the canvas counts from the top: 100 up in a height of
            // 720 becomes 620.
            if (p.z < camera->nearClip) return std::nullopt;
            return glm::vec2(p.x, static_cast<float>(camera->pixelSize().y) - p.y);
        });
    }

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    // A long stall, such as a dragged window, advances the renderer by a quarter of a second at
    // most.
    float realSeconds = static_cast<float>(std::min(frameSeconds, 0.25));
    // Compares the sizes, not the scale: a scale that still truncates to the full size takes the
    // direct path.
    if (sceneSize != full) {
        EnsureSceneTarget(sceneSize);
        glBindFramebuffer(GL_FRAMEBUFFER, scene_);
        renderer_->Render(engine, sceneSize, realSeconds);
        // Both are bound again because the renderer may have left other framebuffers bound. Linear
        // filtering is allowed only for colour, the one buffer copied.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, sceneSize.x, sceneSize.y, 0, 0, full.x, full.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        renderer_->Render(engine, full, realSeconds);
    }

    if (painter_) {
        // The background list lies behind all ImGui windows, so the overlay ends up above the
        // canvas.
        ImGuiCanvasDrawer drawer(*ImGui::GetBackgroundDrawList(), canvasFonts_, sprites_.get());
        painter_(drawer);
        // A painter that forgot a PopClip must not clip the overlay or the next frame.
        while (drawer.clipDepth() > 0) drawer.PopClip();
    }
    if (overlay_) DrawOverlay();
    ImGui::Render();
    // ImGui's output must land in the window at full size, whatever framebuffer and viewport the
    // scene left behind.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, full.x, full.y);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    // Without vsync the frame rate is held at the quality setting's target, if any.
    if (appliedVsync_ == 0 && targetFrameRate_ > 0) {
        double budget = 1.0 / targetFrameRate_;
        double spent = Seconds(SDL_GetPerformanceCounter() - lastPresentCounter_);
        // Cut to whole milliseconds: at a target of 60 the budget is 16.67 ms, so after 10 ms
        // spent it waits 6, not 6.67. The wait precedes the swap and counts from the last one.
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    // Must come before the swap, after which the back buffer's content is undefined.
    if (captureNext_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        capture_.resize(static_cast<size_t>(full.x) * full.y * 4);
        glReadPixels(0, 0, full.x, full.y, GL_RGBA, GL_UNSIGNED_BYTE, capture_.data());
        // A failed read leaves a size of zero, by which Screenshot knows that it has no picture.
        captureSize_ = glGetError() == GL_NO_ERROR ? full : glm::ivec2(0);
    }
    SDL_GL_SwapWindow(window_);
    lastPresentCounter_ = SDL_GetPerformanceCounter();
    lastDrawn_ = &engine;
    ++frames_;
}

void Window::DrawOverlay() {
    const RenderStats& s = renderer_->stats();
    ImGui::SetNextWindowPos(ImVec2(8, 8));
    ImGui::SetNextWindowBgAlpha(0.65f);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    // Pushed before Begin and popped after End, so the window is sized with this font. ImGui wants
    // End called even when Begin returns false.
    ImGui::PushFont(overlayFont_);
    if (ImGui::Begin("##frame", nullptr, flags)) {
        ImGui::Text("frame %.2f ms (%.0f fps)", frameMs_, frameMs_ > 0.0 ? 1000.0 / frameMs_ : 0.0);
        ImGui::Text("ticks %.2f ms", tickMs_);
        ImGui::Text("draw calls %d, triangles %d", s.drawCalls, s.triangles);
        ImGui::Text("shapes %d of %d, shadow casters %d", s.shapesDrawn, s.shapesInScene, s.shadowCasters);
        glm::ivec2 sz = size();
        ImGui::Text("%d x %d%s", sz.x, sz.y, appliedVsync_ ? ", vsync" : "");
    }
    ImGui::End();
    ImGui::PopFont();
}

bool Window::Screenshot(const std::filesystem::path& path) {
    // Engine::Current is the live engine: a destroyed one is never drawn again.
    if (!window_ || !lastDrawn_ || lastDrawn_ != Engine::Current()) return false;
    captureNext_ = true;
    // A full Draw: it also counts as a frame, enters the average and presents its picture.
    Draw(*Engine::Current());
    captureNext_ = false;
    int w = captureSize_.x, h = captureSize_.y;
    if (w <= 0 || h <= 0) return false;
    const std::vector<unsigned char>& rgba = capture_;
    // GL rows run bottom-up; PNG rows top-down, and without alpha.
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // Row y of the picture is row h - 1 - y of the capture: with 720 rows, the top row comes
        // from row 719.
        const unsigned char* src = &rgba[static_cast<size_t>(h - 1 - y) * w * 4];
        unsigned char* dst = &rgb[static_cast<size_t>(y) * w * 3];
        for (int x = 0; x < w; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    std::error_code ec;
    // The error code overload does not throw. If the folder cannot be made, writing the file fails
    // and the result is false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    return stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3) != 0;
}

}  // namespace platform
