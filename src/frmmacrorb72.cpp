/*
 * Filters and wraps macro text as it is entered, previews it on a simulated terminal screen and
 * turns its fields into rows written through the client state. Typing reaches mudar through the
 * textChanged slot and pastes through the aoColar hook; mudar runs the pass, shows the result with
 * signals blocked and keeps it as the text to fall back on. OK closes the dialog only when the
 * quantity and content checks both pass. Rows are written when the caller runs gravar, from what
 * the entry box holds then.
 */
#include "frmmacrorb72.h"
#include "ui_dlgMacroRb72.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sintaxerb72.h"
#include "sentradaterminal.h"
#include "textoterminal.h"

#include <QFont>
#include <QIcon>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextCursor>

namespace S = sintaxeRb72;

frmMacroRb72::frmMacroRb72(QWidget* parent, cliConf* conf, quint32 mttdoid, const QString& nome,
                           const QString& macro)
    : QDialog(parent), ui(new Ui::dlgMacroRb72), m_classe(QStringLiteral("frmMacroRb72")), m_conf(conf),
      m_mttdoid(mttdoid)
{
    ui->setupUi(this);
    SLOG("frmMacroRb72::frmMacroRb72", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Macro RB72"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_rb72.png")));
    resize(365, 520);
    ui->btnOculto->hide();
    // Unaccented letters, digits, blanks and underscores in any order: "Rota_1" can be typed, the
    // hyphen of "Rota-1" cannot.
    ui->ledtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("([A-Z]*[a-z]*[0-9]* *_*)*")), ui->ledtNome));
    ui->ledtNome->setText(nome);
    ui->ledtNome->setMaxLength(30);
    // The cursor of the accepted text follows the operator's moves, not those of a refused change.
    connect(ui->tedtMacroEntrada, &QTextEdit::cursorPositionChanged, this, [this] {
        // characterCount includes the final paragraph mark, so "ABC" gives 4 - 1 = 3. A different
        // length means a change not yet accepted, whose cursor must not replace the saved one.
        if (ui->tedtMacroEntrada->document()->characterCount() - 1 == m_ultimoAceito.size())
            m_cursorAceito = ui->tedtMacroEntrada->textCursor().position();
    });
    ui->tedtMacroEntrada->aoColar = [this](const QString& texto, int cursor) { mudar(texto, cursor); };
    // Comes last: setupUi has connected the text slot by name, so the loaded text goes through
    // mudar, which sets the counter, the preview and the first accepted text.
    carregar(macro);
}

frmMacroRb72::~frmMacroRb72()
{
    delete ui;
}

QString frmMacroRb72::texto() const
{
    return ui->tedtMacroEntrada->toPlainText();
}

bool frmMacroRb72::logout() const
{
    return ui->chkLogout->isChecked();
}

QString frmMacroRb72::nome() const
{
    return S::nomeGuardado(ui->ledtNome->text());
}

void frmMacroRb72::carregar(const QString& macro)
{
    SLOG("frmMacroRb72::carregar", SDebug::ENTRADA, " carregar() %s\n", qPrintable(macro));
    QString t = macro;
    if (t.contains(S::kMarcaLogout)) {
        t.remove(S::kMarcaLogout);
        // setChecked does not emit clicked, so loading a logout macro does not ask the operator to
        // confirm.
        ui->chkLogout->setChecked(true);
    }
    definirFonte();
    ui->tedtMacroEntrada->setPlainText(t);
}

void frmMacroRb72::definirFonte()
{
    const QFont courier(QStringLiteral("Courier"), 10);
    ui->tedtMacroEntrada->setCurrentFont(courier);
    ui->tedtMacroFinal->setCurrentFont(courier);
}

// The text pass over a text: every refused character removed and long lines broken, all at once
// (the same end as removing one character and breaking once per round, round after round).
textoTerminal::ajuste frmMacroRb72::passar(const QString& texto, int cursor) const
{
    return textoTerminal::ajustar(texto, cursor, &S::permitido, S::kMaxColunas, S::kMaxLinhas);
}

// Puts a text and a cursor into the entry box, once, without setting off its own pass.
void frmMacroRb72::exibir(const QString& texto, int cursor)
{
    sEntradaTerminal* e = ui->tedtMacroEntrada;
    // Without the block, setPlainText would re-enter mudar through textChanged, and the cursor
    // move could overwrite m_cursorAceito.
    const QSignalBlocker bloqueio(e);
    // Equal text is left alone because setPlainText clears the undo history.
    if (e->toPlainText() != texto)
        e->setPlainText(texto);
    QTextCursor c = e->textCursor();
    c.setPosition(qBound(0, cursor, int(texto.size())));
    e->setTextCursor(c);
}

// The end of a pass: the line-count box, or the preview.
void frmMacroRb72::concluirPasse(const textoTerminal::ajuste& a)
{
    // setPlainText and setHtml can reset the current character format, so the font is set again
    // after each.
    definirFonte();
    // Too many lines only warns: the text stays in the entry box and the preview keeps its
    // previous drawing.
    if (a.excedeLinhas) {
        InterfaceUsuario::critica(this, tr("Erro"),
                                  tr("Número máximo de linhas igual a:%1.\nAgora a macro está com %2 linhas")
                                      .arg(S::kMaxLinhas)
                                      .arg(a.linhas));
        return;
    }
    ui->tedtMacroFinal->setHtml(S::simulacao(a.texto));
    definirFonte();
}

// Runs the pass and redraws the preview without touching the counter or the accepted text.
void frmMacroRb72::tratarTexto()
{
    sEntradaTerminal* e = ui->tedtMacroEntrada;
    const textoTerminal::ajuste a = passar(e->toPlainText(), e->textCursor().position());
    exibir(a.texto, a.cursor);
    concluirPasse(a);
}

// One change of the entry text (typed, or the whole text a paste gives): the pass, then the
// counter. A text over 900 characters is refused as a whole: the last accepted one stays.
void frmMacroRb72::mudar(const QString& texto, int cursor)
{
    const textoTerminal::ajuste a = passar(texto, cursor);
    // The limit applies after the pass: 905 characters with 10 refused ones and no new breaks
    // count as 895 and are accepted, while breaks the pass adds count too.
    if (a.texto.size() > S::kMaxCaracteres) {
        if (a.excedeLinhas)
            concluirPasse(a);
        // A refused paste never reached the box: the preview of the kept text stands.
        const bool mudou = ui->tedtMacroEntrada->toPlainText() != m_ultimoAceito;
        exibir(m_ultimoAceito, m_cursorAceito);
        // The kept text may itself have too many lines, since that limit does not stop acceptance;
        // its warning is then shown again.
        if (mudou || textoTerminal::contarLinhas(m_ultimoAceito) > S::kMaxLinhas)
            tratarTexto();
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("Limite de %1 caracteres excedido!").arg(S::kMaxCaracteres));
        return;
    }
    exibir(a.texto, a.cursor);
    concluirPasse(a);
    m_contador = int(a.texto.size());
    ui->lblContador->setText(tr("Caracteres: %1").arg(m_contador));
    m_ultimoAceito = a.texto;
    m_cursorAceito = a.cursor;
}

void frmMacroRb72::on_tedtMacroEntrada_textChanged()
{
    mudar(ui->tedtMacroEntrada->toPlainText(), ui->tedtMacroEntrada->textCursor().position());
}

void frmMacroRb72::on_ledtNome_textChanged(const QString& texto)
{
    Q_UNUSED(texto);
    tratarTexto();
}

void frmMacroRb72::on_btnOk_clicked()
{
    SLOG("frmMacroRb72::on_btnOk_clicked", SDebug::ENTRADA, " %s\n", "btnOk_clicked()");
    // An empty result means no objection, here and in verificarMacro; otherwise the dialog stays
    // open with the text intact.
    const QString excesso = S::verificarQuantidade(texto());
    if (!excesso.isEmpty()) {
        InterfaceUsuario::informacao(this, windowTitle(), excesso);
        return;
    }
    if (verificarMacro())
        accept();
}

bool frmMacroRb72::verificarMacro()
{
    const QString erro = S::verificar(ui->ledtNome->text(), texto());
    if (erro.isEmpty())
        return true;
    InterfaceUsuario::critica(this, tr("Erro"), erro);
    return false;
}

QString frmMacroRb72::conteudo() const
{
    return S::conteudo(texto());
}

// The flag is what lets tratarMacro insert rows. They go under the id given here, not under
// m_mttdoid.
void frmMacroRb72::gravar(quint32 mttdoid)
{
    m_gravando = true;
    tratarMacro(mttdoid);
    m_gravando = false;
}

void frmMacroRb72::tratarMacro(quint32 mttdoid)
{
    // classificar receives this counter by address for each field, so it must restart at zero or a
    // second save would continue from the first.
    m_selecao = 0;
    const S::passeCampos p = S::percorrer(texto());
    for (const S::campoTexto& c : p.campos)
        tratarMacroCampo(c.corpo, c.coluna, mttdoid);
    // The logout row follows the field rows, one past the total: a total of 120 puts it at 121.
    if (m_gravando && logout() && m_conf)
        m_conf->insMacroRb72Campo(mttdoid, S::kTipoLogout, 0, quint16(p.total + 1), 1);
}

void frmMacroRb72::tratarMacroCampo(const QString& corpo, int coluna, quint32 mttdoid)
{
    S::linhaCampo l;
    // A field that classificar rejects produces no row, and the remaining fields are still
    // processed.
    if (!S::classificar(corpo, coluna, &m_selecao, &l))
        return;
    if (m_gravando && m_conf)
        m_conf->insMacroRb72Campo(mttdoid, l.tipo, l.funcao, l.coluna, l.obrigatorio);
}

quint8 frmMacroRb72::calcularCampoDecimal(const QString& corpo)
{
    return S::calcularCampoDecimal(corpo);
}

bool frmMacroRb72::eliminarCarcEspeciais(QString& texto)
{
    return S::eliminarCarcEspeciais(texto);
}

QString frmMacroRb72::tratarTextoCampo(const QString& pedaco)
{
    return textoTerminal::trechoCampo(pedaco, &S::formatoSimulacao, S::kFonteCampo);
}

// Inserts at the cursor, replacing any selection. The insertion emits textChanged, so the
// character limit applies to buttons as it does to typing.
void frmMacroRb72::inserirCampo(char letra)
{
    ui->tedtMacroEntrada->insertPlainText(S::textoInserido(letra, ui->chkObrigatorio->isChecked()));
    ui->tedtMacroEntrada->setFocus();
}

void frmMacroRb72::on_btnTexto_clicked() { inserirCampo('c'); }
void frmMacroRb72::on_btnNumerico_clicked() { inserirCampo('n'); }
void frmMacroRb72::on_btnData_clicked() { inserirCampo('d'); }
void frmMacroRb72::on_btnHora_clicked() { inserirCampo('h'); }
void frmMacroRb72::on_btnChecagem_clicked() { inserirCampo('e'); }
void frmMacroRb72::on_btnDecimal_clicked() { inserirCampo('f'); }
void frmMacroRb72::on_btnLogin_clicked() { inserirCampo('l'); }
void frmMacroRb72::on_btnSenha_clicked() { inserirCampo('s'); }
void frmMacroRb72::on_btnOculto_clicked() { inserirCampo('o'); }
void frmMacroRb72::on_btnSelecao_clicked() { inserirCampo('r'); }

void frmMacroRb72::on_chkLogout_clicked(bool checked)
{
    if (!checked)
        return;
    QTextEdit* e = ui->tedtMacroEntrada;
    if (InterfaceUsuario::perguntaSimNao(this, windowTitle(),
                                         tr("Tem certeza que deseja transformar esta macro em uma macro de logout?"))) {
        // A new paragraph holding a character the pass removes: an empty last line remains.
        QTextCursor c(e->document());
        // The extra line belongs after the whole text, wherever the operator's cursor was.
        c.movePosition(QTextCursor::End);
        e->setTextCursor(c);
        // The added break counts: a 900-character text becomes 901, so mudar restores the previous
        // text while the box stays ticked.
        e->insertPlainText(QStringLiteral("\n") + QChar(0x0001));
        e->setFocus();
        return;
    }
    // Unticking from code does not emit clicked, so this slot is not entered again.
    ui->chkLogout->setChecked(false);
    const QString t = e->toPlainText();
    if (t.contains(QChar(0x0001)))
        e->setPlainText(QString(t).remove(QChar(0x0001)));
}
