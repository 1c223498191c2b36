#ifndef FRMBUSCAR_H
#define FRMBUSCAR_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

namespace Ui {
class dlgBuscar;
}
class cliConf;

// The search picker: the operator types a text (a regular expression, case-insensitive), searches
// one kind of cached record by name and picks one entry. Created on the stack for one use.
//   mode 0: ZPT areas; 1: reference points; 2: the point groups handed in, under a point-group
//   layout; 3 (and above): route fences, of which the cache has none, so nothing is listed.
class frmBuscar : public QDialog
{
    Q_OBJECT

public:
    enum modoBusca : quint8 { AREAS = 0, PONTOS = 1, GRUPOS_PONTOS = 2, CERCAS_ROTA = 3 };

    frmBuscar(QWidget* parent, cliConf* conf, quint8 modo);
    ~frmBuscar() override;

    void setGruposPontos(const QList<QStringList>& grupos) { m_grupos = grupos; }
    void setIdLayoutGrupoPontos(int id) { m_idLayout = id; }
    int getIdLayoutGrupoPontos() const { return m_idLayout; }
    uint32_t getId() const { return m_id; }
    QString getTexto() const { return m_texto; }
    quint8 modo() const { return m_modo; }

public slots:
    int exec() override;

private slots:
    void on_btnBuscar_clicked();
    void on_btnOk_clicked();
    void on_cmbLayoutGrupoPontos_currentIndexChanged(int index);

private:
    void listarGrupos();
    // Appends rows (text, id) to the list in one step.
    void adicionar(const QStringList& textos, const QVariantList& ids);
    void mensagem(const QString& texto);

    Ui::dlgBuscar* ui;
    cliConf* m_conf;
    quint8 m_modo;
    uint32_t m_id = 0;
    int m_idLayout = 0;
    QString m_texto;
    QList<QStringList> m_grupos;
    // True while the dialog runs: the layout combo reacts only then.
    bool m_aberto = false;
};

#endif // FRMBUSCAR_H
