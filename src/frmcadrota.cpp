/*
 * Lists the routes held in cliConf and turns the user's choices into signals for the map and the
 * server, using sListaMapa for the list and filter. Showing the window requests the routes, and an
 * accepted reply or a cliConf signal rebuilds the rows. Opening a route for editing and for
 * viewing share one path that differs by a flag. Import has two paths over the same file reader:
 * one plots a single route's points, the other asks for a radius and sends every route found as
 * its own request.
 */
#include "frmcadrota.h"

#include "cliconf.h"
#include "importacaorotas.h"
#include "interfaceusuario.h"
#include "pastasprograma.h"
#include "sdebug.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

namespace {

// The texts the shared base shows in this window's context.
[[maybe_unused]] const char* const kTextosBase[] = {QT_TRANSLATE_NOOP("frmCadRota", "Permissão negada!"),
                                                    QT_TRANSLATE_NOOP("frmCadRota", "Filtro:")};

// The values are positional and must follow the field order of descricaoLista. SingleSelection
// goes with abrirRota and excluir, which act on the list's current item and not on a set of
// selected rows.
const sListaMapa::descricaoLista kDescricao = {
    "frmCadRota",
    0x100,
    QT_TRANSLATE_NOOP("frmCadRota", "Restrição"),
    &cliConf::limparRotas,
    true,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    true,
    false,
    QT_TRANSLATE_NOOP("frmCadRota", "Tem certeza que deseja excluir esta rota?"),
    QAbstractItemView::SingleSelection,
};

} // namespace

frmCadRota::frmCadRota(QWidget* parent, cliConf* conf)
    : sListaMapa(parent, conf, kDescricao), nomeClasse(QStringLiteral("frmCadRota"))
{
    SLOG("frmCadRota::frmCadRota", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Rotas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_rota.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The connections below rely on this order: 0 to 5 are the list's buttons and 6 and 7 the two
    // imports. A new button in the middle would move the later ones to the wrong slots.
    const QList<QPushButton*> b = construir(tr("Lista de rotas:"), {{tr("&Adicionar"), "adicionar.png"},
                                                                    {tr("&Editar"), "editar.png"},
                                                                    {tr("Exi&bir no mapa"), "mapa_exibir.png"},
                                                                    {tr("&Remover rotas do mapa"), "mapa_remover.png"},
                                                                    {tr("E&xcluir"), "excluir.png"},
                                                                    {tr("&Fechar"), "fechar.png"},
                                                                    {tr("&Importar e plotar..."), nullptr},
                                                                    {tr("&Importar várias..."), nullptr}});
    connect(b.at(0), &QPushButton::clicked, this, &frmCadRota::adicionar);
    connect(b.at(1), &QPushButton::clicked, this, &frmCadRota::editar);
    connect(b.at(2), &QPushButton::clicked, this, &frmCadRota::exibir);
    connect(b.at(3), &QPushButton::clicked, this, &frmCadRota::remover);
    connect(b.at(4), &QPushButton::clicked, this, &frmCadRota::excluir);
    connect(b.at(5), &QPushButton::clicked, this, &QDialog::reject);
    connect(b.at(6), &QPushButton::clicked, this, &frmCadRota::importar);
    connect(b.at(7), &QPushButton::clicked, this, &frmCadRota::importarVarias);
    connect(filtro(), &QLineEdit::textChanged, this, &frmCadRota::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &frmCadRota::janela_finished);
    // This path refills the list whenever cliConf announces its routes, without the ticket check
    // of getRotasOk.
    connect(conf, &cliConf::carregaRotas, this, &frmCadRota::carregaRotas);
}

void frmCadRota::show()
{
    // The window passes itself as requester. QWidget::show is not virtual, so a call through a
    // base pointer would skip this request.
    mostrarLista([this] { emit getRotas(this); });
}

void frmCadRota::getRotasOk(uint16_t ticket)
{
    SLOG("frmCadRota::getRotasOk", SDebug::ENTRADA, " %s\n", "getRotasOk()");
    // A reply that the base does not accept as this window's own leaves the list as it is.
    if (!respostaPropria(ticket))
        return;
    SLOG("frmCadRota::getRotasOk", SDebug::ENTRADA, " %s\n", "continuando");
    carregaRotas();
}

void frmCadRota::limpar()
{
    esvaziar();
}

void frmCadRota::carregaRotas()
{
    SLOG("frmCadRota::carregaRotas", SDebug::ENTRADA, " %s\n", "carregaRotas()");
    // Columns: rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin; the first
    // row names them.
    const QList<QStringList> linhas = conf->getRotas();
    QStringList textos;
    QVector<uint32_t> ids;
    // Starts at 1 to skip the row of column names; an empty result or one with only that row gives
    // an empty list. A row "7, Norte, 200, 3, 12, ana" becomes "ana: Norte Raio: 200 metros" with
    // id 7. value() yields an empty text for a missing column, so a short row does not read out of
    // bounds, and an id that is not a number becomes 0.
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        textos << tr("%1: %2 Raio: %3 metros").arg(l.value(5), l.value(1), l.value(2));
        ids << l.value(0).toUInt();
    }
    preencher(textos, ids);
}

void frmCadRota::adicionar()
{
    SLOG("frmCadRota::adicionar", SDebug::ENTRADA, " %s\n", "adicionar()");
    // hide() does not emit finished, so janela_finished does not run and the filter text stays,
    // unlike when the window is closed.
    hide();
    emit adicionarRota();
}

// Common path of editar and exibir: the flag goes along with the request, so the receiver can tell
// the two apart. Without a current row nothing happens and the window stays open.
void frmCadRota::abrirRota(bool editar)
{
    const QListWidgetItem* item = lista()->currentItem();
    if (!item)
        return;
    hide();
    // The points kept in cliConf are dropped before the new ones are requested, so those of the
    // route opened earlier are not still there when the reply arrives.
    conf->limparPontosRota();
    emit getPontosRota(this, idDe(item), editar);
}

void frmCadRota::editar()
{
    SLOG("frmCadRota::editar", SDebug::ENTRADA, " %s\n", "editar()");
    abrirRota(true);
}

void frmCadRota::exibir()
{
    SLOG("frmCadRota::exibir", SDebug::ENTRADA, " %s\n", "exibir()");
    abrirRota(false);
}

void frmCadRota::remover()
{
    // Needs no selected row: the signal carries no id, as it concerns the route drawn on the map.
    hide();
    emit removerRota();
}

void frmCadRota::excluir()
{
    QListWidgetItem* item = lista()->currentItem();
    if (!item || !confirmarExclusao())
        return;
    // The id is read from the item, so the signal has to go out before the delete below. The
    // destructor of a QListWidgetItem also takes it out of its list.
    emit excluirRota(this, idDe(item));
    // Out of the list at once; the cached row stays until the next reload.
    delete item;
}

void frmCadRota::edtFiltro_textChanged(QString arg1)
{
    filtrar(arg1);
}

void frmCadRota::janela_finished(int resultado)
{
    Q_UNUSED(resultado);
    // Emptying the field fires textChanged, which brings back the rows hidden by the filter before
    // the next show.
    filtro()->clear();
}

// ---- import --------------------------------------------------------------------------------

bool frmCadRota::lerArquivo(QStringList* linhas)
{
    const QString caminho = InterfaceUsuario::atual().arquivoParaAbrir(this, tr("Escolha o arquivo"),
                                                                        pastasPrograma::documentos(),
                                                                        QString());
    // An empty path means the user cancelled, which is no error and gets no message.
    if (caminho.isEmpty())
        return false;
    QFile arquivo(caminho);
    // A file that cannot be read counts as empty.
    if (arquivo.exists() && arquivo.open(QIODevice::ReadOnly))
        *linhas = importacaoRotas::linhas(arquivo.readAll());
    // Callers pass an empty list, so a failed open leaves it empty and ends here too. At least two
    // lines are required: a file with one line is refused, one with two goes on to the route
    // reader.
    if (!arquivo.exists() || linhas->size() < 2) {
        InterfaceUsuario::critica(this, tr("Arquivo"), tr("Erro no arquivo!"));
        return false;
    }
    return true;
}

void frmCadRota::importar()
{
    SLOG("frmCadRota::importar", SDebug::ENTRADA, " %s\n", "importar()");
    QStringList linhas;
    if (!lerArquivo(&linhas))
        return;
    QList<double> latitudes, longitudes;
    const cliConf* c = conf;
    // The reader gets the coordinate conversion as a function, so it does not need to know
    // cliConf. Copying the pointer to a const local lets the lambda capture just that, and limits
    // it to const methods.
    importacaoRotas::lerRotaUnica(
        linhas, [c](double la, double lo, double& las, double& los) { c->converterWgs84Sad69(la, lo, las, los); },
        &latitudes, &longitudes);
    // Hidden only once the file has been read, so a cancelled choice or a file error leaves the
    // window open.
    hide();
    emit criarRotaPontos(latitudes, longitudes);
}

// The dialog is a plain QDialog with no class of its own: its result tells whether Ok was pressed,
// and the radius is read from the spin box found by object name.
QDialog* frmCadRota::criarDialogoRaio()
{
    auto* d = new QDialog(this);
    d->setWindowTitle(tr("Raio das rotas"));
    auto* grade = new QGridLayout(d);
    auto* rotulo = new QLabel(tr("&Raio das rotas"), d);
    auto* raio = new QSpinBox(d);
    // importarVarias looks the field up by this exact name and uses the result without a null
    // check, so both places must change together.
    raio->setObjectName(QStringLiteral("spbRaio"));
    // The spin box keeps its value within 100 to 10000, so the later cast to unsigned never meets
    // a negative number.
    raio->setRange(100, 10000);
    raio->setValue(100);
    rotulo->setBuddy(raio);
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), d);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), d);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(raio, 0, 1);
    grade->addWidget(ok, 1, 0);
    grade->addWidget(cancelar, 1, 1);
    connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, d, &QDialog::reject);
    return d;
}

void frmCadRota::importarVarias()
{
    SLOG("frmCadRota::importarVarias", SDebug::ENTRADA, " %s\n", "importarVarias()");
    // The dialog has this window as parent, but unique_ptr deletes it on each way out of the
    // method, so repeated imports do not pile up dialogs. A deleted child removes itself from its
    // parent, so it is not deleted twice.
    const std::unique_ptr<QDialog> dialogo(criarDialogoRaio());
    if (InterfaceUsuario::executar(dialogo.get()) != QDialog::Accepted)
        return;
    // The radius is settled before the file is asked for, and this one value serves all routes of
    // the import.
    const uint32_t raio = uint32_t(dialogo->findChild<QSpinBox*>(QStringLiteral("spbRaio"))->value());
    QStringList linhas;
    if (!lerArquivo(&linhas))
        return;
    SLOG("frmCadRota::importarVarias", SDebug::ENTRADA, "Arquivo com linhas =%d\n", int(linhas.size()));
    const cliConf* c = conf;
    int semPontos = 0;
    const QList<importacaoRotas::rota> rotas = importacaoRotas::lerVariasRotas(
        linhas, [c](double la, double lo, double& las, double& los) { c->converterWgs84Sad69(la, lo, las, los); },
        raio, &semPontos);
    // A file with no complete line (a single-route file, say) sends nothing: it is told so.
    if (rotas.isEmpty()) {
        InterfaceUsuario::aviso(this, windowTitle(), tr("Nenhuma rota encontrada no arquivo!"));
        return;
    }
    // One request goes out per route. Nothing here waits for replies, so the closing message
    // speaks of data sent, not of routes stored.
    for (const importacaoRotas::rota& r : rotas) {
        SLOG("frmCadRota::importarVarias", SDebug::ENTRADA, " rota %s pontos %d\n", qPrintable(r.nome),
             int(r.pontos.size()));
        emit inserirRota(this, r.nome, raio, r.pontos, true);
    }
    QString texto = tr("Informações enviadas ao servidor!");
    // With 3 routes sent and 2 without points, a second line gives both numbers. The count is told
    // only if at least one route was sent, since an empty result has already returned above.
    if (semPontos > 0)
        texto += QLatin1Char('\n')
                 + tr("Rotas enviadas: %1. Rotas sem pontos, não enviadas: %2.").arg(rotas.size()).arg(semPontos);
    InterfaceUsuario::informacao(this, windowTitle(), texto);
}
