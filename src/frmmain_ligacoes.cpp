// The main window's registry-driven set-up: the windows of each construction step, the wiring
// groups (rows of registrojanelas_ligacoes.cpp made by name through the meta-object system),
// the actions that open windows and the accepted-command follow-ups.
#include "frmmain.h"

#include "cliconf.h"
#include "comandos.h"
#include "filteredtablewidget.h"
#include "frmlogin.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QTimer>


// Names from the registry tables become live objects here, and the wiring, actions and follow-ups
// are then driven by those tables. The fixed names are tried first, then a child of a window, then
// a window by class. Construction fills m_janelas step by step and connects some groups on the
// way, so a name resolves only once its object exists. A null answer is an expected result:
// ligarGrupo records it as a pending connection. The same window table later decides which actions
// are enabled and which windows react to an accepted command.
QObject* frmMain::papel(const QByteArray& nome) const
{
    if (nome == "janela")
        return const_cast<frmMain*>(this);
    if (nome == "principal")
        return tcpClientPrincipal;
    if (nome == "eventos")
        return tcpClientEventos;
    if (nome == "comandos")
        return cmd;
    if (nome == "cliConf")
        return conf;
    if (nome == "tabela")
        return tbMonitor;
    if (nome == "filtroColunas")
        return filtroColunas;
    if (nome == "frmLogin")
        return janLogin;
    if (nome == "btnConfigurar")
        return janLogin ? janLogin->btnConfigurar : nullptr;
    if (nome == "timerPopup")
        return timerPopup;
    if (nome == "timerKeepAlive")
        return timerKeepAlive;
    if (nome == "lstResumoAlertas")
        return lstResumoAlertas;
    if (nome == "lstResumoMensagens")
        return lstResumoMensagens;
    if (nome == "lstResumoMacros")
        return lstResumoMacros;
    // "Class.child": a named widget of a registry window.
    const int ponto = nome.indexOf('.');
    // "frmX.btnY" looks for a child with object name "btnY" inside window "frmX". The result is
    // null both when the window is absent and when it has no such child.
    if (ponto > 0) {
        QObject* w = m_janelas.janela(nome.left(ponto).constData());
        return w ? w->findChild<QObject*>(QString::fromLatin1(nome.mid(ponto + 1))) : nullptr;
    }
    return m_janelas.janela(nome.constData());
}

// The map is read at the moment of the call and stays null until sMapa is registered, while
// existente searches the registry each time a factory calls it. Take a new context rather than
// keeping one across construction steps.
contextoJanela frmMain::contextoFabricas()
{
    contextoJanela c;
    c.janela = this;
    c.pai = this;
    c.conf = conf;
    c.app = app;
    c.versao = versaoTexto;
    c.chat = m_chat;
    c.principal = tcpClientPrincipal;
    c.mapa = qobject_cast<QWidget*>(m_janelas.janela("sMapa"));
    c.existente = [this](const char* classe) { return m_janelas.janela(classe); };
    return c;
}

QWidget* frmMain::recriarJanela(const char* classe)
{
    const int linha = m_janelas.linhaDe(classe);
    const descricaoJanela* d = descricaoDe(classe);
    const fabricaJanela f = d ? fabricaDe(*d) : nullptr;
    // An unknown class or a row without a factory leaves the current window in place and
    // registered.
    if (linha < 0 || !f)
        return nullptr;
    // Deletion waits for the event loop, so the old window still exists while its replacement is
    // built and can finish a handler that led here.
    if (QObject* velha = m_janelas.janela(linha))
        velha->deleteLater();
    contextoJanela c = contextoFabricas();
    if (d->passo == PASSO_MAPA && qstrcmp(d->classe, "sMapa") != 0 && c.mapa)
        c.pai = c.mapa;
    QWidget* w = f(c);
    m_janelas.definir(linha, w);
    return w;
}

// The table index is also the registry row, so a window must be stored under the same i. Group
// wiring runs after its row even when no factory was found; its connections to that window then
// end up pending.
void frmMain::construirPasso(passoJanela passo)
{
    int n = 0;
    const descricaoJanela* t = tabelaJanelas(&n);
    contextoJanela c = contextoFabricas();
    for (int i = 0; i < n; ++i) {
        const descricaoJanela& d = t[i];
        if (d.passo != passo)
            continue;
        const fabricaJanela f = fabricaDe(d);
        if (f) {
            // The other windows of the map step become children of the map. The sMapa row must
            // come before them in the table, because c.mapa is filled in when that row is built;
            // otherwise they fall back to the main window.
            if (passo == PASSO_MAPA && qstrcmp(d.classe, "sMapa") != 0)
                c.pai = c.mapa ? c.mapa : static_cast<QWidget*>(this);
            QWidget* w = f(c);
            m_janelas.definir(i, w);
            if (qstrcmp(d.classe, "sMapa") == 0)
                c.mapa = w;
        } else {
            SLOG("frmMain::frmMain", SDebug::TESTE, " %s%s\n", "janela ainda não disponível: ", d.classe);
        }
        // Groups 2 to 4 follow their windows.
        if (d.linhaRoster == 48)
            ligarGrupo(G_AREA_ONLINE);
        else if (d.linhaRoster == 49)
            ligarGrupo(G_ROTOGRAMA);
        else if (d.linhaRoster == 54)
            ligarGrupo(G_NOTIFICACOES);
    }
}

// Makes the connections of one group from two tables: explicit rows, and per-object lists of
// requests and replies. Whatever cannot be connected goes to m_pendencias with the missing window
// or member, which ligacoesPendentes lists as text.
void frmMain::ligarGrupo(grupoLigacao grupo)
{
    auto ligar = [this](const QByteArray& emissor, const QByteArray& sinal, const QByteArray& receptor,
                        const QByteArray& slot, Qt::ConnectionType tipo = Qt::AutoConnection) {
        const QByteArray chave = emissor + '|' + sinal + '|' + receptor + '|' + slot;
        if (m_feitas.contains(chave))
            return;
        // The key is stored before the ends are looked up, so each connection is attempted once,
        // whatever the outcome. This also stops a row present in both tables from being connected
        // twice, which would deliver each signal twice.
        m_feitas.insert(chave);
        QObject* e = papel(emissor);
        QObject* r = papel(receptor);
        pendencia p;
        p.texto = QString::fromLatin1(emissor + "::" + sinal + " -> " + receptor + "::" + slot);
        if (!e || !r) {
            const QByteArray faltante = !e ? emissor : receptor;
            const int ponto = faltante.indexOf('.');
            // For a missing "frmX.btnY" the window "frmX" is reported as absent, not the child.
            p.ausente = QString::fromLatin1(ponto > 0 ? faltante.left(ponto) : faltante);
            m_pendencias << p;
            return;
        }
        int semPar = 0;
        const int feitas = ligarPorNome(e, sinal, r, slot, &semPar, tipo);
        // A partial match also counts as pending: with two connections made and one left unpaired,
        // feitas is 2 and semPar is 1, so the code goes on to find the reason.
        if (feitas > 0 && semPar == 0)
            return;
        // The signal is checked before the slot, so only the first missing member is named. When
        // both names exist, the mismatch is put down to their arguments.
        if (!temMetodo(e->metaObject(), sinal, true))
            p.membro = QString::fromLatin1(classeDoPapel(emissor) + "::" + sinal);
        else if (!temMetodo(r->metaObject(), slot, false))
            p.membro = QString::fromLatin1(classeDoPapel(receptor) + "::" + slot);
        else
            p.texto += QStringLiteral(" (argumentos)");
        m_pendencias << p;
    };

    int n = 0;
    const linhaLigacao* linhas = tabelaLigacoes(&n);
    for (int i = 0; i < n; ++i)
        if (linhas[i].grupo == grupo)
            ligar(linhas[i].emissor, linhas[i].sinal, linhas[i].receptor,
                  linhas[i].slot ? QByteArray(linhas[i].slot) : QByteArray(linhas[i].sinal), linhas[i].tipo);
    const linhaObjeto* objetos = tabelaObjetos(&n);
    for (int i = 0; i < n; ++i) {
        const linhaObjeto& o = objetos[i];
        if (o.grupo != grupo)
            continue;
        // Requests go from the object to "principal" and replies from "comandos" to the object,
        // with one name serving as both signal and slot. Doubled spaces or an empty list give
        // empty pieces, which are skipped.
        for (const QByteArray& r : QByteArray(o.requisicoes).split(' '))
            if (!r.isEmpty())
                ligar(o.objeto, r, "principal", r);
        for (const QByteArray& r : QByteArray(o.respostas).split(' '))
            if (!r.isEmpty())
                ligar("comandos", r, o.objeto, r);
    }
}

QStringList frmMain::ligacoesPendentes() const
{
    QStringList l;
    for (const pendencia& p : m_pendencias)
        l << p.texto;
    return l;
}

// Run this after the windows are built, and once: every call adds another connection to each
// usable action, so a second call would make one click open the window twice.
void frmMain::ligarAcoesDeJanelas()
{
    int n = 0;
    const descricaoJanela* t = tabelaJanelas(&n);
    for (int i = 0; i < n; ++i) {
        const descricaoJanela& d = t[i];
        if (!d.acoes)
            continue;
        QObject* w = m_janelas.janela(i);
        const QByteArray abrir = d.abrir ? QByteArray(d.abrir) : QByteArrayLiteral("show()");
        const bool comAcao = abrir.contains("QAction*");
        const bool modal = abrir == "exec()";
        // The signature is normalized because indexOfMethod compares exact text. A missing window
        // gives false as well, but only a window lacking the method is logged as an error.
        const bool existe =
            w && w->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(abrir.constData()).constData()) >= 0;
        if (w && !existe)
            SLOG("frmMain::ligarAcoesDeJanelas", SDebug::ERRO, " %s::%s %s\n", d.classe, abrir.constData(),
                 "não existe");
        const QByteArray nome = abrir.left(abrir.indexOf('('));
        for (const QByteArray& nomeAcao : QByteArray(d.acoes).split(' ')) {
            QAction* a = findChild<QAction*>(QString::fromLatin1(nomeAcao));
            if (!a)
                continue;
            if (!existe) {
                // m_semAlvo remembers actions without a usable target, so that loginVeiculosOk can
                // take it into account when it sets actRegras again.
                m_semAlvo.insert(a);
                a->setEnabled(false);
                continue;
            }
            m_semAlvo.remove(a);
            a->setEnabled(true);
            // The guarded pointer becomes null when the window is destroyed, and the action then
            // does nothing instead of using a dead object.
            QPointer<QObject> alvo(w);
            connect(a, &QAction::triggered, this, [alvo, a, nome, comAcao, modal] {
                if (!alvo)
                    return;
                if (modal) {
                    // A dialog with an exec() of its own prepares itself there (and runs through
                    // the prompt seam itself); any other runs through the seam here.
                    const QMetaObject* mo = alvo->metaObject();
                    // QDialog already has an exec() slot, so finding the name is not enough. Only
                    // an index at or above methodOffset() belongs to the window's own class; an
                    // inherited one lies below it.
                    if (mo->indexOfMethod("exec()") >= mo->methodOffset())
                        QMetaObject::invokeMethod(alvo, "exec");
                    else if (auto* dialogo = qobject_cast<QDialog*>(alvo.data()))
                        InterfaceUsuario::executar(dialogo);
                    return;
                }
                const bool ok = comAcao ? QMetaObject::invokeMethod(alvo, nome.constData(), Q_ARG(QAction*, a))
                                        : QMetaObject::invokeMethod(alvo, nome.constData());
                if (!ok)
                    SLOG("frmMain::ligarAcoesDeJanelas", SDebug::ERRO, " %s%s\n", "abertura falhou: ",
                         nome.constData());
            });
        }
    }
}

// The result tells whether any row lists the command, even if its window is absent or the
// follow-up is still waiting to run. In the lists "120=" means only the window that made the
// request and "120" means every listed window; whole pieces are compared, so 12 does not match
// 120.
bool frmMain::seguimentoAceito(uint16_t comando, uint16_t ticket)
{
    const QByteArray codigo = QByteArray::number(comando);
    int n = 0;
    const descricaoJanela* t = tabelaJanelas(&n);
    // A follow-up may open a window or a box: it runs once the acceptance has been read, never
    // inside the reader (whose connection could not be read while a box waits).
    auto executar = [](QObject* w, const descricaoJanela& d) {
        const char* classe = d.classe;
        const QByteArray metodos(d.metodosSeguimento);
        sessaoLogin::depoisDasLeituras(w, [w, classe, metodos] {
            for (const QByteArray& m : metodos.split(' ')) {
                if (m.isEmpty())
                    continue;
                // invokeMethod takes the bare name, so "carregar()" is cut to "carregar".
                const QByteArray nome = m.left(m.indexOf('('));
                if (!QMetaObject::invokeMethod(w, nome.constData()))
                    SLOG("frmMain::comandoAceito", SDebug::ERRO, " %s%s::%s\n", "seguimento falhou: ", classe,
                         m.constData());
            }
        });
    };
    QObject* solicitante = nullptr;
    bool temProprio = false;
    bool listado = false;
    // Rows that act only for their own requester go first; when one acts, no other does.
    for (int i = 0; i < n; ++i) {
        if (!t[i].seguimentos)
            continue;
        for (const QByteArray& c : QByteArray(t[i].seguimentos).split(' ')) {
            if (c == codigo + '=') {
                listado = true;
                // The ticket is looked up at most once, and only when some row needs the
                // requester.
                if (!temProprio) {
                    // Only a ticket kept for this very command: a reply naming another code acts on nothing.
                    const stComando pedido = conf->getComando(ticket);
                    solicitante = pedido.codigo == comando ? pedido.solicitante.data() : nullptr;
                    temProprio = true;
                }
                QObject* w = m_janelas.janela(i);
                // The null test matters: an absent window and an unknown requester are both null
                // and would otherwise compare as equal.
                if (w && w == solicitante) {
                    executar(w, t[i]);
                    return true;
                }
            }
        }
    }
    // Reached only when no requester's own row acted; here every matching window gets its
    // follow-up.
    for (int i = 0; i < n; ++i) {
        if (!t[i].seguimentos)
            continue;
        if (!QByteArray(t[i].seguimentos).split(' ').contains(codigo))
            continue;
        listado = true;
        if (QObject* w = m_janelas.janela(i))
            executar(w, t[i]);
        else
            SLOG("frmMain::comandoAceito", SDebug::TESTE, " %s%s\n", "janela ainda não disponível: ", t[i].classe);
    }
    return listado;
}
