// The vehicle command menu: its catalogue of fixed actions, the entries a right-click on the
// logged-in table offers for each kind of equipment, configuration mode, the report entries,
// the release of the actions, and the real QMenu behind the prompt seam.
#include "cargateste.h"
#include "cliconf.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "recursos.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "smenudefuncoes.h"
#include "tabelamonitor.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace C = cargaTeste;
using Item = GravadorInterface::itemMenu;
using M = sMenuDeFuncoes;

// Checks vehicle menus along two routes. The bench builds a menu directly on the main window's
// table, without login, for tests of the catalogue, report selection, undefined types, deletion
// and the real popup. The session route logs in to a scripted server, sends a context-menu event
// to a vehicle's row and compares the tree that the prompt recorder captured. The click tests
// share one lazily created session, and the tests needing other login options drop it before
// building their own, because the client cache exists once per process. Icons and the log file
// must be set up before the first menu is built.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The fleet of the session tests: one vehicle per kind of equipment.
enum : quint32 {
    // The values serve as vehicle ids and, padded to four digits, as plate numbers: M0C24 is 2 and
    // so expects the plate AAA0002. Inserting an enumerator in the middle shifts the later plates,
    // and the texts typed in the tests with them.
    TRABALHADO = 1, M0C24, M0C25, M15, M1C116, M1C130, M10, M22C34, M6C177, M3C41, C103, M20, PLACA_ECOMERCIAL
};

// Fills only identity, model and class; the remaining fields keep the defaults of the struct. The
// id is zero-padded to width four, so 13 gives "AAA0013".
C::veiculo veiculo(quint32 id, quint8 modelo, quint8 classe)
{
    C::veiculo v;
    v.veioid = id;
    v.clioid = 2000;
    v.placa = QStringLiteral("AAA%1").arg(id, 4, 10, QLatin1Char('0'));
    v.descricao = QStringLiteral("Ve\u00edculo %1").arg(id);
    v.modelo = modelo;
    v.classe = classe;
    return v;
}

// Gives each vehicle just the codes its test needs. The expected trees rely on these values: 240
// brings the siren entries, 231 the panel violation pair, 196 the bitrem pair, and operacao 1
// turns "Início de operação" into "Fim de operação".
QList<C::veiculo> frotaDoMenu()
{
    QList<C::veiculo> f;
    C::veiculo v = veiculo(TRABALHADO, 1, 0);
    v.operacao = 1;
    v.satelital = 1;
    v.serial0 = 235;
    v.mpba = 1;
    v.atuadores[0] = 240;
    v.atuadores[1] = 228;
    v.sensores[0] = 231;
    f << v << veiculo(M0C24, 0, 24) << veiculo(M0C25, 0, 25);
    // 240 in two positions, 245 between them, and a code that maps to nothing.
    v = veiculo(M15, 15, 0);
    v.mpba = 2;
    v.atuadores[0] = 240;
    v.atuadores[1] = 245;
    v.atuadores[2] = 240;
    v.sensores[3] = 99;
    f << v;
    // A sensor code in an actuator position: no safe-mode sensor submenu to take it.
    v = veiculo(M1C116, 1, 116);
    v.atuadores[0] = 231;
    f << v;
    // Assigning a newly made vehicle also clears what the previous one had set, here the 231 in
    // the first actuator position. Changing only the id and class would carry that code into this
    // vehicle's menu.
    v = veiculo(M1C130, 1, 130);
    v.satelital = 1;
    f << v;
    v = veiculo(M10, 10, 0);
    v.serial1 = 203;
    v.operacao = 1;
    f << v << veiculo(M22C34, 22, 34) << veiculo(M6C177, 6, 177);
    v = veiculo(M3C41, 3, 41);
    v.sensores[0] = 196;
    f << v << veiculo(C103, 4, 103) << veiculo(M20, 20, 0);
    // Same model and class as M0C24, so the plate with "&" is the only thing that can make its
    // menu differ.
    v = veiculo(PLACA_ECOMERCIAL, 0, 24);
    v.placa = QStringLiteral("R&D-0013");
    f << v;
    return f;
}

// A menu value of 1 makes the definition a candidate for the vehicle menu; 0 keeps it out whatever
// the model.
C::relatorio relatorio(quint32 id, const QString& nome, quint32 menu = 1)
{
    C::relatorio r;
    r.reloid = id;
    r.nome = nome;
    r.menu = menu;
    return r;
}

// Definitions of the session: a duplicate id, a name with "&", one outside the vehicle menu.
QList<C::relatorio> relatoriosDoMenu()
{
    // The order is part of the expectations, since menus list reports as they arrive. For model 1
    // this gives 13, 43, 2, 13, 25: 20 is not offered to that model, and 7 falls out through its
    // menu value of 0.
    return {relatorio(13, QStringLiteral("Percurso")),          relatorio(43, QStringLiteral("Temperatura")),
            relatorio(20, QStringLiteral("Paradas")),           relatorio(2, QStringLiteral("Velocidade")),
            relatorio(13, QStringLiteral("Percurso (c\u00f3pia)")), relatorio(25, QStringLiteral("A&B")),
            relatorio(7, QStringLiteral("Fora do menu"), 0)};
}

// Prepares a session but does not log in; the caller must call logar() and check it. The default
// permission mask has all 64 bits set.
std::unique_ptr<sessaoTeste> sessao(bool configuracao = false, quint64 permissoes = ~0ULL)
{
    sessaoTeste::opcoes o;
    o.configuracao = configuracao;
    // One mask goes to the three permission options and again to the scripted login reply below,
    // so both sides of the session agree on the rights.
    o.permVisualizacao = o.permComando = o.permEspecial = permissoes;
    auto s = std::make_unique<sessaoTeste>(o);
    s->frota().veiculos = frotaDoMenu();
    s->frota().posicoes.clear();
    s->frota().ocorrencias.clear();
    s->frota().relatorios = relatoriosDoMenu();
    // The login scripted again for this fleet, with the masks of the options.
    frotaTeste::roteirizarLogin(s->central(), s->frota());
    s->principal().roteiro('L', 1, {servidorTeste::ack(C::blocoLogin(7, QString(), permissoes, permissoes, permissoes))});
    return s;
}

// Right-clicks the vehicle's row (current index on its plate cell) and returns the tree shown.
Item clicar(sessaoTeste& s, quint32 veioid)
{
    tabelaMonitor* t = s.janela()->tabela();
    t->descarregar();
    QModelIndex placa;
    // The vehicle id is read from the user role of the plate cell, so the search does not depend
    // on sorting or on the plate's text.
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
        if (i.data(Qt::UserRole).toUInt() == veioid)
            placa = i;
    }
    // A vehicle without a row yields an empty item. Callers then fail on their text comparison
    // instead of clicking some other row.
    if (!placa.isValid())
        return Item();
    t->setCurrentIndex(placa);
    // The recorder keeps the menus of earlier clicks. Comparing the count before and after tells
    // whether this click opened one; without it, a click that opens nothing would return the
    // previous vehicle's menu as if it were new.
    const int antes = s.prompts().menus.size();
    const QPoint ponto = t->visualRect(placa).center();
    // visualRect answers in viewport coordinates, which is why the event is addressed to the
    // viewport and the global point is mapped from there, not from the table widget.
    QContextMenuEvent e(QContextMenuEvent::Mouse, ponto, t->viewport()->mapToGlobal(ponto));
    // sendEvent delivers synchronously, so the handler has finished and the tree is recorded by
    // the time the next line looks for it.
    QApplication::sendEvent(t->viewport(), &e);
    return s.prompts().menus.size() > antes ? s.prompts().menus.last() : Item();
}

// An empty path means the root itself. For a path that is not there the result is a single marker
// text naming it, so a comparison fails with a readable message instead of following a null
// pointer.
QStringList textos(const Item& raiz, const QString& caminho = QString())
{
    const Item* i = caminho.isEmpty() ? &raiz : raiz.item(caminho);
    return i ? i->textos() : QStringList{QStringLiteral("<ausente: %1>").arg(caminho)};
}

// Every entry of a catalogue row is enabled exactly when the table has its slot (outside
// configuration mode); every report entry exactly when the table can open its window.
void verificarHabilitacao(const Item& item, QStringList* erros)
{
    const QStringList& pendentes = M::acoesPendentes();
    // Entries fall into three groups: submenus are descended into, names starting with "act" are
    // catalogue rows, and entries with valid data are reports. The plate header and separators
    // match none and are passed over.
    for (const Item& i : item.itens) {
        if (i.submenu) {
            verificarHabilitacao(i, erros);
        } else if (i.nome.startsWith(QLatin1String("act"))) {
            // Equality is the error case: an entry both enabled and pending, or both disabled and
            // not pending, has the wrong state.
            if (i.habilitado == pendentes.contains(i.nome))
                *erros << i.nome;
        } else if (i.dado.isValid() && i.habilitado != M::relatoriosDisponiveis()) {
            *erros << i.texto;
        }
    }
}

// A file that cannot be opened reads as an empty string, so a test that looks for log lines then
// finds none and fails on its comparison.
QString lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// A menu built straight on the main window's table (no login): reports come from the cache.
struct bancada
{
    GravadorInterface ui;
    cliConf conf;
    // Declared last so that it is destroyed first: the window holds a pointer to conf and may
    // still prompt through ui, and both must outlive it.
    std::unique_ptr<frmMain> j;

    bancada()
    {
        // The answer is queued before the window is created, so that a dialog opened during
        // construction finds it waiting. It returns Rejected without looking at the dialog.
        ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
        j.reset(new frmMain(&conf, qApp));
        j->setSaidaDoLaco([](int) {});
    }
    // Takes rows in the layout of linhaRelatorio but reads only columns 0, 1, 3 and 5 (id, name,
    // icon file, menu value); the rest go in as constants. Rows need at least six texts, because
    // at() does not tolerate an index past the end.
    void relatorios(const QList<QStringList>& linhas)
    {
        for (const QStringList& l : linhas)
            conf.insRelatorio(l.at(0).toUInt(), l.at(1), QString(), l.at(3), 1, l.at(5).toInt(), 124, QString(), 0);
    }
    // The caller deletes the menu. Tests declare the bench before the smart pointer holding the
    // menu, so the menu goes first, while its table and cache still exist.
    M* menu(uint8_t modelo, uint8_t classe, const QString& placa = QStringLiteral("AAA0001"))
    {
        return new M(placa, j->tabela(), &conf, modelo, classe, 1);
    }
};

// Builds the eight-text row that the selection accepts, with the menu value in column 5. An empty
// name becomes "R" plus the id, so 11 is called "R11".
QStringList linhaRelatorio(quint32 id, const QString& nome = QString(), const QString& menu = QStringLiteral("1"))
{
    return {QString::number(id), nome.isEmpty() ? QStringLiteral("R%1").arg(id) : nome, QString(),
            QStringLiteral("relatorio.png"), QStringLiteral("1"), menu, QStringLiteral("124"), QString()};
}

// Reads the ids back in menu order and keeps duplicates. The actions store the id as text, hence
// the conversion.
QList<int> idsOferecidos(const M& m)
{
    QList<int> ids;
    for (QAction* a : m.getAcoesRelatorios())
        ids << a->data().toInt();
    return ids;
}

// The range 1 to 45 must match the rows that relatorios() puts in the cache. Excluding 20 and 21,
// for example, leaves 43 ids in rising order.
QList<int> todosExceto(const QList<int>& fora)
{
    QList<int> ids;
    for (int r = 1; r <= 45; ++r)
        if (!fora.contains(r))
            ids << r;
    return ids;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and that order matters. The bench tests
// come first, before a session exists; then the tests sharing the normal session; last the two
// that drop it to log in with other options. A new bench test belongs in the first group, so that
// its cache does not meet a live session's.
class tst_menu_comandos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogo();
    void relatorios_data();
    void relatorios();
    void linhasDeRelatorio();
    void tiposIndefinidos();
    void destruicao();
    void menuReal();
    void veiculoTrabalhado();
    void linhasDeEquipamento_data();
    void linhasDeEquipamento();
    void escolhaERecusa();
    void modoConfiguracao();
    void direitosNaoMudamOMenu();
    void cleanupTestCase();

private:
    // The session of a normal login with the menu's fleet, shared by the tests that only click.
    sessaoTeste& sessaoNormal();

    // Holds the log and is removed with the test object.
    QTemporaryDir m_pasta;
    // Written by the whole process and read back by catalogo() and tiposIndefinidos(), which
    // compare complete lists of matching lines, so stray entries from another test would fail
    // them.
    QString m_log;
    // Null until sessaoNormal() is first called, and null again after a test that needs different
    // login options has reset it.
    std::unique_ptr<sessaoTeste> m_sessao;
};

// Creates and logs in the session on first use, then returns the same one. Because it returns a
// reference it cannot use QVERIFY, whose failure path is a plain return.
sessaoTeste& tst_menu_comandos::sessaoNormal()
{
    if (!m_sessao) {
        m_sessao = sessao();
        if (!m_sessao->logar()) {
            // The messages shown during a failed login were recorded, not displayed, so they are
            // printed here before the process stops; otherwise the cause would be lost.
            for (const auto& mensagem : m_sessao->prompts().mensagens)
                qWarning("%s: %s", qPrintable(mensagem.titulo), qPrintable(mensagem.texto));
            // Aborts the whole run, since the tests sharing this session would have no table to
            // click on.
            qFatal("login failed");
        }
    }
    return *m_sessao;
}

// Matters when selected tests are run on their own. In a full run the pointer is already null
// here, because direitosNaoMudamOMenu() has reset it, and resetting null does nothing.
void tst_menu_comandos::cleanupTestCase()
{
    m_sessao.reset();
}

// A failed check here makes Qt Test skip the other test functions, which is right, as they depend
// on the log and the resources.
void tst_menu_comandos::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // Registers the type under its typedef spelling, because Qt looks up argument types by name
    // when it queues a signal and would not find "uint16_t" otherwise.
    qRegisterMetaType<uint16_t>("uint16_t");
    iniciarRecursos();
    m_log = m_pasta.filePath(QStringLiteral("menu.log"));
    // Has to happen before a menu is built: the pending rows are logged only once, and catalogo()
    // expects to find them in this file.
    SDebug::instancia().iniciaDebug(SDebug::ENTRADA | SDebug::TESTE | SDebug::ARQUIVO, m_log);
}

// 166 rows (64 general, 20 actuation, 30 inhibition, 52 safe mode), each with its own member
// and object name, named after its slot, every icon compiled in; the pending list is the log's.
void tst_menu_comandos::catalogo()
{
    // One counter per construction stage, indexed by the row's own value. A new stage needs a
    // larger array, or the increment below writes past its end.
    int porConstrutor[5] = {0, 0, 0, 0, 0};
    QSet<QString> nomes;
    QStringList semIcone, nomesErrados, iconesFaltando;
    for (const M::acaoCatalogo& a : M::kCatalogo) {
        ++porConstrutor[a.construtor];
        nomes.insert(QString::fromLatin1(a.nome));
        const QString slot = QString::fromLatin1(a.slot);
        const QString nome = QString::fromLatin1(a.nome);
        // Three actions whose names do not follow from their slots, listed so that the rule below
        // can stay strict for the others.
        const QSet<QString> proprios = {QStringLiteral("actBloqueioProgressivoOn"),
                                        QStringLiteral("actBloqueioProgressivoOff"),
                                        QStringLiteral("actTextoLivreTovlin")};
        // The rule swaps the prefix "cmd" for "act": a slot cmdSireneOn requires the name
        // actSireneOn.
        if (!slot.startsWith(QLatin1String("cmd")) || (nome != QStringLiteral("act") + slot.mid(3) && !proprios.contains(nome)))
            nomesErrados << nome;
        // An empty icon name is allowed, but only for the rows listed further down. A name that is
        // given must also load: QImage is null both when the resource is absent and when it cannot
        // be decoded.
        const QString icone = M::arquivoIcone(a);
        if (icone.isEmpty())
            semIcone << nome;
        else if (QImage(QStringLiteral(":/main/imagens/") + icone).isNull())
            iconesFaltando << icone;
    }
    QCOMPARE(int(sizeof(M::kCatalogo) / sizeof(M::kCatalogo[0])), 166);
    // The general actions are created in two stages, so their counters are added before comparing.
    // The totals close as 64 + 20 + 30 + 52 = 166.
    QCOMPARE(porConstrutor[M::CRIAR_CONSTRUTOR] + porConstrutor[M::CRIAR_COMANDOS], 64);
    QCOMPARE(porConstrutor[M::CRIAR_ATUACAO], 20);
    QCOMPARE(porConstrutor[M::CRIAR_INIBICAO], 30);
    QCOMPARE(porConstrutor[M::CRIAR_MODO_SEGURO], 52);
    // A set drops repeats, so reaching 166 proves that no two rows share an object name.
    QCOMPARE(nomes.size(), 166);
    QCOMPARE(nomesErrados, QStringList());
    QCOMPARE(iconesFaltando, QStringList());
    QCOMPARE(semIcone, (QStringList{"actMascaramentoEntradas", "actMascaramentoSaidas", "actTodasSaidasModoSeguroOn",
                                    "actTodasSaidasModoSeguroOff", "actTodasEntradasModoSeguroOn",
                                    "actTodasEntradasModoSeguroOff"}));
    QVERIFY(QFile::exists(QStringLiteral(":/main/imagens/veiculo_mapa.png")));

    // A full menu creates every action once, in its own member, named after it; the pending
    // rows are logged once, and are exactly the rows whose slot the table lacks.
    bancada b;
    // Model 1 with class 0 builds all four groups, so no member pointer may be null in the loop
    // below. Other combinations leave some members unset, as destruicao() shows.
    std::unique_ptr<M> m(b.menu(1, 0));
    QSet<QAction*> acoes;
    for (const M::acaoCatalogo& a : M::kCatalogo) {
        QAction* acao = m.get()->*(a.membro);
        QVERIFY2(acao && acao->objectName() == QLatin1String(a.nome), a.nome);
        // Rows of the constructor stage belong to the "Comandos" submenu, the others to the menu
        // itself. The parent decides who deletes an action, so moving a row between stages also
        // moves its ownership.
        QCOMPARE(acao->parent(), a.construtor == M::CRIAR_CONSTRUTOR ? static_cast<QObject*>(m->menuComandos) : m.get());
        acoes.insert(acao);
        // The catalogue stores bare slot names, while indexOfSlot wants a full signature, so "()"
        // is appended. It returns -1 when the table declares no such slot, which makes the row
        // pending and its action disabled.
        const bool temSlot = tabelaMonitor::staticMetaObject.indexOfSlot((QByteArray(a.slot) + "()").constData()) >= 0;
        QCOMPARE(M::acoesPendentes().contains(QString::fromLatin1(a.nome)), !temSlot);
        QCOMPARE(acao->isEnabled(), temSlot);
    }
    // Counts distinct pointers, so two catalogue rows pointing at the same member would show up
    // here.
    QCOMPARE(acoes.size(), 166);
    // The second menu is there only for the log: if pending rows were written per menu and not
    // once per process, the list read below would hold them twice.
    std::unique_ptr<M> outro(b.menu(1, 0));
    QStringList logados;
    for (const QString& linha : lerArquivo(m_log).split(QLatin1Char('\n')))
        if (linha.contains(QLatin1String("pendente: act")))
            logados << linha.section(QStringLiteral("pendente: "), 1).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(logados, M::acoesPendentes());
}

// Which report definitions each model and class is offered, typed from the selection table.
void tst_menu_comandos::relatorios_data()
{
    QTest::addColumn<int>("modelo");
    QTest::addColumn<int>("classe");
    // Switches on the administrator login in the cache, which is what puts the selection in
    // configuration mode.
    QTest::addColumn<bool>("administrador");
    QTest::addColumn<QList<int>>("oferecidos");
    // The short list given to 0/24 and also to combinations with no rule of their own, such as
    // model 200 further down.
    const QList<int> basicos{11, 13, 18, 25};
    const QList<int> operacao{1, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34, 39};
    QTest::newRow("0/24") << 0 << 24 << false << basicos;
    QTest::newRow("0/25") << 0 << 25 << false << todosExceto({24, 26, 28, 43});
    // The same ids as model 10 plus 26 and 43, so these two rows together pin down what the class
    // adds.
    QTest::newRow("8/107: 43 and 26, not 2") << 8 << 107 << false
                                             << QList<int>{1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 26, 33, 34, 35, 39, 40, 43};
    QTest::newRow("8/1: 2 and 43, not 20 or 21") << 8 << 1 << false << todosExceto({20, 21});
    QTest::newRow("13/0 offers 38") << 13 << 0 << false << todosExceto({20, 21});
    QTest::newRow("22/0 offers 38") << 22 << 0 << false << todosExceto({20, 21});
    QTest::newRow("10: no 26, 20 or 21") << 10 << 0 << false
                                         << QList<int>{1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34, 35, 39, 40};
    QTest::newRow("10/116") << 10 << 116 << false
                            << QList<int>{1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34, 35, 39, 40};
    QTest::newRow("20/178") << 20 << 178 << false << operacao;
    QTest::newRow("19/178") << 19 << 178 << false << basicos;
    QTest::newRow("3/41") << 3 << 41 << false << operacao;
    QTest::newRow("6/34") << 6 << 34 << false << todosExceto({24, 26, 28, 43});
    QTest::newRow("9/162") << 9 << 162 << false << operacao;
    QTest::newRow("14/177") << 14 << 177 << false << QList<int>{13, 15, 18, 25, 39};
    // Class 41 gives model 3 the operation list, but model 2 only the basic one: the class counts
    // only together with its model.
    QTest::newRow("2") << 2 << 41 << false << basicos;
    QTest::newRow("200") << 200 << 34 << false << basicos;
    // Configuration mode overrides model and class. Two very different vehicles are listed to show
    // that both come down to 13 and 25.
    QTest::newRow("configuration mode, model 1") << 1 << 0 << true << QList<int>{13, 25};
    QTest::newRow("configuration mode, model 0/24") << 0 << 24 << true << QList<int>{13, 25};
}

void tst_menu_comandos::relatorios()
{
    QFETCH(int, modelo);
    QFETCH(int, classe);
    QFETCH(bool, administrador);
    QFETCH(QList<int>, oferecidos);
    bancada b;
    QList<QStringList> linhas;
    // Puts every id from 1 to 45 in the cache with a menu value of 1, so that model, class and
    // login mode alone decide what is left out.
    for (quint32 r = 1; r <= 45; ++r)
        linhas << linhaRelatorio(r);
    b.relatorios(linhas);
    // Must precede the construction of the menu, which picks its report entries at that moment.
    b.conf.setLoginAdministrador(administrador);
    std::unique_ptr<M> m(b.menu(uint8_t(modelo), uint8_t(classe)));
    QCOMPARE(idsOferecidos(*m), oferecidos);
    for (QAction* a : m->getAcoesRelatorios())
        QCOMPARE(a->parent(), m.get());
    // Straight from the constructor the submenu holds the report entries alone, in selection
    // order. Fixed ones such as "De imagens" are seen in the menus opened through the table, after
    // these.
    QCOMPARE(m->menuRelatorios->actions(), m->getAcoesRelatorios());
}

// The row test: exactly 8 texts and relmenu 1; duplicates both appear, in list order; a name
// with "&" makes no mnemonic.
void tst_menu_comandos::linhasDeRelatorio()
{
    // Both ids are offered to 0/24, so only the wrong length, seven or nine texts, can reject
    // these rows.
    QStringList curta = linhaRelatorio(11), longa = linhaRelatorio(13);
    curta.removeLast();
    longa << QStringLiteral("extra");
    const QList<QStringList> linhas{curta,
                                    longa,
                                    linhaRelatorio(18, QString(), QStringLiteral("0")),
                                    linhaRelatorio(18, QString(), QString()),
                                    linhaRelatorio(18, QString(), QStringLiteral("2")),
                                    linhaRelatorio(25, QStringLiteral("A&B")),
                                    linhaRelatorio(13, QStringLiteral("Primeiro")),
                                    linhaRelatorio(11),
                                    linhaRelatorio(13, QStringLiteral("Segundo"))};
    // The first five rows fail, two by length and three by a menu value of "0", empty or "2". The
    // last four pass, and both rows with id 13 stay, in their original order.
    QList<QStringList> esperadas{linhas.at(5), linhas.at(6), linhas.at(7), linhas.at(8)};
    QCOMPARE(M::selecionarRelatorios(linhas, 0, 24, false), esperadas);
    // Configuration mode also drops id 11, because only 13 and 25 are allowed there.
    QCOMPARE(M::selecionarRelatorios(linhas, 0, 24, true), (QList<QStringList>{linhas.at(5), linhas.at(6), linhas.at(8)}));
    QCOMPARE(M::selecionarRelatorios({}, 1, 0, false), QList<QStringList>());

    bancada b;
    b.relatorios({linhaRelatorio(25, QStringLiteral("A&B")), linhaRelatorio(13, QStringLiteral("Primeiro")),
                  linhaRelatorio(13, QStringLiteral("Segundo"))});
    std::unique_ptr<M> m(b.menu(0, 24));
    QCOMPARE(idsOferecidos(*m), (QList<int>{25, 13, 13}));
    // Qt reads a single "&" in an action's text as a mnemonic marker, so the name is stored with
    // it doubled and displays as "A&B".
    QCOMPARE(m->getAcoesRelatorios().at(0)->text(), QStringLiteral("A&&B"));
    QCOMPARE(m->getAcoesRelatorios().at(0)->data(), QVariant(QStringLiteral("25")));
    QCOMPARE(m->getAcoesRelatorios().at(2)->text(), QStringLiteral("Segundo"));
}

// Types the catalogue leaves undefined, codes without a pair and absent submenus add nothing;
// the undefined types are logged.
void tst_menu_comandos::tiposIndefinidos()
{
    bancada b;
    // This combination lacks the inhibition, image and safe-mode submenus, so the calls below have
    // no place to put an entry.
    std::unique_ptr<M> m(b.menu(0, 24));
    // Flattens the submenus to "title/text" lines. findChildren also descends into nested
    // submenus, so an entry added deep down changes the list.
    auto arvore = [&m] {
        QStringList t;
        for (QMenu* s : m->findChildren<QMenu*>())
            for (QAction* a : s->actions())
                t << s->title() + QLatin1Char('/') + a->text();
        return t;
    };
    const QStringList antes = arvore();
    for (int tipo : {0, 2, 10, 13, 16, 24, 25, 26, 65, 255})
        m->addComandoOutros(uint8_t(tipo), 0);
    m->addComandoAtuador(99);
    m->addComandoAtuador(0);
    m->addComandoAtuador(231);        // no "Inibição" on this vehicle
    m->addComandoOutros(40, 0);       // no "Imagens"
    m->addComandoModoSeguro(240);     // no safe-mode submenus
    QCOMPARE(arvore(), antes);
    // (The log's texts beyond ASCII are not compared.)
    QList<int> logados;
    // Matches only the plain ASCII end of the message and captures the number, avoiding the
    // accented part that may be encoded differently in the log.
    const QRegularExpression tipoLogado(QStringLiteral("definido no menu de comandos\\. tipo = (\\d+)$"));
    for (const QString& linha : lerArquivo(m_log).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch r = tipoLogado.match(linha);
        if (r.hasMatch())
            logados << r.captured(1).toInt();
    }
    // An exact comparison over the whole log: it also shows that type 40, which is defined but has
    // no submenu here, was not reported as undefined.
    QCOMPARE(logados, (QList<int>{0, 2, 10, 13, 16, 24, 25, 26, 65, 255}));
}

// A full menu deletes its 166 fixed actions once each, then each report entry once; model 0
// with class 24 has built, and deletes, its general and actuation actions only.
void tst_menu_comandos::destruicao()
{
    bancada b;
    b.relatorios({linhaRelatorio(13), linhaRelatorio(25), linhaRelatorio(13)});
    for (const auto& caso : {qMakePair(1, 0), qMakePair(0, 24), qMakePair(3, 41)}) {
        // A raw pointer on purpose, since the test itself chooses the moment of deletion, after
        // the signals are connected.
        M* m = b.menu(uint8_t(caso.first), uint8_t(caso.second));
        QStringList apagadas, esperadas;
        for (const M::acaoCatalogo& a : M::kCatalogo) {
            // A null member means that this model and class never built the action, so no deletion
            // is expected for it.
            QAction* acao = m->*(a.membro);
            if (!acao)
                continue;
            esperadas << QString::fromLatin1(a.nome);
            // destroyed is emitted while the action is being torn down, so the name comes from a
            // copy of the catalogue row and not from the object.
            connect(acao, &QObject::destroyed, [&apagadas, a] { apagadas << QString::fromLatin1(a.nome); });
        }
        for (QAction* r : m->getAcoesRelatorios()) {
            esperadas << QStringLiteral("rel") + r->data().toString();
            connect(r, &QObject::destroyed, [&apagadas, id = r->data().toString()] { apagadas << QStringLiteral("rel") + id; });
        }
        // The counts follow from the groups built: 166 for the full menu, 64 + 20 = 84 for 0/24,
        // and 64 + 20 + 30 = 114 for 3/41, which has inhibition but no safe mode.
        const int fixas = caso == qMakePair(1, 0) ? 166 : caso == qMakePair(0, 24) ? 84 : 114;
        QCOMPARE(esperadas.size() - m->getAcoesRelatorios().size(), fixas);
        delete m;
        // Compares sequences, so it covers order as well: catalogue order first, then reports. A
        // missing deletion or one out of place fails.
        QCOMPARE(apagadas, esperadas);
    }
}

// The seam's default runs the real QMenu::exec: keys pick the header and exec returns it.
void tst_menu_comandos::menuReal()
{
    bancada b;
    std::unique_ptr<M> m(b.menu(1, 0, QStringLiteral("R&D-0001")));
    // Installing null takes the recorder away, so the call below reaches the default
    // implementation.
    InterfaceUsuario::instalar(nullptr);
    QTimer teclas;
    int passo = 0;
    // exec blocks in its own event loop, so the keys have to come from a timer running inside it.
    // Ticks before the popup is on screen are ignored and do not use up a step.
    connect(&teclas, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        // The first key, Down, highlights the first entry; Return then triggers it and closes the
        // menu. Any further tick would send Return again.
        QTest::keyClick(popup, passo++ == 0 ? Qt::Key_Down : Qt::Key_Return);
    });
    teclas.start(20);
    QAction* escolhida = InterfaceUsuario::abrirMenu(m.get(), QPoint(100, 100));
    teclas.stop();
    // The recorder goes back before the checks, because a failing QVERIFY leaves the function at
    // once and would skip it.
    InterfaceUsuario::instalar(&b.ui);
    QVERIFY(escolhida);
    QCOMPARE(escolhida, m->actions().first());
    QCOMPARE(GravadorInterface::textoExibido(escolhida->text()), QStringLiteral("R&D-0001"));
    QCOMPARE(GravadorInterface::textoExibido(m->title()), QStringLiteral("R&D-0001"));
}

// The worked vehicle in full order, through a right-click on the logged-in table.
void tst_menu_comandos::veiculoTrabalhado()
{
    sessaoTeste* s = &sessaoNormal();
    const Item m = clicar(*s, TRABALHADO);
    QCOMPARE(m.texto, QStringLiteral("AAA0001"));
    // In these lists "-" stands for a separator and a trailing " >" marks a submenu.
    QCOMPARE(textos(m), (QStringList{"AAA0001", "-", "Comandos >", "Relatórios >", "Informações >",
                                     "Ver posição no mapa", "Fim de operação", "Layout de teclado atual",
                                     "Layout AVL atual", "Cancelar comando", "Layout RB72", "Imagens >",
                                     "Ver última imagem", "Criar ponto de referência", "Chat-Online"}));
    QCOMPARE(textos(m, "Comandos"),
             (QStringList{"Teste Pânico", "Atuação >", "Inibição >", "Pausa automática >",
                          "Ativar bloqueio de freio da carreta", "Desativar bloqueio de freio da carreta",
                          "Modo Seguro Atuadores >", "Modo Seguro Sensores >", "Texto Livre Teclado",
                          "Tempo de envio de posições", "Tempo de envio de posições ign desligada", "Requisitar posição",
                          "Velocidade mínima", "Tempo de análise de velocidade mínima", "Velocidade máxima",
                          "Tempo de análise de velocidade máxima", "Ajuste de Fuso Horário do RB72",
                          "Disparo de áudio ZPT", "Ajuste de Horímetro", "Ajuste de Odômetro",
                          "Tempo de Analise para transmissão Satelital", "Intervalo de Posições Satelital",
                          "Setar Senha de Coação", "Reset Alarme Limpando o Perfil de Segurança",
                          "Reset Alarme Mantendo Perfil de Segurança", "Trocar rota de veículo em operação"}));
    // The progressive pair replaces the plain blocking pair because this vehicle has mpba 1;
    // vehicle 15, with mpba 2, gets the plain one. Actuator code 240 adds the siren pair here and
    // again under safe mode.
    QCOMPARE(textos(m, "Comandos/Atuação"), (QStringList{"Ativar bloqueio progressivo", "Desativar bloqueio progressivo",
                                                          "Ativar sirene", "Desativar sirene"}));
    QCOMPARE(textos(m, "Comandos/Inibição"), (QStringList{"Inibir todos os sensores", "Desinibir todos os sensores",
                                                           "Inibir violação de painel", "Desinibir violação de painel"}));
    QCOMPARE(textos(m, "Comandos/Pausa automática"),
             (QStringList{"Ativar pausa automática", "Desativar pausa automática"}));
    QCOMPARE(textos(m, "Comandos/Modo Seguro Atuadores"),
             (QStringList{"Ativar todas as saídas", "Desativar todas as saídas", "Ativar sirene", "Desativar sirene",
                          "Ativar bloqueio de freio da carreta", "Desativar bloqueio de freio da carreta"}));
    QCOMPARE(textos(m, "Comandos/Modo Seguro Sensores"),
             (QStringList{"Ativar todas as entradas", "Desativar todas as entradas", "Ativar violação de painel",
                          "Desativar violação de painel"}));
    // Report entries in list order (20 is not offered to model 1), before the fixed ones.
    QCOMPARE(textos(m, "Relatórios"), (QStringList{"Percurso", "Temperatura", "Velocidade", "Percurso (cópia)", "A&B",
                                                    "De imagens", "De ação embarcada ZPT"}));
    QCOMPARE(textos(m, "Informações"), (QStringList{"Inserir nota 1", "Inserir nota 2", "Inserir descrição 1",
                                                     "Inserir descrição 2", "Inserir frota", "Inserir grupo"}));
    QCOMPARE(textos(m, "Imagens"), (QStringList{"Requisitar Imagem", "Gravar Imagem"}));
    // The same text in two submenus is two actions, each with its own slot.
    QCOMPARE(m.item("Comandos/Atuação/Ativar sirene")->nome, QStringLiteral("actSireneOn"));
    QCOMPARE(m.item("Comandos/Modo Seguro Atuadores/Ativar sirene")->nome, QStringLiteral("actSireneModoSeguroOn"));
    QCOMPARE(m.item("Comandos/Velocidade máxima")->nome, QStringLiteral("actVelMaxZpt"));
    QCOMPARE(m.item("Relatórios/A&B")->dado, QVariant(QStringLiteral("25")));
    QStringList erros;
    verificarHabilitacao(m, &erros);
    QCOMPARE(erros, QStringList());
    QVERIFY(m.item("AAA0001")->habilitado);
    for (const Item& i : m.itens)
        QVERIFY(i.visivel);

    // Model 0 with class 24: only what every vehicle gets.
    const Item m0 = clicar(*s, M0C24);
    QCOMPARE(textos(m0), (QStringList{"AAA0002", "-", "Comandos >", "Relatórios >", "Informações >", "Ver posição no mapa",
                                      "Criar ponto de referência", "Chat-Online"}));
    // Even the plainest vehicle keeps the panic test and the automatic pause, the base on which
    // the other equipment adds its entries.
    QCOMPARE(textos(m0, "Comandos"), (QStringList{"Teste Pânico", "Pausa automática >"}));
    QCOMPARE(textos(m0, "Informações"), textos(m, "Informações"));
    QCOMPARE(textos(m0, "Relatórios"), (QStringList{"Percurso", "Percurso (cópia)", "A&B"}));

    // The plate's "&" makes no mnemonic in the title or the header.
    const Item e = clicar(*s, PLACA_ECOMERCIAL);
    QCOMPARE(e.texto, QStringLiteral("R&D-0013"));
    QCOMPARE(textos(e).first(), QStringLiteral("R&D-0013"));
    // A QPointer turns null by itself when its object is deleted, which lets the check after the
    // next click detect the deletion without touching freed memory.
    QPointer<M> atual = s->janela()->tabela()->menuAtual();
    QCOMPARE(atual->title(), QStringLiteral("R&&D-0013"));

    // A second right-click deletes the first menu.
    clicar(*s, TRABALHADO);
    QVERIFY(atual.isNull());
    // Looks at the table's children, so a menu left behind by any earlier click of this session
    // would be counted too.
    QCOMPARE(s->janela()->tabela()->findChildren<M*>().size(), 1);
}

// What the other lines of equipment show and do not show.
void tst_menu_comandos::linhasDeEquipamento_data()
{
    // Paths in "mostra" must exist and be visible, and those in "naoMostra" must be absent. The
    // last two columns give one submenu and its complete contents.
    QTest::addColumn<quint32>("veioid");
    QTest::addColumn<QStringList>("mostra");
    QTest::addColumn<QStringList>("naoMostra");
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QStringList>("entradas"); // the submenu's entries, in order

    QTest::newRow("0/25: full, no safe mode")
        << quint32(M0C25)
        << QStringList{"Comandos/Atuação/Ativar bloqueio", "Início de operação", "Comandos/Ativar análise de referência",
                       "Comandos/Tempo de envio de posições", "Comandos/Disparo de áudio ZPT", "Informações/Inserir grupo",
                       "Relatórios/Paradas"}
        << QStringList{"Comandos/Modo Seguro Atuadores", "Imagens", "Relatórios/De imagens",
                       "Comandos/Tempo de envio de posições ign desligada", "Trocar rota de veículo em operação",
                       "Relatórios/Temperatura", "Relatórios/De ação embarcada ZPT"}
        << "Comandos/Inibição" << QStringList{"Inibir todos os sensores", "Desinibir todos os sensores"};
    // Code 240 sits in two positions yet gives one siren pair. Code 245 gives a single release
    // entry here, but a pair in the safe-mode submenu of the next row.
    QTest::newRow("15: mpba 2, a code twice, 245 alone")
        << quint32(M15)
        << QStringList{"Comandos/Velocidade mínima", "Relatórios/De ação embarcada ZPT",
                       "Comandos/Reset Alarme Limpando o Perfil de Segurança"}
        << QStringList{"Comandos/Atuação/Ativar bloqueio progressivo", "Comandos/Velocidade máxima", "Layout RB72",
                       "Relatórios/De imagens", "Imagens", "Comandos/Ajuste de Fuso Horário do RB72"}
        << "Comandos/Atuação"
        << QStringList{"Ativar bloqueio", "Desativar bloqueio", "Destravar quinta roda", "Ativar sirene", "Desativar sirene"};
    QTest::newRow("15: safe-mode actuators")
        << quint32(M15) << QStringList{} << QStringList{} << "Comandos/Modo Seguro Atuadores"
        << QStringList{"Ativar todas as saídas", "Desativar todas as saídas", "Ativar trava de quinta roda",
                       "Desativar trava de quinta roda", "Ativar sirene", "Desativar sirene"};
    QTest::newRow("15: safe-mode sensors, code 99 maps to nothing")
        << quint32(M15) << QStringList{} << QStringList{} << "Comandos/Modo Seguro Sensores"
        << QStringList{"Ativar todas as entradas", "Desativar todas as entradas"};
    QTest::newRow("1/116: no safe-mode sensors")
        << quint32(M1C116)
        << QStringList{"Relatórios/De imagens", "Imagens/Requisitar Imagem", "Informações/Inserir nota 2"}
        << QStringList{"Comandos/Modo Seguro Sensores", "Relatórios/De ação embarcada ZPT",
                       "Comandos/Reset Alarme Limpando o Perfil de Segurança",
                       "Comandos/Reset Alarme Mantendo Perfil de Segurança", "Informações/Inserir descrição 1",
                       "Informações/Inserir grupo", "Comandos/Velocidade mínima"}
        << "Comandos/Modo Seguro Atuadores" << QStringList{"Ativar todas as saídas", "Desativar todas as saídas"};
    // The pair for the code comes before the pair for all sensors, the reverse of the worked
    // vehicle, where 231 is a sensor code. The order is part of the check.
    QTest::newRow("1/116: the sensor code goes to inhibition")
        << quint32(M1C116) << QStringList{} << QStringList{} << "Comandos/Inibição"
        << QStringList{"Inibir violação de painel", "Desinibir violação de painel", "Inibir todos os sensores",
                       "Desinibir todos os sensores"};
    // Has the satellite flag set like the worked vehicle, yet must show no satellite commands: for
    // class 130 the flag alone is not enough.
    QTest::newRow("1/130 with satellite")
        << quint32(M1C130) << QStringList{"Comandos/Velocidade máxima", "Início de operação"}
        << QStringList{"Comandos/Requisitar posição", "Comandos/Tempo de Analise para transmissão Satelital",
                       "Comandos/Intervalo de Posições Satelital", "Layout AVL atual"}
        << "Comandos/Atuação" << QStringList{"Ativar bloqueio", "Desativar bloqueio"};
    QTest::newRow("10 with 203, in operation")
        << quint32(M10)
        << QStringList{"Fim de operação", "Layout de teclado atual PRV8", "Comandos/Texto Livre Teclado",
                       "Comandos/Ajuste de Fuso Horário do PRV8", "Relatórios/Percurso", "Relatórios/A&B"}
        << QStringList{"Comandos/Tempo de envio de posições", "Trocar rota de veículo em operação",
                       "Comandos/Trocar rota de veículo em operação", "Informações/Inserir descrição 1",
                       "Comandos/Modo Seguro Atuadores", "Layout de teclado atual", "Relatórios/Temperatura",
                       "Relatórios/Velocidade", "Comandos/Ajuste de Fuso Horário do RB72"}
        << "Informações" << QStringList{"Inserir nota 1", "Inserir nota 2"};
    QTest::newRow("22/34: no block pair, every pair of all outputs once")
        << quint32(M22C34) << QStringList{"Comandos/Ajuste de Fuso Horário do RB72", "Layout RB72"}
        << QStringList{"Comandos/Atuação/Ativar bloqueio", "Comandos/Atuação/Ativar bloqueio progressivo", "Imagens"}
        << "Comandos/Modo Seguro Atuadores" << QStringList{"Ativar todas as saídas", "Desativar todas as saídas"};
    QTest::newRow("22/34: all inputs once")
        << quint32(M22C34) << QStringList{} << QStringList{} << "Comandos/Modo Seguro Sensores"
        << QStringList{"Ativar todas as entradas", "Desativar todas as entradas"};
    QTest::newRow("6/177: blocking only")
        << quint32(M6C177) << QStringList{"Comandos/Atuação/Ativar bloqueio", "Cancelar comando"}
        << QStringList{"Comandos/Inibição", "Início de operação", "Fim de operação"} << "Comandos"
        << QStringList{"Teste Pânico", "Atuação >", "Pausa automática >", "Tempo de envio de posições",
                       "Requisitar posição"};
    QTest::newRow("3/41: inhibition, the bitrem pair")
        << quint32(M3C41) << QStringList{"Início de operação", "Cancelar comando", "Comandos/Atuação/Ativar bloqueio"}
        << QStringList{"Comandos/Modo Seguro Atuadores", "Comandos/Texto Livre Teclado"} << "Comandos/Inibição"
        << QStringList{"Inibir todos os sensores", "Desinibir todos os sensores", "Inibir desengate bitrem",
                       "Desinibir desengate bitrem"};
    QTest::newRow("class 103: operation only")
        << quint32(C103) << QStringList{"Início de operação", "Cancelar comando"}
        << QStringList{"Comandos/Atuação", "Comandos/Ajuste de Odômetro"} << "Comandos"
        << QStringList{"Teste Pânico", "Pausa automática >", "Requisitar posição"};
    // Differs from class 103 by one entry, the odometer adjustment.
    QTest::newRow("model 20: operation and odometer")
        << quint32(M20) << QStringList{"Início de operação", "Cancelar comando"} << QStringList{"Comandos/Atuação"}
        << "Comandos" << QStringList{"Teste Pânico", "Pausa automática >", "Requisitar posição", "Ajuste de Odômetro"};
}

void tst_menu_comandos::linhasDeEquipamento()
{
    QFETCH(quint32, veioid);
    QFETCH(QStringList, mostra);
    QFETCH(QStringList, naoMostra);
    QFETCH(QString, submenu);
    QFETCH(QStringList, entradas);
    const Item m = clicar(sessaoNormal(), veioid);
    for (const QString& c : mostra)
        QVERIFY2(m.item(c) && m.item(c)->visivel, qPrintable(c));
    // Absent means not in the tree at all. A hidden entry would still be found by item() and fail
    // here.
    for (const QString& c : naoMostra)
        QVERIFY2(!m.item(c), qPrintable(c));
    // Compares the full submenu in order, so an extra, missing or repeated entry fails even when
    // it is in neither list.
    QCOMPARE(textos(m, submenu), entradas);
    QStringList erros;
    verificarHabilitacao(m, &erros);
    QCOMPARE(erros, QStringList());
}

// Configuration mode: "Comandos" and "Imagens" greyed, some types disabled, 55 and 61 hidden,
// and only reports 13 and 25.
void tst_menu_comandos::modoConfiguracao()
{
    m_sessao.reset(); // one cache per process
    auto s = sessao(true);
    QVERIFY(s->logar());
    const Item m = clicar(*s, TRABALHADO);
    QVERIFY(!m.item("Comandos")->habilitado);
    QVERIFY(!m.item("Imagens")->habilitado);
    QVERIFY(m.item("Relatórios")->habilitado && m.item("Informações")->habilitado);
    for (const char* c : {"Ver posição no mapa", "Fim de operação", "Cancelar comando", "Layout RB72", "Ver última imagem",
                          "Criar ponto de referência", "Chat-Online"})
        QVERIFY2(!m.item(c)->habilitado, c);
    QVERIFY(!m.item("Chat-Online")->visivel);
    QVERIFY(!m.item("Relatórios/De ação embarcada ZPT")->visivel);
    // Skips the first six entries: header, separator, three submenus and the map entry.
    // "Chat-Online" is missing from the end because the text list leaves out hidden entries,
    // although item() still finds it.
    QCOMPARE(textos(m).mid(6), (QStringList{"Fim de operação", "Layout de teclado atual", "Layout AVL atual",
                                            "Cancelar comando", "Layout RB72", "Imagens >", "Ver última imagem",
                                            "Criar ponto de referência"}));
    QCOMPARE(textos(m, "Relatórios"), (QStringList{"Percurso", "Percurso (cópia)", "A&B", "De imagens"}));
    // A hidden entry cannot be chosen.
    s->prompts().escolhasMenu.enqueue({QStringLiteral("Chat-Online"), QVariant()});
    clicar(*s, TRABALHADO);
    QCOMPARE(s->prompts().recusasMenu, QStringList{QStringLiteral("Chat-Online")});
    // Vehicle 10 is in operation, so it offers the end of operation and not the start; both this
    // and its own keyboard layout entry are subject to configuration mode.
    const Item prv8 = clicar(*s, M10);
    QVERIFY(!prv8.item("Layout de teclado atual PRV8")->habilitado);
    QVERIFY(!prv8.item("Início de operação") && !prv8.item("Fim de operação")->habilitado);
}

// The menu tests no rights: the same tree with every bit of the masks clear or set.
void tst_menu_comandos::direitosNaoMudamOMenu()
{
    m_sessao.reset();
    auto com = sessao(false, ~0ULL);
    QVERIFY(com->logar());
    const Item a = clicar(*com, TRABALHADO);
    // The first session must be gone before the second is built. The recorded tree is held by
    // value and survives it.
    com.reset();
    auto sem = sessao(false, 0);
    QVERIFY(sem->logar());
    const Item b = clicar(*sem, TRABALHADO);
    // A std::function and not auto, because the lambda calls itself through the captured variable.
    // Each line carries text, enabled state, visibility and action name, prefixed with the path of
    // its parents.
    std::function<QStringList(const Item&)> linhas = [&linhas](const Item& i) {
        QStringList l;
        for (const Item& f : i.itens) {
            l << QStringLiteral("%1|%2|%3|%4").arg(f.texto).arg(f.habilitado).arg(f.visivel).arg(f.nome);
            for (const QString& x : linhas(f))
                l << f.texto + QLatin1Char('/') + x;
        }
        return l;
    };
    // Guards against an empty success: if neither click opened a menu, two empty lists would
    // compare equal.
    QVERIFY(linhas(a).size() > 60);
    QCOMPARE(linhas(b), linhas(a));
}

// The recorder triggers an entry as exec would, and refuses one that is disabled or absent.
void tst_menu_comandos::escolhaERecusa()
{
    sessaoTeste& s = sessaoNormal();
    GravadorInterface& ui = s.prompts();
    // The recorder belongs to the shared session, so refusals left by earlier tests are removed
    // before counting.
    ui.recusasMenu.clear();
    // A choice is a path plus optional data, consumed by the next menu that opens. The header is
    // enabled, so choosing it must leave no refusal.
    ui.escolhasMenu.enqueue({QStringLiteral("AAA0001"), QVariant()});
    clicar(s, TRABALHADO);
    QCOMPARE(ui.recusasMenu, QStringList());
    // The siren entry is disabled only while the table lacks its slot. Once the slot exists the
    // step is skipped, since the choice would then run the command.
    if (M::acoesPendentes().contains(QStringLiteral("actSireneOn"))) {
        ui.escolhasMenu.enqueue({QStringLiteral("Comandos/Atuação/Ativar sirene"), QVariant()});
        clicar(s, TRABALHADO);
        QCOMPARE(ui.recusasMenu.takeLast(), QStringLiteral("Comandos/Atuação/Ativar sirene"));
    }
    if (!M::relatoriosDisponiveis()) {
        // With an empty path the entry is sought by its data, and the refusal is recorded under
        // that data, "25".
        ui.escolhasMenu.enqueue({QString(), QVariant(QStringLiteral("25"))});
        clicar(s, TRABALHADO);
        QCOMPARE(ui.recusasMenu.takeLast(), QStringLiteral("25"));
    }
    ui.escolhasMenu.enqueue({QStringLiteral("Comandos/Não existe"), QVariant()});
    clicar(s, TRABALHADO);
    // The whole list can be compared because the steps above took their own refusals out with
    // takeLast.
    QCOMPARE(ui.recusasMenu, QStringList{QStringLiteral("Comandos/Não existe")});
    QVERIFY(ui.escolhasMenu.isEmpty());
}

// Supplies main with a QApplication, which the widgets and the bench's use of qApp require. The
// moc output is included below because the test class is declared in a source file and not in a
// header.
QTEST_MAIN(tst_menu_comandos)
#include "tst_menu_comandos.moc"
