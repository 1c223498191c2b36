// The route-sheet window: construction, opening, the loading chain, layouts and group pages.

#include "frmrotogramafalado.h"
#include "ui_dlgrotogramafalado.h"

#include "cliconf.h"
#include "embarqueaguarde.h"

#include <QListWidget>
#include <QTimer>

frmRotogramaFalado::frmRotogramaFalado(QWidget* parent, cliConf* c)
    : QDialog(parent), ui(new Ui::dlgRotogramaFalado), conf(c), aguarde(nullptr), temporizadorCarga(nullptr)
{
    ui->setupUi(this);
    aguarde = new EmbarqueAguarde(this);
    temporizadorCarga = new QTimer(this);
    temporizadorCarga->setSingleShot(true);
}

frmRotogramaFalado::~frmRotogramaFalado()
{
    delete ui;
}

void frmRotogramaFalado::montarCandidatos(cliConf*, MapPontoArea* pontos, MapPontoArea* areas)
{
    pontos->clear();
    areas->clear();
}

void frmRotogramaFalado::exibir() {}
void frmRotogramaFalado::ackGetRotogramas(MapIntStr&) {}
void frmRotogramaFalado::ackGetMensagensRotogramas(MapIntStr&, MapIntStr&) {}
void frmRotogramaFalado::ackGetGruposRotograma(GruposRotograma&) {}
void frmRotogramaFalado::getPontosReferenciaOk(uint16_t) {}
void frmRotogramaFalado::getAreasZptOk(uint16_t) {}
void frmRotogramaFalado::getAreasOk(uint16_t) {}
void frmRotogramaFalado::getAreaCircularOk(uint16_t) {}
void frmRotogramaFalado::getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>&) {}
void frmRotogramaFalado::iuLayoutRotogramaOk(uint32_t, QString) {}
void frmRotogramaFalado::comandoRecusado(uint16_t, uint16_t, QString) {}
void frmRotogramaFalado::comandoNaoEnviado(QObject*, uint16_t, QString) {}
void frmRotogramaFalado::updateDadosDeRotograma() {}
void frmRotogramaFalado::on_lstwLayouts_currentItemChanged(QListWidgetItem*, QListWidgetItem*) {}
void frmRotogramaFalado::on_btnPesquisar_clicked() {}
void frmRotogramaFalado::on_btnLimpar_clicked() {}
void frmRotogramaFalado::on_btnNovoLayout_clicked() {}
void frmRotogramaFalado::on_btnRenomearLayout_clicked() {}
void frmRotogramaFalado::on_btnExcluirLayout_clicked() {}
void frmRotogramaFalado::removerPaginas() {}
QListWidget* frmRotogramaFalado::criarPagina()
{
    auto* pagina = new QListWidget(ui->tbGrupos);
    return pagina;
}
void frmRotogramaFalado::preencherLayouts() {}
uint32_t frmRotogramaFalado::layoutAtual() const
{
    return 0;
}
bool frmRotogramaFalado::layoutJaCadastrado(const QString&, const QString&)
{
    return false;
}
void frmRotogramaFalado::fecharAguarde() {}
void frmRotogramaFalado::encerrarCarga() {}
