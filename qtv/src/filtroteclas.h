#ifndef FILTROTECLAS_H
#define FILTROTECLAS_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The one input filter of the editor's edit fields (QLineEdit and QPlainTextEdit): case, length,
// dropped characters, digits only, a per-character transformation, Enter as a space and
// sequences a field may never hold. Typed keys, pasted and dropped text all follow the same
// rules. A character that Windows-1252 cannot hold is refused, since it could not be saved.
class FiltroTeclas : public QObject
{
public:
    struct Regras
    {
        int maximo = 0;                  // characters; 0 = no limit
        bool maiusculas = false;
        bool apenasDigitos = false;      // drops codes 28-47 and above 57; codes up to 27 pass
        QString descartar;               // characters dropped
        std::function<QString(const QString&)> transformar; // applied to every character entered
        bool enterComoEspaco = false;    // multi-line fields: Enter types a space
        QStringList proibidas;           // an edit that would make one of these is refused whole
    };

    // Installs a filter owned by the field.
    static FiltroTeclas* instalar(QWidget* campo, const Regras& regras);

    // What a typed text becomes (empty when every character is dropped).
    static QString filtrar(const QString& digitado, const Regras& regras);
    // A whole text as the field may hold it, for texts put in by the program: filtered, line
    // breaks as the field takes them, the forbidden sequences shortened away, cut to the limit.
    static QString limpar(const QString& texto, const Regras& regras);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    FiltroTeclas(QWidget* campo, const Regras& regras);
    bool inserir(QObject* objeto, const QString& texto);
    bool temProibida(const QString& texto) const;
    // Text that reached a field by any other way than a filtered key (paste, drop, undo).
    void conferirLinha(QLineEdit* linha, const QString& texto);
    void conferirTexto(QPlainTextEdit* campo);
    // Control characters out; in a field taking Enter as a space, line breaks become spaces.
    static QString semControle(const QString& texto, const Regras& regras);

    Regras m_regras;
    QString m_aceito; // the line's text before the edit being checked
};

#endif
