// Request slots of tcpClient: trip operations, occurrences and notes, reports, camera
// images, map images and the address search.
#include "tcpclient.h"

#include "cliconf.h"
#include "regiaoidioma.h"

#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace {

using R = tcpClient::requisicao;

// name, code, format[, command-rights bit[, entry message of the log line]]
constexpr R rIniOperacao{"iniOperacao", 50, "UUUs", 2};
// Same code 50 and format as rIniOperacao; the two rows differ only in name, so a change of the
// format has to be made in both.
constexpr R rIniOperacaoYrq{"iniOperacaoYrq", 50, "UUUs", 2};
constexpr R rIniOperacaoSequenciamentoMacroRb72{"iniOperacaoSequenciamentoMacroRb72", 269, "UUU", 2};
constexpr R rTrocarRotaVeiculoOperacao{"trocarRotaVeiculoOperacao", 266, "UU", 0, "trocarRotaVeiculoOperacao()"};
constexpr R rFimOperacao{"fimOperacao", 51, "U", 2};
constexpr R rGetOcoPendVeiooid{"getOcoPendVeiooid", 405, "UUU", 0, "getOcoPendVeiooid()"};
// Letter by letter: L is the 64-bit ocooid, the two U the 32-bit ids, u the 8-bit status and s the
// text.
constexpr R rAtualizarOcorrencias{"atualizarOcorrencias", 37, "LUUus", 0, ""};
constexpr R rGetNotas{"getNotas", 58, "UU"};
constexpr R rInserirNota{"inserirNota", 57, "Us", 4};
constexpr R rInserirInformacao{"inserirInformacao", 114, "Uus", 4};

// enviarRelatorioPeriodo() reads the second letter of these three formats: an s there means that
// both period texts come before the quantity, an h that the quantity comes first.
constexpr R rRelatorioPosicoes{"relatorioPosicoes", 15, "Ussh"};
constexpr R rRelatorioMensagens{"relatorioMensagens", 78, "Uhss"};
constexpr R rRelatorioOperacao{"relatorioOperacao", 80, "Uhss"};
// The format stays empty because getRelatorio2() builds one for each call in a copy of this row.
constexpr R rGetRelatorio2{"getRelatorio2", 124, "", 0, ""};
constexpr R rEnviarRastreabilidade{"enviarRastreabilidade", 449, "Us"};

constexpr R rGetUltimaImagem{"getUltimaImagem", 144, "UU"};
constexpr R rRequisitarImagem{"requisitarImagem", 145, "UUuuuuu"};
constexpr R rGetListaPosImagem{"getListaPosImagem", 163, "UssU"};
constexpr R rGetMapaImagem{"getMapaImagem", 386, "ddLUUs"};
constexpr R rGetMapaEndereco{"getMapaEndereco", 106, "sssUs"};

// Texts copied into a zero-filled 512-byte buffer before they are sent: 511 characters.
constexpr int CORTE_TEXTO = 511;

// Latin-1 takes one byte per character, so cutting after the conversion still counts characters: a
// text of 600 loses its last 89, and one of 511 or fewer is left whole.
QByteArray cortado(const QString& texto) { return texto.toLatin1().left(CORTE_TEXTO); }

// The three period reports: vehicle, quantity and the two period texts.
void enviarRelatorioPeriodo(tcpClient& c, const R& r, QObject* solicitante, const QVariant& guardado,
                            uint32_t veioid, const QString& dtIni, const QString& dtFim, uint16_t quantidade)
{
    // The second number of each pair is the position of the value's letter in the format. The
    // quantity is therefore 3 under "Ussh" and 1 under "Uhss", although the callers pass the same
    // arguments in both cases.
    if (r.formato[1] == 's') // "Ussh"
        c.enviar(r, solicitante, guardado, {{veioid, 0}, {cortado(dtIni), 1}, {cortado(dtFim), 2}, {quantidade, 3}});
    else // "Uhss"
        c.enviar(r, solicitante, guardado, {{veioid, 0}, {quantidade, 1}, {cortado(dtIni), 2}, {cortado(dtFim), 3}});
}

} // namespace

// --- operations, occurrences, notes ----------------------------------------------------------

void tcpClient::iniOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid, QString eveacao)
{
    enviar(rIniOperacao, solicitante, QVariant(), {{veioid, 0}, {rotoid, 1}, {grpooid, 2}, {eveacao.toLatin1(), 3}});
}

void tcpClient::iniOperacaoYrq(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid)
{
    // The format shared with iniOperacao() ends in a text that this slot has no argument for; an
    // empty one keeps the count at four values for four letters.
    enviar(rIniOperacaoYrq, solicitante, QVariant(), {{veioid, 0}, {rotoid, 1}, {grpooid, 2}, {QByteArray(), 3}});
}

void tcpClient::iniOperacaoSequenciamentoMacroRb72(QObject* solicitante, uint32_t veioid, uint32_t rotoid,
                                                   uint32_t sqmoid)
{
    enviar(rIniOperacaoSequenciamentoMacroRb72, solicitante, QVariant(), {{veioid, 0}, {rotoid, 1}, {sqmoid, 2}});
}

void tcpClient::trocarRotaVeiculoOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid)
{
    // The vehicle id goes in twice: once as the value kept with the request and once as parameter
    // 0.
    enviar(rTrocarRotaVeiculoOperacao, solicitante, veioid, {{veioid, 0}, {rotoid, 1}});
}

void tcpClient::fimOperacao(QObject* solicitante, uint32_t veioid)
{
    enviar(rFimOperacao, solicitante, QVariant(), {{veioid, 0}});
}

void tcpClient::getOcoPendVeiooid(QObject* solicitante, uint32_t mveioid)
{
    // Order and quantity come from the configuration and not from the caller; without a
    // configuration both go out as 0.
    const quint32 ordem = m_conf ? quint32(m_conf->getOrdemFiltro()) : 0;
    const quint32 quantidade = m_conf ? quint32(m_conf->getNumOcorrencias()) : 0;
    enviar(rGetOcoPendVeiooid, solicitante, QVariant(), {{ordem, 0}, {quantidade, 1}, {mveioid, 2}});
}

void tcpClient::atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid,
                                     uint8_t status, QString ocoeventoconf)
{
    // The log line shows only the low 32 bits of ocooid, while the request carries all 64:
    // 4294967301 is logged as 5.
    logRequisicao(rAtualizarOcorrencias.nome, "> atualizarOcorrencias()" + QByteArray::number(quint32(ocooid)));
    // The kept list repeats the five values in the order of the parameters, so its readers depend
    // on the index of each one. The text is kept as QString and only the sent copy is Latin-1.
    enviar(rAtualizarOcorrencias, solicitante,
           QVariantList{qulonglong(ocooid), ocoeveoid, ocoveioid, int(status), ocoeventoconf},
           {{ocooid, 0}, {ocoeveoid, 1}, {ocoveioid, 2}, {status, 3}, {ocoeventoconf.toLatin1(), 4}});
}

void tcpClient::getNotas(QObject* solicitante, uint32_t veioid, uint32_t quant)
{
    enviar(rGetNotas, solicitante, QVariant(), {{veioid, 0}, {quant, 1}});
}

void tcpClient::inserirNota(QObject* solicitante, uint32_t veioid, QString text)
{
    enviar(rInserirNota, solicitante, QVariant(), {{veioid, 0}, {cortado(text), 1}});
}

void tcpClient::inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, QString texto)
{
    // At most 511 characters, then only those with a Latin-1 code of 32 or more: line
    // breaks, tabs and characters outside Latin-1 are dropped.
    QByteArray filtrado;
    // The cut comes before the filter, so dropped characters are not made up for by later ones:
    // 520 characters with ten line breaks among the first 511 send 501.
    const int n = qMin(texto.size(), CORTE_TEXTO);
    filtrado.reserve(n);
    for (int i = 0; i < n; ++i) {
        // A character outside Latin-1 becomes 0 here, which the test below then drops.
        const char c = texto.at(i).toLatin1();
        // Without the cast, where char is signed, accented letters would be negative and fail the
        // test: é is 233, but -23 as a signed char.
        if (quint8(c) >= 32)
            filtrado.append(c);
    }
    enviar(rInserirInformacao, solicitante, QVariant(), {{veioid, 0}, {tipo, 1}, {filtrado, 2}});
}

// --- reports ---------------------------------------------------------------------------------

void tcpClient::relatorioPosicoes(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim,
                                  uint16_t quantidade)
{
    enviarRelatorioPeriodo(*this, rRelatorioPosicoes, solicitante, QVariant(), veioid, dtIni, dtFim, quantidade);
}

void tcpClient::relatorioMensagens(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim,
                                   uint16_t quantidade)
{
    // The kept value is a list of one element, not the bare id that getUltimaImagem() keeps; code
    // that reads it has to expect that shape.
    enviarRelatorioPeriodo(*this, rRelatorioMensagens, solicitante, QVariantList{veioid}, veioid, dtIni, dtFim,
                           quantidade);
}

void tcpClient::relatorioOperacao(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim,
                                  uint16_t quantidade)
{
    enviarRelatorioPeriodo(*this, rRelatorioOperacao, solicitante, QVariantList{veioid}, veioid, dtIni, dtFim,
                           quantidade);
}

// strV holds one format letter for each entry of strlValores, and the full format is "UUu", strV
// and "Usss". Two values give "UUussUsss": ids 0 to 2 are fixed, 3 and 4 the values, 5 the zero, 6
// the edition, 7 the language and 8 the time zone.
void tcpClient::getRelatorio2(QObject* solicitante, uint32_t reloid, uint32_t veioid, QString strV,
                              QStringList strlValores, uint8_t reltipo)
{
    logRequisicao(rGetRelatorio2.nome, "> getRelatorio2()");
    // The report windows only produce text parameters, one value each. Anything else would
    // put values under formats they do not fit, so it is not sent.
    const QString cauda = strV + QLatin1String("Usss");
    const QByteArray formato = "UUu" + cauda.toLatin1();
    // all_of is true for an empty strV, so a report without values passes when its list is empty
    // too, and goes out with the seven letters "UUuUsss".
    const bool soTextos = std::all_of(strV.cbegin(), strV.cend(), [](QChar c) { return c == QLatin1Char('s'); });
    R r = rGetRelatorio2;
    // This points into formato's own buffer, so formato must stay unchanged and alive for as long
    // as r is used.
    r.formato = formato.constData();
    // Letters and values must match in number, or the ids shift: with "ss" and three values the
    // third text would land on id 5, under the U. The format is set before this test, so the
    // refused row carries it as well.
    if (!soTextos || strlValores.size() != strV.size()) {
        recusarEnvio(r, solicitante, -1);
        return;
    }
    logRequisicao(r.nome, formato);

    const QString zona = m_conf ? QString::fromLatin1(m_conf->getTimeZone().id()) : QString();
    const QString edicao = m_conf ? m_conf->letraEdicao() : QString();
    const int k = strlValores.size();
    std::vector<valorParametro> valores;
    // Three values stand before the texts and four after them, hence the 7.
    valores.reserve(size_t(k) + 7);
    valores.emplace_back(reloid, 0);
    valores.emplace_back(veioid, 1);
    valores.emplace_back(reltipo, 2);
    for (int i = 0; i < k; ++i)
        valores.emplace_back(strlValores.at(i).toLatin1(), 3 + i);
    // Nothing fills the 32-bit parameter that follows the values: it travels as 0.
    valores.emplace_back(quint32(0), k + 3);
    valores.emplace_back(edicao.toLatin1(), k + 4);
    // The language number travels as decimal text because its letter is s;
    // inserirAtualizaRotinaAgendada() sends the same number as a number, under an H.
    valores.emplace_back(QByteArray::number(RegiaoIdioma::instancia()->getIdiomaEfetivo()), k + 5);
    valores.emplace_back(zona.toLatin1(), k + 6);
    // The kept cauda holds strV and "Usss" without the leading "UUu", so the whole format can be
    // rebuilt only by putting those three letters in front.
    enviar(r, solicitante, QVariantList{reloid, veioid, cauda, strlValores, int(reltipo)}, valores.data(),
           int(valores.size()));
}

void tcpClient::enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada)
{
    // Only logins by e-mail address are traced.
    if (m_conf && !m_conf->isLoginEmail()) {
        // Only the log line is written: neither enviar() nor recusarEnvio() is called, so a login
        // that is not traced is not reported as a refusal. Without a configuration the test above
        // is false and the request goes out.
        logRequisicao(rEnviarRastreabilidade.nome, "> enviarRastreabilidade()");
        return;
    }
    enviar(rEnviarRastreabilidade, solicitante, 0, {{funcionalidade, 0}, {acaoRealizada.toLatin1(), 1}});
}

// --- camera images, map image, address search -----------------------------------------------

void tcpClient::getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem)
{
    enviar(rGetUltimaImagem, solicitante, veioid, {{veioid, 0}, {id_imagem, 1}});
}

void tcpClient::requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens,
                                 uint8_t delay, uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato)
{
    // An order for one known image takes one image, no delay step and resolution 1.
    if (idImagem != 0)
        nrImagens = delay = resolucao = 1;
    // With idImagem 812, four images, delay 2 and resolution 3 go out as 1, 1 and 1, while camera
    // and envioImediato stay as given. With idImagem 0 the caller's values pass unchanged.
    enviar(rRequisitarImagem, solicitante, veioid,
           {{veioid, 0}, {idImagem, 1}, {nrImagens, 2}, {delay, 3}, {resolucao, 4}, {nrcamera, 5}, {envioImediato, 6}});
}

void tcpClient::getListaPosImagem(QObject* solicitante, uint32_t veioid, QString dataInicial, QString dataFinal,
                                  uint32_t quantidade)
{
    enviar(rGetListaPosImagem, solicitante, QVariant(),
           {{veioid, 0}, {dataInicial.toLatin1(), 1}, {dataFinal.toLatin1(), 2}, {quantidade, 3}});
}

void tcpClient::getMapaImagem(QObject* solicitante, double latitude, double longitude, uint64_t zoom, int width,
                              int height)
{
    const QByteArray usuario = m_conf ? m_conf->getUsuario().toUtf8() : QByteArray();
    // The user name is UTF-8 here, and zoom keeps its 64 bits because its letter is L.
    enviar(rGetMapaImagem, solicitante, QVariant(),
           {{latitude, 0}, {longitude, 1}, {zoom, 2}, {width, 3}, {height, 4}, {usuario, 5}});
}

void tcpClient::getMapaEndereco(QObject* solicitante, QString uf, QString cidade, QString rua, uint32_t cep)
{
    const QByteArray idioma = m_conf ? m_conf->getIdioma().toLatin1() : QByteArray();
    // The three address texts are UTF-8 but the language code is Latin-1, so one conversion cannot
    // serve them all: "São Paulo" takes 10 bytes here and would take 9 in Latin-1.
    enviar(rGetMapaEndereco, solicitante, QVariant(),
           {{uf.toUtf8(), 0}, {cidade.toUtf8(), 1}, {rua.toUtf8(), 2}, {cep, 3}, {idioma, 4}});
}
