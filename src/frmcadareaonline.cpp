/*
 * Shows ZPT, polygon and circular areas in one table and handles their import, copying, deletion
 * and editing on a web map. exibir() starts a chain of three requests in which each reply appends
 * its rows and asks for the next kind; etapaCarga holds the command awaited, 0 when idle. Changes
 * leave as signals and are followed by a new load. Work that has to wait for that load is parked
 * in nomeCopia or areasImportadas and taken up by its last step. The map opens after an
 * authentication reply, with the areas placed in areasMapa beforehand.
 */
#include "frmcadareaonline.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "embarqueaguarde.h"
#include "frmcadareajaembarcada.h"
#include "frmimpareainconsistencias.h"
#include "frmimpareamodelo.h"
#include "importacaoareas.h"
#include "interfaceusuario.h"
#include "itemdatahora.h"
#include "sdebug.h"
#include "sessaologin.h"

#include "ui_frmcadareaonline.h"

#include <QEvent>

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMetaMethod>
#include <QSet>

namespace {

// These codes identify the reply to a ticket, and the three list codes also serve as the values of
// etapaCarga.
constexpr quint32 CMD_AREAS_ZPT = 190;
constexpr quint32 CMD_AREAS = 410;
constexpr quint32 CMD_AREAS_CIRCULARES = 411;
constexpr quint32 CMD_AUTENTICACAO = 413;
constexpr quint32 CMD_PONTOS_AREA = 36;

// The kind is shown in column 2 and read back from there by areaDaLinha(). The texts are therefore
// left untranslated: a translated cell would match none of the comparisons.
const QString kCircular = QStringLiteral("CIRCULAR");
const QString kZpt = QStringLiteral("AREA ZPT");
const QString kPoligono = QStringLiteral("AREA");

// Holds the replacement map factory. It starts empty, and abrirMapa() then uses
// fabricarMapaReal(). Being a local static, it is constructed on first use, whatever the order of
// other globals.
FrmCadAreaOnline::fabricaMapa& fabricaAtual()
{
    static FrmCadAreaOnline::fabricaMapa fabrica;
    return fabrica;
}

QDialog* fabricarMapaReal(QWidget* pai, const QList<frmCadAreaOnlineWebFrame::Areas>* areas, uint32_t login,
                          const QString& chave, const QString& url)
{
    return new frmCadAreaOnlineWebFrame(pai, areas, login, chave, url);
}

} // namespace

void FrmCadAreaOnline::definirFabricaMapa(fabricaMapa fabrica)
{
    fabricaAtual() = std::move(fabrica);
}

FrmCadAreaOnline::FrmCadAreaOnline(QWidget* parent, cliConf* c)
    : QDialog(parent), aguarde(nullptr), ui(new Ui::FrmCadAreaOnline), conf(c), frmJaEmbarcada(nullptr)
{
    ui->setupUi(this);
    aguarde = new EmbarqueAguarde(this);
    frmJaEmbarcada = new FrmCadAreaJaEmbarcada(this);
    QHeaderView* cabecalho = ui->listaAreas->horizontalHeader();
    cabecalho->setSortIndicator(3, Qt::DescendingOrder);
}

FrmCadAreaOnline::~FrmCadAreaOnline()
{
    // The form object has no Qt parent and must be deleted by hand; the copy dialog is a child of
    // this window and goes with it.
    delete ui;
}

// ---- rows -------------------------------------------------------------------------------------

FrmCadAreaOnline::linhaArea FrmCadAreaOnline::linhaDe(const dadosAreaZpt& a)
{
    // Order of the fields: kind, id, login, name, rule, date of change. The other two conversions
    // fill them in the same order.
    return {kZpt, a.getId(), a.getLogin(), a.getNome(), a.getRegra() != 0, a.getDtAlteracao()};
}

FrmCadAreaOnline::linhaArea FrmCadAreaOnline::linhaDe(const dadosAreaCircular& a)
{
    return {kCircular, a.getId(), a.getLogin(), a.getNome(), a.getRegra() != 0, a.getDataAlteracao()};
}

FrmCadAreaOnline::linhaArea FrmCadAreaOnline::linhaDePoligono(const QStringList& campos)
{
    // A polygon arrives as plain texts: 0 id, 1 name, 3 login, 4 date, 5 rule, where "1" means it
    // applies. value() turns missing columns into empty texts, so a short row gives id 0 or no
    // rule.
    const QString campo[6] = {campos.value(0), campos.value(1), campos.value(2),
                              campos.value(3), campos.value(4), campos.value(5)};
    return {kPoligono, campo[0].toUInt(), campo[3], campo[1], campo[5] == QLatin1String("1"), campo[4]};
}

void FrmCadAreaOnline::acrescentarLinhas(const QList<linhaArea>& linhas)
{
    QTableWidget* t = ui->listaAreas;
    // One sort per kind, not one per row.
    t->setSortingEnabled(false);
    // New rows go behind those of the kinds already loaded: with 10 rows present and 3 to add, r
    // runs from 10 to 12. Sorting must be off while the cells are set, or a row could move after
    // its first cell and the rest would land in another row.
    int r = t->rowCount();
    t->setRowCount(r + linhas.size());
    const QString regra = tr("(Sentido da Via)");
    for (const linhaArea& l : linhas) {
        const QString textos[4] = {l.login, l.nome, l.tipo, l.regra ? regra : QString()};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The id is stored in the first four cells but not in the date cell, so a lookup has
            // to use one of those four.
            item->setData(Qt::UserRole, uint(l.id));
            t->setItem(r, c, item);
        }
        auto* data = new ItemDataHora(l.data);
        data->setFlags(data->flags() & ~Qt::ItemIsEditable);
        t->setItem(r, 4, data);
        ++r;
    }
    // Switching sorting on sorts at once by the header's current indicator. Row numbers taken
    // before this call no longer point to the same areas.
    t->setSortingEnabled(true);
}

frmCadAreaOnlineWebFrame::Areas FrmCadAreaOnline::areaDaLinha(int linha) const
{
    frmCadAreaOnlineWebFrame::Areas a;
    // Kind and id come from the same cell, so they match however the table is sorted. A row
    // without that cell gives an area with neither filled in.
    if (const QTableWidgetItem* item = ui->listaAreas->item(linha, 2)) {
        a.id = apoioJanelas::idDoItem(item);
        a.tipo = item->text();
    }
    return a;
}

QList<int> FrmCadAreaOnline::linhasSelecionadas() const
{
    QList<int> r;
    if (!ui->listaAreas->selectionModel())
        return r;
    // selectedRows() reports rows selected across all columns. The numbers hold only until the
    // table is sorted or reloaded, so callers turn them into areas before they emit anything.
    for (const QModelIndex& i : ui->listaAreas->selectionModel()->selectedRows())
        r << i.row();
    return r;
}

// ---- the list load ----------------------------------------------------------------------------

void FrmCadAreaOnline::exibir()
{
    // A new load belongs to the current login, so the mark left by a logout ends here.
    fechadaNoLogout = false;
    // The three reply steps append their rows, so the table has to start empty.
    ui->listaAreas->setRowCount(0);
    ui->lnFiltro->clear();
    show();
    raise();
    // The box must not block, because the replies that fill the table arrive while it is open.
    aguarde->abrirSemBloquear();
    // A load still running is replaced: the reply it waits for is dropped when it comes.
    if (etapaCarga != 0)
        ++respostasVelhas;
    etapaCarga = CMD_AREAS_ZPT;
    emit getAreasZpt(this);
}

bool FrmCadAreaOnline::continuaCarga(quint32 codigo)
{
    // Say a load waits for 410 when exibir() runs again: the count becomes 1 and the new load
    // waits for 190. The late 410 reply brings the count back to 0 and is dropped, and the 190
    // reply after it goes on.
    if (respostasVelhas > 0) {
        --respostasVelhas;
        return false;
    }
    // While idle the step is 0, which is none of the codes, so a stray reply is dropped as well.
    if (etapaCarga != codigo)
        return false;
    return true;
}

void FrmCadAreaOnline::getAreasZptOk(uint16_t nrTicket)
{
    // The ticket is checked first because continuaCarga() counts down: another window's reply
    // would otherwise use up the place of an old reply still to come.
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_AREAS_ZPT) || !continuaCarga(CMD_AREAS_ZPT))
        return;
    // This copy stays after the load; nomeArea() and criaCopiaArea() look areas up in it.
    areasZpt = conf->getAreasZpt();
    QList<linhaArea> linhas;
    linhas.reserve(areasZpt.size());
    for (const dadosAreaZpt& a : areasZpt)
        linhas << linhaDe(a);
    acrescentarLinhas(linhas);
    etapaCarga = CMD_AREAS;
    emit getAreas(this);
}

void FrmCadAreaOnline::getAreasOk(uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_AREAS) || !continuaCarga(CMD_AREAS))
        return;
    linhasAreas = conf->getAreas();
    QList<linhaArea> linhas;
    linhas.reserve(linhasAreas.size());
    // Row 0 holds the column names.
    for (int i = 1; i < linhasAreas.size(); ++i)
        linhas << linhaDePoligono(linhasAreas.at(i));
    // Areas with the traffic-direction rule first: the one sort of this kind's rows is by the rule.
    ui->listaAreas->horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
    acrescentarLinhas(linhas);
    ui->listaAreas->setColumnWidth(1, 330);
    ui->listaAreas->setColumnWidth(2, 80);
    ui->listaAreas->setColumnWidth(3, 150);
    etapaCarga = CMD_AREAS_CIRCULARES;
    emit getAreaCircular(this);
}

void FrmCadAreaOnline::getAreaCircularOk(uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_AREAS_CIRCULARES)
        || !continuaCarga(CMD_AREAS_CIRCULARES))
        return;
    // The load counts as finished before anything below runs: atualizaAreaGrupos(), which closes
    // the wait box after the route-sheet reload, does so only when the step is 0.
    etapaCarga = 0;
    areasCirculares = conf->getAreasCircular();
    QList<linhaArea> linhas;
    linhas.reserve(areasCirculares.size());
    for (const dadosAreaCircular& a : areasCirculares)
        linhas << linhaDe(a);
    acrescentarLinhas(linhas);

    if (!areasImportadas.isEmpty()) {
        // The member is cleared a few lines below, before the postponed question is asked, so the
        // lambda carries its own copy. The QPointer covers the window being destroyed in the
        // meantime.
        const QList<stAreaImportacao> importadas = areasImportadas;
        QPointer<FrmCadAreaOnline> eu(this);
        sessaoLogin::depoisDasLeituras(this, [eu, importadas] {
            if (eu && apoioJanelas::perguntar(eu, tr("Áreas Importadas"),
                                              tr("Deseja exibir todas as áreas no Mapa Online?")))
                eu->mostrarImportadas(importadas);
        });
    }
    areasImportadas.clear();
    contadorProgresso = 0;
    // A copy has been sent and this load should contain it, so it can now be found by name and
    // opened on the map.
    if (!nomeCopia.isEmpty())
        abrirCopia();
    // Without the route-sheet window nobody answers: the load ends here.
    if (isSignalConnected(QMetaMethod::fromSignal(&FrmCadAreaOnline::updateDadosRotograma)))
        emit updateDadosRotograma();
    else
        fecharAguarde();
}

void FrmCadAreaOnline::atualizaAreaGrupos(GruposRotograma& grupos)
{
    Q_UNUSED(grupos);
    // The end of a route-sheet reload asked by an earlier load: a load of this window still
    // running keeps its box until its own end asks for the next reload.
    if (etapaCarga != 0)
        return;
    fecharAguarde();
}

void FrmCadAreaOnline::fecharAguarde()
{
    aguarde->setPodeFechar(true);
    aguarde->fechar();
    aguarde->setBarraVisivel(false);
}

void FrmCadAreaOnline::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro)
{
    Q_UNUSED(erro);
    // Refusals of other commands are ignored even when they are this window's own; they neither
    // end a load nor close the wait box.
    switch (nrComando) {
    case CMD_AREAS_ZPT:
    case CMD_AREAS:
    case CMD_AREAS_CIRCULARES:
    case CMD_AUTENTICACAO:
    case CMD_PONTOS_AREA:
        break;
    default:
        return;
    }
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, nrComando))
        return;
    if (nrComando == CMD_PONTOS_AREA) {
        // The copy that waited for these vertices cannot be made.
        nomeCopia.clear();
        idCopia = 0;
        return;
    }
    if (nrComando == CMD_AUTENTICACAO) {
        // Without this, a refused authentication would leave the add button without effect.
        adicionando = false;
    } else {
        // A refused list request ends its load (or is the reply a replaced load waited for).
        if (!continuaCarga(nrComando))
            return;
        etapaCarga = 0;
    }
    fecharAguarde();
}

void FrmCadAreaOnline::getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque>& rotEmbarque)
{
    // Not asked for by this window: the route sheets of an edited area are not checked.
    SLOG("FrmCadAreaOnline::getRotogramaEmbarqueOk", SDebug::ENTRADA, " %s%d\n", "registros=",
         int(rotEmbarque.size()));
}

// ---- filter and selection ---------------------------------------------------------------------

void FrmCadAreaOnline::on_btnFiltrar_clicked()
{
    // Hiding rows changes no cell, so the table is not sorted again.
    QTableWidget* t = ui->listaAreas;
    // Drops the selection so that rows about to be hidden do not stay selected for editing or
    // deletion.
    t->clearSelection();
    t->setUpdatesEnabled(false);
    const QString filtro = ui->lnFiltro->text();
    const int colunas = t->columnCount();
    for (int r = 0; r < t->rowCount(); ++r) {
        // An empty filter shows all rows. Otherwise one matching cell is enough, ignoring case:
        // "norte" finds "AREA_NORTE", and the remaining columns are skipped.
        bool mostrar = filtro.isEmpty();
        for (int c = 0; c < colunas && !mostrar; ++c) {
            const QTableWidgetItem* item = t->item(r, c);
            mostrar = item && item->text().contains(filtro, Qt::CaseInsensitive);
        }
        // Touches only rows whose state changes.
        if (t->isRowHidden(r) == mostrar)
            t->setRowHidden(r, !mostrar);
    }
    t->setUpdatesEnabled(true);
}

void FrmCadAreaOnline::on_btnRemoverFiltro_clicked()
{
    QTableWidget* t = ui->listaAreas;
    t->clearSelection();
    t->setUpdatesEnabled(false);
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->isRowHidden(r))
            t->setRowHidden(r, false);
    t->setUpdatesEnabled(true);
    ui->lnFiltro->clear();
}

void FrmCadAreaOnline::on_btnSelecionarTudo_clicked()
{
    // The filter goes first, so the user sees all the rows that get selected.
    on_btnRemoverFiltro_clicked();
    ui->listaAreas->selectAll();
}

void FrmCadAreaOnline::on_btnFechar_clicked()
{
    close();
}

// ---- the web map ------------------------------------------------------------------------------

void FrmCadAreaOnline::on_btnAdicionar_clicked()
{
    // Stays set from the click until the map closes or fails to open, so repeated clicks do not
    // send further authentication requests.
    if (adicionando)
        return;
    adicionando = true;
    // With no area in the list, the map opens without one to edit.
    areasMapa.clear();
    emit autenticacaoAreaOnline(this);
}

void FrmCadAreaOnline::on_btnEditar_clicked()
{
    areasMapa.clear();
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) {
        InterfaceUsuario::aviso(this, windowTitle(), tr("Necessário selecionar pelo menos uma área."));
        return;
    }
    bool comRegra = false;
    for (int r : linhas) {
        areasMapa << areaDaLinha(r);
        const QTableWidgetItem* regra = ui->listaAreas->item(r, 3);
        comRegra = comRegra || (regra && !regra->text().isEmpty());
    }
    // One area with the rule may be edited alone, and several without it together; two areas of
    // which one has the rule are refused.
    if (areasMapa.size() > 1 && comRegra) {
        InterfaceUsuario::aviso(this, windowTitle(), tr("Só é permitido editar uma área com sentido da via por vez"));
        return;
    }
    emit autenticacaoAreaOnline(this);
}

void FrmCadAreaOnline::on_btnExcluir_clicked()
{
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) {
        InterfaceUsuario::aviso(this, windowTitle(), tr("Necessário selecionar pelo menos uma área."));
        return;
    }
    if (apoioJanelas::perguntar(this, windowTitle(), tr("Deseja realmente excluir as áreas selecionadas?"))) {
        // All areas are read from the table before the first signal, since row numbers would no
        // longer fit if the table changed in between.
        QList<frmCadAreaOnlineWebFrame::Areas> areas;
        for (int r : linhas)
            areas << areaDaLinha(r);
        for (const frmCadAreaOnlineWebFrame::Areas& a : areas) {
            // The kind decides the signal, as each kind has its own delete command.
            if (a.tipo == kPoligono)
                emit excluirArea(this, a.id);
            else if (a.tipo == kZpt)
                emit excluirAreaZpt(this, a.id);
            else if (a.tipo == kCircular)
                emit excluirAreaCircular(this, a.id);
        }
    }
    // The table is reloaded whether the question was answered with yes or no.
    exibir();
}

void FrmCadAreaOnline::autenticacaoAreaOnlineOk(uint16_t nrTicket, uint32_t login, QString chave, QString url)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_AUTENTICACAO))
        return;
    // The map runs modally: never inside the reader of this reply.
    QPointer<FrmCadAreaOnline> eu(this);
    // Login, key and address are captured by value because the slot has returned by the time the
    // map opens.
    sessaoLogin::depoisDasLeituras(this, [eu, login, chave, url] {
        if (eu)
            eu->abrirMapa(login, chave, url);
    });
}

void FrmCadAreaOnline::abrirMapa(uint32_t login, const QString& chave, const QString& url)
{
    if (webFrame)
        return; // one map at a time
    // The address is built and checked before a window is created, so a bad one ends in a message
    // instead of an empty map.
    const QUrl endereco = frmCadAreaOnlineWebFrame::enderecoPagina(url, login, chave, QLocale::system(), QLocale());
    if (!endereco.isValid()) {
        adicionando = false;
        InterfaceUsuario::aviso(this, windowTitle(), tr("Endereço do mapa de áreas inválido."));
        return;
    }
    // The conditional yields a temporary std::function, which the const reference keeps alive
    // until the end of the method. Replacing the factory while the map runs does not affect it.
    const fabricaMapa& fabrica = fabricaAtual() ? fabricaAtual() : fabricaMapa(&fabricarMapaReal);
    // The map gets no parent and is deleted below after its run. It receives the address of
    // areasMapa, a member, which outlives that run.
    QDialog* janela = fabrica(nullptr, &areasMapa, login, chave, url);
    if (!janela) {
        adicionando = false;
        return;
    }
    // Set before the modal run so that fecharJanelas() can reach the open map, and reset after it
    // so that another can open.
    webFrame = janela;
    InterfaceUsuario::executar(janela);
    delete janela;
    webFrame = nullptr;
    adicionando = false;
    // Reloads to show what was changed on the map, unless a logout closed it: there is then no
    // session to load from.
    if (!fechadaNoLogout)
        exibir();
}

void FrmCadAreaOnline::mostrarImportadas(const QList<stAreaImportacao>& importadas)
{
    areasMapa.clear();
    for (int r = 0; r < ui->listaAreas->rowCount(); ++r) {
        const frmCadAreaOnlineWebFrame::Areas a = areaDaLinha(r);
        const QTableWidgetItem* nome = ui->listaAreas->item(r, 1);
        // An unknown kind becomes -1, which matches no imported area.
        const qint32 tipo = a.tipo == kCircular ? CIRCULAR : a.tipo == kZpt ? AREA_ZPT : a.tipo == kPoligono ? AREA : -1;
        for (const stAreaImportacao& i : importadas) {
            // Imported areas are recognised by kind and name, as their ids in the reloaded list
            // are not known here. A circular "NORTE" does not bring in a polygon of that name. The
            // break keeps a row from being added twice when the import names it twice.
            if (i.tipo == tipo && nome && i.nome == nome->text()) {
                areasMapa << a;
                break;
            }
        }
    }
    emit autenticacaoAreaOnline(this);
}

void FrmCadAreaOnline::fecharJanelas()
{
    // The connection goes with the logout: no reply of a load is still to come.
    etapaCarga = 0;
    respostasVelhas = 0;
    // What waited for the end of a load (a copy to open, the areas just imported to show) was
    // the ended login's.
    nomeCopia.clear();
    idCopia = 0;
    areasImportadas.clear();
    contadorProgresso = 0;
    if (webFrame) {
        // Set before reject(): abrirMapa() continues once the modal run ends and must already see
        // it, or it would start a load after the logout.
        fechadaNoLogout = true;
        webFrame->reject();
    }
    aguarde->setPodeFechar(true);
    aguarde->fechar();
}

void FrmCadAreaOnline::incrementarProgresso()
{
    // Counts up to the maximum set by salvarAreas(); the last step of a load puts it back to 0.
    ++contadorProgresso;
    aguarde->setValor(contadorProgresso);
}

bool FrmCadAreaOnline::valoresIguais(const QList<double>& valores)
{
    // A list of fewer than two values has nothing to compare and counts as not equal: {5} gives
    // false, {5, 5, 5} true. The comparison is exact, and a NaN makes the result false.
    if (valores.size() < 2)
        return false;
    for (int i = 1; i < valores.size(); ++i)
        if (!(valores.at(i) == valores.at(i - 1)))
            return false;
    return true;
}

// ---- relays -----------------------------------------------------------------------------------

void FrmCadAreaOnline::atualizarAreaZpt(uint32_t arezptoid, QString arezptnome, QString arezptdescricao,
                                        double arezptlatitude1, double arezptlongitude1, double arezptlatitude2,
                                        double arezptlongitude2, bool arezptregra)
{
    // The relays that save areas add this window as requester, which lets comandoNaoEnviado()
    // recognise a refusal as its own.
    emit inserirAtualizarAreaZpt(this, arezptoid, arezptnome, arezptdescricao, arezptlatitude1, arezptlongitude1,
                                 arezptlatitude2, arezptlongitude2, arezptregra);
}

void FrmCadAreaOnline::atualizarAreaComDescricao(uint32_t areoid, QString arenome, QString aredescricao,
                                                 QList<ponto> lstPontos, bool areregra)
{
    emit inserirAtualizarAreaComDescricao(this, areoid, arenome, aredescricao, lstPontos, areregra);
}

void FrmCadAreaOnline::atualizarAreaCircular(uint32_t arecoid, QString arecnome, QString arecdescricao,
                                             double areclatitude, double areclongitude, uint32_t raio, bool arecregra)
{
    emit inserirAtualizarAreaCircular(this, arecoid, arecnome, arecdescricao, areclatitude, areclongitude, raio,
                                      arecregra);
}

void FrmCadAreaOnline::gerarEvento(uint16_t comando, QVariantList lstDados)
{
    emit novoEvento(comando, lstDados);
}

// ---- import -----------------------------------------------------------------------------------

void FrmCadAreaOnline::on_btnImportarArea_clicked()
{
    auto* modelo = new frmImpAreaModelo(nullptr);
    connect(modelo, &frmImpAreaModelo::novoEvento, this, &FrmCadAreaOnline::gerarEvento);
    const bool aceito = InterfaceUsuario::executar(modelo) == QDialog::Accepted;
    // The path has to be fetched before the dialog is deleted.
    const QString caminho = modelo->getArquivo();
    delete modelo;
    if (!aceito || caminho.isEmpty() || !QFileInfo::exists(caminho))
        return;
    QFile arquivo(caminho);
    // A file that cannot be read ends the import without a word.
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    // The size rule applies to what was read: the file may change after it was chosen.
    const QByteArray conteudo = arquivo.read(importacaoAreas::TAMANHO_MAXIMO + 1);
    arquivo.close();
    if (conteudo.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), tr("O arquivo selecionado é vazio!"));
        return;
    }
    if (conteudo.size() > importacaoAreas::TAMANHO_MAXIMO) {
        InterfaceUsuario::critica(this, windowTitle(),
                                  tr("O arquivo selecionado excede o tamanho máximo de \"%1\" bytes!")
                                      .arg(importacaoAreas::TAMANHO_MAXIMO));
        return;
    }
    lerArquivoImportacao(caminho, conteudo);
}

void FrmCadAreaOnline::lerArquivoImportacao(const QString& arquivo, const QByteArray& conteudo)
{
    listaImportacao = importacaoAreas::ler(conteudo);
    // True means there are inconsistencies to show. The dialog works on listaImportacao through a
    // pointer and saves through its signal; a list without any is saved directly.
    if (validarAreasImportacao(listaImportacao)) {
        auto* dialogo = new frmImpAreaInconsistencias(nullptr, conf, &listaImportacao, arquivo);
        connect(dialogo, &frmImpAreaInconsistencias::salvarAreas, this, &FrmCadAreaOnline::salvarAreas);
        InterfaceUsuario::executar(dialogo);
        delete dialogo;
    } else {
        salvarAreas(listaImportacao);
    }
}

bool FrmCadAreaOnline::validarAreasImportacao(QList<stAreaImportacao>& lista)
{
    // Supplies the names already in use for one kind, so a name taken by a circular area does not
    // count against a polygon. They come from the configuration, not from the lists this window
    // kept at its last load.
    return importacaoAreas::validar(lista, [this](qint32 tipo) {
        QSet<QString> nomes;
        if (tipo == AREA_ZPT) {
            for (const dadosAreaZpt& a : conf->getAreasZpt())
                nomes.insert(a.getNome());
        } else if (tipo == CIRCULAR) {
            for (const dadosAreaCircular& a : conf->getAreasCircular())
                nomes.insert(a.getNome());
        } else {
            const QList<QStringList> linhas = conf->getAreas();
            for (int i = 1; i < linhas.size(); ++i)
                nomes.insert(linhas.at(i).value(1));
        }
        return nomes;
    });
}

void FrmCadAreaOnline::salvarAreas(QList<stAreaImportacao>& lArea)
{
    // lArea may be listaImportacao itself, which is emptied below.
    const QList<stAreaImportacao> linhas = lArea;
    aguarde->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    aguarde->abrirSemBloquear();
    aguarde->setBarraVisivel(true);
    aguarde->setValor(0);
    aguarde->setMaximo(linhas.size());
    recusadasImportacao.clear();
    QList<stAreaImportacao> enviadas;
    for (const stAreaImportacao& a : linhas) {
        const QString nome = importacaoAreas::semAspas(a.nome);
        const QString descricao = importacaoAreas::semAspas(a.descricao);
        double lat = 0;
        double lon = 0;
        if (a.tipo == CIRCULAR) {
            importacaoAreas::coordenada(a.coordenadas.value(0), &lat, &lon);
            atualizarAreaCircular(a.id, nome, descricao, lat, lon, a.raio, false);
        } else if (a.tipo == AREA_ZPT) {
            double lat2 = 0;
            double lon2 = 0;
            importacaoAreas::coordenada(a.coordenadas.value(0), &lat, &lon);
            importacaoAreas::coordenada(a.coordenadas.value(1), &lat2, &lon2);
            atualizarAreaZpt(a.id, nome, descricao, lat, lon, lat2, lon2, false);
        } else if (a.tipo == AREA) {
            QList<ponto> pontos;
            for (const QString& c : a.coordenadas) {
                importacaoAreas::coordenada(c, &lat, &lon);
                // ponto takes the longitude first, the reverse of the order in which coordenada()
                // returns the pair.
                pontos << ponto(lon, lat);
            }
            // A polygon too large for one frame takes no ticket: its name waits for the refusal.
            const int antes = conf->quantidadeComandos();
            atualizarAreaComDescricao(a.id, nome, descricao, pontos, false);
            // An unchanged command count shows that the polygon was not queued. Names are appended
            // in sending order, and comandoNaoEnviado() takes them from the front.
            if (conf->quantidadeComandos() == antes)
                recusadasImportacao << nome;
        } else {
            continue;
        }
        stAreaImportacao copia = a;
        // The name is kept as it was sent, without quotes, because mostrarImportadas() compares it
        // with the names in the reloaded table.
        copia.nome = nome;
        enviadas << copia;
    }
    // Must be set before exibir(), whose last step offers to show these areas on the map.
    areasImportadas = enviadas;
    listaImportacao.clear();
    exibir();
}

void FrmCadAreaOnline::comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, QString erro)
{
    if (solicitante != this)
        return;
    // Refusals of command 416 use up the waiting names in order: if A and B were too large, the
    // first message names A and the second B. Other refusals show just the error text.
    const QString nome = nrComando == 416 && !recusadasImportacao.isEmpty() ? recusadasImportacao.takeFirst() : QString();
    QPointer<FrmCadAreaOnline> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, nome, erro] {
        if (!eu)
            return;
        InterfaceUsuario::critica(eu, eu->windowTitle(),
                                  nome.isEmpty() ? erro : tr("A área \"%1\" não foi enviada. %2").arg(nome, erro));
    });
}

// ---- copy of an area --------------------------------------------------------------------------

QString FrmCadAreaOnline::nomeArea(const frmCadAreaOnlineWebFrame::Areas& area) const
{
    // The id is searched only among areas of its own kind, in the lists kept from the last load.
    // An area not found gives an empty name.
    if (area.tipo == kZpt) {
        for (const dadosAreaZpt& a : areasZpt)
            if (a.getId() == area.id)
                return a.getNome();
    } else if (area.tipo == kCircular) {
        for (const dadosAreaCircular& a : areasCirculares)
            if (a.getId() == area.id)
                return a.getNome();
    } else if (area.tipo == kPoligono) {
        for (int i = 1; i < linhasAreas.size(); ++i)
            if (linhasAreas.at(i).value(0).toUInt() == area.id)
                return linhasAreas.at(i).value(1);
    }
    return QString();
}

void FrmCadAreaOnline::on_btnCopiar_clicked()
{
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) {
        InterfaceUsuario::aviso(this, windowTitle(), tr("Necessário selecionar pelo menos uma área."));
        return;
    }
    if (linhas.size() > 1) {
        InterfaceUsuario::aviso(this, windowTitle(), tr("Para copiar é necessário selecionar apenas uma área."));
        return;
    }
    const frmCadAreaOnlineWebFrame::Areas area = areaDaLinha(linhas.first());
    QString nome = nomeArea(area);
    QSet<QString> nomes;
    // Collects the names of all kinds, including rows hidden by the filter, so the copy's name is
    // new to the whole table.
    for (int r = 0; r < ui->listaAreas->rowCount(); ++r)
        if (const QTableWidgetItem* item = ui->listaAreas->item(r, 1))
            nomes.insert(item->text());
    // The dialog keeps a pointer to nome and writes the chosen name there, so the variable must
    // live until the run below has ended.
    frmJaEmbarcada->carregar(area, nome, nomes);
    if (InterfaceUsuario::executar(frmJaEmbarcada) != QDialog::Accepted)
        return;
    // Set before the copy is sent, because criaCopiaArea() starts the load whose last step looks
    // for this name.
    nomeCopia = nome;
    if (area.tipo == kCircular) {
        criaCopiaArea(nome, area.id, CIRCULAR);
    } else if (area.tipo == kZpt) {
        criaCopiaArea(nome, area.id, AREA_ZPT);
    } else if (area.tipo == kPoligono) {
        // The copy goes on when this area's vertices arrive.
        idCopia = area.id;
        emit getPontosArea(this, area.id);
    } else {
        nomeCopia.clear();
    }
}

void FrmCadAreaOnline::getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, QList<double> lstlatitudes,
                                       QList<double> lstlongitudes)
{
    // Other windows ask for vertices too: only the reply to this window's own request for the
    // area being copied completes the copy.
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_PONTOS_AREA))
        return;
    latitudes = lstlatitudes;
    longitudes = lstlongitudes;
    // A reply for another polygon, or one that arrives after the copy was dropped, only refreshes
    // the stored vertices.
    if (!nomeCopia.isEmpty() && idCopia != 0 && areoid == idCopia) {
        // Reset first, so a second reply for the same area does not create a second copy.
        idCopia = 0;
        criaCopiaArea(nomeCopia, areoid, AREA);
    }
}

void FrmCadAreaOnline::criaCopiaArea(QString areaNome, uint32_t idArea, eTipoArea tipo)
{
    switch (tipo) {
    case AREA_ZPT:
        for (const dadosAreaZpt& a : areasZpt) {
            if (a.getId() == idArea) {
                // Id 0 asks for a new area. The last argument is false for all three kinds, so a
                // copy never takes over the traffic-direction rule.
                atualizarAreaZpt(0, areaNome, a.getDescricao(), a.getLatitude1(), a.getLongitude1(), a.getLatitude2(),
                                 a.getLongitude2(), false);
                break;
            }
        }
        break;
    case CIRCULAR:
        for (const dadosAreaCircular& a : areasCirculares) {
            if (a.getId() == idArea) {
                // A radius of 150.9 is sent as 150. Zero, negative values, NaN and values from
                // 4294967296 up are sent as 0.
                const double raio = a.getRaio();
                // Truncated toward zero; a radius outside the 32-bit range cannot be sent as it is.
                const uint32_t metros = raio > 0 && raio < 4294967296.0 ? uint32_t(raio) : 0;
                atualizarAreaCircular(0, areaNome, a.getDescricao(), a.getLatitude(), a.getLongitude(), metros, false);
                break;
            }
        }
        break;
    case AREA:
        for (int i = 1; i < linhasAreas.size(); ++i) {
            if (linhasAreas.at(i).value(0).toUInt() != idArea)
                continue;
            // Latitudes and longitudes pair up by position; if their counts differ, no polygon is
            // sent.
            if (latitudes.size() == longitudes.size()) {
                QList<ponto> vertices;
                for (int k = 0; k < latitudes.size(); ++k)
                    vertices << ponto(longitudes.at(k), latitudes.at(k));
                atualizarAreaComDescricao(0, areaNome, QString(), vertices, false);
            }
            break;
        }
        break;
    }
    // Runs even if nothing was sent; abrirCopia() then finds no row with the name and just forgets
    // it.
    exibir();
}

void FrmCadAreaOnline::abrirCopia()
{
    for (int r = 0; r < ui->listaAreas->rowCount(); ++r) {
        const QTableWidgetItem* nome = ui->listaAreas->item(r, 1);
        // The copy was sent with id 0, so its name is the only way to find its row.
        if (nome && nome->text() == nomeCopia) {
            areasMapa = {areaDaLinha(r)};
            emit autenticacaoAreaOnline(this);
            break;
        }
    }
    // Forgotten whether or not the row was found; otherwise each later load would try to open the
    // copy again.
    nomeCopia.clear();
    idCopia = 0;
}

void FrmCadAreaOnline::changeEvent(QEvent* evento)
{
    // Retranslates the form's own texts; rule texts already in the table keep the former language
    // until the next load.
    if (evento->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(evento);
}

#include "moc_frmcadareaonline.cpp"
