// The rights masks: every window and command box against its bit, both ways, through the
// tables and through the login editor; the masks a save composes from the boxes.
#include "cliconf.h"
#include "direitos.h"
#include "frmcadlogindetalhe.h"
#include "gravadorinterface.h"
#include "sdebug.h"
#include "ui_dlgcadlogindetalhe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Typed from the rights tables: "bit|box|text".
const char* const kJanela[] = {
    "0|chkVisJanCadLogin|Cadastro de login",
    "1|chkVisJanCadEvento|Cadastro de alerta",
    "2|chkVisJanCadLayoutRb64|Cadastro de layout RB64",
    "3|chkVisJanCadGrupoPontos|Cadastro de grupo de pontos",
    "4|chkVisJanCadAcaoEmbarcada|Cadastro de ação embarcada",
    "5|chkVisJanEvento|Janela de alerta",
    "6|chkVisJanCadPontoReferencia|Cadastro de pontos de referência",
    "7|chkVisJanCadArea|Cadastro de áreas",
    "8|chkVisJanCadRota|Cadastro de rotas",
    "9|chkVisJanCadLayoutMacro|Cadastro de layout QLTR",
    "10|chkVisJanCadLayoutAvl|Cadastro de layout AVL",
    "11|chkVisJanCadGrupoComando|Cadastro de grupo de comandos",
    "12|chkVisJanCadMacroRb72|Cadastro de macros RB72",
    "13|chkVisJanCadLayoutMacroRb72|Cadastro de layout RB72",
    "14|chkVisJanCadEmbarqueMotorista|Cadastro de embarque de motorista",
    "15|chkVisJanCadAcaoEmbarcadaKRX600|Cadastro de ação embarcada ZPT",
    "16|chkVisJanCadLayoutAcaoEmbarcadaKRX600|Cadastro de layout ação embarcada ZPT",
    "17|chkVisJanCadAreaZpt|Cadastro de área ZPT",
    "18|chkVisJanCadGrupoAreasZpt|Cadastro de grupo de áreas ZPT",
    "19|chkVisJanCadConfigGrupoPontos|Configuração de grupo de pontos",
    "20|chkVisJanCadLayoutGrupoPontos|Cadastro de layout de grupo de pontos",
    "21|chkVisJanCadMotorista|Cadastro de motorista",
    "22|chkVisJanCadConfigGrupoAreasZpt|Configuração de grupo de áreas ZPT",
    "23|chkVisJanCadLayoutGrupoAreasZpt|Cadastro de Layout de grupo de áreas ZPT",
    "24|chkVisJanCadDirecionamentoVeiculo|Direcionamento de veículos",
    "25|chkVisJanCadSequenciaPontosRef|Cadastro de sequência de pontos",
    "26|chkVisJanCadSequenciaMacroRb72|Cadastro de sequência macro RB72",
    "27|chkVisJanCadAddSequenciaMacroRb72|Adicionar Sequenciamento de Macros",
    "28|chkVisJanCadRemSequenciaMacroRb72|Excluir Sequenciamento de Macros",
    "29|chkVisJanCadGrupoVeiculos|Cadastro de Grupos de Veículos",
    "30|chkVisJanCadRotogramaFalado|Cadastro de Rotograma Falado",
    "31|chkVisJanCadAreasOnline|Cadastro de Áreas Online",
};

// Typed by hand instead of taken from direitos, so that a swapped bit, box or text in those tables
// is noticed. caixas_data() splits each line at '|', so no text may contain that character. A new
// right also changes the 24 in caixas() and the 0xFFFFFF expected by the last two tests.
const char* const kComando[] = {
    "0|chkComBloqueio|Ativar/Desativar bloqueio",
    "1|chkComOperacao|Iniciar/Finalizar operação",
    "2|chkComInserirNota|Inserir nota",
    "3|chkComCancelarComando|Cancelar comando",
    "4|chkComAtuador|Ativar/Desativar atuador",
    "5|chkComTextoLivre|Texto livre para teclado",
    "6|chkComTempoEnvioPosicoes|Tempo de envio de posições",
    "7|chkComRequisitarPosicao|Requisitar posição",
    "8|chkComTempoParado|Alterar tempo parado",
    "9|chkComVelocidadeMaxima|Alterar velocidade máxima",
    "10|chkComAnaliseReferencia|Ativar/Desativar análise de referência",
    "11|chkComSetSensorInibicao|Inibir/Desinibir sensores",
    "12|chkComSetTempoAnaliseSatelital|Tempo de análise para transmissão satelital",
    "13|chkComSetTempoReportSatelital|Intervalo de posições satelital",
    "14|chkComSetHorimetro|Ajustar horímetro",
    "15|chkComModoSeguro|Modo seguro",
    "16|chkComSetOdometro|Ajustar odômetro",
    "17|chkComVelocidadeMinima|Alterar velocidade mínima",
    "18|chkComTempoAnaliseVelocidadeMaxima|Tempo de análise de velocidade máxima",
    "19|chkComTempoAnaliseVelocidadeMinima|Tempo de análise de velocidade mínima",
    "20|chkComDisparoAudio|Disparo de áudio ZPT",
    "21|chkComSetarSenhaCoacao|Setar senha de coação",
    "22|chkComResetAlarmeLimpandoPerfilSegunranca|Reset alarme limpando o perfil de segurança",
    "23|chkComResetAlarmeMantendoPerfilSegunranca|Reset alarme mantendo perfil de segurança",
};

// Every box of the editor that is checked, by name.
QStringList marcadas(const frmCadLoginDetalhe& f)
{
    // The search covers the whole editor, both tabs included, so a box checked by mistake on the
    // other tab shows up as well.
    QStringList nomes;
    for (const QCheckBox* c : f.findChildren<QCheckBox*>())
        if (c->isChecked())
            nomes << c->objectName();
    return nomes;
}

void preencher(frmCadLoginDetalhe& f)
{
    f.form()->ledtLogin->setText(QStringLiteral("novo"));
    f.form()->ledtNome->setText(QStringLiteral("Novo"));
    f.form()->ledtSenha->setText(QStringLiteral("x"));
}

} // namespace

// The cache and the recorder are shared by the tests, while each test creates its own editor. Rows
// put in the cache are removed again, except for login 77, which the last test adds.
class tst_direitos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void caixas_data();
    void caixas();
    void marcarTodos();
    void todosOs64Bits();

private:
    std::unique_ptr<GravadorInterface> m_interface;
    std::unique_ptr<cliConf> m_conf;
};

void tst_direitos::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // The masks and ids are read back from the recorded signals under these type names, so they
    // are registered before a spy is created.
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint64_t>("uint64_t");
    m_interface = std::make_unique<GravadorInterface>();
    m_conf = std::make_unique<cliConf>();
    // An empty text from iniciarBd() is taken as success, and any other text appears in the
    // failure message.
    QCOMPARE(m_conf->iniciarBd(), QString());
}

void tst_direitos::cleanupTestCase()
{
    m_conf.reset();
    m_interface.reset();
}

void tst_direitos::caixas_data()
{
    QTest::addColumn<bool>("comando");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("texto");
    for (bool comando : {false, true}) {
        // The two arrays differ in length, 32 and 24, so the conditional turns both into plain
        // pointers. The length cannot be taken from 'tabela' and is asked of each array on the
        // next line.
        const auto& tabela = comando ? kComando : kJanela;
        const int n = comando ? int(std::size(kComando)) : int(std::size(kJanela));
        for (int i = 0; i < n; ++i) {
            const QStringList p = QString::fromUtf8(tabela[i]).split(QLatin1Char('|'));
            QTest::addRow("%s %s", comando ? "comando" : "janela", qPrintable(p.at(0)))
                << comando << p.at(0).toInt() << p.at(1) << p.at(2);
        }
    }
}

// Checking one box gives exactly its bit; a login with only that bit checks exactly that box.
void tst_direitos::caixas()
{
    QFETCH(bool, comando);
    QFETCH(int, bit);
    QFETCH(QString, caixa);
    QFETCH(QString, texto);
    // The 1 is widened before the shift, so that bit 31 gives 0x80000000 and not an overflow of a
    // signed int.
    const quint64 valor = quint64(1) << bit;

    // The tables alone.
    const direitos::direito* tabela = comando ? direitos::kDireitosComando : direitos::kDireitosJanela;
    // Must match the number of lines in kComando and kJanela, since the direitos tables are passed
    // as pointers without a length.
    const int n = comando ? 24 : 32;
    const QVector<bool> estados = direitos::estados(tabela, n, valor);
    QCOMPARE(estados.count(true), 1);
    // The position is looked up and not assumed equal to the bit, so the table may be in another
    // order as long as the entry for this bit has the right box and text.
    const int i = estados.indexOf(true);
    QCOMPARE(QString::fromLatin1(tabela[i].caixa), caixa);
    QCOMPARE(QString::fromUtf8(tabela[i].texto), texto);
    // The way back: the states made from the mask must give the same mask again.
    QCOMPARE(direitos::mascara(tabela, n, estados), valor);

    // The editor: box → mask.
    frmCadLoginDetalhe f(nullptr, m_conf.get());
    QSignalSpy inserir(&f, &frmCadLoginDetalhe::inserirLogin);
    auto* c = f.findChild<QCheckBox*>(caixa);
    QVERIFY(c);
    QCOMPARE(c->text(), texto);
    // exec() does not return until the dialog ends, so what the operator does is queued beforehand
    // and runs inside it.
    m_interface->respostasDialogo.enqueue([&](QDialog*) {
        preencher(f);
        c->setChecked(true);
        f.form()->btnSalvar->click();
        return int(QDialog::Accepted);
    });
    f.exec();
    QCOMPARE(inserir.count(), 1);
    // Argument 4 is the window mask and argument 5 the command mask. The box must set its bit in
    // one and leave the other at 0, which catches a box wired to the wrong table.
    QCOMPARE(inserir.at(0).at(4).value<uint64_t>(), comando ? 0 : valor);
    QCOMPARE(inserir.at(0).at(5).value<uint64_t>(), comando ? valor : 0);

    // The editor: mask → box.
    m_conf->insLogin(900 + bit, QStringLiteral("l"), QStringLiteral("L"), QString(), QStringLiteral("s"),
                     comando ? 0 : valor, comando ? valor : 0, 0);
    QStringList vistas;
    m_interface->respostasDialogo.enqueue([&](QDialog*) {
        vistas = marcadas(f);
        return int(QDialog::Rejected);
    });
    // The same editor is used again, with the box still checked in its last save, so this also
    // shows that opening a login loads its own rights.
    f.exec(900 + bit, true);
    QCOMPARE(vistas, QStringList{caixa});
    QVERIFY(marcadas(f).isEmpty()); // nothing stays checked once the use ends
    // The window and command rows use the same ids, so each row is taken out before the next one
    // runs.
    m_conf->remLogin(900 + bit);
}

// "Marcar todos" on both tabs: every bit in use and none above; a new login gets no special right,
// even when the cache holds a row with id 0.
void tst_direitos::marcarTodos()
{
    // A new login is opened without an id. If the editor looked up id 0 for it, the special mask
    // 0xF of this row would be carried into the save.
    m_conf->insLogin(0, QStringLiteral("zero"), QStringLiteral("Zero"), QString(), QStringLiteral("s"), 0, 0, 0xF);
    frmCadLoginDetalhe f(nullptr, m_conf.get());
    QSignalSpy inserir(&f, &frmCadLoginDetalhe::inserirLogin);
    m_interface->respostasDialogo.enqueue([&](QDialog*) {
        preencher(f);
        f.form()->btnSelecionarVisualizar->click();
        f.form()->btnSelecionarComandos->click();
        f.form()->btnSalvar->click();
        return int(QDialog::Accepted);
    });
    f.exec();
    QCOMPARE(inserir.count(), 1);
    // 32 window boxes fill bits 0 to 31 and 24 command boxes fill bits 0 to 23. The buttons must
    // set those and nothing higher.
    QCOMPARE(inserir.at(0).at(4).value<uint64_t>(), quint64(0xFFFFFFFF));
    QCOMPARE(inserir.at(0).at(5).value<uint64_t>(), quint64(0xFFFFFF));
    QCOMPARE(inserir.at(0).at(6).value<uint64_t>(), quint64(0));
    m_conf->remLogin(0);

    // "Desmarcar todos" leaves nothing.
    m_interface->respostasDialogo.enqueue([&](QDialog*) {
        preencher(f);
        // Everything is checked first, so the zeros expected below come from the two clearing
        // buttons and not from boxes that were empty anyway.
        f.form()->btnSelecionarVisualizar->click();
        f.form()->btnSelecionarComandos->click();
        f.form()->btnDesselecionarVisualizar->click();
        f.form()->btnDesselecionarComandos->click();
        f.form()->btnSalvar->click();
        return int(QDialog::Accepted);
    });
    f.exec();
    // The spy goes on counting from the first save, so the second one is found at index 1.
    QCOMPARE(inserir.count(), 2);
    QCOMPARE(inserir.at(1).at(4).value<uint64_t>(), quint64(0));
    QCOMPARE(inserir.at(1).at(5).value<uint64_t>(), quint64(0));
}

// A login with all 64 bits of each mask: the bits without a box are lost, the special mask goes back
// whole.
void tst_direitos::todosOs64Bits()
{
    m_conf->insLogin(77, QStringLiteral("todos"), QStringLiteral("Todos"), QString(), QStringLiteral("s"), ~0ULL, ~0ULL,
                     ~0ULL);
    frmCadLoginDetalhe f(nullptr, m_conf.get());
    QSignalSpy atualizar(&f, &frmCadLoginDetalhe::atualizarLogin);
    m_interface->respostasDialogo.enqueue([&](QDialog*) {
        // Saves without touching a box, so the masks that come out are what the editor makes of
        // the ones it loaded.
        f.form()->btnSalvar->click();
        return int(QDialog::Accepted);
    });
    f.exec(77, true);
    QCOMPARE(atualizar.count(), 1);
    QCOMPARE(atualizar.at(0).at(0).value<uint32_t>(), 77u);
    // Bits 32 to 63 have no window box and bits 24 to 63 no command box, so they drop out when the
    // masks are composed. The special mask is not composed from these boxes and keeps its 64 bits.
    QCOMPARE(atualizar.at(0).at(4).value<uint64_t>(), quint64(0xFFFFFFFF));
    QCOMPARE(atualizar.at(0).at(5).value<uint64_t>(), quint64(0xFFFFFF));
    QCOMPARE(atualizar.at(0).at(6).value<uint64_t>(), ~0ULL);
}

QTEST_MAIN(tst_direitos)
#include "tst_direitos.moc"
