/*
 * Builds the form of a keyboard layout register: a column of messages, one of defect texts and a
 * grid of read-only fixed keys with pictures, placed in the data area of the shared base form.
 * Requests leave as signals that carry this form as their first argument, and answers come back
 * through the Ok slots, which drop a ticket that ehMinhaResposta does not accept for the expected
 * kind. The same three field vectors are filled by a clearing or a detail answer and read back in
 * order when a layout is sent, so position alone ties a text to its row.
 */
#include "frmcadlayoutteclado.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosveiculo.h"
#include "rolagemalemde.h"
#include "sdebug.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{
// QT_TRANSLATE_NOOP only marks the texts for extraction; they stay untranslated here because this
// constant is built before any translator can be installed.
const descricaoCadastroLayout kDescricao{
    "frmCadLayoutTeclado",
    0x4,
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "Cadastro de Layout de Teclados"),
    ":/main/imagens/cadastro_layout_teclado_rb64.png",
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "Lista de Layouts de Teclado:"),
    false,
    true,
    nullptr,
};
// Request kinds, each handed to ehMinhaResposta with the ticket, so that a list answer, for
// example, is not taken for a detail or a save.
constexpr quint32 kAtualizar = 52;
constexpr quint32 kListar = 54;
constexpr quint32 kDetalhe = 55;

// The five fixed keys: their picture and the default text of each.
struct teclaFixa
{
    const char* imagem;
    const char* padrao;
};
// The order matters: entry i supplies the picture and default text of the field at index i, and a
// stored layout's key texts are matched by the same index.
const teclaFixa kTeclas[frmCadLayoutTeclado::kPreConfiguradas] = {
    {":/main/imagens/rb64_acidente_na_via.png", QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "ACIDENTE NA VIA")},
    {":/main/imagens/rb64_acidente_com_veiculos.png",
     QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "ACIDENTE COM VEICULOS")},
    {":/main/imagens/rb64_confirmar_pedido_comunicao.png",
     QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "CONFIRMAR PEDIDO DE COMUNICACAO")},
    {":/main/imagens/rb64_aceitar_mensagem.png", QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "ACEITAR MENSAGEM")},
    {":/main/imagens/rb64_rejeitar_mensagem.png", QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "REJEITAR MENSAGEM")},
};
// Messages 1 to 4 of a new layout.
const char* const kMensagensPadrao[] = {
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "INICIO DE VIAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "FIM DE VIAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "REINICIO DE VIAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "PERNOITE"),
};

// Looks the text up at run time, so the context must stay equal to the one in the
// QT_TRANSLATE_NOOP marks or the lookup falls back to the source text.
QString traduzir(const char* texto)
{
    return QCoreApplication::translate("frmCadLayoutTeclado", texto);
}

// Wide enough for most of a 32-character text.
int larguraBase(const QLineEdit* c)
{
    return c->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16;
}

QLineEdit* campo(QWidget* pai, const QString& nome, const QValidator* validador)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    // The limit also cuts texts set by code, such as those of a detail answer, whereas the
    // validator only restrains typing.
    c->setMaxLength(frmCadLayoutTeclado::kTamanho);
    c->setMinimumWidth(larguraBase(c));
    if (validador)
        c->setValidator(validador);
    return c;
}

// The fixed keys cannot be edited, so nothing would scroll a text they cut: the column is as wide
// as the longest of their default texts and of the texts they show.
void caberPreConfiguradas(const QVector<QLineEdit*>& campos)
{
    // first() below needs at least one field.
    if (campos.isEmpty())
        return;
    int largura = larguraBase(campos.first());
    for (const QLineEdit* c : campos)
        largura = qMax(largura, apoioJanelas::larguraDoTexto(c, c->text()));
    for (const teclaFixa& t : kTeclas)
        largura = qMax(largura, apoioJanelas::larguraDoTexto(campos.first(), traduzir(t.padrao)));
    for (QLineEdit* c : campos)
        c->setMinimumWidth(largura);
}
} // namespace

frmCadLayoutTeclado::frmCadLayoutTeclado(QWidget* parent, cliConf* conf)
    : cadastroLayoutBase(parent, conf, kDescricao)
{
    // The slot of this register's name, in place of the base's own connection.
    disconnect(listaLayouts(), &QListWidget::currentItemChanged, this, nullptr);
    // Must follow the disconnect, which drops every connection from this signal to this form and
    // would remove this one too.
    connect(listaLayouts(), &QListWidget::currentItemChanged, this, &frmCadLayoutTeclado::layoutSelecionado);

    auto* quadro = new QFrame(this);
    quadro->setObjectName(QStringLiteral("fraLayout"));
    auto* colunas = new QHBoxLayout(quadro);
    // Messages and defects accept the same characters as the layout name. setValidator does not
    // take ownership, so this validator has to outlive the fields.
    const QValidator* validador = campoNome()->validator();
    auto* colMensagens = new QVBoxLayout;
    colMensagens->addWidget(new QLabel(tr("Mensagens:"), quadro));
    auto* colDefeitos = new QVBoxLayout;
    colDefeitos->addWidget(new QLabel(tr("Defeito:"), quadro));
    // Object names count from 1 while the vectors count from 0: ledtMensagem1 is
    // m_mensagens.at(0).
    for (int n = 1; n <= kMensagens; ++n) {
        m_mensagens << campo(quadro, QStringLiteral("ledtMensagem%1").arg(n), validador);
        m_defeitos << campo(quadro, QStringLiteral("ledtDefeito%1").arg(n), validador);
        colMensagens->addWidget(m_mensagens.last());
        colDefeitos->addWidget(m_defeitos.last());
    }
    colMensagens->addStretch();
    colDefeitos->addStretch();
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(tr("Pré-configurada:"), quadro), 0, 0, 1, 2);
    // Grid row 0 holds the heading, so key n sits in row n and takes its picture from kTeclas[n -
    // 1].
    for (int n = 1; n <= kPreConfiguradas; ++n) {
        auto* figura = new QLabel(quadro);
        figura->setObjectName(QStringLiteral("lblTecla%1").arg(n));
        figura->setFixedSize(20, 20);
        figura->setScaledContents(true);
        figura->setPixmap(QPixmap(QString::fromLatin1(kTeclas[n - 1].imagem)));
        auto* c = campo(quadro, QStringLiteral("ledtPreConfigurada%1").arg(n), nullptr);
        c->setReadOnly(true);
        m_preConfiguradas << c;
        grade->addWidget(figura, n, 0);
        grade->addWidget(c, n, 1);
    }
    // Empty widgets fill the rows left below the fixed keys, up to the number of message rows.
    for (int linha = kPreConfiguradas + 1; linha <= kMensagens; ++linha)
        grade->addWidget(new QWidget(quadro), linha, 1, 1, 2);
    colunas->addLayout(colMensagens);
    colunas->addLayout(colDefeitos);
    colunas->addLayout(grade);
    // Every message row in reach on a laptop's screen: the rows scroll when the window is short.
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("rolagemLayout"));
    rolagem->setFrameShape(QFrame::NoFrame);
    // Lets the frame grow with the scroll area instead of staying at its size hint.
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(quadro);
    new rolagemAlemDe(rolagem, QSize(1200, 480));
    areaDados()->addWidget(rolagem);
    // Only possible once all the fields exist, since clearing indexes the three vectors up to
    // their full counts.
    limpar();
    SLOG("frmCadLayoutTeclado::frmCadLayoutTeclado", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

// Puts the form in the state of a new layout: no name, no defects, and default texts for the first
// messages and the fixed keys.
void frmCadLayoutTeclado::limpar()
{
    campoNome()->clear();
    for (int i = 0; i < kMensagens; ++i) {
        // Indexes 0 to 3 take the defaults, so the first row shows INICIO DE VIAGEM and the fourth
        // PERNOITE; from index 4 on the row is emptied, which also removes texts of the layout
        // shown before.
        m_mensagens.at(i)->setText(i < 4 ? traduzir(kMensagensPadrao[i]) : QString());
        m_defeitos.at(i)->clear();
    }
    for (int i = 0; i < kPreConfiguradas; ++i)
        m_preConfiguradas.at(i)->setText(traduzir(kTeclas[i].padrao));
    caberPreConfiguradas(m_preConfiguradas);
}

void frmCadLayoutTeclado::layoutSelecionado(QListWidgetItem* current, QListWidgetItem* previous)
{
    itemSelecionado(current, previous);
}

void frmCadLayoutTeclado::getLayoutTecladoOk(uint16_t ticket, QList<uint32_t> lateoids, QStringList latenomes)
{
    if (ehMinhaResposta(ticket, kListar))
        preencherLista(lateoids, latenomes);
}

void frmCadLayoutTeclado::getDetalhesLayoutTecladoOk(uint16_t ticket, QString latenome, QStringList lstlatemens,
                                                     QStringList lstlatedef, QStringList lstlatepreconf)
{
    if (!ehMinhaResposta(ticket, kDetalhe))
        return;
    campoNome()->setText(latenome);
    // The loops index these lists with at(), so the counts must match exactly. With any other
    // count the message, defect and key fields keep their texts.
    if (lstlatemens.size() != kMensagens || lstlatedef.size() != kMensagens
        || lstlatepreconf.size() != kPreConfiguradas)
        return;
    for (int i = 0; i < kMensagens; ++i) {
        m_mensagens.at(i)->setText(lstlatemens.at(i));
        m_defeitos.at(i)->setText(lstlatedef.at(i));
    }
    for (int i = 0; i < kPreConfiguradas; ++i)
        m_preConfiguradas.at(i)->setText(lstlatepreconf.at(i));
    // Measured again after the texts change, because a stored key text may be wider than the
    // defaults.
    caberPreConfiguradas(m_preConfiguradas);
}

void frmCadLayoutTeclado::atualizarLayoutTecladoOk(uint16_t ticket, uint32_t lateoid)
{
    if (ehMinhaResposta(ticket, kAtualizar))
        salvo(lateoid);
}

// Empty fields are kept as empty strings: the result has one entry per field, and entry i belongs
// to row i. Skipping blanks would shift later texts and break the counts a detail answer is
// checked against.
QStringList frmCadLayoutTeclado::textos(const QVector<QLineEdit*>& campos)
{
    QStringList r;
    for (const QLineEdit* c : campos)
        r << c->text();
    return r;
}

// The fixed key texts go along although they cannot be edited, so a loaded layout is sent back
// with the key texts it came with.
void frmCadLayoutTeclado::enviarLayout(uint32_t id, const QString& nome)
{
    // Sent as typed: the terminal shows the blanks.
    emit atualizarLayoutTeclado(this, id, nome, textos(m_mensagens), textos(m_defeitos), textos(m_preConfiguradas));
}

void frmCadLayoutTeclado::pedirLista()
{
    emit getLayoutTeclado(this);
}

void frmCadLayoutTeclado::pedirDetalhe(uint32_t id)
{
    emit getDetalhesLayoutTeclado(this, id);
}

void frmCadLayoutTeclado::enviarExclusao(uint32_t id)
{
    emit excluirLayoutTeclado(this, id);
}

void frmCadLayoutTeclado::enviarEmbarque(uint32_t veioid, uint32_t id)
{
    emit embarcarLayoutTeclado(this, veioid, id);
}

QList<QPair<uint32_t, QString>> frmCadLayoutTeclado::veiculos()
{
    QList<QPair<uint32_t, QString>> r;
    // The cast gives qMakePair the exact id type of the returned list. Without vehicles the result
    // is an empty list.
    for (const dadosVeiculo& v : m_conf->getVeiculosRB64())
        r << qMakePair(uint32_t(v.getVeioid()), v.getPlaca());
    return r;
}
