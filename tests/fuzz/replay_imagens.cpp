// Deterministic replay of the camera-image answer reader under the sanitizers of the normal
// build: seeds (well-formed answers, odd counts, odd children) and mutants of them up to 64 KiB,
// made by a fixed pseudo-random sequence. Every record has its eight position texts, is a child
// of the given parent, and a reading with records is never an empty or line-less one.
#include "frmrelatorioimagens.h"
#include "imagensteste.h"
#include "reproducao.h"
#include "sdebug.h"
#include "sinformacoesimagens.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Fragments of markup that mutar splices in at random places. They go in as C strings, so a piece
// cannot hold a zero byte: "&#0;" is the spelled-out reference, and a raw zero comes only from a
// random byte.
const char* const kPecas[] = {"<", ">", "</linha>", "<linha>", "<entradas><entrada val='5'/>", "val=\"",
                              "\"", "'", "&amp;", "&#0;", "<![CDATA[", "]]>", "<!--", "-->", "<?x?>", "\xff",
                              "<cameras val='261'/>", "<ponto_ref id='4' distancia='-9' angulo='999999'/>"};
// Mutants are chained, and six repeated stretches of 400 bytes can add 2400 bytes to one mutant,
// so without this bound the text could keep growing from one to the next.
constexpr int kLimite = 64 * 1024;

// Applies one to six edits, each to the result of the one before. The cut at the end comes after
// all of them, so an edit may pass the limit for a moment.
QByteArray mutar(const QByteArray& original, reproducao::aleatorio& a)
{
    QByteArray m = original;
    const int operacoes = 1 + a.ate(6);
    for (int i = 0; i < operacoes; ++i) {
        const int pos = m.isEmpty() ? 0 : a.ate(m.size());
        switch (a.ate(5)) {
        case 0: m.remove(pos, 1 + a.ate(12)); break;
        case 1: m.insert(pos, char(a.ate(256))); break;
        case 2: m.insert(pos, kPecas[a.ate(int(sizeof kPecas / sizeof *kPecas))]); break;
        // mid() makes its own copy first, so the stretch is not read from the array while the
        // insertion shifts it.
        case 3: m.insert(pos, m.mid(pos, 1 + a.ate(400))); break;
        default: if (!m.isEmpty()) m[pos] = char(a.ate(256)); break;
        }
    }
    return m.left(kLimite);
}

QList<QByteArray> sementes()
{
    namespace I = imagensTeste;
    // Only two of the four children of entradas carry the entrada name. The second record has a
    // day that does not exist and camera 261, above the 255 that verificar accepts; cut to eight
    // bits it would pass for camera 5.
    I::campos c;
    c.entradas = QStringLiteral("<entradas><x val='1'/><entrada val='2'/><outro val='3'/><entrada val='4'/></entradas>");
    c.saidas = QStringLiteral("<saidas><saida val='7'/></saidas>");
    c.imagemok = QStringLiteral("1");
    I::campos d;
    d.data = QStringLiteral("2019-02-30 10:00:00");
    d.cameras = QStringLiteral("261");
    QList<QByteArray> r;
    // The number given to resposta matches the lines in some seeds and contradicts them in others:
    // 0 and -1 with one line, 5 with none.
    for (const QString& t : {I::resposta(3, {I::linha(c), I::linha(d), I::linha({})}), I::resposta(0, {I::linha(c)}),
                             I::resposta(-1, {I::linha(d)}), I::resposta(5, {}), QStringLiteral("lixo") + I::resposta(1, {I::linha(c)}),
                             QStringLiteral("<a><b/><linha/><linha><data/></linha></a>"), QString()})
        r << t.toLatin1();
    return r;
}

void verificar(const QByteArray& entrada)
{
    // The records are children of this object, so leaving the function deletes them and thousands
    // of runs do not pile up.
    QObject pai;
    const frmRelatorioImagens::respostaLida r = frmRelatorioImagens::lerResposta(QString::fromLatin1(entrada), &pai);
    for (SInformacoesImagens* x : r.registros) {
        if (x->parent() != &pai || x->getInformacoes().size() != 8 || x->getCamera() > 255) {
            std::fprintf(stderr, "invariante quebrada: registro mal formado\n");
            std::abort();
        }
    }
    if (!r.registros.isEmpty() && (r.situacao != frmRelatorioImagens::respostaLida::LIDA || r.total == 0)) {
        std::fprintf(stderr, "invariante quebrada: registros numa resposta sem linhas\n");
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    const QList<QByteArray> s = sementes();
    QElapsedTimer relogio;
    relogio.start();
    reproducao::plano p;
    p.inicio = 0x9E3779B97F4A7C15ull;
    // With seven seeds this makes 7 * (1 + 400) = 2807 runs.
    p.mutantes = [](const QByteArray&) { return 400; };
    p.mutar = mutar;
    p.executar = [](const QByteArray& entrada, int) { verificar(entrada); };
    p.encadear = true;
    const int execucoes = reproducao::reproduzir(s, p);
    reproducao::relatar(int(s.size()), execucoes, relogio.elapsed());
    return 0;
}
