/*
 * Searches a vehicle's camera records over a period, lists them, and shows, saves or requests the
 * image of the selected one. Requests leave as signals carrying this window as requester; the
 * answers come back to the "Ok" slots, which look the ticket up in conf and ignore those of other
 * requesters. A search answer goes through parser and lerResposta into records, lists and table
 * rows, and selecting a row builds the detail and then the image. listaAtual mirrors the table row
 * by row, listaCompleta keeps the whole answer and listaFiltro the filtered part, so the lists and
 * the table must change together.
 */
#include "frmrelatorioimagens.h"

#include "cliconf.h"
#include "dadosatuador.h"
#include "documentosemrecursos.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "sinformacoesimagens.h"

#include <QDateTime>
#include <QEvent>
#include <QDir>
#include <QDomDocument>
#include <QIcon>
#include <QRegularExpression>
#include <QSet>

namespace {

// The server's form is used to read the answer's dates and to send the search period; the screen
// form is what records carry, and nomeProposto parses it back.
const QString kFormatoServidor = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kFormatoTela = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// A missing child gives a null element, whose attribute is an empty string, so callers need no
// null checks; numbers read from it become 0.
QString atributo(const QDomElement& pai, const char* elemento, const char* nome)
{
    return pai.firstChildElement(QLatin1String(elemento)).attribute(QLatin1String(nome));
}

// The values of an input or output list: the first child of any name, then its following
// siblings of the given name.
QStringList valores(const QDomElement& lista, const char* irmao)
{
    QStringList v;
    for (QDomElement e = lista.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(QLatin1String(irmao)))
        v << e.attribute(QStringLiteral("val"));
    return v;
}

} // namespace

frmRelatorioImagens::frmRelatorioImagens(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    SLOG("frmRelatorioImagens::frmRelatorioImagens", SDebug::ENTRADA, " %s\n", "criando");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Server texts in the detail: nothing they name is loaded.
    tedtInformacao->setDocument(new documentoSemRecursos(tedtInformacao));
    lblImagem->setTextFormat(Qt::PlainText);
    // The filters stay disabled until parser has records to filter.
    habilitarFiltros(false);
    tblwArquivos->setColumnWidth(0, 155);
    tblwArquivos->setColumnWidth(1, 25);
    tblwArquivos->setColumnWidth(2, 200);
    tblwArquivos->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblwArquivos->setSelectionMode(QAbstractItemView::SingleSelection);
    tblwArquivos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spbQtde->setRange(1, 60);
    // Dismissing the window empties listaAtual, so a reference-point answer arriving later finds
    // no row to show.
    connect(this, &QDialog::rejected, this, &frmRelatorioImagens::limparLista);
    // The signal leads straight to the selection code, so row 0 can be refreshed without depending
    // on a change of the current cell.
    connect(this, &frmRelatorioImagens::signalCellClicked, this, &frmRelatorioImagens::tblwArquivos_clicked);
}

frmRelatorioImagens::~frmRelatorioImagens() = default;

void frmRelatorioImagens::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts in the new language; the title keeps the vehicle.
        const QString salvar = btnSalvarRecuperar->text();
        // The caption was read first because this call overwrites it with the form's own text. It
        // tells which of the two captions has to be put back.
        retranslateUi(this);
        if (veioid)
            setWindowTitle(tr("Relatório de imagens - ") + veiculo.getPlaca());
        // A disabled button has no record behind it and keeps the form's text.
        if (btnSalvarRecuperar->isEnabled())
            btnSalvarRecuperar->setText(salvar == QLatin1String("Requisitar Imagem") || salvar == tr("Requisitar Imagem")
                                            ? tr("Requisitar Imagem")
                                            : tr("&Salvar"));
    }
    QDialog::changeEvent(event);
}

// ---------------------------------------------------------------------------
// Pure parts

frmRelatorioImagens::respostaLida frmRelatorioImagens::lerResposta(const QString& texto, QObject* pai)
{
    respostaLida r;
    // Anything before the first "<" is dropped: "ok <a/>" is read as "<a/>". Without a "<" the
    // whole text goes to the XML reader, which rejects it, and an empty text returns with the
    // initial VAZIA.
    const int inicio = texto.indexOf(QLatin1Char('<'));
    const QString xml = inicio >= 0 ? texto.mid(inicio) : texto;
    if (xml.isEmpty())
        return r;
    QDomDocument doc;
    if (!doc.setContent(xml, false)) {
        // Read as an empty document: every lookup finds nothing.
        r.malFormada = true;
        doc = QDomDocument();
    }
    const QDomElement raiz = doc.documentElement();
    bool ok = false;
    // The count is the `val` of the root's first child element, whatever that element is called. A
    // missing or non-numeric value counts as 0, and so does a malformed text, since its document
    // was replaced by an empty one; both end as LIDA with no records.
    const int total = raiz.firstChildElement().attribute(QStringLiteral("val")).toInt(&ok);
    r.total = ok ? total : 0;
    if (r.total == 0) {
        r.situacao = respostaLida::LIDA;
        return r;
    }
    // A count other than 0 without a single `linha` is reported apart from an empty result. The
    // count is not compared with the number of `linha` elements found.
    QDomElement linha = raiz.firstChildElement(QStringLiteral("linha"));
    if (linha.isNull()) {
        r.situacao = respostaLida::SEM_LINHA;
        return r;
    }
    r.situacao = respostaLida::LIDA;
    for (; !linha.isNull(); linha = linha.nextSiblingElement(QStringLiteral("linha"))) {
        // A date that does not parse becomes an empty text; the record is kept all the same.
        const QDateTime quando = QDateTime::fromString(atributo(linha, "data", "val"), kFormatoServidor);
        const QString data = quando.isValid() ? quando.toString(kFormatoTela) : QString();
        const QDomElement ponto = linha.firstChildElement(QStringLiteral("ponto_ref"));
        // The positions matter: montaHtml reads 0 to 4 (date, ignition, speed, state, city), while
        // the callers of textoReferencia read 6 and 7 (distance, angle) and tblwArquivos_clicked
        // takes the reference point's id from 5. A new field belongs at the end.
        const QStringList informacoes{data,
                                      atributo(linha, "ignicao", "val"),
                                      atributo(linha, "velocidade", "val"),
                                      atributo(linha, "uf", "val"),
                                      atributo(linha, "cidade", "val"),
                                      ponto.attribute(QStringLiteral("id")),
                                      ponto.attribute(QStringLiteral("distancia")),
                                      ponto.attribute(QStringLiteral("angulo"))};
        const QString imagemOk = atributo(linha, "imagemok", "val");
        // An `imagemok` other than 1, or none, counts as no image. Resolution and camera are cut
        // to 8 bits, so a camera of 257 would be kept as 1.
        r.registros << new SInformacoesImagens(
            pai, data, atributo(linha, "imagemref", "val").toUInt(), imagemOk.toInt() == 1 ? 1 : 0,
            quint8(atributo(linha, "resolucao", "val").toUInt()), quint8(atributo(linha, "cameras", "val").toUInt()),
            valores(linha.firstChildElement(QStringLiteral("entradas")), "entrada"),
            valores(linha.firstChildElement(QStringLiteral("saidas")), "saida"), informacoes);
    }
    return r;
}

// The image boxes come first: with either one set the cameras are not looked at, and comImagem
// wins if both are set.
bool frmRelatorioImagens::passaFiltro(const SInformacoesImagens& r, const estadoFiltro& f)
{
    if (f.comImagem)
        return r.getImagemOk() != 0;
    if (f.semImagem)
        return r.getImagemOk() == 0;
    // Bit n-1 stands for camera value n. Boxes 1 and 3 give 1 | 4 = 5; a record of camera 3 tests
    // bit 4 and passes, one of camera 2 tests bit 2 and fails. Box 5 gives 16, the bit of camera
    // value 5, and replaces the others. With no box set the mask is 0 and no record passes.
    int mascara = 0;
    if (f.cameras[4]) {
        mascara = 16;
    } else {
        for (int i = 0; i < 4; ++i)
            if (f.cameras[i])
                mascara |= 1 << i;
    }
    const int c = r.getCamera();
    // The range is checked before the shift, since a camera of 0 would shift by a negative amount.
    return c >= 1 && c <= 5 && (mascara & (1 << (c - 1))) != 0;
}

QString frmRelatorioImagens::textoReferencia(const QString& distancia, const QString& angulo, const QString& nome)
{
    // Dividing by 1000.0 keeps the fraction: "980" becomes "0.98 km". A distance that is not a
    // whole number reads as 0 and shows as "0.00 km".
    return QString::number(distancia.toInt() / 1000.0, 'f', 2) + QLatin1String(" km ") +
           pontoCardeal(quint32(angulo.toInt())) + QLatin1String(" de ") + nome;
}

QString frmRelatorioImagens::nomeProposto(const QString& pasta, const QString& placa, const QString& data)
{
    static const QRegularExpression fora(QStringLiteral("[^A-Za-z0-9._ -]"));
    // The time is rewritten without slashes and colons, which the replacement below would turn
    // into underscores. A date that does not parse leaves this part empty.
    const QString quando = QDateTime::fromString(data, kFormatoTela).toString(QStringLiteral("yyyyMMdd hhmmss"));
    QString nome = placa + QLatin1Char('-') + quando;
    // This runs before the folder is joined, so a "/" in the plate cannot add a directory level:
    // plate "AB/12" with no time gives "AB_12-.png".
    nome.replace(fora, QStringLiteral("_"));
    return QDir(pasta).filePath(nome + QLatin1String(".png"));
}

// ---------------------------------------------------------------------------
// Opening

void frmRelatorioImagens::setInformacoes(uint32_t id)
{
    SLOG("frmRelatorioImagens::setInformacoes", SDebug::ENTRADA, " %u\n", unsigned(id));
    if (id != veioid) {
        // Another vehicle: nothing of the last one's answer may be filtered into view.
        const QList<SInformacoesImagens*> antigos = listaCompleta + listaFiltro;
        // The lists are emptied before descartarOrfaos, which spares whatever a list still holds;
        // records still in listaAtual therefore survive this call.
        listaCompleta.clear();
        listaFiltro.clear();
        filtroAplicado = false;
        // limparFiltros enables the camera boxes, so habilitarFiltros(false) has to come after it.
        limparFiltros();
        habilitarFiltros(false);
        descartarOrfaos(antigos);
    }
    veioid = id;
    veiculo = conf->getVeiculo(id);
    setWindowTitle(tr("Relatório de imagens - ") + veiculo.getPlaca());
}

void frmRelatorioImagens::show()
{
    SLOG("frmRelatorioImagens::show", SDebug::ENTRADA, " %s\n", "show()");
    // Losing its rows makes the table report a current row of -1, which
    // on_tblwArquivos_currentCellChanged ignores.
    tblwArquivos->setRowCount(0);
    limparLista();
    tedtInformacao->clear();
    lblImagem->clear();
    btnAnterior->setEnabled(false);
    btnPosterior->setEnabled(false);
    btnSalvarRecuperar->setEnabled(false);
    // Both fields get the same moment, and on_btnBuscar_clicked refuses equal dates, so the user
    // has to change the period before searching.
    const QDateTime agora = QDateTime::currentDateTime();
    dtedtInicio->setDateTime(agora);
    dtedtFim->setDateTime(agora);
    QDialog::show();
}

void frmRelatorioImagens::limparLista()
{
    // The records are not deleted here. Those in listaCompleta stay there, and restaurarResposta
    // can bring them back into view.
    listaAtual.clear();
}

// ---------------------------------------------------------------------------
// Search and its answer

void frmRelatorioImagens::on_btnBuscar_clicked()
{
    SLOG("frmRelatorioImagens::on_btnBuscar_clicked", SDebug::ENTRADA, " %s\n", "on_btnBuscar_clicked()");
    if (dtedtFim->dateTime() <= dtedtInicio->dateTime()) {
        InterfaceUsuario::informacao(this, tr("Erro de preenchimento"),
                                     tr("A data final não pode ser menor ou igual a inicial.\nTente novamente!"));
        return;
    }
    const QString texto = tr("Tem certeza que deseja efetuar esta busca\nData Inicio: ") +
                          dtedtInicio->dateTime().toString(kFormatoTela) + tr("\nData Final: ") +
                          dtedtFim->dateTime().toString(kFormatoTela) + tr("\nQuantidade: ") + spbQtde->text();
    if (!InterfaceUsuario::perguntaSimNao(this, tr("Busca de Imagens"), texto))
        return;
    // The view is emptied before the request goes out, so no row of the former search can be
    // selected while waiting. listaCompleta is kept until parser replaces it, which is when its
    // records are discarded.
    listaAtual.clear();
    listaFiltro.clear();
    filtroAplicado = false;
    habilitarFiltros(false);
    tblwArquivos->setRowCount(0);
    lblImagem->clear();
    tedtInformacao->clear();
    btnAnterior->setEnabled(false);
    btnPosterior->setEnabled(false);
    btnSalvarRecuperar->setEnabled(false);
    emit getListaPosImagem(this, veioid, dtedtInicio->dateTime().toString(kFormatoServidor),
                           dtedtFim->dateTime().toString(kFormatoServidor), uint32_t(spbQtde->value()));
}

void frmRelatorioImagens::getListaPosImagemOk(uint16_t nrTicket, QString xml)
{
    // The requester stored under the ticket decides whether the answer belongs to this window.
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    SLOG("frmRelatorioImagens::getListaPosImagemOk", SDebug::ENTRADA, " %s\n", "continuando");
    parser(xml);
}

void frmRelatorioImagens::parser(const QString& xml)
{
    respostaLida r = lerResposta(xml, this);
    // An empty text changes nothing: lists, table and total stay as they were.
    if (r.situacao == respostaLida::VAZIA) {
        SLOG("frmRelatorioImagens::parser", SDebug::ENTRADA, " %s\n", "retorno vazio!");
        return;
    }
    if (r.malFormada)
        SLOG("frmRelatorioImagens::parser", SDebug::ENTRADA, " %s\n", "Erro de parser no xml");
    tblwArquivos->setRowCount(0);
    totalRegistros = r.total;
    if (r.situacao == respostaLida::SEM_LINHA) {
        SLOG("frmRelatorioImagens::parser", SDebug::ENTRADA, " %s\n", "Erro no comando XML");
        return;
    }
    // There is no return for a total of 0: the code below still has to empty the lists and discard
    // the former records.
    if (totalRegistros == 0) {
        sessaoLogin::depoisDasLeituras(this, [this] {
            InterfaceUsuario::informacao(this, tr("Resposta da busca"),
                                         tr("Não há registros no período pesquisado.\nTente novamente!"));
        });
    }
    // Rows and records always match: the list starts empty with the table.
    const QList<SInformacoesImagens*> antigos = listaAtual + listaCompleta + listaFiltro;
    listaAtual.clear();
    // Record and row are added in the same step, so that row i always shows listaAtual.at(i).
    for (SInformacoesImagens* registro : qAsConst(r.registros)) {
        listaAtual << registro;
        acrescentarLinha(*registro);
    }
    if (totalRegistros > 0 && !listaAtual.isEmpty()) {
        // listaAtual has to be filled by now, because selecting a row looks its record up there.
        tblwArquivos->setCurrentCell(0, 0);
        emit signalCellClicked(0, 0);
        btnSalvarRecuperar->setEnabled(true);
        habilitarFiltros(true);
    }
    listaCompleta = listaAtual;
    listaFiltro.clear();
    // This comes last: the survivors are worked out from the three lists as they now stand, and
    // the new records are already in them.
    descartarOrfaos(antigos);
}

void frmRelatorioImagens::descartarOrfaos(const QList<SInformacoesImagens*>& antigos)
{
    // What was held before, minus what a list still holds, is deleted. With A and B in antigos and
    // B still in listaAtual, only A goes. The sets make a record found in several lists count
    // once, so it is not deleted twice. deleteLater waits for the event loop, so pointers in use
    // further up the call stack stay valid until then, and m_registroPendente becomes null by
    // itself.
    const QSet<SInformacoesImagens*> vivos =
        QSet<SInformacoesImagens*>(listaAtual.cbegin(), listaAtual.cend()) +
        QSet<SInformacoesImagens*>(listaCompleta.cbegin(), listaCompleta.cend()) +
        QSet<SInformacoesImagens*>(listaFiltro.cbegin(), listaFiltro.cend());
    const QSet<SInformacoesImagens*> mortos = QSet<SInformacoesImagens*>(antigos.cbegin(), antigos.cend()) - vivos;
    for (SInformacoesImagens* r : mortos)
        r->deleteLater();
}

QString frmRelatorioImagens::textoSensores(const SInformacoesImagens& r)
{
    QString t;
    // Codes that are 0, negative or not numeric are left out, so a record with no active input
    // gives an empty cell.
    for (const QString& e : r.getEntradas())
        if (e.toInt() > 0)
            t += traduz(uint16_t(e.toInt())) + QLatin1String("; ");
    return t;
}

void frmRelatorioImagens::acrescentarLinha(const SInformacoesImagens& r)
{
    // The row goes at the end, so callers must add records in list order to a table that was
    // emptied first.
    const int linha = tblwArquivos->rowCount();
    tblwArquivos->insertRow(linha);
    tblwArquivos->setItem(linha, 0, new QTableWidgetItem(r.getData()));
    tblwArquivos->setItem(
        linha, 1,
        new QTableWidgetItem(QIcon(r.getImagemOk() ? QStringLiteral(":/main/imagens/imgok.png")
                                                   : QStringLiteral(":/main/imagens/imgnok.png")),
                             QString()));
    tblwArquivos->setItem(linha, 2, new QTableWidgetItem(textoSensores(r)));
}

void frmRelatorioImagens::reconstruirTabela()
{
    // The rows come from listaFiltro, not listaAtual. A caller fills listaFiltro before this and
    // must make listaAtual equal to it before any row is selected.
    tblwArquivos->setRowCount(0);
    for (SInformacoesImagens* r : qAsConst(listaFiltro))
        acrescentarLinha(*r);
}

// ---------------------------------------------------------------------------
// Selection, detail and image

void frmRelatorioImagens::on_tblwArquivos_currentCellChanged(int currentRow, int currentColumn, int, int)
{
    // The row is negative when the table has no current cell, as after it is emptied.
    if (currentRow >= 0)
        tblwArquivos_clicked(currentRow, currentColumn);
}

void frmRelatorioImagens::tblwArquivos_clicked(int row, int column)
{
    Q_UNUSED(column);
    SLOG("frmRelatorioImagens::tblwArquivos_clicked", SDebug::ENTRADA, " %d\n", row);
    // The buttons follow the table's rows: with three rows, row 0 enables only the next one and
    // row 2 only the previous one. This is what keeps the paging slots inside the table.
    btnPosterior->setEnabled(row < tblwArquivos->rowCount() - 1);
    btnAnterior->setEnabled(row >= 1);
    // The table can still have rows when limparLista has already emptied the list.
    if (row < 0 || row >= listaAtual.size())
        return;
    SInformacoesImagens* r = listaAtual.at(row);
    const QStringList info = r->getInformacoes();
    const uint32_t poreoid = info.value(5).toUInt();
    const int indice = conf->indiceNomePontoReferencia(poreoid);
    // The point's name is not cached yet. Row and record are remembered and the name is asked for;
    // getPontoReferenciaOk then fills in the detail and goes on to the image, so nothing more is
    // done here.
    if (indice < 0) {
        linhaPendente = uint16_t(row);
        m_registroPendente = r;
        emit getPontoReferencia(this, poreoid);
        return;
    }
    const QString nome = conf->pontosReferenciaNomes.value(indice);
    tedtInformacao->setHtml(montaHtml(r->getEntradas(), r->getSaidas(), info,
                                      textoReferencia(info.value(6), info.value(7), nome)));
    mostrarImagem(r);
}

void frmRelatorioImagens::mostrarImagem(SInformacoesImagens* r)
{
    if (r->getImagemOk()) {
        // An image already received is shown from the record; otherwise it is asked for and
        // getUltimaImagemOk puts it in the label, which keeps its former content until then.
        if (r->getImagemRecebida())
            lblImagem->setPixmap(r->getImagem());
        else
            emit getUltimaImagem(this, veioid, r->getIdImagem());
        btnSalvarRecuperar->setIcon(QIcon(QStringLiteral(":/main/imagens/salvar.png")));
        btnSalvarRecuperar->setText(tr("&Salvar"));
    } else {
        lblImagem->clear();
        lblImagem->setText(QStringLiteral("\tImagem não disponível no servidor!\n\tPara ter acesso à imagem, clique no "
                                          "botão \"Requisitar Imagem\"!"));
        btnSalvarRecuperar->setIcon(QIcon());
        btnSalvarRecuperar->setText(tr("Requisitar Imagem"));
    }
}

void frmRelatorioImagens::getPontoReferenciaOk(uint16_t nrTicket, QString porenome)
{
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != this)
        return;
    bool ok = false;
    // The answer brings just the name, so the point's id is taken from the parameters of the
    // stored request. They count as an id only if the request's code is 112 and they parse as a
    // number.
    const uint32_t id = pedido.parametros.toUInt(&ok);
    if (pedido.codigo != 112 || !ok) {
        SLOG("frmRelatorioImagens::getPontoReferenciaOk", SDebug::ERRO, " %s%u\n", "pedido sem ponto, codigo ",
             unsigned(pedido.codigo));
        return;
    }
    // The stub point only where the cache has none, and never for id 0.
    if (id != 0 && conf->getPontoReferencia(id).getPoreoid() != id)
        conf->insPontoReferencia(id, 0, porenome, QString(), 0.0, 0.0, 0.0, 0.0, QString(), 0, QString(), 0);
    // The name may have been added while this answer was on its way, for instance when two
    // selected records share a point; the check avoids a second entry. The cache is filled before
    // the record is looked at, so the name is kept even if there is nothing to show.
    if (conf->indiceNomePontoReferencia(id) < 0)
        conf->adicionarNomePontoReferencia(id, porenome);
    // The detail only for the record the request was made for, still at its row.
    SInformacoesImagens* r = m_registroPendente.data();
    // The pointer is null once the record was deleted, and comparing row and record catches a
    // changed list: if a filter drops row 0, a record remembered at row 3 now sits at row 2 and
    // the detail is left alone.
    if (!r || linhaPendente >= listaAtual.size() || listaAtual.at(linhaPendente) != r) {
        SLOG("frmRelatorioImagens::getPontoReferenciaOk", SDebug::ENTRADA, " %s\n", "lista mudou; nada a mostrar");
        return;
    }
    const QStringList info = r->getInformacoes();
    tedtInformacao->setHtml(montaHtml(r->getEntradas(), r->getSaidas(), info,
                                      textoReferencia(info.value(6), info.value(7), porenome)));
    // The selection goes on as if the name had been known: its image or the request button.
    mostrarImagem(r);
}

// The one lookup for accessory, sensor and actuator codes. The text comes back unescaped: table
// cells take it as it is, and montaHtml escapes it.
QString frmRelatorioImagens::traduz(uint16_t codigo)
{
    const dadosAtuador a = conf->getAtuador(codigo);
    return a.getDescricao();
}

// Builds two tables: the vehicle's installed equipment, then the selected position in one row. The
// vehicle is read again from conf on every call, which also refreshes the plate used later for the
// file name. Texts from records and conf are escaped, so a "<" in a city name shows as a character
// and does not break the table.
QString frmRelatorioImagens::montaHtml(const QStringList& entradas, const QStringList& saidas,
                                       const QStringList& informacoes, const QString& referencia)
{
    veiculo = conf->getVeiculo(veioid);
    const QLatin1String barra(" / ");
    // Code 0 marks an unused slot and is skipped. The separator follows each name, the last one
    // too, so the fixed accessories can simply be appended.
    auto lista = [&](std::initializer_list<quint8> codigos) {
        QString t;
        for (quint8 c : codigos)
            if (c != 0)
                t += traduz(c).toHtmlEscaped() + barra;
        return t;
    };
    QString acessorios = lista({veiculo.getSerial0(), veiculo.getSerial1()});
    if (veiculo.getSatelital())
        acessorios += QLatin1String("Satelital / ");
    if (veiculo.getCameras())
        acessorios += QLatin1String("Cameras / ");
    const QString sensores =
        lista({veiculo.getSensor1(), veiculo.getSensor2(), veiculo.getSensor3(), veiculo.getSensor4(),
               veiculo.getSensor5(), veiculo.getSensor6(), veiculo.getSensor7(), veiculo.getSensor8(),
               veiculo.getSensor9(), veiculo.getSensor10(), veiculo.getSensor11(), veiculo.getSensor12()});
    const QString atuadores = lista({veiculo.getAtuador1(), veiculo.getAtuador2(), veiculo.getAtuador3(),
                                     veiculo.getAtuador4(), veiculo.getAtuador5(), veiculo.getAtuador6()});
    auto ativos = [&](const QStringList& codigos) {
        if (codigos.isEmpty())
            return QString();
        QString t = QStringLiteral("<b>");
        for (const QString& c : codigos) {
            t += QLatin1Char(' ');
            // The low byte alone selects the name: 258 is looked up as 2, while 256 gives 0 and
            // adds no name.
            const quint8 baixo = quint8(c.toUInt() & 0xff);
            if (baixo != 0)
                t += traduz(baixo).toHtmlEscaped() + QLatin1Char(';');
        }
        return t + QLatin1String("</b>");
    };
    QString h;
    h += QStringLiteral("<table>  <tr> <td><b>ACESSÓRIOS: </b></td><td>") + acessorios +
         QLatin1String("</td></tr> <tr><td><b>SENSORES: </b></td><td>") + sensores +
         QLatin1String("</td></tr> <tr><td><b>ATUADORES</b></td><td>") + atuadores + QLatin1String("</td></tr> </table>");
    h += QStringLiteral("<table><tr><td style='background:black; color:#ffffff'>Data Posição");
    // The order has to match the cells joined below, eight in both. fromUtf8 is needed for the
    // accented titles, which a Latin-1 reading would garble.
    for (const char* t : {"Sensores Ativados", "Atuadores Ativados", "Ignição", "Velocidade", "UF", "Cidade",
                          "Ponto de Referencia"})
        h += QLatin1String("</td> <td style='background:black; color:#ffffff'>") + QString::fromUtf8(t);
    h += QLatin1String("</td></tr><tr><td> ");
    const QLatin1String sep("</td> <td>");
    h += informacoes.value(0).toHtmlEscaped() + sep + ativos(entradas) + sep + ativos(saidas) + sep +
         (informacoes.value(1).toInt() != 0 ? QStringLiteral("SIM") : QStringLiteral("NÃO")) + sep +
         informacoes.value(2).toHtmlEscaped() + sep + informacoes.value(3).toHtmlEscaped() + sep +
         informacoes.value(4).toHtmlEscaped() + sep + referencia.toHtmlEscaped() + QLatin1String("</td></tr>");
    h += QLatin1String("</table>");
    return h;
}

void frmRelatorioImagens::getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg)
{
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != this)
        return;
    // Only images of this window's vehicle.
    if (pedido.parametros.toUInt() != veioid) {
        SLOG("frmRelatorioImagens::getUltimaImagemOk", SDebug::ERRO, " %s%u\n", "imagem de outro veículo: ",
             pedido.parametros.toUInt());
        return;
    }
    // Records are matched by their date text, not by image id, so every record with that same text
    // gets the image. The received flag lets mostrarImagem show it without asking again and makes
    // the button save instead of request.
    for (SInformacoesImagens* r : qAsConst(listaAtual))
        if (r->getData() == data) {
            r->setImagem(pixImg);
            r->setImagemRecebida(1);
        }
    lblImagem->setPixmap(pixImg);
}

// ---------------------------------------------------------------------------
// Save or request

void frmRelatorioImagens::on_btnSalvarRecuperar_clicked()
{
    const int linha = tblwArquivos->currentRow();
    if (linha < 0 || linha >= listaAtual.size())
        return;
    SInformacoesImagens* r = listaAtual.at(linha);
    // The received flag, not the caption, chooses between requesting and saving.
    if (!r->getImagemRecebida()) {
        if (!InterfaceUsuario::perguntaSimNao(this, tr("Busca de Imagens"),
                                              tr("Tem certeza que deseja requisitar esta imagem?")))
            return;
        // After the image id come, in the signal's order, nrImagens 1, delay 1, resolucao 1,
        // nrcamera 5 and envioImediato 1, the same for every record.
        emit requisitarImagem(this, veioid, r->getIdImagem(), 1, 1, 1, 5, 1);
        return;
    }
    const QString proposta = nomeProposto(QDir::homePath(), veiculo.getPlaca(), r->getData());
    const QString nome =
        InterfaceUsuario::atual().arquivoParaSalvar(this, tr("Salvar Imagem"), proposta, tr("Imagem PNG (*.png)"));
    if (nome.isEmpty())
        return;
    // What is saved is the pixmap in the label. If the label holds text or nothing, the pixmap is
    // null and the user gets the same warning as for a failed write.
    const QPixmap imagem = lblImagem->pixmap(Qt::ReturnByValue);
    if (imagem.isNull() || !imagem.save(nome, "PNG"))
        InterfaceUsuario::aviso(this, windowTitle(), tr("Não pode salvar em ") + nome + QLatin1Char('.'));
}

void frmRelatorioImagens::requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    // Answer 1 leads directly to fetching the image, which getUltimaImagemOk receives; the other
    // values just produce a message.
    if (resposta == 1) {
        emit getUltimaImagem(this, veioid, idImagem);
        return;
    }
    const QString texto = resposta == 0   ? tr("A imagem foi pedida, mas ainda não está disponível no servidor.")
                          : resposta == 2 ? tr("Imagem requisitada!")
                                          : tr("Resposta desconhecida. Tente novamente!");
    sessaoLogin::depoisDasLeituras(
        this, [this, texto] { InterfaceUsuario::informacao(this, tr("Resposta da requisição"), texto); });
}

// ---------------------------------------------------------------------------
// Paging and filters

void frmRelatorioImagens::on_btnAnterior_clicked()
{
    // Moving the current cell triggers on_tblwArquivos_currentCellChanged, which loads the record
    // and sets both paging buttons again.
    tblwArquivos->setCurrentCell(tblwArquivos->currentRow() - 1, 0);
}

void frmRelatorioImagens::on_btnPosterior_clicked()
{
    tblwArquivos->setCurrentCell(tblwArquivos->currentRow() + 1, 0);
}

void frmRelatorioImagens::cliqueCamera(int camera, bool checked)
{
    QCheckBox* caixas[4] = {chkCam1, chkCam2, chkCam3, chkCam4};
    bool todas = true;
    for (QCheckBox* c : caixas)
        todas = todas && c->isChecked();
    // Four single cameras collapse into box 5: with 1, 2 and 3 set, ticking 4 clears all four and
    // sets 5. setChecked does not emit clicked, so these changes do not call the slots again.
    if (checked && todas) {
        for (QCheckBox* c : caixas)
            c->setChecked(false);
        chkCam5->setChecked(true);
        return;
    }
    Q_UNUSED(camera);
    // A single camera and box 5 exclude each other, since passaFiltro would ignore the single
    // ones.
    if (chkCam5->isChecked())
        chkCam5->setChecked(false);
}

void frmRelatorioImagens::on_chkCam1_clicked(bool checked) { cliqueCamera(1, checked); }
void frmRelatorioImagens::on_chkCam2_clicked(bool checked) { cliqueCamera(2, checked); }
void frmRelatorioImagens::on_chkCam3_clicked(bool checked) { cliqueCamera(3, checked); }
void frmRelatorioImagens::on_chkCam4_clicked(bool checked) { cliqueCamera(4, checked); }

void frmRelatorioImagens::on_chkCam5_clicked(bool checked)
{
    if (checked)
        for (QCheckBox* c : {chkCam1, chkCam2, chkCam3, chkCam4})
            c->setChecked(false);
}

void frmRelatorioImagens::cliqueImagem(QCheckBox* clicada, QCheckBox* outra, bool checked)
{
    // At most one of the two image boxes stays set. While one is, the camera boxes are disabled,
    // because passaFiltro does not look at them then; their ticks are kept.
    if (checked)
        outra->setChecked(false);
    for (QCheckBox* c : {chkCam1, chkCam2, chkCam3, chkCam4, chkCam5})
        c->setEnabled(!clicada->isChecked());
}

void frmRelatorioImagens::on_chkComImagem_clicked(bool checked) { cliqueImagem(chkComImagem, chkSemImagem, checked); }
void frmRelatorioImagens::on_chkSemImagem_clicked(bool checked) { cliqueImagem(chkSemImagem, chkComImagem, checked); }

void frmRelatorioImagens::restaurarResposta()
{
    // Both lists go back to the whole answer before the table is rebuilt and row 0 selected, so
    // rows and records match again. If the answer is empty, nothing is selected and filtroAplicado
    // keeps its value.
    listaAtual = listaCompleta;
    listaFiltro = listaAtual;
    reconstruirTabela();
    if (!listaFiltro.isEmpty()) {
        tblwArquivos->setCurrentCell(0, 0);
        filtroAplicado = false;
        btnSalvarRecuperar->setEnabled(true);
        emit signalCellClicked(0, 0);
    }
}

void frmRelatorioImagens::on_btnFiltrar_clicked()
{
    SLOG("frmRelatorioImagens::on_btnFiltrar_clicked", SDebug::ENTRADA, " %s\n", "on_btnFiltrar_clicked()");
    // Each filter starts from the whole answer, not from the result of the one before; otherwise
    // going from camera 1 to camera 2 would find nothing.
    restaurarResposta();
    estadoFiltro f;
    f.comImagem = chkComImagem->isChecked();
    f.semImagem = chkSemImagem->isChecked();
    const QCheckBox* caixas[5] = {chkCam1, chkCam2, chkCam3, chkCam4, chkCam5};
    // Index i holds box i + 1, the order passaFiltro turns into bits.
    for (int i = 0; i < 5; ++i)
        f.cameras[i] = caixas[i]->isChecked();
    listaFiltro.clear();
    for (SInformacoesImagens* r : qAsConst(listaAtual))
        if (passaFiltro(*r, f))
            listaFiltro << r;
    reconstruirTabela();
    // This has to precede the selection below: if records 1 and 3 pass, table row 1 must lead to
    // record 3.
    listaAtual = listaFiltro;
    filtroAplicado = true;
    // With no match the view is emptied as before a search, but filtroAplicado stays true, so
    // clearing the filter can bring the answer back.
    if (listaFiltro.isEmpty()) {
        lblImagem->clear();
        btnSalvarRecuperar->setIcon(QIcon(QStringLiteral(":/main/imagens/salvar.png")));
        btnSalvarRecuperar->setText(tr("&Salvar"));
        btnAnterior->setEnabled(false);
        btnPosterior->setEnabled(false);
        btnSalvarRecuperar->setEnabled(false);
        tedtInformacao->clear();
    } else {
        tblwArquivos->setCurrentCell(0, 0);
        emit signalCellClicked(0, 0);
    }
}

void frmRelatorioImagens::on_btnLimparFiltro_clicked()
{
    // Boxes ticked but never applied stay ticked, as there is no filtered view to undo.
    if (!filtroAplicado)
        return;
    restaurarResposta();
    limparFiltros();
}

void frmRelatorioImagens::limparFiltros()
{
    for (QCheckBox* c : {chkComImagem, chkSemImagem, chkCam1, chkCam2, chkCam3, chkCam4, chkCam5}) {
        c->setChecked(false);
        // cliqueImagem may have disabled the camera boxes. With the image boxes now cleared that
        // reason is gone, so they are enabled again.
        if (c != chkComImagem && c != chkSemImagem)
            c->setEnabled(true);
    }
}

void frmRelatorioImagens::habilitarFiltros(bool sim)
{
    // The list's type is spelled out because check boxes and buttons are different pointer types,
    // from which no common one would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{chkCam1, chkCam2, chkCam3, chkCam4, chkCam5, chkComImagem,
                                                      chkSemImagem, btnFiltrar, btnLimparFiltro})
        w->setEnabled(sim);
}
