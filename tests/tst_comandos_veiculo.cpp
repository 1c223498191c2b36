// One-click vehicle commands through the real main window logged in to the scripted central:
// each entry of the vehicle menu, chosen through the menu seam, asks its question and sends its
// frame for the menu's vehicle; rights, "&Não", the blocking cases, the panic test, and a vehicle
// that changes place, leaves the table or loses its connection while the question is open.
#include "acionadorcomandos.h"
#include "cargateste.h"
#include "cliconf.h"
#include "frmmain.h"
#include "funcoes.h"
#include "interfaceroteiro.h"
#include "modelomonitor.h"
#include "protocoloteste.h"
#include "recursos.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "smenudefuncoes.h"
#include "tabelamonitor.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <memory>

namespace C = cargaTeste;
using P = protocoloTeste;
using Msg = InterfaceUsuario::Mensagem;

namespace {

// The values are the vehicle ids that go out in the frames. The fixed quint32 base lets them pass
// straight into the quint32 parameters below. V2 must stay 2, because
// veiculoRemovidoDuranteAPergunta looks for that digit in the log.
enum : quint32 { V1 = 1, V2, BITREM };

// Several tests repeat this plate literally in the titles and texts they expect, such as "ABC1234
// - Envio de comando", so a change here has to be made there too.
const QString kPlacaV1 = QStringLiteral("ABC1234");
const QString kPlacaV2 = QStringLiteral("DEF5678");

// Fills only the identifying fields; whatever else the record holds keeps its default until
// frota() sets outputs, inputs and mpba on the result.
C::veiculo veiculo(quint32 id, quint8 modelo, quint8 classe, const QString& placa)
{
    C::veiculo v;
    v.veioid = id;
    v.clioid = 2000;
    v.placa = placa;
    v.descricao = QStringLiteral("Ve\u00edculo %1").arg(id);
    v.modelo = modelo;
    v.classe = classe;
    return v;
}

// Two full vehicles that between them carry every output and input of the commands, and a
// B-train (model 3, class 41) with its uncoupling sensor.
QList<C::veiculo> frota()
{
    C::veiculo a = veiculo(V1, 1, 0, kPlacaV1);
    // Each code here is the one a row of gatilhos_data expects back in its frame: 240 for the
    // siren entries, 197 for the master block, and so on. A row for V1 whose code is dropped from
    // these lists would no longer have its output or input fitted.
    const quint8 atuadores[8] = {240, 197, 228, 245, 252, 253, 254, 232};
    const quint8 sensores[12] = {231, 243, 242, 241, 227, 229, 246, 247, 248, 249, 250, 251};
    // std::copy does no bounds check, so the record's arrays must hold at least these 8 and 12
    // entries.
    std::copy(std::begin(atuadores), std::end(atuadores), a.atuadores);
    std::copy(std::begin(sensores), std::end(sensores), a.sensores);
    a.mpba = 0;
    C::veiculo b = veiculo(V2, 1, 0, kPlacaV2);
    // The codes that did not go to V1. The rows for buzzer 2, Pisca, windows, fuel cap and B-train
    // uncoupling therefore name V2 as their vehicle.
    b.atuadores[0] = 211;
    b.atuadores[1] = 233;
    b.sensores[0] = 196;
    b.sensores[1] = 207;
    b.sensores[2] = 206;
    C::veiculo c = veiculo(BITREM, 3, 41, QStringLiteral("GHI9012"));
    c.sensores[0] = 196;
    // The order matters: the blocking tests take frota().at(0) and rely on it being V1.
    return {a, b, c};
}

// The parameters a request sends, as the Parts give them.
QByteArray pares(quint32 v, quint8 codigo, quint8 estado)
{
    // Field 0 is the vehicle, field 1 an array holding a single code and state block. For example
    // pares(V1, 240, 1) is vehicle 1 with the one pair 240, 1.
    return P::bloco({P::u32(0, v), P::bytes(1, P::array({P::bloco({P::u8(0, codigo), P::u8(1, estado)})}))});
}

// Builds the body a command must carry, so that a data row can state just command, code and state.
// Commands that have no use for the code or the state ignore those arguments.
QByteArray esperado(quint16 comando, quint32 v, quint16 codigo, quint8 estado)
{
    switch (comando) {
    case 9:
    case 214:
    // The cast keeps only the low 8 bits of the code, which is enough for the rows here, whose
    // highest code is 254.
    case 215: return pares(v, quint8(codigo), estado);
    // Here the code travels as 16 bits in field 3, after the state in field 2, and field 1 is
    // zero. Inhibiting code 231 on V1 gives the fields 1, 0, 1, 231.
    case 107: return P::bloco({P::u32(0, v), P::u8(1, 0), P::u8(2, estado), P::u16(3, codigo)});
    case 424: return P::bloco({P::u32(0, v), P::u32(1, estado)});
    // Serves command 3, whose body is the vehicle alone. The row with command 0 also lands here,
    // but gatilhos() returns before it compares that body.
    default: return P::bloco({P::u32(0, v)});
    }
}

QString placa(quint32 v)
{
    // Any id other than V1 and V2 gets the B-train's plate, so a fourth vehicle would need its own
    // case here.
    return v == V1 ? kPlacaV1 : v == V2 ? kPlacaV2 : QStringLiteral("GHI9012");
}

// Entries that no vehicle's menu offers: triggered by their object name.
bool nuncaOferecida(const QString& nome)
{
    // escolher() uses this to trigger the action directly. An entry missing from this list is
    // looked for in the menu instead, so the choice fails if the menu does not show it.
    return nome == QLatin1String("actTrava5RodaOff") || nome == QLatin1String("actPanicoOff")
        || nome == QLatin1String("actBloqueioGradualOn");
}

// The name serves both as the row's tag and as the object name of the action, so a failure report
// names the entry at once. Code and state are not kept as columns; they survive only inside the
// expected body that esperado() builds.
void linha(const char* nome, quint32 v, int direito, const char* pergunta, quint16 comando, quint16 codigo,
           quint8 estado)
{
    QTest::newRow(nome) << QString::fromLatin1(nome) << v << direito << QString::fromUtf8(pergunta) << comando
                        << esperado(comando, v, codigo, estado);
}

} // namespace

// All tests share one logged-in session, and QtTest runs the slots in the order they are declared,
// so that order is part of the test. From veiculoRemovidoDuranteAPergunta on, V2 is no longer in
// the table and the later tests use V1 only; conexaoPerdidaDuranteAPergunta ends the session and
// has to stay last.
class tst_comandos_veiculo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void gatilhos_data();
    void gatilhos();
    void caminhosDoMenu_data();
    void caminhosDoMenu();
    void testePanico();
    void bloqueio_data();
    void bloqueio();
    void bloqueioGradualEDesbloqueio();
    void semVeiculo();
    void veiculoDoMenuAposReordenar();
    void veiculoRemovidoDuranteAPergunta();
    void menuReal();
    void conexaoPerdidaDuranteAPergunta();

private:
    sessaoTeste& s();
    // The downcast is unchecked, so it holds only while the session's prompts really are an
    // InterfaceRoteiro; s() builds the session with roteiro set.
    InterfaceRoteiro& ui() { return static_cast<InterfaceRoteiro&>(s().prompts()); }
    tabelaMonitor* tabela() { return s().janela()->tabela(); }
    // Right-clicks the vehicle's row and runs the entry: chosen through the menu seam, or
    // triggered by its object name when no menu offers it. False when it could not be run.
    bool escolher(quint32 veioid, const QString& nome, const QString& caminho = QString());
    // The command frames the central received since the last call, up to a marker request sent
    // after them on the same connection.
    QList<quadroTeste> quadros();
    // Called at the start of a test, and between the steps of one, so that frames, boxes and
    // queued answers from before cannot count in what follows.
    void limpar();

    // The folder and the log in it live as long as the test object, because one of the last tests
    // reads the log back.
    QTemporaryDir m_pasta;
    QString m_log;
    std::unique_ptr<sessaoTeste> m_sessao;
    // Built on *m_sessao, so it must go before the session. Declaring it after m_sessao gives that
    // order on destruction, and cleanupTestCase() follows it explicitly.
    std::unique_ptr<acionadorComandos> m_acionador;
};

// Creates the session on the first call and returns the same one afterwards. The fleet has to be
// filled in and the login scripted before logar(), since the login is answered from that script.
// Because m_acionador is also created here, escolher() and quadros() need s() to have run first,
// which initTestCase() ensures.
sessaoTeste& tst_comandos_veiculo::s()
{
    if (!m_sessao) {
        sessaoTeste::opcoes o;
        o.roteiro = true;
        m_sessao = std::make_unique<sessaoTeste>(o);
        m_sessao->frota().veiculos = frota();
        // Start without the fixture's own positions and occurrences, so that the positions a test
        // sends are the ones that count.
        m_sessao->frota().posicoes.clear();
        m_sessao->frota().ocorrencias.clear();
        frotaTeste::roteirizarLogin(m_sessao->central(), m_sessao->frota());
        // QVERIFY cannot be used in a function that returns a reference, and no test could go on
        // without a login, so a failure ends the whole program.
        if (!m_sessao->logar())
            qFatal("login failed");
        m_acionador = std::make_unique<acionadorComandos>(*m_sessao);
    }
    return *m_sessao;
}

void tst_comandos_veiculo::initTestCase()
{
    // Queued connections look up argument types by the name written in the signal, so the alias
    // has to be registered under this exact spelling.
    qRegisterMetaType<uint16_t>("uint16_t");
    iniciarRecursos();
    QVERIFY(m_pasta.isValid());
    m_log = m_pasta.filePath(QStringLiteral("comandos.log"));
    // Logging to the file starts before the session exists, so the log covers the login as well.
    // veiculoRemovidoDuranteAPergunta later searches this file.
    SDebug::instancia().iniciaDebug(SDebug::ENTRADA | SDebug::ARQUIVO, m_log);
    s();
}

void tst_comandos_veiculo::cleanupTestCase()
{
    // The helper holds on to the session, so it is released first.
    m_acionador.reset();
    m_sessao.reset();
}

void tst_comandos_veiculo::limpar()
{
    // Draining comes first: it takes away the frames of the previous step, and whatever the
    // exchange leaves in the recorder is cleared by the lines after it.
    quadros();
    ui().mensagens.clear();
    ui().pais.clear();
    ui().respostasBotao.clear();
    ui().recusasMenu.clear();
    // Turns on all 64 right bits; a test that wants fewer must set them after limpar(), not
    // before. The waiting condition ui().ate is not reset here, so the tests that set it clear it
    // themselves.
    s().conf().setPermComando(~0ULL);
}

bool tst_comandos_veiculo::escolher(quint32 veioid, const QString& nome, const QString& caminho)
{
    // The last argument asks for a direct trigger by object name. It is true only when no path was
    // given and no menu offers the entry: actPanicoOff gives true, actSireneOn gives false, and a
    // call with a path gives false.
    return m_acionador->escolher(veioid, nome, caminho, caminho.isEmpty() && nuncaOferecida(nome));
}

QList<quadroTeste> tst_comandos_veiculo::quadros()
{
    return m_acionador->quadros();
}

// Every entry with every right and "&Sim": its question, parented to the table and headed by
// the plate, and exactly its frame; "&Não": nothing; without its right: the parentless box
// and nothing, while entries without a right still send.
void tst_comandos_veiculo::gatilhos_data()
{
    // The column order and types must match what linha() streams into a row and what gatilhos()
    // fetches; QtTest checks them at run time, not at compile time.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<quint32>("veiculo");
    // The bit number of the right the entry needs, not a mask: 4 means the mask 16, 11 means 2048
    // and 15 means 32768. Minus one marks an entry that works without a right.
    QTest::addColumn<int>("direito");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<quint16>("comando");
    QTest::addColumn<QByteArray>("parametros");

    // Command 9 rows, two for each output, with state 1 for on and 0 for off. This first one
    // expects the body pares(V1, 240, 1).
    linha("actSireneOn", V1, 4, "Tem certeza que deseja ativar sirene?", 9, 240, 1);
    linha("actSireneOff", V1, 4, "Tem certeza que deseja desativar sirene?", 9, 240, 0);
    linha("actBloqueioMasterOn", V1, 4, "Tem certeza que deseja ativar o bloqueio master?", 9, 197, 1);
    linha("actBloqueioMasterOff", V1, 4, "Tem certeza que deseja desativar o bloqueio master?", 9, 197, 0);
    linha("actBloqueioFreioCarretaOn", V1, 4, "Tem certeza que deseja ativar bloqueio de freio da Carreta?", 9, 228, 1);
    linha("actBloqueioFreioCarretaOff", V1, 4, "Tem certeza que deseja desativar bloqueio de freio da Carreta?", 9, 228, 0);
    // The question speaks of releasing the fifth wheel, yet the frame carries state 1 like the
    // other "On" entries.
    linha("actTrava5RodaOn", V1, 4, "Tem certeza que deseja destravar quinta roda?", 9, 245, 1);
    linha("actTrava5RodaOff", V1, 4, "Tem certeza que deseja desativar trava de quinta roda?", 9, 245, 0);
    linha("actTravaBauOn", V1, 4, "Tem certeza que deseja ativar trava ba\u00fa?", 9, 252, 1);
    linha("actTravaBauOff", V1, 4, "Tem certeza que deseja desativar trava ba\u00fa?", 9, 252, 0);
    linha("actTravaBauLateralOn", V1, 4, "Tem certeza que deseja ativar trava ba\u00fa lateral?", 9, 253, 1);
    linha("actTravaBauLateralOff", V1, 4, "Tem certeza que deseja desativar trava ba\u00fa lateral?", 9, 253, 0);
    linha("actTravaBauTraseiroOn", V1, 4, "Tem certeza que deseja ativar trava ba\u00fa traseiro?", 9, 254, 1);
    linha("actTravaBauTraseiroOff", V1, 4, "Tem certeza que deseja desativar trava ba\u00fa traseiro?", 9, 254, 0);
    linha("actBuzzerOn", V1, 4, "Tem certeza que deseja ativar buzzer?", 9, 232, 1);
    linha("actBuzzerOff", V1, 4, "Tem certeza que deseja desativar buzzer?", 9, 232, 0);
    // Buzzer 2 and Pisca are asked of V2, the only vehicle in frota() that carries outputs 211 and
    // 233.
    linha("actBuzzer2On", V2, 4, "Tem certeza que deseja ativar buzzer 2?", 9, 211, 1);
    linha("actBuzzer2Off", V2, 4, "Tem certeza que deseja desativar buzzer 2?", 9, 211, 0);
    linha("actPiscaOn", V2, 4, "Tem certeza que deseja ativar Pisca?", 9, 233, 1);
    linha("actPiscaOff", V2, 4, "Tem certeza que deseja desativar Pisca?", 9, 233, 0);
    // From here the rows use command 107 and right 11. State 1 inhibits and 0 lifts the
    // inhibition, and code 0 addresses all the sensors at once.
    linha("actInibirTodosSensores", V1, 11, "Tem certeza que deseja inibir todos os sensores?", 107, 0, 1);
    linha("actDesinibirTodosSensores", V1, 11, "Tem certeza que deseja desinibir todos os sensores?", 107, 0, 0);
    linha("actViolacaoPainelInib", V1, 11, "Tem certeza que deseja inibir viola\u00e7\u00e3o de painel?", 107, 231, 1);
    linha("actViolacaoPainelDesinib", V1, 11, "Tem certeza que deseja desinibir viola\u00e7\u00e3o de painel?", 107, 231, 0);
    linha("actSensorCapoInib", V1, 11, "Tem certeza que deseja inibir sensor de cap\u00f4?", 107, 243, 1);
    linha("actSensorCapoDesinib", V1, 11, "Tem certeza que deseja desinibir sensor de cap\u00f4?", 107, 243, 0);
    linha("actBracoArticuladoInib", V1, 11, "Tem certeza que deseja inibir sensor de bra\u00e7o articulado descarga?", 107, 242, 1);
    linha("actBracoArticuladoDesinib", V1, 11, "Tem certeza que deseja desinibir sensor de bra\u00e7o articulado descarga?", 107, 242, 0);
    linha("actDesengateInib", V1, 11, "Tem certeza que deseja inibir desengate?", 107, 241, 1);
    linha("actDesengateDesinib", V1, 11, "Tem certeza que deseja desinibir desengate?", 107, 241, 0);
    // Sensor 196 is not among V1's inputs, so the pair goes to V2. The B-train carries it too and
    // is covered by its path in caminhosDoMenu_data().
    linha("actDesengateBitremInib", V2, 11, "Tem certeza que deseja inibir desengate bitrem?", 107, 196, 1);
    linha("actDesengateBitremDesinib", V2, 11, "Tem certeza que deseja desinibir desengate bitrem?", 107, 196, 0);
    linha("actDesengateCarretaInib", V1, 11, "Tem certeza que deseja inibir desengate de carreta?", 107, 227, 1);
    linha("actDesengateCarretaDesinib", V1, 11, "Tem certeza que deseja desinibir desengate de carreta?", 107, 227, 0);
    linha("actSensorViolacaoInib", V1, 11, "Tem certeza que deseja inibir sensor viola\u00e7\u00e3o?", 107, 229, 1);
    linha("actSensorViolacaoDesinib", V1, 11, "Tem certeza que deseja desinibir sensor viola\u00e7\u00e3o?", 107, 229, 0);
    linha("actSensorPortasInib", V1, 11, "Tem certeza que deseja inibir sensor portas?", 107, 246, 1);
    linha("actSensorPortasDesinib", V1, 11, "Tem certeza que deseja desinibir sensor portas?", 107, 246, 0);
    linha("actSensorPortaMotoristaInib", V1, 11, "Tem certeza que deseja inibir sensor porta motorista?", 107, 247, 1);
    linha("actSensorPortaMotoristaDesinib", V1, 11, "Tem certeza que deseja desinibir sensor porta motorista?", 107, 247, 0);
    linha("actSensorPortaCaronaInib", V1, 11, "Tem certeza que deseja inibir sensor porta carona?", 107, 248, 1);
    linha("actSensorPortaCaronaDesinib", V1, 11, "Tem certeza que deseja desinibir sensor porta carona?", 107, 248, 0);
    linha("actSensorBauInib", V1, 11, "Tem certeza que deseja inibir sensor ba\u00fa?", 107, 249, 1);
    linha("actSensorBauDesinib", V1, 11, "Tem certeza que deseja desinibir sensor ba\u00fa?", 107, 249, 0);
    linha("actSensorBauLateralInib", V1, 11, "Tem certeza que deseja inibir sensor ba\u00fa lateral?", 107, 250, 1);
    linha("actSensorBauLateralDesinib", V1, 11, "Tem certeza que deseja desinibir sensor ba\u00fa lateral?", 107, 250, 0);
    // The question is compared character by character, accents included, so the texts in this
    // table cannot be tidied up or generated from one pattern: this one and the next spell the
    // same word differently.
    linha("actSensorBauTraseiroInib", V1, 11, "Tem certeza que deseja inibir sensor bau traseiro?", 107, 251, 1);
    linha("actSensorBauTraseiroDesinib", V1, 11, "Tem certeza que deseja desinibir sensor ba\u00fa traseiro?", 107, 251, 0);
    linha("actSensorJanelasInib", V2, 11, "Tem certeza que deseja inibir sensor janelas?", 107, 207, 1);
    linha("actSensorJanelasDesinib", V2, 11, "Tem certeza que deseja desinibir sensor janelas?", 107, 207, 0);
    linha("actSensorTampaCombustivelInib", V2, 11, "Tem certeza que deseja inibir sensor tampa combust\u00edvel?", 107, 206, 1);
    linha("actSensorTampaCombustivelDesinib", V2, 11, "Tem certeza que deseja desinibir tampa combust\u00edvel?", 107, 206, 0);
    // The "modo seguro" rows need right 15 and repeat the output codes of command 9 under command
    // 215. Since the body has the same layout, only the command number tells these frames from the
    // plain ones.
    linha("actSireneModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sirene em modo seguro?", 215, 240, 1);
    linha("actSireneModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sirene em modo seguro?", 215, 240, 0);
    linha("actBloqueioMasterModoSeguroOn", V1, 15, "Tem certeza que deseja ativar o modo seguro do bloqueio master?", 215, 197, 1);
    linha("actBloqueioMasterModoSeguroOff", V1, 15, "Tem certeza que deseja desativar o modo seguro do bloqueio master?", 215, 197, 0);
    linha("actBloqueioFreioCarretaModoSeguroOn", V1, 15, "Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?", 215, 228, 1);
    linha("actBloqueioFreioCarretaModoSeguroOff", V1, 15, "Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?", 215, 228, 0);
    linha("actTrava5RodaModoSeguroOn", V1, 15, "Tem certeza que deseja ativar quinta roda em modo seguro?", 215, 245, 1);
    linha("actTrava5RodaModoSeguroOff", V1, 15, "Tem certeza que deseja desativar quinta roda em modo seguro?", 215, 245, 0);
    linha("actTravaBauModoSeguroOn", V1, 15, "Tem certeza que deseja ativar trava ba\u00fa em modo seguro?", 215, 252, 1);
    linha("actTravaBauModoSeguroOff", V1, 15, "Tem certeza que deseja desativar trava ba\u00fa em modo seguro?", 215, 252, 0);
    linha("actTravaBauLateralModoSeguroOn", V1, 15, "Tem certeza que deseja ativar trava ba\u00fa lateral em modo seguro?", 215, 253, 1);
    linha("actTravaBauLateralModoSeguroOff", V1, 15, "Tem certeza que deseja desativar trava ba\u00fa lateral em modo seguro?", 215, 253, 0);
    linha("actTravaBauTraseiroModoSeguroOn", V1, 15, "Tem certeza que deseja ativar trava ba\u00fa traseiro em modo seguro?", 215, 254, 1);
    linha("actTravaBauTraseiroModoSeguroOff", V1, 15, "Tem certeza que deseja desativar trava ba\u00fa traseiro em modo seguro?", 215, 254, 0);
    linha("actBuzzerModoSeguroOn", V1, 15, "Tem certeza que deseja ativar buzzer em modo seguro?", 215, 232, 1);
    linha("actBuzzerModoSeguroOff", V1, 15, "Tem certeza que deseja desativar buzzer em modo seguro?", 215, 232, 0);
    linha("actPiscaModoSeguroOn", V2, 15, "Tem certeza que deseja ativar pisca em modo seguro?", 215, 233, 1);
    linha("actPiscaModoSeguroOff", V2, 15, "Tem certeza que deseja desativar pisca em modo seguro?", 215, 233, 0);
    // All outputs together are addressed with code 1 here, while command 107 uses 0 for all
    // sensors.
    linha("actTodasSaidasModoSeguroOn", V1, 15, "Tem certeza que deseja ativar todas as sa\u00eddas em modo seguro?", 215, 1, 1);
    linha("actTodasSaidasModoSeguroOff", V1, 15, "Tem certeza que deseja desativar todas as sa\u00eddas em modo seguro?", 215, 1, 0);
    // Inputs in "modo seguro" go out as command 214 instead of 215, with the same body layout and
    // the same right.
    linha("actViolacaoPainelModoSeguroOn", V1, 15, "Tem certeza que deseja ativar viola\u00e7\u00e3o de painel em modo seguro?", 214, 231, 1);
    linha("actViolacaoPainelModoSeguroOff", V1, 15, "Tem certeza que deseja desativar viola\u00e7\u00e3o de painel em modo seguro?", 214, 231, 0);
    linha("actSensorCapoModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sensor de cap\u00f4 em modo seguro?", 214, 243, 1);
    linha("actSensorCapoModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sensor de cap\u00f4 em modo seguro?", 214, 243, 0);
    linha("actBracoArticuladoModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sensor de bra\u00e7o articulado descarga em modo seguro?", 214, 242, 1);
    linha("actBracoArticuladoModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sensor de bra\u00e7o articulado descarga em modo seguro?", 214, 242, 0);
    linha("actDesengateModoSeguroOn", V1, 15, "Tem certeza que deseja ativar desengate em modo seguro?", 214, 241, 1);
    linha("actDesengateModoSeguroOff", V1, 15, "Tem certeza que deseja desativar desengate em modo seguro?", 214, 241, 0);
    linha("actDesengateBitremModoSeguroOn", V2, 15, "Tem certeza que deseja ativar desengate bitrem em modo seguro?", 214, 196, 1);
    linha("actDesengateBitremModoSeguroOff", V2, 15, "Tem certeza que deseja desativar desengate bitrem em modo seguro?", 214, 196, 0);
    linha("actDesengateCarretaModoSeguroOn", V1, 15, "Tem certeza que deseja ativar desengate de carreta em modo seguro?", 214, 227, 1);
    linha("actDesengateCarretaModoSeguroOff", V1, 15, "Tem certeza que deseja desativar desengate de carreta em modo seguro?", 214, 227, 0);
    linha("actSensorViolacaoModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sensor viola\u00e7\u00e3o em modo seguro?", 214, 229, 1);
    linha("actSensorViolacaoModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sensor viola\u00e7\u00e3o em modo seguro?", 214, 229, 0);
    linha("actSensorPortasModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sensor portas em modo seguro?", 214, 246, 1);
    linha("actSensorPortasModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sensor portas em modo seguro?", 214, 246, 0);
    linha("actSensorPortaMotoristaModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sensor porta motorista em modo seguro?", 214, 247, 1);
    linha("actSensorPortaMotoristaModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sensor porta motorista em modo seguro?", 214, 247, 0);
    linha("actSensorPortaCaronaModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sensor porta carona em modo seguro?", 214, 248, 1);
    linha("actSensorPortaCaronaModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sensor porta carona em modo seguro?", 214, 248, 0);
    linha("actSensorBauModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sensor ba\u00fa em modo seguro?", 214, 249, 1);
    linha("actSensorBauModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sensor ba\u00fa em modo seguro?", 214, 249, 0);
    linha("actSensorBauLateralModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sensor ba\u00fa lateral em modo seguro?", 214, 250, 1);
    linha("actSensorBauLateralModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sensor ba\u00fa lateral em modo seguro?", 214, 250, 0);
    linha("actSensorBauTraseiroModoSeguroOn", V1, 15, "Tem certeza que deseja ativar sensor ba\u00fa traseiro em modo seguro?", 214, 251, 1);
    linha("actSensorBauTraseiroModoSeguroOff", V1, 15, "Tem certeza que deseja desativar sensor ba\u00fa traseiro em modo seguro?", 214, 251, 0);
    linha("actSensorJanelasModoSeguroOn", V2, 15, "Tem certeza que deseja ativar sensor janelas em modo seguro?", 214, 207, 1);
    linha("actSensorJanelasModoSeguroOff", V2, 15, "Tem certeza que deseja desativar sensor janelas em modo seguro?", 214, 207, 0);
    linha("actSensorTampaCombustivelModoSeguroOn", V2, 15, "Tem certeza que deseja ativar sensor tampa combust\u00edvel em modo seguro?", 214, 206, 1);
    linha("actSensorTampaCombustivelModoSeguroOff", V2, 15, "Tem certeza que deseja desativar sensor tampa combust\u00edvel em modo seguro?", 214, 206, 0);
    linha("actTodasEntradasModoSeguroOn", V1, 15, "Tem certeza que deseja ativar todas as entradas em modo seguro?", 214, 1, 1);
    linha("actTodasEntradasModoSeguroOff", V1, 15, "Tem certeza que deseja desativar todas as entradas em modo seguro?", 214, 1, 0);
    // Unblocking hangs on right 0, which is the mask 1, and not on the absence of a right. Its
    // body is just the vehicle.
    linha("actBloqueioOff", V1, 0, "Tem certeza que deseja desbloquear este ve\u00edculo?", 3, 0, 0);
    // An empty question means that the entry sends its frame without asking; minus one means that
    // it does so even with no rights at all.
    linha("actPausaAutomaticaAtivar", V1, -1, "", 424, 0, 1);
    linha("actPausaAutomaticaDesativar", V2, -1, "", 424, 0, 0);
    // Command 0 marks an entry that must neither ask nor send; gatilhos() stops after checking
    // that.
    linha("actPanicoOff", V1, -1, "", 0, 0, 0);
}

void tst_comandos_veiculo::gatilhos()
{
    QFETCH(QString, nome);
    QFETCH(quint32, veiculo);
    QFETCH(int, direito);
    QFETCH(QString, pergunta);
    QFETCH(quint16, comando);
    QFETCH(QByteArray, parametros);
    limpar();

    // "&Sim" with every right.
    ui().respostasBotao.enqueue(0);
    QVERIFY(escolher(veiculo, nome));
    QList<quadroTeste> q = quadros();
    // The answer queued above stays unused in this case; the limpar() at the start of the next
    // test drops it.
    if (comando == 0) {
        QVERIFY(q.isEmpty());
        QVERIFY(ui().mensagens.isEmpty());
        return;
    }
    // Exactly one frame: a command sent twice fails here as surely as one not sent.
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, comando);
    // The received parameters are encoded again and compared as bytes, so field numbers, widths
    // and order have to match as well as the values.
    QCOMPARE(P::bloco(q.at(0).parametros), parametros);
    if (pergunta.isEmpty()) {
        QVERIFY(ui().mensagens.isEmpty());
    } else {
        QCOMPARE(ui().mensagens.size(), 1);
        // A reference into the recorder's list, valid only until the limpar() below empties it.
        const Msg& m = ui().mensagens.at(0);
        QCOMPARE(m.titulo, placa(veiculo) + QStringLiteral(" - Envio de comando"));
        QCOMPARE(m.texto, pergunta);
        QCOMPARE(m.botoesTexto, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&N\u00e3o")}));
        QCOMPARE(m.padraoIndice, 0);
        // Minus one is no button's index: Esc is tied to neither answer here, unlike in the panic
        // test, where it is tied to the second button.
        QCOMPARE(m.escapeIndice, -1);
        QCOMPARE(ui().pais.at(0), static_cast<const QWidget*>(tabela()));

        // "&Não": nothing.
        limpar();
        // Index 1 is the second button, "&Não". The question must still appear once, which shows
        // that it was the answer that held the frame back.
        ui().respostasBotao.enqueue(1);
        QVERIFY(escolher(veiculo, nome));
        QCOMPARE(quadros().size(), 0);
        QCOMPARE(ui().mensagens.size(), 1);
    }

    // No command right at all.
    limpar();
    s().conf().setPermComando(0);
    // A "&Sim" is waiting here as well, so that a question wrongly asked without the right would
    // be accepted and its frame would show up.
    ui().respostasBotao.enqueue(0);
    QVERIFY(escolher(veiculo, nome));
    q = quadros();
    if (direito < 0) {
        QCOMPARE(q.size(), 1);
        QCOMPARE(P::bloco(q.at(0).parametros), parametros);
    } else {
        QCOMPARE(q.size(), 0);
        QCOMPARE(ui().mensagens.size(), 1);
        QCOMPARE(ui().mensagens.at(0).tipo, InterfaceUsuario::Tipo::Critico);
        QCOMPARE(ui().mensagens.at(0).titulo, QStringLiteral("Restri\u00e7\u00e3o"));
        QCOMPARE(ui().mensagens.at(0).texto, QStringLiteral("Permiss\u00e3o negada!"));
        QCOMPARE(ui().pais.at(0), static_cast<const QWidget*>(nullptr));
        // Only its own bit opens it.
        limpar();
        // The 1 is widened to 64 bits before the shift, because the rights are a 64-bit mask. For
        // the siren this is 1 << 4, or 16, with the other rights off; the frame going out proves
        // that this bit alone is enough.
        s().conf().setPermComando(uint64_t(1) << direito);
        ui().respostasBotao.enqueue(0);
        QVERIFY(escolher(veiculo, nome));
        QCOMPARE(quadros().size(), 1);
    }
    // Gives all the rights back, so that the single bit set above does not leak into the next
    // test.
    limpar();
}

// The same entry text under two submenus, and the entries the Parts single out, by path.
void tst_comandos_veiculo::caminhosDoMenu_data()
{
    QTest::addColumn<quint32>("veiculo");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<quint16>("comando");
    QTest::addColumn<QByteArray>("parametros");
    // As in linha(), the expected body is worked out from code and state, but the entry is named
    // by its visible path, and no question text is checked.
    auto row = [](const char* nome, quint32 v, const char* caminho, quint16 comando, quint16 codigo, quint8 estado) {
        QTest::newRow(nome) << v << QString::fromUtf8(caminho) << comando << esperado(comando, v, codigo, estado);
    };
    row("sirene", V1, "Comandos/Atua\u00e7\u00e3o/Ativar sirene", 9, 240, 1);
    // The same text as the row above under another submenu: only the path tells command 215 from
    // command 9, so a lookup by text alone would pick the wrong one of the two.
    row("sirene em modo seguro", V1, "Comandos/Modo Seguro Atuadores/Ativar sirene", 215, 240, 1);
    row("todas as saídas", V1, "Comandos/Modo Seguro Atuadores/Ativar todas as sa\u00eddas", 215, 1, 1);
    row("todas as entradas", V1, "Comandos/Modo Seguro Sensores/Desativar todas as entradas", 214, 1, 0);
    row("todos os sensores", V1, "Comandos/Inibi\u00e7\u00e3o/Inibir todos os sensores", 107, 0, 1);
    row("quinta roda", V1, "Comandos/Atua\u00e7\u00e3o/Destravar quinta roda", 9, 245, 1);
    // Reaches the entry through the B-train's own menu, with sensor 196 as the only input that
    // frota() gives it.
    row("bitrem", BITREM, "Comandos/Inibi\u00e7\u00e3o/Inibir desengate bitrem", 107, 196, 1);
    row("pausa", V2, "Comandos/Pausa autom\u00e1tica/Ativar pausa autom\u00e1tica", 424, 0, 1);
}

void tst_comandos_veiculo::caminhosDoMenu()
{
    QFETCH(quint32, veiculo);
    QFETCH(QString, caminho);
    QFETCH(quint16, comando);
    QFETCH(QByteArray, parametros);
    limpar();
    ui().respostasBotao.enqueue(0);
    // The name is left empty so that the path alone decides which entry runs.
    QVERIFY(escolher(veiculo, QString(), caminho));
    const QList<quadroTeste> q = quadros();
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, comando);
    QCOMPARE(P::bloco(q.at(0).parametros), parametros);
}

// The question names the plate (so its title is its own), Esc answers no; "&Sim" sends the
// vehicle and its plate, with or without command rights.
void tst_comandos_veiculo::testePanico()
{
    limpar();
    // With no rights at all, the command must still go out, which shows that the panic test does
    // not depend on them.
    s().conf().setPermComando(0);
    ui().respostasBotao.enqueue(0);
    QVERIFY(escolher(V1, QString(), QStringLiteral("Comandos/Teste P\u00e2nico")));
    QList<quadroTeste> q = quadros();
    QCOMPARE(ui().mensagens.size(), 1);
    // A copy and not a reference: limpar() empties the list further down, and m.escapeIndice is
    // still needed after it.
    const Msg m = ui().mensagens.at(0);
    QCOMPARE(m.titulo, QStringLiteral("P\u00e2nico teste"));
    QCOMPARE(m.texto, QStringLiteral("Tem certeza que deseja atribuir p\u00e2nico teste para este ve\u00edculo(Placa: ABC1234) ?"));
    QCOMPARE(m.padraoIndice, 0);
    QCOMPARE(m.escapeIndice, 1);
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(337));
    // Besides the vehicle id this body carries the plate, as Latin-1 text in field 1.
    QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, V1), P::latin1(1, kPlacaV1)}));

    limpar();
    // Answers with the very index the box gave for Esc, so this stands for pressing Esc rather
    // than clicking a button.
    ui().respostasBotao.enqueue(m.escapeIndice);
    QVERIFY(escolher(V1, QStringLiteral("actPanicoTeste")));
    QCOMPARE(quadros().size(), 0);
}

// The blocking cases by speed (5 / 6 km/h), age of the last position (300 / 301 s, or a date
// that cannot be read) and blocking type, under two local zones: the position's date is the
// server's wall clock.
void tst_comandos_veiculo::bloqueio_data()
{
    QTest::addColumn<QByteArray>("fuso");
    QTest::addColumn<int>("velocidade");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("idade"); // seconds between the date and the clock
    QTest::addColumn<int>("mpba");
    // A is the refusal for a moving vehicle; B, C and D are the three questions, in the order of
    // the text array in bloqueio().
    QTest::addColumn<QChar>("caso");

    const QString data = QStringLiteral("2024-03-05 10:00:00");
    for (const QByteArray& fuso : {QByteArray("America/Sao_Paulo"), QByteArray("Europe/London")}) {
        // A zone's name goes in front of each tag, since the eight cases run once under each zone
        // and the tags have to stay distinct.
        auto row = [&](const char* nome, int vel, const QString& d, int idade, int mpba, char caso) {
            QTest::newRow(QByteArray(fuso + " " + nome).constData()) << fuso << vel << d << idade << mpba << QChar(QLatin1Char(caso));
        };
        // The limits show in the pairs: 6 km/h counts as moving and 5 does not, 300 s is still
        // recent and 301 is not. Moving and recent gives A, or B when mpba is 1; slow and old
        // gives C; one without the other gives D. A date that cannot be read counts as old.
        row("6 km/h recente seco", 6, data, 300, 0, 'A');
        row("6 km/h recente mpba 2", 6, data, 300, 2, 'A');
        row("6 km/h recente progressivo", 6, data, 300, 1, 'B');
        row("5 km/h antiga", 5, data, 301, 0, 'C');
        row("5 km/h data ilegível", 5, QStringLiteral("05/03/2024 10:00"), 0, 0, 'C');
        row("52 km/h antiga seco", 52, data, 301, 0, 'D');
        row("6 km/h data ilegível", 6, QStringLiteral("ontem"), 0, 2, 'D');
        row("5 km/h recente", 5, data, 300, 0, 'D');
    }
}

void tst_comandos_veiculo::bloqueio()
{
    QFETCH(QByteArray, fuso);
    QFETCH(int, velocidade);
    QFETCH(QString, data);
    QFETCH(int, idade);
    QFETCH(int, mpba);
    QFETCH(QChar, caso);
    // Null when the variable is not set at all, which the restoring code below tells apart from
    // set but empty.
    const QByteArray antes = qgetenv("TZ");
    qputenv("TZ", fuso);
    // Changing the variable is not enough: the C library takes over the new zone when tzset() is
    // called.
    tzset();
    limpar();

    // 10:00 in São Paulo is 13:00 UTC on that day.
    const qint64 agora = QDateTime(QDate(2024, 3, 5), QTime(13, 0), Qt::UTC).toMSecsSinceEpoch() + qint64(idade) * 1000;
    // With an age of 301 the table's clock stands at 13:05:01 UTC. If the date were read in the
    // London zone, 10:00 would be three hours older and the "recente" rows would fail. The lambda
    // holds its own copy of the time, so it does not depend on this function's locals.
    tabela()->setRelogio([agora] { return agora; });
    C::veiculo v = frota().at(0);
    // The change is made on a copy of V1's record and reaches the client as an ordinary vehicle
    // update, so the table learns the blocking type the way it would from the server.
    v.mpba = quint8(mpba);
    s().central().eventos().enviarEvento(2, 20, C::registroVeiculo(v));
    C::posicao p;
    p.veioid = V1;
    p.data = data;
    p.velocidade = quint8(velocidade);
    s().central().eventos().enviarEvento(5, 21, C::registroPosicao(p));
    // Waits until the client's own data show the new type, date and speed; choosing the entry
    // earlier would judge the previous row's position.
    ESPERAR_VERDADE(s().conf().getVeiculo(V1).getMpba() == mpba && s().conf().getVeiculo_posicao(V1).getData() == data
                && s().conf().getVeiculo_posicao(V1).getVelocidade() == velocidade);
    quadros(); // what the client asks on its own for a new position

    ui().respostasBotao.enqueue(0);
    // The progressive block has an action of its own, used when mpba is 1; the rows with 0 and 2
    // go through the plain one.
    QVERIFY(escolher(V1, QString::fromLatin1(mpba == 1 ? "actBloqueioProgressivoOn" : "actBloqueioOn")));
    const QList<quadroTeste> q = quadros();
    // Clock and zone go back before the comparisons, because a failing QCOMPARE returns from the
    // function at once and would leave both changed for later tests.
    tabela()->setRelogio(&msAtual);
    if (antes.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", antes);
    tzset();

    QCOMPARE(ui().mensagens.size(), 1);
    const Msg m = ui().mensagens.at(0);
    if (caso == QLatin1Char('A')) {
        QCOMPARE(m.tipo, InterfaceUsuario::Tipo::Aviso);
        QCOMPARE(m.titulo, QStringLiteral("Envio de Comando"));
        QCOMPARE(m.texto, QStringLiteral("N\u00e3o \u00e9 poss\u00edvel enviar um comando de bloqueio para um ve\u00edculo em "
                                         "movimento com bloqueio do tipo seco (blockpower)!"));
        QCOMPARE(ui().pais.at(0), static_cast<const QWidget*>(tabela()));
        // The waiting "&Sim" makes no difference: this box is a warning, and nothing may be sent
        // after it.
        QCOMPARE(q.size(), 0);
        return;
    }
    // Only the last text shows the data behind the decision. The date goes in exactly as the
    // server sent it, so the row with "ontem" expects that very word.
    const QString textos[] = {
        QStringLiteral("O ve\u00edculo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio "
                       "progressivo para o equipamento?"),
        QStringLiteral("N\u00e3o foi detectado o ve\u00edculo em movimento. Deseja realmente enviar o comando de bloqueio "
                       "para o equipamento?"),
        QStringLiteral("Tem certeza que deseja bloquear este ve\u00edculo?\n\nVelocidade: %1km/h\nIgni\u00e7\u00e3o: Ligada\n"
                       "Data da \u00faltima posi\u00e7\u00e3o: %2")
            .arg(velocidade)
            .arg(data)};
    QCOMPARE(m.tipo, InterfaceUsuario::Tipo::Pergunta);
    QCOMPARE(m.titulo, QStringLiteral("ABC1234 - Envio de comando"));
    // B, C and D become the indexes 0, 1 and 2. A would give -1, so the return above has to come
    // first.
    QCOMPARE(m.texto, textos[caso.toLatin1() - 'B']);
    QCOMPARE(q.size(), 1);
    // All three questions lead to the same command 2, the progressive one included; the case
    // changes what is asked and not what is sent.
    QCOMPARE(q.at(0).codigo, quint16(2));
    QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, V1)}));
}

// The gradual block asks the same question moving or not and sends 158, never 2.
void tst_comandos_veiculo::bloqueioGradualEDesbloqueio()
{
    limpar();
    // The record from frota() has mpba 0 again, undoing what the last row of bloqueio() left in
    // the client.
    C::veiculo v = frota().at(0);
    s().central().eventos().enviarEvento(2, 22, C::registroVeiculo(v));
    C::posicao p;
    p.veioid = V1;
    // The table's clock is the real one again, so the position needs a current date, written as
    // the server's wall clock, three hours behind UTC. That makes it recent, and 80 km/h makes the
    // vehicle a moving one.
    p.data = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    p.velocidade = 80;
    s().central().eventos().enviarEvento(5, 23, C::registroPosicao(p));
    ESPERAR_IGUAL(s().conf().getVeiculo_posicao(V1).getVelocidade(), quint8(80));
    // Takes away the requests that the client sends on its own after a new position, so that the
    // count below sees only the command.
    quadros();
    ui().respostasBotao.enqueue(0);
    QVERIFY(escolher(V1, QStringLiteral("actBloqueioGradualOn")));
    const QList<quadroTeste> q = quadros();
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(158));
    QCOMPARE(ui().mensagens.size(), 1);
    QCOMPARE(ui().mensagens.at(0).titulo, QStringLiteral("ABC1234 - Envio de comando"));
    // Only the beginning is compared, because the rest includes the date, which changes from run
    // to run.
    QVERIFY(ui().mensagens.at(0).texto.startsWith(
        QStringLiteral("Tem certeza que deseja bloquear este ve\u00edculo?\n\nVelocidade: 80km/h\n")));

    // Without the right, neither blocks nor unblocks.
    for (const char* nome : {"actBloqueioOn", "actBloqueioGradualOn", "actBloqueioOff"}) {
        limpar();
        // Every bit but bit 0 is on, so the refusal can come only from the one right that blocking
        // and unblocking share.
        s().conf().setPermComando(~0ULL & ~uint64_t(1));
        QVERIFY(escolher(V1, QString::fromLatin1(nome)));
        QCOMPARE(quadros().size(), 0);
        // Comparing the whole list also proves that no question came before or after the refusal.
        QCOMPARE(ui().titulos(), QStringList{QStringLiteral("Restri\u00e7\u00e3o")});
    }
}

// With no current row and no menu, a shortcut or the main window's call asks nothing and sends
// nothing.
void tst_comandos_veiculo::semVeiculo()
{
    limpar();
    // An invalid index leaves the table without a current row, so the slots have no vehicle to
    // fall back on.
    tabela()->setCurrentIndex(QModelIndex());
    // Slots are called by name, and invokeMethod returns false for a name that does not exist. A
    // renamed slot therefore fails the test instead of passing as one that did nothing.
    for (const char* slot : {"cmdSireneOn", "cmdPanicoTeste", "cmdPausaAutomaticaAtivar", "cmdBloqueioOn",
                             "cmdSireneModoSeguroOn"})
        QVERIFY(QMetaObject::invokeMethod(tabela(), slot));
    QCOMPARE(quadros().size(), 0);
    QVERIFY(ui().mensagens.isEmpty());
}

// The question is open while positions re-sort the table and another row becomes current:
// "&Sim" sends the menu's vehicle.
void tst_comandos_veiculo::veiculoDoMenuAposReordenar()
{
    limpar();
    tabelaMonitor* t = tabela();
    // The work is split in two: durante sets off the change while the question is open, and ate
    // says when its effect has reached the table.
    ui().durante = [&] {
        t->sortByColumn(5, Qt::DescendingOrder);
        C::posicao p;
        p.veioid = V2;
        p.data = QStringLiteral("2024-03-05 10:00:00");
        p.velocidade = 99; // above every other row's, as a number and as a text
        s().central().eventos().enviarEvento(5, 24, C::registroPosicao(p));
    };
    ui().ate = [&] {
        t->descarregar();
        const QModelIndex topo = t->model()->index(0, tabelaMonitor::COL_PLACA);
        // The row's vehicle id is kept under UserRole in the plate column, so the check does not
        // depend on the text shown.
        if (topo.data(Qt::UserRole).toUInt() != V2)
            return false;
        // V2 is made the current row on purpose: code that looked up the selection only after the
        // answer would send V2 instead of V1.
        t->setCurrentIndex(topo);
        return t->getVeioidSelecionado() == V2;
    };
    ui().respostasBotao.enqueue(0);
    QVERIFY(escolher(V1, QStringLiteral("actSireneOn")));
    // The lambda refers to this function's locals, so it must not stay installed after the
    // function returns.
    ui().ate = nullptr;
    // Makes sure the reordering really happened before the answer; without it the test could pass
    // with the table untouched.
    QVERIFY(ui().esperou);
    const QList<quadroTeste> q = quadros();
    QCOMPARE(q.size(), 1);
    QCOMPARE(P::bloco(q.at(0).parametros), pares(V1, 240, 1));
    // Puts the table back in plate order for the tests that follow.
    t->sortByColumn(tabelaMonitor::COL_PLACA, Qt::AscendingOrder);
}

// The server removes the vehicle while its question is open: nothing is sent, and the warning
// names the plate.
void tst_comandos_veiculo::veiculoRemovidoDuranteAPergunta()
{
    limpar();
    tabelaMonitor* t = tabela();
    // Event 4 removes the vehicle from the client; from here on V2 is gone for the rest of the
    // run.
    ui().durante = [&] { s().central().eventos().enviarEvento(4, 25, P::bloco({P::u32(0, V2), P::u32(1, 0)})); };
    // A negative row means that the model no longer knows the vehicle.
    ui().ate = [&] { return t->modelo().linhaDe(V2) < 0; };
    ui().respostasBotao.enqueue(0);
    QVERIFY(escolher(V2, QStringLiteral("actPiscaOn")));
    ui().ate = nullptr;
    QVERIFY(ui().esperou);
    QCOMPARE(quadros().size(), 0);
    // The question itself and then the warning, which is why the warning is read at index 1.
    QCOMPARE(ui().mensagens.size(), 2);
    const Msg aviso = ui().mensagens.at(1);
    QCOMPARE(aviso.tipo, InterfaceUsuario::Tipo::Aviso);
    QCOMPARE(aviso.titulo, QStringLiteral("Envio de comando"));
    QCOMPARE(aviso.texto, QStringLiteral("O ve\u00edculo DEF5678 n\u00e3o est\u00e1 mais na tabela. Nenhum comando foi enviado."));
    QFile log(m_log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The 2 is V2's id. The text stops at "comando n", just before the first accented letter, so
    // the check does not depend on the log's encoding.
    QVERIFY(log.readAll().contains(" 2 fora da tabela: comando n"));
}

// The real QMenu, navigated by keys offscreen: "Comandos", "Atuação", "Ativar sirene".
void tst_comandos_veiculo::menuReal()
{
    limpar();
    // A recorder whose menus are the real ones; the session's goes back when it is gone.
    struct menuDeVerdade : GravadorInterface
    {
        QAction* executarMenu(QMenu* menu, const QPoint& posicao) override
        {
            // Calls the base interface directly and so passes over the recorder's scripted choice;
            // questions are still answered by the recorder.
            return InterfaceUsuario::executarMenu(menu, posicao);
        }
    };
    auto real = std::make_unique<menuDeVerdade>();
    // The answer is queued in the new recorder, since the question reaches that one while it is
    // installed and not the session's.
    real->respostasBotao.enqueue(0);
    const QStringList caminho{QStringLiteral("Comandos"), QStringLiteral("Atua\u00e7\u00e3o"), QStringLiteral("Ativar sirene")};
    int nivel = 0;
    QTimer teclas;
    // The menu blocks escolher() in an event loop of its own, so the keys have to come from a
    // timer that fires inside that loop. Each tick sends at most one key, which gives the menu
    // time to react before the next.
    connect(&teclas, &QTimer::timeout, [&] {
        // The active popup is the innermost open menu, so once a submenu opens, the next tick
        // works on that one without further bookkeeping.
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup || nivel >= caminho.size())
            return;
        QAction* ativa = popup->activeAction();
        // Moves down until the highlighted entry shows the wanted text; at first nothing is
        // highlighted, and the key selects an entry. The search has no limit of its own, so a
        // label that no entry shows would keep it going.
        if (!ativa || GravadorInterface::textoExibido(ativa->text()) != caminho.at(nivel)) {
            QTest::keyClick(popup, Qt::Key_Down);
            return;
        }
        // Right opens a submenu and Return runs a final entry. The levels go 0 "Comandos", 1
        // "Atuação", 2 "Ativar sirene", and nivel ends at 3.
        QTest::keyClick(popup, ativa->menu() ? Qt::Key_Right : Qt::Key_Return);
        ++nivel;
    });
    teclas.start(10);
    // The result is kept and checked only after the session's recorder is back, because a failing
    // QVERIFY here would return with the wrong one installed.
    const bool ok = escolher(V1, QStringLiteral("actSireneOn"));
    teclas.stop();
    // Copied out now, since the recorder that holds the titles is destroyed on the next line.
    const QStringList titulos = real->titulos();
    real.reset();
    InterfaceUsuario::instalar(&s().prompts());
    // The real menu took its choice from the keys, so any choice queued for the scripted one is
    // dropped before it can reach a later menu.
    ui().escolhasMenu.clear();
    QVERIFY(ok);
    // Confirms that the command came from walking through all three levels, not from some entry
    // run earlier.
    QCOMPARE(nivel, 3);
    const QList<quadroTeste> q = quadros();
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(9));
    QCOMPARE(P::bloco(q.at(0).parametros), pares(V1, 240, 1));
    QCOMPARE(titulos, QStringList{QStringLiteral("ABC1234 - Envio de comando")});
}

// The connection drops while the question is open: the question that the logout closed is no
// answer (here a stale "&Sim"), so nothing is sent and nothing opens after it; the question's
// title names the plate. (Last: the session ends here.)
void tst_comandos_veiculo::conexaoPerdidaDuranteAPergunta()
{
    limpar();
    // The scripted central closes the main connection while the question is still open on the
    // client.
    ui().durante = [&] { s().principal().fechar(); };
    // Waits for the client to notice the loss and leave the logged-in state; the close alone does
    // not show that the logout has run.
    ui().ate = [&] { return s().janela()->getEstadoLogin() != frmMain::LOGADO; };
    ui().respostasBotao.enqueue(0);
    QVERIFY(escolher(V1, QStringLiteral("actBuzzerOn")));
    ui().ate = nullptr;
    QVERIFY(ui().esperou);
    QVERIFY(ui().titulos().contains(QStringLiteral("ABC1234 - Envio de comando")));
    // Reads the received frames directly. quadros() would send a marker request over the
    // connection, and that connection is closed.
    for (const quadroTeste& q : s().principal().recebidos())
        QVERIFY2(q.codigo != 9, qPrintable(P::descrever(q)));
    // The list is searched for a whole title, so the question's "ABC1234 - Envio de comando" does
    // not match; this is the title of the warning that a removed vehicle brings up.
    QVERIFY(!ui().titulos().contains(QStringLiteral("Envio de comando")));
}

// Creates the application object the widgets need and runs the slots. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_comandos_veiculo)
#include "tst_comandos_veiculo.moc"
