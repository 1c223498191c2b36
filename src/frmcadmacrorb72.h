#ifndef FRMCADMACRORB72_H
#define FRMCADMACRORB72_H

#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;
namespace Ui
{
class dlgCadMacroRb72;
}

// The register of the client's RB72 macros: lists them, adds, changes and deletes them. A saved
// macro goes into the cache first (row and field rows), then the insert request reads it from
// there. Macros of macro sequences are not listed.
class frmCadMacroRb72 : public QDialog
{
    Q_OBJECT
public:
    frmCadMacroRb72(QWidget* parent, cliConf* conf);
    ~frmCadMacroRb72() override;

signals:
    void insMacroRb72(QObject* solicitante, uint32_t oid);
    void delMacroRb72(QObject* solicitante, uint32_t oid);
    void getMacroRb72(QObject* solicitante);
    void getDetalheMacroRb72(QObject* solicitante, uint32_t oid);

public slots:
    void show();
    void insMacroRb72Ok(uint16_t ticket, uint32_t oid);
    void getMacroRb72Ok(uint16_t ticket);
    void getDetalheMacroRb72Ok(uint16_t ticket);
    void delMacroOk(uint16_t ticket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    bool criarMacro(quint32 mttdoid);

    Ui::dlgCadMacroRb72* ui;
    QString m_classe;
    cliConf* m_conf;
    // The macro just saved (its id, or a new one's name while the central gave none): chosen
    // again once the list is read.
    quint32 m_idSalvo = 0;
    QString m_nomeSalvo;
};

#endif // FRMCADMACRORB72_H
