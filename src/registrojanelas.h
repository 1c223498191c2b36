#ifndef REGISTROJANELAS_H
#define REGISTROJANELAS_H

// The window registry: one row per window the main window builds, owns or clears (the roster,
// the settings dialog, the map and its windows, the chat window), and the one table of wiring
// rows between the long-lived objects. Adding a window is: write its class, put its factory
// into its row; construction, the actions that open it, its wiring, its logout row, its
// settings group and its accepted-command follow-ups all come from these tables.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QApplication;
class QWidget;
class cliConf;
class frmMain;

// What a factory receives to build its window.
struct contextoJanela
{
    frmMain* janela = nullptr;       // the main window
    QWidget* pai = nullptr;          // the same, as the parent of every roster window
    cliConf* conf = nullptr;
    QApplication* app = nullptr;
    QString versao;                  // the version text (the settings dialog)
    QString chat;                    // the chat address template (the chat window)
    QObject* principal = nullptr;    // "tcpClientPrincipal" (the notifications window)
    QWidget* mapa = nullptr;         // the map: parent of the map's own windows
    // A window of an earlier row, or null (the embedded-action list takes its detail editor).
    std::function<QObject*(const char* classe)> existente;
};

using fabricaJanela = QWidget* (*)(const contextoJanela&);

// The usual factory: the main window as parent and the client state.
template <class T>
QWidget* fabricar(const contextoJanela& c)
{
    return new T(c.pai, c.conf);
}

// How the logout clears a window before it is closed.
enum class limpezaJanela : quint8 {
    NENHUMA,    // not cleared
    LIMPAR,     // its limpar()
    LIMPAR_TRUE // its limpar(true)
};

// Construction steps of the main window at which rows are built.
enum passoJanela : quint8 {
    PASSO_NENHUM = 0,     // not built by the main window (per-use windows, the login progress dialog)
    PASSO_CONFIG = 12,    // with the login dialog
    PASSO_ROSTER_A = 14,  // roster rows 1 to 45
    PASSO_CHAT = 15,      // roster row 46
    PASSO_ROSTER_B = 16,  // roster rows 47 to 55
    PASSO_MAPA = 17       // the map and the map's own windows (parent: the map)
};

// The logout order of a row the logout reaches in a step of its own: the map (emptied with the
// monitoring table), the notifications (emptied through their signal) and the editors made per
// use (closed when their session ends).
constexpr int LOGOUT_PROPRIO = -1;

struct descricaoJanela
{
    const char* classe;
    int linhaRoster;          // 1..55, 0 outside the roster
    passoJanela passo;
    fabricaJanela fabrica;    // null while the class is not part of the program
    // Settings group (size, and pos written) and its default size; null when none.
    const char* grupoConfig;
    int larguraPadrao;
    int alturaPadrao;
    // Logout: its order among the windows the logout clears and closes, or LOGOUT_PROPRIO; how
    // it is cleared, whether it is closed, and the extra step: "<metodo()" invoked on the window
    // before it is cleared, ">metodo()" after it is closed. Every row states one of the two: a
    // window that shows a session's data never outlives the session's logout.
    int ordemLogout;
    limpezaJanela limpar;
    bool fechar;
    const char* passoLogout;
    // Accepted-command follow-ups: blank-separated codes; a code ending in '=' acts only when the
    // ticket's requester is this window (and then no other row acts on it). The slots invoked,
    // blank-separated, in order, on each code.
    const char* seguimentos;
    const char* metodosSeguimento;
    // How an action opens it (a slot of the window, "show()" by default; "exec()" runs it
    // modally through the prompt seam), and the actions that open it (member names of frmMain).
    const char* abrir;
    const char* acoes;
};

// The rows, in construction order.
const descricaoJanela* tabelaJanelas(int* n);
const descricaoJanela* descricaoDe(const char* classe);

// The windows a logout leaves on screen besides the main window and the login dialog (the next
// login starts there): none of them shows a session's data once the logout has run. Every other
// window is closed by its logout row or, outside the registry, by the logout's last step.
struct janelaQueFica
{
    const char* classe;
    const char* motivo;
};
const janelaQueFica* janelasQueFicam(int* n);
bool ficaNoLogout(const char* classe);

// Tests put a stand-in class into a real row (and take it out again with null).
void substituirFabrica(const char* classe, fabricaJanela fabrica);
fabricaJanela fabricaDe(const descricaoJanela& d);

// ---- wiring rows --------------------------------------------------------------------------

// Groups of connections, in the order the constructor makes them.
enum grupoLigacao : quint8 {
    G_FILTRO = 1,       // step 10, the column-filter bar
    G_AREA_ONLINE = 2,  // step 16, right after the area web-map window
    G_ROTOGRAMA = 3,    // step 16, right after the spoken route-sheet window
    G_NOTIFICACOES = 4, // step 16, right after the notifications window
    G_ACOES = 8,        // step 17, made while the actions are built (driving time, absences, phrases)
    G_PRINCIPAL = 5,    // step 19, everything else
    G_POPUP = 6,        // step 20
    G_FINAL = 7,        // step 21
    G_POR_USO = 9       // made on each editor the main window builds for one use, not at construction
};

// One connection: sender role, signal name, receiver role, slot (or relay signal) name; a null
// slot means the signal's own name. Roles: "janela" (the main window), "principal", "eventos",
// "comandos", "cliConf", "tabela", "filtroColunas", "frmLogin", "btnConfigurar" (the login
// dialog's settings button), "timerPopup", "timerKeepAlive", "lstResumoAlertas",
// "lstResumoMensagens", "lstResumoMacros", "sMapa", a window's class name, or "Class.child" for a
// named widget of a window.
struct linhaLigacao
{
    grupoLigacao grupo;
    const char* emissor;
    const char* sinal;
    const char* receptor;
    const char* slot;
    // Direct where the signal passes pointers that are valid only during the emission.
    Qt::ConnectionType tipo = Qt::AutoConnection;
};

// The regular rows of one object: each request signal (blank-separated) to the same-named slot
// of "principal", each reply signal of "comandos" to the object's same-named slot.
struct linhaObjeto
{
    grupoLigacao grupo;
    const char* objeto;
    const char* requisicoes;
    const char* respostas;
};

// A member that a wiring row names and that a later piece of work builds: "Class::member" and
// the title of the issue that adds it.
struct linhaDevida
{
    const char* membro;
    const char* quem;
};

const linhaLigacao* tabelaLigacoes(int* n);
const linhaObjeto* tabelaObjetos(int* n);
const linhaDevida* tabelaDevidos(int* n);

// The class a wiring role stands for, as the owed-members table names it.
QByteArray classeDoPapel(const QByteArray& papel);
// Whether the class has a signal (sinal true) or a slot or signal of that name.
bool temMetodo(const QMetaObject* mo, const QByteArray& nome, bool sinal);
// Connects every overload of the sender's signal to the receiver's method of that name whose
// parameters are a leading part of the signal's: a slot, or else a signal (a relay). Returns
// the number of connections made; *semPar receives the signal overloads that found none.
int ligarPorNome(QObject* emissor, const QByteArray& sinal, QObject* receptor, const QByteArray& slot, int* semPar,
                 Qt::ConnectionType tipo = Qt::AutoConnection);

// The live windows of one main window, one pointer per row.
class registroJanelas
{
public:
    registroJanelas();

    QObject* janela(const char* classe) const;
    QObject* janela(int linha) const { return m_vivas.value(linha).data(); }
    void definir(int linha, QObject* janela) { m_vivas[linha] = janela; }
    int linhaDe(const char* classe) const;

private:
    QVector<QPointer<QObject>> m_vivas;
};

#endif // REGISTROJANELAS_H
