/*
 * Edits RB72 layouts as a tree of macros, one macro on screen at a time. Choosing a layout
 * requests its detail; the reply fills the list of roots, whose selection loads a root. The F keys
 * then assign macros and the go-to keys descend into them. Entries are read and written through
 * m_conf, and the form holds the shown macro's fields, which salvarMacro stores before a go-to key
 * or another root replaces them. lttdoid, mttdoidatual and lstmttd hold the layout, the shown
 * macro and the way back. A save emits insLayoutRb72 and its reply reloads the list.
 */
#include "frmcadlayoutmacrorb72.h"
#include "ui_dlgCadLayoutMacroRb72.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosveiculo.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QVBoxLayout>

namespace
{
constexpr quint64 kDireito = 0x2000;
// Command numbers of the four replies handled here; each Ok slot checks its ticket against its own
// before touching the form.
constexpr quint32 kListar = 138;
constexpr quint32 kDetalhe = 139;
constexpr quint32 kSalvar = 136;
constexpr quint32 kMotoristas = 222;
// A vehicle with this accessory needs a driver on board before a layout may be boarded.
constexpr quint16 kAcessorioMotorista = 224;
constexpr quint8 kProprio = 255;   // a macro's own entry
constexpr int kRaiz = 11;          // escolherMacro: a hidden root instead of a key
constexpr int kIr = 10;            // teclas: the go-to key under Fn is 10 + n
// Kinds of entry: kMenu for keys and for the own entry of a macro behind a key, kPrincipal for the
// main root, kOculta for a hidden root.
constexpr quint8 kMenu = 0, kPrincipal = 1, kOculta = 2;
const QString kNomePrincipal = QStringLiteral("Principal");

// Texts of keys come from the cache (names the server keeps): shown as they are, "&" included.
QString comoTexto(const QString& nome)
{
    // Qt takes a single ampersand in a button text as a mnemonic mark, so "A&B" is stored on the
    // key as "A&&B" to be drawn unchanged.
    return QString(nome).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The text a key shows, without its mnemonic marks.
QString textoDe(const QPushButton* b)
{
    // Doubled ampersands are parked as character 1 before the single ones are removed, otherwise
    // both kinds would vanish. "F&1" becomes "F1" and "A&&B" becomes "A&B", which undoes
    // comoTexto.
    QString t = b->text();
    t.replace(QStringLiteral("&&"), QString(QChar(1)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(1), QLatin1Char('&'));
    return t;
}

quint32 numero(const QVariant& v)
{
    return apoioJanelas::idDoDado(v);
}
} // namespace

frmCadLayoutMacroRb72::frmCadLayoutMacroRb72(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgCadLayoutMacroRb72), m_classe(QStringLiteral("frmCadLayoutMacroRb72")),
      m_conf(conf)
{
    // Also connects the methods named on_, widget, signal by those names, so renaming a widget or
    // such a method silently breaks the link.
    ui->setupUi(this);
    setWindowTitle(tr("Cadastro de Layout de Macro RB72"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_macro.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Indexes 0 to 9 are the F keys and 10 to 16 the go-to keys of the first seven, so key n and
    // its go-to key are n and kIr + n. The other methods count on this order.
    teclas = {ui->btnF0, ui->btnF1, ui->btnF2, ui->btnF3, ui->btnF4, ui->btnF5, ui->btnF6, ui->btnF7,
              ui->btnF8, ui->btnF9, ui->btnIr0, ui->btnIr1, ui->btnIr2, ui->btnIr3, ui->btnIr4, ui->btnIr5,
              ui->btnIr6};
    ui->btnLimparMacro->setEnabled(false);
    ui->btnBack->setEnabled(false);
    // Macro names are data: plain text keeps one that looks like markup from being rendered as
    // such.
    ui->lblNomeMacroAtual->setTextFormat(Qt::PlainText);
    ui->txtMacroFinal->setFont(QFont(QStringLiteral("Courier"), 10));
    posIr = 0;
    mttdoidIr = 0;
    naoSalvarRaiz = false;
    configurarValidadores();
    SLOG("frmCadLayoutMacroRb72::frmCadLayoutMacroRb72", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmCadLayoutMacroRb72::~frmCadLayoutMacroRb72()
{
    delete ui;
}

void frmCadLayoutMacroRb72::configurarValidadores()
{
    ui->ledtAtalho->setValidator(new QIntValidator(0, 200, ui->ledtAtalho));
    ui->ledtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), ui->ledtNome));
}

quint32 frmCadLayoutMacroRb72::itemAtual() const
{
    return apoioJanelas::idDoItem(ui->lstwLayoutMacroRb72->currentItem());
}

// ---- the form ------------------------------------------------------------------------------

void frmCadLayoutMacroRb72::limpar()
{
    SLOG("frmCadLayoutMacroRb72::limpar", SDebug::ENTRADA, " %s\n", "limpar()");
    // Empties the form, the way back and the known shortcuts, but leaves lttdoid and mttdoidatual
    // alone: callers that change layout set those themselves.
    limparTeclas();
    lstmttd.clear();
    ui->ledtNome->clear();
    ui->ledtAtalho->clear();
    m_atalhoProprio = 0;
    // Cleared first because carregarProximaMacro chooses the former next macro again if one is
    // selected; with the box empty there is none to carry over.
    ui->cmbProximaMacro->clear();
    carregarProximaMacro();
    ui->cmbVeiculos->clear();
    // The prompt takes row 0, so a current index below 1 means that no vehicle is chosen. Column 0
    // is the id and column 1 the plate.
    ui->cmbVeiculos->addItem(tr("Selecione..."));
    for (const QStringList& v : m_conf->getPlacasVeiculosRb72())
        ui->cmbVeiculos->addItem(v.value(1), v.value(0).toUInt());
    ui->txtMacroFinal->setFont(QFont(QStringLiteral("Courier"), 10));
    const dadosMacroRb72 inicial = m_conf->getMacroRb72Inicial();
    // Remembered so that salvarMacro can tell the initial macro from the others.
    m_inicial = inicial.getId();
    ui->txtMacroFinal->setPlainText(inicial.getMacro());
    ui->lblNomeMacroAtual->clear();
    ui->lstwRaizes->clear();
    ui->btnCancelar->setEnabled(false);
    lstAtalhos.clear();
}

void frmCadLayoutMacroRb72::limparTeclas()
{
    // Only keys 0 to 6 can open a macro and have a go-to key. Text "F&3" is drawn as F3 with 3 as
    // its mnemonic. The go-to keys stay disabled until carregarMenus finds an entry.
    for (int i = 0; i <= 6; ++i) {
        teclas.at(i)->setText(QStringLiteral("F&%1").arg(i));
        teclas.at(kIr + i)->setEnabled(false);
    }
    // Keys 7 to 9 have fixed functions: i - 7 maps 7, 8 and 9 to "SRV", "MSG" and "TXT", and they
    // cannot be pressed.
    const char* const fixas[] = {"SRV", "MSG", "TXT"};
    for (int i = 7; i <= 9; ++i) {
        teclas.at(i)->setText(QString::fromLatin1(fixas[i - 7]));
        teclas.at(i)->setEnabled(false);
    }
}

void frmCadLayoutMacroRb72::carregarMacro(const dadosMacroRb72& macro)
{
    limparTeclas();
    // A real macro other than the initial one. Clearing, going back, sending the screen and a next
    // macro make sense only there, while layouts are added and deleted only from the initial
    // macro.
    const bool submenu = macro.getId() > 0 && macro.getInicial() != 1;
    ui->btnLimparMacro->setEnabled(submenu);
    ui->btnBack->setEnabled(submenu);
    ui->chkEnviarTela->setEnabled(submenu);
    if (!submenu)
        ui->chkEnviarTela->setChecked(false);
    ui->btnAdicionar->setEnabled(!submenu);
    ui->btnExcluir->setEnabled(!submenu);
    ui->cmbProximaMacro->setEnabled(submenu);

    // Set before the own entry, the candidates and the keys are read, as all three are looked up
    // by the macro being shown.
    mttdoidatual = macro.getId();
    ui->txtMacroFinal->setFont(QFont(QStringLiteral("Courier"), 10));
    ui->txtMacroFinal->setPlainText(macro.getMacro());
    ui->lblNomeMacroAtual->setText(macro.getNome());

    // The entry at place 255 holds the macro's own properties: its kind, shortcut, next macro and
    // whether the screen is sent.
    const dadosLayoutRb72Menu proprio = m_conf->getLayoutRb72Menu(lttdoid, mttdoidatual, kProprio);
    ui->chkEnviarTela->setChecked(proprio.getEnviar() == 1);
    ui->ledtAtalho->clear();
    // A hidden root passes the submenu test above, but like the main root it has nothing above it
    // to return to or to be cleared from.
    if (proprio.getTipo() == kPrincipal || proprio.getTipo() == kOculta) {
        ui->btnLimparMacro->setEnabled(false);
        ui->btnBack->setEnabled(false);
    }
    // on_ledtAtalho_editingFinished needs it to accept the shortcut the macro already has. 0 means
    // none and leaves the field empty.
    m_atalhoProprio = proprio.getAtalho();
    if (proprio.getAtalho() != 0)
        ui->ledtAtalho->setText(QString::number(proprio.getAtalho()));

    // One read of the layout serves both the next macros and the keys.
    const dadosLayoutRb72 layout = m_conf->getLayoutRb72(lttdoid);
    carregarProximaMacro(layout.getMenus());
    carregarMenus(layout, mttdoidatual);
    // Runs after the box has been refilled, since the stored next macro can be chosen only once
    // its row exists.
    for (int i = 0; i < ui->cmbProximaMacro->count(); ++i) {
        if (numero(ui->cmbProximaMacro->itemData(i)) == proprio.getProxDefault()) {
            ui->cmbProximaMacro->setCurrentIndex(i);
            break;
        }
    }
}

void frmCadLayoutMacroRb72::carregarMenus(const dadosLayoutRb72& layout, quint32 mttdoid)
{
    const QList<dadosLayoutRb72Menu> menus = layout.getMenus();
    // Without entries the keys, mttdoidatual and the shortcuts stay as they were.
    if (menus.isEmpty())
        return;
    mttdoidatual = mttdoid;
    limparTeclas();
    lstAtalhos.clear();
    // Shortcuts are gathered from the whole layout, keys only from the shown macro. With shortcuts
    // 5, 0, 9 and 5 the list becomes 5 and 9.
    for (const dadosLayoutRb72Menu& m : menus) {
        if (m.getAtalho() != 0 && !lstAtalhos.contains(m.getAtalho()))
            lstAtalhos.append(m.getAtalho());
        // The limit of 6 keeps out the own entry at place 255 and leaves the keys with fixed texts
        // alone.
        if (m.getTipo() == kMenu && m.getMacroId() == mttdoid && m.getPos() <= 6) {
            teclas.at(m.getPos())->setText(comoTexto(m.getNome()));
            teclas.at(kIr + m.getPos())->setEnabled(true);
            // A macro whose menu has keys cannot be cleared.
            ui->btnLimparMacro->setEnabled(false);
        }
    }
}

QList<dadosLayoutRb72Menu> frmCadLayoutMacroRb72::carregarCandidatas()
{
    return carregarCandidatas(m_conf->getLayoutRb72(lttdoid).getMenus());
}

// The keys 0 to 9 of the shown menu that open a macro (the first entry of each place), then every
// hidden root, from one read of the layout.
QList<dadosLayoutRb72Menu> frmCadLayoutMacroRb72::carregarCandidatas(const QList<dadosLayoutRb72Menu>& menus)
{
    lstCandidatas.clear();
    // Pointers into the caller's list, which does not change during the call. One slot per place
    // puts the result in key order whatever the order of the entries, and a taken slot ignores a
    // second entry.
    const dadosLayoutRb72Menu* teclasDoMenu[10] = {};
    for (const dadosLayoutRb72Menu& m : menus)
        if (m.getMacroId() == mttdoidatual && m.getPos() <= 9 && !teclasDoMenu[m.getPos()])
            teclasDoMenu[m.getPos()] = &m;
    // Own entries at 255 never reach the array, and a key entry with target 0 opens nothing.
    for (const dadosLayoutRb72Menu* m : teclasDoMenu)
        if (m && m->getLttmmtrboidprox() != 0)
            lstCandidatas.append(*m);
    for (const dadosLayoutRb72Menu& m : menus)
        if (m.getTipo() == kOculta)
            lstCandidatas.append(m);
    return lstCandidatas;
}

void frmCadLayoutMacroRb72::carregarProximaMacro()
{
    carregarProximaMacro(m_conf->getLayoutRb72(lttdoid).getMenus());
}

void frmCadLayoutMacroRb72::carregarProximaMacro(const QList<dadosLayoutRb72Menu>& menus)
{
    // The next macro can be one that a key of the shown menu opens, or a hidden root. mttdoidatual
    // has to be right before this call.
    const QList<dadosLayoutRb72Menu> candidatas = carregarCandidatas(menus);
    QSet<quint32> ids;
    // A hidden root counts by its own macro too, as its target is stored as 0. A key to 12 and a
    // hidden root 30 give 12, 0 and 30; removing 0 leaves 12 and 30.
    for (const dadosLayoutRb72Menu& c : candidatas) {
        ids.insert(c.getLttmmtrboidprox());
        if (c.getTipo() == kOculta)
            ids.insert(c.getMacroId());
    }
    ids.remove(0);
    // The choice is held by id because row numbers shift when the box is rebuilt. Row 0,
    // "Nenhuma", is not carried over.
    QVariant anterior;
    if (ui->cmbProximaMacro->currentIndex() > 0)
        anterior = ui->cmbProximaMacro->currentData();
    ui->cmbProximaMacro->clear();
    ui->cmbProximaMacro->addItem(tr("Nenhuma"));
    // Walks lstMacros and not the ids, so the box follows the order of the macro list and an id
    // missing from that list is not shown.
    for (const QStringList& m : lstMacros) {
        const quint32 id = m.value(0).toUInt();
        if (ids.contains(id))
            ui->cmbProximaMacro->addItem(m.value(1), id);
    }
    ui->cmbProximaMacro->setCurrentIndex(0);
    if (anterior.isValid()) {
        const int i = ui->cmbProximaMacro->findData(anterior);
        if (i >= 1)
            ui->cmbProximaMacro->setCurrentIndex(i);
    }
}

// The macros a key may open: not one another key of this menu or a hidden root already opens (but
// the key's own), not the macro entered last through a go-to key (but the key's own), never a
// macro of a macro sequence.
bool frmCadLayoutMacroRb72::oferecida(const QStringList& macro, quint32 alvoAtual,
                                      const QList<dadosLayoutRb72Menu>& candidatas) const
{
    // If a key opens 12, then 12 is offered again for that key (alvoAtual is 12) but refused for
    // an empty one (alvoAtual is 0). The macro of a hidden root is refused even for the key that
    // has it.
    const quint32 id = macro.value(0).toUInt();
    for (const dadosLayoutRb72Menu& c : candidatas) {
        if (c.getLttmmtrboidprox() == id && id != alvoAtual)
            return false;
        if (c.getTipo() == kOculta && c.getMacroId() == id)
            return false;
    }
    if (id == mttdoidIr && id != alvoAtual)
        return false;
    // Column 5 ties a macro to a sequence; empty and "0" both mean that it belongs to none.
    const QString sequencia = macro.value(5);
    return sequencia.isEmpty() || sequencia == QLatin1String("0");
}

// Asks for a macro and a title and writes the entries through m_conf. pos is a key from 0 to 6, or
// kRaiz for a hidden root, in which case the key arrays are not touched. Cancelling or a failed
// check leaves the layout unchanged.
void frmCadLayoutMacroRb72::escolherMacro(int pos, const dadosLayoutRb72Menu& menu,
                                          const QList<dadosLayoutRb72Menu>& candidatas, quint32 layout)
{
    const bool raiz = pos > 10;
    QDialog d(this);
    d.setObjectName(QStringLiteral("dlgEscolherMacro"));
    d.setWindowTitle(tr("Macro RB72"));
    auto* lista = new QListWidget(&d);
    lista->setObjectName(QStringLiteral("lstwMacros"));
    auto* titulo = new QLineEdit(&d);
    titulo->setObjectName(QStringLiteral("ledtTitulo"));
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &d);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &d);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, &d, &QDialog::reject);
    auto* linhaTitulo = new QHBoxLayout;
    linhaTitulo->addWidget(new QLabel(tr("Título: "), &d));
    linhaTitulo->addWidget(titulo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    auto* vbox = new QVBoxLayout(&d);
    vbox->addWidget(lista);
    vbox->addLayout(linhaTitulo);
    vbox->addLayout(botoes);

    if (raiz) {
        titulo->setText(tr("Oculta"));
    } else {
        // Starts from the text on the key without its marks, "F3" for an unused one. Setting the
        // length afterwards cuts a longer stored name to three characters.
        titulo->setText(textoDe(teclas.at(pos)));
        titulo->setMaxLength(3);
    }
    // 0 when nothing is behind the key yet. anterior then stays 0 and no row is preselected, so
    // the user has to pick one.
    const quint32 alvo = menu.getLttmmtrboidprox();
    quint32 anterior = 0;
    for (const QStringList& m : lstMacros) {
        if (!oferecida(m, alvo, candidatas))
            continue;
        auto* item = new QListWidgetItem(m.value(1), lista);
        const quint32 id = m.value(0).toUInt();
        item->setData(Qt::UserRole, id);
        if (alvo != 0 && id == alvo) {
            lista->setCurrentItem(item);
            anterior = id;
        }
    }

    if (InterfaceUsuario::executar(&d) != QDialog::Accepted)
        return;
    const QString erro = tr("Erro");
    // The macro behind the key is the shown macro's next one, so replacing it would leave that
    // link without its key. The test on row 0 keeps an empty key, where anterior is 0, from
    // matching "Nenhuma".
    if (anterior == numero(ui->cmbProximaMacro->currentData()) && ui->cmbProximaMacro->currentIndex() != 0) {
        InterfaceUsuario::critica(nullptr, erro,
                                  tr("Não é possível alterar uma macro que esta sendo usada como próxima macro!"));
        return;
    }
    const QString nome = titulo->text().simplified();
    if (nome.isEmpty()) {
        InterfaceUsuario::critica(nullptr, erro, tr("Digite o nome da função. (Até três caracteres)"));
        return;
    }
    if (!lista->currentItem()) {
        InterfaceUsuario::critica(nullptr, erro, tr("Escolha uma macro."));
        return;
    }
    const quint32 escolhida = apoioJanelas::idDoItem(lista->currentItem());
    if (raiz) {
        // Root names have to be unique, because on_lstwRaizes_currentRowChanged finds the root's
        // macro by the text of the row.
        if (!ui->lstwRaizes->findItems(nome, Qt::MatchExactly).isEmpty()) {
            InterfaceUsuario::critica(nullptr, erro, tr("Nome da função existente."));
            return;
        }
        // A hidden root is a single entry: the chosen macro's own one at place 255, of kind
        // kOculta, with no target and with sending switched on.
        m_conf->insLayoutRb72Menu(layout, escolhida, nome, kProprio, 0, 0, kOculta, 0, 1);
        ui->lstwRaizes->addItem(nome);
        return;
    }
    teclas.at(pos)->setText(comoTexto(nome));
    teclas.at(kIr + pos)->setEnabled(true);
    // Another macro behind the key: the old one leaves the layout with its whole sub-menu.
    if (anterior != 0 && anterior != escolhida)
        m_conf->remLayoutRb72MacroMenu(layout, anterior, pos, 0);
    // A key takes two entries. The first belongs to the shown macro at place pos and names the
    // chosen macro as its target; the second is the chosen macro's own entry at 255, where its
    // shortcut and next macro are kept when it is opened.
    m_conf->insLayoutRb72Menu(layout, mttdoidatual, nome, quint8(pos), escolhida, 0, kMenu, 0, 0);
    m_conf->insLayoutRb72Menu(layout, escolhida, QString(), kProprio, 0, 0, kMenu, 0, 1);
}

void frmCadLayoutMacroRb72::selecionaMacro(int pos)
{
    if (!ui->lstwLayoutMacroRb72->currentItem())
        return;
    // Taken from the row again so that the entries go to the layout the user sees as chosen.
    lttdoid = itemAtual();
    dadosLayoutRb72Menu menu;
    if (mttdoidatual != 0) {
        // The present entry tells escolherMacro which macro is being replaced. A stored name goes
        // onto the key first, as the dialog takes its title from there.
        menu = m_conf->getLayoutRb72Menu(lttdoid, mttdoidatual, quint8(pos));
        if (!menu.getNome().simplified().isEmpty())
            teclas.at(pos)->setText(comoTexto(menu.getNome()));
    }
    escolherMacro(pos, menu, carregarCandidatas(), lttdoid);
    // Reloads the shown macro from the stored entries, whether or not the dialog changed them, so
    // keys, next macros and shortcuts agree with the layout.
    carregarMacro(m_conf->getMacroRb72(mttdoidatual));
}

void frmCadLayoutMacroRb72::irParaMacro(int pos)
{
    // Holds the last go-to key pressed; on_btnLimparMacro_clicked reads it.
    posIr = pos;
    if (!ui->lstwLayoutMacroRb72->currentItem() || mttdoidatual == 0)
        return;
    // The fields still belong to the macro being left, and carregarMacro overwrites them below, so
    // they are stored first.
    salvarMacro();
    const dadosLayoutRb72Menu menu = m_conf->getLayoutRb72Menu(lttdoid, mttdoidatual, quint8(pos));
    SLOG("frmCadLayoutMacroRb72::irParaMacro", SDebug::TESTE, " lttdoid=%u mttdoid=%u prox=%u nome=%s pos=%d\n",
         menu.getLayoutId(), menu.getMacroId(), menu.getLttmmtrboidprox(), menu.getNome().toLatin1().constData(),
         int(menu.getPos()));
    // No entry behind the key (a new layout's entries carry the layout id 0: the macro id tells).
    if (menu.getMacroId() == 0)
        return;
    teclas.at(pos)->setText(comoTexto(menu.getNome()));
    // Pushed while mttdoidatual is still the macro being left; on_btnBack_clicked takes it from
    // the end. Going from 1 to 5 to 8 leaves 1 and 5 in the list.
    lstmttd.append(m_conf->getMacroRb72(mttdoidatual));
    const dadosMacroRb72 alvo = m_conf->getMacroRb72(menu.getLttmmtrboidprox());
    // oferecida withholds this macro from the other keys, so that a menu cannot lead back to the
    // macro just entered.
    mttdoidIr = alvo.getId();
    carregarMacro(alvo);
}

void frmCadLayoutMacroRb72::on_btnEsc_clicked()
{
    // Returns to the initial macro from whatever depth, so the way back is dropped as well.
    lstmttd.clear();
    const dadosLayoutRb72 layout = m_conf->getLayoutRb72(lttdoid);
    ui->ledtNome->setText(layout.getNome());
    if (!layout.getMenus().isEmpty())
        mttdoidatual = layout.getMenus().first().getMacroId();
    carregarMacro(m_conf->getMacroRb72Inicial());
}

void frmCadLayoutMacroRb72::on_btnBack_clicked()
{
    SLOG("frmCadLayoutMacroRb72::on_btnBack_clicked", SDebug::TESTE, " lstmttd=%d\n", int(lstmttd.size()));
    if (lstmttd.isEmpty())
        return;
    // Removes the entry as it loads it, so each press climbs one level.
    carregarMacro(lstmttd.takeLast());
}

void frmCadLayoutMacroRb72::on_btnLimparMacro_clicked()
{
    if (lstmttd.isEmpty())
        return;
    const QString tecla = textoDe(teclas.at(posIr));
    if (!InterfaceUsuario::perguntaSimNao(this, windowTitle(),
                                          tr("Deseja mesmo excluir este a macro associado ao botão ") + tecla
                                              + QLatin1Char('?')))
        return;
    // The end of the way back is the macro whose go-to key led here. It is only looked at now and
    // removed after success, so that a refusal leaves the way back intact.
    const dadosMacroRb72 pai = lstmttd.last();
    if (m_conf->remLayoutRb72MacroMenu(lttdoid, mttdoidatual, posIr, pai.getId())) {
        lstmttd.removeLast();
        carregarMacro(pai);
    } else {
        InterfaceUsuario::critica(nullptr, tr("Erro"), tr("Não foi possível limpar a macro associada ao botão ") + tecla);
    }
}

void frmCadLayoutMacroRb72::on_ledtAtalho_editingFinished()
{
    // An empty field gives 0, meaning no shortcut. With 5 and 9 in the layout and 5 on the shown
    // macro, typing 5 is accepted and 9 is reported and cleared.
    const quint16 atalho = quint16(ui->ledtAtalho->text().toUInt());
    // The shown macro's own shortcut is its own, not one taken elsewhere in the layout.
    if (atalho == 0 || atalho == m_atalhoProprio || !lstAtalhos.contains(atalho))
        return;
    InterfaceUsuario::critica(this, windowTitle(), tr("Atalho existente neste layout."));
    ui->ledtAtalho->clear();
}

void frmCadLayoutMacroRb72::salvarMacro()
{
    if (mttdoidatual == 0)
        return;
    // The stored own entry supplies what the form does not show, namely name, kind and target, as
    // the entry is written back whole; shortcut, next macro and sending come from the form.
    const dadosLayoutRb72Menu proprio = m_conf->getLayoutRb72Menu(lttdoid, mttdoidatual, kProprio);
    const quint16 atalho = quint16(ui->ledtAtalho->text().simplified().toUInt());
    const quint32 proximo = numero(ui->cmbProximaMacro->currentData());
    const quint8 enviar = ui->chkEnviarTela->isChecked() ? 1 : 0;
    if (mttdoidatual == m_inicial)
        ui->chkEnviarTela->setChecked(false);
    // The next macro stays as stored: 0 on own entries, the initial macro on the main root's.
    m_conf->insLayoutRb72Menu(lttdoid, proprio.getMacroId(), proprio.getNome(), kProprio,
                              proprio.getLttmmtrboidprox(), atalho, proprio.getTipo(), proximo, enviar);
}

// ---- roots ---------------------------------------------------------------------------------

void frmCadLayoutMacroRb72::preencherLstwRaizes(const QList<dadosLayoutRb72Menu>& menus)
{
    SLOG("frmCadLayoutMacroRb72::preencherLstwRaizes", SDebug::TESTE, " menus=%d\n", int(menus.size()));
    ui->lstwRaizes->clear();
    // The main root goes in first and only once, which gives it row 0. Hidden roots follow in the
    // order of the entries; those without a name are left out, since a root is found by its name.
    for (const dadosLayoutRb72Menu& m : menus) {
        if (m.getTipo() == kPrincipal && !m.getNome().simplified().isEmpty()) {
            ui->lstwRaizes->addItem(m.getNome().simplified());
            break;
        }
    }
    for (const dadosLayoutRb72Menu& m : menus)
        if (m.getTipo() == kOculta && !m.getNome().simplified().isEmpty())
            ui->lstwRaizes->addItem(m.getNome().simplified());
    // setCurrentRow runs on_lstwRaizes_currentRowChanged, which would first store the fields on
    // screen as those of the current macro. The flag skips that step while the new root is being
    // loaded.
    naoSalvarRaiz = true;
    ui->lstwRaizes->setCurrentRow(0);
    naoSalvarRaiz = false;
}

void frmCadLayoutMacroRb72::on_btnAdicionarRaiz_clicked()
{
    if (!ui->lstwLayoutMacroRb72->currentItem())
        return;
    lttdoid = itemAtual();
    // An empty entry means no present target, and kRaiz selects the branch for hidden roots.
    escolherMacro(kRaiz, dadosLayoutRb72Menu(), carregarCandidatas(), lttdoid);
}

void frmCadLayoutMacroRb72::on_btnRemoverRaiz_clicked()
{
    const int linha = ui->lstwRaizes->currentRow();
    // Row 0 is kept for the main root and cannot be removed; -1 means that no row is chosen.
    if (linha < 1 || !ui->lstwRaizes->item(linha))
        return;
    if (!InterfaceUsuario::perguntaSimNao(this, windowTitle(), tr("Tem certeza que deseja remover a raiz selecionada?")))
        return;
    m_conf->remLayoutRb72MacroMenu(lttdoid, mttdoidatual, 0, 0);
    // Taking the row moves the selection and runs the row handler, which without the flag would
    // first store the form for the root just removed.
    naoSalvarRaiz = true;
    delete ui->lstwRaizes->takeItem(linha);
    naoSalvarRaiz = false;
}

void frmCadLayoutMacroRb72::on_lstwRaizes_currentRowChanged(int currentRow)
{
    ui->btnRemoverRaiz->setEnabled(currentRow != 0);
    // -1 comes when the list is emptied; there is no row to read a name from.
    if (currentRow < 0)
        return;
    // Has to come before mttdoidatual changes: salvarMacro writes the fields to the entry of that
    // macro.
    if (!naoSalvarRaiz)
        salvarMacro();
    limparTeclas();
    const QString nome = ui->lstwRaizes->item(currentRow)->text();
    // Rows carry no id, so the macro is found by name and kind. Without a match the macro shown so
    // far is loaded again.
    for (const dadosLayoutRb72Menu& m : m_conf->getLayoutRb72(lttdoid).getMenus())
        if ((m.getTipo() == kPrincipal || m.getTipo() == kOculta) && m.getNome() == nome)
            mttdoidatual = m.getMacroId();
    carregarMacro(m_conf->getMacroRb72(mttdoidatual));
    salvarMacro();
    naoSalvarRaiz = false;
}

// ---- the server ----------------------------------------------------------------------------

void frmCadLayoutMacroRb72::show()
{
    SLOG("frmCadLayoutMacroRb72::show", SDebug::ENTRADA, " %s\n", "show()");
    if (!apoioJanelas::exigirDireito(m_conf, kDireito, tr("Restrição")))
        return;
    // Administrator logins do not board layouts, so the vehicle controls are hidden for them.
    const bool embarque = !m_conf->getLoginAdministrador();
    ui->cmbVeiculos->setVisible(embarque);
    ui->btnEmbarcar->setVisible(embarque);
    ui->btnDesembarcar->setVisible(embarque);
    limpar();
    // Forgets the save of an earlier opening, so the first layout is chosen when the list comes.
    m_idSalvo = 0;
    m_nomeSalvo.clear();
    QDialog::show();
    emit getLayoutRb72(this);
}

void frmCadLayoutMacroRb72::getLayoutRb72Ok(uint16_t nrTicket)
{
    // Rebuilds the list from what m_conf now holds, as the reply itself carries no rows. Choosing
    // a row at the end runs the selection handler, which requests that layout's detail.
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kListar))
        return;
    limpar();
    ui->lstwLayoutMacroRb72->clear();
    for (const QStringList& l : m_conf->getLayoutRb72()) {
        auto* item = new QListWidgetItem(l.value(1), ui->lstwLayoutMacroRb72);
        item->setData(Qt::UserRole, l.value(0));
    }
    preencherLstwRaizes(m_conf->getLayoutRb72(lttdoid).getMenus());
    // The layout just saved stays in view; otherwise the first one.
    if (!apoioJanelas::reselecionar(ui->lstwLayoutMacroRb72, m_idSalvo, m_nomeSalvo) && ui->lstwLayoutMacroRb72->count() > 0)
        ui->lstwLayoutMacroRb72->setCurrentRow(0);
}

void frmCadLayoutMacroRb72::on_lstwLayoutMacroRb72_currentItemChanged(QListWidgetItem* atual, QListWidgetItem* anterior)
{
    Q_UNUSED(anterior);
    if (atual) {
        const QString texto = atual->text();
        const int doisPontos = int(texto.indexOf(QLatin1Char(':')));
        // "ana: Rota" has its colon at 3, so mid(5) gives "Rota"; "*novo" has none, so mid(1)
        // drops the asterisk and gives "novo".
        ui->ledtNome->setText(doisPontos >= 0 ? texto.mid(doisPontos + 2) : texto.mid(1));
        // An unsaved layout has id 0 and nothing to request; on_btnAdicionar_clicked fills the
        // form for it.
        lttdoid = apoioJanelas::idDoItem(atual);
        if (lttdoid != 0)
            emit getDetalheLayoutRb72(this, lttdoid);
    }
    // Disabled on each change of row. on_btnAdicionar_clicked therefore enables it only after
    // making the new row current.
    ui->btnCancelar->setEnabled(false);
}

void frmCadLayoutMacroRb72::getDetalheLayoutRb72Ok(uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kDetalhe))
        return;
    limpar();
    // The id comes from the request and not from the current row. It is set before the roots are
    // filled, because loading the first root reads the layout by lttdoid.
    lttdoid = numero(m_conf->getComando(nrTicket).parametros);
    const dadosLayoutRb72 layout = m_conf->getLayoutRb72(lttdoid);
    ui->ledtNome->setText(layout.getNome());
    // Nothing of the layout shown before: a layout without entries shows no macro, and "Enviar
    // tela" is the shown root's own (set as its macro loads) or clear.
    mttdoidatual = layout.getMenus().isEmpty() ? 0 : layout.getMenus().first().getMacroId();
    ui->chkEnviarTela->setChecked(false);
    // Loaded before carregarProximaMacro, which can offer only macros found in this list.
    lstMacros = m_conf->getMacroRb72();
    carregarProximaMacro(layout.getMenus());
    carregarMenus(layout, mttdoidatual);
    // Last, since it selects the first root and so loads that macro into the form, on top of the
    // keys and next macros prepared above.
    preencherLstwRaizes(layout.getMenus());
}

void frmCadLayoutMacroRb72::on_btnAdicionar_clicked()
{
    limpar();
    // The first layout of a client is started before any detail brought the macros.
    if (lstMacros.isEmpty())
        lstMacros = m_conf->getMacroRb72();
    auto* item = new QListWidgetItem(tr("*novo"), ui->lstwLayoutMacroRb72);
    item->setData(Qt::UserRole, 0u);
    // Runs the selection handler at once, which sets lttdoid to 0 and the name field to "novo".
    // The lines below depend on both.
    ui->lstwLayoutMacroRb72->setCurrentItem(item);
    mttdoidatual = m_conf->getMacroRb72Inicial().getId();
    // Unsaved layouts share the id 0, so entries left by an earlier one are removed before this
    // one starts.
    m_conf->remLayoutRb72Menus(0);
    // The new layout's row, so that its entries are read back while it is edited (keys drawn,
    // keys' macros not offered twice); the save writes it again with the typed name.
    m_conf->insLayoutRb72(0, ui->ledtNome->text());
    // The main root's entry is named so on the terminal: a name of the data, not of the screen.
    ui->lstwRaizes->addItem(kNomePrincipal);
    ui->btnCancelar->setEnabled(true);
    // Draws the keys from the layout with id 0 that was just started, beginning at the initial
    // macro.
    carregarMenus(m_conf->getLayoutRb72(lttdoid), mttdoidatual);
}

void frmCadLayoutMacroRb72::on_btnSalvar_clicked()
{
    SLOG("frmCadLayoutMacroRb72::on_btnSalvar_clicked", SDebug::ENTRADA, " %s\n", "Salvar_clicked()");
    if (!ui->lstwLayoutMacroRb72->currentItem())
        return;
    const QString nome = ui->ledtNome->text().simplified();
    if (nome.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Nome inválido!"));
        ui->ledtNome->setFocus();
        return;
    }
    m_conf->insLayoutRb72(lttdoid, nome);
    // Stores the shown macro's fields, which no change of macro has stored yet. -1 means a refused
    // shortcut, and then nothing is sent.
    if (guardaPropriedadesMacroAtual() == -1)
        return;
    // A new layout has id 0 here, so the name is kept beside it to find the row in the list that
    // follows.
    m_idSalvo = lttdoid;
    m_nomeSalvo = nome;
    emit insLayoutRb72(this, lttdoid);
}

// Returns -1 only for a shortcut above 255, already reported to the user, and 0 otherwise. Layout
// id 0 returns 0 at once, so the save goes on.
int frmCadLayoutMacroRb72::guardaPropriedadesMacroAtual()
{
    if (lttdoid == 0)
        return 0;
    const uint atalho = ui->ledtAtalho->text().simplified().toUInt();
    if (atalho > 255) {
        InterfaceUsuario::critica(nullptr, tr("Erro"), tr("Atalho inválido. Escolha entre 0 e 255."));
        ui->ledtAtalho->setFocus();
        return -1;
    }
    const quint32 proximo = numero(ui->cmbProximaMacro->currentData());
    const quint8 enviar = ui->chkEnviarTela->isChecked() ? 1 : 0;
    const dadosLayoutRb72Menu proprio = m_conf->getLayoutRb72Menu(lttdoid, mttdoidatual, kProprio);
    // The kind decides what is kept: a menu macro's own entry is written without a name, a hidden
    // root keeps the name it is found by, and the main root's entry is not rewritten here.
    switch (proprio.getTipo()) {
    case kMenu:
        m_conf->insLayoutRb72Menu(lttdoid, proprio.getMacroId(), QString(), kProprio, 0, quint16(atalho), kMenu,
                                  proximo, enviar);
        // An own entry that carries a name (the server may send one) keeps its named entry.
        if (!proprio.getNome().isEmpty())
            m_conf->insLayoutRb72Menu(lttdoid, proprio.getMacroId(), proprio.getNome(),
                                      quint8(proprio.getLttmmtrboidprox() & 0xFF), 0, 0, 0, 0, 0);
        break;
    case kOculta:
        m_conf->insLayoutRb72Menu(lttdoid, proprio.getMacroId(), proprio.getNome(), kProprio, 0, quint16(atalho),
                                  kOculta, proximo, enviar);
        break;
    default:
        break;
    }
    return 0;
}

void frmCadLayoutMacroRb72::insLayoutRb72Ok(uint16_t nrTicket, uint32_t id)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kSalvar))
        return;
    // The reply to a new layout brings its id. With 0 the id remembered at the save stays in
    // force.
    if (id != 0)
        m_idSalvo = id;
    limpar();
    emit getLayoutRb72(this);
}

void frmCadLayoutMacroRb72::on_btnExcluir_clicked()
{
    if (!ui->lstwLayoutMacroRb72->currentItem())
        return;
    if (!InterfaceUsuario::perguntaSimNao(this, windowTitle(), tr("Tem certeza que deseja excluir este layout?")))
        return;
    // The id is read from the current row, so the signal goes out before the row is taken.
    // takeItem hands the item over, hence the delete.
    emit delLayoutRb72(this, itemAtual());
    delete ui->lstwLayoutMacroRb72->takeItem(ui->lstwLayoutMacroRb72->currentRow());
}

void frmCadLayoutMacroRb72::on_btnCancelar_clicked()
{
    if (!ui->lstwLayoutMacroRb72->currentItem())
        return;
    if (!InterfaceUsuario::perguntaSimNao(this, windowTitle(), tr("Tem certeza que deseja cancelar este layout?")))
        return;
    // Same order as for deleting: the id is read while the row is still current. The button is
    // enabled only between starting a new layout and the next change of row.
    emit delLayoutRb72(this, itemAtual());
    delete ui->lstwLayoutMacroRb72->takeItem(ui->lstwLayoutMacroRb72->currentRow());
}

void frmCadLayoutMacroRb72::on_btnEmbarcar_clicked()
{
    if (ui->cmbVeiculos->currentIndex() < 1 || !ui->lstwLayoutMacroRb72->currentItem()) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("Você deve selecionar um layout e um veículo para embarcar!"));
        return;
    }
    // Only the first half of boarding: the drivers on board are requested, and
    // getMotoristasEmbarcadosOk asks the question and sends the layout.
    emit getMotoristasEmbarcados(this, numero(ui->cmbVeiculos->currentData()));
}

void frmCadLayoutMacroRb72::getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> motoristas, QStringList nomes,
                                                      QList<uint32_t> logins, QStringList clientes,
                                                      QStringList gerenciadoras, char embStatus, QString embDtStatus)
{
    Q_UNUSED(nomes);
    Q_UNUSED(logins);
    Q_UNUSED(clientes);
    Q_UNUSED(gerenciadoras);
    Q_UNUSED(embStatus);
    Q_UNUSED(embDtStatus);
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kMotoristas))
        return;
    // The vehicle asked about is compared with the one chosen now. If the user has moved on to
    // another, the reply is dropped and boarding has to be started again.
    const quint32 veioid = numero(m_conf->getComando(nrTicket).parametros);
    if (veioid != numero(ui->cmbVeiculos->currentData())) {
        SLOG("frmCadLayoutMacroRb72::getMotoristasEmbarcadosOk", SDebug::TESTE, " %s\n",
             "Recebido motoristas embarcados de um veículo diferente do selecionado.");
        return;
    }
    const bool semMotorista = motoristas.isEmpty();
    // The boxes open once the reply has been read.
    sessaoLogin::depoisDasLeituras(this, [this, veioid, semMotorista] {
        // Both conditions are needed to stop: a vehicle without the accessory is boarded with no
        // driver on it.
        if (semMotorista && m_conf->temAcessorio(veioid, kAcessorioMotorista)) {
            InterfaceUsuario::informacao(this, tr("Atenção"),
                                         tr("Para Embarque de Layout de Macros é necessário embarcar motorista."));
            return;
        }
        QListWidgetItem* layout = ui->lstwLayoutMacroRb72->currentItem();
        if (!layout)
            return;
        const QString pergunta = tr("Tem certeza que deseja embarcar") + QStringLiteral(" \"") + layout->text()
                                 + QStringLiteral("\" ") + tr("no veículo") + ui->cmbVeiculos->currentText()
                                 + QLatin1Char('?');
        // The chosen row is looked up again after the answer instead of through layout, because
        // the list can change while the question is open.
        if (InterfaceUsuario::perguntaSimNao(this, windowTitle(), pergunta))
            emit embarcarLayoutRb72(this, veioid, apoioJanelas::idDoItem(ui->lstwLayoutMacroRb72->currentItem()));
    });
}

void frmCadLayoutMacroRb72::on_btnDesembarcar_clicked()
{
    // Needs a vehicle but no layout, and asks for no drivers: what is on the vehicle is taken off
    // whatever row is chosen.
    if (ui->cmbVeiculos->currentIndex() < 1) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    if (InterfaceUsuario::perguntaSimNao(this, windowTitle(),
                                         tr("Tem certeza que deseja desembarcar a macro do veículo ")
                                             + ui->cmbVeiculos->currentText()))
        emit desembarcarLayoutRb72(this, numero(ui->cmbVeiculos->currentData()));
}
