/*
 * Builds the bytes of the two group files from a header and its macro records, reads a macro file
 * back, and derives the file names from one path. montar puts the header in both results and lets
 * anexar lay the body over the header's tail; ler reverses that layout, checking size, version and
 * then each record before it hands anything over. The functions share no state, and a failure is
 * told only through the returned value.
 */
#include "arquivogrupo.h"

#include "tregistroterminal.h"

#include <QCoreApplication>

namespace ArquivoGrupo {

namespace {

constexpr qint32 LimiteTamanhoNo = 100000;
constexpr qint32 LimitePosicaoNo = 10000000;

QString tr(const char* texto)
{
    return QCoreApplication::translate("ArquivoGrupo", texto);
}

} // namespace

QString falhaDoRegistro(const TRegistroMacro& r, int indice)
{
    // Records are 0-based in the code but 1-based in the text: indice 0 is reported as macro 1.
    const QString macro = tr("macro %1: ").arg(indice + 1);
    if (r.comprimentoNome() > TRegistroMacro::TamanhoNome)
        return macro + tr("comprimento do nome %1 acima de 40").arg(r.comprimentoNome());
    if (r.comprimentoSigla() > TRegistroMacro::TamanhoSigla)
        return macro + tr("comprimento da sigla %1 acima de 3").arg(r.comprimentoSigla());
    if (r.tipo() >= TRegistroMacro::NumeroTipos)
        return macro + tr("tipo %1 acima de 6").arg(r.tipo());
    const QRect p = r.posicao();
    if (p.width() < 1 || p.width() > LimiteTamanhoNo || p.height() < 1 || p.height() > LimiteTamanhoNo)
        return macro + tr("tamanho %1 x %2 fora de 1 a 100000").arg(p.width()).arg(p.height());
    // Widened to 64 bits first, because the absolute value of the smallest 32-bit integer does not
    // fit in 32 bits.
    if (qAbs(qint64(p.left())) > LimitePosicaoNo || qAbs(qint64(p.top())) > LimitePosicaoNo)
        return macro + tr("posição (%1, %2) fora de -10000000 a 10000000").arg(p.left()).arg(p.top());
    return QString();
}

Nomes nomes(const QString& caminho)
{
    // "/a.b/grupo.x.mcr" gives the base "/a.b/grupo", and mcr stays the path itself. With no
    // slash, barra is -1, so pasta is empty and arquivo is the whole path.
    const int barra = caminho.lastIndexOf(QLatin1Char('/'));
    const QString pasta = caminho.left(barra + 1);
    const QString arquivo = caminho.mid(barra + 1);
    const int ponto = arquivo.indexOf(QLatin1Char('.'));
    const QString base = pasta + (ponto >= 0 ? arquivo.left(ponto) : arquivo);
    Nomes n;
    n.mcr = arquivo.contains(QLatin1String(".mcr")) ? caminho : caminho + QLatin1String(".mcr");
    n.bin = base + QLatin1String(".bin");
    n.cpm = base + QLatin1String(".cpm");
    n.cpb = base + QLatin1String(".cpb");
    return n;
}

void anexar(QByteArray& destino, const QByteArray& origem)
{
    int pos = TCabecalhoGrupo::TamanhoUsado;
    if (destino.size() < pos)
        destino.append(QByteArray(pos - destino.size(), '\0'));
    for (int lido = 0; lido < origem.size(); lido += TamanhoBloco) {
        const int n = qMin(TamanhoBloco, origem.size() - lido);
        // Only bytes already present are replaced; the rest of the block extends the array. With
        // 372 bytes in destino and 5000 in origem, the first block replaces 3 bytes with 4097, and
        // the second finds nothing to replace and adds 903 at 4466.
        const int sobrepor = qMax(0, qMin(n, destino.size() - pos));
        destino.replace(pos, sobrepor, origem.constData() + lido, n);
        pos += n;
    }
}

Arquivos montar(const TCabecalhoGrupo& cabecalho, const std::vector<TRegistroMacro>& registros)
{
    QByteArray cpm, cpb;
    cpm.reserve(int(registros.size()) * TRegistroMacro::Tamanho);
    for (const TRegistroMacro& r : registros) {
        cpm.append(r.bytes());
        TRegistroTerminal::anexarRegistros(cpb, r);
    }
    Arquivos a;
    a.mcr = cabecalho.bytes();
    a.bin = cabecalho.bytes();
    anexar(a.bin, cpb);
    anexar(a.mcr, cpm);
    return a;
}

Leitura ler(const QByteArray& dados)
{
    Leitura l;
    const int tamanho = dados.size();
    if (tamanho < TCabecalhoGrupo::TamanhoEscrito) {
        l.falha = tr("o arquivo tem %1 bytes, menos que os 372 do cabeçalho").arg(tamanho);
        return l;
    }
    TCabecalhoGrupo cabecalho(dados);
    // Tested before the body length, so a file of another version comes back as VersaoInvalida,
    // with falha left empty, rather than as a size error.
    if (!versaoValida(cabecalho.versao())) {
        l.resultado = Leitura::Resultado::VersaoInvalida;
        return l;
    }
    const int corpo = tamanho - TCabecalhoGrupo::TamanhoUsado;
    // A group without macros keeps all 372 header bytes, 3 past the offset where records start, so
    // that size is let through here and counts as zero records below.
    if (tamanho != TCabecalhoGrupo::TamanhoEscrito && corpo % TRegistroMacro::Tamanho != 0) {
        l.falha = tr("o tamanho de %1 bytes não corresponde a um número inteiro de macros").arg(tamanho);
        return l;
    }
    const int n = tamanho == TCabecalhoGrupo::TamanhoEscrito ? 0 : corpo / TRegistroMacro::Tamanho;
    std::vector<TRegistroMacro> registros;
    registros.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        registros.emplace_back(
            dados.mid(TCabecalhoGrupo::TamanhoUsado + i * TRegistroMacro::Tamanho, TRegistroMacro::Tamanho));
        const QString falha = falhaDoRegistro(registros.back(), i);
        if (!falha.isEmpty()) {
            l.falha = falha;
            return l;
        }
    }
    l.resultado = Leitura::Resultado::Ok;
    l.cabecalho = cabecalho;
    l.registros = std::move(registros);
    return l;
}

bool versaoValida(qint32 versao)
{
    return versao == TCabecalhoGrupo::VersaoAtual;
}

} // namespace ArquivoGrupo
