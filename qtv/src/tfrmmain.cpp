/*
 * Runs the main window of a macro group editor, where macros are nodes on the canvas sgrpMain and
 * links join them. A static table describes the commands; criarComandos turns it into actions, and
 * a triggered action asks its rule, then runs through executarComando, which shows exceptions in a
 * message box. The canvas answers with signals that refresh the status panels and action states.
 * Files and title depend on m_arquivoAtual, m_arquivosProprios and somenteLeitura, which must
 * change together. Commands that throw the group away ask ConfirmarSalvar first.
 */
#include "tfrmmain.h"

#include "erroqtv.h"
#include "formatografo.h"
#include "interfaceqtv.h"
#include "ligacaomacro.h"
#include "nomacro.h"
#include "pastasprograma.h"
#include "painelrecolhivel.h"
#include "rotuloclicavel.h"
#include "tfrmconfigurar.h"
#include "tfrminclui.h"
#include "tfrmnovogrupo.h"
#include "tfrmsobre.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

// One row of the static command table. A new command needs a row here and its methods;
// criarComandos builds the rest, except the place on the toolbar, which ordemBarra decides.
struct TfrmMain::Comando
{
    // Becomes the action's object name and is the key acao() searches by, so it must be unique in
    // the table.
    const char* nome;
    const char* texto;     // menu entry or button text
    const char* dica;      // "short|long" hint of the button, or null
    const char* dicaMenu;  // the menu entry's own hint, or null
    const char* atalho;
    // Ajuda and Relatorio choose the menu that gets the action. Teclado puts it in no menu or
    // toolbar, so it is reached by its shortcut. Botao alone does not place a button: ordemBarra
    // does.
    enum Lugar { Botao, Iniciar, Ajuda, Relatorio, Teclado } lugar;
    bool menuIniciar;      // a button that also has an "Iniciar" entry
    bool alternavel;
    void (TfrmMain::*executar)();
    // Null means the command is enabled at all times. Otherwise it is asked by atualizarAcoes and
    // once more at the moment of the trigger.
    bool (TfrmMain::*habilitado)() const;
    // Null leaves the check mark alone; a row with alternavel set gives a method here, so that the
    // mark follows the canvas and not the click.
    bool (TfrmMain::*marcado)() const;
    QStyle::StandardPixmap icone;
};

// Ties a table row to the actions made from it. The row is held by pointer, which works because
// the table is static; the actions belong to the window as their Qt parent.
struct TfrmMain::AcaoComando
{
    const Comando* comando;
    QAction* acao;
    QAction* acaoMenu; // the menu entry with a hint of its own, or null
};

namespace {
// A value outside the standard icons, tested in criarComandos before the style is asked for an
// icon.
constexpr QStyle::StandardPixmap SemIcone = QStyle::SP_CustomBase;
// Least widths in pixels, by panel: 0 mode, 1 position, 2 size or number of points, 3 caption or
// selection count, 4 modified mark, 5 zoom, 6 last pressed point, 7 hint. criarPaineis widens a
// panel when its known texts need more.
const int LargurasPaineis[TfrmMain::NumeroPaineis] = {100, 86, 86, 180, 80, 50, 86, 500};
const bool PaineisCentrados[TfrmMain::NumeroPaineis] = {false, true, true, false, false, true, true, false};
}

// clang-format off
const TfrmMain::Comando TfrmMain::comandos[] = {
    {"actNovoGrupo", QT_TR_NOOP("Novo grupo"), QT_TR_NOOP("Novo grupo|Criar novo grupo de macros"), nullptr,
     "Ctrl+N", Comando::Botao, false, false, &TfrmMain::novoGrupo, nullptr, nullptr, QStyle::SP_FileDialogNewFolder},
    {"actNovaMacro", QT_TR_NOOP("Nova &Macro"), QT_TR_NOOP("Nova Macro|Criar nova macro"), nullptr,
     "Ctrl+M", Comando::Botao, true, false, &TfrmMain::novaMacro, nullptr, nullptr, QStyle::SP_FileIcon},
    {"actAbrir", QT_TR_NOOP("Carregar Grupo..."), QT_TR_NOOP("Abrir Grupo de Macros|Abrir grupo de macros existente"),
     QT_TR_NOOP("Opens an existing graph."), "Ctrl+O", Comando::Botao, true, false, &TfrmMain::abrirGrupo, nullptr,
     nullptr, QStyle::SP_DialogOpenButton},
    {"actSalvar", QT_TR_NOOP("&Salvar Grupo"), QT_TR_NOOP("Salvar|Salvar grupo de macros atual"),
     QT_TR_NOOP("Saves the current graph."), "Ctrl+S", Comando::Botao, true, false, &TfrmMain::salvar,
     &TfrmMain::podeSalvar, nullptr, QStyle::SP_DialogSaveButton},
    {"actSalvarComo", QT_TR_NOOP("Salvar Grupo Como..."),
     QT_TR_NOOP("Salvar Como...|Salvar grupo de macros atual com novo nome"), QT_TR_NOOP("Salvar Grupo com novo nome."),
     "Ctrl+Shift+S", Comando::Botao, true, false, &TfrmMain::salvarComo, &TfrmMain::temObjetos, nullptr,
     QStyle::SP_DriveFDIcon},
    {"actFechar", QT_TR_NOOP("Fechar"), QT_TR_NOOP("Fechar Grupo"), QT_TR_NOOP("Fechar Grupo."), "Ctrl+F4",
     Comando::Botao, true, false, &TfrmMain::fecharGrupo, nullptr, nullptr, QStyle::SP_DialogCloseButton},
    {"actSair", QT_TR_NOOP("Sair"), QT_TR_NOOP("Sair|Fechar aplicação"), nullptr, "Alt+F4", Comando::Botao, true,
     false, &TfrmMain::sair, nullptr, nullptr, QStyle::SP_BrowserStop},
    {"actSobre", QT_TR_NOOP("Sobre..."), nullptr, nullptr, "Ctrl+H", Comando::Ajuda, false, false, &TfrmMain::sobre,
     nullptr, nullptr, SemIcone},
    {"actApagar", QT_TR_NOOP("Deletar"), QT_TR_NOOP("Deletar|Deletar macro selecionada"), nullptr, "Del",
     Comando::Botao, false, false, &TfrmMain::apagar, &TfrmMain::podeApagar, nullptr, QStyle::SP_TrashIcon},
    {"actSelecionarTudo", QT_TR_NOOP("Selecionar tudo"), QT_TR_NOOP("Selecionar tudo|Selecionar todas as macros"),
     nullptr, "Ctrl+A", Comando::Botao, false, false, &TfrmMain::selecionarTudo, &TfrmMain::podeSelecionarTudo,
     nullptr, QStyle::SP_FileDialogListView},
    {"actModoSelecao", QT_TR_NOOP("Seleção"), QT_TR_NOOP("Seleção|Modo de seleção"), nullptr, "Esc",
     Comando::Botao, false, true, &TfrmMain::modoSelecao, nullptr, &TfrmMain::modoSelecaoMarcado,
     QStyle::SP_ArrowForward},
    {"actZoomMais", QT_TR_NOOP("Zoom mais"), QT_TR_NOOP("Zoom mais"), nullptr, "Ctrl+Shift+I", Comando::Botao, false,
     false, &TfrmMain::zoomMais, &TfrmMain::podeAumentarZoom, nullptr, QStyle::SP_ArrowUp},
    {"actZoomMenos", QT_TR_NOOP("Zoom menos"), QT_TR_NOOP("Zoom menos"), nullptr, "Ctrl+Shift+O", Comando::Botao,
     false, false, &TfrmMain::zoomMenos, &TfrmMain::podeDiminuirZoom, nullptr, QStyle::SP_ArrowDown},
    {"actGrade", QT_TR_NOOP("Mostrar grid"), QT_TR_NOOP("Mostrar grid|Ligar e desligar visualização do grid"), nullptr,
     "Ctrl+G", Comando::Botao, false, true, &TfrmMain::mostrarGrade, nullptr, &TfrmMain::gradeMarcada,
     QStyle::SP_FileDialogDetailedView},
    {"actPan", QT_TR_NOOP("Modo Pan"), nullptr, nullptr, "Ctrl+Space", Comando::Teclado, false, true,
     &TfrmMain::modoPan, &TfrmMain::podePan, &TfrmMain::panMarcado, SemIcone},
    {"actInserirLigacao", QT_TR_NOOP("Inserir Link"), nullptr, nullptr, "Ctrl+0", Comando::Teclado, false, true,
     &TfrmMain::inserirLigacao, &TfrmMain::podeInserir, &TfrmMain::ligacaoMarcada, SemIcone},
    {"actInserirRetangulo", QT_TR_NOOP("Inserir Node"), nullptr, nullptr, "Ctrl+1", Comando::Teclado, false, true,
     &TfrmMain::inserirRetangulo, &TfrmMain::podeInserir, &TfrmMain::retanguloMarcado, SemIcone},
    {"actImprimir", QT_TR_NOOP("Imprimir"), nullptr, nullptr, "Ctrl+P", Comando::Teclado, false, false,
     &TfrmMain::imprimir, &TfrmMain::temObjetos, nullptr, SemIcone},
    {"actCopiar", QT_TR_NOOP("Copiar"), nullptr, nullptr, "Ctrl+C", Comando::Teclado, false, false,
     &TfrmMain::copiar, &TfrmMain::podeCopiar, nullptr, SemIcone},
    {"actRecortar", QT_TR_NOOP("Recortar"), nullptr, nullptr, "Ctrl+X", Comando::Teclado, false, false,
     &TfrmMain::recortar, &TfrmMain::podeApagar, nullptr, SemIcone},
    {"actColar", QT_TR_NOOP("Colar"), nullptr, nullptr, "Ctrl+V", Comando::Teclado, false, false,
     &TfrmMain::colar, &TfrmMain::podeColar, nullptr, SemIcone},
    {"actRelatorioMacro", QT_TR_NOOP("Macro"), nullptr, nullptr, "", Comando::Relatorio, false, false,
     &TfrmMain::relatorioMacro, nullptr, nullptr, SemIcone},
};
// clang-format on

namespace {
// The folder of the first qtv.ini: the user's, the site's, the package's (pastasPrograma); the
// program's own when there is none.
QString pastaIni()
{
    const QString ini = pastasPrograma::localizarConfiguracao(QStringLiteral("qtv.ini"));
    return ini.isEmpty() ? pastasPrograma::programa() : QFileInfo(ini).absolutePath();
}
} // namespace

TfrmMain::TfrmMain(const QString& pastaPrograma, QWidget* pai)
    : QMainWindow(pai),
      sgrpMain(new CanvasGrafo(this)),
      m_pastaPrograma(pastaPrograma.isEmpty() ? pastaIni() : pastaPrograma),
      m_pastaDialogos(pastaPrograma.isEmpty() ? pastasPrograma::documentos() : pastaPrograma),
      m_arquivoAtual(semGrupo())
{
    setObjectName(QStringLiteral("frmMain"));
    resize(1000, 700);

    const ListasOpcoes listas = ListasOpcoes::ler(LeitorIni::doArquivo(m_pastaPrograma + QStringLiteral("/qtv.ini")));
    listaViolacao = listas.violacao;
    listaValidacao = listas.validacao;
    listaReacao = listas.reacao;
    listaAutomacao = listas.automacao;

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch of 1 gives the spare height to the canvas, so the panel below takes only what it
    // needs.
    layout->addWidget(sgrpMain, 1);
    pnlSobre = new PainelRecolhivel(tr("Sobre a Macro"), central);
    auto* rotulos = new QVBoxLayout(pnlSobre->conteudo());
    lblNome = new QLabel(pnlSobre->conteudo());
    lblData = new QLabel(pnlSobre->conteudo());
    lblDescricao = new RotuloClicavel(pnlSobre->conteudo());
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblData->setObjectName(QStringLiteral("lblData"));
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    // The cast gives the list one element type, without which the loop would not compile. Plain
    // text keeps a description that contains markup shown as it was typed.
    for (QLabel* l : {lblNome, lblData, static_cast<QLabel*>(lblDescricao)}) {
        l->setTextFormat(Qt::PlainText);
        rotulos->addWidget(l);
    }
    layout->addWidget(pnlSobre);
    setCentralWidget(central);

    // Actions and panels must exist before the connections below, whose slots write to the panels
    // and update the actions.
    criarComandos();
    criarPaineis();
    reiniciarRotulos();
    atualizarTitulo();

    connect(sgrpMain, &CanvasGrafo::modoMudou, this, [this] {
        // value() gives an empty text for a mode outside the list, where indexing would go out of
        // bounds.
        setPainel(0, textosModo().value(int(sgrpMain->modo())));
        atualizarAcoes();
    });
    connect(sgrpMain, &CanvasGrafo::zoomMudou, this, [this] {
        setPainel(5, QStringLiteral("%1%").arg(sgrpMain->zoom()));
        atualizarAcoes();
    });
    connect(sgrpMain, &CanvasGrafo::graficoMudou, this, [this] {
        // The panel follows the canvas's modified flag in both directions, so clearing the flag
        // after a load empties it too.
        setPainel(4, sgrpMain->modificado() ? tr("Modificando") : QString());
        atualizarAcoes();
    });
    connect(sgrpMain, &CanvasGrafo::selecaoMudou, this, [this] { atualizarSelecao(); });
    connect(sgrpMain, &CanvasGrafo::objetoMudou, this, [this](QGraphicsItem* item) {
        atualizarObjeto(item);
        sgrpMain->viewport()->update();
    });
    connect(sgrpMain, &CanvasGrafo::pressionado, this,
            [this](const QPoint& p) { setPainel(6, QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())); });
    // Pan mode is allowed while a scroll bar shows.
    for (QScrollBar* barra : {sgrpMain->horizontalScrollBar(), sgrpMain->verticalScrollBar()})
        connect(barra, &QScrollBar::rangeChanged, this, [this] { atualizarAcoes(); });
    // A double click and the click on the description are not rows of the command table, so they
    // go through executarComando here to get the same error handling.
    connect(sgrpMain, &CanvasGrafo::duploClique, this, [this] { executarComando([this] { editarMacro(); }); });
    // Paste follows what the clipboard holds.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { atualizarAcoes(); });
    connect(lblDescricao, &RotuloClicavel::clicked, this, [this] { executarComando([this] { editarDescricao(); }); });

    // The slots were connected after the canvas was built, so the first mode and zoom texts are
    // written by hand.
    setPainel(0, tr("Editando"));
    setPainel(5, QStringLiteral("%1%").arg(sgrpMain->zoom()));
    atualizarAcoes();
}

TfrmMain::~TfrmMain()
{
    // The canvas is a child widget, destroyed by the base class after this class's own members are
    // gone. Without the disconnect, a signal it sends while being destroyed would run the slots
    // above on a half destroyed window.
    sgrpMain->disconnect(this);
}

QString TfrmMain::tituloAplicacao()
{
    return tr("QTV - Quandrel - 1.0.0.3");
}

// Besides being shown, this text is the value of m_arquivoAtual that stands for "no file yet". It
// is compared after translation, so changing the translator while the window lives would break the
// test in atualizarTitulo and salvarGrupo.
QString TfrmMain::semGrupo()
{
    return tr("Sem Grupo");
}

QString TfrmMain::semDescricao()
{
    return tr("(Sem Descrição)");
}

QStringList TfrmMain::textosModo()
{
    // In the order of CanvasGrafo::Modo.
    return {tr("Apenas visualização"), tr("Modo Pan"), tr("Editando"), tr("Inserindo Node"), tr("Inserindo Link")};
}

// Turns each table row into an action, places it in its menu and then fills the toolbar by name.
// The rows are stored in m_acoes, which acao() and atualizarAcoes read, so this must run before
// either is useful.
void TfrmMain::criarComandos()
{
    QMenu* menuIniciar = menuBar()->addMenu(tr("Iniciar"));
    menuIniciar->setObjectName(QStringLiteral("mniIniciar"));
    // The report menu is there but hidden.
    QMenu* menuRelatorio = menuBar()->addMenu(tr("Relatório"));
    menuRelatorio->setObjectName(QStringLiteral("mniRelatorio"));
    menuRelatorio->menuAction()->setVisible(false);
    QMenu* menuAjuda = menuBar()->addMenu(tr("Ajuda"));
    menuAjuda->setObjectName(QStringLiteral("mniAjuda"));
    QToolBar* barra = addToolBar(tr("Comandos"));
    barra->setObjectName(QStringLiteral("tlbMain"));
    barra->setMovable(false);

    for (const Comando& c : comandos) {
        AcaoComando a{&c, new QAction(this), nullptr};
        a.acao->setObjectName(QLatin1String(c.nome));
        const QString dica = c.dica ? tr(c.dica) : QString();
        QString texto = tr(c.texto);
        // A button without an "Iniciar" entry is labelled with the short half of its hint:
        // "Mostrar grid|Ligar e desligar..." gives "Mostrar grid". Rows that have a menu entry
        // keep their own text, with its mnemonic.
        if (c.lugar == Comando::Botao && !c.menuIniciar)
            texto = dica.section(QLatin1Char('|'), 0, 0);
        a.acao->setText(texto);
        if (!dica.isEmpty()) {
            a.acao->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
            a.acao->setStatusTip(dica);
        }
        a.acao->setShortcut(QKeySequence(QLatin1String(c.atalho)));
        a.acao->setShortcutContext(Qt::WindowShortcut);
        a.acao->setCheckable(c.alternavel);
        if (c.icone != SemIcone)
            a.acao->setIcon(style()->standardIcon(c.icone));
        // Adding the action to the window itself is what makes its shortcut work when it sits in
        // no menu or toolbar, as with the Teclado rows.
        addAction(a.acao);
        // The slot keeps a reference to the row, which stays valid because the table is a static
        // array and not a local copy.
        connect(a.acao, &QAction::triggered, this, [this, &c] {
            // The rule is asked again: a command never runs where it is not allowed.
            if (!c.habilitado || (this->*c.habilitado)())
                executarComando([this, &c] { (this->*c.executar)(); });
        });
        // An action has one status tip, so a menu entry with a hint of its own needs a second
        // action. It has no shortcut, since two actions with the same one would be ambiguous, and
        // it hands its trigger to the first.
        if (c.menuIniciar && c.dicaMenu) {
            a.acaoMenu = new QAction(tr(c.texto), this);
            a.acaoMenu->setObjectName(QLatin1String(c.nome) + QStringLiteral("Menu"));
            a.acaoMenu->setStatusTip(tr(c.dicaMenu));
            // Copies the icon, so the main action must have received its own before this point.
            a.acaoMenu->setIcon(a.acao->icon());
            connect(a.acaoMenu, &QAction::triggered, a.acao, &QAction::trigger);
            menuIniciar->addAction(a.acaoMenu);
        } else if (c.menuIniciar) {
            a.acao->setText(tr(c.texto));
            menuIniciar->addAction(a.acao);
        } else if (c.lugar == Comando::Ajuda) {
            menuAjuda->addAction(a.acao);
        } else if (c.lugar == Comando::Relatorio) {
            menuRelatorio->addAction(a.acao);
        }
        m_acoes.push_back(a);
    }

    // The toolbar has its own order, independent of the table's. Names must match a row exactly,
    // as acao() returns null for one it does not find.
    static const char* const ordemBarra[] = {"actNovoGrupo", "actNovaMacro", "", "actAbrir", "", "actSalvar",
                                             "actSalvarComo", "", "actApagar", "", "actSelecionarTudo", "",
                                             "actModoSelecao", "", "actZoomMais", "actZoomMenos", "", "actGrade",
                                             "actFechar", "actSair", ""};
    for (const char* nome : ordemBarra) {
        if (*nome)
            barra->addAction(acao(QLatin1String(nome)));
        else
            barra->addSeparator();
    }
}

// Builds the status panels from left to right, with fixed sizes so that changing texts do not make
// them jump. The labels are kept in m_paineis under the index that setPainel takes.
void TfrmMain::criarPaineis()
{
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBar"));
    barra->setSizeGripEnabled(false);
    // Each panel is at least as wide as the texts it is known to show; what is longer still is
    // shortened with "..." and shown whole in the panel's tool tip.
    QStringList conhecidos[NumeroPaineis];
    conhecidos[0] = textosModo();
    conhecidos[1] = conhecidos[6] = QStringList{QStringLiteral("(-99999, -99999)")};
    conhecidos[2] = QStringList{QStringLiteral("99999 x 99999"), tr("%1 pontos(s)").arg(9999)};
    conhecidos[3] = QStringList{tr("%1 objetos selecionados").arg(9999)};
    conhecidos[4] = QStringList{tr("Modificando")};
    conhecidos[5] = QStringList{QStringLiteral("%1%").arg(CanvasGrafo::ZoomMaximo)};
    for (int i = 0; i < NumeroPaineis; ++i) {
        auto* painel = new QLabel(barra);
        painel->setObjectName(QStringLiteral("painel%1").arg(i));
        painel->setTextFormat(Qt::PlainText);
        painel->setFrameShape(QFrame::Panel);
        const QFontMetrics medida = painel->fontMetrics();
        // Starts from the table's width and grows to the widest known text plus frame, two "x"
        // widths and 4 pixels. With a text of 120, a frame of 1 and an "x" of 7, that is 120 + 2 +
        // 14 + 4 = 140. setPainel later finds 140 - 2 - 7 = 131 pixels free, so the text is not
        // shortened.
        int largura = LargurasPaineis[i];
        for (const QString& texto : conhecidos[i])
            largura = qMax(largura, medida.horizontalAdvance(texto) + 2 * painel->frameWidth()
                                        + 2 * medida.horizontalAdvance(QLatin1Char('x')) + 4);
        painel->setFixedWidth(largura);
        painel->setFrameShadow(QFrame::Sunken);
        painel->setAlignment(Qt::AlignTop | (PaineisCentrados[i] ? Qt::AlignHCenter : Qt::AlignLeft));
        // One line high: a caption's further lines stay in the panel's text, out of sight.
        painel->setFixedHeight(painel->fontMetrics().height() + 2 * painel->frameWidth() + 4);
        barra->addWidget(painel);
        m_paineis[i] = painel;
    }
    barra->setMinimumHeight(m_paineis[0]->height() + 8);
}

// Searches by the table name and returns null when no row has it.
QAction* TfrmMain::acao(const QString& nome) const
{
    for (const AcaoComando& a : m_acoes)
        if (nome == QLatin1String(a.comando->nome))
            return a.acao;
    return nullptr;
}

// Asks the rules of all commands again and copies the answers to the actions. Rules are not
// watched, so code that changes what one of them reads, such as somenteLeitura, must call this or
// cause a signal that does.
void TfrmMain::atualizarAcoes()
{
    for (const AcaoComando& a : m_acoes) {
        const bool ligado = !a.comando->habilitado || (this->*(a.comando->habilitado))();
        a.acao->setEnabled(ligado);
        if (a.acaoMenu)
            a.acaoMenu->setEnabled(ligado);
        // Overrides the mark a checkable action gives itself when clicked. setChecked does not
        // emit triggered, so this cannot run the command again.
        if (a.comando->marcado)
            a.acao->setChecked((this->*(a.comando->marcado))());
    }
}

// Gives the full text last set, even where the label shows a shortened form of it.
QString TfrmMain::textoPainel(int painel) const
{
    return m_textosPaineis[painel];
}

// Keeps the whole text, then shows as much of it as fits. Just the first line is measured, because
// the panel is one line high.
void TfrmMain::setPainel(int painel, const QString& texto)
{
    m_textosPaineis[painel] = texto;
    QLabel* rotulo = m_paineis[painel];
    const QFontMetrics medida = rotulo->fontMetrics();
    const int espaco = rotulo->width() - 2 * rotulo->frameWidth() - medida.horizontalAdvance(QLatin1Char('x'));
    const QString linha = texto.section(QLatin1Char('\n'), 0, 0);
    const QString visivel = medida.elidedText(linha, Qt::ElideRight, espaco);
    // Equal texts mean nothing was cut, so the tool tip is cleared; otherwise the one from an
    // earlier, longer text would remain.
    if (visivel == linha) {
        rotulo->setText(texto); // further lines stay out of sight below the first
        rotulo->setToolTip(QString());
    } else {
        rotulo->setText(visivel);
        rotulo->setToolTip(texto);
    }
}

// Shows the long half of a "short|long" hint: "Salvar|Salvar grupo de macros atual" gives "Salvar
// grupo de macros atual". A hint without a bar is shown whole, and an empty one clears the panel.
void TfrmMain::MostrarDica(const QString& dica)
{
    const int barra = dica.indexOf(QLatin1Char('|'));
    setPainel(7, barra >= 0 ? dica.mid(barra + 1) : dica);
}

bool TfrmMain::event(QEvent* evento)
{
    // Status tips are stopped here and sent to panel 7. Passed on to the main window, they would
    // become temporary status bar messages, which cover the panels while they show.
    if (evento->type() == QEvent::StatusTip) {
        MostrarDica(static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    return QMainWindow::event(evento);
}

void TfrmMain::closeEvent(QCloseEvent* evento)
{
    // Starts as "cancel", so if saving throws, the error is shown, the answer stays 2 and the
    // window stays open with the changes in it. Both 0 (nothing left to save) and 1 (discard) let
    // it close.
    int resposta = 2;
    executarComando([&] { resposta = ConfirmarSalvar(); });
    if (resposta == 2) {
        evento->ignore();
        return;
    }
    sgrpMain->limpar();
    evento->accept();
}

// The common path for work started by the user. Exceptions must end here, because Qt does not
// support throwing through its event loop; a command can therefore throw ErroQtv to stop and tell
// the user why.
void TfrmMain::executarComando(const std::function<void()>& comando)
{
    try {
        comando();
    } catch (const ErroQtv& erro) {
        TratarExcecao(erro.mensagem());
    } catch (const std::exception& erro) {
        TratarExcecao(QString::fromLocal8Bit(erro.what()));
    }
}

// Shows the message, followed by the support contact if the user's settings hold one. The settings
// are read at each error, so a changed contact needs no restart.
void TfrmMain::TratarExcecao(const QString& mensagem)
{
    const QSettings loja(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quandrel"), QStringLiteral("qtv"));
    const QString contato = loja.value(QStringLiteral("suporte/contato")).toString().trimmed();
    QString texto = tr("O seguinte erro ocorreu: ") + QStringLiteral("\n\n") + mensagem;
    if (!contato.isEmpty())
        texto += QStringLiteral("\n\n") + tr("Suporte técnico: ") + contato;
    InterfaceQtv::caixa(InterfaceQtv::Tipo::Erro, nullptr, tituloAplicacao(), texto);
}

// Makes a dialog wide enough for its title; a title 200 pixels wide asks for 360. Call it after
// the title is set and the layout is in place, since both are read just once.
void TfrmMain::ajustarLarguraAoTitulo(QWidget* janela)
{
    // The title bar's font is the window manager's: measured bold, with room for its buttons.
    QFont fonte = janela->font();
    fonte.setBold(true);
    const int largura = QFontMetrics(fonte).horizontalAdvance(janela->windowTitle()) + 160;
    // Through the layout, which keeps sizing the window from its contents.
    if (QLayout* layout = janela->layout())
        layout->addItem(new QSpacerItem(largura, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    else
        janela->setMinimumWidth(qMax(janela->minimumWidth(), largura));
}

// ---------------------------------------------------------------------------------------------
// Labels, title and status panels

void TfrmMain::reiniciarRotulos()
{
    lblNome->setText(tr("Grupo de Macros:"));
    lblData->setText(tr("Data de Criação:"));
    lblDescricao->setText(tr("Descrição: "));
}

// Returns the group's data, labels, file name and title to "no group". It leaves the canvas alone,
// so callers empty that themselves. With m_arquivosProprios cleared, the next save asks before
// replacing existing files.
void TfrmMain::esquecerGrupo()
{
    nomeGrupo.clear();
    descricaoGrupo.clear();
    dataGrupo.clear();
    reiniciarRotulos();
    m_arquivoAtual = semGrupo();
    m_arquivosProprios.clear();
    atualizarTitulo();
}

void TfrmMain::atualizarTitulo()
{
    if (m_arquivoAtual == semGrupo())
        setWindowTitle(tituloAplicacao());
    else
        setWindowTitle(m_arquivoAtual + QStringLiteral(" - ") + tituloAplicacao());
}

// Puts the window in the state for editing a group under a new name, which also ends read-only
// mode.
void TfrmMain::iniciarGrupo()
{
    sgrpMain->setZoom(100);
    sgrpMain->setModo(CanvasGrafo::Modo::Edicao);
    somenteLeitura = false;
    // Needed although setModo may already have refreshed the actions: that refresh ran while
    // somenteLeitura still had its old value.
    atualizarAcoes();
}

// One selected object shows its details in panels 1 to 3; none clears them; two or more show just
// the count in panel 3.
void TfrmMain::atualizarSelecao()
{
    const QList<QGraphicsItem*> selecao = sgrpMain->selecao();
    if (selecao.size() == 1) {
        atualizarObjeto(selecao.constFirst());
    } else {
        setPainel(1, QString());
        setPainel(2, QString());
        setPainel(3, selecao.size() >= 2 ? tr("%1 objetos selecionados").arg(selecao.size()) : QString());
    }
    atualizarAcoes();
}

// Fills panels 1 to 3 for a node or a link, told apart by type() before the cast. A link has no
// single position, so panel 1 is cleared. Any other kind of item leaves the panels as they are.
void TfrmMain::atualizarObjeto(QGraphicsItem* item)
{
    if (item->type() == NoMacro::Type) {
        const auto* no = static_cast<const NoMacro*>(item);
        const QRect r = no->limites();
        setPainel(1, QStringLiteral("(%1, %2)").arg(r.left()).arg(r.top()));
        setPainel(2, QStringLiteral("%1 x %2").arg(r.width()).arg(r.height()));
        const QString legenda = no->legenda();
        const int par = legenda.indexOf(QLatin1String("\r\n"));
        // Keeps the caption up to the first CR LF. For "AB\r\nCD" the break is at 2, left(3) gives
        // "AB\r", and removing the CR leaves "AB". A lone LF survives and is dealt with in
        // setPainel.
        QString texto = par >= 0 ? legenda.left(par + 1) : legenda;
        setPainel(3, texto.remove(QLatin1Char('\r')));
    } else if (item->type() == LigacaoMacro::Type) {
        const auto* l = static_cast<const LigacaoMacro*>(item);
        setPainel(1, QString());
        setPainel(2, tr("%1 pontos(s)").arg(l->numeroPontos()));
        setPainel(3, l->legenda());
    }
}

// ---------------------------------------------------------------------------------------------
// Enabled and checked rules

bool TfrmMain::podeSalvar() const { return sgrpMain->modificado(); }
bool TfrmMain::temObjetos() const { return sgrpMain->contarObjetos() > 0; }
bool TfrmMain::podeApagar() const { return !somenteLeitura && !sgrpMain->selecao().isEmpty(); }

// Enabled while something is still unselected: with 3 objects and 2 selected it is on, with all 3
// selected or an empty canvas it is off.
bool TfrmMain::podeSelecionarTudo() const
{
    return !somenteLeitura && sgrpMain->selecao().size() < sgrpMain->contarObjetos();
}

// Both modes count as selection, because modoSelecao enters one or the other depending on
// somenteLeitura.
bool TfrmMain::modoSelecaoMarcado() const
{
    return sgrpMain->modo() == CanvasGrafo::Modo::Edicao || sgrpMain->modo() == CanvasGrafo::Modo::SomenteVisualizacao;
}

bool TfrmMain::podeAumentarZoom() const { return sgrpMain->zoom() < CanvasGrafo::ZoomMaximo; }
bool TfrmMain::podeDiminuirZoom() const { return sgrpMain->zoom() > CanvasGrafo::ZoomMinimo; }
bool TfrmMain::gradeMarcada() const { return sgrpMain->grade(); }
bool TfrmMain::podePan() const { return sgrpMain->temBarraDeRolagem(); }
bool TfrmMain::panMarcado() const { return sgrpMain->modo() == CanvasGrafo::Modo::Pan; }
bool TfrmMain::podeInserir() const { return !somenteLeitura; }
bool TfrmMain::ligacaoMarcada() const { return sgrpMain->modo() == CanvasGrafo::Modo::InserirLigacao; }
bool TfrmMain::retanguloMarcado() const { return sgrpMain->modo() == CanvasGrafo::Modo::InserirNo; }
bool TfrmMain::podeCopiar() const { return !sgrpMain->selecao().isEmpty(); }

// Asks about the format, not the content: data that carries the type but cannot be read is refused
// later, in colarGrafo.
bool TfrmMain::podeColar() const
{
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    return !somenteLeitura && dados && dados->hasFormat(FormatoGrafo::tipoMime());
}

// ---------------------------------------------------------------------------------------------
// Look-ups

quint16 TfrmMain::NumeroPorSigla(const QString& sigla) const
{
    const NoMacro* no = NoPorSigla(sigla);
    // The result 0 means that no macro has this sigla.
    return no ? no->registro().numero() : 0;
}

// Returns the sigla of the first macro in canvas order with this number, or an empty text when
// there is none.
QString TfrmMain::SiglaPorNumero(quint16 numero) const
{
    for (const NoMacro* no : sgrpMain->nos())
        if (no->registro().numero() == numero)
            return no->registro().sigla();
    return QString();
}

// The match is exact, including case. If several macros share a sigla, the first in canvas order
// is returned.
NoMacro* TfrmMain::NoPorSigla(const QString& sigla) const
{
    for (NoMacro* no : sgrpMain->nos())
        if (no->registro().sigla() == sigla)
            return no;
    return nullptr;
}

// Takes an int so that a large value is compared whole: 70000 matches nothing, while cut to 16
// bits it would become 4464 and could match.
bool TfrmMain::ExisteNumero(int numero) const
{
    for (const NoMacro* no : sgrpMain->nos())
        if (no->registro().numero() == numero)
            return true;
    return false;
}

bool TfrmMain::ExisteAtalho(int atalho) const
{
    for (const NoMacro* no : sgrpMain->nos())
        if (no->registro().atalho() == atalho)
            return true;
    return false;
}

int TfrmMain::ContarMacrosPorTipo(int tipo) const
{
    int n = 0;
    // The comparison counts as 1 or 0, so the sum is the number of macros of this type.
    for (const NoMacro* no : sgrpMain->nos())
        n += no->registro().tipo() == tipo;
    return n;
}

// Throws away the links and builds them again from the next numbers stored in the macros' records.
// Loading and pasting call it after all their nodes are in, since a link to a node not yet
// inserted would find no target.
void TfrmMain::MontarLigacoes()
{
    const CanvasGrafo::Lote lote(*sgrpMain);
    sgrpMain->travarLigacoes(false);
    sgrpMain->removerLigacoes();
    // First match wins, as in the look-ups, but built once per call.
    QHash<quint16, QString> siglaDoNumero;
    // Together the two tables resolve number to sigla and sigla to node without searching the
    // nodes for each link.
    QHash<QString, NoMacro*> noDaSigla;
    for (NoMacro* no : sgrpMain->nos()) {
        const TRegistroMacro& r = no->registro();
        if (!siglaDoNumero.contains(r.numero()))
            siglaDoNumero.insert(r.numero(), r.sigla());
        if (!noDaSigla.contains(r.sigla()))
            noDaSigla.insert(r.sigla(), no);
    }
    for (NoMacro* no : sgrpMain->nos()) {
        const TRegistroMacro& r = no->registro();
        // A 0 in the first position means no next macro; the remaining positions are then not
        // looked at.
        if (r.proximaNumero(0) == 0)
            continue;
        for (int k = 0; k < TRegistroMacro::Proximas; ++k) {
            // The number leads to a sigla and the sigla to a node, so the target is the first node
            // with that sigla. If macro 7 "AB" comes before macro 5 "AB", a link to 5 ends at 7. A
            // target that is not found makes no link.
            NoMacro* destino = noDaSigla.value(siglaDoNumero.value(r.proximaNumero(k)), nullptr);
            if (destino)
                sgrpMain->ligar(no, destino);
        }
    }
    sgrpMain->travarLigacoes(true);
}

// Replaces the accented letters listed below and turns an apostrophe into a space: "São" gives
// "Sao", "d'água" gives "d agua". The length does not change, and characters outside the list stay
// as they are.
QString TfrmMain::RemoverAcentos(const QString& texto)
{
    // The two strings are read in parallel and must keep the same length and order: "ç" is at
    // index 12 of the first, and index 12 of the second is "c".
    static const QString com = QString::fromUtf8("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ'");
    static const QString sem = QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU ");
    QString saida = texto;
    for (QChar& c : saida) {
        const int i = com.indexOf(c);
        if (i >= 0)
            c = sem.at(i);
    }
    return saida;
}

// Asks about unsaved changes and returns 0 when there is nothing left to save, 1 when the user
// discards the changes and 2 when the action must stop. Callers test for 2 before they clear
// anything.
int TfrmMain::ConfirmarSalvar()
{
    if (!sgrpMain->modificado())
        return 0;
    switch (InterfaceQtv::caixa(InterfaceQtv::Tipo::Pergunta, this, windowTitle(),
                                tr("Ocorreram mudanças nas macros, deseja salvar esta alterações?"),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // A save the user backs out of counts as cancel, so the changes are not thrown away after
        // a "Yes".
        return salvarGrupo() ? 0 : 2;
    case QMessageBox::No:
        return 1;
    default:
        return 2;
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void TfrmMain::novoGrupo()
{
    // Must come first, as the next steps empty the canvas.
    if (ConfirmarSalvar() == 2)
        return;
    // A new group has no file yet, whatever it is called: its first save asks where it goes.
    sgrpMain->limpar();
    esquecerGrupo();
    TfrmNovoGrupo dialogo(this);
    if (InterfaceQtv::atual().executar(dialogo) != QDialog::Accepted)
        return;
    iniciarGrupo();
}

void TfrmMain::novaMacro()
{
    // The dialog is read after it closes, so it has to stay alive until the record is filled.
    TfrmInclui dialogo(this);
    if (InterfaceQtv::atual().executar(dialogo) != QDialog::Accepted)
        return;
    auto registro = std::make_unique<TRegistroMacro>();
    // Text that is not a number becomes 0.
    registro->setNumero(quint16(dialogo.edtNumero->text().toUInt()));
    // Cut to the length the record has room for.
    registro->setNome(dialogo.EdtNome->text().left(TRegistroMacro::TamanhoNome));
    // Spaces are taken out first, since toUInt would fail on "1 2" and give 0; without them it
    // reads 12.
    registro->setAtalho(quint8(dialogo.edtAtalho->text().remove(QLatin1Char(' ')).toUInt()));
    registro->setSigla(dialogo.medtSigla->text().left(TRegistroMacro::TamanhoSigla));
    // The index is -1 when nothing is chosen, which becomes type 0.
    const int tipo = qMax(0, dialogo.cbbtipo->currentIndex());
    registro->setTipo(quint8(tipo));
    registro->setSeguranca(dialogo.rbSeguranca->isChecked() ? 1 : 0);
    // The record moves to the canvas here and must be reached through no->registro() afterwards.
    // The rectangle is provisional: the node goes in first so that the counts below include it.
    // The first macro of type 0 lands at x 200, y 210, the second at x 400; the third of type 2 at
    // x 600, y 530.
    NoMacro* no = sgrpMain->inserirNo(std::move(registro), QRect(0, 0, 100, 80));
    // Each type has its own row, its macros 200 apart; "Especiais" go to the top row, placed by
    // the number of "Inicio de viagem" macros.
    const QRect limites = tipo == TRegistroMacro::TipoEspeciais
                              ? QRect(200 * ContarMacrosPorTipo(TRegistroMacro::TipoInicioViagem), 50, 100, 80)
                              : QRect(200 * ContarMacrosPorTipo(tipo), 160 * (tipo + 1) + 50, 100, 80);
    no->setLimites(limites);
    no->atualizarDoRegistro();
    // The record keeps its own copy of the position, which must agree with the node's rectangle.
    no->registro().setPosicao(limites);
    // The new macro is where the operator sees it, whatever part of the graph was in view.
    sgrpMain->ensureVisible(no);
}

void TfrmMain::abrirGrupo()
{
    if (ConfirmarSalvar() == 2)
        return;
    const InterfaceQtv::Abertura escolha = InterfaceQtv::atual().arquivoParaAbrir(
        this, tr("Open Graph"), m_pastaDialogos, tr("Macros  (*.mcr)"), QStringLiteral("mcr"));
    if (escolha.caminho.isEmpty())
        return;
    // Remembered apart from m_arquivoAtual, because relatorioMacro reports on the last file chosen
    // in this dialog.
    m_arquivoDialogoAbrir = escolha.caminho;
    abrirArquivo(escolha.caminho, escolha.somenteLeitura);
}

// Loads a group and makes it the current one. It does not ask about unsaved changes, so the caller
// must do that first. When LerGrupo returns false, nothing is changed here.
bool TfrmMain::abrirArquivo(const QString& caminho, bool leitura)
{
    if (!LerGrupo(caminho))
        return false;
    // Set before the mode, whose change signal refreshes the actions by rules that read this flag.
    somenteLeitura = leitura;
    sgrpMain->setModo(somenteLeitura ? CanvasGrafo::Modo::SomenteVisualizacao : CanvasGrafo::Modo::Edicao);
    m_arquivoAtual = caminho;
    // From now on these files belong to the open group, so saving over them asks no question.
    m_arquivosProprios = arquivosDe(caminho);
    atualizarTitulo();
    atualizarAcoes();
    return true;
}

void TfrmMain::salvar()
{
    salvarGrupo();
}

// Saves under the current name, or asks for one if there is none. It returns false when the user
// refuses to replace existing files; ConfirmarSalvar relies on that to stop a close or a new
// group.
bool TfrmMain::salvarGrupo()
{
    QString caminho = m_arquivoAtual;
    if (m_arquivoAtual == semGrupo()) {
        TfrmNovoGrupo dialogo(this, true);
        if (InterfaceQtv::atual().executar(dialogo) == QDialog::Accepted) {
            iniciarGrupo();
            caminho = nomeGrupo;
        }
    }
    // A group known by its name alone is written in the folder the file dialogs open in (the
    // user's documents), never in the folder the program was started from.
    const QString destino = QDir(m_pastaDialogos).filePath(caminho);
    if (!confirmarSubstituicao(destino))
        return false;
    GravarGrupo(destino);
    // Reached only after GravarGrupo has returned, so an exception there leaves the name and the
    // own files as they were.
    m_arquivoAtual = caminho;
    // Built from the full path, as confirmarSubstituicao compares complete path texts; a list made
    // from the bare name would not match at the next save.
    m_arquivosProprios = arquivosDe(destino);
    setWindowTitle(m_arquivoAtual + QStringLiteral(" - ") + tituloAplicacao());
    return true;
}

void TfrmMain::salvarComo()
{
    TfrmNovoGrupo dialogo(this, true);
    if (InterfaceQtv::atual().executar(dialogo) != QDialog::Accepted)
        return;
    iniciarGrupo();
    m_arquivoAtual = nomeGrupo;
    atualizarTitulo();
    // The dialog does not ask about overwriting: the question below covers both files at once.
    const QString caminho = InterfaceQtv::atual().arquivoParaSalvar(
        this, tr("Salvar Grupo de macros como..."), m_pastaDialogos,
        tr("Macros  (*.mcr)") + QStringLiteral(";;") + tr("All Files (*.*)"), QStringLiteral("mcr"));
    if (caminho.isEmpty() || !confirmarSubstituicao(caminho))
        return;
    // The two assignments after the writing make the new file the current one, so a later plain
    // save goes there without asking.
    GravarGrupo(caminho);
    sgrpMain->setModo(CanvasGrafo::Modo::Edicao);
    m_arquivoAtual = caminho;
    m_arquivosProprios = arquivosDe(caminho);
    atualizarTitulo();
}

// Asks once about all existing files that saving to this path would replace, leaving out those of
// the open group. After opening a.mcr, saving to it asks nothing, while saving to an existing
// b.mcr does. "No" is the default button.
bool TfrmMain::confirmarSubstituicao(const QString& caminho)
{
    QStringList alheios;
    // The paths are compared as text, so one file written in two ways counts as two and brings up
    // the question.
    for (const QString& arquivo : arquivosDe(caminho))
        if (QFileInfo::exists(arquivo) && !m_arquivosProprios.contains(arquivo))
            alheios << QDir::toNativeSeparators(arquivo);
    if (alheios.isEmpty())
        return true;
    return InterfaceQtv::caixa(InterfaceQtv::Tipo::Pergunta, this, windowTitle(),
                               tr("Estes arquivos já existem e serão substituídos:") + QStringLiteral("\n\n")
                                   + alheios.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                                   + tr("Deseja substituí-los?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void TfrmMain::fecharGrupo()
{
    if (ConfirmarSalvar() == 2)
        return;
    sgrpMain->limpar();
    esquecerGrupo();
}

void TfrmMain::sair()
{
    // Unsaved changes are asked about in closeEvent, which also covers the window's own close
    // button; asking here as well would ask twice.
    close();
}

void TfrmMain::sobre()
{
    TfrmSobre dialogo(this);
    InterfaceQtv::atual().executar(dialogo);
}

void TfrmMain::apagar()
{
    sgrpMain->apagarSelecao();
}

void TfrmMain::selecionarTudo()
{
    sgrpMain->selecionarTudo();
}

void TfrmMain::modoSelecao()
{
    // The way back from pan or insert mode; a read-only group returns to viewing and not to
    // editing.
    sgrpMain->setModo(somenteLeitura ? CanvasGrafo::Modo::SomenteVisualizacao : CanvasGrafo::Modo::Edicao);
}

void TfrmMain::zoomMais()
{
    sgrpMain->aumentarZoom();
}

void TfrmMain::zoomMenos()
{
    sgrpMain->diminuirZoom();
}

void TfrmMain::mostrarGrade()
{
    sgrpMain->setGrade(!sgrpMain->grade());
    // No signal about the grid is connected, so the button's check mark is refreshed by hand.
    atualizarAcoes();
}

void TfrmMain::modoPan()
{
    sgrpMain->setModo(CanvasGrafo::Modo::Pan);
}

void TfrmMain::inserirLigacao()
{
    sgrpMain->setModo(CanvasGrafo::Modo::InserirLigacao);
}

void TfrmMain::inserirRetangulo()
{
    sgrpMain->setModo(CanvasGrafo::Modo::InserirNo);
}

void TfrmMain::editarDescricao()
{
    QString descricao = descricaoGrupo;
    const bool respondido = InterfaceQtv::atual().texto(this, tr("Descrição"), tr("Entre com a Descrição:"), descricao);
    // A new description is a change of the group, saved and asked about as any other.
    const bool mudou = respondido && descricao != descricaoGrupo;
    // The comparison with the old description has to be made before this assignment, after which
    // the two would be equal.
    descricaoGrupo = descricao;
    lblDescricao->setText(tr("Descrição: ") + descricaoGrupo);
    if (mudou)
        sgrpMain->setModificado(true);
}

void TfrmMain::editarMacro()
{
    // The first selected object in canvas order: nodes come before the links built on them.
    NoMacro* no = nullptr;
    for (NoMacro* n : sgrpMain->nos())
        if (n->isSelected()) {
            no = n;
            break;
        }
    if (!no)
        return;
    TfrmConfigurar dialogo(this);
    // The dialog works on the node's own record, not on a copy, so what it writes is in the group
    // at once.
    dialogo.macro = &no->registro();
    // A snapshot to compare with afterwards. It is needed whatever the dialog returns, since the
    // record could have been written to before a refusal.
    const QByteArray antes = no->registro().bytes();
    const int resultado = InterfaceQtv::atual().executar(dialogo);
    // A form only looked at changes nothing: the group is asked about only when its macro changed.
    if (no->registro().bytes() != antes)
        sgrpMain->setModificado(true);
    if (resultado == QDialog::Accepted)
        no->atualizarDoRegistro();
}

void TfrmMain::imprimir()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(tituloAplicacao());
    if (!InterfaceQtv::atual().configurarImpressora(this, impressora))
        return;
    QPainter pintor;
    // begin() is called by itself, not through the constructor, so that a printer that cannot
    // start is noticed; the exception reaches the user through executarComando.
    if (!pintor.begin(&impressora))
        throw ErroQtv(tr("Não foi possível iniciar a impressão."));
    const QRectF pagina(0, 0, impressora.width(), impressora.height());
    // The margin of 50 is in printer dots: a page of 4800 by 6800 leaves 4700 by 6700 for the
    // drawing.
    sgrpMain->desenharGrafo(&pintor, pagina.adjusted(50, 50, -50, -50));
    pintor.end();
}

void TfrmMain::copiar()
{
    // Has no parent and is not deleted here, because the clipboard takes ownership in setMimeData.
    auto* dados = new QMimeData;
    dados->setData(FormatoGrafo::tipoMime(), grafoDaSelecao());
    QGuiApplication::clipboard()->setMimeData(dados);
    atualizarAcoes();
}

void TfrmMain::recortar()
{
    // Copying comes first, since it reads the selection that apagar then removes.
    copiar();
    apagar();
}

void TfrmMain::colar()
{
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    // Asked here too because the clipboard belongs to all programs and can change at any moment.
    if (!dados || !dados->hasFormat(FormatoGrafo::tipoMime()))
        return;
    colarGrafo(dados->data(FormatoGrafo::tipoMime()));
}

// Writes the selected nodes with their rectangles and records. Links are left out, since pasting
// builds them again from the next numbers in the records.
QByteArray TfrmMain::grafoDaSelecao() const
{
    std::vector<FormatoGrafo::No> nos;
    for (const NoMacro* no : sgrpMain->nos())
        if (no->isSelected())
            nos.push_back({no->limites(), no->registro()});
    return FormatoGrafo::gravar(nos);
}

void TfrmMain::colarGrafo(const QByteArray& dados)
{
    const FormatoGrafo::Leitura leitura = FormatoGrafo::ler(dados);
    // Tested before the canvas is touched, so unreadable data leaves the group unchanged.
    if (!leitura.ok)
        throw ErroQtv(tr("A área de transferência não contém macros válidas: %1").arg(leitura.falha));
    // The copies land a little below and to the right of their originals, selected.
    const QPoint desvio(20, 20);
    std::vector<NoMacro*> colados;
    {
        // The Lote covers the inserts and the links and ends with this block. MontarLigacoes opens
        // another one inside it, so Lote has to support nesting. The copies keep their numbers and
        // siglas, and the links are resolved by the first match as usual.
        const CanvasGrafo::Lote lote(*sgrpMain);
        for (const FormatoGrafo::No& no : leitura.nos)
            colados.push_back(sgrpMain->inserirNo(std::make_unique<TRegistroMacro>(no.registro),
                                                  no.limites.translated(desvio)));
        MontarLigacoes();
    }
    // The old selection is cleared so that just the copies are selected and can be moved or
    // deleted together.
    for (QGraphicsItem* item : sgrpMain->selecao())
        item->setSelected(false);
    for (NoMacro* no : colados)
        no->setSelected(true);
}

// Replaces the group with the nodes of a graph file. It does not ask about unsaved changes, and it
// reports failure by throwing.
void TfrmMain::CarregarGrafo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroQtv(tr("O arquivo \"%1\" não pode ser aberto: %2").arg(caminho, arquivo.errorString()));
    // The file is read and checked in full before the canvas is cleared, so a bad file does not
    // cost the user the open group.
    const FormatoGrafo::Leitura leitura = FormatoGrafo::ler(arquivo.readAll());
    if (!leitura.ok)
        throw ErroQtv(tr("O arquivo \"%1\" não pode ser aberto: %2").arg(caminho, leitura.falha));
    sgrpMain->limpar();
    esquecerGrupo();
    {
        const CanvasGrafo::Lote lote(*sgrpMain);
        for (const FormatoGrafo::No& no : leitura.nos)
            sgrpMain->inserirNo(std::make_unique<TRegistroMacro>(no.registro), no.limites);
        MontarLigacoes();
    }
    // Has to follow the building of nodes and links, so that a freshly loaded graph does not count
    // as changed.
    sgrpMain->setModificado(false);
    // esquecerGrupo has reset the name, so it is set after that call. m_arquivosProprios stays
    // empty here, so the first save asks before it replaces existing files.
    m_arquivoAtual = QFileInfo(caminho).absoluteFilePath();
    atualizarTitulo();
}

// Opens the file named by an argument and tells whether that worked. Errors are shown to the user,
// not passed to the caller, who sees just false.
bool TfrmMain::carregarArgumento(const QString& argumento)
{
    bool carregado = false;
    executarComando([&] {
        const QFileInfo arquivo(argumento);
        // Looks for ".mcr" anywhere in the file name, with case: "Rota.mcr" is opened as a group,
        // other names are read as graph files.
        if (arquivo.fileName().contains(QLatin1String(".mcr"))) {
            carregado = abrirArquivo(arquivo.absoluteFilePath(), false);
        } else {
            CarregarGrafo(argumento);
            // Reached only if CarregarGrafo did not throw; otherwise the result stays false.
            carregado = true;
        }
    });
    return carregado;
}

void TfrmMain::relatorioMacro()
{
    // The path is empty until a file has been chosen in the open dialog, since opening by argument
    // does not set it.
    GerarRelatorio(m_arquivoDialogoAbrir);
}
