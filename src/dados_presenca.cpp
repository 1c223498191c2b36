// Whether any cached vehicle belongs to a device line, told by the unit's model code, the
// equipment class or the peripheral on one of the two serial ports. The main window uses these
// answers to add the menus of the lines the client company owns.
//
// Every test is one row of the table below; the queries hold only constants.

#include "dados.h"

#include "sdebug.h"

namespace {

constexpr int NUM_TESTES = dados::NumPresencas;

struct Teste
{
    const char* funcao;   // "Class::method" of the log lines
    const char* textoLog; // entry line
    const char* condicao; // true for a vehicle of the line; reads only veiEquipModelo, veiEquipClasse,
                          // veiserial0 and veiserial1 (presencasVeiculos relies on it)
};

const Teste kTestes[NUM_TESTES] = {
    {"dados::isKRX", "isKRX()", "veiEquipModelo = 0"},
    {"dados::isKRX600", "isKRX600()", "veiEquipModelo = 1"},
    {"dados::isKRX550", "isKRX550()", "veiEquipModelo = 8"},
    {"dados::isKRX700", "isKRX700()", "veiEquipModelo = 13"},
    {"dados::isLMUCarga", "isLMUCarga()", "veiEquipModelo in ( 15, 18 )"},
    {"dados::isVNP830", "isVNP830()", "veiEquipModelo in ( 87, 22 )"},
    // Class 34 also counts as Plonvatra below.
    {"dados::isYRQGSM", "isYRQGSM()",
     "veiEquipModelo IN (3, 6) and veiEquipClasse IN (41, 47, 34)"},
    {"dados::isMotos", "isMotos()", "veiEquipClasse = 103"},
    {"dados::isPlonvatra", "isPlonvatra()", "veiEquipClasse in (106,34)"},
    {"dados::isXordel", "isXordel()", "veiEquipClasse in (172,173)"},
    {"dados::isQuenzilLight", "isQuenzilLight()",
     "veiEquipClasse in (107,108)"},
    {"dados::isMoviraDadevorizeri", "isMoviraDadevorizeri()",
     "veiEquipClasse in (116,117)"},
    // 203 is the PRV8 keypad, on either serial port.
    {"dados::temTecladoPRV8", "temTecladoPRV8()",
     "203 in (  veiserial0, veiserial1 )"},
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

    // Only the presence of a first row counts. A failed query is reported and logged by executar
    // and answers false.
    Resultado r = executar(QLatin1String("select veioid from veiculo where ") + QLatin1String(t.condicao)
                               + QLatin1String(" limit 1"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela veiculo.\nDetalhes: "), t.funcao);
    return r && r.next();
}

quint32 dados::presencasVeiculos()
{
    SLOG("dados::presencasVeiculos", 4, " %s\n", "presencasVeiculos()");
    // Every test in one pass over the vehicles: column i is 1 when some vehicle passes test i. The
    // tests read only the unit's model and class and the two serial ports, and a fleet has few
    // distinct sets of these: the tests run once per set, not once per vehicle.
    static const QString sql = [] {
        QString s = QStringLiteral("select ");
        for (int i = 0; i < NUM_TESTES; ++i)
            s += (i ? QLatin1String(", ") : QLatin1String()) + QLatin1String("max(case when ")
                 + QLatin1String(kTestes[i].condicao) + QLatin1String(" then 1 else 0 end)");
        return s + QStringLiteral(" from (select distinct veiEquipModelo, veiEquipClasse, veiserial0, veiserial1 "
                                  "from veiculo)");
    }();
    Resultado r = executar(sql, {}, QT_TR_NOOP("Erro ao obter dados da tabela veiculo.\nDetalhes: "),
                           "dados::presencasVeiculos");
    quint32 bits = 0;
    if (r && r.next()) {
        for (int i = 0; i < NUM_TESTES; ++i)
            if (r.valor(i).toInt() == 1)
                bits |= 1u << i;
    }
    return bits;
}

bool dados::isKRX() { return existeVeiculoDoTeste(PresencaKRX); }
bool dados::isKRX600() { return existeVeiculoDoTeste(PresencaKRX600); }
bool dados::isKRX550() { return existeVeiculoDoTeste(PresencaKRX550); }
bool dados::isKRX700() { return existeVeiculoDoTeste(PresencaKRX700); }
bool dados::isLMUCarga() { return existeVeiculoDoTeste(PresencaLMUCarga); }
bool dados::isVNP830() { return existeVeiculoDoTeste(PresencaVNP830); }
bool dados::isYRQGSM() { return existeVeiculoDoTeste(PresencaYRQGSM); }
bool dados::isMotos() { return existeVeiculoDoTeste(PresencaMotos); }
bool dados::isPlonvatra() { return existeVeiculoDoTeste(PresencaPlonvatra); }
bool dados::isXordel() { return existeVeiculoDoTeste(PresencaXordel); }
bool dados::isQuenzilLight() { return existeVeiculoDoTeste(PresencaQuenzilLight); }
bool dados::isMoviraDadevorizeri() { return existeVeiculoDoTeste(PresencaMoviraDadevorizeri); }
bool dados::temTecladoPRV8() { return existeVeiculoDoTeste(PresencaTecladoPRV8); }
