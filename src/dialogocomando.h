#ifndef DIALOGOCOMANDO_H
#define DIALOGOCOMANDO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The small modal dialog of a vehicle command that asks for one value, built from a
// description: title, window icon and tooltip; one label and one value widget (a spin box, a
// combo box or a line edit); the optional "Desativar" box and road-type combo; "&Ok" and
// "&Cancelar". Its widgets carry fixed object names (valor, tipo, chkDesativar, btnOk,
// btnCancelar). The caller runs it through InterfaceUsuario::executar and reads the value.
class dialogoComando : public QDialog
{
    Q_OBJECT

public:
    // One row (label, value, buttons); two rows with the buttons centred below; or a grid
    // (label and value, "Desativar" under the value, the buttons below).
    enum Disposicao : uint8_t { UMA_LINHA, DUAS_LINHAS, GRADE };
    enum TipoValor : uint8_t { SPIN, COMBO, TEXTO };

    struct descricao
    {
        QString titulo;
        QString icone;   // resource path of the window icon; empty: none
        QString dica;    // the dialog's own tooltip
        Disposicao disposicao = UMA_LINHA;
        QString rotulo;  // empty: no label
        TipoValor tipo = SPIN;
        // Spin box.
        int minimo = 0;
        int maximo = 99;
        int padrao = 0;
        QString dicaValor;
        bool somenteLeitura = false; // changed only by stepping
        // Combo box: the shown texts and the value of each (its index when empty).
        QStringList textos;
        QList<QVariant> valores;
        // Line edit (its tooltip is dicaValor; Return presses "&Ok").
        QString textoInicial;
        int maxCaracteres = 0;          // 0: no limit
        QString validador;              // a whole-text regular expression; empty: none
        bool validadorQRegExp = false;  // the pattern is in QRegExp syntax
        bool contador = false;          // "n/max" under the edit
        // A counter under the edit that the caller keeps: its first text (empty: none).
        QString textoContador;
        int larguraMinima = 0;
        bool senha = false;             // masked
        // "Desativar" greys the value out (and the road type, when desativarTipo).
        bool desativar = false;
        bool tipoVia = false;
        bool tipoFixo = false;          // the road type stays at its first entry, disabled
        bool desativarTipo = false;
    };

    dialogoComando(QWidget* parent, const descricao& d);

    QSpinBox* spin() const { return m_spin; }
    QComboBox* combo() const { return m_combo; }
    QLineEdit* edicao() const { return m_edicao; }
    QComboBox* tipo() const { return m_tipo; }
    QCheckBox* chkDesativar() const { return m_desativar; }
    QLabel* contador() const { return m_contador; }

    // The spin box's value, the current combo entry's value (invalid when there is none) or the
    // line edit's text.
    QVariant valor() const;
    bool desativado() const;
    int indiceTipo() const;
    // Empties what was typed or chosen (used when the dialog is closed from outside).
    void limparValores();

private:
    QLabel* m_rotulo = nullptr;
    QSpinBox* m_spin = nullptr;
    QComboBox* m_combo = nullptr;
    QLineEdit* m_edicao = nullptr;
    QLabel* m_contador = nullptr;
    QComboBox* m_tipo = nullptr;
    QCheckBox* m_desativar = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelar = nullptr;
};

#endif // DIALOGOCOMANDO_H
