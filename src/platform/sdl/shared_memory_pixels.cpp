#include "platform/sdl/shared_memory_pixels.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

namespace sdlfe {

namespace {

// Xlib's error handler takes no user data: the attach below notes its error here, between its
// own setting of the handler and the putting back of the one before, on the one thread that
// speaks to the server.
std::atomic<bool> attachRefused{false};

int NoteAttachRefused(Display*, XErrorEvent*) {
    attachRefused.store(true);
    return 0;
}

// Whether the server attached the segment. A server on another machine, or one that may not see
// this process's segments, answers with an error; waiting for the answer here, once per window
// size, is what lets every picture after it go without waiting.
bool Attach(Display* display, XShmSegmentInfo& segment) {
    // The errors of earlier requests, if any, go to the handler they belong to.
    XSync(display, False);
    attachRefused.store(false);
    const XErrorHandler before = XSetErrorHandler(NoteAttachRefused);
    XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(before);
    return !attachRefused.load();
}

constexpr int kOwnByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

// The 32-bit 00RRGGBBh pixels that the painter paints, as the server takes them.
bool HoldsPainterPixels(const XImage& image) {
    return image.bits_per_pixel == 32 && image.byte_order == kOwnByteOrder &&
           image.bytes_per_line % 4 == 0;
}

// SDL gives a window of a DirectColor visual (Xvfb's default) a colour map of straight ramps, so
// that its pixels mean what a TrueColor visual's do.
bool HoldsPainterColours(const XWindowAttributes& window) {
    const Visual* visual = window.visual;
    return visual != nullptr && (visual->c_class == TrueColor || visual->c_class == DirectColor) &&
           visual->red_mask == 0xff0000 && visual->green_mask == 0x00ff00 &&
           visual->blue_mask == 0x0000ff && (window.depth == 24 || window.depth == 32);
}

// One image of one window size in one shared memory segment, attached to the server.
class Segment {
  public:
    // None when the server refused it or memory ran out.
    static std::unique_ptr<Segment> Attached(Display* display, const XWindowAttributes& window,
                                             screen::Size size) {
        auto segment = std::unique_ptr<Segment>(new Segment(display));
        if (!segment->Create(window, size)) {
            return nullptr;
        }
        return segment;
    }
    ~Segment() {
        if (attached_) {
            XShmDetach(display_, &info_);
        }
        if (image_ != nullptr) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
        if (info_.shmaddr != nullptr) {
            shmdt(info_.shmaddr);
        }
    }
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    XImage& Image() const { return *image_; }
    screen::Size Size() const { return {image_->width, image_->height}; }

  private:
    explicit Segment(Display* display) : display_(display) {}

    bool Create(const XWindowAttributes& window, screen::Size size) {
        image_ = XShmCreateImage(display_, window.visual, static_cast<unsigned>(window.depth),
                                 ZPixmap, nullptr, &info_, static_cast<unsigned>(size.width),
                                 static_cast<unsigned>(size.height));
        if (image_ == nullptr || !HoldsPainterPixels(*image_)) {
            return false;
        }
        info_.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * size.height,
                   IPC_CREAT | 0600);
        if (info_.shmid < 0) {
            return false;
        }
        void* address = shmat(info_.shmid, nullptr, 0);
        // The segment goes away with its last user, this process or the server, however it ends.
        const bool mapped = address != reinterpret_cast<void*>(-1);
        if (mapped) {
            info_.shmaddr = static_cast<char*>(address);
            info_.readOnly = False;
            image_->data = info_.shmaddr;
            attached_ = Attach(display_, info_);
        }
        shmctl(info_.shmid, IPC_RMID, nullptr);
        return attached_;
    }

    Display* display_;
    XShmSegmentInfo info_{};
    XImage* image_ = nullptr;
    bool attached_ = false;
};

// The server copies an area out of the segment when it takes the request. No answer is waited
// for, so the painter may paint the next picture before the server has taken the last one; what
// it paints is sent in its turn, so the window always ends up showing the latest picture, and
// in between it can show no older one, only parts of the next a moment early.
class SharedMemoryPixels final : public WindowPixels {
  public:
    SharedMemoryPixels(SDL_Window* sdlWindow, Display* display, Window window,
                       const XWindowAttributes& attributes)
        : sdlWindow_(sdlWindow), display_(display), window_(window), attributes_(attributes) {
        XGCValues values{};
        values.graphics_exposures = False;
        gc_ = XCreateGC(display_, window_, GCGraphicsExposures, &values);
    }
    ~SharedMemoryPixels() override {
        segment_.reset();
        XFreeGC(display_, gc_);
    }
    SharedMemoryPixels(const SharedMemoryPixels&) = delete;
    SharedMemoryPixels& operator=(const SharedMemoryPixels&) = delete;

    std::optional<Target> Pixels() override {
        screen::Size size;
        SDL_GetWindowSize(sdlWindow_, &size.width, &size.height);
        if (size.width <= 0 || size.height <= 0) {
            return std::nullopt;
        }
        bool fresh = false;
        if (!segment_ || segment_->Size() != size) {
            segment_.reset();
            segment_ = Segment::Attached(display_, attributes_, size);
            fresh = true;
        }
        if (!segment_) {
            return std::nullopt;
        }
        XImage& image = segment_->Image();
        const int pitch = image.bytes_per_line / 4;
        return Target{.canvas = {.pixels = {reinterpret_cast<std::uint32_t*>(image.data),
                                            static_cast<std::size_t>(pitch) * size.height},
                                 .pitch = pitch,
                                 .size = size},
                      .fresh = fresh};
    }

    void Send(std::span<const screen::Rect> painted) override {
        if (!segment_ || painted.empty()) {
            return;
        }
        for (const screen::Rect& r : painted) {
            XShmPutImage(display_, window_, gc_, &segment_->Image(), r.x, r.y, r.x, r.y,
                         static_cast<unsigned>(r.width), static_cast<unsigned>(r.height), False);
        }
        XFlush(display_);
    }

  private:
    SDL_Window* sdlWindow_;
    Display* display_;
    Window window_;
    XWindowAttributes attributes_;
    GC gc_ = nullptr;
    std::unique_ptr<Segment> segment_;
};

}  // namespace

std::unique_ptr<WindowPixels> SharedMemoryPixelsFor(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (XShmQueryExtension(display) != True ||
        XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0 ||
        !HoldsPainterColours(attributes)) {
        return nullptr;
    }
    auto pixels =
        std::make_unique<SharedMemoryPixels>(window, display, info.info.x11.window, attributes);
    if (!pixels->Pixels()) {
        return nullptr;
    }
    return pixels;
}

}  // namespace sdlfe
