#include "frmmsgpopup.h"
#include "ui_frmmsgpopup.h"

#include "frmrotogramafalado.h"
#include "sdebug.h"

frmMsgPopup::frmMsgPopup(QWidget* parent, int32_t totalGrupos) : QDialog(parent), ui(new Ui::frmMsgPopup)
{
    SLOG("frmMsgPopup::frmMsgPopup", SDebug::ENTRADA, "total de grupos %d\n", int(totalGrupos));
    const QString aviso = textoAviso(totalGrupos);
    ui->setupUi(this);
    ui->pltAviso->insertPlainText(aviso);

    // Only the route-sheet window holds the two lists; any other parent shows them empty.
    if (const auto* janela = qobject_cast<const frmRotogramaFalado*>(parent)) {
        // The lists sort their items themselves; an entry given twice is shown twice.
        ui->lstwGrupos->addItems(janela->gruposNaoEmbarcados);
        ui->lstwVeiculos->addItems(janela->veiculosIncompativeis);
    }
}

frmMsgPopup::~frmMsgPopup() { delete ui; }

QString frmMsgPopup::textoAviso(int32_t totalGrupos)
{
    if (totalGrupos == 1)
        return tr("O grupo não foi embarcado nos veículos listados porque suas configurações que não são "
                  "compatíveis com os equipamentos instalados.");
    return tr("O layout possui no total") + QString::asprintf(" %d ", int(totalGrupos)) +
           tr("grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas "
              "configurações não são compatíveis com os equipamentos instalados.");
}

void frmMsgPopup::on_btnFechar_clicked()
{
    // The form connects the button to reject() as well, which has normally closed it already.
    if (isVisible())
        reject();
}
