#include "frmmacro.h"

#include "interfaceusuario.h"
#include "macroqltr.h"
#include "sdebug.h"
#include "textoterminal.h"

#include <QFont>
#include <QIcon>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextCursor>

#include <limits>

namespace
{
// How the simulation draws one field, from the text between its brackets.
textoTerminal::campoSimulado formatoCampo(const QString& corpo)
{
    // Blanks arrive as "&nbsp;": each counts as one character of the field.
    QString simples = corpo;
    simples.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    const QChar c = simples.at(0);
    const int n = int(simples.size());
    switch (c.unicode()) {
    case 'C':
    case 'c':
        return {QStringLiteral("red"), QString(n, c)};
    case 'N':
    case 'n':
        return {QStringLiteral("blue"), QString(n, c)};
    case 'D':
        return {QStringLiteral("gray"), QStringLiteral("DD/DD/DD")};
    case 'd':
        return {QStringLiteral("gray"), QStringLiteral("dd/dd/dd")};
    case 'H':
        return {QStringLiteral("green"), QStringLiteral("HH:HH")};
    case 'h':
        return {QStringLiteral("green"), QStringLiteral("hh:hh")};
    default:
        return {QString(), corpo};
    }
}
} // namespace

frmMacro::frmMacro(const QString& macro, const QString& nome, int aba, int tecla, QWidget* parent)
    : QDialog(parent), m_aba(aba), m_tecla(tecla)
{
    SLOG("frmMacro::frmMacro", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    ui.setupUi(this);
    setWindowTitle(tr("Cadastro de Macro QLTR"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/macro_qltr.png")));
    resize(365, 520);
    ui.ledtNome->setText(nome);
    for (QTextEdit* t : {ui.txtMacroEnt, ui.txtMacroFinal}) {
        t->setLineWrapMode(QTextEdit::FixedColumnWidth);
        t->setLineWrapColumnOrWidth(1000);
        t->setWordWrapMode(QTextOption::WrapAnywhere);
    }
    ui.txtMacroFinal->setReadOnly(true);
    ui.lblMacroQLTR->hide();
    ui.ledtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), ui.ledtNome));
    connect(ui.txtMacroEnt, &QTextEdit::textChanged, this, [this] { trataTexto(); });
    connect(ui.ledtNome, &QLineEdit::textChanged, this, &frmMacro::trataTexto);
    m_nomeAceito = nome;
    if (!macro.isEmpty()) {
        const macroQltr::macroCarregada m = macroQltr::carregar(macro);
        m_aba = m.aba;
        m_tecla = m.tecla;
        // What is stored is shown whole first; only then is the name measured against the limit.
        m_carregando = true;
        ui.ledtNome->setText(m.nome);
        ui.txtMacroEnt->setPlainText(m.texto);
        m_carregando = false;
    }
    cortarNomeLongo();
}

void frmMacro::cortarNomeLongo()
{
    const QString texto = ui.txtMacroEnt->toPlainText();
    const QString nome = ui.ledtNome->text();
    const int campos = macroQltr::contar(QString(), texto);
    // Fields alone over the limit are left for the check on OK: cutting the name would not help.
    if (campos + int(nome.size()) <= macroQltr::kMaxCaracteres || campos > macroQltr::kMaxCaracteres)
        return;
    const int cabe = macroQltr::kMaxCaracteres - campos;
    ui.ledtNome->setText(nome.left(cabe));
    InterfaceUsuario::aviso(this, windowTitle(),
                            tr("O nome desta macro tinha %1 caracteres e passava do limite de %2 caracteres; "
                               "ele foi cortado para %3 caracteres.")
                                .arg(nome.size())
                                .arg(macroQltr::kMaxCaracteres)
                                .arg(cabe));
}

void frmMacro::definirFonte()
{
    const QFont courier(QStringLiteral("Courier"), 10);
    ui.txtMacroEnt->setFont(courier);
    ui.txtMacroFinal->setFont(courier);
}

void frmMacro::exibir(const QString& texto, int cursor)
{
    const QSignalBlocker bloqueio(ui.txtMacroEnt);
    if (ui.txtMacroEnt->toPlainText() != texto)
        ui.txtMacroEnt->setPlainText(texto);
    QTextCursor c = ui.txtMacroEnt->textCursor();
    c.setPosition(qBound(0, cursor, int(texto.size())));
    ui.txtMacroEnt->setTextCursor(c);
}

void frmMacro::trataTexto(QString text)
{
    Q_UNUSED(text);
    definirFonte();
    // Refused characters out and long lines broken, in one pass: the text and cursor that
    // removing one character and breaking one line at a time would end with.
    const QString atual = ui.txtMacroEnt->toPlainText();
    const textoTerminal::ajuste a =
        textoTerminal::ajustar(atual, ui.txtMacroEnt->textCursor().position(), &macroQltr::permitido,
                               macroQltr::kMaxColunas, std::numeric_limits<int>::max());
    if (a.texto != atual)
        exibir(a.texto, a.cursor);
    trataMacro();
}

QString frmMacro::trataTextoCampo(QString texto)
{
    return textoTerminal::trechoCampo(texto, &formatoCampo, QStringLiteral("Courier"));
}

QString frmMacro::trataMacroCampo(QString texto, int linha, int coluna)
{
    return macroQltr::descritorCampo(texto, linha, coluna);
}

void frmMacro::trataMacro()
{
    QString texto = ui.txtMacroEnt->toPlainText();
    QString nome = ui.ledtNome->text();
    int contagem = macroQltr::contar(nome, texto);
    // An edit that takes the count over the limit is undone: the text and the name go back to
    // what was last accepted, which was within it (or, as loaded, no shorter than now).
    const bool recusada = !m_carregando && contagem > macroQltr::kMaxCaracteres && contagem > m_contagem;
    if (recusada) {
        exibir(m_ultimoTexto, m_cursorAceito);
        if (nome != m_nomeAceito) {
            const QSignalBlocker bloqueio(ui.ledtNome);
            ui.ledtNome->setText(m_nomeAceito);
        }
        texto = m_ultimoTexto;
        nome = m_nomeAceito;
        contagem = macroQltr::contar(nome, texto);
    }
    ui.txtMacroFinal->setHtml(textoTerminal::simulacao(texto, &formatoCampo, QStringLiteral("Courier")));
    ui.lblMacroQLTR->setText(macroQltr::construir(texto, nome, m_aba, m_tecla));
    definirFonte();
    m_contagem = contagem;
    ui.lblContador->setText(tr("Caracteres: %1").arg(m_contagem));
    m_ultimoTexto = texto;
    m_nomeAceito = nome;
    m_cursorAceito = ui.txtMacroEnt->textCursor().position();
    if (recusada)
        avisarLimite();
}

void frmMacro::avisarLimite()
{
    InterfaceUsuario::informacao(this, windowTitle(),
                                 tr("Limite de %1 caracteres excedido!").arg(macroQltr::kMaxCaracteres));
}

void frmMacro::on_ledtNome_textEdited(QString text)
{
    // Only an edit that takes the count past the limit is refused, and it goes back to the name
    // as it stood before it (a stored name cut at opening included). An edit that shortens the
    // name is taken like any other, even while the count stands at the limit.
    if (ui.ledtNome->text() != text)
        return; // already put back by the count
    const int contagem = macroQltr::contar(text, ui.txtMacroEnt->toPlainText());
    if (contagem <= macroQltr::kMaxCaracteres || contagem <= m_contagem)
        return;
    const int cursor = ui.ledtNome->cursorPosition() - (int(text.size()) - int(m_nomeAceito.size()));
    ui.ledtNome->setText(m_nomeAceito);
    ui.ledtNome->setCursorPosition(qBound(0, cursor, int(m_nomeAceito.size())));
    avisarLimite();
}

bool frmMacro::verificaMacro()
{
    const QString texto = ui.txtMacroEnt->toPlainText();
    const int tamanho = macroQltr::tamanho(ui.ledtNome->text(), texto);
    auto erro = [this](const QString& m) {
        InterfaceUsuario::critica(this, tr("Erro"), m);
        return false;
    };
    if (tamanho > macroQltr::kMaxCaracteres)
        return erro(tr("O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está com %2 caracteres.")
                        .arg(macroQltr::kMaxCaracteres)
                        .arg(tamanho));
    if (texto.trimmed().isEmpty())
        return erro(tr("A macro não pode ficar em branco!"));
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    if (linhas.size() > macroQltr::kMaxLinhas)
        return erro(tr("Número máximo de linhas igual a: %1").arg(macroQltr::kMaxLinhas));
    for (int n = 0; n < linhas.size(); ++n) {
        const QString& linha = linhas.at(n);
        if (linha.size() > macroQltr::kMaxColunas)
            return erro(tr("A linha %1 excede o número de colunas. Máximo de: %2")
                            .arg(n + 1)
                            .arg(macroQltr::kMaxColunas));
        const QStringList pedacos = linha.split(QLatin1Char('['));
        for (int i = 1; i < pedacos.size(); ++i)
            if (!pedacos.at(i).contains(QLatin1Char(']')))
                return erro(tr("Campo mal formado na linha %1. Faltando caracter ']' ").arg(n + 1));
    }
    if (ui.ledtNome->text().simplified().isEmpty())
        return erro(tr("Nome inválido!"));
    return true;
}

void frmMacro::on_btnOk_clicked()
{
    if (verificaMacro())
        accept();
}

void frmMacro::on_btnRemover_clicked()
{
    ui.txtMacroEnt->clear();
    ui.txtMacroFinal->clear();
    ui.ledtNome->clear();
    ui.lblMacroQLTR->clear();
    reject();
}

void frmMacro::inserirCampo(const QString& obrigatorio)
{
    ui.txtMacroEnt->insertPlainText(ui.chkObrig->isChecked() ? obrigatorio : obrigatorio.toLower());
    ui.txtMacroEnt->setFocus();
}

void frmMacro::on_btnCampoTex_clicked()
{
    inserirCampo(QStringLiteral("[CCCCCCCCCC]"));
}

void frmMacro::on_btnCampoNum_clicked()
{
    inserirCampo(QStringLiteral("[NN]"));
}

void frmMacro::on_btnCampoDat_clicked()
{
    inserirCampo(QStringLiteral("[DD/DD/DD]"));
}

void frmMacro::on_btnCampoHor_clicked()
{
    inserirCampo(QStringLiteral("[HH:HH]"));
}
