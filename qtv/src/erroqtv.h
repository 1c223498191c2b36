#ifndef ERROQTV_H
#define ERROQTV_H

#include <QString>

#include <stdexcept>

// The one error type of the editor: raised by a failing step, caught around every command and,
// as a last resort, by the application's event handling; both end in the error box.
class ErroQtv : public std::runtime_error
{
public:
    explicit ErroQtv(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

#endif
