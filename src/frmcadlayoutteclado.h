/*
 * Declares a window built on cadastroLayoutBase, whose overridden hooks cover asking for the list
 * and a detail, saving, deleting and boarding. The signals name the requesting object first, and
 * the Ok slots take a ticket with the reply. The edit fields sit in three vectors, one per kind of
 * text, and the texts travel as string lists.
 */
#ifndef FRMCADLAYOUTTECLADO_H
#define FRMCADLAYOUTTECLADO_H

#include "cadastrolayoutbase.h"

#include <QVector>

class QLineEdit;

// The RB64 keypad layouts: a name, 15 messages, 15 fault texts and the texts of the five fixed
// keys, each of up to 32 characters and sent as typed; boarded onto vehicles with keypad 235.
class frmCadLayoutTeclado : public cadastroLayoutBase
{
    Q_OBJECT
public:
    frmCadLayoutTeclado(QWidget* parent, cliConf* conf);

    static constexpr int kMensagens = 15;
    static constexpr int kPreConfiguradas = 5;
    static constexpr int kTamanho = 32;
    // n counts from 1, so message 1 is index 0. QVector::value gives nullptr outside the vector,
    // so n = 0 yields null rather than a failed assertion, and the caller must test the result.
    QLineEdit* campoMensagem(int n) const { return m_mensagens.value(n - 1); }
    QLineEdit* campoDefeito(int n) const { return m_defeitos.value(n - 1); }
    QLineEdit* campoPreConfigurado(int n) const { return m_preConfiguradas.value(n - 1); }

signals:
    void atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, QString latenome, QStringList lstlatemens,
                                QStringList lstlatedef, QStringList lstlatepreconf);
    void excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void getLayoutTeclado(QObject* solicitante);
    void getDetalhesLayoutTeclado(QObject* solicitante, uint32_t grpooid);
    void embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid);

public slots:
    void limpar() override;
    void getLayoutTecladoOk(uint16_t ticket, QList<uint32_t> lateoids, QStringList latenomes);
    // No layout id comes with the detail, so the ticket is what ties it to its request.
    void getDetalhesLayoutTecladoOk(uint16_t ticket, QString latenome, QStringList lstlatemens,
                                    QStringList lstlatedef, QStringList lstlatepreconf);
    void atualizarLayoutTecladoOk(uint16_t ticket, uint32_t lateoid);

private slots:
    void layoutSelecionado(QListWidgetItem* current, QListWidgetItem* previous);

protected:
    void pedirLista() override;
    void pedirDetalhe(uint32_t id) override;
    void enviarExclusao(uint32_t id) override;
    void enviarEmbarque(uint32_t veioid, uint32_t id) override;
    void enviarLayout(uint32_t id, const QString& nome) override;
    QList<QPair<uint32_t, QString>> veiculos() override;

private:
    static QStringList textos(const QVector<QLineEdit*>& campos);
    QVector<QLineEdit*> m_mensagens;
    QVector<QLineEdit*> m_defeitos;
    QVector<QLineEdit*> m_preConfiguradas;
};

#endif // FRMCADLAYOUTTECLADO_H
