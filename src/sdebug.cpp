/*
 * Writes log lines to a file, to standard output or to both, as a bit mask chooses. The mask
 * starts at 0, so nothing is logged until iniciaDebug sets it and prepares the file. SLOG and the
 * << operators lead to escreverLinha, which builds the line once and passes it to escreverArquivo
 * and the screen. The mask, the file state and the last source name are shared by all callers
 * through the single instance.
 */
#include "sdebug.h"

#include <QByteArray>
#include <QFileDevice>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Formats a printf format with its arguments; any length, no fixed buffer.
QByteArray formatar(const char* formato, va_list args)
{
    // The first pass consumes its argument list, so it measures on a copy and leaves args for the
    // second pass.
    va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    if (n <= 0)
        return QByteArray();
    QByteArray saida(n, Qt::Uninitialized);
    // vsnprintf also writes a terminating zero. QByteArray keeps one byte beyond its size for it,
    // hence n + 1.
    std::vsnprintf(saida.data(), size_t(n) + 1, formato, args);
    return saida;
}

// Indexed by bit number, so the order must follow the values of Nivel: entry 5 describes 32,
// ARQUIVO.
const char* const kBits[] = {
    "Debug bit  0(1)  ativo: Entrada e sa\u00ed\u00adda dos m\u00e9todos e fun\u00e7\u00f5es",
    "Debug bit  1(2)  ativo: Erros encontrados",
    "Debug bit  2(4)  ativo: Manipula\u00e7\u00e3o de Bancos de Dados",
    "Debug bit  3(8)  ativo: Testes",
    "Debug bit 4(16)  ativo: Comunica\u00e7\u00e3o de rede",
    "Debug bit 5(32)  ativo: Escrever em arquivo",
    "Debug bit 6(64)  ativo: Escrever na tela",
};

} // namespace

SDebug::SDebug(QObject* parent)
    : QObject(parent), m_classe(QStringLiteral("SDebug >")), m_mascara(0), m_arquivoEmUso(false)
{
}

SDebug::~SDebug() = default;

SDebug& SDebug::instancia()
{
    // Built on the first call, so code in another source file that logs during static
    // initialization still finds a complete object.
    static SDebug objeto;
    return objeto;
}

// Built before main runs, as the rest of the program expects.
static SDebug& g_sdebugInicial = SDebug::instancia();

QString SDebug::caminhoFonte(const char* arquivoFonte)
{
    QString caminho = QString::fromLocal8Bit(arquivoFonte);
    // The last "/src/" wins, and the result starts at "src/". A path without it keeps its
    // directories.
    const int src = caminho.lastIndexOf(QLatin1String("/src/"));
    if (src >= 0)
        caminho = caminho.mid(src + 1);
    // The dot counts only after the last slash, so a dotted directory such as "a.b/c" is not cut.
    const int ponto = caminho.lastIndexOf(QLatin1Char('.'));
    if (ponto > caminho.lastIndexOf(QLatin1Char('/')))
        caminho.truncate(ponto);
    return caminho;
}

void SDebug::iniciaDebug(quint8 mascara, const QString& arquivo)
{
    m_arquivo = arquivo.trimmed();
    m_mascara = mascara;
    // Cleared first, so a file that fails to open leaves file output off, even after an earlier
    // successful call.
    m_arquivoEmUso = false;

    if ((m_mascara & ARQUIVO) && !m_arquivo.isEmpty()) {
        // The log may hold operational details: readable by its owner only.
        const QByteArray nome = QFile::encodeName(m_arquivo);
        // Empties an earlier log. The mode given to open applies only to a newly created file, so
        // fchmod sets it on an existing one too.
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
            // Must be set before the next call, because escreverArquivo returns at once without
            // it. That first line also needs the ENTRADA bit: a mask of 32 leaves it out, 33
            // writes it.
            m_arquivoEmUso = true;
            escreverArquivo(ENTRADA, QString::fromUtf8("In\u00edcio do debug.\n"));
        }
    }

    if (m_mascara != 0) {
        *this << QStringLiteral("iniciaDebug( )");
        for (int bit = 0; bit < 7; ++bit)
            if (m_mascara & (1u << bit))
                *this << QString::fromUtf8(kBits[bit]);
    }
}

void SDebug::escreverLinha(const QString& fonte, const QString& funcao, int linha, quint8 nivel,
                           const char* formato, ...)
{
    if (!ativo())
        return;

    // The header is literal text; only the caller's format is expanded with its arguments.
    QByteArray texto;
    // The source name heads a group of lines and is repeated only when it differs from the
    // previous line's source.
    const QByteArray fonteL1 = fonte.toLatin1();
    if (fonteL1 != m_fonteAnterior.toLatin1()) {
        texto += '\n';
        texto += fonteL1;
        texto += '\n';
    }
    texto += '(';
    // The digits are padded without the sign: 42 becomes "0042", -7 becomes "-0007", and 12345
    // stays as it is.
    QByteArray numero = QByteArray::number(linha < 0 ? -linha : linha);
    if (numero.size() < 4)
        numero.prepend(QByteArray(4 - numero.size(), '0'));
    if (linha < 0)
        numero.prepend('-');
    texto += numero;
    texto += ") ";
    QByteArray nome = funcao.toLatin1();
    // Pads short names to 35 characters so that the bars line up; longer names are kept whole.
    if (nome.size() < 35)
        nome += QByteArray(35 - nome.size(), ' ');
    texto += nome;
    texto += " | ";

    va_list args;
    va_start(args, formato);
    texto += formatar(formato ? formato : "", args);
    va_end(args);

    if ((m_mascara & ARQUIVO) && m_arquivoEmUso)
        escreverArquivo(nivel, QString::fromLatin1(texto));

    // The level is not tested here: it selects lines for the file only, while the screen takes
    // them all.
    if (m_mascara & TELA) {
        std::fwrite(texto.constData(), 1, size_t(texto.size()), stdout);
        // The test looks at the format, not the finished text: " %s\n" already ends the line, so
        // no second break is added.
        const size_t tam = formato ? std::strlen(formato) : 0;
        if (tam > 0 && formato[tam - 1] != '\n')
            std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    m_fonteAnterior = fonte;
}

void SDebug::escreverArquivo(quint8 nivel, const QString& texto)
{
    // The level must share a bit with the mask: level 4 passes a mask of 36 (32 + 4) but not 34
    // (32 + 2).
    if (!(m_mascara & ARQUIVO) || !(m_mascara & nivel) || !m_arquivoEmUso)
        return;
    // Opened and closed for each line, so nothing stays buffered between calls. If opening fails,
    // the line is dropped.
    QFile arquivo(m_arquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream saida(&arquivo);
    saida.setCodec("UTF-8");
    saida << texto;
    if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n')))
        saida << '\n';
    saida.flush();
    arquivo.close();
}

SDebug& SDebug::operator<<(const QString& texto)
{
    if (m_mascara == 0)
        return *this;
    // Passing the whole mask as the level makes the line pass the file's level test whatever bits
    // are set. The text goes in as an argument, so a "%" in it is not expanded.
    escreverLinha(caminhoFonte(__FILE__), QStringLiteral("SDebug::operator <<"), __LINE__, m_mascara,
                  " %s\n", texto.toLatin1().constData());
    return *this;
}

SDebug& SDebug::operator<<(int numero)
{
    if (m_mascara == 0)
        return *this;
    escreverLinha(caminhoFonte(__FILE__), QStringLiteral("SDebug::operator <<"), __LINE__, m_mascara,
                  " %d\n", numero);
    return *this;
}

void SDebug::imprimirConsole(const QString& texto)
{
    // In the console's own encoding: UTF-8 on a UTF-8 terminal, Latin-1 only where the locale is.
    const QByteArray bytes = texto.toLocal8Bit();
    // Goes to stderr whatever the mask is, apart from the log lines on stdout.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

#include "moc_sdebug.cpp"
