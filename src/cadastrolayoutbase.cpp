/*
 * Runs a dialog that lists layouts, edits the chosen one and sends it to a vehicle or takes it
 * off, leaving the requests and the detail fields to the derived register. show() tests the right
 * and asks for the list; the reply comes back through preencherLista(). From then on the list's
 * current entry drives the form: a change of it goes through itemSelecionado(), which clears the
 * fields and asks for the detail of a stored layout. After an accepted save, salvo() keeps the id
 * in m_idSalvo until the next list arrives, so that the same layout is chosen again.
 */
#include "cadastrolayoutbase.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
// The names validator of typed names and texts.
const QString kPadraoNomes = QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)");

QPushButton* botao(QWidget* pai, const QString& texto, const char* icone, const char* nome)
{
    auto* b = new QPushButton(QIcon(QString::fromLatin1(icone)), texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // A QDialog's push buttons are auto-default otherwise, and Enter in the name field would press
    // one of them.
    b->setAutoDefault(false);
    return b;
}
} // namespace

// The description is kept by reference, so it must outlive the window. None of the pure virtual
// methods may be called from here, since the derived register is not built yet.
cadastroLayoutBase::cadastroLayoutBase(QWidget* parent, cliConf* conf, const descricaoCadastroLayout& descricao)
    : QDialog(parent), m_conf(conf), m_descricao(descricao)
{
    setObjectName(QString::fromLatin1(descricao.contexto));
    setWindowTitle(texto(descricao.titulo));
    setWindowIcon(QIcon(QString::fromLatin1(descricao.icone)));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    auto* rotulo = new QLabel(texto(descricao.rotuloLista), this);
    rotulo->setObjectName(QStringLiteral("lblLista"));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lstwLayouts"));
    esquerda->addWidget(rotulo);
    esquerda->addWidget(m_lista);
    auto* direita = new QVBoxLayout;
    auto* adicionarB = botao(this, tr("&Adicionar"), ":/main/imagens/adicionar.png", "btnAdicionar");
    auto* excluirB = botao(this, tr("E&xcluir"), ":/main/imagens/excluir.png", "btnExcluir");
    auto* salvarB = botao(this, tr("&Salvar"), ":/main/imagens/salvar.png", "btnSalvar");
    auto* fecharB = botao(this, tr("&Fechar"), ":/main/imagens/fechar.png", "btnFechar");
    m_veiculos = new QComboBox(this);
    m_veiculos->setObjectName(QStringLiteral("cmbVeiculos"));
    m_embarcar = botao(this, tr("E&mbarcar"), ":/main/imagens/embarcar.png", "btnEmbarcar");
    for (QWidget* w : {static_cast<QWidget*>(adicionarB), static_cast<QWidget*>(excluirB),
                       static_cast<QWidget*>(salvarB), static_cast<QWidget*>(fecharB)})
        direita->addWidget(w);
    direita->addStretch();
    direita->addWidget(m_veiculos);
    direita->addWidget(m_embarcar);
    if (descricao.desembarque) {
        m_desembarcar = botao(this, tr("&Desembarcar"), ":/main/imagens/desembarcar.png", "btnDesembarcar");
        direita->addWidget(m_desembarcar);
        connect(m_desembarcar, &QPushButton::clicked, this, &cadastroLayoutBase::desembarcar);
    }
    topo->addLayout(esquerda, 1);
    topo->addLayout(direita);
    principal->addLayout(topo, 1);

    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(tr("Nome:"), this));
    m_nome = new QLineEdit(this);
    m_nome->setObjectName(QStringLiteral("ledtNome"));
    // The validator limits typing alone: setText() is not checked by it, so a name set from code
    // may hold other characters, accented letters for instance.
    m_nome->setValidator(new QRegularExpressionValidator(QRegularExpression(kPadraoNomes), m_nome));
    linhaNome->addWidget(m_nome);
    principal->addLayout(linhaNome);
    m_area = new QVBoxLayout;
    principal->addLayout(m_area, 2);

    connect(adicionarB, &QPushButton::clicked, this, &cadastroLayoutBase::adicionar);
    connect(excluirB, &QPushButton::clicked, this, &cadastroLayoutBase::excluir);
    connect(salvarB, &QPushButton::clicked, this, &cadastroLayoutBase::salvar);
    connect(fecharB, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_embarcar, &QPushButton::clicked, this, &cadastroLayoutBase::embarcar);
    connect(m_lista, &QListWidget::currentItemChanged, this, &cadastroLayoutBase::itemSelecionado);
}

cadastroLayoutBase::~cadastroLayoutBase() = default;

QString cadastroLayoutBase::texto(const char* fonte) const
{
    return QCoreApplication::translate(m_descricao.contexto, fonte);
}

bool cadastroLayoutBase::ehMinhaResposta(uint16_t ticket, quint32 codigo) const
{
    return apoioJanelas::ehMinhaResposta(m_conf, this, ticket, codigo);
}

// The right is tested before the list is asked for, so for a refused user no request goes out and
// the window stays closed. QWidget::show() is not virtual: the call must be made through this
// class or a derived one to reach the test.
void cadastroLayoutBase::show()
{
    SLOG("cadastroLayoutBase::show", SDebug::ENTRADA, " %s %s\n", m_descricao.contexto, "show()");
    if (!apoioJanelas::exigirDireito(m_conf, m_descricao.direito, tr("Restrição")))
        return;
    const bool configuracao = m_conf->getLoginAdministrador();
    m_veiculos->setVisible(!configuracao);
    m_embarcar->setVisible(!configuracao);
    if (m_desembarcar)
        m_desembarcar->setVisible(!configuracao);
    // An id still waiting from an earlier save would otherwise choose that layout when the new
    // list arrives.
    m_idSalvo = 0;
    limpar();
    pedirLista();
    carregarVeiculos();
    QDialog::show();
}

void cadastroLayoutBase::carregarVeiculos()
{
    const QList<QPair<uint32_t, QString>> lista = veiculos();
    const QSignalBlocker bloqueio(m_veiculos);
    m_veiculos->clear();
    // This entry carries no id and holds index 0, which is why the boarding methods refuse any
    // index up to 0.
    m_veiculos->addItem(tr("Selecione..."));
    for (const auto& v : lista)
        m_veiculos->addItem(v.second, v.first);
    m_veiculos->setCurrentIndex(0);
}

void cadastroLayoutBase::preencherLista(const QList<uint32_t>& ids, const QStringList& textos)
{
    QDialog::show();
    {
        // Clearing the list would otherwise report changes of the current entry, and
        // itemSelecionado() would clear the form or ask for details midway.
        const QSignalBlocker bloqueio(m_lista);
        m_lista->clear();
        for (int i = 0; i < ids.size() && i < textos.size(); ++i) {
            auto* item = new QListWidgetItem(textos.at(i), m_lista);
            item->setData(Qt::UserRole, ids.at(i));
        }
        // With nothing current, choosing the saved entry below counts as a change, so
        // itemSelecionado() runs once the blocker is gone.
        m_lista->setCurrentItem(nullptr);
    }
    // The layout just saved stays in view: chosen again, its detail is asked for.
    apoioJanelas::reselecionar(m_lista, m_idSalvo);
}

void cadastroLayoutBase::salvo(uint32_t id)
{
    // Read before the new list replaces the entries: with id 0 and entry 7 current, 7 is kept; for
    // an unsaved entry it stays 0.
    m_idSalvo = id != 0 ? id : idAtual();
    limpar();
    pedirLista();
}

uint32_t cadastroLayoutBase::idAtual() const
{
    return apoioJanelas::idDoItem(m_lista->currentItem());
}

void cadastroLayoutBase::itemSelecionado(QListWidgetItem* current, QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    limpar();
    if (!current)
        return;
    apoioJanelas::descartarNovos(m_lista);
    const uint32_t id = apoioJanelas::idDoItem(current);
    if (id != 0)
        pedirDetalhe(id);
    else
        m_nome->setText(current->text());
}

void cadastroLayoutBase::adicionar()
{
    SLOG("cadastroLayoutBase::adicionar", SDebug::ENTRADA, " %s %s\n", m_descricao.contexto, "adicionar()");
    limpar();
    // A marker the server may keep as the name: the same in every language.
    auto* item = new QListWidgetItem(QStringLiteral("*novo"), m_lista);
    item->setData(Qt::UserRole, 0u);
    // Leads into itemSelecionado(), which writes the marker into the name field and has an earlier
    // unsaved entry dropped.
    m_lista->setCurrentItem(item);
}

// Writes the result to nome even when it returns false: "  Linha   1 " becomes "Linha 1", while
// blanks alone become empty and are refused.
bool cadastroLayoutBase::nomeValido(QString* nome)
{
    *nome = m_nome->text().simplified();
    if (!nome->isEmpty())
        return true;
    InterfaceUsuario::critica(this, tr("Erro"), tr("Nome inválido!"));
    m_nome->setFocus();
    return false;
}

void cadastroLayoutBase::salvar()
{
    SLOG("cadastroLayoutBase::salvar", SDebug::ENTRADA, " %s %s\n", m_descricao.contexto, "salvar()");
    if (!m_lista->currentItem())
        return;
    QString nome;
    if (!nomeValido(&nome))
        return;
    // Id 0 stands for an unsaved entry. The list is not touched here; it is read again when the
    // register reports success through salvo().
    enviarLayout(idAtual(), nome);
}

void cadastroLayoutBase::excluir()
{
    SLOG("cadastroLayoutBase::excluir", SDebug::ENTRADA, " %s %s\n", m_descricao.contexto, "excluir()");
    QListWidgetItem* atual = m_lista->currentItem();
    if (!atual)
        return;
    if (!apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este Layout?")))
        return;
    // The question runs an event loop in which a list reply can rebuild the list and delete the
    // entry, so the old pointer is not used again.
    atual = m_lista->currentItem();
    if (!atual)
        return;
    // An unsaved "*novo" goes the same way, with id 0; the entry leaves the list at once.
    enviarExclusao(apoioJanelas::idDoItem(atual));
    // takeItem() only detaches the entry and hands it over, so it must be deleted here. Removing
    // it also moves the current entry, and a neighbour, if there is one, is loaded through
    // itemSelecionado().
    delete m_lista->takeItem(m_lista->row(atual));
}

void cadastroLayoutBase::embarcar()
{
    SLOG("cadastroLayoutBase::embarcar", SDebug::ENTRADA, " %s %s\n", m_descricao.contexto, "embarcar()");
    QListWidgetItem* atual = m_lista->currentItem();
    if (m_veiculos->currentIndex() <= 0 || !atual) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("Você deve selecionar um layout e um veículo para embarcar!"));
        return;
    }
    QString pergunta = tr("Tem certeza que deseja embarcar o layout") + QStringLiteral(" \"") + atual->text()
                       + QStringLiteral("\" ") + tr("no veículo") + QLatin1Char(' ') + m_veiculos->currentText();
    if (m_descricao.interrogacao)
        pergunta += QLatin1Char('?');
    if (!apoioJanelas::perguntar(this, windowTitle(), pergunta))
        return;
    enviarEmbarque(apoioJanelas::idDoItem(m_veiculos), apoioJanelas::idDoItem(m_lista->currentItem()));
}

void cadastroLayoutBase::desembarcar()
{
    SLOG("cadastroLayoutBase::desembarcar", SDebug::ENTRADA, " %s %s\n", m_descricao.contexto, "desembarcar()");
    if (m_veiculos->currentIndex() <= 0) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    if (!apoioJanelas::perguntar(this, texto(m_descricao.tituloDesembarque),
                                 tr("Tem certeza que deseja desembarcar o layout do veículo") + QLatin1Char(' ')
                                     + m_veiculos->currentText() + QLatin1Char('?')))
        return;
    // The base version of this call does nothing, so a register that offers the button has to
    // override it.
    enviarDesembarque(apoioJanelas::idDoItem(m_veiculos));
}
