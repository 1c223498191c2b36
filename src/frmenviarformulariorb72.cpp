/*
 * Turns the text of an RB72 macro into rows of Qt inputs and, after the operator has filled them,
 * turns the inputs back into one string of values. setMacro feeds the macro line by line to the
 * parser, which appends every input to campos in reading order; the checks on OK and criarMensagem
 * walk that same list, so its order is the order of the values sent. Neither campos nor the rows
 * are ever emptied, so one dialog takes one macro. setDadosEnvio and setMacro may come in either
 * order, since both look at m_excedeFormulario before leaving OK enabled.
 */
#include "frmenviarformulariorb72.h"
#include "ui_dlgEnviarFormularioRB72.h"

#include "cliconf.h"
#include "dadosmacrorb72.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sintaxerb72.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QTimeEdit>

namespace
{

// The value is kept in stCampoFormulario::tipo and later decides which widget class the stored
// pointer is cast to. A new kind needs its widget in processarLinhaMacro and a matching cast in
// criarMensagem.
enum tipoFormulario : quint8 { DECIMAL = 0, NUMERICO = 1, TEXTO = 2, SELECAO = 3, CHECAGEM = 4, DATA = 5, HORA = 6 };
// Read only for the kinds that build a QLineEdit; there, whatever is neither texto nor decimal
// gets the digits validator.
enum class validacao : quint8 { nenhuma, texto, digitos, decimal };
// With pelaCaixa the case of the letter decides: "N" makes the field mandatory, "n" leaves it
// optional. The other two ignore the case, so "l" and "L" are both mandatory and "E" is not.
enum class obrigacao : quint8 { pelaCaixa, sempre, nunca };

// The field letters of a form token (lower case; the case says mandatory where 'pelaCaixa').
struct letraFormulario
{
    // Must be lower case: letraDe lowers the token's letter before it compares.
    char letra;
    tipoFormulario tipo;
    validacao validador;
    obrigacao obrigatorio;
    bool senha;
};

// clang-format off
const letraFormulario kLetras[] = {
    {'f', DECIMAL,  validacao::decimal, obrigacao::pelaCaixa, false},
    {'n', NUMERICO, validacao::digitos, obrigacao::pelaCaixa, false},
    {'l', NUMERICO, validacao::digitos, obrigacao::sempre,    false},
    {'s', NUMERICO, validacao::digitos, obrigacao::sempre,    true},
    {'c', TEXTO,    validacao::texto,   obrigacao::pelaCaixa, false},
    {'r', SELECAO,  validacao::nenhuma, obrigacao::pelaCaixa, false},
    {'e', CHECAGEM, validacao::nenhuma, obrigacao::nunca,     false},
    {'d', DATA,     validacao::nenhuma, obrigacao::pelaCaixa, false},
    {'h', HORA,     validacao::nenhuma, obrigacao::pelaCaixa, false},
};
// clang-format on

const letraFormulario* letraDe(QChar c)
{
    // Some characters beyond ASCII have an ASCII lower case, as the Kelvin sign has "k", and could
    // pass for a field letter.
    if (c.unicode() >= 128)
        return nullptr;
    const QChar l = c.toLower();
    for (const letraFormulario& f : kLetras)
        if (l == QLatin1Char(f.letra))
            return &f;
    return nullptr;
}

// In "[N,010]" the letter is at offset 1, the digits at 3 to 5 and the closing bracket at 6, which
// is kToken - 1.
constexpr int kToken = 7; // "[", letter, ",", three digits, "]"

} // namespace

frmEnviarFormularioRB72::frmEnviarFormularioRB72(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgEnviarFormularioRB72), m_conf(conf)
{
    ui->setupUi(this);
    oidResposta = 0;
    // Holds one item per macro line built, so its count() also serves processarMacro as the number
    // of lines so far.
    layoutCampos = new QVBoxLayout(ui->frmPrincipal);
    // None of the three validators lets "^" through, and criarMensagem depends on it: a "^" typed
    // into a value would read as the end of that field.
    m_validadorTexto = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[:!?$@%\\(\\)\\-\\*/=,\\.\\s])*)")), this);
    m_validadorDigitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    m_validadorDecimal = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("([0-9]+)|([1-9]+,[0-9]*)|(0,[0-9]*)")), this);
    adjustSize();
    SLOG("frmEnviarFormularioRB72::frmEnviarFormularioRB72", SDebug::TESTE, " %s\n", "Criando objeto macro");
}

frmEnviarFormularioRB72::~frmEnviarFormularioRB72()
{
    delete ui;
}

void frmEnviarFormularioRB72::setDadosEnvio(uint32_t mttdoid_, const QList<QStringList>& lsttodas_, uint32_t veioid)
{
    mttdoid = mttdoid_;
    // Without a configuration the vehicle is a default one, and its model is then what the test
    // below sees.
    vei = m_conf ? m_conf->getVeiculo(veioid) : dadosVeiculo();
    lsttodas = lsttodas_;
    carregarMacrosResposta(lsttodas);
    // The form can be filled on a model-22 terminal, but not sent.
    ui->btnOk->setEnabled(vei.getEquipModelo() != 22 && !m_excedeFormulario);
}

void frmEnviarFormularioRB72::setMacro(const dadosMacroRb72& macro)
{
    setWindowTitle(tr("Enviar formulário RB72 - ") + macro.getNome());
    // The fields are built before the warning, so the operator sees what did fit behind it.
    processarMacro(macro.getMacro());
    if (m_excedeFormulario) {
        ui->btnOk->setEnabled(false);
        avisarExcesso();
    }
}

void frmEnviarFormularioRB72::avisarExcesso()
{
    InterfaceUsuario::aviso(this, windowTitle(),
                            tr("Esta macro passa do que o formulário de um terminal comporta (%1 linhas e %2 campos): "
                               "só o que cabe é mostrado, e o formulário não pode ser enviado.")
                                .arg(sintaxeRb72::kMaxLinhas)
                                .arg(sintaxeRb72::kMaxCampos));
}

void frmEnviarFormularioRB72::processarMacro(const QString& macro)
{
    SLOG("frmEnviarFormularioRB72::processarMacro", SDebug::TESTE, " %s\n", "processarMacro()");
    SLOG("frmEnviarFormularioRB72::processarMacro", SDebug::TESTE, " Macro %s\n", macro.toLatin1().constData());
    // A terminal's form holds what the macro editor allows: beyond that the text did not come from
    // a macro a terminal can show, and building it whole would only pile up widgets.
    for (const QString& linha : macro.split(QLatin1Char('\n'), Qt::KeepEmptyParts)) {
        const QString normalizada = sintaxeRb72::normalizarCampos(linha);
        if (normalizada.isEmpty())
            continue;
        // The line count is tested first, so a line too many leaves no row at all, while a line
        // with a field too many still leaves a row with the part that fitted. Lines that are empty
        // after normalizing were skipped above and do not count.
        if (layoutCampos->count() >= sintaxeRb72::kMaxLinhas || !processarLinhaMacro(normalizada)) {
            m_excedeFormulario = true;
            return;
        }
    }
}

// Scans the line once, gathering plain text in pendente until a token yields an input, and then
// puts the text before that input as a label. "Km: [N,006]" has its "[" at 4 and its "]" at 10,
// and gives the label "Km: " and a mandatory numeric input of at most 6 characters.
bool frmEnviarFormularioRB72::processarLinhaMacro(const QString& linha)
{
    SLOG("frmEnviarFormularioRB72::processarLinhaMacro", SDebug::TESTE, " %s\n", "processarLinhaMacro()");
    if (linha.isEmpty())
        return true;
    bool coube = true;
    auto* fila = new QHBoxLayout;
    QString pendente;
    // Texts come from the server's macros: shown as they are, never as markup.
    auto rotulo = [this, fila](const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setTextFormat(Qt::PlainText);
        fila->addWidget(l);
    };
    const int n = int(linha.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = linha.at(i);
        if (c != QLatin1Char('[')) {
            pendente += c;
            continue;
        }
        if (i + kToken - 1 >= n || linha.at(i + kToken - 1) != QLatin1Char(']'))
            continue; // a "[" that opens no token is dropped
        const QChar letra = linha.at(i + 1);
        bool ok = false;
        int largura = linha.mid(i + 3, 3).toInt(&ok);
        if (!ok)
            largura = 0;
        // Moves to the closing bracket before the letter is looked up, so a token of an unknown
        // letter vanishes whole and the texts around it join: "a[X,001]b" gives the single label
        // "ab".
        i += kToken - 1;
        const letraFormulario* f = letraDe(letra);
        if (!f)
            continue;
        // Tested before anything is made for the token. The text gathered so far stays in
        // pendente, so it is still shown by the label after the loop.
        if (campos.size() >= sintaxeRb72::kMaxCampos) {
            coube = false;
            break;
        }
        rotulo(pendente);
        pendente.clear();

        stCampoFormulario campo;
        campo.tipo = f->tipo;
        campo.senha = f->senha;
        campo.obrigatorio = f->obrigatorio == obrigacao::sempre
                            || (f->obrigatorio == obrigacao::pelaCaixa && letra.isUpper());
        switch (f->tipo) {
        case DECIMAL:
        case NUMERICO:
        case TEXTO: {
            auto* e = new QLineEdit(this);
            e->setMinimumSize(150, 29);
            e->setValidator(f->validador == validacao::texto     ? m_validadorTexto
                            : f->validador == validacao::decimal ? m_validadorDecimal
                                                                 : m_validadorDigitos);
            e->setMaxLength(largura);
            if (f->senha)
                e->setEchoMode(QLineEdit::Password);
            campo.widget = e;
            break;
        }
        case SELECAO:
            // Radio buttons under one parent exclude one another, so those of all rows form a
            // single group; the check on OK counts on this and asks for one choice in the whole
            // form.
            campo.widget = new QRadioButton(this);
            break;
        case CHECAGEM:
            campo.widget = new QCheckBox(this);
            break;
        case DATA: {
            // Date and time inputs start at the present moment and hold a value at all times,
            // which is why the check on OK passes over them even when they are mandatory.
            auto* d = new QDateEdit(QDate::currentDate(), this);
            d->setCalendarPopup(true);
            campo.widget = d;
            break;
        }
        case HORA: {
            auto* h = new QTimeEdit(QTime::currentTime(), this);
            h->setDisplayFormat(QStringLiteral("HH:mm"));
            campo.widget = h;
            break;
        }
        }
        fila->addWidget(campo.widget);
        campos.append(campo);
    }
    if (!pendente.isEmpty())
        rotulo(pendente);
    // Takes up the spare width, keeping labels and inputs together at the left.
    fila->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layoutCampos->addLayout(fila);
    return coube;
}

// Builds the combo and lstOidsResposta side by side: the item at an index has its id at the same
// index. The two fixed choices come first, with the ids 0 and -1, and then the rows whose column 5
// reads as 0 and whose column 1 has text. A row too short for a column counts as having it empty.
void frmEnviarFormularioRB72::carregarMacrosResposta(const QList<QStringList>& linhas)
{
    SLOG("frmEnviarFormularioRB72::carregarMacrosResposta", SDebug::TESTE, " %s\n", "carregarMacrosResposta()");
    lstOidsResposta.clear();
    ui->cmbResposta->clear();
    QStringList itens;
    lstOidsResposta << QStringLiteral("0");
    itens << tr("Nenhuma");
    lstOidsResposta << QStringLiteral("-1");
    itens << tr("Texto livre");
    for (const QStringList& l : linhas) {
        const QString oid = l.value(3);
        SLOG("frmEnviarFormularioRB72::carregarMacrosResposta", SDebug::TESTE, " oid=%s\n",
             oid.toLatin1().constData());
        if (l.value(5).toInt() != 0 || l.value(1).isEmpty())
            continue;
        // A macro whose name the boarded layout did not bring is offered under its id, so that
        // the combo's items and the ids stay side by side.
        QString nome = oid;
        if (m_conf)
            m_conf->getMacroRb72Atual(oid.toUInt(), nome);
        lstOidsResposta << oid;
        itens << nome;
    }
    // Added last on purpose: filling an empty combo selects its first item and fires the index
    // slot, which needs the ids already in place. It then sets oidResposta to 0.
    ui->cmbResposta->addItems(itens);
}

void frmEnviarFormularioRB72::on_cmbResposta_currentIndexChanged(int index)
{
    SLOG("frmEnviarFormularioRB72::on_cmbResposta_currentIndexChanged", SDebug::TESTE, " %s\n",
         "on_cmbResposta_currentIndexChanged()");
    // Clearing the combo reports index -1, which is ignored here. The id "-1" goes through a
    // signed 64-bit number and ends as 4294967295 in oidResposta.
    if (index >= 0 && index < lstOidsResposta.size())
        oidResposta = uint32_t(lstOidsResposta.at(index).toLongLong());
}

void frmEnviarFormularioRB72::on_btnOk_clicked()
{
    // The slot is public and can be called without the button, so disabling the button alone would
    // not hold the form back.
    if (m_excedeFormulario) {
        avisarExcesso();
        return;
    }
    const QString titulo = tr("Erro de preenchimento");
    bool haSelecao = false;
    bool escolhida = false;
    for (const stCampoFormulario& c : campos) {
        if (!c.obrigatorio)
            continue;
        QString falta;
        switch (c.tipo) {
        case DECIMAL:
            falta = tr("O campo decimal é obrigatório, por favor preencha-o.");
            break;
        case NUMERICO:
            falta = tr("O campo numérico é obrigatório, por favor preencha-o.");
            break;
        case TEXTO:
            falta = tr("O campo texto é obrigatório, por favor preencha-o.");
            break;
        case SELECAO:
            // Radio buttons are judged together after the loop. Only the mandatory ones get this
            // far, so choosing an optional one does not satisfy the check.
            haSelecao = true;
            escolhida = escolhida || static_cast<QRadioButton*>(c.widget)->isChecked();
            continue;
        default:
            continue;
        }
        // The cast holds because the other kinds have left the switch by continue.
        if (static_cast<QLineEdit*>(c.widget)->text().isEmpty()) {
            InterfaceUsuario::critica(this, titulo, falta);
            c.widget->setFocus();
            return;
        }
    }
    if (haSelecao && !escolhida) {
        InterfaceUsuario::critica(this, titulo, tr("O campo de seleção é obrigatório, por favor, escolha um deles."));
        return;
    }
    accept();
}

// Joins the values in the order of campos, closing each with "^". An empty optional field still
// adds its "^", so the later values keep their positions: "AB", an empty number and 5 March 2024
// give "AB^^05/03/24^".
QString frmEnviarFormularioRB72::criarMensagem()
{
    SLOG("frmEnviarFormularioRB72::criarMensagem", SDebug::TESTE, " %s\n", "criarMensagem()");
    static const QString kFim = QStringLiteral("^");
    QString mensagem;
    QString registro; // the log's copy: passwords left out
    for (const stCampoFormulario& c : campos) {
        QString valor;
        switch (c.tipo) {
        case DECIMAL:
        case NUMERICO:
        case TEXTO:
            // Drops blanks at the ends and makes inner runs one space: "  a   b " goes out as "a
            // b".
            valor = static_cast<QLineEdit*>(c.widget)->text().simplified();
            break;
        case SELECAO:
            valor = QChar(static_cast<QRadioButton*>(c.widget)->isChecked() ? 0x0090 : 0x008F);
            break;
        case CHECAGEM:
            valor = QChar(static_cast<QCheckBox*>(c.widget)->isChecked() ? 0x008E : 0x008D);
            break;
        case DATA:
            valor = static_cast<QDateEdit*>(c.widget)->date().toString(QStringLiteral("dd/MM/yy"));
            break;
        case HORA:
            valor = static_cast<QTimeEdit*>(c.widget)->time().toString(QStringLiteral("HH:mm"));
            break;
        }
        mensagem += valor + kFim;
        registro += (c.senha ? QStringLiteral("***") : valor) + kFim;
    }
    SLOG("frmEnviarFormularioRB72::criarMensagem", SDebug::TESTE, " Mensagem %s\n", registro.toLatin1().constData());
    return mensagem;
}
