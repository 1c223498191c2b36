// tabelaMonitor: the vehicle commands that ask for a value in a small dialog (reporting
// intervals, speed and stop limits, device adjustments, ZPT audio) and the duress password.
// Every value command is one row of kComandosValor, run by rodarComandoValor.

#include "tabelamonitor.h"

#include "cliconf.h"
#include "dialogocomando.h"
#include "frmsetarsenhacoacao.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QHash>
#include <QLineEdit>
#include <QTextEdit>
#include <QPointer>

namespace {

// Builds the bit for one model number, so that a set of models is an OR of such bits: M(1) | M(8)
// is 2 + 256 = 258. The argument must be from 0 to 63, because shifting a 64-bit value further is
// undefined; a caller with a run-time model has to test that first.
constexpr uint64_t M(int modelo)
{
    // The one is widened before the shift. A plain int 1 would run out of bits at model 31, while
    // this form reaches model 63.
    return uint64_t(1) << modelo;
}
// The models with the larger ranges: KRX600, KRX550, KRX700, the LMU trackers and VNP830.
constexpr uint64_t kModelosAmplos = M(1) | M(8) | M(13) | M(15) | M(18) | M(22);

// The order matters, because C_INDICE_MENOS_4 turns a position into an offset by taking 4 away:
// position 0 gives -4 for GMT-4, position 4 gives 0 for GMT and position 8 gives 4 for GMT+4. A
// new entry in front would shift the offsets of those behind it.
const char* const kFusos[] = {"GMT-4", "GMT-3", "GMT-2", "GMT-1", "GMT", "GMT+1", "GMT+2", "GMT+3", "GMT+4"};

} // namespace

using D = dialogoComando;

// Columns: slot, rights bit, refusal text (null: "Permissão negada!"), title, window icon,
// the dialog's tooltip, layout, label, value widget, list, ranges by device model (models,
// minimum, maximum, default, tooltip, label; models 0: every other model), read-only text,
// extra widgets, conversion, request.
const tabelaMonitor::comandoValor tabelaMonitor::kComandosValor[] = {
    {"cmdTempoEnvioPosicoes", 6, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições"), nullptr, nullptr, D::UMA_LINHA,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo (s)"), D::SPIN, L_NENHUMA,
     {{M(1) | M(8) | M(13) | M(22), 10, 3600, 120, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 10 a 3600"), nullptr},
      {M(15) | M(18), 30, 3600, 120, nullptr, nullptr},
      {0, 0, 255, 120, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 0 a 255"), nullptr}},
     false, E_NENHUM, C_VALOR, V_TEMPO_ENVIO},
    {"cmdTempoEnvioPosicoesIgnDesligada", 6, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições ign desligada"), nullptr, nullptr,
     D::UMA_LINHA, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo (s)"), D::SPIN, L_NENHUMA,
     {{kModelosAmplos, 10, 3600, 600, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 10 a 3600"), nullptr},
      {0, 0, 255, 120, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 0 a 255"), nullptr}},
     false, E_NENHUM, C_VALOR, V_TEMPO_ENVIO_IGN},
    {"cmdTempoEnvioPosicoesPanico", 6, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições em pânico"), nullptr, nullptr,
     D::UMA_LINHA, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo (s)"), D::SPIN, L_NENHUMA,
     {{kModelosAmplos, 10, 3600, 120, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 10 a 3600"), nullptr},
      {0, 0, 255, 120, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 0 a 255"), nullptr}},
     false, E_NENHUM, C_VALOR, V_TEMPO_ENVIO_PANICO},
    {"cmdTempoAnaliseSatelital", 12, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de Analise para transmissão Satelital"), nullptr, nullptr,
     D::DUAS_LINHAS, QT_TRANSLATE_NOOP("tabelaMonitor", "Minutos"), D::SPIN, L_NENHUMA,
     {{kModelosAmplos, 5, 720, 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de %1 a %2 min"), nullptr}, {0, 5, 60, 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de %1 a %2 min"), nullptr}},
     true, E_NENHUM, C_MINUTOS, V_ANALISE_SATELITAL},
    {"cmdTempoReportSatelital", 13, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Intervalo de Posições Satelital"), nullptr, nullptr, D::DUAS_LINHAS,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Minutos"), D::SPIN, L_NENHUMA, {{0, 5, 60, 30, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de %1 a %2 min"), nullptr}}, true, E_NENHUM, C_MINUTOS,
     V_REPORT_SATELITAL},
    {"cmdTempoParado", 8, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo parado"), nullptr, nullptr, D::GRADE, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo (s)"), D::SPIN, L_NENHUMA,
     {{0, 1, 65535, 10, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 1 a 65.535"), nullptr}}, false, E_DESATIVAR, C_DESATIVAR_PEDIDO,
     V_TEMPO_PARADO},
    {"cmdVelMax", 9, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade máxima"), nullptr, nullptr, D::GRADE, QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade (km/h)"), D::SPIN,
     L_NENHUMA, {{0, 1, 255, 10, nullptr, nullptr}}, false, E_DESATIVAR, C_DESATIVAR_PEDIDO, V_VEL_MAX},
    {"cmdVelMaxZpt", 9, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade máxima"), nullptr, nullptr, D::DUAS_LINHAS, QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade (km/h)"),
     D::SPIN, L_NENHUMA, {{0, 1, 254, 10, nullptr, nullptr}}, false, E_DESATIVAR_TIPO_VIA, C_DESATIVAR_255,
     V_VEL_MAX_ZPT},
    {"cmdTempoVelMaxZpt", 18, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de análise de velocidade máxima"), nullptr, nullptr, D::DUAS_LINHAS,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo (s)"), D::SPIN, L_NENHUMA, {{0, 0, 65535, 0, nullptr, nullptr}}, false, E_NENHUM, C_VALOR,
     V_TEMPO_VEL_MAX_ZPT},
    {"cmdVelMinZpt", 17, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade mínima"), nullptr, nullptr, D::DUAS_LINHAS, QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade (km/h)"),
     D::SPIN, L_NENHUMA, {{0, 1, 254, 10, nullptr, nullptr}}, false, E_DESATIVAR, C_DESATIVAR_255, V_VEL_MIN_ZPT},
    {"cmdTempoVelMinZpt", 19, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de análise de velocidade mínima"), nullptr, nullptr, D::DUAS_LINHAS,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo (s)"), D::SPIN, L_NENHUMA, {{0, 0, 65535, 0, nullptr, nullptr}}, false, E_NENHUM, C_VALOR,
     V_TEMPO_VEL_MIN_ZPT},
    {"cmdAjusteFusoHorarioRB72", 6, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste Fuso Horário - RB72"), nullptr,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Selecione o Fuso Horário desejado!"), D::UMA_LINHA, QT_TRANSLATE_NOOP("tabelaMonitor", "Fuso Horário:"), D::COMBO, L_FUSOS, {}, false,
     E_NENHUM, C_INDICE_MENOS_4, V_FUSO_RB72},
    {"cmdAjusteFusoHorarioPRV8", 6, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste Fuso Horário - PRV8"), nullptr,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Selecione o Fuso Horário desejado!"), D::UMA_LINHA, QT_TRANSLATE_NOOP("tabelaMonitor", "Fuso Horário:"), D::COMBO, L_FUSOS, {}, false,
     E_NENHUM, C_INDICE_MENOS_4, V_FUSO_PRV8},
    {"cmdAjusteHorimetro", 14, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste do Horímetro"), ":/main/imagens/horimetro.png",
     QT_TRANSLATE_NOOP("tabelaMonitor", "Selecione o valor do horímetro desejado!"), D::DUAS_LINHAS, QT_TRANSLATE_NOOP("tabelaMonitor", "Horímetro (minutos):"), D::SPIN, L_NENHUMA,
     {{0, 0, 5256000, 0, nullptr, nullptr}}, false, E_NENHUM, C_VALOR, V_HORIMETRO},
    {"cmdAjusteHodometro", 16, QT_TRANSLATE_NOOP("tabelaMonitor", "Permissão negada para determinar valor de Odômetro!"), QT_TRANSLATE_NOOP("tabelaMonitor", "Ajuste do Odômetro"),
     ":/main/imagens/odometro.png", QT_TRANSLATE_NOOP("tabelaMonitor", "Selecione o valor do odômetro desejado!"), D::DUAS_LINHAS, nullptr, D::SPIN,
     L_NENHUMA,
     {{M(0), 0, 100000, 0, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Odômetro (Máx. 100.000 km):")},
      {kModelosAmplos, 0, 999999, 0, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Odômetro (Máx. 999.999 km):")},
      {M(10), 0, 99999, 0, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Odômetro (Máx. 99.999 km):")},
      {0, 0, 999999, 0, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Odômetro (Máx. 999.999 km):")}},
     false, E_NENHUM, C_VALOR, V_HODOMETRO},
    {"cmdDisparoAudioZpt", 20, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Disparo de áudio Zpt"), nullptr, nullptr, D::DUAS_LINHAS, QT_TRANSLATE_NOOP("tabelaMonitor", "áudio"),
     D::COMBO, L_AUDIOS, {}, false, E_NENHUM, C_VALOR, V_AUDIO},
    {"cmdGetNotas", -1, nullptr, nullptr, nullptr, nullptr, D::UMA_LINHA, QT_TRANSLATE_NOOP("tabelaMonitor", "Quantidade"), D::SPIN, L_NENHUMA,
     {{0, 1, 100, 10, QT_TRANSLATE_NOOP("tabelaMonitor", "Máximo de 100 notas"), nullptr}}, false, E_NENHUM, C_VALOR, V_NOTAS},
    // The route change tests the operations right like the start and the end.
    {"cmdTrocarRotaVeiculoOperacao", 1, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Trocar rota de veículo em operação"), nullptr, nullptr,
     D::DUAS_LINHAS, QT_TRANSLATE_NOOP("tabelaMonitor", "Rota:"), D::COMBO, L_ROTAS, {}, false, E_NENHUM, C_VALOR, V_TROCAR_ROTA},
};
// Counted from the array itself, so it follows when a row is added or removed.
const int tabelaMonitor::kTotalComandosValor = int(sizeof(kComandosValor) / sizeof(kComandosValor[0]));

// Writes a slot's body. The one name serves both as the method and, through the # operator, as the
// text looked up in kComandosValor, so the two cannot drift apart here.
#define COMANDO_VALOR(s)                 \
    void tabelaMonitor::s()              \
    {                                    \
        rodarComandoValor(#s);           \
    }
// Each name needs a row with the same slot text in the table above. The compiler does not compare
// them: a slot whose text is found in no row simply returns without opening a dialog.
COMANDO_VALOR(cmdTempoEnvioPosicoes)
COMANDO_VALOR(cmdTempoEnvioPosicoesIgnDesligada)
COMANDO_VALOR(cmdTempoEnvioPosicoesPanico)
COMANDO_VALOR(cmdTempoAnaliseSatelital)
COMANDO_VALOR(cmdTempoReportSatelital)
COMANDO_VALOR(cmdTempoParado)
COMANDO_VALOR(cmdVelMax)
COMANDO_VALOR(cmdVelMaxZpt)
COMANDO_VALOR(cmdTempoVelMaxZpt)
COMANDO_VALOR(cmdVelMinZpt)
COMANDO_VALOR(cmdTempoVelMinZpt)
COMANDO_VALOR(cmdAjusteFusoHorarioRB72)
COMANDO_VALOR(cmdAjusteFusoHorarioPRV8)
COMANDO_VALOR(cmdAjusteHorimetro)
COMANDO_VALOR(cmdAjusteHodometro)
COMANDO_VALOR(cmdDisparoAudioZpt)
COMANDO_VALOR(cmdGetNotas)
COMANDO_VALOR(cmdTrocarRotaVeiculoOperacao)
#undef COMANDO_VALOR

const tabelaMonitor::comandoValor* tabelaMonitor::comandoValorDe(const char* slot)
{
    // The index is built on the first call and kept. It copies the slot names as keys but points
    // at the rows themselves, which is sound because the table lives as long as the program. If
    // two rows had the same slot, the later one would replace the earlier.
    static const QHash<QByteArray, const comandoValor*> porSlot = [] {
        QHash<QByteArray, const comandoValor*> h;
        for (const comandoValor& c : kComandosValor)
            h.insert(QByteArray(c.slot), &c);
        return h;
    }();
    // The key wraps the caller's characters without copying them, which is enough for a lookup
    // that ends on this line. An unknown slot gives null.
    return porSlot.value(QByteArray::fromRawData(slot, int(qstrlen(slot))), nullptr);
}

// Turns a table row into the description the dialog is built from, translating its texts and
// picking the range for the vehicle's model. It opens nothing and sends nothing; rodarComandoValor
// passes the result to the dialog.
dialogoComando::descricao tabelaMonitor::descricaoDialogo(const comandoValor& c, uint8_t modelo,
                                                          const veiculoComando& v) const
{
    D::descricao d;
    // The table only marks its texts for translation, so tr has to run here, with the language in
    // use when the dialog opens. A row without a title, such as cmdGetNotas, hands tituloComando
    // an empty one.
    d.titulo = tituloComando(v, c.titulo ? tr(c.titulo) : QString());
    if (c.icone)
        d.icone = QString::fromLatin1(c.icone);
    if (c.dica)
        d.dica = tr(c.dica);
    d.disposicao = D::Disposicao(c.disposicao);
    if (c.rotulo)
        d.rotulo = tr(c.rotulo);
    d.tipo = D::TipoValor(c.tipo);
    d.somenteLeitura = c.somenteLeitura;

    // The first range whose models hold the vehicle's, else the one for every other model.
    const faixaValor* faixa = nullptr;
    // The rows are tried in order, so the row for every other model must come last. For
    // cmdTempoEnvioPosicoes, model 15 misses the first row, matches the second and gets 30 to
    // 3600; model 3 matches neither and ends at the last row with 0 to 255.
    for (const faixaValor& f : c.faixas) {
        // Range entries the table leaves out are filled with zeros, and that marks the end. A row
        // for every other model therefore needs a maximum other than 0, or it would be taken for
        // the end of the list.
        if (f.maximo == 0 && f.modelos == 0)
            break; // past the rows given
        if (f.modelos == 0) {
            if (!faixa)
                faixa = &f;
            break;
        }
        // The bound comes first because M is undefined from 64 up. Such a model matches no
        // specific row and falls to the one for every other model.
        if (modelo < 64 && (f.modelos & M(modelo))) {
            faixa = &f;
            break;
        }
    }
    // The rows that use a list give no ranges, so for them the description keeps its own defaults
    // for minimum, maximum and default value.
    if (faixa) {
        d.minimo = faixa->minimo;
        d.maximo = faixa->maximo;
        d.padrao = faixa->padrao;
        if (faixa->dica) {
            d.dicaValor = tr(faixa->dica);
            // A tooltip with placeholders takes its numbers from the range, so the text cannot
            // disagree with the limits: 5 and 720 give "Tempo de 5 a 720 min". Tooltips with the
            // numbers written out skip this, since arg needs a placeholder to fill.
            if (d.dicaValor.contains(QLatin1String("%1")))
                d.dicaValor = d.dicaValor.arg(faixa->minimo).arg(faixa->maximo);
        }
        // Runs after the row's own label was set, so the range's label wins. The odometer depends
        // on it: its row has no label, and each range names its own maximum.
        if (faixa->rotulo)
            d.rotulo = tr(faixa->rotulo);
    }

    switch (c.lista) {
    case L_FUSOS:
        for (const char* f : kFusos)
            d.textos << QString::fromLatin1(f);
        break;
    case L_AUDIOS:
        // The cached messages, ordered by id; their names are translated at run time.
        for (const QStringList& m : conf->getAudioZpt()) {
            // A message with fewer than two columns has no name to show, and at(1) would be out of
            // bounds. It is skipped before either list grows, which keeps textos and valores the
            // same length.
            if (m.size() < 2)
                continue;
            d.textos << conf->traduzirTexto(m.at(1));
            d.valores << m.at(0).toUInt();
        }
        break;
    case L_ROTAS: {
        // The cached routes (a header row first); they are not asked for again.
        const QList<QStringList> rotas = conf->getRotas();
        // Starts at 1 to pass the header, so an empty cache adds nothing. A route row that is too
        // short gives an empty text and id 0 instead of an invalid access.
        for (int i = 1; i < rotas.size(); ++i) {
            d.textos << rotas.at(i).value(1);
            d.valores << rotas.at(i).value(0).toUInt();
        }
        break;
    }
    case L_NENHUMA:
        break;
    }

    // Both kinds of extra offer the disable option; the road type choice comes on top of it for
    // E_DESATIVAR_TIPO_VIA alone.
    d.desativar = c.extra != E_NENHUM;
    if (c.extra == E_DESATIVAR_TIPO_VIA) {
        d.tipoVia = true;
        // The LMU trackers know only the first road type.
        d.tipoFixo = modelo == 15 || modelo == 18;
        d.desativarTipo = true;
    }
    return d;
}

// Runs a value command from start to end: finds the row, checks the right, fixes the vehicle,
// shows the dialog, converts the answer and emits the one signal the row names. Each early return
// leaves without sending anything.
void tabelaMonitor::rodarComandoValor(const char* slot)
{
    const comandoValor* c = comandoValorDe(slot);
    if (!c || !temDireito(c->direito, c->recusa ? tr(c->recusa) : QString()))
        return;
    // The vehicle is copied once and used to the end. The current row may change while the dialog
    // is open, and the command must still go to the vehicle named in the dialog's title.
    const veiculoComando v = veiculoDoComando();
    if (!v.veioid)
        return;
    const uint8_t modelo = conf->getVeiculo(v.veioid).getEquipModelo();

    QPointer<tabelaMonitor> viva(this);
    // The dialog is a child of the table, so it is destroyed along with it. Otherwise this method
    // has to delete it on every path, and the guarded pointer tells whether it still exists.
    QPointer<D> dialogo = new D(this, descricaoDialogo(*c, modelo, v));
    const bool aceito = executarDialogoComando(dialogo);
    if (!viva)
        return;
    if (!aceito || !dialogo) {
        delete dialogo;
        return;
    }
    // The three answers are copied out before the delete, because they come from the dialog.
    const QVariant lido = dialogo->valor();
    const bool desativado = dialogo->desativado();
    const uint8_t tipo = uint8_t(dialogo->indiceTipo());
    delete dialogo;
    // Nothing to choose (an empty list) sends nothing.
    if (!lido.isValid())
        return;
    // The table's contents may have changed while the dialog was open. A vehicle that is no longer
    // there gets no command.
    if (!veiculoAindaNaTabela(v))
        return;

    // Signed and 64 bits wide, so that an offset can go below zero and an unsigned 32-bit id from
    // a list still fits before the conversion.
    int64_t n = lido.toLongLong();
    switch (c->conversao) {
    // The dialog asks for minutes and the request carries seconds: 15 becomes 900 and the largest,
    // 720, becomes 43200.
    case C_MINUTOS: n *= 60; break;
    case C_INDICE_MENOS_4: n -= 4; break;
    // The rows with this conversion stop at 254, which leaves 255 free to mean disabled. The typed
    // speed is then discarded.
    case C_DESATIVAR_255:
        if (desativado)
            n = 255;
        break;
    case C_VALOR:
    case C_DESATIVAR_PEDIDO: break;
    }
    // For the two rows with C_DESATIVAR_PEDIDO, disabling is a request of its own, without a
    // value, so n is ignored when this is true.
    const bool desligar = c->conversao == C_DESATIVAR_PEDIDO && desativado;
    const uint32_t id = v.veioid;
    // The casts rely on the ranges in the table: 3600 and 65535 fit in 16 bits, 255 fits in 8.
    // Raising a maximum there means checking the type of the signal here.
    switch (c->pedido) {
    case V_TEMPO_ENVIO: emit tempoEnvioPosicoes(this, id, uint16_t(n)); break;
    case V_TEMPO_ENVIO_IGN: emit tempoEnvioPosicoesIgnDesligada(this, id, uint16_t(n)); break;
    case V_TEMPO_ENVIO_PANICO: emit tempoEnvioPosicoesPanico(this, id, uint16_t(n)); break;
    case V_ANALISE_SATELITAL: emit setTempoAnaliseSatelital(this, id, uint32_t(n)); break;
    case V_REPORT_SATELITAL: emit setTempoReportSatelital(this, id, uint32_t(n)); break;
    case V_TEMPO_PARADO:
        if (desligar)
            emit tempoParadoDel(this, id);
        else
            emit tempoParado(this, id, uint16_t(n));
        break;
    case V_VEL_MAX:
        if (desligar)
            emit velMaxDel(this, id);
        else
            emit velMax(this, id, uint8_t(n));
        break;
    case V_VEL_MAX_ZPT: emit setVelocidadeMaximaZpt(this, id, uint8_t(n), tipo); break;
    case V_TEMPO_VEL_MAX_ZPT: emit setTempoVelocidadeMaximaZpt(this, id, uint32_t(n)); break;
    // The row for the minimum speed offers no road type, so the last argument is a fixed 0 instead
    // of the dialog's index.
    case V_VEL_MIN_ZPT: emit setVelocidadeMinimaZpt(this, id, uint8_t(n), 0); break;
    case V_TEMPO_VEL_MIN_ZPT: emit setTempoVelocidadeMinimaZpt(this, id, uint32_t(n)); break;
    // Kept signed, since the offsets go from -4 to 4.
    case V_FUSO_RB72: emit fusoHorarioRB72(this, id, int32_t(n)); break;
    case V_FUSO_PRV8: emit fusoHorarioPRV8(this, id, int32_t(n)); break;
    case V_HORIMETRO: emit setHorimetro(this, id, uint32_t(n)); break;
    case V_HODOMETRO: emit setHodometro(this, id, uint32_t(n)); break;
    case V_AUDIO: emit disparoAudioZpt(this, id, uint16_t(n)); break;
    case V_NOTAS: emit getNotas(this, id, uint32_t(n)); break;
    case V_TROCAR_ROTA: emit trocarRotaVeiculoOperacao(this, id, uint32_t(n)); break;
    }
}

// Runs a dialog while it is registered as the one fecharDialogoComando may close, and returns true
// only if the user accepted it and it was not closed that way. A caller may pass its own runner in
// rodar. The dialog stays the caller's to delete, and only one can be registered at a time.
bool tabelaMonitor::executarDialogoComando(QDialog* dialogo, const std::function<int()>& rodar)
{
    m_dialogoComando = dialogo;
    // Cleared before the run, so that an earlier closing does not count against this dialog.
    m_dialogoFechado = false;
    const int resultado = rodar ? rodar() : InterfaceUsuario::executar(dialogo);
    const bool fechado = m_dialogoFechado;
    m_dialogoComando = nullptr;
    m_dialogoFechado = false;
    // The result code alone is not enough: a dialog that was closed from outside must count as
    // refused whatever code it ended with.
    return resultado == QDialog::Accepted && !fechado;
}

// Ends the registered dialog from outside, and does nothing if none is open. It only rejects the
// dialog; the method that opened it gets false from executarDialogoComando and does the deleting.
void tabelaMonitor::fecharDialogoComando()
{
    if (!m_dialogoComando)
        return;
    // Set before the reject, because the waiting executarDialogoComando reads it as soon as the
    // dialog's run ends.
    m_dialogoFechado = true;
    // Nothing typed stays on screen.
    for (QLineEdit* e : m_dialogoComando->findChildren<QLineEdit*>())
        e->clear();
    for (QTextEdit* e : m_dialogoComando->findChildren<QTextEdit*>())
        e->clear();
    m_dialogoComando->reject();
}

// Follows the same path as rodarComandoValor but with a dialog of its own, because the password is
// typed as text and has to be checked as a number before it is sent.
void tabelaMonitor::cmdSetarSenhaCoacao()
{
    if (!temDireito(21))
        return;
    const veiculoComando v = veiculoDoComando();
    if (!v.veioid)
        return;
    QPointer<tabelaMonitor> viva(this);
    QPointer<frmSetarSenhaCoacao> dialogo = new frmSetarSenhaCoacao(this, conf);
    dialogo->setWindowTitle(tituloComando(v, dialogo->windowTitle()));
    dialogo->setPlaca(v.placa);
    const bool aceito = executarDialogoComando(dialogo);
    if (!viva)
        return;
    QString senha;
    // The password is read and the dialog deleted before the result is looked at, so a cancelled
    // dialog is freed as well.
    if (dialogo) {
        senha = dialogo->getSenha();
        delete dialogo;
    }
    if (!aceito)
        return;
    bool numero = false;
    // Empty text, letters, a minus sign or a number beyond 32 bits make this fail, and the command
    // ends without a message. Only the number is kept, so "0123" is sent as 123.
    const uint valor = senha.toUInt(&numero, 10);
    if (!numero)
        return;
    // Tested before the cast to 16 bits, which would otherwise turn 65536 into 0.
    if (valor > 65535) {
        InterfaceUsuario::informacao(this, tr("Atenção!"), tr("O valor máximo para a senha de coação é 65535."));
        return;
    }
    if (!veiculoAindaNaTabela(v))
        return;
    emit setarSenhaCoacao(this, v.veioid, uint16_t(valor));
}
