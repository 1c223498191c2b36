#ifndef DIREITOS_H
#define DIREITOS_H

#include <QVector>
#include <QtGlobal>

#include <cstddef>

// The three rights masks of a login, bit by bit. The logged-in user's masks are kept by the client
// state and tested inline where a window opens or a command goes out; these tables say what each
// bit means, which check box shows it and with what text. The login editor and the settings dialog
// build their boxes' states from a mask and a mask from their boxes' states with the two functions
// below, never by the boxes' places on screen.
namespace direitos
{

struct direito
{
    quint8 bit;         // the right is granted when (mask & (1 << bit)) != 0
    const char* caixa;  // object name of its check box
    const char* texto;  // the box's text (source text of the translation)
    const char* grupo;  // title of the group box that holds it (special rights only)
};

// Window rights (bits 0-31), in bit order; the boxes of the editor's tab "Visualização".
extern const direito kDireitosJanela[32];
// Command rights (bits 0-23), in bit order; the boxes of the editor's tab "Comandos".
extern const direito kDireitosComando[24];
// Special rights (bits 0-3): the analysis of condition and action items; the settings dialog.
extern const direito kDireitosEspeciais[4];

// Translation context of the tables' texts (the window and command texts are the editor form's).
extern const char* const kContextoCaixas;
extern const char* const kContextoEspeciais;

// The mask's value of one entry.
inline quint64 valor(const direito& d) { return quint64(1) << d.bit; }

// One state per entry of the table, in table order: true when the entry's bit is set in 'mascara'.
QVector<bool> estados(const direito* tabela, int n, quint64 mascara);
// The mask of the checked entries, built from zero: bits that no entry names are never set.
quint64 mascara(const direito* tabela, int n, const QVector<bool>& estados);

template <std::size_t N>
QVector<bool> estados(const direito (&tabela)[N], quint64 m)
{
    return estados(tabela, int(N), m);
}
template <std::size_t N>
quint64 mascara(const direito (&tabela)[N], const QVector<bool>& e)
{
    return mascara(tabela, int(N), e);
}

// Window rights that windows of this program test by name.
enum bitJanela : quint64 {
    JANELA_CAD_LOGIN = quint64(1) << 0,
    JANELA_DIRECIONAMENTO_VEICULO = quint64(1) << 24,
};

} // namespace direitos

#endif // DIREITOS_H
