#ifndef FILTROTECLAS_H
#define FILTROTECLAS_H

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// The one key filter of the editor's edit fields (QLineEdit and QPlainTextEdit): case, length,
// dropped characters, digits only, a per-character transformation and Enter as a space. A
// character that Windows-1252 cannot hold is refused as typed, since it could not be saved.
class FiltroTeclas : public QObject
{
public:
    struct Regras
    {
        int maximo = 0;                  // characters; 0 = no limit
        bool maiusculas = false;
        bool apenasDigitos = false;      // drops codes 28-47 and above 57; codes up to 27 pass
        QString descartar;               // characters dropped as typed
        std::function<QString(const QString&)> transformar; // applied to every typed character
        bool enterComoEspaco = false;    // multi-line fields: Enter types a space
    };

    // Installs a filter owned by the field.
    static FiltroTeclas* instalar(QWidget* campo, const Regras& regras);

    // What a typed text becomes (empty when every character is dropped).
    static QString filtrar(const QString& digitado, const Regras& regras);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    FiltroTeclas(QWidget* campo, const Regras& regras);
    bool inserir(QObject* objeto, const QString& texto);

    Regras m_regras;
};

#endif
