#include "WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(BIMLOW_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

bool windowManagerHandlesFullscreen(SDL_Window* window) {
#if defined(BIMLOW_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
        return true;
    // A window manager that follows the desktop conventions names its check window on
    // the root window; without one, nobody is there.
    Display* display = info.info.x11.display;
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                    XA_WINDOW, &type, &format, &items, &after, &data);
    if (data) XFree(data);
    return status == Success && type == XA_WINDOW && items == 1;
#else
    (void)window;
    return true;
#endif
}

} // namespace platform
