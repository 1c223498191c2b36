#ifndef TFRMMAIN_H
#define TFRMMAIN_H

#include "canvasgrafo.h"
#include "leitorini.h"
#include "relatoriomacros.h"

#include <QMainWindow>

#include <functional>

class NoMacro;
class QLabel;
class RotuloClicavel;
class PainelRecolhivel;

// The main window: the open group as a graph, its commands, the group labels and the status
// panels. The dialogs read and set its public fields, as they do its look-ups.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int NumeroPaineis = 8;

    // `pastaPrograma` holds qtv.ini and is where the file dialogs start; empty = the first qtv.ini
    // of the user's, the site's and the package's folders (pastasPrograma::localizarConfiguracao),
    // the dialogs in the user's documents.
    explicit TfrmMain(const QString& pastaPrograma = QString(), QWidget* pai = nullptr);
    ~TfrmMain() override;

    static QString tituloAplicacao();
    static QString semGrupo();       // the name of a group without a file
    static QString semDescricao();

    // Look-ups over the canvas order.
    quint16 NumeroPorSigla(const QString& sigla) const;
    QString SiglaPorNumero(quint16 numero) const;
    NoMacro* NoPorSigla(const QString& sigla) const;
    bool ExisteNumero(int numero) const;
    bool ExisteAtalho(int atalho) const;
    int ContarMacrosPorTipo(int tipo) const;

    void MontarLigacoes();
    static QString RemoverAcentos(const QString& texto);
    // 0 = go on (saved or nothing to save), 1 = go on without saving, 2 = cancel (also when
    // the save was answered Yes but did not happen).
    int ConfirmarSalvar();

    // Group files. GravarGrupo writes both files or neither: it raises ErroQtv on failure and
    // then leaves the old files as they were; LerGrupo shows what is wrong and leaves the open
    // group as it was.
    void GravarGrupo(const QString& caminho);
    // Called with each file's name just before it replaces the old one (tests stand for a
    // failing disk by raising ErroQtv from it).
    std::function<void(const QString&)> antesDeSubstituir;
    static void AnexarArquivo(QByteArray& destino, const QByteArray& origem);
    bool LerGrupo(const QString& caminho);
    static bool VersaoValida(qint32 versao);
    // Feeds the macro report from a group file and runs it; raises ErroQtv on a bad file.
    void GerarRelatorio(const QString& caminho);

    // The canvas's own format: the selected macros, and pasting such a graph beside the group.
    QByteArray grafoDaSelecao() const;
    void colarGrafo(const QByteArray& dados);
    // Replaces the open group by a graph file of the canvas's own format; raises ErroQtv, and
    // changes nothing, when the file cannot be read or fails its checks.
    void CarregarGrafo(const QString& caminho);
    // The start-up load of a command-line argument, a group file (its name holds ".mcr") or a
    // graph file of the canvas's own format: a failure shows the error box and leaves the
    // window without a group.
    bool carregarArgumento(const QString& argumento);

    // The error box of every error no command handled; the support line shows only when the
    // support contact is set.
    static void TratarExcecao(const QString& mensagem);
    // Widens a dialog so that its title shows whole.
    static void ajustarLarguraAoTitulo(QWidget* janela);
    // Panel 7: the part of a "short|long" hint after the bar, or the whole hint.
    void MostrarDica(const QString& dica);

    // Runs a command, showing its error, if any, in the error box.
    void executarComando(const std::function<void()>& comando);

    QAction* acao(const QString& nome) const;
    void atualizarAcoes();
    QString textoPainel(int painel) const; // the whole text, however the panel shows it
    QLabel* painel(int painel) const { return m_paineis[painel]; }
    QString arquivoAtual() const { return m_arquivoAtual; }
    QString pastaPrograma() const { return m_pastaPrograma; }

    // Commands.
    void novoGrupo();
    void novaMacro();
    void abrirGrupo();
    void salvar();
    void salvarComo();
    void fecharGrupo();
    void sair();
    void sobre();
    void apagar();
    void selecionarTudo();
    void modoSelecao();
    void zoomMais();
    void zoomMenos();
    void mostrarGrade();
    void modoPan();
    void inserirLigacao();
    void inserirRetangulo();
    void editarDescricao();
    void editarMacro(); // the configuration form for the first selected object
    void imprimir();
    void copiar();
    void recortar();
    void colar();
    void relatorioMacro();

    // Group state.
    CanvasGrafo* sgrpMain;
    QString nomeGrupo;
    QString descricaoGrupo;
    QString dataGrupo;
    bool somenteLeitura = false;
    QStringList listaViolacao, listaValidacao, listaReacao, listaAutomacao;

    PainelRecolhivel* pnlSobre;
    QLabel* lblNome;
    QLabel* lblData;
    RotuloClicavel* lblDescricao;
    RelatorioMacros relatorio;

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    struct Comando;
    static const Comando comandos[];

    void criarComandos();
    void criarPaineis();
    void reiniciarRotulos();
    // No group file: labels, name, description and date cleared, current file "Sem Grupo".
    void esquecerGrupo();
    // Saves as the save command does; false when nothing was written (a replacement refused).
    bool salvarGrupo();
    // Before writing under `caminho`: when a file it names exists and is not one the open group
    // was read from or written to, asks once whether to replace it.
    bool confirmarSubstituicao(const QString& caminho);
    // Opens a group file as the open command does once a file is chosen.
    bool abrirArquivo(const QString& caminho, bool somenteLeitura);
    static QStringList textosModo();
    // The group file and the device file a path names, as absolute paths.
    static QStringList arquivosDe(const QString& caminho);
    void atualizarTitulo();
    void iniciarGrupo(); // zoom 100 %, edit mode, not read-only
    void atualizarSelecao();
    void atualizarObjeto(QGraphicsItem* item);
    void setPainel(int painel, const QString& texto);
    bool habilitado(const QString& nome) const;

    // Enabled and checked rules of the command table.
    bool podeSalvar() const;
    bool temObjetos() const;
    bool podeApagar() const;
    bool podeSelecionarTudo() const;
    bool modoSelecaoMarcado() const;
    bool podeAumentarZoom() const;
    bool podeDiminuirZoom() const;
    bool gradeMarcada() const;
    bool podePan() const;
    bool panMarcado() const;
    bool podeInserir() const;
    bool ligacaoMarcada() const;
    bool retanguloMarcado() const;
    bool podeCopiar() const;
    bool podeColar() const;

    QString m_pastaPrograma;
    QString m_pastaDialogos;
    QString m_arquivoAtual;
    QString m_arquivoDialogoAbrir; // the open dialog's file name, kept for the macro report
    QStringList m_arquivosProprios; // the files the open group was read from or last written to
    QLabel* m_paineis[NumeroPaineis] = {};
    QString m_textosPaineis[NumeroPaineis];
    struct AcaoComando;
    std::vector<AcaoComando> m_acoes;
};

#endif
