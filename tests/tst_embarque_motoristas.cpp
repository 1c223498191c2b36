// Boarding drivers onto many vehicles through the real main window logged in to the scripted
// central: opening, rights and the wait box, the client/plate/driver coupling, the driver filters
// as one table at a fixed day, the four commands with the per-ticket operations, the results and
// the report button.
#include "cargateste.h"
#include "cliconf.h"
#include "frmembarquemultiplosmotoristas.h"
#include "frmmain.h"
#include "frotateste.h"
#include "macrosrb72teste.h"
#include "protocoloteste.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using P = protocoloTeste;
using M = frmEmbarqueMultiplosMotoristas;

namespace {

const QString kM0 = QStringLiteral("- Comando enviado com sucesso.");
const QString kM1 = QStringLiteral("- Existem motoristas que não puderam ser removidos");
const QString kM2 = QStringLiteral("- Falha no embarque para o(s) veículo(s)");

struct motoristaTeste
{
    quint32 id;
    const char* nome;
    const char* carteira;
    const char* admissao;
    const char* tipo;
    const char* filial;
    quint32 cliente;
    const char* oculto;
};

const motoristaTeste kMotoristas[] = {
    {11, "Ana Souza", "AB", "2020-01-10", "Agregado", "Matriz", 2, ""},
    {12, "Bruno Lima", "C", "2021-03-01", "Terceiro", "Filial Sul", 3, ""},
    {13, "Carla Dias", "E", "2019-07-15", "Funcionario", "Matriz", 1, ""},
    {14, "Oculto", "E", "2019-07-15", "Funcionario", "Matriz", 2, "x"},
    {15, "Davi Rocha", "D", "", "Agregado", "Filial Sul", 3, ""},
};

QByteArray blocoMotoristas()
{
    QList<QByteArray> registros;
    for (const motoristaTeste& m : kMotoristas)
        registros << P::bloco({P::u32(0, m.id), P::latin1(1, QString::fromUtf8(m.nome)),
                               P::latin1(2, QString::fromLatin1(m.carteira)), P::latin1(3, QString::fromLatin1(m.admissao)),
                               P::latin1(4, QString::fromLatin1(m.tipo)), P::latin1(5, QString()),
                               P::latin1(6, QString::fromLatin1(m.filial)), P::u32(7, m.cliente),
                               P::u32(8, 1000 + m.id), P::u8(9, 0), P::latin1(10, QString::fromLatin1(m.oculto)),
                               P::latin1(11, QString()), P::latin1(12, QString())});
    return cargaTeste::blocoArrays(registros);
}

QList<quint32> idsDoQuadro(const quadroTeste& q)
{
    QList<quint32> ids;
    QList<QList<parametroTeste>> registros;
    const parametroTeste* p = q.parametro(1);
    if (!p || !P::lerArray(p->valor, &registros))
        return ids;
    for (const QList<parametroTeste>& r : registros)
        for (const parametroTeste& c : r)
            if (c.id == 0)
                ids << quint32(c.numero());
    return ids;
}

template <class T>
T* campo(QObject* janela, const char* nome)
{
    return janela->findChild<T*>(QLatin1String(nome));
}

QStringList coluna(const QTableWidget* t, int c)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << (t->item(i, c) ? t->item(i, c)->text() : QString());
    return r;
}

QStringList itens(const QComboBox* c)
{
    QStringList r;
    for (int i = 1; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

void ativar(QComboBox* c, const QString& texto)
{
    const int i = texto.isEmpty() ? 0 : c->findText(texto);
    QVERIFY(i >= 0);
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void selecionar(QTableWidget* t, const QStringList& textosColuna1)
{
    t->clearSelection();
    for (int i = 0; i < t->rowCount(); ++i)
        if (textosColuna1.contains(t->item(i, 1)->text()))
            t->selectionModel()->select(t->model()->index(i, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class tst_embarque_motoristas : public QObject
{
    Q_OBJECT
    std::unique_ptr<sessaoTeste> s;
    M* j = nullptr;

    // Opens the window and answers its driver list.
    bool abrir();
    QTableWidget* motoristas() const { return campo<QTableWidget>(j, "tbwMotoristas"); }
    QTableWidget* placas() const { return campo<QTableWidget>(j, "tbwPlaca"); }
    QString rotulo() const { return campo<QLabel>(j, "label_alert")->text(); }
    void clicar(const char* botao, int resposta = 0)
    {
        s->prompts().respostasBotao.enqueue(resposta);
        campo<QPushButton>(j, botao)->click();
    }
    int contar(quint16 codigo) const
    {
        int n = 0;
        for (const quadroTeste& q : s->principal().recebidos())
            n += q.tipo == 'C' && q.codigo == codigo ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void abertura();
    void esperaPelaLista();
    void acoplamento();
    void cliqueNaoRola_data();
    void cliqueNaoRola();
    void filtros_data();
    void filtros();
    void comandos();
    void operacoesPorTicket();
    void resultados();
    void naoEnviado();
    void prazoNoMeioDeUmQuadro();
    void perdaSobAEspera();
    void saida();
};

void tst_embarque_motoristas::initTestCase()
{
    qRegisterMetaType<uint32_t>("uint32_t");
    sessaoTeste::opcoes o;
    o.veiculos = 1;
    o.ajustarFrota = [](frotaTeste::frota& f) {
        // The cache gives the clients in the order of their names' characters.
        f.clientes = {{2, QStringLiteral("Alfa Transportes")}, {3, QStringLiteral("Beta Cargas")},
                      {4, QStringLiteral("Cargas Paraná 18")},  {5, QStringLiteral("Cargas Paraná 2")},
                      {6, QStringLiteral("cargas Paraná 3")},   {7, QStringLiteral("Cargas Paraná 20")}};
        f.veiculos.clear();
        f.posicoes.clear();
        f.ocorrencias.clear();
        const struct
        {
            quint32 id, cliente;
            const char* placa;
            quint8 modelo;
        } kVeiculos[] = {{201, 2, "ALF0001", 1}, {202, 2, "ALF0002", 8},  {203, 2, "ALF0003", 0},
                         {204, 3, "BET0004", 13}, {205, 3, "BET0005", 15}, {206, 3, "BET0006", 22},
                         {207, 3, "BET0007", 18}, {208, 2, "ALF0008", 5}};
        for (const auto& k : kVeiculos) {
            cargaTeste::veiculo v = cargaTeste::veiculoN(int(k.id));
            v.veioid = k.id;
            v.clioid = k.cliente;
            v.placa = QString::fromLatin1(k.placa);
            v.modelo = k.modelo;
            v.classe = 0;
            f.veiculos << v;
            cargaTeste::posicao p = cargaTeste::posicaoN(int(k.id));
            p.veioid = k.id;
            f.posicoes << p;
        }
    };
    s = std::make_unique<sessaoTeste>(o);
    QVERIFY(s->logar());
    // From here on the window's own driver lists are answered by the tests.
    s->principal().roteiro('C', 317, {});
    j = s->janela<M>();
    QVERIFY(j);
}

void tst_embarque_motoristas::cleanupTestCase() { s.reset(); }

bool tst_embarque_motoristas::abrir()
{
    s->principal().limparRecebidos();
    s->prompts().mensagens.clear();
    s->prompts().respostasBotao.clear();
    if (!s->acionar(QStringLiteral("Embarque de Motoristas")))
        return false;
    quadroTeste q;
    if (!s->aguardarPedido(317, &q))
        return false;
    s->responder(q, blocoMotoristas());
    return testsupport::esperarAte([this] { return !j->aguardandoLista(); }) && motoristas()->rowCount() == 4;
}

void tst_embarque_motoristas::abertura()
{
    // Without the window right: the box, no request, no window.
    j->hide();
    s->principal().limparRecebidos();
    s->conf().setPermVisualizacao(~0ULL & ~0x4000ULL);
    QVERIFY(s->acionar(QStringLiteral("Embarque de Motoristas")));
    s->conf().setPermVisualizacao(~0ULL);
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
    QCOMPARE(s->prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
    QVERIFY(!j->isVisible());
    QCOMPARE(contar(317), 0);

    QVERIFY(abrir());
    QVERIFY(j->isVisible());
    QCOMPARE(j->windowTitle(), QStringLiteral("Embarque de Motoristas"));
    // The hidden-text row never appears; only the six device models are offered.
    QVERIFY(!coluna(motoristas(), 1).contains(QStringLiteral("Oculto")));
    QCOMPARE(itens(campo<QComboBox>(j, "cbPlaca")),
             QStringList({"ALF0001", "ALF0002", "BET0004", "BET0005", "BET0006", "BET0007"}));
    QCOMPARE(placas()->rowCount(), 0); // no client chosen
    QVERIFY(rotulo().isEmpty());
    QVERIFY(motoristas()->isColumnHidden(0) && motoristas()->isColumnHidden(8) && placas()->isColumnHidden(0));
    QVERIFY(campo<QPushButton>(j, "btnEmbarcarAdicionando")->isVisible());

    // A configuration-mode login looks at drivers but does not board.
    s->conf().setLoginAdministrador(true);
    QVERIFY(abrir());
    s->conf().setLoginAdministrador(false);
    for (const char* nome : {"groupBoxPlaca", "tbwPlaca", "btnEmbarcarAdicionando", "btnEmbarcarSubistituindo",
                             "btnDesembarcarMotoristaSel", "btnDesembarcarTodos"})
        QVERIFY2(campo<QWidget>(j, nome)->isHidden(), nome);
    QVERIFY(abrir());
    QVERIFY(campo<QWidget>(j, "tbwPlaca")->isVisible());
}

void tst_embarque_motoristas::esperaPelaLista()
{
    // Released by a refusal of its own ticket; another requester's reply leaves it waiting.
    s->principal().limparRecebidos();
    QVERIFY(s->acionar(QStringLiteral("Embarque de Motoristas")));
    quadroTeste q;
    QVERIFY(s->aguardarPedido(317, &q));
    QVERIFY(j->aguardandoLista());
    s->principal().enviarQuadro('A', 317, quint16(q.ticket + 100), blocoMotoristas());
    s->recusar(q, QStringLiteral("ocupado"));
    ESPERAR_VERDADE(!j->aguardandoLista());

    // The deadline gives up with its box.
    s->prompts().mensagens.clear();
    j->setPrazoLista(50);
    QVERIFY(s->acionar(QStringLiteral("Embarque de Motoristas")));
    QVERIFY(s->aguardarPedido(317, &q));
    ESPERAR_VERDADE(!j->aguardandoLista());
    // The box waits for the readers, behind the refusal's box above.
    ESPERAR_VERDADE(!s->prompts().mensagens.isEmpty()
                    && s->prompts().mensagens.last().texto == QStringLiteral("Lista de motoristas não recebida."));
    j->setPrazoLista(30000);
}

void tst_embarque_motoristas::acoplamento()
{
    QVERIFY(abrir());
    auto* clientes = campo<QComboBox>(j, "cbCliente");
    auto* cbPlaca = campo<QComboBox>(j, "cbPlaca");
    // Numbers by their value, case aside.
    QCOMPARE(itens(clientes), QStringList({"Alfa Transportes", "Beta Cargas", "Cargas Paraná 2", "cargas Paraná 3",
                                           "Cargas Paraná 18", "Cargas Paraná 20"}));
    QCOMPARE(motoristas()->selectionMode(), QAbstractItemView::SingleSelection);

    // A driver click chooses the driver's client; client-1 drivers come under every client.
    const int linhaBruno = coluna(motoristas(), 1).indexOf(QStringLiteral("Bruno Lima"));
    emit motoristas()->clicked(motoristas()->model()->index(linhaBruno, 1));
    QCOMPARE(clientes->currentText(), QStringLiteral("Beta Cargas"));
    QCOMPARE(coluna(motoristas(), 1), QStringList({"Bruno Lima", "Carla Dias", "Davi Rocha"}));
    QCOMPARE(coluna(motoristas(), 7).first(), QStringLiteral("Beta Cargas"));
    QCOMPARE(coluna(placas(), 1), QStringList({"BET0004", "BET0005", "BET0006", "BET0007"}));
    QCOMPARE(motoristas()->selectionMode(), QAbstractItemView::MultiSelection);
    // With a client, a click changes nothing else.
    emit motoristas()->clicked(motoristas()->model()->index(1, 1));
    QCOMPARE(clientes->currentText(), QStringLiteral("Beta Cargas"));

    // With a client, a plate shows that one vehicle; "Selecione..." the client's again.
    ativar(cbPlaca, QStringLiteral("BET0006"));
    QCOMPARE(coluna(placas(), 1), QStringList({"BET0006"}));
    ativar(cbPlaca, QString());
    QCOMPARE(placas()->rowCount(), 4);

    // Back to no client: all drivers, single selection, no vehicle; a plate chooses its client.
    ativar(clientes, QString());
    QCOMPARE(motoristas()->rowCount(), 4);
    QCOMPARE(placas()->rowCount(), 0);
    QCOMPARE(motoristas()->selectionMode(), QAbstractItemView::SingleSelection);
    ativar(cbPlaca, QStringLiteral("ALF0002"));
    QCOMPARE(clientes->currentText(), QStringLiteral("Alfa Transportes"));
    QCOMPARE(itens(cbPlaca), QStringList({"ALF0001", "ALF0002"}));
    QCOMPARE(coluna(motoristas(), 1), QStringList({"Ana Souza", "Carla Dias"}));

    // Search and clear work on the chosen client's drivers.
    campo<QLineEdit>(j, "edtNome")->setText(QStringLiteral("  CARLA "));
    campo<QToolButton>(j, "btnPesquisar")->click();
    QCOMPARE(coluna(motoristas(), 1), QStringList({"Carla Dias"}));
    campo<QToolButton>(j, "btnLimpar")->click();
    QCOMPARE(coluna(motoristas(), 1), QStringList({"Ana Souza", "Carla Dias"}));
    QVERIFY(campo<QLineEdit>(j, "edtNome")->text().isEmpty());
}

void tst_embarque_motoristas::cliqueNaoRola_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::newRow("veículos") << "tbwPlaca";
    QTest::newRow("motoristas") << "tbwMotoristas";
}

// A row half in view, clicked, is chosen where it stands: the list does not move under the
// pointer. The keyboard still brings its current row into view.
void tst_embarque_motoristas::cliqueNaoRola()
{
    QFETCH(QString, tabela);
    QVERIFY(abrir());
    ativar(campo<QComboBox>(j, "cbCliente"), QStringLiteral("Beta Cargas"));
    auto* t = campo<QTableWidget>(j, qPrintable(tabela));
    QVERIFY(t->rowCount() >= 3);
    // Rows of two thirds of the view: the second one is cut by the bottom edge.
    const int altura = t->viewport()->height() * 2 / 3;
    for (int i = 0; i < t->rowCount(); ++i)
        t->setRowHeight(i, altura);
    QCOMPARE(t->verticalScrollBar()->value(), 0);
    const QPoint ponto(t->columnViewportPosition(1) + 5, t->rowViewportPosition(1) + altura / 4);
    QVERIFY(ponto.y() < t->viewport()->height());
    QCOMPARE(t->indexAt(ponto).row(), 1);
    // A person's click: the pointer slides into the next cell of the row before the button is up.
    QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
    const QPoint deslizado(t->columnViewportPosition(2) + 3, ponto.y());
    QMouseEvent movimento(QEvent::MouseMove, deslizado, t->viewport()->mapToGlobal(deslizado), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &movimento);
    QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::NoModifier, deslizado);
    QVERIFY(t->selectionModel()->isRowSelected(1, QModelIndex()));
    QCOMPARE(t->verticalScrollBar()->value(), 0);
    QCOMPARE(t->indexAt(ponto).row(), 1);
    t->setFocus();
    QTest::keyClick(t, Qt::Key_Down);
    QCOMPARE(t->currentIndex().row(), 2);
    QVERIFY(t->verticalScrollBar()->value() > 0);
}

void tst_embarque_motoristas::filtros_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("carteira");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("filial");
    QTest::addColumn<QString>("esperados");
    const QString n;
    // Today is 31 May 2025; the rows are built in filtros().
    QTest::newRow("nome sem caixa") << QStringLiteral("ana") << n << 0 << n << n << QStringLiteral("1 9");
    QTest::newRow("filial por parte") << n << n << 0 << n << QStringLiteral("SUL") << QStringLiteral("2");
    QTest::newRow("carteira exata") << n << QStringLiteral("A") << 0 << n << n << QStringLiteral("1");
    QTest::newRow("tipo exato") << n << n << 0 << QStringLiteral("Agregado") << n << QStringLiteral("2 9");
    QTest::newRow("3 Meses: três meses exatos, fim de fevereiro") << n << n << 1 << n << n << QStringLiteral("3 4");
    QTest::newRow("6 Meses: também os três meses exatos") << n << n << 2 << n << n << QStringLiteral("4 5");
    QTest::newRow("5 anos: ambos os extremos") << n << n << 11 << n << n << QStringLiteral("6 7");
    QTest::newRow("mais de 5 anos: cinco anos exatos e data ilegível") << n << n << 12 << n << n
                                                                       << QStringLiteral("6 8 9");
    QTest::newRow("conjunção") << QStringLiteral("a") << n << 12 << QStringLiteral("Agregado") << n
                               << QStringLiteral("9");
}

void tst_embarque_motoristas::filtros()
{
    QFETCH(QString, nome);
    QFETCH(QString, carteira);
    QFETCH(int, tempo);
    QFETCH(QString, tipo);
    QFETCH(QString, filial);
    QFETCH(QString, esperados);
    auto linha = [](const char* id, const char* nome, const char* carteira, const char* data, const char* tipo,
                    const char* filial) {
        return QStringList{QString::fromLatin1(id), QString::fromUtf8(nome), QString::fromLatin1(carteira),
                           QString::fromLatin1(data), QString::fromLatin1(tipo), QString(),
                           QString::fromUtf8(filial), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("0"),
                           QString(), QString(), QString()};
    };
    const QList<QStringList> linhas = {
        linha("1", "Ana", "A", "2024-01-01", "Terceiro", "Matriz"),
        linha("2", "Bruno", "AB ", "2024-01-01", "Agregado ", "Filial Sul"),
        linha("3", "Caio", "B", "2025-05-31", "Terceiro", "Matriz"),
        linha("4", "Dora", "B", "2025-02-28", "Terceiro", "Matriz"), // exactly three months (end of February)
        linha("5", "Edu", "B", "2024-11-30", "Terceiro", "Matriz"),  // exactly six months
        linha("6", "Fabi", "B", "2020-05-31", "Terceiro", "Matriz"), // exactly five years
        linha("7", "Gil", "B", "2020-06-01", "Terceiro", "Matriz"),  // a day less than five years
        linha("8", "Hugo", "B", "2019-01-01", "Terceiro", "Matriz"),
        linha("9", "Mariana", "B", "31/12/2019", "Agregado", "Matriz"), // unparsable
    };
    M::filtrosMotorista f;
    f.nome = nome;
    f.carteira = carteira;
    f.tempoContratacao = tempo;
    f.tipo = tipo;
    f.filial = filial;
    QStringList ids;
    for (const QStringList& l : M::aplicarFiltros(linhas, f, QDate(2025, 5, 31)))
        ids << l.first();
    QCOMPARE(ids.join(QLatin1Char(' ')), esperados);
}

void tst_embarque_motoristas::comandos()
{
    QVERIFY(abrir());
    ativar(campo<QComboBox>(j, "cbCliente"), QStringLiteral("Alfa Transportes"));
    GravadorInterface& g = s->prompts();

    // Empty selections: their warnings and nothing sent.
    const struct
    {
        const char* botao;
        const char* aviso;
    } kVazios[] = {{"btnEmbarcarAdicionando", "Selecione pelo menos um motorista e um veículo para embarcar!"},
                   {"btnEmbarcarSubistituindo", "Selecione pelo menos um motorista e um veículo para embarcar!"},
                   {"btnDesembarcarMotoristaSel", "Selecione pelo menos um motorista e um veículo para desembarcar!"},
                   {"btnDesembarcarTodos", "Selecione pelo menos um veículo para desembarcar!"}};
    selecionar(motoristas(), {QStringLiteral("Ana Souza")});
    for (const auto& v : kVazios) {
        g.mensagens.clear();
        campo<QPushButton>(j, v.botao)->click();
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.first().texto, QString::fromUtf8(v.aviso));
    }

    // "&Não" sends nothing.
    selecionar(placas(), {QStringLiteral("ALF0001"), QStringLiteral("ALF0002")});
    clicar("btnEmbarcarAdicionando", 1);
    clicar("btnEmbarcarSubistituindo", 1);
    clicar("btnDesembarcarTodos", 1);
    QCOMPARE(contar(222) + contar(180) + contar(181), 0);

    // Adding: one 222 per vehicle, then a 180 per reply: held drivers kept once, new ones appended.
    selecionar(motoristas(), {QStringLiteral("Ana Souza"), QStringLiteral("Carla Dias")});
    clicar("btnEmbarcarAdicionando");
    quadroTeste a, b, q;
    QVERIFY(s->aguardarPedido(222, &a));
    QVERIFY(s->aguardarPedido(222, &b));
    QCOMPARE(QList<quint64>({a.numero(0), b.numero(0)}), QList<quint64>({201, 202}));
    s->responder(b, macrosRb72Teste::blocoMotoristas({13, 40}));
    QVERIFY(s->aguardarPedido(180, &q));
    QCOMPARE(q.numero(0), 202u);
    QCOMPARE(idsDoQuadro(q), QList<quint32>({13, 40, 11}));
    s->responder(a, macrosRb72Teste::blocoMotoristas({}));
    QVERIFY(s->aguardarPedido(180, &q));
    QCOMPARE(q.numero(0), 201u);
    QCOMPARE(idsDoQuadro(q), QList<quint32>({11, 13}));

    // The same boarding again, in another order: refused after the question.
    g.mensagens.clear();
    selecionar(placas(), {QStringLiteral("ALF0002"), QStringLiteral("ALF0001")});
    clicar("btnEmbarcarAdicionando");
    QCOMPARE(g.mensagens.last().texto,
             QStringLiteral("Embarque já enviado.\nAcompanhe a execução através do relatório de comandos!"));
    QCOMPARE(contar(222), 2);

    // Replacing with the same selection is not a repeat: each vehicle gets exactly the selection.
    clicar("btnEmbarcarSubistituindo");
    QVERIFY(s->aguardarPedido(180, &a));
    QVERIFY(s->aguardarPedido(180, &b));
    QCOMPARE(idsDoQuadro(a), QList<quint32>({11, 13}));
    QCOMPARE(idsDoQuadro(b), QList<quint32>({11, 13}));

    // Removing chosen drivers: 222, then 180 without them; an absent driver changes nothing.
    selecionar(placas(), {QStringLiteral("ALF0001")});
    selecionar(motoristas(), {QStringLiteral("Ana Souza")});
    clicar("btnDesembarcarMotoristaSel");
    QVERIFY(s->aguardarPedido(222, &a));
    s->responder(a, macrosRb72Teste::blocoMotoristas({13, 11, 40}));
    QVERIFY(s->aguardarPedido(180, &q));
    QCOMPARE(idsDoQuadro(q), QList<quint32>({13, 40}));
    selecionar(motoristas(), {QStringLiteral("Carla Dias")});
    clicar("btnDesembarcarMotoristaSel");
    QVERIFY(s->aguardarPedido(222, &a));
    s->responder(a, macrosRb72Teste::blocoMotoristas({40}));
    QVERIFY(s->aguardarPedido(180, &q));
    QCOMPARE(idsDoQuadro(q), QList<quint32>({40}));

    // Removing all: one 181 per vehicle.
    selecionar(placas(), {QStringLiteral("ALF0001"), QStringLiteral("ALF0002")});
    clicar("btnDesembarcarTodos");
    QVERIFY(s->aguardarPedido(181, &a));
    QVERIFY(s->aguardarPedido(181, &b));
    QCOMPARE(QList<quint64>({a.numero(0), b.numero(0)}), QList<quint64>({201, 202}));

    // A reopened window sends the same boarding again.
    j->close();
    QVERIFY(abrir());
    ativar(campo<QComboBox>(j, "cbCliente"), QStringLiteral("Alfa Transportes"));
    selecionar(placas(), {QStringLiteral("ALF0001"), QStringLiteral("ALF0002")});
    selecionar(motoristas(), {QStringLiteral("Ana Souza"), QStringLiteral("Carla Dias")});
    clicar("btnEmbarcarAdicionando");
    QVERIFY(s->aguardarPedido(222));
}

void tst_embarque_motoristas::operacoesPorTicket()
{
    QVERIFY(abrir());
    ativar(campo<QComboBox>(j, "cbCliente"), QStringLiteral("Alfa Transportes"));
    selecionar(placas(), {QStringLiteral("ALF0001")});
    quadroTeste a, b, q;

    // Add A, then add B on the same vehicle before any reply: each 180 carries its own drivers.
    selecionar(motoristas(), {QStringLiteral("Ana Souza")});
    clicar("btnEmbarcarAdicionando");
    QVERIFY(s->aguardarPedido(222, &a));
    selecionar(motoristas(), {QStringLiteral("Carla Dias")});
    clicar("btnEmbarcarAdicionando");
    QVERIFY(s->aguardarPedido(222, &b));
    s->responder(b, macrosRb72Teste::blocoMotoristas({}));
    QVERIFY(s->aguardarPedido(180, &q));
    QCOMPARE(idsDoQuadro(q), QList<quint32>({13}));
    s->responder(a, macrosRb72Teste::blocoMotoristas({}));
    QVERIFY(s->aguardarPedido(180, &q));
    QCOMPARE(idsDoQuadro(q), QList<quint32>({11}));

    // Add then remove the same driver in flight: the add's 180 keeps its driver.
    selecionar(motoristas(), {QStringLiteral("Ana Souza")});
    clicar("btnEmbarcarAdicionando");
    QVERIFY(s->aguardarPedido(222, &a));
    clicar("btnDesembarcarMotoristaSel");
    QVERIFY(s->aguardarPedido(222, &b));
    s->responder(a, macrosRb72Teste::blocoMotoristas({13}));
    QVERIFY(s->aguardarPedido(180, &q));
    QCOMPARE(idsDoQuadro(q), QList<quint32>({13, 11}));
    s->responder(b, macrosRb72Teste::blocoMotoristas({13, 11}));
    QVERIFY(s->aguardarPedido(180, &q));
    QCOMPARE(idsDoQuadro(q), QList<quint32>({13}));

    // A second reply to an answered ticket, and another requester's, send nothing.
    s->responder(b, macrosRb72Teste::blocoMotoristas({13, 11}));
    s->principal().enviarQuadro('A', 222, quint16(b.ticket + 200), macrosRb72Teste::blocoMotoristas({1}));
    selecionar(placas(), {QStringLiteral("ALF0002")});
    clicar("btnDesembarcarTodos");
    QVERIFY(s->aguardarPedido(181));
    QCOMPARE(contar(180), 4);
}

void tst_embarque_motoristas::resultados()
{
    QVERIFY(abrir());
    ativar(campo<QComboBox>(j, "cbCliente"), QStringLiteral("Alfa Transportes"));
    selecionar(placas(), {QStringLiteral("ALF0001"), QStringLiteral("ALF0002")});
    selecionar(motoristas(), {QStringLiteral("Ana Souza")});
    clicar("btnEmbarcarSubistituindo");
    quadroTeste a, b;
    QVERIFY(s->aguardarPedido(180, &a));
    QVERIFY(s->aguardarPedido(180, &b));
    s->responder(a, P::bloco({P::u32(0, 0)}));
    ESPERAR_VERDADE(rotulo().contains(kM0));
    s->responder(a, P::bloco({P::u32(0, 1)}));
    ESPERAR_VERDADE(rotulo().contains(kM1));
    s->responder(a, P::bloco({P::u32(0, 0)}));
    // Another requester's failure changes nothing.
    s->principal().enviarQuadro('A', 180, quint16(b.ticket + 300), P::bloco({P::u32(0, 2)}));
    s->responder(b, P::bloco({P::u32(0, 2)}));
    ESPERAR_VERDADE(rotulo().contains(kM2));
    QCOMPARE(rotulo().count(kM0), 1);
    QCOMPARE(rotulo().count(kM1), 1);
    QCOMPARE(rotulo().count(kM2), 1);
    QVERIFY(rotulo().indexOf(kM0) < rotulo().indexOf(kM1));
    QVERIFY(rotulo().contains(QStringLiteral("<font color=\"red\">")));
    // The failed vehicle is painted and deselected; the other stays as it was.
    const int falhou = coluna(placas(), 1).indexOf(QStringLiteral("ALF0002"));
    const int outro = 1 - falhou;
    QCOMPARE(placas()->item(falhou, 1)->foreground().color(), QColor(250, 128, 114));
    QCOMPARE(placas()->item(falhou, 2)->foreground().color(), QColor(250, 128, 114));
    QVERIFY(!placas()->item(falhou, 1)->isSelected());
    QVERIFY(placas()->item(outro, 1)->isSelected());
    QVERIFY(placas()->item(outro, 1)->foreground().color() != QColor(250, 128, 114));

    // The next command repaints in black and empties the label.
    clicar("btnDesembarcarTodos");
    QVERIFY(s->aguardarPedido(181));
    QCOMPARE(placas()->item(falhou, 1)->foreground().color(), QColor(0, 0, 0));
    QVERIFY(rotulo().isEmpty());

    // The row's report button shows its picture and names its vehicle.
    QSignalSpy relatorio(j, &M::recuperaRelatorioMotoristasEmbarcados);
    auto* botaoRelatorio = placas()->cellWidget(falhou, 3)->findChild<QToolButton*>();
    QVERIFY(!botaoRelatorio->icon().isNull());
    QVERIFY(!botaoRelatorio->icon().pixmap(16, 16).isNull());
    // The drivers' pictures named by the forms are all in the resources.
    for (const char* nome : {"relatorio_motorista.png", "motorista.png", "add_user.png"})
        QVERIFY2(!QPixmap(QStringLiteral(":/main/imagens/") + QLatin1String(nome), "PNG").isNull(), nome);
    botaoRelatorio->click();
    QCOMPARE(relatorio.count(), 1);
    QCOMPARE(relatorio.first().first().toUInt(), 202u);
}

void tst_embarque_motoristas::naoEnviado()
{
    // A driver list too long for one frame is refused before a ticket; the window says so.
    QVERIFY(abrir());
    QList<uint32_t> muitos;
    for (uint32_t i = 1; i <= 9000; ++i)
        muitos << i;
    s->prompts().mensagens.clear();
    emit j->associarMotoristasVeiculo(j, 201, muitos);
    ESPERAR_IGUAL(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().titulo, QStringLiteral("Embarque de Motoristas"));
    QCOMPARE(contar(180), 0);
}

void tst_embarque_motoristas::prazoNoMeioDeUmQuadro()
{
    // The list's deadline runs out while the request connection waits for the rest of a frame:
    // its box opens once that frame has ended, never over the half-read reply.
    s->principal().limparRecebidos();
    s->prompts().mensagens.clear();
    QVERIFY(s->acionar(QStringLiteral("Embarque de Motoristas")));
    quadroTeste q;
    QVERIFY(s->aguardarPedido(317, &q));
    QVERIFY(j->aguardandoLista());
    auto* prazo = j->findChild<QTimer*>(QStringLiteral("prazoLista"));
    QVERIFY(prazo && prazo->isActive());
    const int intervalo = prazo->interval();
    const QByteArray resposta = P::quadro('A', 317, q.ticket, blocoMotoristas());
    bool disparado = false;
    bool fimEnviado = false;
    QTimer passo;
    connect(&passo, &QTimer::timeout, this, [&] {
        if (!disparado && tcpClient::quadrosEmCurso() > 0) {
            disparado = true;
            prazo->start(0);
        } else if (disparado && !fimEnviado && !j->aguardandoLista()) {
            fimEnviado = true;
            s->principal().enviar(resposta.mid(8));
        }
    });
    s->principal().enviar(resposta.left(8));
    passo.start(1);
    ESPERAR_VERDADE(fimEnviado && tcpClient::leiturasAtivas() == 0 && !s->prompts().mensagens.isEmpty());
    passo.stop();
    j->setPrazoLista(intervalo);
    QCOMPARE(s->prompts().titulos(), QStringList{QStringLiteral("Embarque de Motoristas")});
    QCOMPARE(s->prompts().mensagens.last().texto, QStringLiteral("Lista de motoristas não recebida."));
    QCOMPARE(s->prompts().leiturasNaAbertura.last(), 0);
}

void tst_embarque_motoristas::perdaSobAEspera()
{
    // The window is opened between two frames of the events connection (as a click handled
    // there opens it) and the request connection is lost at once: the loss is announced while
    // the wait box is still up, and closes it; the list's deadline never runs out.
    s->principal().limparRecebidos();
    s->prompts().mensagens.clear();
    auto* principal = s->janela()->findChild<tcpClient*>(QStringLiteral("tcpClientPrincipal"));
    QVERIFY(principal);
    bool naEspera = false;
    bool perdaNaEspera = false;
    QObject escuta;
    connect(principal, &tcpClient::conexaoPerdida, &escuta, [&] { perdaNaEspera = naEspera; });
    // The wait box as the operator sees it: open until its owner closes it.
    s->prompts().respostasDialogo.enqueue([&](QDialog*) {
        naEspera = true;
        s->principal().fechar();
        static_cast<void>(QTest::qWaitFor([&] { return !j->aguardandoLista(); }, testsupport::prazoEspera()));
        naEspera = false;
        return int(QDialog::Rejected);
    });
    bool acionado = false;
    QVERIFY(s->entreQuadrosDosEventos([&] { acionado = s->acionar(QStringLiteral("Embarque de Motoristas")); }));
    QVERIFY(acionado);
    QVERIFY(!j->aguardandoLista());
    QVERIFY(perdaNaEspera);
    QVERIFY(s->prompts().titulos().contains(QStringLiteral("Falha na conexão")));
    QVERIFY(!s->prompts().titulos().contains(QStringLiteral("Embarque de Motoristas")));
    QCOMPARE(s->janela()->getEstadoLogin(), frmMain::DESLOGADO);
}

void tst_embarque_motoristas::saida()
{
    // Logout clears the window and releases a wait box still open.
    if (s->janela()->getEstadoLogin() != frmMain::LOGADO)
        QVERIFY(s->relogar());
    s->principal().limparRecebidos();
    QVERIFY(s->acionar(QStringLiteral("Embarque de Motoristas")));
    QVERIFY(s->aguardarPedido(317));
    QVERIFY(j->aguardandoLista());
    s->sair();
}

QTEST_MAIN(tst_embarque_motoristas)
#include "tst_embarque_motoristas.moc"
