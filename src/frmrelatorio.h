#ifndef FRMRELATORIO_H
#define FRMRELATORIO_H

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QVector>

class QAction;
class QTextEdit;
class cliConf;

// Shows one HTML report of the server, a block of pages each ended by a zero byte, one page at
// a time. The window is made for each report and replaced by the next; closing only hides it
// and keeps its size and maximised state for the next one.
class frmRelatorio : public QMainWindow
{
    Q_OBJECT

public:
    frmRelatorio(const QByteArray& paginas, QWidget* parent, cliConf* conf);
    ~frmRelatorio() override;

    // Where each page of the block starts, found in one scan. A page ends at the next zero byte,
    // or at the end of the block when its last byte is not zero; an empty block has no pages.
    static QVector<int> dividirPaginas(const QByteArray& bloco);
    // The page starting at this offset, read as Latin-1 up to its end.
    static QString textoPagina(const QByteArray& bloco, int inicio);

    int getPaginaAtual() const { return paginaAtual; }
    int getTotalPaginas() const { return totalPaginas; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void actFechar_triggered();
    void actPgAnt_triggered();
    void actPgProx_triggered();
    void actPgIni_triggered();
    void actPgUlt_triggered();
    void actZoomMenos_triggered();
    void actZoomMais_triggered();

private:
    void processaPaginas();
    void mostrarPagina(int k);

    cliConf* conf;
    QString m_classe;
    QTextEdit* edtRelatorio;
    QAction* actFechar;
    QAction* actPgAnt;
    QAction* actPgProx;
    QAction* actPgIni;
    QAction* actPgUlt;
    QAction* actZoomMais;
    QAction* actZoomMenos;
    QByteArray buffer;
    QVector<int> paginas;
    int tamanho;
    int paginaAtual;
    int totalPaginas;
};

#endif // FRMRELATORIO_H
