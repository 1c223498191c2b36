// A person at the keyboard of an X display, for the demo test: "enter" presses Return in every
// window of the program but its main window (the login dialog, a question), "fechar" closes the
// main window as its close button would. Prints what it did; exit code 0 when it found a
// window to act on, 1 when none, 2 without a display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string nome(Display* d, Window w)
{
    char* n = nullptr;
    std::string s;
    if (XFetchName(d, w, &n) && n) {
        s = n;
        XFree(n);
    }
    return s;
}

// Mapped top-level windows with a title (without a window manager: the root's children).
std::vector<Window> janelas(Display* d)
{
    std::vector<Window> l;
    Window raiz = 0, pai = 0;
    Window* filhos = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &raiz, &pai, &filhos, &n))
        return l;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, filhos[i], &a) && a.map_state == IsViewable && !nome(d, filhos[i]).empty())
            l.push_back(filhos[i]);
    }
    if (filhos)
        XFree(filhos);
    return l;
}

bool principal(const std::string& titulo)
{
    return titulo.find(" - ") != std::string::npos; // "Vendaral - 3.25.5"
}

void tecla(Display* d, Window w, bool apertar)
{
    XKeyEvent e;
    std::memset(&e, 0, sizeof e);
    e.type = apertar ? KeyPress : KeyRelease;
    e.display = d;
    e.window = w;
    e.root = DefaultRootWindow(d);
    e.subwindow = None;
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(d, XK_Return);
    XSendEvent(d, w, True, apertar ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "enter") != 0 && std::strcmp(argv[1], "fechar") != 0)) {
        std::fprintf(stderr, "uso: operador_x enter|fechar\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    const bool fechar = std::strcmp(argv[1], "fechar") == 0;
    int agiu = 0;
    for (Window w : janelas(d)) {
        const std::string titulo = nome(d, w);
        if (fechar != principal(titulo))
            continue;
        if (fechar) {
            XEvent e;
            std::memset(&e, 0, sizeof e);
            e.xclient.type = ClientMessage;
            e.xclient.window = w;
            e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
            e.xclient.format = 32;
            e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
            e.xclient.data.l[1] = CurrentTime;
            XSendEvent(d, w, False, NoEventMask, &e);
        } else {
            XSetInputFocus(d, w, RevertToParent, CurrentTime);
            tecla(d, w, true);
            tecla(d, w, false);
        }
        std::printf("%s: %s\n", argv[1], titulo.c_str());
        ++agiu;
    }
    XSync(d, False);
    XCloseDisplay(d);
    return agiu ? 0 : 1;
}
