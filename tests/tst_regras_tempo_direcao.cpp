// Driving-time rules: the rule editor's conversions and checks, the rules register and the rules
// by driver group, through the real main window and the scripted central.
#include "cargateste.h"
#include "cliconf.h"
#include "estruturas.h"
#include "frmcadgrupotdparametros.h"
#include "frmcadtdparametros.h"
#include "frmregrasxmotoristas.h"
#include "frmrotinasagendadas.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

using P = protocoloTeste;
using E = frmCadTDParametros;

namespace
{
// Id carried by a rule that has no number yet. The editor leaves it in place on save, and the add
// request sends it as 4294967295 with action 1.
constexpr quint32 kNova = 0xFFFFFFFFu;

template <class T>
T* campo(QObject* o, const char* nome)
{
    // findChild searches the whole widget tree by object name and type. A miss still returns null,
    // so the warning names the field before a caller dereferences the result.
    T* w = o->findChild<T*>(QString::fromLatin1(nome));
    if (!w)
        qWarning("sem o campo %s", nome);
    return w;
}

QLineEdit* linha(QObject* o, const char* nome) { return campo<QLineEdit>(o, nome); }

// Builds a complete rule with times in minutes, so 480 is shown as 08:00. The two limits stay at
// 0, which opens the editor with both of their check boxes off; tests then change only the fields
// they are about.
stTempoDirecaoRegra regra(quint32 id, const QString& nome, quint8 ativa = 0, qint32 vinculados = 0)
{
    stTempoDirecaoRegra r;
    r.id = id;
    r.nome = nome;
    r.jornada = 480;
    r.conducaoDiaria = 600;
    r.conducaoContinua = 330;
    r.descansoAnterior = 660;
    r.paradas = 30;
    r.jornadasSemana = 6;
    r.descansoSemana = 2100;
    r.trocaJornada = 120;
    r.almoco = 60;
    r.hrsTrabSemana = 2640;
    r.hrsDirSemana = 3360;
    r.limJornada = 0;
    r.trocaTurno = 0;
    r.motoristasVinculados = vinculados;
    r.hrExPermTbt = 120;
    r.ativa = ativa;
    return r;
}

// The parameters 418 (with the active flag) and 436 (without) carry, in order.
QList<quint64> parametrosEsperados(int acao, const stTempoDirecaoRegra& r, bool comAtiva)
{
    // The list starts with action and id and has 17 entries with the active flag, 16 without it.
    // The name is text and is compared apart; the count of linked drivers is not among the
    // parameters.
    QList<quint64> l{quint64(acao), r.id};
    // The cast to quint32 comes before widening to 64 bits, so a negative value would compare as
    // its 32-bit pattern and not be sign-extended.
    for (qint32 v : {r.jornada, r.conducaoDiaria, r.conducaoContinua, r.descansoAnterior, r.paradas, r.jornadasSemana,
                     r.descansoSemana, r.trocaJornada, r.almoco})
        l << quint32(v);
    if (comAtiva)
        l << r.ativa;
    for (qint32 v : {r.hrsTrabSemana, r.hrsDirSemana, r.limJornada, r.trocaTurno, r.hrExPermTbt})
        l << quint32(v);
    return l;
}

// Keeps the order of the frame and drops parameter 2, the rule's name, so the result lines up with
// parametrosEsperados. Tests read the name with texto(2).
QList<quint64> parametrosDoQuadro(const quadroTeste& q)
{
    QList<quint64> l;
    for (const parametroTeste& p : q.parametros)
        if (p.id != 2)
            l << p.numero();
    return l;
}

// Counts the 'C' frames with this code recorded up to now. It does not wait, so a test that
// expects no frame must first wait for a later one, or the count could be taken too early.
int contar(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

using preparo = std::function<void(QDialog*)>;
} // namespace

// Lets QTest keep the function in a data column and QFETCH read it back. The macro specialises a
// Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(preparo)

class tst_regras_tempo_direcao : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. A slot ending in _data fills the rows for the
    // slot of the same name, which then runs once per row.
    void initTestCase();
    void minutos_data();
    void minutos();
    void editorAbertura();
    void checagens_data();
    void checagens();
    void nomeUnico();
    void valoresForaDoCampo();
    void ligacoesDiretas();
    void gerenciadora();
    void listaDeRegras();
    void fecharTerminaEditor();
    void regrasPorGrupo();
};

void tst_regras_tempo_direcao::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Set before any window exists, so texts and formats do not depend on the locale of the
    // machine running the tests.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

void tst_regras_tempo_direcao::minutos_data()
{
    QTest::addColumn<qint64>("minutos");
    QTest::addColumn<QString>("texto");
    // Kept apart from the input because the conversion loses information at the edges: 6000
    // becomes 99:59, which reads back as 5999.
    QTest::addColumn<qint64>("lidos"); // the text read back
    QTest::newRow("zero") << qint64(0) << "00:00" << qint64(0);
    QTest::newRow("75") << qint64(75) << "01:15" << qint64(75);
    // The largest value that hh:mm can hold with two-digit hours: 99 * 60 + 59 = 5999. Anything
    // above it is shown as this one.
    QTest::newRow("máximo") << qint64(5999) << "99:59" << qint64(5999);
    QTest::newRow("6000 limitado") << qint64(6000) << "99:59" << qint64(5999);
    QTest::newRow("32 bits") << qint64(2147483647) << "99:59" << qint64(5999);
    // Negative minutes have no hh:mm form and are shown as zero.
    QTest::newRow("negativo") << qint64(-5) << "00:00" << qint64(0);
}

void tst_regras_tempo_direcao::minutos()
{
    QFETCH(qint64, minutos);
    QFETCH(QString, texto);
    QFETCH(qint64, lidos);
    QCOMPARE(E::minutosParaTexto(minutos), texto);
    QCOMPARE(qint64(E::textoParaMinutos(texto)), lidos);
    // A missing part counts as zero: a lone colon is what an emptied time field reads, and "12:"
    // gives 12 * 60 = 720. Both checks are the same for every row.
    QCOMPARE(E::textoParaMinutos(QStringLiteral(":")), 0);
    QCOMPARE(E::textoParaMinutos(QStringLiteral("12:")), 720);
}

// A new rule, a rule shown as hh:mm, the minutes field's cap and the default rule's consultation.
void tst_regras_tempo_direcao::editorAbertura()
{
    stTempoDirecaoRegra nova;
    nova.id = kNova;
    {
        // The editor works on the caller's rule through the pointer and writes to it on a
        // successful save, so the rule must outlive the editor. The last argument is the list of
        // names already taken.
        E e(nullptr, nullptr, &nova, {});
        QCOMPARE(e.windowTitle(), QStringLiteral("Tempo de Direção - Regras"));
        QVERIFY(linha(&e, "edtNome")->text().isEmpty());
        for (const char* n : {"edtJornada", "edtParadas", "edtHrsDirSemana", "edtLimJornada", "edtTrocaTurno", "editHrExPermTbt"})
            QCOMPARE(linha(&e, n)->text(), QStringLiteral("00:00"));
        // The number of days is a plain digit field, so for a new rule it starts empty where the
        // time fields start at 00:00.
        QVERIFY(linha(&e, "edtJornadasSemana")->text().isEmpty());
        QVERIFY(!campo<QCheckBox>(&e, "chkDescsRefeicao")->isChecked());
        QVERIFY(!linha(&e, "edtLimJornada")->isEnabled());
        QVERIFY(!linha(&e, "edtTrocaTurno")->isEnabled());
        // Minutes above 59 are cut to 59 while the hours stay, even when the text is set by code.
        linha(&e, "edtJornada")->setText(QStringLiteral("12:75"));
        QCOMPARE(linha(&e, "edtJornada")->text(), QStringLiteral("12:59"));
        // validate() takes its text and position by non-const reference, so both need variables.
        // Two digits are refused outright, which limits the field to one digit.
        QString dois = QStringLiteral("12");
        int pos = 0;
        QCOMPARE(linha(&e, "edtJornadasSemana")->validator()->validate(dois, pos), QValidator::Invalid);
    }
    stTempoDirecaoRegra r = regra(5, QStringLiteral("Longa"));
    r.jornada = 75;
    // A limit other than zero is what checks its box and enables its field on opening. limJornada
    // is still 0 here, so the other box stays off.
    r.trocaTurno = 30;
    {
        E e(nullptr, nullptr, &r, {});
        QCOMPARE(linha(&e, "edtNome")->text(), QStringLiteral("Longa"));
        QCOMPARE(linha(&e, "edtJornada")->text(), QStringLiteral("01:15"));
        QCOMPARE(linha(&e, "edtJornadasSemana")->text(), QStringLiteral("6"));
        QVERIFY(campo<QCheckBox>(&e, "chkHabTrocaTurno")->isChecked());
        QVERIFY(linha(&e, "edtTrocaTurno")->isEnabled());
        QVERIFY(!campo<QCheckBox>(&e, "chkDescsRefeicao")->isChecked());
        // Unchecking resets and disables the limit.
        campo<QCheckBox>(&e, "chkHabTrocaTurno")->click();
        QCOMPARE(linha(&e, "edtTrocaTurno")->text(), QStringLiteral("00:00"));
        QVERIFY(!linha(&e, "edtTrocaTurno")->isEnabled());
    }
    // Id 0 is the default rule, which can be looked at but not changed.
    stTempoDirecaoRegra padrao = regra(0, QStringLiteral("Padrão"));
    E e(nullptr, nullptr, &padrao, {});
    // Goes through every child widget so that a newly added line edit or check box is covered too.
    // The message gives the object name of the one left enabled.
    for (QWidget* w : e.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || w->objectName() == QLatin1String("btnSalvar"))
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(campo<QPushButton>(&e, "btnCancelar")->isEnabled());
}

void tst_regras_tempo_direcao::checagens_data()
{
    // A step run on the open editor just before saving. The rows run after this function has
    // returned, so the lambdas must capture by value.
    QTest::addColumn<preparo>("preparar");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("limite"); // edtLimJornada afterwards
    const auto refeicao = [](QDialog* e, const char* limite) {
        // The rule opens with this box off, so a single click turns it on. That comes first
        // because the box controls the limit field.
        campo<QCheckBox>(e, "chkDescsRefeicao")->click();
        linha(e, "edtLimJornada")->setText(QString::fromLatin1(limite));
    };
    // The limit must be strictly below the working day, which the test sets to 08:00. 480 against
    // 480 fails and the field goes back to 00:00; 479 in the next row passes.
    QTest::newRow("refeição igual à jornada")
        << preparo([refeicao](QDialog* e) { refeicao(e, "08:00"); })
        << QStringList{"Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!"} << "00:00";
    QTest::newRow("refeição 07:59") << preparo([refeicao](QDialog* e) { refeicao(e, "07:59"); }) << QStringList{}
                                    << "07:59";
    QTest::newRow("refeição marcada sem limite")
        << preparo([refeicao](QDialog* e) { refeicao(e, "00:00"); })
        << QStringList{"Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!"} << "00:00";
    // An emptied field reads as a lone colon, not as 00:00. The form is accepted, the text stays
    // as it is and the rule gets 0 minutes.
    QTest::newRow("refeição apagada lê ':'") << preparo([refeicao](QDialog* e) { refeicao(e, ""); }) << QStringList{}
                                             << ":";
    // The maximum is inclusive: 120 minutes pass, 121 in the next row do not.
    QTest::newRow("hora extra 02:00") << preparo([](QDialog* e) { linha(e, "editHrExPermTbt")->setText("02:00"); })
                                      << QStringList{} << "00:00";
    QTest::newRow("hora extra 02:01") << preparo([](QDialog* e) { linha(e, "editHrExPermTbt")->setText("02:01"); })
                                      << QStringList{"O máximo de Hora Extra Permitida(somente tablet) é de 2h!"}
                                      << "00:00";
    // Two faults at once show that the first failing check does not stop the later ones, and fix
    // the order of their messages.
    QTest::newRow("nome vazio e troca de turno zero")
        << preparo([](QDialog* e) {
               linha(e, "edtNome")->clear();
               campo<QCheckBox>(e, "chkHabTrocaTurno")->click();
           })
        << QStringList{"O campo Nome não pode ser vazio.", "Limite de Troca de Turno deve ser maior que 00:00!"}
        << "00:00";
    // The name is not trimmed before the empty check, so two spaces count as a name.
    QTest::newRow("nome de brancos") << preparo([](QDialog* e) { linha(e, "edtNome")->setText("  "); }) << QStringList{}
                                     << "00:00";
}

// Every check runs; each failing one shows its box titled "Erro", in order; the editor stays
// open. A saved form is written as minutes.
void tst_regras_tempo_direcao::checagens()
{
    QFETCH(preparo, preparar);
    QFETCH(QStringList, textos);
    QFETCH(QString, limite);
    // Records the message boxes shown while it exists. It is not handed to the editor, so it has
    // to be created before the click that opens them.
    GravadorInterface g;
    stTempoDirecaoRegra r = regra(5, QStringLiteral("Longa"));
    // The rule's own name is in the list of taken names, as it is when an existing rule is edited,
    // and must not count as a duplicate.
    E e(nullptr, nullptr, &r, {QStringLiteral("Longa")});
    linha(&e, "edtJornada")->setText(QStringLiteral("08:00"));
    preparar(&e);
    // -1 is neither Accepted nor Rejected, so finding it unchanged after the click proves that the
    // dialog did not finish.
    e.setResult(-1);
    campo<QPushButton>(&e, "btnSalvar")->click();
    QStringList vistos;
    for (const auto& m : g.mensagens) {
        QCOMPARE(m.titulo, QStringLiteral("Erro"));
        vistos << m.texto;
    }
    QCOMPARE(vistos, textos);
    QCOMPARE(linha(&e, "edtLimJornada")->text(), limite);
    if (textos.isEmpty()) {
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(r.jornada, 480);
        // Uses the tested conversion for the expected value, so the row with the lone colon
        // expects 0 and the 07:59 row 479.
        QCOMPARE(r.limJornada, E::textoParaMinutos(limite));
    } else {
        QCOMPARE(e.result(), -1);
    }
}

void tst_regras_tempo_direcao::nomeUnico()
{
    // Shared by both editors below: the count of 1 reached at the first refusal must still be 1 at
    // the end, which shows that neither later save raised a box.
    GravadorInterface g;
    const QStringList nomes{QStringLiteral("Padrão"), QStringLiteral("Longa")};
    stTempoDirecaoRegra nova;
    nova.id = kNova;
    {
        E e(nullptr, nullptr, &nova, nomes);
        linha(&e, "edtNome")->setText(QStringLiteral("Longa"));
        e.setResult(-1);
        campo<QPushButton>(&e, "btnSalvar")->click();
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens.at(0).texto, QStringLiteral("A regra com nome Longa já existe!"));
        QCOMPARE(e.result(), -1);
        linha(&e, "edtNome")->setText(QStringLiteral("LONGA")); // case matters
        // An empty number of days is allowed and is saved as 0.
        linha(&e, "edtJornadasSemana")->clear();
        campo<QPushButton>(&e, "btnSalvar")->click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(nova.jornadasSemana, 0);
        QCOMPARE(nova.id, kNova);
    }
    // Editing keeps the name "Longa", which is in the list. Saving must work because the name is
    // the rule's own.
    stTempoDirecaoRegra longa = regra(5, QStringLiteral("Longa"));
    E e(nullptr, nullptr, &longa, nomes);
    campo<QPushButton>(&e, "btnSalvar")->click();
    QCOMPARE(e.result(), int(QDialog::Accepted));
    QCOMPARE(g.mensagens.size(), 1);
}

// Values the fields cannot show load clamped, and an untouched save sends them back unchanged.
void tst_regras_tempo_direcao::valoresForaDoCampo()
{
    stTempoDirecaoRegra r = regra(5, QStringLiteral("Longa"));
    // One minute above the 5999 that the field can show. After the save the rule must hold 6000
    // again, not the 5999 its text stands for.
    r.descansoSemana = 6000;
    r.jornadasSemana = 12;
    r.limJornada = 7000;
    // Copied before the editor opens, since saving writes into r itself.
    const stTempoDirecaoRegra antes = r;
    E e(nullptr, nullptr, &r, {});
    QCOMPARE(linha(&e, "edtDescansoSemana")->text(), QStringLiteral("99:59"));
    QCOMPARE(linha(&e, "edtJornadasSemana")->text(), QStringLiteral("9"));
    campo<QCheckBox>(&e, "chkDescsRefeicao")->click(); // unchecked: the limit becomes 0
    campo<QPushButton>(&e, "btnSalvar")->click();
    QCOMPARE(e.result(), int(QDialog::Accepted));
    QCOMPARE(r.descansoSemana, 6000);
    QCOMPARE(r.jornadasSemana, 12);
    QCOMPARE(r.limJornada, 0);
    QCOMPARE(r.jornada, antes.jornada);
    QCOMPARE(r.motoristasVinculados, antes.motoristasVinculados);
}

// The rules lists and the rules are passed as pointers valid only during the emission.
void tst_regras_tempo_direcao::ligacoesDiretas()
{
    int n = 0;
    // Returns the table that connects the windows' signals and writes its number of rows to n.
    const linhaLigacao* l = tabelaLigacoes(&n);
    QStringList diretas;
    for (int i = 0; i < n; ++i) {
        const QByteArray sinal(l[i].sinal);
        if (sinal == "getRegrasTempoDirecaoOk" || sinal == "getRegrasTDOk" || sinal == "inserirRegraTempoDirecao"
            || sinal == "updateRegraTempoDirecao" || sinal == "delRegraTempoDirecao") {
            // A queued connection would run the slot after the emission had returned, when the
            // pointer may no longer be valid.
            QVERIFY2(l[i].tipo == Qt::DirectConnection, l[i].sinal);
            diretas << QString::fromLatin1(l[i].emissor) + QLatin1Char('.') + QString::fromLatin1(sinal);
        }
    }
    // The loop passes over a signal that is missing or renamed in the table, so only this count
    // notices it.
    QCOMPARE(diretas.size(), 5);
}

void tst_regras_tempo_direcao::gerenciadora()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    s.conf().setGerenciadora(true);
    auto* w = s.janela<frmCadGrupoTDParametros>();
    QVERIFY(w);
    // Drops the frames of the login, so the count of 420 below covers only what show() causes.
    s.principal().limparRecebidos();
    // The window's own check: the main window's entry stops a managing company before it.
    w->show();
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Acesso Negado"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Opção válida somente para usuários do tipo 'Cliente'."));
    // A later frame shows that none went before it.
    emit s.janela<frmRotinasAgendadas>()->getGruposFeriados(nullptr);
    QVERIFY(s.aguardarPedido(347));
    QCOMPARE(contar(s.principal(), 420), 0);
    QVERIFY(!w->isVisible());
}

// The register through the main window: fill, buttons, delete refusals and questions, activation
// by id, add and edit with their frames, one reload per own acknowledgement.
void tst_regras_tempo_direcao::listaDeRegras()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmCadGrupoTDParametros>();
    QVERIFY(s.acionar(QStringLiteral("&Regras")));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(420, &q));
    QVERIFY(w->isVisible());
    auto* t = campo<QTableWidget>(w, "twRegras");
    auto* editar = campo<QPushButton>(w, "btnEditar");
    auto* excluir = campo<QPushButton>(w, "btnExcluir");
    s.responder(q, cargaTeste::blocoRegras({}));
    // An empty list brings no rows to wait for, so the header text is used as the sign that the
    // reply was handled.
    ESPERAR_IGUAL(t->horizontalHeaderItem(0)->text(), QStringLiteral("Regras"));
    ESPERAR_VERDADE(!editar->isEnabled());
    QVERIFY(!excluir->isEnabled());
    QVERIFY(campo<QLineEdit>(w, "lndRegraAtiva")->text().isEmpty());

    // Each row serves a case: the default rule, one with two linked drivers, the active one, and a
    // second "Longa" with its own id, which tells activation by id from activation by name. The
    // "<b>" must appear as plain text.
    const QList<stTempoDirecaoRegra> regras{regra(0, QStringLiteral("Padrão")), regra(5, QStringLiteral("Longa"), 0, 2),
                                            regra(6, QStringLiteral("Curta <b>"), 1), regra(7, QStringLiteral("Longa"))};
    emit w->getRegrasTempoDirecao(w);
    QVERIFY(s.aguardarPedido(420, &q));
    s.responder(q, cargaTeste::blocoRegras(regras));
    ESPERAR_IGUAL(t->rowCount(), 4);
    QCOMPARE(campo<QLineEdit>(w, "lndRegraAtiva")->text(), QStringLiteral("Curta <b>"));
    QCOMPARE(t->item(2, 0)->text(), QStringLiteral("Curta <b>"));
    // No mouse is involved, so the signal is emitted by hand after the row is made current. Using
    // setCurrentCell alone moves the row without a press.
    const auto pressionar = [t](int r) {
        t->setCurrentCell(r, 0);
        emit t->itemPressed(t->item(r, 0));
    };
    GravadorInterface& g = s.prompts();
    // Row 0: consultation, no deletion, also when the keyboard reaches it with the button enabled.
    g.respostasBotao.enqueue(1); // not made the active rule
    pressionar(0);
    QCOMPARE(g.mensagens.last().titulo, QStringLiteral("Alterar regra"));
    QCOMPARE(editar->text(), QStringLiteral("&Consultar"));
    QVERIFY(!excluir->isEnabled());
    const int perguntasAntes = g.mensagens.size();
    pressionar(2); // the active rule: no question
    QCOMPARE(g.mensagens.size(), perguntasAntes);
    QCOMPARE(editar->text(), QStringLiteral("&Editar"));
    QVERIFY(excluir->isEnabled());
    // Moving without a press leaves the delete button enabled from row 2, so the refusal has to
    // come from the click itself.
    t->setCurrentCell(0, 0);
    excluir->click();
    QCOMPARE(g.mensagens.last().texto, QStringLiteral("A regra 'Padrão' não pode ser removida."));
    t->setCurrentCell(2, 0);
    excluir->click();
    QCOMPARE(g.mensagens.last().texto, QStringLiteral("Não é permitido excluir uma regra ativa!"));
    // Linked drivers: the migration question; "&Não" sends nothing.
    t->setCurrentCell(1, 0);
    g.respostasBotao.enqueue(1);
    excluir->click();
    QCOMPARE(g.mensagens.last().titulo, QStringLiteral("Remover regra"));
    QVERIFY(g.mensagens.last().texto.startsWith(QStringLiteral("Esta jornada possui motoristas vinculados")));
    QCOMPARE(g.mensagens.last().botoesTexto, (QStringList{"&Sim", "&Não"}));
    // None linked: the plain question with the name; "&Sim" sends 418 with action 3.
    t->setCurrentCell(3, 0);
    g.respostasBotao.enqueue(0);
    excluir->click();
    QCOMPARE(g.mensagens.last().texto, QStringLiteral("Deseja realmente excluir a regra: 'Longa'?"));
    quadroTeste q418;
    // This deletion is never acknowledged, so no reload follows and the table keeps its four rows
    // for the activation below.
    QVERIFY(s.aguardarPedido(418, &q418));
    QCOMPARE(parametrosDoQuadro(q418), parametrosEsperados(3, regras.at(3), true));
    QCOMPARE(q418.texto(2), QStringLiteral("Longa"));
    QCOMPARE(contar(s.principal(), 418), 1); // "&Não" sent nothing

    // Activation of the second "Longa" (id 7): "&Não" nothing, "&Sim" four 418 with action 2 in
    // row order, only id 7 active.
    g.respostasBotao.enqueue(1);
    pressionar(3);
    QCOMPARE(g.mensagens.last().titulo, QStringLiteral("Alterar regra"));
    QCOMPARE(g.mensagens.last().texto, QStringLiteral("Deseja alterar Regra Ativa para a regra: 'Longa'?"));
    QCOMPARE(contar(s.principal(), 418), 1);
    g.respostasBotao.enqueue(0);
    pressionar(3);
    QList<quadroTeste> ativacao;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(s.aguardarPedido(418, &q418));
        ativacao << q418;
    }
    for (int i = 0; i < 4; ++i) {
        stTempoDirecaoRegra esperada = regras.at(i);
        // Row 2 was the active rule and now goes out with 0, row 3 with 1. The inactive rows are
        // sent as well.
        esperada.ativa = i == 3 ? 1 : 0;
        QCOMPARE(parametrosDoQuadro(ativacao.at(i)), parametrosEsperados(2, esperada, true));
    }
    // Already changed here, although none of the four requests has been acknowledged yet.
    QCOMPARE(campo<QLineEdit>(w, "lndRegraAtiva")->text(), QStringLiteral("Longa"));
    // One 420 per own acknowledgement; another requester's brings none.
    const int listas = contar(s.principal(), 420);
    stTempoDirecaoRegra alheia = regras.at(1);
    emit w->inserirRegraTempoDirecao(s.janela(), 2, &alheia);
    quadroTeste q418alheio;
    QVERIFY(s.aguardarPedido(418, &q418alheio));
    s.responder(q418alheio, QByteArray()); // a header only
    for (const quadroTeste& a : ativacao)
        s.responder(a, QByteArray());
    for (int i = 0; i < 4; ++i)
        QVERIFY(s.aguardarPedido(420, &q));
    // A later frame shows that no fifth went before it.
    emit s.janela<frmRotinasAgendadas>()->getGruposFeriados(nullptr);
    QVERIFY(s.aguardarPedido(347));
    QCOMPARE(contar(s.principal(), 420), listas + 4);

    // Add: 418 action 1 with id 4294967295 and the editor's values.
    g.respostasDialogo.enqueue([](QDialog* d) {
        linha(d, "edtNome")->setText(QStringLiteral("Nova"));
        linha(d, "edtJornada")->setText(QStringLiteral("08:30"));
        linha(d, "edtJornadasSemana")->setText(QStringLiteral("5"));
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    campo<QPushButton>(w, "btnAdicionar")->click();
    QVERIFY(s.aguardarPedido(418, &q418));
    // Fields the editor was not given keep their defaults. The entered 08:30 is expected as 8 * 60
    // + 30 = 510.
    stTempoDirecaoRegra nova;
    nova.id = kNova;
    nova.jornada = 510;
    nova.jornadasSemana = 5;
    QCOMPARE(parametrosDoQuadro(q418), parametrosEsperados(1, nova, true));
    QCOMPARE(q418.texto(2), QStringLiteral("Nova"));
    // Edit: 436 action 2 without the active flag.
    s.responder(q, cargaTeste::blocoRegras(regras));
    ESPERAR_IGUAL(t->item(3, 0)->text(), QStringLiteral("Longa"));
    t->setCurrentCell(1, 0);
    g.respostasDialogo.enqueue([](QDialog* d) {
        linha(d, "edtParadas")->setText(QStringLiteral("00:45"));
        campo<QPushButton>(d, "btnSalvar")->click();
        return d->result();
    });
    editar->click();
    quadroTeste q436;
    QVERIFY(s.aguardarPedido(436, &q436));
    // Only the stops change, from 30 to 45 minutes; every other parameter must go out as it came
    // in the list.
    stTempoDirecaoRegra editada = regras.at(1);
    editada.paradas = 45;
    QCOMPARE(parametrosDoQuadro(q436), parametrosEsperados(2, editada, false));
}

// A close event while an editor runs ends it; nothing goes out.
void tst_regras_tempo_direcao::fecharTerminaEditor()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmCadGrupoTDParametros>();
    QVERIFY(s.acionar(QStringLiteral("&Regras")));
    QVERIFY(s.aguardarPedido(420));
    // Starts at a value the dialog does not return, so the 0 checked below must come from the
    // dialog having been rejected.
    int resultado = -1;
    s.prompts().respostasDialogo.enqueue([&resultado, w](QDialog* d) {
        linha(d, "edtNome")->setText(QStringLiteral("Nunca"));
        d->show();
        // The queued function stands in for the modal run, so it needs a loop of its own to keep
        // the editor open until finished arrives.
        QEventLoop espera;
        QObject::connect(d, &QDialog::finished, &espera, &QEventLoop::quit);
        // Delayed until the loop is running. Closing at once would emit finished before exec()
        // started, the quit would be lost and the loop would not end.
        QTimer::singleShot(0, w, [w] { w->close(); });
        espera.exec();
        resultado = d->result();
        return resultado;
    });
    campo<QPushButton>(w, "btnAdicionar")->click();
    QCOMPARE(resultado, 0);
    QVERIFY(!w->isVisible());
    emit w->getRegrasTempoDirecao(w); // a later frame shows that no 418 went before it
    QVERIFY(s.aguardarPedido(420));
    QCOMPARE(contar(s.principal(), 418), 0);
}

// The groups of the cache, each once with an empty drop-down; nothing reaches the server.
void tst_regras_tempo_direcao::regrasPorGrupo()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    s.conf().insGrupoMotorista(7, QStringLiteral("Noite"), 3, 0);
    // The last argument is 1 here and 0 for the other two groups; this one must not appear in the
    // table.
    s.conf().insGrupoMotorista(8, QStringLiteral("Apagado"), 3, 1);
    s.conf().insGrupoMotorista(9, QStringLiteral("Dia"), 3, 0);
    auto* w = s.janela<frmRegrasxMotoristas>();
    QVERIFY(w);
    s.principal().limparRecebidos();
    // The second pass shows that opening the window again refills the table and does not add the
    // groups twice.
    for (int vez = 0; vez < 2; ++vez) {
        QVERIFY(s.acionar(QStringLiteral("&Motoristas x regras")));
        auto* t = campo<QTableWidget>(w, "twRegras");
        // Checked without waiting, because the rows come from the local cache and no reply is
        // needed. They are sorted by name: "Dia" was inserted last but comes first.
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("Dia"));
        QCOMPARE(t->item(1, 0)->text(), QStringLiteral("Noite"));
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Regra"));
        for (int i = 0; i < 2; ++i) {
            auto* c = qobject_cast<QComboBox*>(t->cellWidget(i, 1));
            QVERIFY(c);
            QCOMPARE(c->count(), 0);
        }
    }
    // Saving neither closes the window nor sends a request.
    campo<QPushButton>(w, "btnSalvar")->click();
    QVERIFY(w->isVisible());
    // No frame left: a later one shows that none went before it.
    emit s.janela<frmRotinasAgendadas>()->getGruposFeriados(nullptr);
    QVERIFY(s.aguardarPedido(347));
    // Counts cannot be negative, so a sum of 0 means that neither code was sent.
    QCOMPARE(contar(s.principal(), 207) + contar(s.principal(), 420), 0);
}

// Creates the application object and runs the slots. The moc file is included after it because a
// class with Q_OBJECT declared in a .cpp needs its generated code in the same unit.
QTEST_MAIN(tst_regras_tempo_direcao)
#include "tst_regras_tempo_direcao.moc"
