/*
 * Edits one macro record in a dialog: FormActivate copies the record into the controls once, the
 * user works on the controls and the two screen models, and btnOkClick writes everything back.
 * Until then the record is left alone, so Cancelar just drops the controls. Checked items are
 * stored by their place in the lists, as bits or as numbers counted from 1. estadoControles turns
 * the controls into text, and comparing it with the copy taken after loading tells whether leaving
 * would lose edits. `macro` must be set before the dialog is shown.
 */
#include "tfrmconfigurar.h"

#include "codificacao.h"
#include "filtroteclas.h"
#include "gradecaracteres.h"
#include "interfaceqtv.h"
#include "modelotela.h"
#include "tfrmmain.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Only marked for translation here; tr in paginaSeguranca looks it up at run time, so the context
// given must stay this class's name.
const char* const SemAplicacao =
    QT_TRANSLATE_NOOP("TfrmConfigurar", "Estas propriedades não se aplicam para Macros tipo Informação");

struct TeclaTela
{
    int tecla;
    ModeloTela::Tecla acao;
};
// Qt reports the main Return key and the keypad's Enter as different keys, so both are listed for
// the same action.
const TeclaTela teclasTela[] = {
    {Qt::Key_Escape, ModeloTela::Tecla::Esc},      {Qt::Key_Return, ModeloTela::Tecla::Enter},
    {Qt::Key_Enter, ModeloTela::Tecla::Enter},     {Qt::Key_Backspace, ModeloTela::Tecla::Backspace},
    {Qt::Key_Delete, ModeloTela::Tecla::Delete},   {Qt::Key_Left, ModeloTela::Tecla::Esquerda},
    {Qt::Key_Right, ModeloTela::Tecla::Direita},   {Qt::Key_Up, ModeloTela::Tecla::Cima},
    {Qt::Key_Down, ModeloTela::Tecla::Baixo},
};

// Hands one key to a screen; false when it is none of the screen's keys.
bool teclarNaTela(ModeloTela& tela, const QKeyEvent& evento)
{
    // The table goes first because Return, Backspace and Escape also carry a control character as
    // text, which would otherwise be handed to digitar.
    for (const TeclaTela& t : teclasTela) {
        if (evento.key() == t.tecla) {
            tela.tecla(t.acao);
            return true;
        }
    }
    const QString texto = evento.text();
    if (texto.isEmpty())
        return false;
    tela.digitar(texto.at(0).unicode());
    return true;
}

bool marcado(const QListWidgetItem* item)
{
    return item->checkState() == Qt::Checked;
}

// Qt draws a check box only once the item has a check state, so the explicit Unchecked is what
// makes the box appear.
QListWidgetItem* itemMarcavel(QListWidget* lista, const QString& texto)
{
    auto* item = new QListWidgetItem(texto, lista);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

QTreeWidgetItem* noMarcavel(QTreeWidgetItem* item, const QString& texto)
{
    item->setText(0, texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

Qt::CheckState estado(bool marcado)
{
    return marcado ? Qt::Checked : Qt::Unchecked;
}

// Zero bytes behind a text of `comprimento` bytes written into a field of `largura` bytes.
void zerarAtras(QByteArray& bytes, int pos, int largura, int comprimento)
{
    // With a field 5 wide and a text of 2, the bytes at pos + 2 to pos + 4 are cleared; a text
    // that fills the field clears nothing. A negative length counts as 0. The caller must keep pos
    // + largura within the array.
    for (int i = qMax(0, comprimento); i < largura; ++i)
        bytes[pos + i] = '\0';
}

} // namespace

// The order counts: the screen models come before the grids that show them, the grids before
// criarPaginas puts them on tabs, and the pages before the layout and the connections that use
// pgcMacro and btnValidar. The main form's lists must already be filled, since criarPaginas reads
// them here and not again.
TfrmConfigurar::TfrmConfigurar(TfrmMain* principal)
    : QDialog(principal, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_principal(principal)
{
    setObjectName(QStringLiteral("frmConfigurar"));
    setWindowTitle(tr("Configurar Macro"));

    telaFormulario = new ModeloTela(ModeloTela::Tipo::Formulario, this);
    telaConfirmacao = new ModeloTela(ModeloTela::Tipo::Confirmacao, this);
    for (ModeloTela* tela : {telaFormulario, telaConfirmacao}) {
        tela->perguntar = [this](const QString& texto) {
            return InterfaceQtv::caixa(InterfaceQtv::Tipo::Aviso, this, TfrmMain::tituloAplicacao(), texto,
                                       QMessageBox::Yes | QMessageBox::No)
                   == QMessageBox::Yes;
        };
        tela->avisar = [this](const QString& texto) { avisar(texto); };
    }
    grdvwForm = new GradeCaracteres(telaFormulario, this);
    grdvwConfirma = new GradeCaracteres(telaConfirmacao, this);
    grdvwForm->setObjectName(QStringLiteral("grdvwForm"));
    grdvwConfirma->setObjectName(QStringLiteral("grdvwConfirma"));

    QWidget* dados = criarDados();
    criarPaginas();
    criarMenuCampo();

    btnOk = new QPushButton(tr("OK"), this);
    btnCancelar = new QPushButton(tr("Cancelar"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnOk->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    statConfigura = new QStatusBar(this);
    statConfigura->setObjectName(QStringLiteral("statConfigura"));
    statConfigura->setSizeGripEnabled(false);
    int larguras[2] = {150, 50};
    // The first panel holds every field type's status text whole.
    const QFontMetrics medida = statConfigura->fontMetrics();
    for (int tipo = 0; tipo < ModeloTela::NumeroTiposCampo; ++tipo)
        larguras[0] = qMax(larguras[0], medida.horizontalAdvance(ModeloTela::textoStatus(tipo))
                                            + 2 * medida.horizontalAdvance(QLatin1Char('x')) + 8);
    for (int i = 0; i < 2; ++i) {
        paineisStatus[i] = new QLabel(statConfigura);
        paineisStatus[i]->setFixedWidth(larguras[i]);
        paineisStatus[i]->setFrameShape(QFrame::Panel);
        paineisStatus[i]->setFrameShadow(QFrame::Sunken);
        paineisStatus[i]->setTextFormat(Qt::PlainText);
        statConfigura->addWidget(paineisStatus[i]);
    }

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dados);
    layout->addWidget(pgcMacro, 1);
    layout->addLayout(botoes);
    layout->addWidget(statConfigura);

    connect(btnOk, &QPushButton::clicked, this, &TfrmConfigurar::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnValidar, &QPushButton::clicked, this, &TfrmConfigurar::btnValidarClick);
    // The two radio buttons exclude each other, so rbSeguranca toggles on either choice and one
    // connection is enough.
    connect(rbSeguranca, &QRadioButton::toggled, this, &TfrmConfigurar::AjustarTipoMacro);
    connect(grdvwForm, &GradeCaracteres::teclaPressionada, this, &TfrmConfigurar::teclaFormulario);
    connect(grdvwConfirma, &GradeCaracteres::teclaPressionada, this, &TfrmConfigurar::teclaConfirmacao);
    for (GradeCaracteres* grade : {grdvwForm, grdvwConfirma}) {
        connect(grade, &GradeCaracteres::pressionado, this, [this, grade](int linha, int coluna, Qt::MouseButton b) {
            pressionar(grade->modelo(), linha, coluna, b);
        });
        connect(grade, &QWidget::customContextMenuRequested, this,
                [this, grade](const QPoint& p) { mostrarMenuCampo(grade->viewport()->mapToGlobal(p)); });
    }
    AjustarTipoMacro();
    TfrmMain::ajustarLarguraAoTitulo(this);
    m_estadoInicial = estadoControles();
}

QWidget* TfrmConfigurar::criarDados()
{
    auto* grupo = new QGroupBox(tr("Dados"), this);
    edtNumero = new QLineEdit(grupo);
    EdtNome = new QLineEdit(grupo);
    edtAtalho = new QLineEdit(grupo);
    medtSigla = new QLineEdit(grupo);
    cbbtipo = new QComboBox(grupo);
    rbSeguranca = new QRadioButton(tr("Segurança"), grupo);
    rbInformacao = new QRadioButton(tr("Informação"), grupo);
    edtNumero->setObjectName(QStringLiteral("edtNumero"));
    EdtNome->setObjectName(QStringLiteral("EdtNome"));
    edtAtalho->setObjectName(QStringLiteral("edtAtalho"));
    medtSigla->setObjectName(QStringLiteral("medtSigla"));
    cbbtipo->setObjectName(QStringLiteral("cbbtipo"));
    rbSeguranca->setObjectName(QStringLiteral("rbSeguranca"));
    rbInformacao->setObjectName(QStringLiteral("rbInformacao"));

    FiltroTeclas::Regras digitos;
    digitos.apenasDigitos = true;
    FiltroTeclas::instalar(edtNumero, digitos);
    FiltroTeclas::instalar(edtAtalho, digitos);
    FiltroTeclas::Regras maiusculas;
    maiusculas.maiusculas = true;
    FiltroTeclas::Regras nome = maiusculas;
    nome.transformar = &TfrmMain::RemoverAcentos;
    FiltroTeclas::instalar(EdtNome, nome);
    FiltroTeclas::Regras sigla = maiusculas;
    sigla.maximo = TRegistroMacro::TamanhoSigla;
    FiltroTeclas::instalar(medtSigla, sigla);

    // A type is stored as its index in this box, so the entries must keep the order of nomesTipos.
    for (const char* tipo : TRegistroMacro::nomesTipos)
        cbbtipo->addItem(QCoreApplication::translate("TRegistroMacro", tipo));
    rbSeguranca->setChecked(true);

    auto* esquerda = new QFormLayout;
    esquerda->addRow(tr("Número"), edtNumero);
    esquerda->addRow(tr("Nome"), EdtNome);
    esquerda->addRow(tr("Atalho"), edtAtalho);
    auto* direita = new QFormLayout;
    direita->addRow(tr("Sigla"), medtSigla);
    direita->addRow(tr("Tipo"), cbbtipo);
    auto* radios = new QHBoxLayout;
    radios->addWidget(rbSeguranca);
    radios->addWidget(rbInformacao);
    direita->addRow(radios);
    auto* layout = new QHBoxLayout(grupo);
    layout->addLayout(esquerda, 2);
    layout->addLayout(direita, 1);
    return grupo;
}

// Stacks the control as page 0 and the notice as page 1, the numbers AjustarTipoMacro switches
// between. `indice` is the slot in m_pilhas; each caller needs its own, or the earlier stack would
// no longer be switched.
QWidget* TfrmConfigurar::paginaSeguranca(QWidget* controle, int indice)
{
    auto* pilha = new QStackedWidget(pgcMacro);
    pilha->addWidget(controle);
    auto* aviso = new QLabel(tr(SemAplicacao), pilha);
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setWordWrap(true);
    pilha->addWidget(aviso);
    m_pilhas[indice] = pilha;
    return pilha;
}

void TfrmConfigurar::criarPaginas()
{
    pgcMacro = new QTabWidget(this);
    pgcMacro->setObjectName(QStringLiteral("pgcMacro"));
    chklstValidacao = new QListWidget(this);
    chklstAutomacao = new QListWidget(this);
    tvViolacao = new QTreeWidget(this);
    chklstValidacao->setObjectName(QStringLiteral("chklstValidacao"));
    chklstAutomacao->setObjectName(QStringLiteral("chklstAutomacao"));
    tvViolacao->setObjectName(QStringLiteral("tvViolacao"));
    tvViolacao->setHeaderHidden(true);

    // List order is part of the stored data: item k of the validation list is bit k, automation
    // and violation i are stored as i + 1, and a reaction is a bit by its place under the
    // violation. Inserting an entry in the middle would change the meaning of saved macros.
    for (const QString& texto : m_principal->listaValidacao)
        itemMarcavel(chklstValidacao, texto);
    for (const QString& texto : m_principal->listaAutomacao)
        itemMarcavel(chklstAutomacao, texto);
    for (const QString& violacao : m_principal->listaViolacao) {
        QTreeWidgetItem* no = noMarcavel(new QTreeWidgetItem(tvViolacao), violacao);
        for (const QString& reacao : m_principal->listaReacao)
            noMarcavel(new QTreeWidgetItem(no), reacao);
    }
    tvViolacao->expandAll();

    auto* fluxo = new QWidget(this);
    auto* grupo = new QGroupBox(tr("Configuração de próximas macros permitidas"), fluxo);
    auto* grade = new QGridLayout(grupo);
    FiltroTeclas::Regras sigla;
    sigla.maximo = TRegistroMacro::TamanhoSigla;
    sigla.maiusculas = true;
    for (int k = 0; k < TRegistroMacro::Proximas; ++k) {
        medtF[k] = new QLineEdit(grupo);
        medtF[k]->setObjectName(QStringLiteral("medtF%1").arg(k));
        FiltroTeclas::instalar(medtF[k], sigla);
        grade->addWidget(new QLabel(QStringLiteral("F%1").arg(k), grupo), 0, k, Qt::AlignCenter);
        grade->addWidget(medtF[k], 1, k);
    }
    btnValidar = new QPushButton(tr("Validar"), grupo);
    btnValidar->setObjectName(QStringLiteral("btnValidar"));
    // Enter in a next-macro field runs the check instead of closing the dialog.
    btnValidar->setDefault(true);
    grade->addWidget(btnValidar, 2, TRegistroMacro::Proximas - 2, 1, 2);
    auto* layoutFluxo = new QVBoxLayout(fluxo);
    layoutFluxo->addWidget(grupo);
    layoutFluxo->addStretch();

    pgcMacro->addTab(grdvwForm, tr("Formulário"));
    pgcMacro->addTab(paginaSeguranca(chklstValidacao, 0), tr("Validação"));
    pgcMacro->addTab(paginaSeguranca(chklstAutomacao, 1), tr("Automação"));
    pgcMacro->addTab(paginaSeguranca(tvViolacao, 2), tr("Violação"));
    pgcMacro->addTab(fluxo, tr("Fluxo Operacional"));
    pgcMacro->addTab(paginaSeguranca(grdvwConfirma, 3), tr("Texto de Confirmação"));
    pgcMacro->setCurrentIndex(0);
}

void TfrmConfigurar::criarMenuCampo()
{
    pmCampo = new QMenu(this);
    pmCampo->setObjectName(QStringLiteral("pmCampo"));
    auto* grupo = new QActionGroup(pmCampo);
    grupo->setExclusive(true);
    for (int tipo = 0; tipo < ModeloTela::NumeroTiposCampo; ++tipo) {
        QAction* a = pmCampo->addAction(ModeloTela::textoMenu(tipo));
        a->setObjectName(QStringLiteral("mniCampo%1").arg(tipo));
        a->setData(tipo);
        a->setCheckable(true);
        grupo->addAction(a);
        // Connected to triggered and not to toggled: mostrarMenuCampo checks entries itself, and
        // that must not insert a field.
        connect(a, &QAction::triggered, this, [this, tipo] {
            telaFormulario->inserirPeloMenu(tipo);
            MostrarStatusCampo();
        });
    }
    pmCampo->addSeparator();
    QAction* obrigatorio = pmCampo->addAction(tr("Obrigatório"));
    QAction* opcional = pmCampo->addAction(tr("Não Obrigatório"));
    obrigatorio->setObjectName(QStringLiteral("mniObrigatorio"));
    opcional->setObjectName(QStringLiteral("mniNaoObrigatorio"));
    connect(obrigatorio, &QAction::triggered, this, [this] { MarcarObrigatorio(true); });
    connect(opcional, &QAction::triggered, this, [this] { MarcarObrigatorio(false); });
}

// Loading before the base call puts the values in place before the dialog appears; on a later show
// FormActivate returns at once and the edits stay.
void TfrmConfigurar::showEvent(QShowEvent* evento)
{
    FormActivate();
    QDialog::showEvent(evento);
}

// ---------------------------------------------------------------------------------------------
// First activation

void TfrmConfigurar::FormActivate()
{
    // Loads once per dialog. Without a macro the flag stays clear, so a later call can still load
    // one.
    if (m_ativado || !macro)
        return;
    m_ativado = true;
    const TRegistroMacro& r = *macro;
    edtNumero->setText(QString::number(r.numero()));
    EdtNome->setText(r.nome());
    edtAtalho->setText(QString::number(r.atalho()));
    medtSigla->setText(r.sigla());
    // A type beyond the list leaves the box without a selection, index -1, which OK later writes
    // as 0.
    cbbtipo->setCurrentIndex(r.tipo() < TRegistroMacro::NumeroTipos ? r.tipo() : -1);
    (r.seguranca() == 1 ? rbSeguranca : rbInformacao)->setChecked(true);
    AjustarTipoMacro();

    // carregar leaves every cell plain, so the marks must be set after it.
    telaFormulario->carregar(r.formulario());
    telaFormulario->marcarDescritores(r.campos());
    telaConfirmacao->carregar(r.confirmacao());

    const quint16 validacoes = r.validacoes();
    // Bit k belongs to item k: a value of 5, binary 101, checks items 0 and 2. The bound keeps to
    // bits that both the list and the record have.
    for (int k = 0; k < qMin(chklstValidacao->count(), NumeroBitsValidacao); ++k)
        chklstValidacao->item(k)->setCheckState(estado(validacoes & (1u << k)));

    const QByteArray violacoes = r.violacoes();
    const QByteArray reacoes = r.reacoes();
    for (int i = 0; i < tvViolacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem* no = tvViolacao->topLevelItem(i);
        // Violations are stored as numbers counted from 1, and the reactions in the same slot
        // belong to them. With the bytes 3, 1 the first tree entry (number 1) is found in slot 1
        // and takes its mask from there.
        const int indice = violacoes.indexOf(char(i + 1));
        no->setCheckState(0, estado(indice >= 0));
        if (indice < 0)
            continue;
        // Every reaction bit that OK stores is restored.
        const quint8 mascara = quint8(reacoes.at(indice));
        for (int k = 0; k < qMin(no->childCount(), NumeroBitsReacao); ++k)
            no->child(k)->setCheckState(0, estado(mascara & (1u << k)));
    }

    const QByteArray automacoes = r.automacoes();
    for (char b : automacoes) {
        // Read through quint8 because char may be signed and numbers above 127 would turn
        // negative. Zero is an unused slot, and a number past the end of the list is skipped.
        const int n = quint8(b);
        if (n > 0 && n <= chklstAutomacao->count())
            chklstAutomacao->item(n - 1)->setCheckState(Qt::Checked);
    }

    // Number 0 is an empty slot, whatever macro carries that number.
    for (int k = 0; k < TRegistroMacro::Proximas; ++k) {
        const quint16 numero = r.proximaNumero(k);
        medtF[k]->setText(numero ? m_principal->SiglaPorNumero(numero) : QString());
    }
    MostrarStatusCampo();
    // Taken last, so that loading itself does not count as an edit.
    m_estadoInicial = estadoControles();
}

// Takes a comparable picture of what OK stores. Text is compared as typed, so "01" in place of "1"
// is a change. The cursor positions are left out: moving around is no edit.
QStringList TfrmConfigurar::estadoControles() const
{
    QStringList e;
    for (const QLineEdit* campo : {edtNumero, EdtNome, edtAtalho, medtSigla})
        e << campo->text();
    for (const QLineEdit* campo : medtF)
        e << campo->text();
    e << QString::number(cbbtipo->currentIndex()) << QString::number(rbSeguranca->isChecked());
    QString marcas;
    for (const QListWidget* lista : {chklstValidacao, chklstAutomacao})
        for (int i = 0; i < lista->count(); ++i)
            marcas += QLatin1Char(marcado(lista->item(i)) ? 'x' : '.');
    for (int i = 0; i < tvViolacao->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* no = tvViolacao->topLevelItem(i);
        marcas += QLatin1Char(no->checkState(0) == Qt::Checked ? 'X' : '_');
        for (int k = 0; k < no->childCount(); ++k)
            marcas += QLatin1Char(no->child(k)->checkState(0) == Qt::Checked ? 'x' : '.');
    }
    e << marcas;
    for (const ModeloTela* tela : {telaFormulario, telaConfirmacao}) {
        // Hex keeps the empty cells, which are zero bytes, as plain digits; the marks are added
        // because tela() does not contain them.
        e << QString::fromLatin1(tela->tela().toHex());
        for (int linha = 0; linha < ModeloTela::Linhas; ++linha)
            e << tela->marcasLinha(linha);
    }
    return e;
}

bool TfrmConfigurar::alterado() const
{
    return estadoControles() != m_estadoInicial;
}

// Cancelar and the window's close button both end here, as QDialog turns a close into a reject.
// Returning without the base call keeps the dialog open; No is the preset answer.
void TfrmConfigurar::reject()
{
    if (alterado()
        && InterfaceQtv::caixa(InterfaceQtv::Tipo::Pergunta, this, windowTitle(),
                               tr("As alterações feitas nesta macro serão perdidas. Deseja descartá-las?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void TfrmConfigurar::keyPressEvent(QKeyEvent* evento)
{
    // Esc closes an open field in the grids, which take it themselves; anywhere else it does
    // nothing, so no edit is lost by a stray key: the form is left through "Cancelar".
    if (evento->matches(QKeySequence::Cancel)) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TfrmConfigurar::AjustarTipoMacro()
{
    const int pagina = rbInformacao->isChecked() ? 1 : 0;
    for (QStackedWidget* pilha : m_pilhas)
        if (pilha)
            pilha->setCurrentIndex(pagina);
}

int TfrmConfigurar::TipoDoMarcador(char c)
{
    return ModeloTela::TipoDoMarcador(c);
}

int TfrmConfigurar::tipoCampo() const
{
    return telaFormulario->tipoCampo();
}

// Has to be called after each event that may open or end a field, as the model has no signal for a
// changed field type.
void TfrmConfigurar::MostrarStatusCampo()
{
    paineisStatus[0]->setText(ModeloTela::textoStatus(telaFormulario->tipoCampo()));
}

void TfrmConfigurar::MarcarObrigatorio(bool obrigatorio)
{
    telaFormulario->MarcarObrigatorio(obrigatorio);
}

void TfrmConfigurar::ApagarCampo()
{
    telaFormulario->ApagarCampo();
}

void TfrmConfigurar::avisar(const QString& texto)
{
    InterfaceQtv::caixa(InterfaceQtv::Tipo::Aviso, this, TfrmMain::tituloAplicacao(), texto);
}

// ---------------------------------------------------------------------------------------------
// Screens

void TfrmConfigurar::teclaFormulario(QKeyEvent* evento)
{
    // The keypad flag is dropped so that keypad keys behave like the main ones. Alt alone with a
    // letter is a command, Shift still types, and Ctrl, Meta or Alt with another modifier does
    // nothing.
    const Qt::KeyboardModifiers mods = evento->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier) {
        if (evento->key() >= Qt::Key_A && evento->key() <= Qt::Key_Z
            && telaFormulario->alt(QChar(evento->key())) == ModeloTela::ResultadoAlt::AbrirMenu)
            mostrarMenuCampo(grdvwForm->viewport()->mapToGlobal(QPoint(0, 0)));
    } else if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        teclarNaTela(*telaFormulario, *evento);
    }
    MostrarStatusCampo();
}

void TfrmConfigurar::teclaConfirmacao(QKeyEvent* evento)
{
    const Qt::KeyboardModifiers mods = evento->modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    // The confirmation screen has no fields, so Esc goes to a field that may still be open on the
    // form screen.
    if (evento->key() == Qt::Key_Escape)
        telaFormulario->terminarCampo();
    else
        teclarNaTela(*telaConfirmacao, *evento);
    MostrarStatusCampo();
}

void TfrmConfigurar::pressionar(ModeloTela* tela, int linha, int coluna, Qt::MouseButton botao)
{
    // A press on either grid ends the field being typed on the form screen, whatever the button;
    // only a left press with a valid row moves the cursor.
    telaFormulario->terminarCampo();
    if (linha >= 0 && botao == Qt::LeftButton)
        tela->pressionar(linha, coluna, true);
    MostrarStatusCampo();
}

void TfrmConfigurar::mostrarMenuCampo(const QPoint& global)
{
    const QList<QAction*> acoes = pmCampo->actions();
    // The open field can change by keyboard, so the check mark is set afresh each time the menu
    // opens. The entries for obligatory and optional are not checkable and are skipped.
    for (QAction* a : acoes)
        if (a->isCheckable())
            a->setChecked(a->data().toInt() == telaFormulario->tipoCampo());
    pmCampo->popup(global);
}

// ---------------------------------------------------------------------------------------------
// Validar, OK

void TfrmConfigurar::GravarSiglaFuncao(int k)
{
    // An empty text changes nothing here, so btnOkClick clears the slot itself.
    const QString texto = medtF[k]->text();
    if (texto.isEmpty() || !macro)
        return;
    macro->setProximaSigla(k, Codificacao::para1252(texto).left(TRegistroMacro::TamanhoSigla));
}

void TfrmConfigurar::btnValidarClick()
{
    // Each acronym that NoPorSigla does not find gets its own warning, and empty fields are passed
    // over. The check only informs: OK does not depend on it.
    for (int k = 0; k < TRegistroMacro::Proximas; ++k) {
        const QString texto = medtF[k]->text();
        if (!texto.isEmpty() && !m_principal->NoPorSigla(texto))
            avisar(tr("Sigla da função F%1 não existe!").arg(k));
    }
    InterfaceQtv::caixa(InterfaceQtv::Tipo::Informacao, this, TfrmMain::tituloAplicacao(),
                        tr("Verificação concluida!"));
}

// Reads a whole decimal number into `valor`. Blank text gives 0 where `vazioPermitido` allows it;
// otherwise the failure is shown, the field gets the focus with its text selected, and the caller
// must stop.
bool TfrmConfigurar::lerInteiro(QLineEdit* campo, bool vazioPermitido, int& valor)
{
    const QString texto = campo->text();
    if (vazioPermitido && texto.trimmed().isEmpty()) {
        valor = 0;
        return true;
    }
    bool ok = false;
    valor = texto.toInt(&ok, 10);
    if (ok)
        return true;
    TfrmMain::TratarExcecao(tr("'%1' não é um valor inteiro válido").arg(texto));
    campo->setFocus();
    campo->selectAll();
    return false;
}

void TfrmConfigurar::btnOkClick()
{
    if (!macro)
        return;
    // If the dialog was never shown, this fills the controls first; otherwise blank controls would
    // overwrite the macro.
    FormActivate();
    int numero = 0, atalho = 0;
    // Both numbers are read before the first write, so a bad one leaves the record as it was.
    if (!lerInteiro(edtNumero, false, numero) || !lerInteiro(edtAtalho, true, atalho))
        return;

    TRegistroMacro& r = *macro;
    QByteArray& b = r.bytes();
    r.setNumero(quint16(numero));
    r.setNome(EdtNome->text().left(TRegistroMacro::TamanhoNome));
    // Must follow setNome, whose new length it uses. The text starts one byte after the field's
    // offset, hence the + 1. Clearing the rest keeps the end of a longer old name out of the
    // record.
    zerarAtras(b, TRegistroMacro::OffNome + 1, TRegistroMacro::TamanhoNome, r.comprimentoNome());
    r.setAtalho(quint8(atalho));
    r.setSigla(medtSigla->text().left(TRegistroMacro::TamanhoSigla));
    zerarAtras(b, TRegistroMacro::OffSigla + 1, TRegistroMacro::TamanhoSigla, r.comprimentoSigla());
    r.setTipo(quint8(qMax(0, cbbtipo->currentIndex())));
    r.setSeguranca(rbSeguranca->isChecked() ? 1 : 0);

    // An empty slot is no next macro at all, even beside a macro without an acronym.
    for (int k = 0; k < TRegistroMacro::Proximas; ++k) {
        const QString texto = medtF[k]->text();
        r.setProximaNumero(k, texto.isEmpty() ? 0 : m_principal->NumeroPorSigla(texto));
        if (texto.isEmpty())
            r.setProximaSigla(k, QByteArray());
        else
            GravarSiglaFuncao(k);
    }

    // Checked violations are packed into slots without gaps. With numbers 2 and 5 checked, slots 0
    // and 1 get 2 and 5, each with its reactions in the same slot. A violation without reaction
    // entries is not stored, and a full table ends the loop.
    int gravadas = 0;
    for (int i = 0; i < tvViolacao->topLevelItemCount() && gravadas < TRegistroMacro::TamanhoViolacoes; ++i) {
        const QTreeWidgetItem* no = tvViolacao->topLevelItem(i);
        if (no->childCount() == 0 || no->checkState(0) != Qt::Checked)
            continue;
        // Bit k stands for reaction k: the first two checked give 1 | 2 = 3.
        quint8 mascara = 0;
        for (int k = 0; k < qMin(no->childCount(), NumeroBitsReacao); ++k)
            if (no->child(k)->checkState(0) == Qt::Checked)
                mascara |= quint8(1u << k);
        b[TRegistroMacro::OffViolacoes + gravadas] = char(i + 1);
        b[TRegistroMacro::OffReacoes + gravadas] = char(mascara);
        ++gravadas;
    }
    // Nothing of a removed violation stays behind the last one written.
    zerarAtras(b, TRegistroMacro::OffViolacoes, TRegistroMacro::TamanhoViolacoes, gravadas);
    zerarAtras(b, TRegistroMacro::OffReacoes, TRegistroMacro::TamanhoViolacoes, gravadas);

    // Cleared whole first, so the loop only has to write the numbers it keeps.
    zerarAtras(b, TRegistroMacro::OffAutomacoes, TRegistroMacro::TamanhoAutomacoes, 0);
    int automacoes = 0;
    for (int i = 0; i < chklstAutomacao->count(); ++i) {
        if (!marcado(chklstAutomacao->item(i)))
            continue;
        // The first one too many brings the warning and ends the loop; those before it stay stored
        // and the saving goes on.
        if (automacoes == MaximoAutomacoes) {
            avisar(tr("Somente 9 automações são permitidas!"));
            break;
        }
        b[TRegistroMacro::OffAutomacoes + automacoes++] = char(i + 1);
    }

    // The reverse of the loading: items 0 and 2 give 1 | 4 = 5.
    quint16 validacoes = 0;
    for (int k = 0; k < qMin(chklstValidacao->count(), NumeroBitsValidacao); ++k)
        if (marcado(chklstValidacao->item(k)))
            validacoes |= quint16(1u << k);
    r.setValidacoes(validacoes);

    // replace would shift all later fields if the new bytes differed in length from those taken
    // out, so the 800 bytes of each screen and the 240 of the 40 descriptors must match the
    // record's sizes.
    b.replace(TRegistroMacro::OffFormulario, TRegistroMacro::TamanhoTela, telaFormulario->tela());
    b.replace(TRegistroMacro::OffConfirmacao, TRegistroMacro::TamanhoTela, telaConfirmacao->tela());
    b.replace(TRegistroMacro::OffCampos, TRegistroMacro::NumeroCampos * TRegistroMacro::TamanhoCampo,
              telaFormulario->descritores());

    // Runs after all the writes, so that it finds the new next-macro numbers in the record. accept
    // then closes the dialog without the question that reject asks.
    m_principal->MontarLigacoes();
    accept();
}
