/*
 * Lists, edits, saves and deletes keyboard layouts, and boards them onto a vehicle or takes them
 * off. Requests leave as signals carrying this dialog, and answers come back to the Ok methods.
 * Deleting a layout, or saving one that already has an id, first asks which vehicles carry it;
 * acaoPendente remembers whether excluir() (1) or atualizar() (2) goes on with that answer.
 * m_salvando and m_excluindo mark a request already sent, so that an unexpected answer is ignored.
 * Either path ends by asking for the list again, and the window, disabled meanwhile, is enabled
 * when the list arrives.
 */
#include "frmcadtecladoPRV8.h"
#include "ui_frmCadTecladoPRV8.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QIcon>
#include <QListWidgetItem>
#include <QSignalBlocker>

namespace
{
// Checked by ehMinhaResposta for the list (353) and the detail (354). The other answers handled
// here bring no ticket.
constexpr quint32 kListar = 353;
constexpr quint32 kDetalhe = 354;
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

frmCadTecladoPRV8::frmCadTecladoPRV8(QWidget* parent, cliConf* conf_)
    : QDialog(parent), ui(new Ui::frmCadTecladoPRV8), conf(conf_)
{
    ui->setupUi(this);
    setWindowTitle(tr("Cadastro de Layout de Teclado PRV8"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_rb72.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // These slots do not follow the on_<object>_<signal> pattern, so each needs its connection
    // here.
    connect(this, &QDialog::rejected, this, &frmCadTecladoPRV8::Fechar_clicked);
    connect(ui->Fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->Adicionar, &QPushButton::clicked, this, &frmCadTecladoPRV8::Adicionar_clicked);
    connect(ui->Embarcar, &QPushButton::clicked, this, &frmCadTecladoPRV8::Embarcar_clicked);
    connect(ui->Desembarcar, &QPushButton::clicked, this, &frmCadTecladoPRV8::Desembarcar_clicked);
    connect(ui->Salvar, &QPushButton::clicked, this, &frmCadTecladoPRV8::Salvar_clicked);
    connect(ui->Excluir, &QPushButton::clicked, this, &frmCadTecladoPRV8::Excluir_clicked);
    // Whatever changes the current row, the user or the code, loads that layout, unless the list's
    // signals are blocked.
    connect(ui->ListaLayouts, &QListWidget::currentItemChanged, this, &frmCadTecladoPRV8::layoutMacroSelecionada);
    // The edits by name: F<key - 1>_<slot>.
    for (int t = 0; t < kTeclas; ++t)
        for (int m = 1; m <= kPosicoes; ++m)
            m_posicoes << findChild<QLineEdit*>(QStringLiteral("F%1_%2").arg(t).arg(m));
    ui->TabelaMensagens->setCurrentIndex(0);
    ui->comboBox->setCurrentIndex(-1);
    SLOG("frmCadTecladoPRV8::frmCadTecladoPRV8", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmCadTecladoPRV8::~frmCadTecladoPRV8()
{
    delete ui;
}

QLineEdit* frmCadTecladoPRV8::posicao(int tecla, int macro) const
{
    // Keys and slots count from 1; anything outside the range gives null.
    if (tecla < 1 || tecla > kTeclas || macro < 1 || macro > kPosicoes)
        return nullptr;
    return m_posicoes.value((tecla - 1) * kPosicoes + macro - 1);
}

// Builds the text sent on saving, one "key number text" line for each filled slot, joined by CR LF
// with none at the end. No filled slot gives an empty string, which atualizar() refuses.
QString frmCadTecladoPRV8::textoLayout(const QStringList& posicoes)
{
    QStringList linhas;
    for (int t = 1; t <= kTeclas; ++t) {
        int n = 0;
        for (int m = 1; m <= kPosicoes; ++m) {
            // simplified() trims the text and joins runs of blanks, so a slot holding only spaces
            // counts as empty.
            const QString texto = posicoes.value((t - 1) * kPosicoes + m - 1).simplified();
            if (texto.isEmpty())
                continue;
            // A space separates the three parts, so those inside the text become '^': "ABRIR
            // PORTA" in key 1 gives "1 1 ABRIR^PORTA". The number counts filled slots only: when a
            // key's first slot is empty, its next filled one is numbered 1. The user's text is put
            // in by the last arg(), so a "%1" typed there is not taken as a placeholder.
            linhas << QStringLiteral("%1 %2 %3").arg(t).arg(++n).arg(QString(texto).replace(QLatin1Char(' '), QLatin1Char('^')));
        }
    }
    return linhas.join(kCrLf);
}

QStringList frmCadTecladoPRV8::posicoesDoDetalhe(const QStringList& lstTecla, const QStringList& lstMacro,
                                                 const QStringList& lstTexto)
{
    QStringList posicoes;
    // Starts with an empty string in every position, so the result has full length however few
    // entries arrive.
    for (int i = 0; i < kTeclas * kPosicoes; ++i)
        posicoes << QString();
    for (int i = 0; i < lstTecla.size(); ++i) {
        const int t = lstTecla.at(i).toInt();
        const int m = lstMacro.value(i).toInt();
        // An unreadable number becomes 0 and is skipped like one out of range. If a key and slot
        // pair comes twice, the last text stays.
        if (t < 1 || t > kTeclas || m < 1 || m > kPosicoes)
            continue;
        posicoes[(t - 1) * kPosicoes + m - 1] = QString(lstTexto.value(i)).replace(QLatin1Char('^'), QLatin1Char(' '));
    }
    return posicoes;
}

QString frmCadTecladoPRV8::placasEmLinhas(const QStringList& placas)
{
    QString r;
    for (int i = 0; i < placas.size(); ++i) {
        r += placas.at(i) + QLatin1Char(' ');
        // Breaks the line after every tenth plate: 23 plates give rows of 10, 10 and 3.
        if ((i + 1) % 10 == 0)
            r += QLatin1Char('\n');
    }
    return r;
}

// With false only the macro edits are emptied; with true also the name, the list and the state of
// pending actions.
void frmCadTecladoPRV8::limpar(bool tudo)
{
    for (QLineEdit* e : qAsConst(m_posicoes))
        e->clear();
    if (!tudo)
        return;
    ui->Nome->clear();
    // Clearing the list would otherwise emit currentItemChanged and run layoutMacroSelecionada()
    // halfway through.
    const QSignalBlocker bloqueio(ui->ListaLayouts);
    ui->ListaLayouts->clear();
    m_salvando = m_excluindo = false;
    acaoPendente = 0;
}

void frmCadTecladoPRV8::show()
{
    // With this login the vehicle combo and both boarding buttons are hidden, leaving only the
    // editing of layouts.
    const bool configuracao = conf->getLoginAdministrador();
    ui->comboBox->setVisible(!configuracao);
    ui->Embarcar->setVisible(!configuracao);
    ui->Desembarcar->setVisible(!configuracao);
    {
        const QSignalBlocker bloqueio(ui->comboBox);
        ui->comboBox->clear();
        ui->comboBox->addItem(tr("Selecione..."));
        // Column 2 is the text shown and column 0 the data of the entry. value() gives an empty
        // string when a column is missing.
        for (const QStringList& v : conf->getVeiculosPRV8())
            ui->comboBox->addItem(v.value(2), v.value(0));
    }
    // A save or delete left unanswered (refused) is over: its answer no longer counts.
    m_salvando = m_excluindo = false;
    acaoPendente = 0;
    // Keeps a layout saved in an earlier opening from being selected again when the list arrives.
    m_idSalvo = 0;
    QDialog::show();
    // Stays disabled until getLayoutPRV8Ok() accepts the list.
    setEnabled(false);
    emit getLayoutPRV8(this);
}

void frmCadTecladoPRV8::getLayoutPRV8Ok(uint16_t ticket, QList<uint32_t> acemoids, QStringList acemnomes,
                                        QStringList acemlogins)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kListar))
        return;
    limpar(true);
    {
        // Keeps the filling from loading a layout's detail. The block ends before reselecionar()
        // runs, so a selection made there is noticed.
        const QSignalBlocker bloqueio(ui->ListaLayouts);
        for (int i = 0; i < acemoids.size(); ++i) {
            // The row reads "login: name", the form from which layoutMacroSelecionada() cuts the
            // name; the id goes into the item's data.
            auto* item = new QListWidgetItem(acemlogins.value(i) + QStringLiteral(": ") + acemnomes.value(i),
                                             ui->ListaLayouts);
            item->setData(Qt::UserRole, acemoids.at(i));
        }
        ui->ListaLayouts->setCurrentItem(nullptr);
    }
    setEnabled(true);
    // The layout just saved stays in view.
    apoioJanelas::reselecionar(ui->ListaLayouts, m_idSalvo);
}

void frmCadTecladoPRV8::layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem*)
{
    // There is no current row, for instance after the last one is removed, so there is nothing to
    // load.
    if (!current)
        return;
    apoioJanelas::descartarNovos(ui->ListaLayouts);
    // The macros shown are the chosen layout's own: a new layout starts with none, a saved one
    // shows its own once its detail arrives, never the layout shown before.
    limpar(false);
    const QString texto = current->text();
    const int doisPontos = texto.indexOf(QLatin1Char(':'));
    // Skips the colon and the space: in "op1: Frota A" the colon is at 3 and the name starts at 5.
    // "*Novo" has no colon, so indexOf() gives -1 and the cut at 1 leaves "Novo".
    ui->Nome->setText(texto.mid(doisPontos + 2));
    const uint32_t id = apoioJanelas::idDoItem(ui->ListaLayouts->currentItem());
    // Id 0 is a layout not saved yet, with no detail to ask for.
    if (id == 0)
        return;
    emit getDetalhesLayoutPRV8(this, id, ui->Nome->text());
}

void frmCadTecladoPRV8::getDetalhesLayoutPRV8Ok(uint16_t nrTicket, QStringList lstTecla, QStringList lstMacro,
                                                QStringList lstTexto)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kDetalhe))
        return;
    limpar(false);
    const QStringList posicoes = posicoesDoDetalhe(lstTecla, lstMacro, lstTexto);
    // Both lists have kTeclas * kPosicoes entries in the same order, so one index serves both.
    for (int i = 0; i < m_posicoes.size(); ++i)
        m_posicoes.at(i)->setText(posicoes.at(i));
}

void frmCadTecladoPRV8::Adicionar_clicked()
{
    SLOG("frmCadTecladoPRV8::Adicionar_clicked", SDebug::ENTRADA, " %s\n", "adicionar()");
    auto* item = new QListWidgetItem(QStringLiteral("*Novo"), ui->ListaLayouts);
    // Id 0 marks the row as new, and Salvar_clicked() then skips the question about vehicles. It
    // is set before the row becomes current, as that change reads it.
    item->setData(Qt::UserRole, 0u);
    ui->ListaLayouts->setCurrentItem(item);
}

void frmCadTecladoPRV8::Fechar_clicked() {}

void frmCadTecladoPRV8::Salvar_clicked()
{
    SLOG("frmCadTecladoPRV8::Salvar_clicked", SDebug::ENTRADA, " %s\n", "Salvar_clicked()");
    if (!ui->ListaLayouts->currentItem())
        return;
    // Each way out of the save has to enable the window again: the early returns of atualizar() do
    // so, and after a sent request the new list does.
    setEnabled(false);
    const uint32_t id = apoioJanelas::idDoItem(ui->ListaLayouts->currentItem());
    if (id != 0) {
        // Set before the signal, so that an answer delivered at once already finds it.
        acaoPendente = 2;
        emit buscarVeiculosEmbarcadosPRV8(this, id);
        return;
    }
    // A new layout is on no vehicle; lists left from an earlier query would put a false warning in
    // the question.
    listaVeioids.clear();
    listaPlacas.clear();
    atualizar();
}

// Opening part of the save and delete questions, empty when no vehicle carries the layout. It
// reads the lists of the last query, so these must be up to date.
QString frmCadTecladoPRV8::textoEmbarcados() const
{
    if (listaVeioids.isEmpty())
        return QString();
    return tr("O layout esta embarcado nos seguintes veiculos:") + QLatin1Char('\n') + placasEmLinhas(listaPlacas)
           + QLatin1Char('\n');
}

void frmCadTecladoPRV8::atualizar()
{
    SLOG("frmCadTecladoPRV8::atualizar", SDebug::ENTRADA, " %s\n", "salvar()");
    QString pergunta = textoEmbarcados();
    if (!pergunta.isEmpty())
        pergunta += tr("A alteração será válida apenas para novos embarques") + QLatin1Char('\n');
    pergunta += tr("Tem certeza que deseja salvar o layout?");
    const QString titulo = tr("Layout PRV8");
    if (!InterfaceUsuario::perguntaSimNao(this, titulo, pergunta)) {
        setEnabled(true);
        return;
    }
    const QString nome = ui->Nome->text().simplified();
    if (nome.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Nome inválido!"));
        setEnabled(true);
        ui->Nome->setFocus();
        return;
    }
    QStringList posicoes;
    // m_posicoes already has the order that textoLayout() expects.
    for (const QLineEdit* e : qAsConst(m_posicoes))
        posicoes << e->text();
    const QString texto = textoLayout(posicoes);
    if (texto.isEmpty()) {
        InterfaceUsuario::aviso(this, titulo, tr("Não e possivel salvar um layout vazio!"));
        setEnabled(true);
        return;
    }
    // Fetched only after the boxes: they run an event loop, during which the list may have
    // changed.
    QListWidgetItem* atual = ui->ListaLayouts->currentItem();
    if (!atual) {
        setEnabled(true);
        return;
    }
    m_salvando = true;
    emit atualizarTecladoPRV8(this, apoioJanelas::idDoItem(atual), nome, texto);
}

void frmCadTecladoPRV8::atualizarTecladoPRV8Ok(uint32_t oid)
{
    // Without a ticket: only an answer to this dialog's outstanding save counts.
    if (!m_salvando)
        return;
    m_salvando = false;
    // A nonzero id in the answer wins; otherwise the current row's id is kept. getLayoutPRV8Ok()
    // uses it to select the layout again.
    m_idSalvo = oid != 0 ? oid : apoioJanelas::idDoItem(ui->ListaLayouts->currentItem());
    emit getLayoutPRV8(this);
}

void frmCadTecladoPRV8::Excluir_clicked()
{
    SLOG("frmCadTecladoPRV8::Excluir_clicked", SDebug::ENTRADA, " %s\n", "excluir()");
    if (!ui->ListaLayouts->currentItem())
        return;
    // Makes buscarVeiculosEmbarcadosPRV8Ok() go on to excluir().
    acaoPendente = 1;
    setEnabled(false);
    emit buscarVeiculosEmbarcadosPRV8(this, apoioJanelas::idDoItem(ui->ListaLayouts->currentItem()));
}

void frmCadTecladoPRV8::excluir()
{
    SLOG("frmCadTecladoPRV8::excluir", SDebug::ENTRADA, " %s\n", "excluir()");
    const QString pergunta = textoEmbarcados() + tr("Tem certeza que deseja excluir este Layout?");
    QListWidgetItem* atual = ui->ListaLayouts->currentItem();
    if (!atual || !InterfaceUsuario::perguntaSimNao(this, tr("Layout PRV8"), pergunta)) {
        setEnabled(true);
        return;
    }
    // Read again because the list may have changed while the question was open, and the earlier
    // pointer could be to a deleted item.
    atual = ui->ListaLayouts->currentItem();
    if (!atual) {
        setEnabled(true);
        return;
    }
    m_excluindo = true;
    emit excluirLayoutTecladoPRV8(this, apoioJanelas::idDoItem(atual));
    // takeItem() passes ownership to the caller, hence the delete. It comes after the signal,
    // which still needs the item's id.
    delete ui->ListaLayouts->takeItem(ui->ListaLayouts->row(atual));
}

void frmCadTecladoPRV8::excluirLayoutPRV8Ok()
{
    // The flag is cleared by the first answer, so a repeated one does not ask for the list again.
    if (!m_excluindo)
        return;
    m_excluindo = false;
    emit getLayoutPRV8(this);
}

void frmCadTecladoPRV8::buscarVeiculosEmbarcadosPRV8Ok(QList<uint32_t> veioids, QStringList placas)
{
    // Stored before the next step is scheduled, since textoEmbarcados() builds the question from
    // them.
    listaVeioids = veioids;
    listaPlacas = placas;
    const int acao = acaoPendente;
    // Cleared at once, so a second answer starts nothing.
    acaoPendente = 0;
    // The question is a box: it opens after the readers, never inside the answer's handler.
    if (acao == 1)
        sessaoLogin::depoisDasLeituras(this, [this] { excluir(); });
    else if (acao == 2)
        sessaoLogin::depoisDasLeituras(this, [this] { atualizar(); });
}

void frmCadTecladoPRV8::Embarcar_clicked()
{
    SLOG("frmCadTecladoPRV8::Embarcar_clicked", SDebug::ENTRADA, " %s\n", "Embarcar()_clicked()");
    const QString titulo = tr("Layout PRV8");
    QListWidgetItem* atual = ui->ListaLayouts->currentItem();
    // Index 0 is the "Selecione..." entry and -1 is no entry at all, so a vehicle starts at 1.
    if (ui->comboBox->currentIndex() < 1 || !atual) {
        InterfaceUsuario::informacao(this, titulo, tr("Voce deve selecionar um layout e um veiculo para embarcar!"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja embarcar o layout") + QStringLiteral(" \"") + atual->text()
                             + QStringLiteral("\" ") + tr("no veiculo") + QLatin1Char(' ')
                             + ui->comboBox->currentText() + QLatin1Char('?');
    // The result is the index of the button: 0 is "Sim", and anything else gives up.
    if (InterfaceUsuario::perguntaBotoes(this, titulo, pergunta, {tr("&Sim"), tr("&Nao")}) != 0)
        return;
    // The vehicle's id goes first, then the layout's.
    emit embarcarTecladoPRV8(this, apoioJanelas::idDoItem(ui->comboBox), apoioJanelas::idDoItem(atual));
}

void frmCadTecladoPRV8::Desembarcar_clicked()
{
    const QString titulo = tr("Layout PRV8");
    // Only the vehicle matters here: the request carries no layout, so none has to be selected.
    if (ui->comboBox->currentIndex() < 1) {
        InterfaceUsuario::informacao(this, titulo, tr("Voce deve selecionar um veiculo para desembarcar!"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja desembarcar a macro do veiculo ") + QLatin1Char(' ')
                             + ui->comboBox->currentText() + QLatin1Char('?');
    if (InterfaceUsuario::perguntaBotoes(this, titulo, pergunta, {tr("&Sim"), tr("&Nao")}) != 0)
        return;
    emit desembarcarLayoutPRV8(this, apoioJanelas::idDoItem(ui->comboBox));
}
