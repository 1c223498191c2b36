/*
 * Declares the window that edits AVL layouts. Requests leave through signals that carry the
 * requester, and replies to save, list and detail come back to the Ok slots with the ticket they
 * are recognised by.
 */
#ifndef FRMCADLAYOUTAVL_H
#define FRMCADLAYOUTAVL_H

#include "cadastrolayoutbase.h"

#include <QVector>

class QLineEdit;

// The AVL layouts: a name and 64 macro texts of up to 80 characters, boarded onto and taken off
// vehicles with a satellite unit and keypad 235.
class frmCadLayoutAvl : public cadastroLayoutBase
{
    Q_OBJECT
public:
    frmCadLayoutAvl(QWidget* parent, cliConf* conf);

    // Sizes the form and is also the number of texts a detail reply needs for its macros to be
    // shown.
    static constexpr int kMacros = 64;
    static constexpr int kTamanhoMacro = 80;
    // Counts from 1: n = 1 reads index 0, and a number outside 1 to 64 gives a null pointer.
    QLineEdit* campoMacro(int n) const { return m_macros.value(n - 1); }

signals:
    void insLayoutAvl(QObject* solicitante, uint32_t layavloid, QString layavlnome, QStringList lstlayavlmacros);
    void delLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void getLayoutAvl(QObject* solicitante);
    void getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid);
    void desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid);

public slots:
    void limpar() override;
    void insLayoutAvlOk(uint16_t ticketAtual, uint32_t oid);
    void getLayoutAvlOk(uint16_t ticketAtual, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalheLayoutAvlOk(uint16_t ticketAtual, QString nome, QStringList lsttodas);

protected:
    void pedirLista() override;
    void pedirDetalhe(uint32_t id) override;
    void enviarExclusao(uint32_t id) override;
    void enviarEmbarque(uint32_t veioid, uint32_t id) override;
    void enviarDesembarque(uint32_t veioid) override;
    void enviarLayout(uint32_t id, const QString& nome) override;
    QList<QPair<uint32_t, QString>> veiculos() override;

private:
    // The widgets belong to their Qt parent, not to this vector.
    QVector<QLineEdit*> m_macros;
};

#endif // FRMCADLAYOUTAVL_H
