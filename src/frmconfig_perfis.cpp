// The settings dialog's access-profile tab: profiles with their allowed IPv4 addresses and
// their logins, kept by the server and changed only by the administrator's session.
#include "frmconfig.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frameiprestricao.h"
#include "interfaceusuario.h"
#include "qdtable.h"
#include "ui_dlgconfig.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each reply slot below hands its own one of these numbers to ehMinhaResposta and drops the reply
// when that returns false.
constexpr quint32 kPerfis = 372;
constexpr quint32 kIps = 373;
constexpr quint32 kLogins = 371;

// Widgets of the panel that the modes show and hide.
enum {
    // Powers of two, so one int holds a set of groups: P_NOME | P_IPS is 8 + 16 = 24.
    P_COMBO = 1,      // cbPerfil
    P_ESPACO = 2,     // widgetSpacer
    P_LOGINS = 4,     // lblLogin, tabelaLogins, frameVincular
    P_NOME = 8,       // labelNomePerfil, lineEditNomePerfil
    P_IPS = 16,       // ips_permitidos, scrollArea
    P_BOTAO_B = 32    // pushButtonB
};

// One panel mode: the button texts (null: unchanged), what it shows and hides, the combo's state
// (-1 unchanged), and what else it does.
struct modoPainel
{
    int modo;
    const char* textoA;
    const char* textoB;
    int mostrar;
    int ocultar;
    int comboHabilitado;
    bool limparNome;
    bool nomeDoPerfil;  // the current profile's name into the name field
    bool pedirPerfis;   // ask for the profile list, empty the logins table, combo on its first item
    bool sair;          // then mode 4 after an edit (2), mode 0 after a new profile (1)
};

// The panel rests in 0 (no profile chosen), 1 (creating), 2 (editing) and 4 (profile chosen).
// Modes 3 (saved) and 5 (cancelled) are only passed through on the way to 0 or 4. The texts are
// merely marked for translation here; textosDoModo translates them on use.
const modoPainel kModos[] = {
    {0, QT_TRANSLATE_NOOP("frmConfig", "Novo"), nullptr, P_COMBO | P_ESPACO, P_LOGINS | P_NOME | P_IPS | P_BOTAO_B, 1,
     true, false, true, false},
    {1, QT_TRANSLATE_NOOP("frmConfig", "Salvar"), QT_TRANSLATE_NOOP("frmConfig", "Cancelar"),
     P_NOME | P_IPS | P_COMBO | P_BOTAO_B | P_ESPACO, P_LOGINS, 0, false, false, false, false},
    {2, QT_TRANSLATE_NOOP("frmConfig", "Salvar"), QT_TRANSLATE_NOOP("frmConfig", "Cancelar"),
     P_NOME | P_IPS | P_COMBO | P_BOTAO_B | P_ESPACO, P_LOGINS, 0, false, true, false, false},
    {3, nullptr, nullptr, P_ESPACO | P_COMBO, P_NOME | P_IPS, 1, true, false, false, true},
    {4, QT_TRANSLATE_NOOP("frmConfig", "Excluir"), QT_TRANSLATE_NOOP("frmConfig", "Editar"), P_BOTAO_B | P_LOGINS,
     P_IPS | P_NOME | P_ESPACO, -1, false, false, false, false},
    {5, nullptr, nullptr, P_ESPACO | P_COMBO, P_NOME | P_IPS, 1, true, false, false, true},
};

// The search goes by the modo field, so the order of the rows does not matter. An unknown mode
// gives null, which the callers must test.
const modoPainel* modoDe(int modo)
{
    for (const modoPainel& m : kModos)
        if (m.modo == modo)
            return &m;
    return nullptr;
}

} // namespace

// conf is asked only once logged in, thanks to the short circuit.
bool frmConfig::perfisPermitidos() const
{
    return logado && conf->ehLoginAdministrador();
}

// A removed row leaves the layout at once although its widget is deleted later, so it is no longer
// listed here. Before the layout exists the list is empty.
QList<FrameIpRestricao*> frmConfig::linhasIp() const
{
    QList<FrameIpRestricao*> l;
    for (int i = 0; layoutIps && i < layoutIps->count(); ++i)
        if (auto* f = qobject_cast<FrameIpRestricao*>(layoutIps->itemAt(i)->widget()))
            l << f;
    return l;
}

// Has to run again after each tabelaLogins->clear(), which drops the header labels too. The hidden
// columns 0 and 3 still hold data: the login's id, and the value that marks a row to be selected
// on load.
void frmConfig::cabecalhosLogins()
{
    tabelaLogins->setColumnCount(4);
    tabelaLogins->setHorizontalHeaderLabels({tr("logoid"), tr("Login"), tr("Nome"), tr("peroid")});
    const int larguras[] = {10, 120, 260, 10};
    for (int c = 0; c < 4; ++c)
        tabelaLogins->setColumnWidth(c, larguras[c]);
    tabelaLogins->setColumnHidden(0, true);
    tabelaLogins->setColumnHidden(3, true);
}

// Saving an edit runs 2, 3, 4: the call for 3 finds 2 as the previous mode and calls itself with
// 4. Saving a new profile runs 1, 3, 0 in the same way. The nesting ends there because neither 0
// nor 4 has sair set.
void frmConfig::setModoPerfil(int modo)
{
    // Both fields must be set before textosDoModo and the sair step, which read them.
    modoPerfilAnterior = modoPerfil;
    modoPerfil = modo;
    const modoPainel* m = modoDe(modo);
    if (!m)
        return;
    if (m->nomeDoPerfil)
        ui->lineEditNomePerfil->setText(ui->cbPerfil->currentText());
    textosDoModo();
    auto grupo = [this](int bits) {
        QList<QWidget*> w;
        if (bits & P_COMBO)
            w << ui->cbPerfil;
        if (bits & P_ESPACO)
            w << ui->widgetSpacer;
        if (bits & P_LOGINS)
            w << ui->lblLogin << tabelaLogins << ui->frameVincular;
        if (bits & P_NOME)
            w << ui->labelNomePerfil << ui->lineEditNomePerfil;
        if (bits & P_IPS)
            w << ui->ips_permitidos << ui->scrollArea;
        if (bits & P_BOTAO_B)
            w << ui->pushButtonB;
        return w;
    };
    // A group named in neither mask keeps its state: mode 4 leaves the combo as it was, and modes
    // 3 and 5 do not touch the logins.
    for (QWidget* w : grupo(m->ocultar))
        w->hide();
    for (QWidget* w : grupo(m->mostrar))
        w->show();
    if (m->comboHabilitado >= 0)
        ui->cbPerfil->setEnabled(m->comboHabilitado == 1);
    if (m->limparNome)
        ui->lineEditNomePerfil->clear();
    if (m->pedirPerfis) {
        // setCurrentIndex does not emit activated, so on_cbPerfil_activated, which itself enters
        // mode 0, is not called back from here.
        ui->cbPerfil->setCurrentIndex(0);
        tabelaLogins->setRowCount(0);
        cabecalhosLogins();
        if (perfisPermitidos())
            emit getPerfilRestricao(this);
    }
    if (m->sair) {
        if (modoPerfilAnterior == 2)
            setModoPerfil(4);
        else if (modoPerfilAnterior == 1)
            setModoPerfil(0);
    }
}

void frmConfig::textosDoModo()
{
    // Modes 3 and 5 keep the texts of the mode they leave.
    const modoPainel* m = modoDe(modoPerfil);
    if (m && !m->textoA)
        m = modoDe(modoPerfilAnterior);
    if (!m || !m->textoA)
        return;
    ui->pushButtonA->setText(tr(m->textoA));
    if (m->textoB)
        ui->pushButtonB->setText(tr(m->textoB));
}

// The new row goes after the existing ones, whichever row's button was pressed.
FrameIpRestricao* frmConfig::adicionarIpRestricao()
{
    auto* linha = new FrameIpRestricao(frameIps);
    layoutIps->addWidget(linha);
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarIpRestricao(); });
    connect(linha, &FrameIpRestricao::removerIpRestricao, this, &frmConfig::removerIpRestricao);
    return linha;
}

// The indexOf test also ignores a second request for a row that has already left the layout but is
// still waiting for its deletion.
void frmConfig::removerIpRestricao(QWidget* w)
{
    // The last row stays.
    if (!w || layoutIps->count() <= 1 || layoutIps->indexOf(w) < 0)
        return;
    layoutIps->removeWidget(w);
    w->hide();
    // Its own "-" is still in its click.
    w->deleteLater();
}

// takeAt hands the layout item over to the caller, and deleting the item does not delete its
// widget, so each is disposed of separately. No row is left afterwards: novoPerfil adds an empty
// one, and getIpsRestricaoOk adds one per address received.
void frmConfig::limparIpsRestricao()
{
    for (int i = layoutIps->count() - 1; i >= 0; --i) {
        QLayoutItem* item = layoutIps->takeAt(i);
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

// Stops at the first bad row and puts the focus there, so one message is shown per attempt. With
// no rows at all, as after a reply without addresses, it adds an empty one to type in and still
// returns false.
bool frmConfig::validarIpsRestricao()
{
    const QList<FrameIpRestricao*> linhas = linhasIp();
    if (linhas.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Necessário Preencher Campos Obrigatórios."));
        adicionarIpRestricao();
        return false;
    }
    for (FrameIpRestricao* l : linhas) {
        if (l->texto().isEmpty()) {
            InterfaceUsuario::critica(this, tr("Erro"), tr("Necessário Preencher Campos Obrigatórios."));
            l->ledtIp->setFocus();
            return false;
        }
        if (!l->isValido()) {
            InterfaceUsuario::critica(this, tr("Erro"), tr("IP inválido."));
            l->ledtIp->setFocus();
            return false;
        }
    }
    return true;
}

QList<QString> frmConfig::listarIpsPreenchidos() const
{
    QList<QString> l;
    for (FrameIpRestricao* f : linhasIp())
        if (!f->texto().isEmpty())
            l << f->texto();
    return l;
}

// A selected row yields an item for each selected column; taking only column 1 counts the row
// once. The id itself is read from hidden column 0.
QList<uint32_t> frmConfig::listarLoginsSelecionados() const
{
    QList<uint32_t> l;
    for (QTableWidgetItem* item : tabelaLogins->selectedItems())
        if (item->column() == 1)
            if (QTableWidgetItem* id = tabelaLogins->item(item->row(), 0))
                l << id->text().toUInt();
    return l;
}

// clear() removes the headers along with the items, hence the call to cabecalhosLogins at the end.
// A short line gives empty cells, since value() returns an empty string past its end. A row whose
// fourth field is not 0 starts selected: "5" selects it, "0" or an empty text does not.
void frmConfig::carregarLoginsRestricao(const QList<QStringList>& linhas)
{
    tabelaLogins->clear();
    tabelaLogins->clearSelection();
    tabelaLogins->setRowCount(linhas.size());
    for (int r = 0; r < linhas.size(); ++r) {
        const QStringList& l = linhas.at(r);
        for (int c = 0; c < 4; ++c)
            tabelaLogins->setItem(r, c, new QTableWidgetItem(l.value(c)));
        if (l.value(3).toInt() != 0)
            tabelaLogins->selectRow(r);
    }
    cabecalhosLogins();
}

// The cast restores numbers above 32767: 40000 arrives as -25536 in the signed parameter and
// becomes 40000 again.
void frmConfig::getPerfilRestricaoOk(int16_t nrComando, QList<QStringList> lstPerfilIp)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, quint16(nrComando), kPerfis))
        return;
    ui->cbPerfil->clear();
    // This item carries no id and takes index 0, which on_cbPerfil_activated treats as no profile.
    // Each profile's id goes into its item's data, where the later requests find it.
    ui->cbPerfil->addItem(tr("Selecione..."));
    for (const QStringList& l : lstPerfilIp)
        ui->cbPerfil->addItem(l.value(1), l.value(0));
}

void frmConfig::getIpsRestricaoOk(int16_t nrComando, QList<QStringList> lstIpsRestricao)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, quint16(nrComando), kIps))
        return;
    limparIpsRestricao();
    for (const QStringList& l : lstIpsRestricao)
        adicionarIpRestricao()->setTexto(l.value(1));
}

void frmConfig::getLoginsRestricaoOk(int16_t nrComando, QList<QStringList> lstLoginsRestricao)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, quint16(nrComando), kLogins))
        return;
    carregarLoginsRestricao(lstLoginsRestricao);
}

// Does what button A's text says in the current mode: new in 0, save in 1 and 2, delete in 4.
void frmConfig::novoPerfil()
{
    if (!perfisPermitidos())
        return;
    if (modoPerfil == 0) {
        limparIpsRestricao();
        adicionarIpRestricao();
        setModoPerfil(1);
        return;
    }
    if (modoPerfil == 1 || modoPerfil == 2) {
        const QString nome = ui->lineEditNomePerfil->text();
        // Only a new name is compared, because an edited profile would match its own entry. Case
        // is ignored, so "Portaria" is refused when "PORTARIA" exists.
        if (modoPerfil == 1)
            for (int i = 0; i < ui->cbPerfil->count(); ++i)
                if (ui->cbPerfil->itemText(i).toUpper() == nome.toUpper()) {
                    InterfaceUsuario::critica(this, tr("Erro"), tr("Já existe um perfil com o mesmo nome."));
                    ui->lineEditNomePerfil->setFocus();
                    return;
                }
        if (nome.trimmed().isEmpty()) {
            InterfaceUsuario::critica(this, tr("Erro"), tr("Necessário Preencher Campos Obrigatórios."));
            ui->lineEditNomePerfil->setFocus();
            return;
        }
        if (!validarIpsRestricao())
            return;
        // The emit comes before the mode change, which clears the name field and, after a new
        // profile, moves the combo to its first item. Mode 0 then asks for the list again; an edit
        // does not, so this renamed item is what the combo goes on showing.
        ui->cbPerfil->setItemText(ui->cbPerfil->currentIndex(), nome);
        emit insertUpdatePerfilRestracaoIP(this, apoioJanelas::idDoItem(ui->cbPerfil), nome, listarIpsPreenchidos());
        setModoPerfil(3);
        return;
    }
    if (modoPerfil == 4) {
        const QString texto = tr("Tem certeza que deseja excluir este Perfil? ") + QLatin1Char('\n') +
                              tr("Todos os possíveis logins vinculados serão removidos deste Perfil.");
        // The result is the button's index: 1 is "Sim", and anything else leaves the profile
        // alone.
        if (InterfaceUsuario::perguntaBotoes(this, windowTitle(), texto, {tr("&Não"), tr("&Sim")}, 0, 0) != 1)
            return;
        // The id must be read before mode 0 puts the combo back on its first item. The list is
        // then requested after the removal.
        emit removePerfilRestricao(this, apoioJanelas::idDoItem(ui->cbPerfil));
        setModoPerfil(0);
    }
}

// Button B's side: "Editar" in mode 4, "Cancelar" in 1 and 2. Cancelling goes through mode 5, back
// to 4 from an edit or to 0 from a new profile.
void frmConfig::editarPerfil()
{
    if (modoPerfil == 4)
        setModoPerfil(2);
    else if (modoPerfil == 1 || modoPerfil == 2)
        setModoPerfil(5);
}

void frmConfig::on_cbPerfil_activated(int index)
{
    if (index <= 0) {
        setModoPerfil(0);
        return;
    }
    if (!perfisPermitidos())
        return;
    // The panel enters mode 4 without waiting for the two replies, which fill the address rows and
    // the logins table when they arrive.
    const uint32_t id = apoioJanelas::idDoDado(ui->cbPerfil->itemData(index));
    emit getIpsRestricao(this, id);
    emit getLoginsRestricao(this, id);
    setModoPerfil(4);
}

void frmConfig::on_btnVincular_clicked()
{
    if (!perfisPermitidos() || !validarIpsRestricao())
        return;
    // The list is the whole selection at this moment, not a difference from the loaded one; with
    // nothing selected it is empty.
    emit setLoginsRestricao(this, apoioJanelas::idDoItem(ui->cbPerfil), listarLoginsSelecionados());
}
