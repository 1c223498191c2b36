// The operator's input held while a connection is inside a frame, through the X window system's
// own queue: a key sent during a frame by a small X client of the test (a second connection to
// the display, as a person's keyboard would be) is delivered as soon as the frame ends, without
// any further input. QTest's input goes around the window system's queue and could not show it,
// so this test runs under Xvfb (xvfb-run) only, and fails on any other platform.
#include "frmmain.h"
#include "protocoloteste.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstring>
#include <functional>

// Xlib's names of the key events would hide QEvent's.
constexpr int kTeclaApertada = KeyPress;
constexpr int kTeclaSolta = KeyRelease;
#undef KeyPress
#undef KeyRelease

using P = protocoloTeste;

namespace {

// A small X client on its own connection to the display: sends a key to a window, and a
// mark after it (a client message of its own type), which the program's X connection receives
// in the same order.
class clienteX
{
public:
    clienteX() : m_d(XOpenDisplay(nullptr)) {}
    ~clienteX()
    {
        if (m_d)
            XCloseDisplay(m_d);
    }
    clienteX(const clienteX&) = delete;
    clienteX& operator=(const clienteX&) = delete;

    bool aberto() const { return m_d != nullptr; }
    unsigned long tipoMarca() { return XInternAtom(m_d, "ORVAN_TESTE_MARCA", False); }
    void focar(unsigned long janela)
    {
        XSetInputFocus(m_d, Window(janela), RevertToParent, CurrentTime);
        XSync(m_d, False);
    }
    void tecla(unsigned long janela, KeySym simbolo)
    {
        for (const bool apertar : {true, false}) {
            XKeyEvent e;
            std::memset(&e, 0, sizeof e);
            e.type = apertar ? kTeclaApertada : kTeclaSolta;
            e.display = m_d;
            e.window = Window(janela);
            e.root = DefaultRootWindow(m_d);
            e.time = CurrentTime;
            e.same_screen = True;
            e.keycode = XKeysymToKeycode(m_d, simbolo);
            XSendEvent(m_d, Window(janela), True, apertar ? KeyPressMask : KeyReleaseMask,
                       reinterpret_cast<XEvent*>(&e));
        }
    }
    void marca(unsigned long janela)
    {
        XEvent e;
        std::memset(&e, 0, sizeof e);
        e.xclient.type = ClientMessage;
        e.xclient.window = Window(janela);
        e.xclient.message_type = tipoMarca();
        e.xclient.format = 32;
        XSendEvent(m_d, Window(janela), False, NoEventMask, &e);
        XSync(m_d, False);
    }

private:
    Display* m_d;
};

// Sees the mark among the events of the program's X connection (a 32-byte xcb event: the
// response type in byte 0, a client message's type in bytes 8-11).
class vigiaMarca : public QAbstractNativeEventFilter
{
public:
    vigiaMarca(quint32 tipo, std::function<void()> aoVer) : m_tipo(tipo), m_aoVer(std::move(aoVer)) {}
    bool nativeEventFilter(const QByteArray& tipoEvento, void* mensagem, long*) override
    {
        if (tipoEvento != "xcb_generic_event_t")
            return false;
        const auto* bytes = static_cast<const quint8*>(mensagem);
        constexpr quint8 kMensagemCliente = 33;
        quint32 tipo = 0;
        std::memcpy(&tipo, bytes + 8, sizeof tipo);
        if ((bytes[0] & 0x7f) != kMensagemCliente || tipo != m_tipo)
            return false;
        m_aoVer();
        return true;
    }

private:
    quint32 m_tipo;
    std::function<void()> m_aoVer;
};

// Whether the window system delivered an Escape to any widget.
class vigiaTecla : public QObject
{
public:
    bool entregue = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous() && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            entregue = true;
        return false;
    }
};

} // namespace

class tst_entrada_retida : public QObject
{
    Q_OBJECT

private slots:
    void teclaDuranteQuadro_data();
    void teclaDuranteQuadro();
};

void tst_entrada_retida::teclaDuranteQuadro_data()
{
    QTest::addColumn<bool>("fechar"); // the frame ends by the central closing, not by its last byte
    QTest::newRow("ultimo byte") << false;
    QTest::newRow("central fecha") << true;
}

// Escape pressed while the request connection waits for the rest of a frame: once the frame has
// ended (its last byte came, or the central closed in the middle of it) the event loop must not go
// to sleep with the key still held, for nothing but new input would wake it.
void tst_entrada_retida::teclaDuranteQuadro()
{
    QFETCH(bool, fechar);
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "needs the X window system's own event queue: runs under Xvfb (xvfb-run)");
    clienteX x;
    QVERIFY2(x.aberto(), "no X display to open a second connection to");
    sessaoTeste s;
    QVERIFY(s.logar());
    frmMain* j = s.janela();
    QVERIFY(QTest::qWaitForWindowExposed(j, testsupport::prazoEspera()));
    const unsigned long alvo = j->winId();
    x.focar(alvo);
    ESPERAR_VERDADE(QGuiApplication::focusWindow() == j->windowHandle());

    vigiaTecla tecla;
    qApp->installEventFilter(&tecla);
    // The server's keep-alive: its header now, its end once the key is in the program's X queue
    // (the mark that follows it has been read there).
    const QByteArray quadro = P::quadro('K', 0, 0, P::deHex("00"));
    enum { INICIO, NO_QUADRO, MARCA_ENVIADA, FIM_ENVIADO } estado = INICIO;
    QEventLoop laco;
    bool dormiuComTecla = false;
    vigiaMarca marca(quint32(x.tipoMarca()), [&] {
        if (estado != MARCA_ENVIADA)
            return;
        estado = FIM_ENVIADO;
        if (fechar)
            s.principal().fechar();
        else
            s.principal().enviar(quadro.mid(5));
    });
    qApp->installNativeEventFilter(&marca);
    QTimer passo;
    connect(&passo, &QTimer::timeout, this, [&] {
        if (estado == INICIO) {
            estado = NO_QUADRO;
            s.principal().enviar(quadro.left(5));
        } else if (estado == NO_QUADRO && tcpClient::quadrosEmCurso() > 0) {
            // From here on no timer of the test wakes the event loop.
            passo.stop();
            estado = MARCA_ENVIADA;
            x.tecla(alvo, XK_Escape);
            x.marca(alvo);
        }
    });
    // Once the frame has ended and every reader has unwound, each time the event loop is about to
    // wait: the key delivered ends the test; a wait with nothing else due is a sleep that only new
    // input would end, with the key still held. What the end of the frame set going (the
    // connection's loss, its queued calls) may run first.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &laco, [&] {
        if (estado != FIM_ENVIADO || tcpClient::leiturasAtivas() > 0 || !laco.isRunning())
            return;
        if (!tecla.entregue && QAbstractEventDispatcher::instance()->hasPendingEvents())
            return;
        dormiuComTecla = !tecla.entregue;
        laco.quit();
    });
    QTimer::singleShot(testsupport::prazoEspera(), &laco, &QEventLoop::quit);
    // Not 0: a timer of 0 ms would keep the sockets from being read.
    passo.start(1);
    laco.exec();
    qApp->removeNativeEventFilter(&marca);
    qApp->removeEventFilter(&tecla);
    QCOMPARE(estado, FIM_ENVIADO);
    QVERIFY2(!dormiuComTecla, "the event loop went to sleep with the key of the frame still held");
    QVERIFY(tecla.entregue);
}

QTEST_MAIN(tst_entrada_retida)
#include "tst_entrada_retida.moc"
