#ifndef FRMCADFRASE_H
#define FRMCADFRASE_H

#include "estruturas.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

namespace Ui {
class dlgCadFrase;
}

// The custom phrases that spoken route sheets can speak: the titles of the active or of the
// inactive ones, with a filter, and their editor. The phrases live on the server; every change
// is sent at once and followed by a reload of the status shown.
class frmCadFrase : public QDialog
{
    Q_OBJECT
public:
    frmCadFrase(QWidget* parent, cliConf* conf);
    ~frmCadFrase() override;

    // Read by the phrase editor, which runs with this window as its parent.
    bool novaFrase = false;  // the editor runs for a new phrase
    QString tituloAnterior;  // the title of the phrase being edited
    // True when an item of the list shows exactly this title (case included), hidden ones too.
    bool existeTitulo(const QString& titulo) const;

    const QList<stFrase>& listaFrases() const { return frases; }
    const QStringList& titulosPreDefinidosAtuais() const { return titulosPreDefinidos; }

signals:
    void carregaFrases(QObject* solicitante, QString status);
    void apagaFrases(QObject* solicitante, int32_t id);
    void atualizaFrases(QObject* solicitante, int32_t id, QString status, QString titulo, QString frase);

public slots:
    void mostra_janela();
    void on_btnAdicionar_clicked();
    void getFraseOk(uint16_t ticket, QList<stFrase> lista);

private slots:
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_lndFiltro_textChanged(const QString& filtro);
    void on_rdbAtivos_clicked();
    void on_rdbInativos_clicked();

private:
    void recarregar();
    // Runs the editor for a new phrase (id 0) or for the phrase of this id; on acceptance
    // sends it, reloads and clears the filter.
    void editar(qint32 id);

    Ui::dlgCadFrase* ui;
    cliConf* m_conf;
    QList<stFrase> frases;            // the last reply's phrases, "P" ones left out, in reply order
    QStringList titulosPreDefinidos;  // the last reply's "P" titles, in reply order
    // The phrase just saved (its id, 0 for a new one, and its title): chosen once a list shows it.
    qint32 m_idSalvo = 0;
    QString m_tituloSalvo;
};

#endif // FRMCADFRASE_H
