// ZPT embedded-action layouts and the report of what a vehicle carries, through the real main
// window and the scripted central: opening, editing, saving, deleting, boarding after the driver
// check, the detail of the row now current only, and the report with its description viewer.
#include "acionadorcomandos.h"
#include "cargateste.h"
#include "cliconf.h"
#include "documentosemrecursos.h"
#include "frmcadlayoutacaoembarcadakrx600.h"
#include "frmrelatorioacaoembarcadazpt.h"
#include "gravadorinterface.h"
#include "interfaceroteiro.h"
#include "macrosrb72teste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "vigialaco.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

using P = protocoloTeste;

namespace {

template <class T>
T* filho(QObject* o, const char* nome)
{
    return o->findChild<T*>(QString::fromLatin1(nome));
}

void clicar(QObject* o, const char* nome)
{
    filho<QPushButton>(o, nome)->click();
}

QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Selects exactly these texts of a multiple-selection list, the first one current.
void selecionar(QListWidget* l, const QStringList& quais)
{
    l->clearSelection();
    bool primeiro = true;
    for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem* item = l->item(i);
        if (!quais.contains(item->text()))
            continue;
        if (primeiro)
            l->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        primeiro = false;
        item->setSelected(true);
    }
}

// The cached actions (168) and a layout list (175): [id, name] records.
QByteArray blocoNomes(const QList<QPair<quint32, QString>>& linhas)
{
    return macrosRb72Teste::blocoLayouts(linhas);
}

// A layout's detail (177): each action linked to the layout, in full.
QByteArray blocoDetalhe(quint32 laemoid, const QList<QPair<quint32, QString>>& acoes)
{
    QList<QByteArray> registros;
    for (const auto& a : acoes)
        registros << P::bloco({P::u32(0, laemoid), P::u32(1, a.first), P::latin1(2, a.second), P::u8(3, 0),
                               P::latin1(4, QStringLiteral("cond")), P::latin1(5, QStringLiteral("acao")),
                               P::u16(6, 30)});
    return cargaTeste::blocoArrays(registros);
}

// The actions on a vehicle (176): the status record, then [text, id, shown text] rows.
QByteArray blocoAtual(char status, const QString& data, const QList<QPair<quint32, QString>>& acoes)
{
    QList<QByteArray> registros{P::bloco({P::u8(0, quint8(status)), P::latin1(1, data)})};
    for (const auto& a : acoes)
        registros << P::bloco({P::latin1(0, QStringLiteral("x")), P::u32(1, a.first), P::latin1(2, a.second)});
    return cargaTeste::blocoDeArrays({registros});
}

const QList<QPair<quint32, QString>> kAcoes{{12, QStringLiteral("Echo")},
                                            {3, QStringLiteral("Alfa")},
                                            {11, QStringLiteral("Delta")},
                                            {7, QStringLiteral("Bravo")},
                                            {9, QStringLiteral("Charlie")}};
const QList<QPair<quint32, QString>> kLayouts{{5, QStringLiteral("Rota Sul")}, {6, QStringLiteral("Rota Norte")}};

// The fleet: models 1, 8, 13, 15 and 22, two of classes 107 and 108, and one with peripheral 224
// (vehicle 0) on serial port 1.
void frota(frotaTeste::frota& f)
{
    const quint8 modelos[] = {1, 8, 13, 15, 22, 1, 8};
    for (int i = 0; i < f.veiculos.size() && i < 7; ++i)
        f.veiculos[i].modelo = modelos[i];
    f.veiculos[5].classe = 107;
    f.veiculos[6].classe = 108;
    f.veiculos[0].serial1 = 224;
}

struct sessao
{
    std::unique_ptr<sessaoTeste> s;
    frmCadLayoutAcaoEmbarcadaKRX600* w = nullptr;
    quint32 veiculo(int i) const { return s->frota().veiculos.at(i).veioid; }
};

// Logs in with the fleet and opens the window: the layouts and actions answered, layout 5's
// detail (Bravo) answered and shown.
sessao abrir(sessaoTeste::opcoes o = {})
{
    o.veiculos = 7;
    o.ajustarFrota = frota;
    sessao r;
    r.s = std::make_unique<sessaoTeste>(o);
    sessaoTeste& s = *r.s;
    if (!s.logar() || !s.acionar(QStringLiteral("&Layout de Ação Embarcada ZPT")))
        return r;
    quadroTeste q;
    if (!s.aguardarPedido(175, &q))
        return r;
    s.responder(q, blocoNomes(kLayouts));
    if (!s.aguardarPedido(168, &q))
        return r;
    s.responder(q, blocoNomes(kAcoes));
    if (!s.aguardarPedido(177, &q) || q.numero(0) != 5)
        return r;
    s.responder(q, blocoDetalhe(5, {{7, QStringLiteral("Bravo")}}));
    auto* w = s.janela<frmCadLayoutAcaoEmbarcadaKRX600>();
    if (!testsupport::esperarAte([w] { return filho<QListWidget>(w, "lstwAcoes")->count() == 4; }))
        return r;
    r.w = w;
    return r;
}

// A request of another requester answered, and its effect on the cache awaited: every reply
// sent before it has been handled by then.
bool sentinela(sessaoTeste& s)
{
    static quint32 proximo = 900;
    const quint32 id = ++proximo;
    QObject outro;
    s.janela()->principal()->getLayoutAcaoEmbarcadaKRX600(&outro);
    quadroTeste q;
    if (!s.aguardarPedido(175, &q))
        return false;
    s.responder(q, blocoNomes(kLayouts + QList<QPair<quint32, QString>>{{id, QStringLiteral("Sentinela")}}));
    return testsupport::esperarAte([&] {
        for (const QStringList& l : s.conf().getLayoutAcaoEmbarcadaKRX600())
            if (l.value(0).toUInt() == id)
                return true;
        return false;
    });
}

// Makes the vehicle's row of the monitoring table current.
void selecionarLinha(sessaoTeste& s, quint32 veioid)
{
    tabelaMonitor* t = s.janela()->tabela();
    t->descarregar();
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
        if (i.data(Qt::UserRole).toUInt() == veioid)
            t->setCurrentIndex(i);
    }
}

int contar(sessaoTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& f : s.principal().recebidos())
        n += f.tipo == 'C' && f.codigo == codigo;
    return n;
}

} // namespace

class tst_layoutsAcoesEmbarcadas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void abertura();
    void edicaoESalvar();
    void detalheDaLinhaAtual();
    void novoLayout();
    void excluir();
    void embarque();
    void embarqueDuranteRecarga();
    void relatorio();
    void relatorioStatus_data();
    void relatorioStatus();
    void visorSemRecursos();
};

void tst_layoutsAcoesEmbarcadas::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_layoutsAcoesEmbarcadas::abertura()
{
    {
        sessaoTeste::opcoes o;
        o.permVisualizacao = ~0ULL & ~0x10000ULL;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(QStringLiteral("&Layout de Ação Embarcada ZPT")));
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!s.janela<frmCadLayoutAcaoEmbarcadaKRX600>()->isVisible());
        // A request sent after it is the first of the window's codes to arrive.
        QObject outro;
        s.janela()->principal()->excluirLayoutAcaoEmbarcadaKRX600(&outro, 1);
        QVERIFY(s.aguardarPedido(174));
        QCOMPARE(contar(s, 175) + contar(s, 168), 0);
        s.sair();
    }
    {
        sessaoTeste::opcoes o;
        o.configuracao = true;
        o.veiculos = 7;
        o.ajustarFrota = frota;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(QStringLiteral("&Layout de Ação Embarcada ZPT")));
        auto* w = s.janela<frmCadLayoutAcaoEmbarcadaKRX600>();
        QVERIFY(w->isVisible());
        for (const char* n : {"cmbVeiculos", "btnEmbarcar", "btnDesembarcar"})
            QVERIFY2(filho<QWidget>(w, n)->isHidden(), n);
        s.sair();
    }

    sessaoTeste::opcoes o;
    o.veiculos = 7;
    o.ajustarFrota = frota;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    QVERIFY(s.acionar(QStringLiteral("&Layout de Ação Embarcada ZPT")));
    auto* w = s.janela<frmCadLayoutAcaoEmbarcadaKRX600>();
    // Shown at once, before any reply; the layouts asked first, then the actions.
    QVERIFY(w->isVisible());
    QVERIFY(!filho<QWidget>(w, "cmbVeiculos")->isHidden());
    quadroTeste layouts, acoes;
    QVERIFY(s.aguardarPedido(175, &layouts));
    QVERIFY(s.aguardarPedido(168, &acoes));
    QVERIFY(layouts.ticket != acoes.ticket);
    int posLayouts = -1, posAcoes = -1;
    const QList<quadroTeste> recebidos = s.principal().recebidos();
    for (int i = 0; i < recebidos.size(); ++i) {
        if (recebidos.at(i).codigo == 175)
            posLayouts = i;
        if (recebidos.at(i).codigo == 168)
            posAcoes = i;
    }
    QVERIFY(posLayouts < posAcoes);

    // The combo: models 1, 8, 13 and 22 without classes 107 and 108, by plate.
    QStringList placas;
    for (int i : {0, 1, 2, 4})
        placas << s.conf().getVeiculo(s.frota().veiculos.at(i).veioid).getPlaca();
    std::sort(placas.begin(), placas.end());
    QCOMPARE(textos(filho<QComboBox>(w, "cmbVeiculos")), QStringList{"Selecione"} + placas);

    // The layouts reply makes row 0 current and asks for its detail.
    s.responder(acoes, blocoNomes(kAcoes));
    s.responder(layouts, blocoNomes(kLayouts));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(177, &q));
    QCOMPARE(q.numero(0), quint64(5));
    auto* lista = filho<QListWidget>(w, "lstwLayouts");
    QCOMPARE(textos(lista), (QStringList{"Rota Sul", "Rota Norte"}));
    QCOMPARE(lista->currentRow(), 0);
    QCOMPARE(filho<QLineEdit>(w, "ledtNome")->text(), QStringLiteral("Rota Sul"));
    // After the detail, no action is in both lists.
    s.responder(q, blocoDetalhe(5, {{7, QStringLiteral("Bravo")}, {11, QStringLiteral("Delta")}}));
    auto* dentro = filho<QListWidget>(w, "lstwAcoesEmbarcadas");
    auto* fora = filho<QListWidget>(w, "lstwAcoes");
    ESPERAR_IGUAL(textos(dentro), (QStringList{"Bravo", "Delta"}));
    QCOMPARE(textos(fora), (QStringList{"Alfa", "Charlie", "Echo"}));
    // Logout clears the window and closes it.
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    ESPERAR_VERDADE(!w->isVisible());
    QCOMPARE(lista->count() + dentro->count() + fora->count(), 0);
    QVERIFY(filho<QLineEdit>(w, "ledtNome")->text().isEmpty());
}

void tst_layoutsAcoesEmbarcadas::edicaoESalvar()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    auto* w = a.w;
    auto* dentro = filho<QListWidget>(w, "lstwAcoesEmbarcadas");
    auto* fora = filho<QListWidget>(w, "lstwAcoes");
    QCOMPARE(textos(fora), (QStringList{"Alfa", "Charlie", "Delta", "Echo"}));

    // ">>" with three rows selected moves exactly those; both lists stay sorted.
    selecionar(fora, {"Charlie", "Delta", "Echo"});
    clicar(w, "btnAdicionarAcao");
    QCOMPARE(textos(dentro), (QStringList{"Bravo", "Charlie", "Delta", "Echo"}));
    QCOMPARE(textos(fora), (QStringList{"Alfa"}));
    // "<<" moves them back; selected rows without a current row move nothing.
    selecionar(dentro, {"Charlie", "Delta", "Echo"});
    clicar(w, "btnRemoverAcao");
    QCOMPARE(textos(dentro), (QStringList{"Bravo"}));
    QCOMPARE(textos(fora), (QStringList{"Alfa", "Charlie", "Delta", "Echo"}));
    fora->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
    fora->item(0)->setSelected(true);
    clicar(w, "btnAdicionarAcao");
    QCOMPARE(textos(dentro), (QStringList{"Bravo"}));
    selecionar(fora, {"Alfa"});
    clicar(w, "btnAdicionarAcao");
    QCOMPARE(textos(dentro), (QStringList{"Alfa", "Bravo"}));

    // Save: the question names the row; 173 with the id, the simplified name and the ids in
    // name order, each followed by a blank; then 175.
    filho<QLineEdit>(w, "ledtNome")->setText(QStringLiteral("  Rota   Sul 2 "));
    s.prompts().respostasBotao.enqueue(1); // "&Não"
    clicar(w, "btnSalvar");
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Tem certeza que deseja alterar o layout \"Rota Sul\"?"));
    QCOMPARE(s.prompts().mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    s.prompts().respostasBotao.enqueue(0);
    clicar(w, "btnSalvar");
    quadroTeste q;
    QVERIFY(s.aguardarPedido(173, &q));
    QCOMPARE(q.numero(0), quint64(5));
    QCOMPARE(q.texto(1), QStringLiteral("Rota Sul 2"));
    QCOMPARE(q.texto(2), QStringLiteral("3 7 "));
    QCOMPARE(contar(s, 173), 1); // "&Não" sent nothing
    QVERIFY(s.aguardarPedido(175, &q));
    s.responder(q, blocoNomes({{5, QStringLiteral("Rota Sul 2")}, {6, QStringLiteral("Rota Norte")}}));
    ESPERAR_IGUAL(filho<QListWidget>(w, "lstwLayouts")->item(0)->text(), QStringLiteral("Rota Sul 2"));
    QVERIFY(s.aguardarPedido(177, &q));
    QCOMPARE(q.numero(0), quint64(5));
    s.responder(q, blocoDetalhe(5, {{3, QStringLiteral("Alfa")}, {7, QStringLiteral("Bravo")}}));
    ESPERAR_IGUAL(textos(dentro), (QStringList{"Alfa", "Bravo"}));

    // A layout emptied by "<<" is saved with the empty text.
    selecionar(dentro, {"Alfa", "Bravo"});
    clicar(w, "btnRemoverAcao");
    QCOMPARE(dentro->count(), 0);
    s.prompts().respostasBotao.enqueue(0);
    clicar(w, "btnSalvar");
    QVERIFY(s.aguardarPedido(173, &q));
    QCOMPARE(q.texto(2), QString());
    s.sair();
}

// Ruling: only the detail of the row now current fills the lists; until it arrives Salvar,
// Embarcar, ">>" and "<<" do nothing.
void tst_layoutsAcoesEmbarcadas::detalheDaLinhaAtual()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    auto* w = a.w;
    auto* lista = filho<QListWidget>(w, "lstwLayouts");
    auto* dentro = filho<QListWidget>(w, "lstwAcoesEmbarcadas");
    auto* fora = filho<QListWidget>(w, "lstwAcoes");
    auto* veiculos = filho<QComboBox>(w, "cmbVeiculos");
    quadroTeste antigo, atual;

    lista->setCurrentRow(1);
    QVERIFY(s.aguardarPedido(177, &antigo));
    QCOMPARE(antigo.numero(0), quint64(6));
    QCOMPARE(dentro->count() + fora->count(), 0);
    lista->setCurrentRow(0);
    QVERIFY(s.aguardarPedido(177, &atual));
    QCOMPARE(atual.numero(0), quint64(5));

    // While waiting: nothing is saved, boarded or moved, and no question is asked.
    const int prompts = s.prompts().mensagens.size();
    veiculos->setCurrentIndex(1);
    clicar(w, "btnSalvar");
    clicar(w, "btnEmbarcar");
    clicar(w, "btnAdicionarAcao");
    QCOMPARE(s.prompts().mensagens.size(), prompts);

    // The stale reply (layout 6) leaves the lists empty; the current one fills them.
    s.responder(antigo, blocoDetalhe(6, {{3, QStringLiteral("Alfa")}}));
    s.responder(atual, blocoDetalhe(5, {{9, QStringLiteral("Charlie")}}));
    ESPERAR_IGUAL(textos(dentro), (QStringList{"Charlie"}));
    QCOMPARE(textos(fora), (QStringList{"Alfa", "Bravo", "Delta", "Echo"}));
    // A second reply for the same layout changes nothing either.
    s.janela()->principal()->getLayoutAcaoEmbarcadaDetalheKRX600(w, 5);
    quadroTeste repetido;
    QVERIFY(s.aguardarPedido(177, &repetido));
    s.responder(repetido, blocoDetalhe(5, {{11, QStringLiteral("Delta")}}));
    QVERIFY(sentinela(s));
    QCOMPARE(textos(dentro), (QStringList{"Charlie"}));
    // A save carries the layout as it is shown.
    s.prompts().respostasBotao.enqueue(0);
    clicar(w, "btnSalvar");
    quadroTeste q;
    QVERIFY(s.aguardarPedido(173, &q));
    QCOMPARE(q.texto(2), QStringLiteral("9 "));
    QCOMPARE(contar(s, 173), 1);
    QCOMPARE(contar(s, 222), 0);
    s.sair();
}

void tst_layoutsAcoesEmbarcadas::novoLayout()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    auto* w = a.w;
    GravadorInterface& ui = s.prompts();
    auto* lista = filho<QListWidget>(w, "lstwLayouts");
    auto nomear = [](const char* nome) {
        return [nome](QDialog* d) {
            filho<QLineEdit>(d, "nome")->setText(QString::fromLatin1(nome));
            clicar(d, "btnOk");
            return d->result();
        };
    };

    // "&Cancelar" changes nothing.
    ui.dialogos.clear();
    ui.respostasDialogo.enqueue([](QDialog* d) {
        clicar(d, "btnCancelar");
        return d->result();
    });
    clicar(w, "btnAdicionar");
    QCOMPARE(ui.dialogos.size(), 1);
    QCOMPARE(textos(lista), (QStringList{"Rota Sul", "Rota Norte"}));

    // A blank name brings the dialog back; the accepted name is simplified.
    ui.dialogos.clear();
    ui.respostasDialogo.enqueue(nomear("   "));
    ui.respostasDialogo.enqueue(nomear(""));
    ui.respostasDialogo.enqueue(nomear(" Rota  Leste "));
    clicar(w, "btnAdicionar");
    QCOMPARE(ui.dialogos.size(), 3);
    QCOMPARE(textos(lista).last(), QStringLiteral("Rota Leste"));
    QCOMPARE(lista->currentRow(), 2);
    QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Layouts de Ações Embarcadas - ZPT"));

    // The new row asks for layout 0 and lists every cached action at once.
    quadroTeste q;
    QVERIFY(s.aguardarPedido(177, &q));
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(filho<QListWidget>(w, "lstwAcoes")->count(), kAcoes.size());
    QCOMPARE(filho<QListWidget>(w, "lstwAcoesEmbarcadas")->count(), 0);
    selecionar(filho<QListWidget>(w, "lstwAcoes"), {"Echo"});
    clicar(w, "btnAdicionarAcao");
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnSalvar");
    QVERIFY(s.aguardarPedido(173, &q));
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(q.texto(1), QStringLiteral("Rota Leste"));
    QCOMPARE(q.texto(2), QStringLiteral("12 "));
    s.sair();
}

void tst_layoutsAcoesEmbarcadas::excluir()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    auto* w = a.w;
    auto* lista = filho<QListWidget>(w, "lstwLayouts");
    QCOMPARE(s.conf().getLayoutAcaoEmbarcadaDetalheKRX600(5).size(), 1);

    s.prompts().respostasBotao.enqueue(0);
    clicar(w, "btnExcluir");
    QCOMPARE(s.prompts().mensagens.last().texto,
             QStringLiteral("Tem certeza que deseja excluir o layout de ação embarcada \"Rota Sul\"?"));
    // The cache first, then 174; the list comes back without the layout, its first row current.
    QCOMPARE(s.conf().getLayoutAcaoEmbarcadaKRX600().size(), 1);
    QVERIFY(s.conf().getLayoutAcaoEmbarcadaDetalheKRX600(5).isEmpty());
    quadroTeste q;
    QVERIFY(s.aguardarPedido(174, &q));
    QCOMPARE(q.numero(0), quint64(5));
    QCOMPARE(textos(lista), (QStringList{"Rota Norte"}));
    QCOMPARE(lista->currentRow(), 0);
    QVERIFY(s.aguardarPedido(177, &q));
    QCOMPARE(q.numero(0), quint64(6));

    // The last one: no current row is left; saving then does nothing, boarding asks for a layout.
    s.prompts().respostasBotao.enqueue(0);
    clicar(w, "btnExcluir");
    QVERIFY(s.aguardarPedido(174, &q));
    QCOMPARE(lista->count(), 0);
    const int perguntas = s.prompts().mensagens.size();
    clicar(w, "btnSalvar");
    QCOMPARE(s.prompts().mensagens.size(), perguntas);
    filho<QComboBox>(w, "cmbVeiculos")->setCurrentIndex(1);
    clicar(w, "btnEmbarcar");
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Você deve selecionar um layout e um veículo para embarcar!"));
    QCOMPARE(contar(s, 175), 1);
    s.sair();
}

void tst_layoutsAcoesEmbarcadas::embarque()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    auto* w = a.w;
    GravadorInterface& ui = s.prompts();
    auto* veiculos = filho<QComboBox>(w, "cmbVeiculos");
    const quint32 com224 = a.veiculo(0);
    const quint32 sem224 = a.veiculo(1);
    const QString placa224 = s.conf().getVeiculo(com224).getPlaca();
    quadroTeste q;

    // The missing choices: the box, and no 222.
    clicar(w, "btnEmbarcar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Você deve selecionar um layout e um veículo para embarcar!"));
    QCOMPARE(ui.mensagens.last().titulo, w->windowTitle());

    // The driver rule, one case a row: vehicle, drivers, the box expected (empty: none), and
    // whether 172 follows.
    struct caso
    {
        quint32 veioid;
        QList<quint32> motoristas;
        QString caixa;
        bool embarca;
    };
    const QString pergunta = QStringLiteral("Tem certeza que deseja embarcar \"Rota Sul\" no veículo \"%1\"?");
    const QList<caso> casos{
        {com224, {}, QStringLiteral("Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista."), false},
        {com224, {4}, pergunta.arg(placa224), true},
        {sem224, {}, pergunta.arg(s.conf().getVeiculo(sem224).getPlaca()), true},
    };
    for (const caso& c : casos) {
        veiculos->setCurrentIndex(veiculos->findData(c.veioid));
        const int antes = ui.mensagens.size();
        const int embarques = contar(s, 172);
        ui.respostasBotao.enqueue(0);
        clicar(w, "btnEmbarcar");
        QVERIFY(s.aguardarPedido(222, &q));
        QCOMPARE(q.numero(0), quint64(c.veioid));
        s.responder(q, macrosRb72Teste::blocoMotoristas(c.motoristas));
        ESPERAR_IGUAL(ui.mensagens.size(), antes + 1);
        QCOMPARE(ui.mensagens.last().texto, c.caixa);
        // The box opened after the reader had unwound.
        QCOMPARE(ui.leiturasNaAbertura.last(), 0);
        if (c.embarca) {
            QVERIFY(s.aguardarPedido(172, &q));
            QCOMPARE(q.numero(0), quint64(c.veioid));
            QCOMPARE(q.numero(1), quint64(5));
            QCOMPARE(veiculos->currentIndex(), 0);
        } else {
            QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Atenção"));
            QCOMPARE(contar(s, 172), embarques);
            ui.respostasBotao.clear();
        }
    }

    // The vehicle changed before the reply: dropped, no box. A 222 of another requester: nothing.
    veiculos->setCurrentIndex(veiculos->findData(sem224));
    clicar(w, "btnEmbarcar");
    QVERIFY(s.aguardarPedido(222, &q));
    veiculos->setCurrentIndex(veiculos->findData(com224));
    const int antes = ui.mensagens.size();
    s.responder(q, macrosRb72Teste::blocoMotoristas({4}));
    QObject outro;
    s.janela()->principal()->getMotoristasEmbarcados(&outro, com224);
    QVERIFY(s.aguardarPedido(222, &q));
    s.responder(q, macrosRb72Teste::blocoMotoristas({4}));
    QVERIFY(sentinela(s));
    QCOMPARE(ui.mensagens.size(), antes);
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnDesembarcar");
    QCOMPARE(ui.mensagens.size(), antes + 1);
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja remover esta ação embarcada?"));
    QVERIFY(s.aguardarPedido(171, &q));
    QCOMPARE(q.numero(0), quint64(com224));
    QCOMPARE(veiculos->currentIndex(), 0);
    // Unboarding on "Selecione": the notice only.
    clicar(w, "btnDesembarcar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Você deve selecionar um veículo para desembarcar!"));
    QCOMPARE(contar(s, 171), 1);

    // An empty layout: the box, and no 222.
    filho<QListWidget>(w, "lstwLayouts")->setCurrentRow(1);
    QVERIFY(s.aguardarPedido(177, &q));
    s.responder(q, blocoDetalhe(6, {}));
    ESPERAR_IGUAL(filho<QListWidget>(w, "lstwAcoes")->count(), kAcoes.size());
    veiculos->setCurrentIndex(1);
    const int pedidos = contar(s, 222);
    clicar(w, "btnEmbarcar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("O layout deve conter pelo menos uma ação embarcada!"));
    QCOMPARE(contar(s, 222), pedidos);
    s.sair();
}

// Ruling: boarding sends what was asked, whatever row a reload made current during the question.
void tst_layoutsAcoesEmbarcadas::embarqueDuranteRecarga()
{
    sessaoTeste::opcoes o;
    o.roteiro = true;
    sessao a = abrir(o);
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    auto* w = a.w;
    auto& ui = static_cast<InterfaceRoteiro&>(s.prompts());
    auto* lista = filho<QListWidget>(w, "lstwLayouts");
    auto* veiculos = filho<QComboBox>(w, "cmbVeiculos");
    const quint32 sem224 = a.veiculo(1);
    lista->setCurrentRow(1);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(177, &q));
    s.responder(q, blocoDetalhe(6, {{3, QStringLiteral("Alfa")}}));
    ESPERAR_IGUAL(textos(filho<QListWidget>(w, "lstwAcoesEmbarcadas")), QStringList{"Alfa"});
    veiculos->setCurrentIndex(veiculos->findData(sem224));
    clicar(w, "btnEmbarcar");
    QVERIFY(s.aguardarPedido(222, &q));
    // While the question is open, a layouts reply reloads the list: row 0 (layout 5) is current.
    bool recarregou = false;
    ui.durante = [&] {
        s.janela()->principal()->getLayoutAcaoEmbarcadaKRX600(w);
        quadroTeste l;
        if (s.aguardarPedido(175, &l)) {
            s.responder(l, blocoNomes(kLayouts));
            recarregou = true;
        }
    };
    ui.ate = [&] { return recarregou && lista->currentRow() == 0; };
    ui.respostasBotao.enqueue(0);
    s.responder(q, macrosRb72Teste::blocoMotoristas({}));
    QVERIFY(s.aguardarPedido(172, &q));
    QVERIFY(ui.esperou);
    QCOMPARE(ui.mensagens.last().texto,
             QStringLiteral("Tem certeza que deseja embarcar \"Rota Norte\" no veículo \"%1\"?")
                 .arg(s.conf().getVeiculo(sem224).getPlaca()));
    QCOMPARE(q.numero(0), quint64(sem224));
    QCOMPARE(q.numero(1), quint64(6));
    QCOMPARE(lista->currentRow(), 0);
    ui.ate = nullptr;
    s.sair();
}

void tst_layoutsAcoesEmbarcadas::relatorio()
{
    sessaoTeste::opcoes o;
    o.veiculos = 7;
    o.ajustarFrota = frota;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    acionadorComandos acionador(s);
    const quint32 v0 = s.frota().veiculos.at(0).veioid;
    const quint32 v1 = s.frota().veiculos.at(1).veioid;
    auto* r = s.janela<frmRelatorioAcaoEmbarcadaZpt>();
    QVERIFY(r);
    GravadorInterface& ui = s.prompts();

    // The vehicle menu's entry sends 176 for the row's vehicle.
    QVERIFY(acionador.escolher(v0, QStringLiteral("actRelatorioAcaoEmbarcadaZpt")));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(176, &q));
    QCOMPARE(q.numero(0), quint64(v0));
    // The current row moves to another vehicle before the reply: the report keeps the asked one.
    selecionarLinha(s, v1);
    QCOMPARE(s.janela()->tabela()->getVeioidSelecionado(), v1);
    s.responder(q, blocoAtual('E', QStringLiteral("01/02/2026"),
                              {{21, QStringLiteral("Porta aberta")}, {22, QStringLiteral("Velocidade")}}));
    ESPERAR_VERDADE(r->isVisible());
    auto* lista = filho<QListWidget>(r, "lstwAcoesEmbarcadas");
    QCOMPARE(textos(lista), (QStringList{"Porta aberta", "Velocidade"}));
    QCOMPARE(lista->item(0)->data(Qt::UserRole).toString(), QStringLiteral("21"));
    QCOMPARE(r->getVeioid(), v0);
    QCOMPARE(r->windowTitle(), QStringLiteral("Relatório de Ações Embarcadas - ZPT"));

    // Ok without a row: the box without a parent, nothing sent.
    lista->setCurrentRow(-1);
    clicar(r, "btnOk");
    QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Relatório de ação embarcada ZPT"));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("é necessário selecionar uma ação embarcada."));
    QCOMPARE(ui.pais.last(), nullptr);
    QCOMPARE(contar(s, 170), 0);

    // Ok: 170 for the kept vehicle and the action. A refusal opens nothing.
    lista->setCurrentRow(1);
    clicar(r, "btnOk");
    QVERIFY(s.aguardarPedido(170, &q));
    QCOMPARE(q.numero(0), quint64(v0));
    QCOMPARE(q.numero(1), quint64(22));
    const int dialogos = ui.dialogos.size();
    s.prompts().respostas.enqueue(QMessageBox::Ok);
    s.recusar(q, QStringLiteral("sem dados"));
    ESPERAR_IGUAL(ui.mensagens.last().texto, QStringLiteral("sem dados"));
    QCOMPARE(ui.dialogos.size(), dialogos);

    // Two viewers one after the other: the size of the last one closed is kept and written.
    QList<QSize> tamanhos{QSize(510, 410), QSize(520, 420)};
    QSize inicial;
    for (const QSize& t : tamanhos)
        ui.respostasDialogo.enqueue([t, &inicial](QDialog* d) {
            if (!inicial.isValid())
                inicial = d->size();
            d->resize(t);
            return int(QDialog::Rejected);
        });
    clicar(r, "btnOk");
    clicar(r, "btnOk");
    quadroTeste q1, q2;
    QVERIFY(s.aguardarPedido(170, &q1));
    QVERIFY(s.aguardarPedido(170, &q2));
    s.responder(q1, P::bloco({P::latin1(0, QStringLiteral("<p>um</p>"))}));
    s.responder(q2, P::bloco({P::latin1(0, QStringLiteral("<p>dois</p>"))}));
    ESPERAR_IGUAL(ui.dialogos.size(), dialogos + 2);
    QCOMPARE(inicial, QSize(300, 200));
    QCOMPARE(s.conf().getTamanhoJanRelUltimosComandos(), QSize(520, 420));
    s.janela()->writeSettings();
    {
        QSettings armazenamento(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                                QStringLiteral("vendaral"));
        QCOMPARE(armazenamento.value(QStringLiteral("janRelUltimosComandos/size")).toSize(), QSize(520, 420));
    }

    // A 170 of another requester opens nothing.
    QObject outro;
    s.janela()->principal()->getAcaoEmbarcadaAtualKRX600(&outro, v0, 21);
    QVERIFY(s.aguardarPedido(170, &q));
    s.responder(q, P::bloco({P::latin1(0, QStringLiteral("<p>outro</p>"))}));
    QVERIFY(sentinela(s));
    QCOMPARE(ui.dialogos.size(), dialogos + 2);
    // close() empties the window.
    r->close();
    QVERIFY(!r->isVisible());
    QCOMPARE(lista->count(), 0);
    QCOMPARE(r->getVeioid(), 0u);
    QCOMPARE(ui.dialogos.size(), dialogos + 2);
    s.sair();
}

void tst_layoutsAcoesEmbarcadas::relatorioStatus_data()
{
    QTest::addColumn<char>("status");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("cor");
    QTest::newRow("C") << 'C' << "01/02/2026"
                       << "Falha no embarque/desembarque. Por favor, realize a operação novamente." << "red";
    QTest::newRow("E") << 'E' << "01/02/2026" << "Executado em 01/02/2026" << "green";
    QTest::newRow("E sem data") << 'E' << "" << "Executado em " << "green";
    QTest::newRow("P") << 'P' << "03/04/2026 10:00" << "Pendente desde 03/04/2026 10:00" << "";
    QTest::newRow("N") << 'N' << "01/02/2026" << "Não há dados disponíveis sobre o status do último embarque" << "";
    QTest::newRow("x") << 'x' << "01/02/2026" << "Não há dados disponíveis sobre o status do último embarque" << "";
    QTest::newRow("marcação na data") << 'P' << "<b>x</b>" << "Pendente desde <b>x</b>" << "";
}

void tst_layoutsAcoesEmbarcadas::relatorioStatus()
{
    QFETCH(char, status);
    QFETCH(QString, data);
    QFETCH(QString, texto);
    QFETCH(QString, cor);
    frmRelatorioAcaoEmbarcadaZpt r(nullptr, nullptr);
    r.setStatusEmbarque(status, data);
    auto* rotulo = filho<QLabel>(&r, "lblStatusEmbarqueAcoesZPT");
    QCOMPARE(rotulo->textFormat(), Qt::RichText);
    QTextDocument d;
    d.setHtml(rotulo->text());
    QCOMPARE(d.toPlainText(), texto);
    QCOMPARE(rotulo->text().contains(QStringLiteral("color='%1'").arg(cor)), !cor.isEmpty());
    QVERIFY(!rotulo->text().contains(QLatin1String("<b>")));
}

// The server's HTML names a FIFO, a device, a table background and a style sheet: the viewer
// opens at once, after the reply's handler, and holds no image but the blank one.
void tst_layoutsAcoesEmbarcadas::visorSemRecursos()
{
    QTemporaryDir pasta;
    const QString fifo = pasta.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString url = QUrl::fromLocalFile(fifo).toString();
    const QString html = QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body>"
                                        "<p>Descrição</p><img src=\"%1\"><img src=\"file:///dev/zero\"><img src=\"fifo\">"
                                        "<table background=\"%1\"><tr><td background=\"%1\">x</td></tr></table>"
                                        "</body></html>")
                             .arg(url);

    sessaoTeste::opcoes o;
    o.veiculos = 7;
    o.ajustarFrota = frota;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    auto* r = s.janela<frmRelatorioAcaoEmbarcadaZpt>();
    r->setVeioid(s.frota().veiculos.at(0).veioid);
    r->setAcoesEmbarcadas({{QStringLiteral("x"), QStringLiteral("21"), QStringLiteral("Porta")}});
    filho<QListWidget>(r, "lstwAcoesEmbarcadas")->setCurrentRow(0);
    GravadorInterface& ui = s.prompts();
    QString semImagem;
    QString textoVisto;
    bool somenteLeitura = false;
    QString titulo;
    int erroCano = 0;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        titulo = d->windowTitle();
        auto* edit = filho<QTextEdit>(d, "txtDescricao");
        somenteLeitura = edit->isReadOnly();
        QTextDocument* doc = edit->document();
        if (!qobject_cast<documentoSemRecursos*>(doc))
            semImagem = QStringLiteral("documento comum");
        d->resize(600, 400);
        d->show();
        doc->documentLayout()->documentSize();
        QCoreApplication::processEvents();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat())
                    continue;
                const QVariant v = doc->resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
                if (v.value<QImage>() != documentoSemRecursos::imagemVazia())
                    semImagem = f.toImageFormat().name();
            }
        textoVisto = doc->toPlainText();
        // Laid out and shown, the viewer holds no reader on the pipe.
        erroCano = testsupport::erroEscritaSemEspera(fifo);
        return int(QDialog::Rejected);
    });
    const int dialogosAntes = ui.dialogos.size();
    const qint64 lidosAntes = testsupport::bytesLidos();
    clicar(r, "btnOk");
    quadroTeste q;
    QVERIFY(s.aguardarPedido(170, &q));
    const vigiaLaco laco;
    s.responder(q, P::bloco({P::latin1(0, html)}));
    ESPERAR_IGUAL(ui.dialogos.size(), dialogosAntes + 1);
    // Nothing was read and nothing waited: a viewer that reads the pipe never opens, one that
    // reads the device runs through memory, one that waits on the pipe holds the event loop
    // (bench_espera_conexao times a viewer's opening).
    QVERIFY2(laco.semParada(), qPrintable(QString::number(laco.maiorIntervalo())));
    const qint64 lidos = testsupport::bytesLidos() - lidosAntes;
    QVERIFY2(lidos < 16 * 1024 * 1024, qPrintable(QString::number(lidos)));
    QCOMPARE(erroCano, ENXIO);
    QCOMPARE(ui.leiturasNaAbertura.last(), 0);
    QVERIFY(somenteLeitura);
    QVERIFY2(semImagem.isEmpty(), qPrintable(semImagem));
    QVERIFY(textoVisto.contains(QStringLiteral("Descrição")));
    QCOMPARE(titulo, QStringLiteral("Relatório de ação embarcada ZPT"));
    s.sair();
}

QTEST_MAIN(tst_layoutsAcoesEmbarcadas)
#include "tst_layouts_acoes_embarcadas.moc"
