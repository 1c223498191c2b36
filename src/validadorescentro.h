#ifndef VALIDADORESCENTRO_H
#define VALIDADORESCENTRO_H

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

// What the reference point and ZPT area editors share around their rectangle's fields.
namespace validadoresCentro
{

// The name pattern (letters, digits, blanks and a few signs) and the centre's ranges: degrees
// -999..999, minutes 0..59, seconds up to 59.99. The patterns keep their QRegExp meaning.
void instalar(QLineEdit* nome, QLineEdit* latGrau, QLineEdit* latMinuto, QLineEdit* latSegundo, QLineEdit* longGrau,
              QLineEdit* longMinuto, QLineEdit* longSegundo);

// Cuts the description to its first 255 characters when it reaches that length, keeping the
// cursor where it was. True when it cut.
bool limitarDescricao(QTextEdit* descricao);

} // namespace validadoresCentro

#endif // VALIDADORESCENTRO_H
