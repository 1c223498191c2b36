// cliConf as the one gateway to the cache: every cache call, then the cache's error text shown.

#include "cliconf.h"

#include "dados.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QCoreApplication>

// ---------------------------------------------------------------------------
// The table-driven members (cliconf_portal.h)

#define CLICONF_DEFINIR(R, nome, parametros, chamada, titulo)                                                   \
    R cliConf::nome parametros                                                                                  \
    {                                                                                                           \
        return viaBd(titulo, [&](dados& d) { return chamada; });                                                \
    }
// The call text is pasted into a lambda whose only parameter is d, so a table row has to spell its
// call on d and may use the member's own parameters, which are captured by reference. The
// parameter list is pasted right after the name and must bring its own parentheses.
#define CLICONF_DEFINIR_LOG(R, nome, parametros, chamada, titulo, nivel)                                        \
    R cliConf::nome parametros                                                                                  \
    {                                                                                                           \
        SLOG("cliConf::" #nome, nivel, " %s\n", #nome);                                                         \
        return viaBd(titulo, [&](dados& d) { return chamada; });                                                \
    }
// Each table row becomes one member definition here. A return type with a bare comma, such as
// QMap<int, QString>, would split into two macro arguments and cannot stand in a row as it is.
// Returning the viaBd result also works for void rows, since C++ lets a void function return a
// void expression.
CLICONF_PORTAL(CLICONF_DEFINIR)
CLICONF_PORTAL_LOG(CLICONF_DEFINIR_LOG)
#define CLICONF_DEFINIR_PREDICADO(nome)                                                                        \
    bool cliConf::nome()                                                                                        \
    {                                                                                                           \
        SLOG("cliConf::" #nome, 8, " %s\n", #nome "()");                                                       \
        return viaBd(nullptr, [](dados& d) { return d.nome(); });                                               \
    }
CLICONF_PREDICADOS(CLICONF_DEFINIR_PREDICADO)
#undef CLICONF_DEFINIR_PREDICADO
#undef CLICONF_DEFINIR
#undef CLICONF_DEFINIR_LOG

quint32 cliConf::presencasVeiculos()
{
    SLOG("cliConf::presencasVeiculos", 8, " %s\n", "presencasVeiculos()");
    return viaBd(nullptr, [](dados& d) { return d.presencasVeiculos(); });
}

void cliConf::remTodosVeiculos()
{
    SLOG("cliConf::remTodosVeiculos", 8, " %s\n", "remTodosVeiculos()");
    viaBd(nullptr, [](dados& d) { d.remTodosVeiculos(); });
}

QList<QStringList> cliConf::getMacroRb72()
{
    SLOG("cliConf::getMacroRb72", 1, " %s\n", "getMacroRb72() ");
    return viaBd(CLICONF_ERRO, [](dados& d) { return d.getMacroRb72(); });
}

dadosMacroRb72 cliConf::getMacroRb72(uint32_t mttdoid)
{
    SLOG("cliConf::getMacroRb72", 1, " %s\n", "getMacroRb72() ");
    return viaBd(CLICONF_ERRO, [&](dados& d) { return d.getMacroRb72(mttdoid); });
}

QList<QStringList> cliConf::getTiposTempoDirecao()
{
    SLOG("cliConf::getTiposTempoDirecao", 1, " %s\n", "getTiposTempoDirecao() ");
    return viaBd(CLICONF_ERRO, [](dados& d) { return d.getTiposTempoDirecao(); });
}

// The signal depends on the result of mostrarErroBd, so listeners drop the point only after the
// cache has deleted it without an error.
void cliConf::remPontoReferencia(uint32_t poreoid)
{
    viaBd(nullptr, [&](dados& d) { d.remPontoReferencia(poreoid); });
    if (mostrarErroBd(CLICONF_ERRO))
        emit removerPontoReferencia(poreoid);
}

void cliConf::remAreaZpt(uint32_t arezptoid)
{
    viaBd(nullptr, [&](dados& d) { d.remAreaZpt(arezptoid); });
    if (mostrarErroBd(CLICONF_ERRO))
        emit removerAreaZpt(arezptoid);
}

// Returns true when the removal left no error to show. No signal is emitted, so the caller has to
// refresh whatever displays the menu.
bool cliConf::remLayoutRb72MacroMenu(uint32_t lttdoid, uint32_t mttdoid, int32_t lttmpos, uint32_t macroPrincipal)
{
    viaBd(nullptr, [&](dados& d) { d.remLayoutRb72MacroMenu(lttdoid, mttdoid, lttmpos, macroPrincipal); });
    return mostrarErroBd(CLICONF_ERRO);
}

void cliConf::atuCorIconeVeiculo(uint8_t corIcone, uint32_t veioid)
{
    viaBd(nullptr, [&](dados& d) { d.atuCorIconeVeiculo(corIcone, veioid); });
    // Read after the colour is written, so the signal carries the record as it stands then. The
    // test below needs both halves: a missing row shows as an id that differs from the one asked
    // for, but for id 0 a default record would match.
    dadosVeiculo_posicao posicao = getVeiculo_posicao(veioid);
    // A vehicle without a position row has nothing to redraw: the default record would put
    // vehicle 0 at 0,0.
    if (veioid != 0 && posicao.getVeioid() == veioid)
        emit insVeiculo_posicao(posicao);
    mostrarErroBd(CLICONF_ERRO);
}

bool cliConf::isXordel()
{
    return viaBd(nullptr, [](dados& d) { return d.isXordel(); });
}

// ---------------------------------------------------------------------------
// Bulk loads and notifying writers

namespace {
// From this many vehicles on, a load reads every client name at once.
constexpr int kMinimoNomesEmLote = 32;

// Appends a record to a load's queue by moving its texts in: a load queues tens of thousands of
// records, each with a dozen texts.
template <typename T>
void enfileirar(QList<T>& fila, T& registro)
{
    // Needs a default-constructible T. The caller's record is left moved-from, so it must not be
    // read after this call.
    fila.append(T());
    fila.last() = std::move(registro);
}
} // namespace

// Each call must be paired with finalizarTransacao, or the level never returns to zero and nothing
// is committed or announced. The first call sees 0, begins the transaction and leaves 1; a nested
// one sees 1, returns and leaves 2.
void cliConf::iniciarTransacao()
{
    // Loads nest (a list on the events connection while the main one is in the middle of
    // another): only the outermost begins and commits.
    if (m_nivelCarga++ > 0)
        return;
    viaBd(nullptr, [](dados& d) { d.iniciarTransacao(); });
}

void cliConf::armarLoteEscritas()
{
    if (m_bd)
        m_bd->armarLote();
}

void cliConf::desarmarLoteEscritas()
{
    // The call goes first and its result decides whether there is an error text to show; without a
    // cache object there is nothing to disarm.
    if (m_bd && m_bd->desarmarLote())
        mostrarErroBd(CLICONF_ERRO);
}

void cliConf::fecharLoteEscritas()
{
    // Only a lot written again may leave errors of its own.
    if (m_bd && m_bd->fecharLote())
        mostrarErroBd(CLICONF_ERRO);
}

// Closes one load level and, at the outermost, commits and then announces what the insert members
// queued: vehicles first, then positions, then occurrences, so a receiver meets a vehicle before
// the records that name its id. Grouped errors come last. Nothing is announced before the commit
// has succeeded.
void cliConf::finalizarTransacao()
{
    // A call without an open load is ignored instead of taking the level below zero. With two
    // loads open the inner call goes from 2 to 1 and returns; the outer one goes from 1 to 0 and
    // carries on.
    if (m_nivelCarga == 0 || --m_nivelCarga > 0)
        return;
    // A missing cache object counts as a failed commit, so the queues are dropped in that case
    // too.
    const bool gravada = m_bd && m_bd->confirmarTransacao();
    if (!gravada) {
        // Rolled back: nothing of it is in the cache, so nothing of it is announced.
        descartarFilas();
        // Shown with the load's own write errors, in its one box.
        if (m_bd) {
            // Read straight after the failed commit, before any other cache call could replace the
            // text.
            const QString erro = m_bd->ultimoErro();
            if (!erro.isEmpty())
                m_errosAgrupados.append(erro);
        }
        liberarErrosAgrupados();
        return;
    }
    // The table names each vehicle's client: one read of every name serves a large load.
    const bool nomesEmLote = m_filaVeiculos.size() >= kMinimoNomesEmLote;
    if (nomesEmLote) {
        // The change count is taken before the names are read. A write that slips in between makes
        // the counts differ, so the names are then treated as stale and not as current.
        m_alteracoesNaLeitura = m_bd ? m_bd->totalAlteracoes() : -1;
        m_nomesClientes = getNomesClientes();
        m_nomesClientesLidos = true;
        // Has to run after the change count is set and before the loop below empties the vehicle
        // queue, because it uses both.
        lerPosicoesDaCarga();
    }
    // Each vehicle leaves the queue before its signal goes out, so a slot that re-enters this
    // object does not find it there again.
    while (!m_filaVeiculos.isEmpty()) {
        dadosVeiculo v = m_filaVeiculos.takeFirst();
        emit insVeiculo(v);
    }
    // The copies serve only the vehicle signals above. Once the flags are down, getNomeCliente and
    // getVeiculo_posicao go back to the cache, so nothing read for this load outlives it.
    if (nomesEmLote) {
        m_nomesClientesLidos = false;
        m_nomesClientes.clear();
        m_posicoesLidas.clear();
        m_posicoesLidasValidas = false;
        m_alteracoesNaLeitura = -1;
    }
    if (!m_filaPosicoes.isEmpty()) {
        // The swap leaves the member queue empty before the signal, so a record queued by a slot
        // cannot alter the list being delivered.
        QList<dadosVeiculo_posicao> posicoes;
        posicoes.swap(m_filaPosicoes);
        emit insVeiculo_posicao_carga_inicial(posicoes);
    }
    if (!m_filaOcorrencias.isEmpty()) {
        QList<dadosOcorrencia> ocorrencias;
        ocorrencias.swap(m_filaOcorrencias);
        // The flag is up only during the one-by-one signals and is lowered before the whole list
        // is sent, so code running inside a slot can tell a load's announcement from a live
        // occurrence.
        m_anunciandoCarga = true;
        for (dadosOcorrencia& o : ocorrencias)
            emit insOcorrencia(o);
        m_anunciandoCarga = false;
        emit insOcorrencia_carga(ocorrencias);
    }
    // The load level is already zero here, so the box may appear now unless a group opened by
    // agruparErros is still waiting.
    liberarErrosAgrupados();
}

// The table fills each announced vehicle's row from its cached position: one read of them all
// serves the load, unless the cache holds many more positions than the load has vehicles. Only
// where the cache can tell that nothing was written since.
void cliConf::lerPosicoesDaCarga()
{
    // Without a change count the copies could not be checked for staleness, so no positions are
    // kept and each vehicle reads its own.
    if (!m_bd || m_alteracoesNaLeitura < 0)
        return;
    QList<dadosVeiculo_posicao> lista;
    // The limit is twice the number of queued vehicles: a load of 40 accepts up to 80 positions.
    // When the call declines, the valid flag stays down and getVeiculo_posicao keeps asking the
    // cache.
    if (!m_bd->getVeiculos_posicaoAte(2 * m_filaVeiculos.size(), &lista))
        return;
    m_posicoesLidas.reserve(lista.size());
    for (const dadosVeiculo_posicao& p : lista)
        m_posicoesLidas.insert(p.getVeioid(), p);
    // Raised only once the table is filled. An empty list counts as valid too: it means that no
    // vehicle has a position.
    m_posicoesLidasValidas = true;
}

bool cliConf::semEscritaDesdeALeitura() const
{
    // A negative count means that changes cannot be counted, and the answer is then true. The
    // client names are still served from the copy in that case, while positions were not copied at
    // all.
    return m_alteracoesNaLeitura < 0 || (m_bd && m_bd->totalAlteracoes() == m_alteracoesNaLeitura);
}

// What the load read once stands while nothing is written to the cache: a box's event loop may let
// a live position or a client's change in, and then each vehicle reads its own again.
dadosVeiculo_posicao cliConf::getVeiculo_posicao(uint32_t veioid)
{
    // A vehicle absent from the copy gets a default record, so callers must compare its id before
    // using the coordinates, as atuCorIconeVeiculo does.
    if (m_posicoesLidasValidas && semEscritaDesdeALeitura())
        return m_posicoesLidas.value(veioid);
    return viaBd(CLICONF_ERRO, [&](dados& d) { return d.getVeiculo_posicao(veioid); });
}

QString cliConf::getNomeCliente(uint32_t clioid)
{
    // An id without a name in the copy gives an empty string; no second lookup is made for it.
    if (m_nomesClientesLidos && semEscritaDesdeALeitura())
        return m_nomesClientes.value(clioid);
    return getCliente(clioid).getNome();
}

// Clears only the queues in memory. It belongs after a failed commit, when the records they hold
// are not in the cache.
void cliConf::descartarFilas()
{
    m_filaVeiculos.clear();
    m_filaPosicoes.clear();
    m_filaOcorrencias.clear();
}

// Groups nest by count, and each call needs its mostrarErrosAgrupados; until the last one the
// collected errors stay unshown.
void cliConf::agruparErros()
{
    ++m_nivelAgrupamento;
}

void cliConf::mostrarErrosAgrupados()
{
    // An extra call leaves the count at zero, so it cannot cancel a group opened later.
    if (m_nivelAgrupamento > 0)
        --m_nivelAgrupamento;
    liberarErrosAgrupados();
}

// Shows the collected errors in one box, but only when no group and no load is open. Both closing
// paths call it, so whichever ends last is the one that releases the errors.
void cliConf::liberarErrosAgrupados()
{
    if (m_nivelAgrupamento > 0 || m_nivelCarga > 0 || m_errosAgrupados.isEmpty())
        return;
    // With 25 errors the box lists the first 20 and then a line counting the other 5. With 20 or
    // fewer, all are listed and no extra line is added.
    const int limite = 20;
    QStringList mostrados = m_errosAgrupados.mid(0, limite);
    if (m_errosAgrupados.size() > limite)
        mostrados << tr("... e mais %1 erros.").arg(m_errosAgrupados.size() - limite);
    // Emptied before the box is arranged, so errors that arrive while it is open start a new list
    // and are not shown twice.
    m_errosAgrupados.clear();
    // The texts are captured by value because the box may open after this function has returned.
    auto mostrar = [mostrados] {
        InterfaceUsuario::critica(nullptr, QCoreApplication::translate("cliConf", CLICONF_ERRO),
                                  mostrados.join(QLatin1Char('\n')));
    };
    // At the end of a dispatch the reader is still inside its frame: the box waits for it.
    InterfaceUsuario::agoraOuDepoisDasLeituras({}, this, mostrar);
}

void cliConf::insVeiculo(uint32_t veioid, uint32_t veiclioid, const QString& veiplaca, const QString& veimodelo_marca,
                         const QString& veicor, const QString& veidescricao, uint8_t porta_panico,
                         uint8_t porta_bloqueio, uint8_t veiserial0, uint8_t veiserial1, uint8_t veisensor1,
                         uint8_t veisensor2, uint8_t veisensor3, uint8_t veisensor4, uint8_t veisensor5,
                         uint8_t veisensor6, uint8_t veisensor7, uint8_t veisensor8, uint8_t veisensor9,
                         uint8_t veisensor10, uint8_t veisensor11, uint8_t veisensor12, uint8_t veiatuador1,
                         uint8_t veiatuador2, uint8_t veiatuador3, uint8_t veiatuador4, uint8_t veiatuador5,
                         uint8_t veiatuador6, uint8_t veiatuador7, uint8_t veiatuador8, uint8_t veisatelital,
                         uint8_t veioperacao, const QString& veirota, const QString& veinota1,
                         const QString& veinota2, const QString& veidescr1, const QString& veidescr2,
                         const QString& veifrota, const QString& veigrupo, uint8_t veiEquipModelo,
                         uint8_t veicameras, uint8_t veiEquipClasse, uint8_t mpba, uint8_t veiCorIcone,
                         bool substituir)
{
    // Arguments are matched by position, and long runs of them share the type uint8_t: two swapped
    // ones still compile. Any change to the record's constructor has to be mirrored here in the
    // same order.
    dadosVeiculo v(veioid, veiclioid, veiplaca, veimodelo_marca, veicor, veidescricao, porta_panico, porta_bloqueio,
                   veiserial0, veiserial1, veisensor1, veisensor2, veisensor3, veisensor4, veisensor5, veisensor6,
                   veisensor7, veisensor8, veisensor9, veisensor10, veisensor11, veisensor12, veiatuador1,
                   veiatuador2, veiatuador3, veiatuador4, veiatuador5, veiatuador6, veiatuador7, veiatuador8,
                   veisatelital, veioperacao, veirota, veinota1, veinota2, veidescr1, veidescr2, veifrota,
                   veigrupo, veiEquipModelo, veicameras, veiEquipClasse, mpba, veiCorIcone);
    // The cache gets the record before it is queued, since queueing moves its texts out.
    viaBd(nullptr, [&](dados& d) { d.insVeiculo(v, substituir); });
    if (!mostrarErroBd(CLICONF_ERRO))
        return;
    // Inside a load the vehicle waits for the commit in finalizarTransacao, because a rollback
    // must leave nothing announced. Outside a load it is announced at once.
    if (emCargaEmMassa())
        enfileirar(m_filaVeiculos, v);
    else
        emit insVeiculo(v);
}

void cliConf::insVeiculo_posicao(
    uint32_t veipveioid, const QString& veipdata, uint8_t veipvelocidade, uint8_t veipignicao, uint8_t veipbloqueio,
    uint8_t veipbateria, double veiplatitude, double veiplongitude, const QString& veippais,
    const QString& veipestado, const QString& veipmunicipio, const QString& veiprua, const QString& veipbairro,
    uint16_t veipnumero, uint8_t veipsatelite, uint8_t veipmemoria, const QString& veipporenome, int16_t sensor1,
    int16_t sensor2, int16_t sensor3, int16_t sensor4, int16_t sensor5, int16_t sensor6, int16_t sensor7,
    int16_t sensor8, int16_t sensor9, int16_t sensor10, int16_t sensor11, int16_t sensor12, int16_t atuador1,
    int16_t atuador2, int16_t atuador3, int16_t atuador4, int16_t atuador5, int16_t atuador6, int16_t atuador7,
    int16_t atuador8, uint8_t gps, const QString& veiphodometro, int32_t veiphorimetro, const QString& veiprpm,
    const QString& veiptemperatura1, const QString& veiptemperatura2, const QString& veiptemperatura3,
    int32_t veippontoreferencia_cod, uint32_t veippontoreferencia_dist, uint16_t veippontoreferencia_graus,
    uint32_t veipmotoristalogin, const QString& veipGps2, const QString& veipBateria2)
{
    // Passed by position like the vehicle record, with twenty neighbouring int16_t values for
    // sensors and actuators, so the order must match the constructor exactly.
    dadosVeiculo_posicao p(
        veipveioid, veipdata, veipvelocidade, veipignicao, veipbloqueio, veipbateria, veiplatitude, veiplongitude,
        veippais, veipestado, veipmunicipio, veiprua, veipbairro, veipnumero, veipsatelite, veipmemoria,
        veipporenome, sensor1, sensor2, sensor3, sensor4, sensor5, sensor6, sensor7, sensor8, sensor9, sensor10,
        sensor11, sensor12, atuador1, atuador2, atuador3, atuador4, atuador5, atuador6, atuador7, atuador8, gps,
        veiphodometro, veiphorimetro, veiprpm, veiptemperatura1, veiptemperatura2, veiptemperatura3,
        veippontoreferencia_cod, veippontoreferencia_dist, veippontoreferencia_graus, veipmotoristalogin, veipGps2,
        veipBateria2);
    // Announce what the cache holds now, with its conversions, not what arrived.
    dadosVeiculo_posicao armazenada;
    // The record is handed over by move and must not be read afterwards. What is queued or emitted
    // below is the copy the cache fills in, and only after the error check has passed.
    viaBd(nullptr, [&](dados& d) { d.insVeiculo_posicao(std::move(p), &armazenada); });
    if (!mostrarErroBd(CLICONF_ERRO))
        return;
    if (emCargaEmMassa())
        enfileirar(m_filaPosicoes, armazenada);
    else
        emit insVeiculo_posicao(armazenada);
}

void cliConf::insOcorrencia(uint64_t ocooid, uint32_t veioid, const QString& eventoconf, const QString& evento,
                            const QString& acao, const QString& dtOcorrencia, const QString& loginVisualizador,
                            const QString& dtVisualizado, uint32_t eveoid, const QString& textoMacro)
{
    dadosOcorrencia o(ocooid, veioid, eventoconf, evento, acao, dtOcorrencia, loginVisualizador, dtVisualizado,
                      eveoid, textoMacro);
    viaBd(nullptr, [&](dados& d) { d.insOcorrencia(o); });
    if (!mostrarErroBd(CLICONF_ERRO))
        return;
    // Queued occurrences are sent twice by finalizarTransacao, first one by one and then as a
    // whole list; outside a load only the single signal goes out.
    if (emCargaEmMassa())
        enfileirar(m_filaOcorrencias, o);
    else
        emit insOcorrencia(o);
}

void cliConf::insPontoReferencia(uint32_t poreoid, uint32_t idEmbarcado, const QString& nome,
                                 const QString& descricao, double latitude1, double longitude1, double latitude2,
                                 double longitude2, const QString& acao, uint8_t embarcado, const QString& login,
                                 int32_t jaFoiEmbarcado)
{
    dadosPontoReferencia p(poreoid, idEmbarcado, nome, descricao, latitude1, longitude1, latitude2, longitude2, acao,
                           embarcado, login, jaFoiEmbarcado);
    // Reference points have no queue: the signal follows a successful write directly, even when a
    // load is open. The two area writers below work the same way.
    viaBd(nullptr, [&](dados& d) { d.insPontoReferencia(p); });
    if (mostrarErroBd(CLICONF_ERRO))
        emit insPontoReferencia(p);
}

void cliConf::insAreaZpt(uint32_t id, const QString& nome, const QString& descricao, double latitude1,
                         double longitude1, double latitude2, double longitude2, const QString& login,
                         const QString& dtAlteracao, uint8_t regra)
{
    dadosAreaZpt a(id, nome, descricao, latitude1, longitude1, latitude2, longitude2, login, dtAlteracao, regra);
    viaBd(nullptr, [&](dados& d) { d.insAreaZpt(a); });
    if (mostrarErroBd(CLICONF_ERRO))
        emit insAreaZpt(a);
}

void cliConf::insAreaCircular(int32_t id, const QString& nome, const QString& descricao, double latitude,
                              double longitude, double raio, const QString& login, const QString& dataAlteracao,
                              int32_t regra)
{
    // The signed id is converted to the record's unsigned one, so a negative id wraps around: -1
    // becomes 4294967295.
    dadosAreaCircular a(uint32_t(id), nome, descricao, latitude, longitude, raio, login, dataAlteracao, regra);
    viaBd(nullptr, [&](dados& d) { d.insAreaCircular(a); });
    if (mostrarErroBd(CLICONF_ERRO))
        emit insAreaCircular(a);
}

void cliConf::remVeiculo(uint32_t veioid)
{
    // The signal is tied to success, so a vehicle that the cache failed to delete stays on
    // display.
    if (executarSemErro([&](dados& d) { d.remVeiculo(veioid); }))
        emit removerVeiculo(veioid);
}

void cliConf::remCliente(uint32_t clioid)
{
    // The cache deletes the client's vehicles with it; they are announced only once they are gone.
    const QStringList veiculos = viaBd(nullptr, [&](dados& d) { return d.getVeiculosCliente(clioid); });
    if (!executarSemErro([&](dados& d) { d.remCliente(clioid); }))
        return;
    // The ids arrive as text; one that is not a number would be announced as vehicle 0, because
    // toUInt returns 0 on failure.
    for (const QString& id : veiculos)
        emit removerVeiculo(id.toUInt());
}

void cliConf::remOcorrencia(uint64_t ocooid, const QString& eventoconf, char tipo)
{
    // Read before the removal, because afterwards the cache may no longer have the record that the
    // signal must carry.
    dadosOcorrencia antes = getOcorrencia(ocooid);
    viaBd(nullptr, [&](dados& d) { d.remOcorrencia(ocooid, eventoconf, tipo); });
    if (mostrarErroBd(CLICONF_ERRO))
        emit removerOcorrencia(antes);
}

void cliConf::remOcorrenciasComandoExpirado(uint64_t ocooid)
{
    SLOG("cliConf::remOcorrenciasComandoExpirado", 8, " %s\n", "remOcorrenciasComandoExpirado()");
    // As in remOcorrencia, the record is fetched first so that listeners receive its contents and
    // not only an id.
    dadosOcorrencia antes = getOcorrencia(ocooid);
    viaBd(nullptr, [&](dados& d) { d.remOcorrenciasComandoExpirado(ocooid); });
    if (mostrarErroBd(CLICONF_ERRO))
        emit removerOcorrencia(antes);
}

void cliConf::atuOcorrencia(uint64_t ocooid, const QString& eventoconf, const QString& login,
                            const QString& dtVisualizado, char tipo)
{
    viaBd(nullptr, [&](dados& d) { d.atuOcorrencia(ocooid, eventoconf, login, dtVisualizado, tipo); });
    // Here the read follows the write, the reverse of the removals: listeners need the occurrence
    // with its new state.
    dadosOcorrencia depois = viaBd(nullptr, [&](dados& d) { return d.getOcorrencia(ocooid); });
    if (mostrarErroBd(CLICONF_ERRO))
        emit atualizarOcorrencia(depois);
}

// ---------------------------------------------------------------------------
// Holiday tables, default zone, name translations, equipment tests

QMap<int, QString> cliConf::getGruposFeriado()
{
    // The map orders the groups by id and keeps the last name when an id repeats. A row that is
    // too short yields id 0 or an empty name, because value() does not fail on a missing column.
    QMap<int, QString> grupos;
    const QList<QStringList> linhas = viaBd(nullptr, [](dados& d) { return d.getGruposFeriado(); });
    for (const QStringList& l : linhas)
        grupos.insert(l.value(0).toInt(), l.value(1));
    return grupos;
}

QList<stFeriado> cliConf::getFeriadosByGrupo(int fegoid)
{
    QList<stFeriado> feriados;
    const QList<QStringList> linhas = viaBd(nullptr, [&](dados& d) { return d.getFeriadosByGrupo(fegoid); });
    // The date text must be day first, with two-digit day and month: "25/12/2024" gives 25
    // December. Text in another form gives an invalid QDate, and the holiday is still added, so
    // users of the list should check isValid().
    for (const QStringList& l : linhas)
        feriados.append({l.value(0).toInt(), l.value(1),
                         QDate::fromString(l.value(2), QStringLiteral("dd/MM/yyyy"))});
    return feriados;
}

// Appends to the caller's list without clearing it, so calling it twice with the same list doubles
// the groups. It makes one cache call for the groups and one more for each group's holidays, and
// keeps the order the cache returns.
void cliConf::getFeriados(QList<stGrupoFeriado>& grupos)
{
    const QList<QStringList> linhas = viaBd(nullptr, [](dados& d) { return d.getGruposFeriado(); });
    for (const QStringList& l : linhas) {
        const int id = l.value(0).toInt();
        grupos.append({id, l.value(1), getFeriadosByGrupo(id)});
    }
}

QTimeZone cliConf::getTimeZoneById()
{
    // The system zone counts only while regiaoIdiomaHabilitada is set; otherwise the fixed name
    // replaces it. Either way the zone itself comes from the cache, looked up by that name.
    QString nome = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    if (!regiaoIdiomaHabilitada)
        nome = QStringLiteral("America/Sao_Paulo");
    return viaBd(nullptr, [&](dados& d) { return d.getTimeZoneById(nome); });
}

// The two known names are repeated as literals inside tr() because Qt's extraction tool collects
// only literal texts. The match is exact, including case, and other names come back unchanged.
QString cliConf::traduzirNomeGrupoPonto(const QString& nome) const
{
    if (nome == QLatin1String("PONTO PARADA NO CLIENTE"))
        return tr("PONTO PARADA NO CLIENTE");
    if (nome == QLatin1String("PONTO DE CHECAGEM"))
        return tr("PONTO DE CHECAGEM");
    return nome;
}

QString cliConf::traduzirTexto(const QString& texto) const
{
    // The bytes are held in a local variable because translate() takes a plain pointer that must
    // stay valid during the call. Text without a translation comes back as it was, and since it is
    // not a literal here, its catalogue entry must come from elsewhere.
    const QByteArray fonte = texto.toUtf8();
    return QCoreApplication::translate("cliConf", fonte.constData());
}

bool cliConf::contemCodigo(std::initializer_list<uint8_t> codigos, uint16_t codigo)
{
    // The stored code is widened instead of the searched one being narrowed. Searching for 257
    // therefore finds nothing, whereas cut to 8 bits it would become 1 and match the wrong device.
    for (uint8_t c : codigos)
        if (uint16_t(c) == codigo)
            return true;
    return false;
}

// Looks in the two serial slots only; actuators and sensors have their own tests below.
bool cliConf::temAcessorio(uint32_t veioid, uint16_t codigo)
{
    const dadosVeiculo v = getVeiculo(veioid);
    return contemCodigo({v.getSerial0(), v.getSerial1()}, codigo);
}

bool cliConf::temAtuador(uint32_t veioid, uint16_t codigo)
{
    // The vehicle is fetched once and its eight slots are compared from that one record, so all of
    // them belong to the same state.
    const dadosVeiculo v = getVeiculo(veioid);
    return contemCodigo({v.getAtuador1(), v.getAtuador2(), v.getAtuador3(), v.getAtuador4(), v.getAtuador5(),
                         v.getAtuador6(), v.getAtuador7(), v.getAtuador8()},
                        codigo);
}

bool cliConf::temSensor(uint32_t veioid, uint16_t codigo)
{
    const dadosVeiculo v = getVeiculo(veioid);
    return contemCodigo({v.getSensor1(), v.getSensor2(), v.getSensor3(), v.getSensor4(), v.getSensor5(),
                         v.getSensor6(), v.getSensor7(), v.getSensor8()},
                        codigo);
}
