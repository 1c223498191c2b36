// Whether any cached vehicle belongs to a device line, told by the unit's model code, the
// equipment class or the peripheral on one of the two serial ports. The main window uses these
// answers to add the menus of the lines the client company owns.
//
// Every test is one row of the table below; the queries hold only constants.

#include "dados.h"

#include "sdebug.h"

namespace {

enum TestePresenca {
    KRX,
    KRX600,
    KRX550,
    KRX700,
    LMU_CARGA,
    VNP830,
    YRQ_GSM,
    MOTOS,
    PLONVATRA,
    XORDEL,
    QUENZIL_LIGHT,
    MOVIRA_DADEVORIZERI,
    TECLADO_PRV8,
    NUM_TESTES
};

struct Teste
{
    const char* funcao;   // "Class::method" of the log lines
    const char* textoLog; // entry line
    const char* sql;      // yields a row when some vehicle is of the line
};

// Only the presence of a first row counts; the selected veioid is never read.
const Teste kTestes[NUM_TESTES] = {
    {"dados::isKRX", "isKRX()", "select veioid from veiculo where veiEquipModelo = 0;"},
    {"dados::isKRX600", "isKRX600()", "select veioid from veiculo where veiEquipModelo = 1;"},
    {"dados::isKRX550", "isKRX550()", "select veioid from veiculo where veiEquipModelo = 8;"},
    {"dados::isKRX700", "isKRX700()", "select veioid from veiculo where veiEquipModelo = 13;"},
    {"dados::isLMUCarga", "isLMUCarga()", "select veioid from veiculo where veiEquipModelo in ( 15, 18 );"},
    {"dados::isVNP830", "isVNP830()", "select veioid from veiculo where veiEquipModelo in ( 87, 22 );"},
    // Class 34 also counts as Plonvatra below.
    {"dados::isYRQGSM", "isYRQGSM()",
     "select veioid from veiculo where veiEquipModelo IN (3, 6) and veiEquipClasse IN (41, 47, 34);"},
    {"dados::isMotos", "isMotos()", "select veioid from veiculo where veiEquipClasse = 103;"},
    {"dados::isPlonvatra", "isPlonvatra()", "select veioid from veiculo where veiEquipClasse in (106,34) LIMIT 1;"},
    {"dados::isXordel", "isXordel()", "select veioid from veiculo where veiEquipClasse in (172,173) LIMIT 1;"},
    {"dados::isQuenzilLight", "isQuenzilLight()",
     "select veioid from veiculo where veiEquipClasse in (107,108) LIMIT 1;"},
    {"dados::isMoviraDadevorizeri", "isMoviraDadevorizeri()",
     "select veioid from veiculo where veiEquipClasse in (116,117) LIMIT 1;"},
    // 203 is the PRV8 keypad, on either serial port.
    {"dados::temTecladoPRV8", "temTecladoPRV8()",
     "select veioid from veiculo where 203 in (  veiserial0, veiserial1 ) LIMIT 1;"},
};

} // namespace

bool dados::existeVeiculoDoTeste(int teste)
{
    if (teste < 0 || teste >= NUM_TESTES)
        return false;
    const Teste& t = kTestes[teste];

    SDebug& log = SDebug::instancia();
    if (log.ativo())
        log.escreverLinha(SDebug::caminhoFonte(__FILE__), QString::fromLatin1(t.funcao), __LINE__, 4, " %s\n",
                          t.textoLog);

    // A failed query is reported and logged by executar and answers false.
    Resultado r = executar(QString::fromLatin1(t.sql), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela veiculo.\nDetalhes: "), t.funcao);
    return r && r.next();
}

bool dados::isKRX() { return existeVeiculoDoTeste(KRX); }
bool dados::isKRX600() { return existeVeiculoDoTeste(KRX600); }
bool dados::isKRX550() { return existeVeiculoDoTeste(KRX550); }
bool dados::isKRX700() { return existeVeiculoDoTeste(KRX700); }
bool dados::isLMUCarga() { return existeVeiculoDoTeste(LMU_CARGA); }
bool dados::isVNP830() { return existeVeiculoDoTeste(VNP830); }
bool dados::isYRQGSM() { return existeVeiculoDoTeste(YRQ_GSM); }
bool dados::isMotos() { return existeVeiculoDoTeste(MOTOS); }
bool dados::isPlonvatra() { return existeVeiculoDoTeste(PLONVATRA); }
bool dados::isXordel() { return existeVeiculoDoTeste(XORDEL); }
bool dados::isQuenzilLight() { return existeVeiculoDoTeste(QUENZIL_LIGHT); }
bool dados::isMoviraDadevorizeri() { return existeVeiculoDoTeste(MOVIRA_DADEVORIZERI); }
bool dados::temTecladoPRV8() { return existeVeiculoDoTeste(TECLADO_PRV8); }
