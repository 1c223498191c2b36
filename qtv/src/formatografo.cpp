/*
 * Turns a list of macro nodes into one block of bytes and back. Writing puts a 16-byte header
 * before entries of fixed size, so reading can check the count against the length before it
 * touches a node. Reading gathers the nodes in a local list and hands them over only after the
 * last one has passed, so a failed result carries a message and no nodes.
 */
#include "formatografo.h"

#include "arquivogrupo.h"
#include "codificacao.h"

#include <QCoreApplication>

namespace FormatoGrafo {

namespace {

const QByteArray Assinatura = QByteArrayLiteral("QTVGRAFO");

QString tr(const char* texto)
{
    return QCoreApplication::translate("FormatoGrafo", texto);
}

} // namespace

QString tipoMime()
{
    return QStringLiteral("application/x-quandrel-qtv-grafo");
}

QByteArray gravar(const std::vector<No>& nos)
{
    QByteArray b(TamanhoCabecalho, '\0');
    b.replace(0, Assinatura.size(), Assinatura);
    Codificacao::setI32(b, 8, Versao);
    Codificacao::setI32(b, 12, qint32(nos.size()));
    b.reserve(TamanhoCabecalho + int(nos.size()) * TamanhoNo);
    for (const No& no : nos) {
        QByteArray retangulo(16, '\0');
        // Width and height are stored, not right and bottom, because the reader passes the four
        // numbers straight to QRect's constructor in this order.
        const int valores[4] = {no.limites.left(), no.limites.top(), no.limites.width(), no.limites.height()};
        for (int i = 0; i < 4; ++i)
            Codificacao::setI32(retangulo, 4 * i, valores[i]);
        b.append(retangulo);
        b.append(no.registro.bytes());
    }
    return b;
}

Leitura ler(const QByteArray& dados)
{
    Leitura l;
    if (dados.size() < TamanhoCabecalho || !dados.startsWith(Assinatura)) {
        l.falha = tr("o conteúdo não é um grafo de macros");
        return l;
    }
    const qint32 versao = Codificacao::i32(dados, 8);
    if (versao != Versao) {
        l.falha = tr("versão %1 do grafo não suportada").arg(versao);
        return l;
    }
    const qint32 n = Codificacao::i32(dados, 12);
    // The division drops a remainder, so that is tested as well: an entry takes 16 + 2036 = 2052
    // bytes, two nodes need 4120 in all, and 4121 still divides to 2 but leaves 1 over. Checking n
    // here also keeps the reserve below in proportion to the data really received.
    if (n < 0 || (dados.size() - TamanhoCabecalho) / TamanhoNo != n
        || (dados.size() - TamanhoCabecalho) % TamanhoNo != 0) {
        l.falha = tr("o tamanho de %1 bytes não corresponde a %2 macros").arg(dados.size()).arg(n);
        return l;
    }
    std::vector<No> nos;
    nos.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const int base = TamanhoCabecalho + i * TamanhoNo;
        const QRect limites(Codificacao::i32(dados, base), Codificacao::i32(dados, base + 4),
                            Codificacao::i32(dados, base + 8), Codificacao::i32(dados, base + 12));
        No no{limites, TRegistroMacro(dados.mid(base + 16, TRegistroMacro::Tamanho))};
        // The node's rectangle stands in for the record's own, which is only written on saving.
        TRegistroMacro comRetangulo = no.registro;
        comRetangulo.setPosicao(limites);
        const QString falha = ArquivoGrupo::falhaDoRegistro(comRetangulo, i);
        if (!falha.isEmpty()) {
            l.falha = falha;
            return l;
        }
        nos.push_back(std::move(no));
    }
    l.ok = true;
    l.nos = std::move(nos);
    return l;
}

} // namespace FormatoGrafo
