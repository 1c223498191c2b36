// A person at the keyboard of an X display, for the demo test: "login" presses Return in the
// login dialog, "fechar" closes the main window as its close button would, "confirmar" presses
// Return in the program's questions (small windows titled as the main window), "sair" presses
// Ctrl+L (Login/logoff) and "configurar" Ctrl+O (the settings dialog) in the main window,
// "cancelar" presses Escape in the settings dialog. Prints what it did; exit code 0 when it found
// a window to act on, 1 when none, 2 without a display.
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

// The main window is maximised; the dialogs and questions (which may share its title) are not.
bool principal(Display* d, Window w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.width * 10 >= DisplayWidth(d, DefaultScreen(d)) * 9;
}

void tecla(Display* d, Window w, bool apertar, KeySym simbolo = XK_Return, unsigned estado = 0)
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
    e.state = estado;
    e.keycode = XKeysymToKeycode(d, simbolo);
    XSendEvent(d, w, True, apertar ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
}

} // namespace

int main(int argc, char** argv)
{
    const std::string modo = argc == 2 ? argv[1] : "";
    if (modo != "login" && modo != "fechar" && modo != "confirmar" && modo != "sair" && modo != "configurar" &&
        modo != "cancelar") {
        std::fprintf(stderr, "uso: operador_x login|fechar|confirmar|sair|configurar|cancelar\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    const bool fechar = modo == "fechar";
    // A key with its modifiers, sent to the main window or, for "cancelar", to the settings dialog.
    KeySym simbolo = 0;
    unsigned estado = 0;
    if (modo == "sair" || modo == "configurar") {
        simbolo = modo == "sair" ? XK_l : XK_o;
        estado = ControlMask;
    } else if (modo == "cancelar") {
        simbolo = XK_Escape;
    }
    std::string tituloPrincipal;
    for (Window w : janelas(d))
        if (principal(d, w))
            tituloPrincipal = nome(d, w);
    int agiu = 0;
    for (Window w : janelas(d)) {
        const std::string titulo = nome(d, w);
        const bool alvo = fechar || estado ? principal(d, w)
                          : modo == "cancelar" ? titulo == "Configurar"
                                               : !principal(d, w) && (modo == "login" ? titulo == "Login" : titulo == tituloPrincipal);
        if (!alvo)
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
        } else if (simbolo) {
            XSetInputFocus(d, w, RevertToParent, CurrentTime);
            tecla(d, w, true, simbolo, estado);
            tecla(d, w, false, simbolo, estado);
        } else {
            XSetInputFocus(d, w, RevertToParent, CurrentTime);
            tecla(d, w, true);
            tecla(d, w, false);
        }
        std::printf("%s: %s\n", modo.c_str(), titulo.c_str());
        ++agiu;
    }
    XSync(d, False);
    XCloseDisplay(d);
    return agiu ? 0 : 1;
}
