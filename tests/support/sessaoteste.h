#ifndef SESSAOTESTE_H
#define SESSAOTESTE_H

#include "centralteste.h"
#include "cliconf.h"
#include "frmmain.h"
#include "frotateste.h"
#include "gravadorinterface.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class QAction;

// A whole session for window tests: a temporary settings store, the scripted central with a
// small fleet, the real main window logged in through its login dialog, and the prompt
// recorder. A window's test opens the window through its action, drives it, reads the frames
// the central received and answers them.
class sessaoTeste
{
public:
    struct opcoes
    {
        int veiculos = 3;
        quint32 semente = 1;
        // The rights masks of the login reply.
        quint64 permVisualizacao = ~0ULL;
        quint64 permComando = ~0ULL;
        quint64 permEspecial = ~0ULL;
        // A configuration-mode login (no position updates).
        bool configuracao = false;
        // The login name typed in the login dialog.
        QString login = QStringLiteral("op1");
        // An InterfaceRoteiro instead of a plain recorder: boxes stay open until its condition.
        bool roteiro = false;
        // The server's message at the login (a box after the reply).
        QString mensagem;
        // Changes the generated fleet before the login is scripted (e.g. frotaTeste::darOcorrencias).
        std::function<void(frotaTeste::frota&)> ajustarFrota;
        // Scripts more of the central once its login is scripted (e.g. the development server's
        // whole sample, centralDemonstracao).
        std::function<void(centralTeste&, frotaTeste::frota&)> roteirizarCentral;
    };

    sessaoTeste();
    explicit sessaoTeste(const opcoes& o);
    ~sessaoTeste();

    // Builds the main window, answers its login dialog and waits until the login completed. False,
    // with no window, when CTest leaves too little time for the fleet's load.
    bool logar();
    // Builds the main window without waiting for the end of the login.
    void iniciar();
    // Queues the answer of the next login dialog (iniciar queues the first one): the session's
    // user, login and password, configuration mode as given.
    void responderLogin(bool configuracao = false);
    // Logs in again after a logoff (the login dialog answered as responderLogin does).
    bool relogar(bool configuracao = false);
    // The bound of a wait whose work is the whole fleet (the login's load): it grows with the
    // fleet's size.
    int prazoDaFrota() const { return testsupport::prazoEspera(m_frota.veiculos.size()); }

    frmMain* janela() const { return m_janela.get(); }
    template <class T>
    T* janela() const
    {
        return m_janela ? m_janela->janela<T>() : nullptr;
    }
    cliConf& conf() { return m_conf; }
    centralTeste& central() { return *m_central; }
    servidorTeste& principal() { return m_central->principal(); }
    frotaTeste::frota& frota() { return m_frota; }
    GravadorInterface& prompts() { return *m_prompts; }
    const QTemporaryDir& pasta() const { return m_pasta; }

    // The main window's action with this (untranslated) text, e.g. "&Motorista", or null.
    QAction* acao(const QString& texto) const;
    // Triggers it; false when absent or disabled.
    bool acionar(const QString& texto);

    // The next request frame of this code not taken by an earlier wait.
    bool aguardarPedido(quint16 codigo, quadroTeste* q = nullptr, int ms = testsupport::prazoEspera());
    // Runs 'acao', then waits until every request that 'solicitante' sent in it, or sends while
    // their answers are handled (a detail that a list asks for), has had its answer or refusal
    // read and handled by the client. False, with the codes still unanswered logged, otherwise.
    bool aguardarRespostas(QObject* solicitante, const std::function<void()>& acao,
                           int ms = testsupport::prazoEspera());
    // The same for the requests of every requester of this class (a window that 'acao' opens).
    bool aguardarRespostas(const char* classe, const std::function<void()>& acao, int ms = testsupport::prazoEspera());
    // Answers a request frame (its code and ticket) with this block and payload, or refuses it.
    void responder(const quadroTeste& q, const QByteArray& bloco, const QByteArray& payload = QByteArray());
    void recusar(const quadroTeste& q, const QString& texto);

    // Runs 'acao' once, from the event processing that the events connection's reader does
    // between two frames (as an operator's click held during a frame is handled there): the
    // central sends batches of positions until it comes. False when it never came.
    bool entreQuadrosDosEventos(const std::function<void()>& acao);

    // Whether the boxes opened since 'inicio' (an index of prompts().mensagens) are these and no
    // other, in any order. Once as many have opened as are expected (under the shared bound), the
    // pop-ups still queued show at once (as the main window's pop-up timer shows them), a late box
    // has its while (testsupport::ESPERA_CAIXA_TARDIA), and the pop-ups queued meanwhile show
    // too; then the whole list is compared, so a stray box fails as a missing one does. A test
    // that has a later step after the boxes' cause (the save after a refused load) calls this
    // after that step. A mismatch logs both lists.
    bool conferirCaixas(int inicio, const QList<GravadorInterface::caixa>& esperadas);
    // The unexpected-reply pop-up of a reply its handler could not read, for a request that has no
    // description of its own.
    static GravadorInterface::caixa respostaInesperada();

    // Logs off (answering the question) and deletes the window.
    void sair();

private:
    bool aguardarRespostas(const std::function<bool(const QObject*)>& deQuem, const std::function<void()>& acao,
                           int ms);
    // Waits for the login to end; a failure says where the connections stood.
    bool aguardarLogado();
    // Whether CTest leaves the login of this fleet time to fail with its own message
    // (prazoDaFrota), and gives the running row the time of a function that loads the fleet
    // (testsupport::prazoFuncaoNecessario); logs why not.
    bool vigiaCobreFrota() const;
    opcoes m_opcoes;
    QTemporaryDir m_pasta;
    cliConf m_conf;
    std::unique_ptr<centralTeste> m_central;
    frotaTeste::frota m_frota;
    std::unique_ptr<GravadorInterface> m_prompts;
    std::unique_ptr<frmMain> m_janela;
};

#endif // SESSAOTESTE_H
