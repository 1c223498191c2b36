/*
 * Keeps a screen as two parallel flat arrays, characters and field marks, and applies the user's
 * input to them. Single cells are changed through escrever() and whole loads end in
 * todasMudaram(), so views hear of both; the cursor moves through moverPara(). m_tipoCampo holds
 * the type of the field being typed, or Nenhum, and decides whether digitar() writes the typed
 * character or the field's letter. Fields exist only as runs of marked cells, which
 * marcarDescritores() sets from the stored descriptors and descritores() turns back into them.
 */
#include "modelotela.h"

#include "codificacao.h"

#include <QColor>

// One entry of the table behind the Alt letters, the menu and typing. With `letra` at 0 the field
// is written complete at once; otherwise it stays open and digitar() continues it.
struct ModeloTela::Campo
{
    char tecla;          // the letter with Alt
    int tipo;
    const char* celulas; // what is written: "[" alone opens a field typed key by key
    char letra;          // the letter each typed key writes into an open field
    int ultimaColuna;    // last column the field may start at
    const char* aviso;   // the position warning
};

namespace {
const char* const AvisoGeral = QT_TRANSLATE_NOOP("ModeloTela", "Não é possível criar um campo a partir desta posição!");
const char* const PerguntaApagar = QT_TRANSLATE_NOOP("ModeloTela", "Deseja apagar o campo onde esta o cursor?");
const char* const PerguntaCampoExistente = QT_TRANSLATE_NOOP(
    "ModeloTela", "Para criar um campo apartir desta posição deve-se apagaro o campo existente, deseja apagar o campo "
                  "onde esta o cursor?");
const char* const LoginDoMenu = "[lllll]";

// Changes ASCII letters only, so brackets, "/", ":" and empty cells of a field come through as
// they are.
char paraMaiuscula(char c, bool maiuscula)
{
    if (maiuscula && c >= 'a' && c <= 'z')
        return char(c - 'a' + 'A');
    if (!maiuscula && c >= 'A' && c <= 'Z')
        return char(c - 'A' + 'a');
    return c;
}
} // namespace

// clang-format off
const ModeloTela::Campo ModeloTela::campos[] = {
    {'C', Texto,    "[",          'c', UltimaColunaCampo, AvisoGeral},
    {'N', Numerico, "[",          'n', UltimaColunaCampo, AvisoGeral},
    {'D', Data,     "[dd/mm/aa]", 0,   29, QT_TRANSLATE_NOOP("ModeloTela", "Não é possível criar um campo data a partir desta posição!")},
    {'H', Hora,     "[hh:mm]",    0,   32, QT_TRANSLATE_NOOP("ModeloTela", "Não é possível criar um campo hora a partir desta posição!")},
    {'F', Decimal,  "[",          'f', UltimaColunaCampo, AvisoGeral},
    {'E', Checagem, "[e]",        0,   UltimaColunaCampo, AvisoGeral},
    {'R', Selecao,  "[r]",        0,   UltimaColunaCampo, AvisoGeral},
    {'L', Login,    "[llllll]",   0,   31, QT_TRANSLATE_NOOP("ModeloTela", "Não é possível criar um campo login a partir desta posição!")},
    {'S', Senha,    "[sssss]",    0,   32, QT_TRANSLATE_NOOP("ModeloTela", "Não é possível criar um campo senha a partir desta posição!")},
};
// clang-format on

ModeloTela::ModeloTela(Tipo tipo, QObject* pai) : QAbstractTableModel(pai), m_tipo(tipo) {}

// Either case of the letter matches. The result is null for a letter without a field, "M"
// included, which alt() tests on its own.
const ModeloTela::Campo* ModeloTela::campoDaTecla(QChar letra)
{
    for (const Campo& c : campos)
        if (letra.toUpper() == QLatin1Char(c.tecla))
            return &c;
    return nullptr;
}

const ModeloTela::Campo* ModeloTela::campoDoTipo(int tipo)
{
    for (const Campo& c : campos)
        if (c.tipo == tipo)
            return &c;
    return nullptr;
}

int ModeloTela::TipoDoMarcador(char c)
{
    // The position gives the type, from "c" = 1 to "s" = 9, so the string has to keep the order of
    // the type numbers. Only lower case matches.
    static const char marcadores[] = "cndhferls";
    for (int i = 0; marcadores[i]; ++i)
        if (c == marcadores[i])
            return i + 1;
    return Nenhum;
}

QString ModeloTela::textoStatus(int tipoCampo)
{
    static const char* const textos[NumeroTiposCampo] = {
        "",
        QT_TR_NOOP("Inserido Campo TEXTO"),
        QT_TR_NOOP("Inserido Campo NUMÉRICO"),
        QT_TR_NOOP("Inserido Campo DATA"),
        QT_TR_NOOP("Inserido Campo HORA"),
        QT_TR_NOOP("Inserido Campo DECINAL"),
        QT_TR_NOOP("Inserido Campo CHECAGEM"),
        QT_TR_NOOP("Inserido Campo SELEÇÃO"),
        QT_TR_NOOP("Inserido Campo LOGIN"),
        QT_TR_NOOP("Inserido Campo SENHA"),
    };
    // Nenhum has no status text, and the test also keeps the index inside the array.
    if (tipoCampo <= Nenhum || tipoCampo >= NumeroTiposCampo)
        return QString();
    return tr(textos[tipoCampo]);
}

QString ModeloTela::textoMenu(int tipoCampo)
{
    static const char* const textos[NumeroTiposCampo] = {
        QT_TR_NOOP("Nenhum campo"),   QT_TR_NOOP("Campo texto"),    QT_TR_NOOP("Campo numérico"),
        QT_TR_NOOP("Campo data"),     QT_TR_NOOP("Campo hora"),     QT_TR_NOOP("Campo decimal"),
        QT_TR_NOOP("Campo checagem"), QT_TR_NOOP("Campo seleção"),  QT_TR_NOOP("Campo login"),
        QT_TR_NOOP("Campo senha"),
    };
    return tipoCampo >= 0 && tipoCampo < NumeroTiposCampo ? tr(textos[tipoCampo]) : QString();
}

// ---------------------------------------------------------------------------------------------
// Contents

void ModeloTela::carregar(const QByteArray& tela)
{
    // A short screen is filled up with '\0' and a long one is cut. The marks are cleared too, so
    // marcarDescritores() has to be called after this.
    for (int i = 0; i < Celulas; ++i) {
        m_caracteres[i] = i < tela.size() ? tela.at(i) : '\0';
        m_marcadas[i] = false;
    }
    m_tipoCampo = Nenhum;
    todasMudaram();
}

QByteArray ModeloTela::tela() const
{
    return QByteArray(m_caracteres, Celulas);
}

void ModeloTela::marcarDescritores(const QByteArray& campos)
{
    for (int d = 0; d < NumeroDescritores; ++d) {
        const int base = d * TamanhoDescritor;
        // A block that is too short ends the loop at its last complete descriptor.
        if (base + TamanhoDescritor > campos.size())
            break;
        const int linha = Codificacao::u8(campos, base + 2);
        const int coluna = Codificacao::u8(campos, base + 3);
        const int quantidade = Codificacao::u16(campos, base + 4);
        // A count of 0 marks nothing, and a start outside the screen is skipped without stopping
        // the others.
        if (quantidade == 0 || linha >= Linhas || coluna >= Colunas)
            continue;
        const int inicio = indice(linha, coluna);
        // A field may run over a row end: row 1, column 38 with 5 cells covers indexes 78 to 82,
        // the last three in row 2. Only the end of the screen cuts it.
        const int fim = qMin(Celulas, inicio + quantidade);
        for (int i = inicio; i < fim; ++i)
            m_marcadas[i] = true;
    }
    todasMudaram();
}

QByteArray ModeloTela::descritores() const
{
    QByteArray campos(NumeroDescritores * TamanhoDescritor, '\0');
    int d = 0;
    // The loop has no step of its own: i moves by one over unmarked cells and jumps to the end of
    // each run. Fields that touch without an unmarked cell between them form a single run.
    // Recording stops once all descriptors are used.
    for (int i = 0; i < Celulas && d < NumeroDescritores;) {
        if (!m_marcadas[i]) {
            ++i;
            continue;
        }
        int fim = i;
        while (fim < Celulas && m_marcadas[fim])
            ++fim;
        // A run that reaches the last cell is recorded too, or its marking would be lost.
        const int base = d * TamanhoDescritor;
        Codificacao::setU8(campos, base, quint8(TipoDoMarcador(m_caracteres[fim - 1])));
        Codificacao::setU8(campos, base + 2, quint8(i / Colunas));
        Codificacao::setU8(campos, base + 3, quint8(i % Colunas));
        Codificacao::setU16(campos, base + 4, quint16(fim - i));
        ++d;
        i = fim;
    }
    return campos;
}

void ModeloTela::setCelula(int linha, int coluna, char c, bool marcada)
{
    // Row and column must lie on the screen; unlike setCursor(), this does not clamp them.
    escrever(indice(linha, coluna), c, marcada);
}

QString ModeloTela::textoLinha(int linha, int coluna, int quantidade) const
{
    // The text stops at the end of the row, however many cells were asked for, and empty cells
    // come out as spaces to keep the columns aligned.
    QByteArray b(m_caracteres + indice(linha, coluna), qMin(quantidade, Colunas - coluna));
    b.replace('\0', ' ');
    return Codificacao::de1252(b);
}

QString ModeloTela::marcasLinha(int linha, int coluna, int quantidade) const
{
    QString s;
    for (int c = coluna; c < qMin(Colunas, coluna + quantidade); ++c)
        s += marcada(linha, c) ? QLatin1Char('x') : QLatin1Char('.');
    return s;
}

void ModeloTela::setCursor(int linha, int coluna)
{
    // Clamping lets callers pass positions just past an edge, as the arrow keys and Enter do in
    // tecla().
    moverPara(indice(qBound(0, linha, Linhas - 1), qBound(0, coluna, Colunas - 1)));
}

void ModeloTela::escrever(int i, char c, bool marcada)
{
    // Both arrays are set before the signal, because a connected view may read the cell while it
    // is being emitted.
    m_caracteres[i] = c;
    m_marcadas[i] = marcada;
    const QModelIndex celula = index(i / Colunas, i % Colunas);
    emit dataChanged(celula, celula);
}

void ModeloTela::moverPara(int i)
{
    m_linha = i / Colunas;
    m_coluna = i % Colunas;
    emit cursorMudou(m_linha, m_coluna);
}

void ModeloTela::avancar()
{
    // From the last column to the next row; the last cell of the screen keeps the cursor.
    moverPara(qMin(indice(m_linha, m_coluna) + 1, Celulas - 1));
}

void ModeloTela::recuarEApagar()
{
    // Steps back first and then clears the cell it reaches. From column 0 that is the last cell of
    // the row above; on the first cell of the screen the cursor stays and that cell is cleared.
    const int i = qMax(0, indice(m_linha, m_coluna) - 1);
    moverPara(i);
    escrever(i, '\0', false);
}

void ModeloTela::mostrarAviso(const QString& texto) const
{
    if (avisar)
        avisar(texto);
}

void ModeloTela::todasMudaram()
{
    emit dataChanged(index(0, 0), index(Linhas - 1, Colunas - 1));
}

// ---------------------------------------------------------------------------------------------
// Input

void ModeloTela::digitar(ushort codigo)
{
    if (codigo < 32 || codigo > 127)
        return;
    const char c = char(codigo);
    const int i = indice(m_linha, m_coluna);
    if (m_tipo == Tipo::Confirmacao) {
        // Brackets delimit fields, which a confirmation screen does not take, so they are dropped
        // and the cursor stays.
        if (c == '[' || c == ']')
            return;
        escrever(i, c, false);
    } else if (const Campo* campo = m_tipoCampo != Nenhum ? campoDoTipo(m_tipoCampo) : nullptr; campo && campo->letra) {
        // An open field cannot pass the end of its row. In column 38 a key still writes the
        // field's letter; in column 39 the next key, whichever it is, writes the closing bracket
        // and ends the field.
        if (m_coluna == Colunas - 1) {
            escrever(i, ']', true);
            m_tipoCampo = Nenhum;
        } else {
            // The typed character itself is not kept: "123" in a numeric field becomes "nnn".
            escrever(i, campo->letra, true);
        }
    } else {
        // Plain text also removes the mark of the cell it overwrites.
        escrever(i, c, false);
    }
    avancar();
}

void ModeloTela::tecla(Tecla t)
{
    const int i = indice(m_linha, m_coluna);
    const bool formulario = m_tipo == Tipo::Formulario;
    switch (t) {
    case Tecla::Esc:
        // Closes the open field with a bracket at the cursor. The cursor then moves on only within
        // the row, whereas digitar() goes on to the next one.
        if (formulario && m_tipoCampo != Nenhum) {
            escrever(i, ']', true);
            m_tipoCampo = Nenhum;
            if (m_coluna < Colunas - 1)
                moverPara(i + 1);
        }
        break;
    case Tecla::Enter:
        // Goes to the second column of the next row; on the last row the clamp keeps the row.
        setCursor(m_linha + 1, 1);
        break;
    case Tecla::Backspace:
        // On a marked cell, or just after one, the whole field goes or nothing does, so no half
        // field is left. Just after a field, the backward loop of ApagarCampo() does the clearing.
        // Column 0 is tested first, so there the key steps back without a question.
        if (!formulario || m_coluna == 0 || (!marcadaEm(i) && !marcadaEm(i - 1)))
            recuarEApagar();
        else if (perguntarSim(tr(PerguntaApagar)))
            ApagarCampo();
        break;
    case Tecla::Delete:
        if (!formulario)
            break;
        // Field entry ends here even if the question below is answered with no.
        m_tipoCampo = Nenhum;
        if (marcadaEm(i) && perguntarSim(tr(PerguntaApagar)))
            ApagarCampo();
        break;
    case Tecla::Esquerda:
    case Tecla::Direita:
    case Tecla::Cima:
    case Tecla::Baixo:
        if (formulario)
            m_tipoCampo = Nenhum;
        // Each comparison counts as 0 or 1, so Cima gives row -1 and column 0. setCursor() clamps
        // the result, so arrows stop at the edges instead of wrapping.
        setCursor(m_linha + (t == Tecla::Baixo) - (t == Tecla::Cima),
                  m_coluna + (t == Tecla::Direita) - (t == Tecla::Esquerda));
        break;
    }
}

ModeloTela::ResultadoAlt ModeloTela::alt(QChar letra)
{
    // While a field is open, Alt letters do nothing; it has to be ended first.
    if (m_tipo != Tipo::Formulario || m_tipoCampo != Nenhum)
        return ResultadoAlt::Nada;
    const bool menu = letra.toUpper() == QLatin1Char('M');
    const Campo* campo = campoDaTecla(letra);
    // The marked-cell question and the column test come first, whatever the letter.
    if (marcada(m_linha, m_coluna)) {
        if (!perguntarSim(tr(PerguntaCampoExistente)))
            return ResultadoAlt::Nada;
        // The old field is already gone if the column test below then refuses the new one.
        ApagarCampo();
    }
    if (m_coluna > UltimaColunaCampo) {
        mostrarAviso(tr(AvisoGeral));
        return ResultadoAlt::Nada;
    }
    if (!menu && !campo)
        return ResultadoAlt::Nada;
    // Only tells the caller to open the menu; the type chosen there is meant for
    // inserirPeloMenu().
    if (menu)
        return ResultadoAlt::AbrirMenu;
    inserir(*campo, false);
    return ResultadoAlt::Nada;
}

void ModeloTela::inserirPeloMenu(int tipo)
{
    if (m_tipo != Tipo::Formulario)
        return;
    m_tipoCampo = Nenhum;
    // Nenhum has no entry in the table, so choosing it inserts nothing and just leaves field entry
    // ended.
    if (const Campo* campo = campoDoTipo(tipo))
        inserir(*campo, true);
}

void ModeloTela::inserir(const Campo& campo, bool peloMenu)
{
    m_tipoCampo = Nenhum;
    // The limit keeps a fixed field in its row with the last column free: a date takes 10 cells,
    // so from column 29 it ends in column 38.
    if (m_coluna > campo.ultimaColuna) {
        mostrarAviso(tr(campo.aviso));
        return;
    }
    // From the menu a login field takes seven cells, with Alt+L eight; the column limit is the
    // same.
    const char* celulas = peloMenu && campo.tipo == Login ? LoginDoMenu : campo.celulas;
    int i = indice(m_linha, m_coluna);
    for (const char* c = celulas; *c; ++c)
        escrever(i++, *c, true);
    // i is now one past the field, so the cursor is put on its last cell and avancar() takes the
    // final step with its usual limit at the end of the screen.
    moverPara(i - 1);
    avancar();
    // Only a field with a letter stays open for digitar() to continue; the others are complete.
    if (campo.letra)
        m_tipoCampo = campo.tipo;
}

void ModeloTela::pressionar(int linha, int coluna, bool mover)
{
    // A press ends field entry even when the cursor is not to move.
    if (m_tipo == Tipo::Formulario)
        m_tipoCampo = Nenhum;
    if (mover)
        setCursor(linha, coluna);
}

void ModeloTela::MarcarObrigatorio(bool obrigatorio)
{
    // The case of the field's letters carries the setting: "[ccc]" becomes "[CCC]" and back.
    // Without a marked cell under the cursor nothing happens.
    if (!marcada(m_linha, m_coluna))
        return;
    const int inicioLinha = indice(m_linha, 0);
    const int cursor = indice(m_linha, m_coluna);
    int de = cursor, ate = cursor;
    // Both searches stay within the cursor's row, unlike ApagarCampo(), so a part of the run in
    // another row keeps its case.
    while (de > inicioLinha && m_marcadas[de - 1])
        --de;
    while (ate < inicioLinha + Colunas - 1 && m_marcadas[ate + 1])
        ++ate;
    for (int i = de; i <= ate; ++i)
        escrever(i, paraMaiuscula(m_caracteres[i], obrigatorio), true);
}

void ModeloTela::ApagarCampo()
{
    // The run goes on across row ends, both ways; the cursor stays where it is.
    const int cursor = indice(m_linha, m_coluna);
    // Neither loop has a bound of its own; they rely on marcadaEm() being false outside the
    // screen. This one clears the cursor's cell too, so the second must start one cell before it.
    for (int i = cursor; marcadaEm(i); ++i)
        escrever(i, '\0', false);
    for (int i = cursor - 1; marcadaEm(i); --i)
        escrever(i, '\0', false);
}

// ---------------------------------------------------------------------------------------------
// Table model

int ModeloTela::rowCount(const QModelIndex& pai) const
{
    // A valid parent would be a cell, and cells have no children in a table.
    return pai.isValid() ? 0 : Linhas;
}

int ModeloTela::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : Colunas;
}

QVariant ModeloTela::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid())
        return QVariant();
    switch (papel) {
    case Qt::DisplayRole: {
        const char c = caractere(i.row(), i.column());
        // An empty cell gives an empty text, not a character of code 0.
        return c ? Codificacao::de1252(QByteArray(1, c)) : QString();
    }
    case Qt::ForegroundRole:
        return marcada(i.row(), i.column()) ? QColor(0xff, 0x00, 0x00) : QColor(0x00, 0x00, 0x00);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

QVariant ModeloTela::headerData(int secao, Qt::Orientation, int papel) const
{
    // Rows and columns are both numbered from 1, though the code counts them from 0.
    if (papel == Qt::DisplayRole)
        return QString::number(secao + 1);
    if (papel == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QVariant();
}

Qt::ItemFlags ModeloTela::flags(const QModelIndex& i) const
{
    // Cells are selectable so that the view can show the cursor, but not editable: changes come
    // through the input methods above.
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
