// Request slots of tcpClient: commands to one vehicle's equipment, safe mode, alarm state,
// panic test, ZPT settings and the terminal password services.
#include "tcpclient.h"

#include <array>

namespace {

using R = tcpClient::requisicao;

// name, code, format[, command-rights bit[, entry message of the log line]]
constexpr R rSetAtuadores{"setAtuadores", 9, "Ux"};
// The letters of a format pair off, in index order, with the values of the call: U goes with a
// 32-bit value, u with an 8-bit one, H and h with 16-bit ones, i with a signed 32-bit one, s with
// Latin-1 text and x with an array given as buffer and length. A letter changed here needs the
// matching argument changed in the method, and the other way round.
constexpr R rBloquear{"bloquear", 2, "U"};
constexpr R rDesbloquear{"desbloquear", 3, "U"};
constexpr R rBloquearGradual{"bloquearGradual", 158, "U"};
constexpr R rPausarGprs{"pausarGprs", 10, "U"};
constexpr R rTextoLivreTeclado{"textoLivreTeclado", 11, "Us"};
constexpr R rTempoEnvioPosicoes{"tempoEnvioPosicoes", 12, "UH"};
constexpr R rTempoEnvioPosicoesIgnDesligada{"tempoEnvioPosicoesIgnDesligada", 154, "UH"};
constexpr R rTempoEnvioPosicoesPanico{"tempoEnvioPosicoesPanico", 155, "UH"};
// The fourth value is a mask and not a bit position: 128 is 1 << 7, and the 1024 of the two
// analysis commands below is 1 << 10.
constexpr R rLast{"last", 7, "U", 128};
constexpr R rTempoParado{"tempoParado", 72, "UH"};
constexpr R rTempoParadoDel{"tempoParadoDel", 73, "U"};
constexpr R rVelMax{"velMax", 74, "Uu"};
constexpr R rVelMaxDel{"velMaxDel", 75, "U"};
constexpr R rAtiAnaliseRef{"atiAnaliseRef", 76, "U", 1024};
constexpr R rDesAnaliseRef{"desAnaliseRef", 77, "U", 1024};
constexpr R rSetSensorInibicao{"setSensorInibicao", 107, "UuuH"};
constexpr R rSetTempoAnaliseSatelital{"setTempoAnaliseSatelital", 108, "UU"};
constexpr R rSetTempoReportSatelital{"setTempoReportSatelital", 109, "UU"};
constexpr R rSetHorimetro{"setHorimetro", 156, "UU"};
// Values are given by position, so the 0 has to be written out for the log text to land in the
// fifth place. The text says setOdometro, which is the word to search for in a log.
constexpr R rSetHodometro{"setHodometro", 157, "UU", 0, "> setOdometro()"};
constexpr R rFusoHorarioRB72{"fusoHorarioRB72", 159, "UU"};
// The offset goes out as a signed value here, while code 159 carries its int32_t parameter under
// U, so the two entries are not interchangeable.
constexpr R rFusoHorarioPRV8{"fusoHorarioPRV8", 359, "Ui"};
constexpr R rPausaAutomatica{"pausaAutomatica", 424, "UU"};
// The format starts with an 8-bit value instead of a vehicle id, because the vehicles of this
// request travel in the array that follows.
constexpr R rConfigurarCorIconeVeiculos{"configurarCorIconeVeiculos", 274, "ux"};

constexpr R rSetModoSeguroEntradas{"setModoSeguroEntradas", 214, "Ux"};
constexpr R rSetModoSeguroSaidas{"setModoSeguroSaidas", 215, "Ux"};
constexpr R rSetarSenhaCoacao{"setarSenhaCoacao", 225, "Uh"};
constexpr R rResetarEstadoAlarme{"resetarEstadoAlarme", 223, "U"};
constexpr R rUndoEstadoAlarme{"undoEstadoAlarme", 224, "U"};
constexpr R rInsPanicoTeste{"insPanicoTeste", 337, "Us"};
constexpr R rAtuPanicoTeste{"atuPanicoTeste", 336, "U"};
constexpr R rSetVelocidadeMaximaZpt{"setVelocidadeMaximaZpt", 208, "Uuu", 0, ""};
constexpr R rSetTempoVelocidadeMaximaZpt{"setTempoVelocidadeMaximaZpt", 209, "UU", 0, ""};
constexpr R rSetVelocidadeMinimaZpt{"setVelocidadeMinimaZpt", 211, "Uu", 0, ""};
constexpr R rSetTempoVelocidadeMinimaZpt{"setTempoVelocidadeMinimaZpt", 212, "UU", 0, ""};
// Format "0" marks a request without arguments; its method calls enviar with no value list at all.
constexpr R rGetMensagemAudioZpt{"getMensagemAudioZpt", 210, "0", 0, ""};
constexpr R rDisparoAudioZpt{"disparoAudioZpt", 213, "Uh", 0, ""};

constexpr R rSenhaOffline{"senhaOffline", 146, "Us", 0, "senhaOffline()"};
constexpr R rGetContraSenhaKRX600{"getContraSenhaKRX600", 200, "Uuuus", 0, ""};
constexpr R rDecodificaSenha{"decodificaSenha", 201, "Us", 0, ""};
constexpr R rGetSenhaMotoPadrao{"getSenhaMotoPadrao", 319, "UU", 0, ""};
constexpr R rDecodificaSenhaTOVLIN{"decodificaSenhaTOVLIN", 369, "Us", 0, ""};
// After the vehicle, the password and the alarm byte comes one i for each state that
// enviarContraSenha sends. The VNP830 entry below has the same format, which is what lets both
// requests share that helper; a change to one format has to be made in both and in the helper's
// argument list.
constexpr R rGerarContraSenhaTOVLIN{"gerarContraSenhaTOVLIN", 370, "Usuiiiiiiiiiiiii", 0, ""};
constexpr R rDecodificaSenhaVNP830{"decodificaSenhaVNP830", 431, "Us", 0, ""};
constexpr R rGerarContraSenhaVNP830{"gerarContraSenhaVNP830", 432, "Usuiiiiiiiiiiiii", 0, ""};

// The one-pair list of the single-actuator commands: the pair, then the pair that ends it.
struct umPar
{
    // Two rows are enough although the setters declare 256: an array parameter is just a pointer
    // to rows of two bytes, so it is the end pair that bounds the list and not the declared size.
    // The id stands in column 0 and the state in column 1.
    uint8_t pares[2][2];
    umPar(uint8_t id, uint8_t estado) : pares{{id, estado}, {0, 0}} {}
};

// The counter-password of Tovlin terminals and VNP830 trackers: the vehicle, the password,
// the alarm's low byte, then 8 input and 5 output states (missing ones 0, surplus dropped).
void enviarContraSenha(tcpClient& c, const R& r, QObject* solicitante, uint32_t veioid, const QString& senha,
                       uint32_t alarme, const QVector<int32_t>& entradas, const QVector<int32_t>& saidas)
{
    // The empty braces set the elements to 0, which is what a state the caller left out goes out
    // as. With 3 inputs, e[0] to e[2] are filled and e[3] to e[7] stay 0.
    std::array<int32_t, 8> e{};
    std::array<int32_t, 5> s{};
    // Each loop stops at the shorter of array and vector, so neither is indexed past its end; a
    // ninth input is not looked at. The int cast keeps the comparison between signed numbers.
    for (int i = 0; i < int(e.size()) && i < entradas.size(); ++i)
        e[size_t(i)] = entradas.at(i);
    for (int i = 0; i < int(s.size()) && i < saidas.size(); ++i)
        s[size_t(i)] = saidas.at(i);
    // The value kept with the request is the vehicle alone, without the password. The quint8 cast
    // drops the higher bits of the alarm: 300 goes out as 44.
    c.enviar(r, solicitante, veioid,
             {{veioid, 0}, {senha.toLatin1(), 1}, {quint8(alarme), 2}, {e[0], 3}, {e[1], 4}, {e[2], 5},
              {e[3], 6}, {e[4], 7}, {e[5], 8}, {e[6], 9}, {e[7], 10}, {s[0], 11}, {s[1], 12}, {s[2], 13},
              {s[3], 14}, {s[4], 15}});
}

} // namespace

// --- vehicle commands ----------------------------------------------------------------------

void tcpClient::setAtuadores(QObject* solicitante, uint32_t veioid, uint8_t atuador_estado[256][2])
{
    // The pairs must be packed before the send, which takes the array from bufferArray() and its
    // length from this result. Building another array between the two calls would break the match
    // between buffer and length.
    const int tamanho = montarArrayPares(atuador_estado);
    enviar(rSetAtuadores, solicitante, QVariant(), {{veioid, 0}, {bufferArray(), 1, tamanho}});
}

// Sends one pair as an ordinary list command, so the request that goes out is setAtuadores with
// code 9. The pair lives only in this stack frame, which suffices because setAtuadores packs it
// before it calls enviar.
void tcpClient::setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)
{
    umPar par(atgoid, estado);
    setAtuadores(solicitante, veioid, par.pares);
}

// The basic shape of the commands here: the vehicle is argument 0, and the empty QVariant means
// that nothing is kept with the request.
void tcpClient::bloquear(QObject* solicitante, uint32_t veioid) { enviar(rBloquear, solicitante, QVariant(), {{veioid, 0}}); }

void tcpClient::desbloquear(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesbloquear, solicitante, QVariant(), {{veioid, 0}});
}

void tcpClient::bloquearGradual(QObject* solicitante, uint32_t veioid)
{
    enviar(rBloquearGradual, solicitante, QVariant(), {{veioid, 0}});
}

void tcpClient::pausarGprs(QObject* solicitante, uint32_t veioid)
{
    enviar(rPausarGprs, solicitante, QVariant(), {{veioid, 0}});
}

// The text is converted first and cut afterwards, so the limit counts bytes of Latin-1: 1500
// characters go out as the first 1023. Characters outside Latin-1 do not survive the conversion.
void tcpClient::textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text)
{
    // A 1024-byte buffer on the device's side: at most 1023 characters.
    enviar(rTextoLivreTeclado, solicitante, QVariant(), {{veioid, 0}, {text.toLatin1().left(1023), 1}});
}

// This command and the next two send the same pair of values and differ only in the request they
// name. The interval is limited to 65535 by its type, and widening it would mean changing the H in
// all three formats as well.
void tcpClient::tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo)
{
    enviar(rTempoEnvioPosicoes, solicitante, QVariant(), {{veioid, 0}, {tempo, 1}});
}

void tcpClient::tempoEnvioPosicoesIgnDesligada(QObject* solicitante, uint32_t veioid, uint16_t tempo)
{
    enviar(rTempoEnvioPosicoesIgnDesligada, solicitante, QVariant(), {{veioid, 0}, {tempo, 1}});
}

void tcpClient::tempoEnvioPosicoesPanico(QObject* solicitante, uint32_t veioid, uint16_t tempo)
{
    enviar(rTempoEnvioPosicoesPanico, solicitante, QVariant(), {{veioid, 0}, {tempo, 1}});
}

// Keeps the vehicle as a list of one element, as atiAnaliseRef and desAnaliseRef do. Whoever reads
// the kept value back has to expect a list here, not the bare number that the alarm and password
// requests keep.
void tcpClient::last(QObject* solicitante, uint32_t veioid)
{
    enviar(rLast, solicitante, QVariantList{veioid}, {{veioid, 0}});
}

void tcpClient::tempoParado(QObject* solicitante, uint32_t veioid, uint16_t tempo)
{
    enviar(rTempoParado, solicitante, QVariant(), {{veioid, 0}, {tempo, 1}});
}

void tcpClient::tempoParadoDel(QObject* solicitante, uint32_t veioid)
{
    enviar(rTempoParadoDel, solicitante, QVariant(), {{veioid, 0}});
}

// The value is 8 bits wide, 0 to 255, unlike the 16 bits of tempoParado, so the two formats differ
// in their second letter.
void tcpClient::velMax(QObject* solicitante, uint32_t veioid, uint8_t tempo)
{
    enviar(rVelMax, solicitante, QVariant(), {{veioid, 0}, {tempo, 1}});
}

void tcpClient::velMaxDel(QObject* solicitante, uint32_t veioid)
{
    enviar(rVelMaxDel, solicitante, QVariant(), {{veioid, 0}});
}

void tcpClient::atiAnaliseRef(QObject* solicitante, uint32_t veioid)
{
    enviar(rAtiAnaliseRef, solicitante, QVariantList{veioid}, {{veioid, 0}});
}

void tcpClient::desAnaliseRef(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesAnaliseRef, solicitante, QVariantList{veioid}, {{veioid, 0}});
}

// The values do not follow the order of the parameters: a constant 0 comes first after the
// vehicle, then inibir, and the 16-bit sensor goes last, as UuuH demands. Sensor 300 with inibir 1
// is sent as 0, 1, 300. The cast gives the constant the 8-bit type that goes with u; a plain 0
// would be an int.
void tcpClient::setSensorInibicao(QObject* solicitante, uint32_t veioid, uint16_t sensor, uint8_t inibir)
{
    enviar(rSetSensorInibicao, solicitante, QVariant(), {{veioid, 0}, {quint8(0), 1}, {inibir, 2}, {sensor, 3}});
}

void tcpClient::setTempoAnaliseSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos)
{
    enviar(rSetTempoAnaliseSatelital, solicitante, QVariant(), {{veioid, 0}, {segundos, 1}});
}

void tcpClient::setTempoReportSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos)
{
    enviar(rSetTempoReportSatelital, solicitante, QVariant(), {{veioid, 0}, {segundos, 1}});
}

void tcpClient::setHorimetro(QObject* solicitante, uint32_t veioid, uint32_t horimetro)
{
    enviar(rSetHorimetro, solicitante, QVariant(), {{veioid, 0}, {horimetro, 1}});
}

void tcpClient::setHodometro(QObject* solicitante, uint32_t veioid, uint32_t hodometro)
{
    enviar(rSetHodometro, solicitante, QVariant(), {{veioid, 0}, {hodometro, 1}});
}

void tcpClient::fusoHorarioRB72(QObject* solicitante, uint32_t veioid, int32_t fuso)
{
    enviar(rFusoHorarioRB72, solicitante, QVariant(), {{veioid, 0}, {fuso, 1}});
}

void tcpClient::fusoHorarioPRV8(QObject* solicitante, uint32_t veioid, int32_t fuso)
{
    enviar(rFusoHorarioPRV8, solicitante, QVariant(), {{veioid, 0}, {fuso, 1}});
}

void tcpClient::pausaAutomatica(QObject* solicitante, uint32_t veioid, uint32_t valor)
{
    enviar(rPausaAutomatica, solicitante, QVariant(), {{veioid, 0}, {valor, 1}});
}

void tcpClient::configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, QList<uint32_t> lstVeioid)
{
    // One request covers the whole list of vehicles, so the ids are packed into the array first
    // and enviar then takes that array with its length. The ids are also kept, after the colour as
    // an int, so the vehicles concerned are still known once the request has gone out.
    const int tamanho = montarArrayIds(lstVeioid);
    enviar(rConfigurarCorIconeVeiculos, solicitante, listaComIds(int(corIcone), lstVeioid),
           {{corIcone, 0}, {bufferArray(), 1, tamanho}});
}

void tcpClient::mascaramentoEntradas(QObject*, uint32_t) {}

void tcpClient::mascaramentoSaidas(QObject*, uint32_t) {}

// --- safe mode, alarm state, panic test, ZPT ------------------------------------------------

void tcpClient::setModoSeguroEntradas(QObject* solicitante, uint32_t veioid, uint8_t atuador_estado[256][2])
{
    // Same packing and same end pair as in setAtuadores; the request constant is what makes these
    // pairs input settings instead of actuator commands.
    const int tamanho = montarArrayPares(atuador_estado);
    enviar(rSetModoSeguroEntradas, solicitante, QVariant(), {{veioid, 0}, {bufferArray(), 1, tamanho}});
}

void tcpClient::setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)
{
    // The single form logs its own name before it hands over, because the request that follows
    // bears the name of the list form. Without this line the log could not tell which of the two
    // slots was called.
    logRequisicao("setModoSeguroEntrada", "setModoSeguroEntrada()");
    umPar par(atgoid, estado);
    setModoSeguroEntradas(solicitante, veioid, par.pares);
}

void tcpClient::setModoSeguroSaidas(QObject* solicitante, uint32_t veioid, uint8_t atuador_estado[256][2])
{
    // Outputs go out under code 215 and inputs under 214 with identical arguments, so a wrong
    // constant here would still match the format and go unnoticed.
    const int tamanho = montarArrayPares(atuador_estado);
    enviar(rSetModoSeguroSaidas, solicitante, QVariant(), {{veioid, 0}, {bufferArray(), 1, tamanho}});
}

void tcpClient::setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)
{
    logRequisicao("setModoSeguroSaida", "setModoSeguroSaida()");
    umPar par(atgoid, estado);
    setModoSeguroSaidas(solicitante, veioid, par.pares);
}

void tcpClient::setarSenhaCoacao(QObject* solicitante, uint32_t veioid, uint16_t senhaCoacao)
{
    // The password travels as given; only the vehicle is kept.
    enviar(rSetarSenhaCoacao, solicitante, veioid, {{veioid, 0}, {senhaCoacao, 1}});
}

// The vehicle is kept as a plain number and not inside a list, here and in undoEstadoAlarme.
void tcpClient::resetarEstadoAlarme(QObject* solicitante, uint32_t veioid)
{
    enviar(rResetarEstadoAlarme, solicitante, veioid, {{veioid, 0}});
}

void tcpClient::undoEstadoAlarme(QObject* solicitante, uint32_t veioid)
{
    enviar(rUndoEstadoAlarme, solicitante, veioid, {{veioid, 0}});
}

void tcpClient::insPanicoTeste(QObject* solicitante, uint32_t veioid, QString placa)
{
    enviar(rInsPanicoTeste, solicitante, QVariant(), {{veioid, 0}, {placa.toLatin1(), 1}});
}

void tcpClient::atuPanicoTeste(QObject* solicitante, uint32_t veioid)
{
    enviar(rAtuPanicoTeste, solicitante, QVariant(), {{veioid, 0}});
}

// Speed and type are both 8-bit values, so exchanging them would still fit the format; only the
// indices 1 and 2 tell them apart.
void tcpClient::setVelocidadeMaximaZpt(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo)
{
    enviar(rSetVelocidadeMaximaZpt, solicitante, veioid, {{veioid, 0}, {velocidade, 1}, {tipo, 2}});
}

void tcpClient::setTempoVelocidadeMaximaZpt(QObject* solicitante, uint32_t veioid, uint32_t tempo)
{
    enviar(rSetTempoVelocidadeMaximaZpt, solicitante, veioid, {{veioid, 0}, {tempo, 1}});
}

void tcpClient::setVelocidadeMinimaZpt(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t)
{
    // The minimum speed has no road type on the wire.
    enviar(rSetVelocidadeMinimaZpt, solicitante, veioid, {{veioid, 0}, {velocidade, 1}});
}

void tcpClient::setTempoVelocidadeMinimaZpt(QObject* solicitante, uint32_t veioid, uint32_t tempo)
{
    enviar(rSetTempoVelocidadeMinimaZpt, solicitante, veioid, {{veioid, 0}, {tempo, 1}});
}

void tcpClient::getMensagemAudioZpt(QObject* solicitante) { enviar(rGetMensagemAudioZpt, solicitante, QVariant()); }

// Keeps nothing, in contrast to the ZPT speed setters above, which keep the vehicle.
void tcpClient::disparoAudioZpt(QObject* solicitante, uint32_t veioid, uint16_t mesgoid)
{
    enviar(rDisparoAudioZpt, solicitante, QVariant(), {{veioid, 0}, {mesgoid, 1}});
}

// --- terminal passwords: sent as typed, never logged or kept; the ticket keeps the vehicle ---

void tcpClient::senhaOffline(QObject* solicitante, uint32_t veioid, QString senha)
{
    enviar(rSenhaOffline, solicitante, veioid, {{veioid, 0}, {senha.toLatin1(), 1}});
}

// The three switches share one type, so neither the compiler nor the format would notice a swap.
// Their order on the wire is the parameter order, with the password moved to the last place, index
// 4.
void tcpClient::getContraSenhaKRX600(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada,
                                     uint8_t removeSegSaida, uint8_t desativaAnalise, QString senha)
{
    enviar(rGetContraSenhaKRX600, solicitante, veioid,
           {{veioid, 0}, {removeSegEntrada, 1}, {removeSegSaida, 2}, {desativaAnalise, 3}, {senha.toLatin1(), 4}});
}

void tcpClient::decodificaSenha(QObject* solicitante, uint32_t veioid, QString senha)
{
    enviar(rDecodificaSenha, solicitante, veioid, {{veioid, 0}, {senha.toLatin1(), 1}});
}

// The second id is sent but not kept: what stays with the request is the vehicle alone.
void tcpClient::getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico)
{
    enviar(rGetSenhaMotoPadrao, solicitante, veioid, {{veioid, 0}, {nhistorico, 1}});
}

void tcpClient::decodificaSenhaTOVLIN(QObject* solicitante, uint32_t veioid, QString senha)
{
    enviar(rDecodificaSenhaTOVLIN, solicitante, veioid, {{veioid, 0}, {senha.toLatin1(), 1}});
}

void tcpClient::decodificaSenhaVNP830(QObject* solicitante, uint32_t veioid, QString senha)
{
    enviar(rDecodificaSenhaVNP830, solicitante, veioid, {{veioid, 0}, {senha.toLatin1(), 1}});
}

void tcpClient::gerarContraSenhaTOVLIN(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                       QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas)
{
    // The vectors may have any length, since the helper pads or cuts them to 8 and 5 states. The
    // constant named here is the only difference from the VNP830 slot.
    enviarContraSenha(*this, rGerarContraSenhaTOVLIN, solicitante, veioid, senha, alarme, vetorEntradas, vetorSaidas);
}

void tcpClient::gerarContraSenhaVNP830(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                       QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas)
{
    enviarContraSenha(*this, rGerarContraSenhaVNP830, solicitante, veioid, senha, alarme, vetorEntradas, vetorSaidas);
}
