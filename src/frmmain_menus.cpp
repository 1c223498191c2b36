// What the main window offers after a login: the "&Cadastro" menu rebuilt from the device lines
// of the fleet, the report that a managing company does not see, the driving-time entries and
// the editor dialogs made for one use.
#include "frmmain.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "registrojanelas.h"
#include "sdebug.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>

namespace
{
// The device lines of the fleet, each tested once per rebuild.
enum Linha : unsigned {
    KRX = 1u << 0,
    FAMILIA_KRX600 = 1u << 1, // KRX600, KRX550, KRX700 or VNP830
    LMU_CARGA = 1u << 2,
    YRQ_GSM = 1u << 3,
    MOTOS = 1u << 4,
    PLONVATRA = 1u << 5,
    QUENZIL_LIGHT = 1u << 6,
    MOVIRA_DADEVORIZERI = 1u << 7,
    TECLADO_PRV8 = 1u << 8
};

// One step of the "&Cadastro" menu: added when the fleet has any of the lines of 'se'.
struct passoCadastro
{
    unsigned se;
    QAction* frmMain::*acoes[7];
    bool tempoDirecao; // then the driving-time submenu
};

// The window-rights bit of the area web map.
constexpr quint64 kBitAreaOnline = 1ULL << 31;
} // namespace

const void* frmMain::tabelaCadastro(int* n)
{
    using F = frmMain;
    static const passoCadastro kPassos[] = {
        {PLONVATRA, {&F::actAlertasPlonvatra}, false},
        {QUENZIL_LIGHT, {&F::actAlertasQuenzilLight}, false},
        {MOVIRA_DADEVORIZERI, {&F::actAlertasMoviraDadevorizeri}, false},
        {TECLADO_PRV8, {&F::actLayoutMacroPrv8}, false},
        {KRX, {&F::actAlertas}, false},
        {FAMILIA_KRX600 | LMU_CARGA, {&F::actAlertasZpt}, false},
        {YRQ_GSM, {&F::actAlertasYrq}, false},
        {MOTOS, {&F::actAlertasMotos}, false},
        {KRX, {&F::actAcaoEmbarcada}, false},
        {KRX | YRQ_GSM, {&F::actGrupoPontosEmbarcados}, false},
        {KRX, {&F::actLayoutAvl, &F::actLayoutTecladoRb64, &F::actLayoutMacroQltr}, false},
        {FAMILIA_KRX600,
         {&F::actMacrosRb72, &F::actLayoutMacroRb72, &F::actAcaoEmbarcadaZpt, &F::actLayoutAcaoEmbarcadaZpt,
          &F::actGrupoAreasZpt, &F::actConfigGrupoPontos, &F::actConfigGrupoAreasZpt},
         false},
        {KRX, {&F::actGrupoComandos}, false},
        {FAMILIA_KRX600 | LMU_CARGA,
         {&F::actEmbarqueMotoristas, &F::actLayoutPontos, &F::actMotorista, &F::actSequenciaMacroRb72,
          &F::actLayoutAreasZpt, &F::actUploadPontosReferencia},
         true},
    };
    *n = int(sizeof kPassos / sizeof kPassos[0]);
    return kPassos;
}

QMenu* frmMain::novoSubmenu(const char* icone)
{
    auto* m = new QMenu(this);
    m->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    return m;
}

void frmMain::loginVeiculosOk(QObject* parent)
{
    Q_UNUSED(parent);
    SLOG("frmMain::loginVeiculosOk", SDebug::ENTRADA, " %s\n", "loginVeiculosOk()");
    menuCadastro->clear();
    // The submenus of the previous pass go with it.
    for (QMenu** m : {&menuAdministracao, &menuRotogramaFalado, &menuTempoDirecao}) {
        delete *m;
        *m = nullptr;
    }

    // Each line once, from one pass over the vehicles; a failed read counts as absent, and the
    // cache's error is shown once.
    const quint32 presentes = conf->presencasVeiculos();
    unsigned frota = 0;
    const struct
    {
        dados::Presenca teste;
        unsigned linha;
    } kTestes[] = {
        {dados::PresencaKRX, KRX},
        {dados::PresencaKRX600, FAMILIA_KRX600},
        {dados::PresencaKRX550, FAMILIA_KRX600},
        {dados::PresencaKRX700, FAMILIA_KRX600},
        {dados::PresencaVNP830, FAMILIA_KRX600},
        {dados::PresencaLMUCarga, LMU_CARGA},
        {dados::PresencaYRQGSM, YRQ_GSM},
        {dados::PresencaMotos, MOTOS},
        {dados::PresencaPlonvatra, PLONVATRA},
        {dados::PresencaQuenzilLight, QUENZIL_LIGHT},
        {dados::PresencaMoviraDadevorizeri, MOVIRA_DADEVORIZERI},
        {dados::PresencaTecladoPRV8, TECLADO_PRV8},
    };
    for (const auto& t : kTestes)
        if (presentes & (1u << t.teste))
            frota |= t.linha;
    conf->mostrarErrosPendentes();

    const bool gerenciadora = conf->isGerenciadora();
    bool tempoDirecao = false;
    int n = 0;
    const auto* passos = static_cast<const passoCadastro*>(tabelaCadastro(&n));
    for (int i = 0; i < n; ++i) {
        if (!(frota & passos[i].se))
            continue;
        for (QAction* frmMain::*a : passos[i].acoes)
            if (a)
                menuCadastro->addAction(this->*a);
        tempoDirecao = tempoDirecao || passos[i].tempoDirecao;
    }

    if (tempoDirecao) {
        menuTempoDirecao = novoSubmenu("tempoDirecao.png");
        menuCadastro->addMenu(menuTempoDirecao);
        if (!conf->getLoginAdministrador())
            menuTempoDirecao->addAction(actRelatoriosGerados);
        for (QAction* a : {actAgendamentoMensal, actCadastroFeriados, actConfiguracaoMacroRb72, actRegras})
            menuTempoDirecao->addAction(a);
        if (!gerenciadora) {
            menuAdministracao = novoSubmenu("settings.gif");
            menuTempoDirecao->addMenu(menuAdministracao);
            menuAdministracao->addAction(actJustificativas);
            menuAdministracao->addAction(actManutencaoPonto);
        }
    } else {
        // Not on the bar: what is added to it below stays unseen.
        menuTempoDirecao = new QMenu(this);
    }

    menuTempoDirecao->addAction(actVinculoRegrasGrupos);
    menuCadastro->addAction(actGrupoMotoristas);
    if (!gerenciadora)
        menuCadastro->addAction(actVinculoMotoristasGrupo);
    if (conf->getPermVisualizacao() & kBitAreaOnline)
        menuCadastro->addAction(actDesenharAreaOnline);
    menuRotogramaFalado = novoSubmenu("211.png");
    menuCadastro->addMenu(menuRotogramaFalado);
    menuRotogramaFalado->addAction(actRotogramaFalado);
    menuRotogramaFalado->addAction(actFrasesPersonalizadas);
    for (QAction* a : {actLogins, actGruposVeiculos, actAlterarSenha})
        menuCadastro->addAction(a);
    aplicarTitulos();

    // A managing company is told that the rules are not for it, whether or not their window exists.
    actRegras->setEnabled(!m_semAlvo.contains(actRegras) || gerenciadora);
    emit acertarFiltroColunas();
}

void frmMain::verificarExibicaoRelatorios()
{
    SLOG("frmMain::verificarExibicaoRelatorios", SDebug::TESTE, " %s\n", "Verificando exibicao dos relatorios");
    const bool gerenciadora = conf->isGerenciadora();
    for (QAction* a : menuRelatorios->actions()) {
        SLOG("frmMain::verificarExibicaoRelatorios", SDebug::TESTE, " %s %s\n", qPrintable(a->text()),
             qPrintable(a->data().toString()));
        // The report definitions keep their id as text.
        if (a->data().toString() == QLatin1String("45"))
            a->setVisible(!gerenciadora);
    }
}

// ---- driving-time entries ---------------------------------------------------------------------

void frmMain::abrirRegras()
{
    if (conf->isGerenciadora()) {
        InterfaceUsuario::critica(this, tr("Atenção!"), tr("Função indisponível para Gerenciadoras"));
        return;
    }
    if (QObject* w = janela("frmCadGrupoTDParametros"))
        QMetaObject::invokeMethod(w, "show");
}

void frmMain::abrirVinculoRegrasGrupos()
{
    // The window asks for the rules itself before it shows.
    if (QObject* w = janela("frmRegrasXMotGrupo"))
        QMetaObject::invokeMethod(w, "show");
}

// ---- editors made for one use -------------------------------------------------------------------

void frmMain::abrirManutecaoPonto()
{
    abrirEditor("frmFiltroAjusteTempoDirecao");
}

void frmMain::abrirFiltroCadAusencia()
{
    abrirEditor("frmFiltroCadAusencia");
}

void frmMain::abrirJanelaAssociarMotoristas()
{
    abrirEditor("frmassociarmotoristasgrupos");
}

void frmMain::abrirEditor(const char* classe)
{
    const descricaoJanela* d = descricaoDe(classe);
    const fabricaJanela f = d ? fabricaDe(*d) : nullptr;
    if (!f) {
        SLOG("frmMain::abrirEditor", SDebug::TESTE, " %s%s\n", "janela ainda não disponível: ", classe);
        return;
    }
    QWidget* w = f(contextoFabricas());
    QPointer<QDialog> dialogo = qobject_cast<QDialog*>(w);
    if (!dialogo) {
        delete w;
        return;
    }
    ligarPorUso(classe, dialogo);
    // It shows the session's drivers: the end of the session closes it (its run returns).
    if (m_sessao)
        connect(m_sessao, &sessaoLogin::terminou, dialogo, &QDialog::reject);
    // A dialog with an exec() of its own asks for its data there and runs through the prompt
    // seam itself.
    const QMetaObject* mo = dialogo->metaObject();
    if (mo->indexOfMethod("exec()") >= mo->methodOffset())
        dialogo->exec();
    else
        InterfaceUsuario::executar(dialogo);
    delete dialogo;
}

void frmMain::ligarPorUso(const char* classe, QObject* objeto)
{
    const QByteArray nome(classe);
    int n = 0;
    const linhaLigacao* linhas = tabelaLigacoes(&n);
    for (int i = 0; i < n; ++i) {
        const linhaLigacao& l = linhas[i];
        if (l.grupo != G_POR_USO || (nome != l.emissor && nome != l.receptor))
            continue;
        QObject* e = nome == l.emissor ? objeto : papel(l.emissor);
        QObject* r = nome == l.receptor ? objeto : papel(l.receptor);
        const QByteArray slot = l.slot ? QByteArray(l.slot) : QByteArray(l.sinal);
        int semPar = 0;
        if (!e || !r || ligarPorNome(e, l.sinal, r, slot, &semPar, l.tipo) == 0 || semPar > 0)
            SLOG("frmMain::ligarPorUso", SDebug::ERRO, " %s%s::%s -> %s::%s\n", "ligação por uso falhou: ", l.emissor,
                 l.sinal, l.receptor, slot.constData());
    }
}

void frmMain::exigirJanelas()
{
    // Entries whose slot opens a registry window: without it they stay disabled. The editors
    // are made per use from their row's factory; the others are the row's live window.
    const struct
    {
        QAction* frmMain::*acao;
        const char* classe;
        bool porUso;
    } kExigidas[] = {
        {&frmMain::actRegras, "frmCadGrupoTDParametros", false},
        {&frmMain::actVinculoRegrasGrupos, "frmRegrasXMotGrupo", false},
        {&frmMain::actManutencaoPonto, "frmFiltroAjusteTempoDirecao", true},
        {&frmMain::actJustificativasAusencia, "frmFiltroCadAusencia", true},
        {&frmMain::actVinculoMotoristasGrupo, "frmassociarmotoristasgrupos", true},
    };
    for (const auto& e : kExigidas) {
        const descricaoJanela* d = descricaoDe(e.classe);
        const bool existe = d && (e.porUso ? fabricaDe(*d) != nullptr : janela(e.classe) != nullptr);
        if (!existe) {
            QAction* a = this->*(e.acao);
            m_semAlvo.insert(a);
            a->setEnabled(false);
        }
    }
}
