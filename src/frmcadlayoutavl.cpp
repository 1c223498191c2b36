/*
 * Shows a name and a grid of 64 macro fields, and links the base class to the server through
 * signals and slots. Each overridden request method emits one signal with this window as
 * requester. The matching Ok slot first asks ehMinhaResposta whether the ticket belongs to this
 * window's own command, then fills the list or the fields, or reports the saved id. A macro is
 * known by its position in m_macros, both when sent and when received.
 */
#include "frmcadlayoutavl.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{
const descricaoCadastroLayout kDescricao{
    "frmCadLayoutAvl",
    0x400,
    QT_TRANSLATE_NOOP("frmCadLayoutAvl", "Cadastro de Layout AVL"),
    ":/main/imagens/cadastro_layout_teclado_rb64.png",
    QT_TRANSLATE_NOOP("frmCadLayoutAvl", "Lista de Layouts AVL:"),
    true,
    false,
    QT_TRANSLATE_NOOP("frmCadLayoutAvl", "Desembarcar layout AVL"),
};
// Handed to ehMinhaResposta with the ticket, one for each Ok slot, so that the reply to another
// command is passed over.
constexpr quint32 kInserir = 115;
constexpr quint32 kListar = 117;
constexpr quint32 kDetalhe = 118;
} // namespace

frmCadLayoutAvl::frmCadLayoutAvl(QWidget* parent, cliConf* conf) : cadastroLayoutBase(parent, conf, kDescricao)
{
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrMacros"));
    area->setWidgetResizable(true);
    area->setMinimumSize(area->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40, 240);
    auto* conteudo = new QWidget(area);
    auto* grade = new QGridLayout(conteudo);
    // The name field's validator serves the 64 fields as well. QLineEdit does not take ownership
    // of it, so it has to outlive them.
    const auto* validador = campoNome()->validator();
    m_macros.reserve(kMacros);
    for (int n = 1; n <= kMacros; ++n) {
        auto* campo = new QLineEdit(conteudo);
        campo->setObjectName(QStringLiteral("ledtMacro%1").arg(n));
        campo->setMaxLength(kTamanhoMacro);
        campo->setValidator(validador);
        grade->addWidget(new QLabel(QString::number(n), conteudo), n - 1, 0);
        grade->addWidget(campo, n - 1, 1);
        // Field n lands at index n - 1: macro 1 is m_macros.at(0).
        m_macros << campo;
    }
    area->setWidget(conteudo);
    areaDados()->addWidget(area);
    SLOG("frmCadLayoutAvl::frmCadLayoutAvl", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

void frmCadLayoutAvl::limpar()
{
    campoNome()->clear();
    for (QLineEdit* m : qAsConst(m_macros))
        m->clear();
}

void frmCadLayoutAvl::getLayoutAvlOk(uint16_t ticketAtual, QList<uint32_t> oids, QStringList nomes,
                                     QStringList logins)
{
    if (!ehMinhaResposta(ticketAtual, kListar))
        return;
    // value(i) gives an empty string past the end, so shorter name or login lists still yield one
    // text per id. Login "ana" and name "Rota" give "ana: Rota".
    QStringList textos;
    for (int i = 0; i < oids.size(); ++i)
        textos << logins.value(i) + QStringLiteral(": ") + nomes.value(i);
    preencherLista(oids, textos);
}

void frmCadLayoutAvl::getDetalheLayoutAvlOk(uint16_t ticketAtual, QString nome, QStringList lsttodas)
{
    if (!ehMinhaResposta(ticketAtual, kDetalhe))
        return;
    // Set before the count is checked: a reply without exactly 64 texts changes the name alone.
    campoNome()->setText(nome);
    if (lsttodas.size() != kMacros)
        return;
    // Server texts skip the validator; the field keeps its first 80 characters.
    for (int i = 0; i < kMacros; ++i)
        m_macros.at(i)->setText(lsttodas.at(i).trimmed());
}

void frmCadLayoutAvl::insLayoutAvlOk(uint16_t ticketAtual, uint32_t oid)
{
    if (ehMinhaResposta(ticketAtual, kInserir))
        salvo(oid);
}

void frmCadLayoutAvl::enviarLayout(uint32_t id, const QString& nome)
{
    // Empty fields are sent too, so the list has 64 texts and each keeps its place.
    QStringList textos;
    for (const QLineEdit* m : qAsConst(m_macros))
        textos << m->text().trimmed();
    emit insLayoutAvl(this, id, nome, textos);
}

void frmCadLayoutAvl::pedirLista()
{
    emit getLayoutAvl(this);
}

void frmCadLayoutAvl::pedirDetalhe(uint32_t id)
{
    emit getDetalheLayoutAvl(this, id);
}

void frmCadLayoutAvl::enviarExclusao(uint32_t id)
{
    emit delLayoutAvl(this, id);
}

void frmCadLayoutAvl::enviarEmbarque(uint32_t veioid, uint32_t id)
{
    emit embarcarLayoutAvl(this, veioid, id);
}

void frmCadLayoutAvl::enviarDesembarque(uint32_t veioid)
{
    emit desembarcarLayoutAvl(this, veioid);
}

QList<QPair<uint32_t, QString>> frmCadLayoutAvl::veiculos()
{
    QList<QPair<uint32_t, QString>> r;
    // Column 0 holds the id, 0 if it is not a number, and column 2 the text.
    for (const QStringList& v : m_conf->getVeiculosLayoutAvl())
        r << qMakePair(uint32_t(v.value(0).toUInt()), v.value(2));
    return r;
}
