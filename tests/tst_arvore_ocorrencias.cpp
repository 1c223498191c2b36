// The occurrence tree of the vehicle window on a vehicle with 1,000 pending occurrences, logged in
// through the real main window: the three trees' groups, totals, roles and order, and the signals
// and questions of its buttons, answered through the prompt seam.
#include "cargateste.h"
#include "cliconf.h"
#include "dadosocorrencia.h"
#include "frotateste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "sframeevento.h"
#include "testsupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// Tests the occurrence trees against expectations worked out from the occurrence list itself. One
// session is logged in for the whole run, and its first vehicle's occurrences are copied into a
// list that the tests filter by tree type; each test then builds its own tree. Answers to prompts
// are queued before the click that asks for them, and the recorded messages and signals are read
// afterwards. Row data ties the two sides together: Qt::UserRole holds an occurrence id, and the
// next role is set on group rows only.
Q_DECLARE_METATYPE(dadosOcorrencia)
Q_DECLARE_METATYPE(uint8_t)
Q_DECLARE_METATYPE(uint64_t)

class tst_arvore_ocorrencias : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void arvores_data();
    void arvores();
    void porChamadaIgualAoLote();
    void concluir();
    void concluirTodos_data();
    void concluirTodos();
    void abrirMensagens_data();
    void abrirMensagens();
    void concluirTodosAutenticado_data();
    void concluirTodosAutenticado();
    void pontoReferencia();
    void loginAdministrador_data();
    void loginAdministrador();

private:
    // A tree of that type loaded with the vehicle's occurrences of its kinds.
    std::unique_ptr<sFrameEvento> arvore(int tipo);
    QList<dadosOcorrencia> doTipo(int tipo) const;
    static QTreeWidgetItem* linhaDoId(QTreeWidgetItem* raiz, quint64 id);

    // Trees keep a pointer to this session's cliConf, so each must be gone before the session is
    // reset.
    std::unique_ptr<sessaoTeste> s;
    // Written by the fleet callback during session set-up; not meaningful before that.
    quint32 veioid = 0;
    // Copy taken once after login, in load order. That order matters because the first occurrence
    // of a group lends the group its id.
    QList<dadosOcorrencia> todas;
};

void tst_arvore_ocorrencias::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Set before any widget or session exists, so text formatted through the default QLocale
    // doesn't depend on the machine.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    qRegisterMetaType<dadosOcorrencia>("dadosOcorrencia");
    // The normalized name of a non-const reference argument keeps its ampersand, so the spy on
    // concluirTodasOcorrencias(dadosOcorrencia&) needs this second name to record the argument.
    qRegisterMetaType<dadosOcorrencia>("dadosOcorrencia&");
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    sessaoTeste::opcoes o;
    o.veiculos = 3;
    // Runs while the session prepares its fleet: it picks the first of the three vehicles and
    // gives it the thousand occurrences.
    o.ajustarFrota = [this](frotaTeste::frota& f) {
        veioid = f.veiculos.first().veioid;
        frotaTeste::darOcorrencias(f, veioid, frotaTeste::milOcorrencias());
    };
    s.reset(new sessaoTeste(o));
    // If this fails in initTestCase, Qt Test runs none of the test slots, so they may take a
    // logged-in session for granted.
    QVERIFY(s->logar());
    // Must hold before the copy below: a shorter list would break the 700, 150 and 150 that the
    // tests expect per tree.
    ESPERAR_IGUAL(s->conf().getOcorrencias(veioid).size(), 1000);
    todas = s->conf().getOcorrencias(veioid);
}

void tst_arvore_ocorrencias::cleanupTestCase()
{
    s.reset();
}

// Runs before every data row too. An answer left in a queue would otherwise reply to the next
// row's question, and the login changed by concluirTodosAutenticado would carry over.
void tst_arvore_ocorrencias::init()
{
    s->prompts().mensagens.clear();
    s->prompts().respostasBotao.clear();
    s->prompts().respostasDialogo.clear();
    s->prompts().dialogos.clear();
    s->conf().setLogin(QStringLiteral("op1"));
}

QList<dadosOcorrencia> tst_arvore_ocorrencias::doTipo(int tipo) const
{
    QList<dadosOcorrencia> l;
    for (const dadosOcorrencia& o : todas) {
        // The kind-to-tree mapping is the frame's own, and filtering keeps the load order.
        if (sFrameEvento::tipoDaOcorrencia(o.getEveoid()) == tipo)
            l << o;
    }
    return l;
}

std::unique_ptr<sFrameEvento> tst_arvore_ocorrencias::arvore(int tipo)
{
    // Created without a parent, so the unique_ptr is the sole owner.
    std::unique_ptr<sFrameEvento> f(new sFrameEvento(nullptr, tipo, &s->conf()));
    f->carregarOcorrencias(doTipo(tipo));
    return f;
}

// Finds the row of one occurrence, either loose under the root or inside a group; null when there
// is none.
QTreeWidgetItem* tst_arvore_ocorrencias::linhaDoId(QTreeWidgetItem* raiz, quint64 id)
{
    for (int i = 0; i < raiz->childCount(); ++i) {
        QTreeWidgetItem* c = raiz->child(i);
        // A group row carries the id of the occurrence that created it, the same id as one of its
        // children. Rows with a kind in the second role are therefore passed over, so that the
        // child is returned and not the group.
        if (c->data(0, Qt::UserRole).toULongLong() == id && c->data(0, Qt::UserRole + 1).isValid() == false)
            return c;
        for (int j = 0; j < c->childCount(); ++j)
            if (c->child(j)->data(0, Qt::UserRole).toULongLong() == id)
                return c->child(j);
    }
    return nullptr;
}

void tst_arvore_ocorrencias::arvores_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("grupos");
    QTest::addColumn<int>("soltas");
    // The columns are occurrences, group rows and loose rows. Here all 700 fall into 46 groups,
    // while the macros tree has 120 loose rows and so 30 occurrences spread over its 3 groups.
    QTest::newRow("alertas") << 2 << "Alerta" << 700 << 46 << 0;
    QTest::newRow("texto livre") << 0 << "Mensagem Livre" << 150 << 0 << 150;
    QTest::newRow("macros") << 3 << "Macro" << 150 << 3 << 120;
}

void tst_arvore_ocorrencias::arvores()
{
    QFETCH(int, tipo);
    QFETCH(QString, titulo);
    QFETCH(int, total);
    QFETCH(int, grupos);
    QFETCH(int, soltas);
    cliConf& conf = s->conf();
    const QList<dadosOcorrencia> lista = doTipo(tipo);
    QCOMPARE(lista.size(), total);
    auto f = arvore(tipo);
    QTreeWidget* t = f->arvore();
    QCOMPARE(t->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = t->topLevelItem(0);
    QCOMPARE(raiz->text(0), titulo);
    // The total counts occurrences, not rows: 700 for the alerts, although the root has only 46
    // children.
    QCOMPARE(raiz->text(1), QStringLiteral("Total=%1").arg(total));
    QCOMPARE(t->headerItem()->text(0), titulo);
    QCOMPARE(t->headerItem()->text(1), QStringLiteral("Horário"));
    QCOMPARE(t->columnWidth(0), 200);
    // The columns are as wide as fitting each to its contents, then column 0 to 200, makes them.
    {
        QVector<int> larguras;
        for (int c = 0; c < 4; ++c)
            larguras << t->columnWidth(c);
        // This refits column 0 as well, so its 200 has to be put back afterwards, before
        // comparing.
        for (int c = 0; c < 4; ++c)
            t->resizeColumnToContents(c);
        t->setColumnWidth(0, 200);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(t->columnWidth(c), larguras.at(c));
    }

    // Expected groups: per (kind, rendered text), kind 4 in one; created by the first in load order.
    QHash<QString, quint64> criador;
    QHash<QString, int> tamanho;
    QSet<QString> textos40;
    int semGrupo = 0;
    for (const dadosOcorrencia& o : lista) {
        const quint32 k = o.getEveoid();
        // These kinds are never grouped; each occurrence gets its own row under the root.
        if (k == 2 || k == 3 || k == 5 || k == 8) {
            ++semGrupo;
            continue;
        }
        const QString texto = conf.montarTextoAlerta(o.getEventoConf(), false, false);
        if (k >= 100)
            textos40 << texto;
        // Kind 4 always gives "4|", whatever its text. Any other kind adds its text, so two kinds
        // that render alike stay in separate groups.
        const QString chave = QString::number(k) + QLatin1Char('|') + (k == 4 ? QString() : texto);
        // QHash::insert replaces an existing value; without this check the last occurrence, not
        // the first, would count as the creator.
        if (!criador.contains(chave))
            criador.insert(chave, o.getOcooid());
        ++tamanho[chave];
    }
    if (tipo == 2)
        QCOMPARE(textos40.size(), 40); // the 40 alerts render apart
    // The expected model is checked against the data row first, so a changed fixture fails here
    // and not in the tree comparison below.
    QCOMPARE(criador.size(), grupos);
    QCOMPARE(semGrupo, soltas);
    QCOMPARE(raiz->childCount(), grupos + soltas);

    int gruposVistos = 0;
    for (int i = 0; i < raiz->childCount(); ++i) {
        QTreeWidgetItem* c = raiz->child(i);
        if (i > 0) // descending by column 1 as text; equal texts keep their order
            QVERIFY2(QString::localeAwareCompare(raiz->child(i - 1)->text(1), c->text(1)) >= 0,
                     qPrintable(raiz->child(i - 1)->text(1) + " / " + c->text(1)));
        const QVariant kind = c->data(0, Qt::UserRole + 1);
        // No kind means a loose row, which can have no children.
        if (!kind.isValid()) {
            QCOMPARE(c->childCount(), 0);
            continue;
        }
        ++gruposVistos;
        const quint32 k = kind.toUInt();
        // Rebuilds the key from what the tree shows, so a group's title must equal the rendered
        // configuration text. Kind 4 is the exception: its title is left out of the key.
        const QString chave = QString::number(k) + QLatin1Char('|') + (k == 4 ? QString() : c->text(0));
        QVERIFY2(criador.contains(chave), qPrintable(chave));
        const quint64 id = c->data(0, Qt::UserRole).toULongLong();
        // The group must carry the id of the first occurrence loaded into it, because its buttons
        // act on that id.
        QCOMPARE(id, criador.value(chave));
        QCOMPARE(c->data(0, Qt::UserRole + 2).toString(), conf.getOcorrencia(id).getEvento());
        QCOMPARE(c->childCount(), tamanho.value(chave));
        QCOMPARE(c->text(1), QStringLiteral("Total=%1").arg(c->childCount()));
        for (int j = 1; j < c->childCount(); ++j)
            QVERIFY(QString::localeAwareCompare(c->child(j - 1)->text(1), c->child(j)->text(1)) >= 0);
    }
    QCOMPARE(gruposVistos, grupos);

    // Every occurrence has its row, with its id, dates, viewer and text.
    for (const dadosOcorrencia& o : lista) {
        QTreeWidgetItem* linha = linhaDoId(raiz, o.getOcooid());
        QVERIFY(linha);
        const quint32 k = o.getEveoid();
        // Groups are formed on getEventoConf(), but a row shows it only for kinds 3, 5 and 8; the
        // others show getEvento(), with a prefix for kind 6. A row's text can thus differ from its
        // group's title.
        QString texto = (k == 3 || k == 5 || k == 8) ? conf.montarTextoAlerta(o.getEventoConf(), false, false)
                        : k == 6 ? QStringLiteral("Alarme: ") + conf.montarTextoAlerta(o.getEvento(), false, false)
                                 : conf.montarTextoAlerta(o.getEvento(), false, false);
        // A non-empty action goes on a second line of the same cell; without one the text has no
        // trailing line break.
        if (!o.getAcao().isEmpty())
            texto += QStringLiteral("\nAção:") + conf.montarTextoAlerta(o.getAcao(), true, false);
        QCOMPARE(linha->text(0), texto);
        QCOMPARE(linha->text(1), o.getDtOcorrencia());
        QCOMPARE(linha->text(2), o.getLoginVisualizador());
        QCOMPARE(linha->text(3), o.getDtVisualizado());
    }

    if (tipo == 2) {
        // The ruled order: "Total=9" above "Total=100" (text, not number).
        int nove = -1, cem = -1;
        for (int i = 0; i < raiz->childCount(); ++i) {
            if (raiz->child(i)->text(1) == QLatin1String("Total=9") && nove < 0)
                nove = i;
            if (raiz->child(i)->text(1) == QLatin1String("Total=100"))
                cem = i;
        }
        QVERIFY(nove >= 0 && cem >= 0);
        QVERIFY(nove < cem);
        QCOMPARE(raiz->child(cem)->data(0, Qt::UserRole + 1).toUInt(), 4u);
    }

    // Clearing removes the children but keeps the root item, so the pointer held here stays
    // usable.
    f->limpar();
    QCOMPARE(raiz->childCount(), 0);
    QCOMPARE(raiz->text(1), QStringLiteral("Total=0"));
}

// Uses the macros tree because it mixes both shapes, 3 groups and 120 loose rows.
void tst_arvore_ocorrencias::porChamadaIgualAoLote()
{
    // One by one (the live path) gives the same groups, totals and ids as the bulk load.
    const QList<dadosOcorrencia> lista = doTipo(3);
    auto lote = arvore(3);
    sFrameEvento uma(nullptr, 3, &s->conf());
    for (const dadosOcorrencia& o : lista)
        uma.inserirOcorrencia(o);
    // Flattens a tree into one string per row, made of parent id, both texts and own id. The
    // parent id makes a row under the wrong group show up even after sorting. It is a
    // std::function because the lambda calls itself.
    std::function<QStringList(QTreeWidgetItem*)> planar = [&](QTreeWidgetItem* it) {
        const QString pai = it->parent() ? it->parent()->data(0, Qt::UserRole).toString() : QString();
        QStringList l{pai + '>' + it->text(0) + '|' + it->text(1) + '|' + it->data(0, Qt::UserRole).toString()};
        for (int i = 0; i < it->childCount(); ++i)
            l += planar(it->child(i));
        return l;
    };
    // Rows of equal column-1 text may stand in another order: only the bulk order is fixed.
    QStringList umaPor = planar(uma.raiz()), lotePor = planar(lote->raiz());
    std::sort(umaPor.begin(), umaPor.end());
    std::sort(lotePor.begin(), lotePor.end());
    QCOMPARE(umaPor, lotePor);
}

void tst_arvore_ocorrencias::concluir()
{
    auto f = arvore(2);
    QSignalSpy conclusoes(f.get(), &sFrameEvento::concluirOcorrencia);
    // The alerts tree has no loose rows, so the first child is certain to be a group with
    // children.
    QTreeWidgetItem* grupo = f->raiz()->child(0);
    QTreeWidgetItem* linha = grupo->child(grupo->childCount() - 1);
    const quint64 idLinha = linha->data(0, Qt::UserRole).toULongLong();
    // The button acts on the current item. This order fixes the spy's entries: 0 is the group, 1
    // the row, and the root must add none.
    for (QTreeWidgetItem* it : {grupo, linha, f->raiz()}) {
        f->arvore()->setCurrentItem(it);
        f->findChild<QPushButton*>(QStringLiteral("btnConcluir"))->click();
    }
    // The root concludes nothing; a group row stands for the occurrence that created it.
    QCOMPARE(conclusoes.size(), 2);
    QCOMPARE(conclusoes.at(0).at(0).value<dadosOcorrencia>().getOcooid(),
             grupo->data(0, Qt::UserRole).toULongLong());
    QCOMPARE(conclusoes.at(1).at(0).value<dadosOcorrencia>().getOcooid(), idLinha);
    // Concluding a single occurrence asks no question.
    QVERIFY(s->prompts().mensagens.isEmpty());
}

void tst_arvore_ocorrencias::concluirTodos_data()
{
    QTest::addColumn<int>("resposta");
    // The value is the index of the pressed button, in the order "&Sim", "&Não".
    QTest::newRow("Sim") << 0;
    QTest::newRow("Não") << 1;
}

void tst_arvore_ocorrencias::concluirTodos()
{
    QFETCH(int, resposta);
    auto f = arvore(2);
    QSignalSpy uma(f.get(), &sFrameEvento::concluirOcorrencia);
    // The string form looks the argument up by its registered name, so it depends on the
    // registration in initTestCase.
    QSignalSpy todas4(f.get(), SIGNAL(concluirTodasOcorrencias(dadosOcorrencia&)));
    QSignalSpy mais(f.get(), &sFrameEvento::requestMorePending);
    // Queued before the click because the question is asked and answered inside click().
    s->prompts().respostasBotao.enqueue(resposta);
    f->findChild<QPushButton*>(QStringLiteral("btnConcluirTodos"))->click();
    QCOMPARE(s->prompts().mensagens.size(), 1);
    const InterfaceUsuario::Mensagem& m = s->prompts().mensagens.first();
    QCOMPARE(m.titulo, QStringLiteral("Concluir todas as ocorrências"));
    QCOMPARE(m.botoesTexto, QStringList({"&Sim", "&Não"}));
    QCOMPARE(m.escapeIndice, -1);
    if (resposta != 0) {
        // Refusing must leave all three signals silent, including the request for more.
        QCOMPARE(uma.size() + todas4.size() + mais.size(), 0);
        return;
    }
    // One per root child, in order: the kind-4 group through its own signal.
    QCOMPARE(todas4.size(), 1);
    QCOMPARE(todas4.first().first().value<dadosOcorrencia>().getEveoid(), 4u);
    // With 46 rows under the root, 45 are signalled singly and the kind-4 group makes the 46th.
    QCOMPARE(uma.size(), f->raiz()->childCount() - 1);
    // The index j moves only for rows that are not kind 4, which keeps the spy's entries in step
    // with the root's children.
    for (int i = 0, j = 0; i < f->raiz()->childCount(); ++i) {
        QTreeWidgetItem* c = f->raiz()->child(i);
        if (c->data(0, Qt::UserRole + 1).toUInt() == 4)
            continue;
        QCOMPARE(uma.at(j++).at(0).value<dadosOcorrencia>().getOcooid(), c->data(0, Qt::UserRole).toULongLong());
    }
    // More are requested once for the whole batch, not once per row.
    QCOMPARE(mais.size(), 1);
}

void tst_arvore_ocorrencias::abrirMensagens_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("configuracao"); // the occurrence to open, by its text
    QTest::addColumn<bool>("visualizada");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("macro não vista, concluir") << 3 << "MACRO^3^1" << false << 0 << "MACRO 3 1" << "MACRO 3 1";
    QTest::newRow("macro, fechar") << 3 << "MACRO^5^2" << false << 1 << "MACRO 5 2" << "MACRO 5 2";
    // Already seen, so opening it must not report a viewing again; only the conclusion is
    // reported.
    QTest::newRow("macro já vista") << 3 << "MACRO^3^3" << true << 0 << "MACRO 3 3" << "MACRO 3 3";
    // "TEXTO^LIVRE:" is exactly 12 characters long and leaves an empty message. In the next row
    // what follows those 12 is shown, with the break tag turned into a newline.
    QTest::newRow("texto de 12 caracteres") << 0 << "TEXTO^LIVRE:" << false << 1 << "Texto Livre" << "";
    QTest::newRow("texto com <br>") << 0 << "TEXTO^LIVRE:ola<br>n7" << false << 0 << "Texto Livre"
                                    << "ola\nn7";
}

void tst_arvore_ocorrencias::abrirMensagens()
{
    QFETCH(int, tipo);
    QFETCH(QString, configuracao);
    QFETCH(bool, visualizada);
    QFETCH(int, resposta);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    auto f = arvore(tipo);
    QTreeWidgetItem* alvo = nullptr;
    for (int i = 0; i < f->raiz()->childCount() && !alvo; ++i) {
        QTreeWidgetItem* c = f->raiz()->child(i);
        const dadosOcorrencia o = s->conf().getOcorrencia(c->data(0, Qt::UserRole).toULongLong());
        // An empty viewing date means not seen. For visualizada false the test reads true != false
        // and the row matches; for true, it needs a date.
        if (o.getEventoConf() == configuracao && o.getDtVisualizado().isEmpty() != visualizada)
            alvo = c;
    }
    QVERIFY(alvo);
    QSignalSpy status(f.get(), &sFrameEvento::atualizarOcorrenciaStatus);
    s->prompts().respostasBotao.enqueue(resposta);
    // The double click opens as the button does.
    emit f->arvore()->itemDoubleClicked(alvo, 0);
    QCOMPARE(s->prompts().mensagens.size(), 1);
    const InterfaceUsuario::Mensagem& m = s->prompts().mensagens.first();
    QCOMPARE(m.titulo, titulo);
    QCOMPARE(m.texto, texto);
    // The message is plain text, so a tag left in it would be shown literally.
    QVERIFY(!m.rico);
    QCOMPARE(m.botoesTexto, QStringList({"&Concluir", "&Fechar"}));
    QCOMPARE(m.padraoIndice, 0);
    QCOMPARE(m.escapeIndice, -1);
    QList<int> letras;
    for (const QList<QVariant>& a : status)
        letras << int(a.at(1).value<uint8_t>());
    // The order counts: 'I' on opening an unseen one, then 'O' on concluding. Unseen and concluded
    // gives I, O; unseen and closed gives I; seen and concluded gives O.
    QList<int> esperado;
    if (!visualizada)
        esperado << 'I';
    if (resposta == 0)
        esperado << 'O';
    QCOMPARE(letras, esperado);
}

void tst_arvore_ocorrencias::concluirTodosAutenticado_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("conclui");
    // Upper case still matches the administrator's name, while a name that merely begins with it
    // does not.
    QTest::newRow("ZVK") << "ZVK" << true;
    QTest::newRow("zvk2") << "zvk2" << false;
    QTest::newRow("vazio") << "" << false;
}

void tst_arvore_ocorrencias::concluirTodosAutenticado()
{
    QFETCH(QString, login);
    QFETCH(bool, conclui);
    // Set before the tree is built, so the button is judged under this login.
    s->conf().setLogin(login);
    auto f = arvore(3);
    // isVisible() is false for any widget whose window has not been shown, so the ZVK row would
    // fail without this.
    f->show();
    auto* botao = f->findChild<QPushButton*>(QStringLiteral("btnConcluirTodosAutenticado"));
    QVERIFY(botao);
    QCOMPARE(botao->isVisible(), conclui);
    QVERIFY(!f->findChild<QPushButton*>(QStringLiteral("btnConcluirTodos")));
    QSignalSpy status(f.get(), &sFrameEvento::atualizarOcorrenciaStatus);
    QSignalSpy mais(f.get(), &sFrameEvento::requestMorePending);
    // Called by name because the button is hidden for two of the logins. The slot has to refuse
    // them itself: the question still appears, but no status is sent.
    QMetaObject::invokeMethod(f.get(), "concluirTodasOcorrenciasAutenticado");
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().texto, QStringLiteral("Tem certeza que deseja concluir todas as ocorrências?"));
    // One status per row under the root, 3 groups and 120 loose rows, so 123 for the
    // administrator.
    QCOMPARE(status.size(), conclui ? f->raiz()->childCount() : 0);
    for (const QList<QVariant>& a : status)
        QCOMPARE(int(a.at(1).value<uint8_t>()), int('O'));
    QCOMPARE(mais.size(), conclui ? 1 : 0);
}

void tst_arvore_ocorrencias::pontoReferencia()
{
    auto f = arvore(0);
    QSignalSpy ponto(f.get(), &sFrameEvento::inserirPontoReferenciaEvento);
    auto* botao = f->findChild<QPushButton*>(QStringLiteral("btnCriarPontoRef"));
    QVERIFY(botao);

    // The root: a message, no dialog.
    f->arvore()->setCurrentItem(f->raiz());
    botao->click();
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().texto, QStringLiteral("Deve ser selecionada uma ocorrência!"));
    QVERIFY(s->prompts().dialogos.isEmpty());

    QTreeWidgetItem* linha = f->raiz()->child(3);
    f->arvore()->setCurrentItem(linha);
    auto preencher = [](const QString& nome, int altura, int largura) {
        return [=](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(nome);
            d->findChild<QSpinBox*>(QStringLiteral("spbAltura"))->setValue(altura);
            d->findChild<QSpinBox*>(QStringLiteral("spbLargura"))->setValue(largura);
            return int(QDialog::Accepted);
        };
    };
    // A blank name opens a new, empty dialog; the spin boxes keep to 60..10000000.
    bool vazio = false;
    // Two answers for one click: the blank name is accepted, rejected by the frame, and the second
    // dialog takes the next answer.
    s->prompts().respostasDialogo.enqueue(preencher(QStringLiteral("   "), 100, 100));
    s->prompts().respostasDialogo.enqueue([&](QDialog* d) {
        // Kept in a flag and checked after the click, since QVERIFY returns without a value and
        // can't be used in a lambda that returns int.
        vazio = d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->text().isEmpty()
                && d->windowTitle() == QStringLiteral("Cria ponto de referência");
        // The name comes back as "a b", with outer blanks removed and inner runs reduced to one.
        // The spin boxes turn 59 into 60 and 10000001 into 10000000.
        return preencher(QStringLiteral("  a  b "), 59, 10000001)(d);
    });
    botao->click();
    QCOMPARE(s->prompts().dialogos.size(), 2);
    QVERIFY(vazio);
    // The rejected blank name must not have sent a point of its own.
    QCOMPARE(ponto.size(), 1);
    const QList<QVariant> a = ponto.first();
    QCOMPARE(a.at(0).value<uint64_t>(), quint64(linha->data(0, Qt::UserRole).toULongLong()));
    QCOMPARE(a.at(1).toString(), QStringLiteral("a b"));
    QCOMPARE(a.at(2).value<uint32_t>(), 60u);
    QCOMPARE(a.at(3).value<uint32_t>(), 10000000u);

    // Cancelled: nothing.
    botao->click();
    QCOMPARE(ponto.size(), 1);

    // The alerts tree has no point button.
    auto alertas = arvore(2);
    QVERIFY(!alertas->findChild<QPushButton*>(QStringLiteral("btnCriarPontoRef")));
}

void tst_arvore_ocorrencias::loginAdministrador_data()
{
    QTest::addColumn<QString>("administrador");
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("eh");
    QTest::newRow("padrão, maiúsculas") << "zvk" << "Zvk" << true;
    QTest::newRow("prefixo") << "zvk" << "zvk2" << false;
    QTest::newRow("login vazio") << "zvk" << "" << false;
    // Two empty strings are equal, yet an empty setting must not make an empty login the
    // administrator.
    QTest::newRow("ajuste vazio") << "" << "" << false;
    QTest::newRow("outro nome") << "chefe" << "CHEFE" << true;
}

void tst_arvore_ocorrencias::loginAdministrador()
{
    QFETCH(QString, administrador);
    QFETCH(QString, login);
    QFETCH(bool, eh);
    // A fresh object, so the default name can be checked before it is changed and the shared
    // session keeps its own.
    cliConf c;
    QCOMPARE(c.getNomeAdministrador(), QStringLiteral("zvk"));
    c.setNomeAdministrador(administrador);
    c.setLogin(login);
    QCOMPARE(c.ehLoginAdministrador(), eh);
}

QTEST_MAIN(tst_arvore_ocorrencias)
#include "tst_arvore_ocorrencias.moc"
