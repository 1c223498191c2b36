/*
 * Turns fixed-column text into route points. linhas supplies the lines that lerRotaUnica and
 * lerVariasRotas take; both cut the degree, minute and second fields out of each line that is long
 * enough, and pass the signed values to the caller's converter. That converter must hold a
 * function, since calling an empty std::function throws. A field that cannot be read counts 0 and
 * does not reject its line.
 */
#include "importacaorotas.h"

namespace importacaoRotas
{

namespace {

bool branco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')
           || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

bool digito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Degrees, minutes and seconds from their columns, signed by the hemisphere column.
double coordenada(const QString& l, int graus, int largGraus, int minutos, int segundos, int hemisferio,
                  QLatin1Char negativo)
{
    // The sign is applied to the whole sum, so that minutes and seconds go the same way as the
    // degrees: 23, 30 and 36 in the south give -(23 + 0.5 + 0.01) = -23.51. A line that ends
    // before the hemisphere column gives a positive value.
    const double v = campo(l, graus, largGraus) + campo(l, minutos, 2) / 60.0 + campo(l, segundos, 2) / 3600.0;
    return hemisferio < l.size() && l.at(hemisferio) == negativo ? -v : v;
}

} // namespace

QStringList linhas(const QByteArray& conteudo)
{
    const int nulo = conteudo.indexOf('\0');
    const QString texto = QString::fromUtf8(nulo < 0 ? conteudo : conteudo.left(nulo));
    return texto.split(QLatin1Char('\n'));
}

double campo(const QString& linha, int coluna, int largura)
{
    if (coluna >= linha.size() || largura <= 0)
        return 0.0;
    const QStringRef c = linha.midRef(coluna, largura);
    int i = 0, fim = c.size();
    while (i < fim && branco(c.at(i)))
        ++i;
    while (fim > i && branco(c.at(fim - 1)))
        --fim;
    if (i == fim)
        return 0.0;
    // Digits, with at most one decimal point between digits.
    bool ponto = false;
    for (int k = i; k < fim; ++k) {
        const QChar ch = c.at(k);
        if (digito(ch))
            continue;
        // The point needs a character on both sides and may appear once: "5.5" reads as 5.5, but
        // "5.", ".5" and "1.2.3" read as 0.
        if (ch == QLatin1Char('.') && !ponto && k > i && k + 1 < fim) {
            ponto = true;
            continue;
        }
        return 0.0;
    }
    return c.mid(i, fim - i).toDouble();
}

void lerRotaUnica(const QStringList& linhas, const conversorDatum& converter, QList<double>* latitudes,
                  QList<double>* longitudes)
{
    for (int i = 1; i < linhas.size(); ++i) {
        const QString& l = linhas.at(i);
        if (l.size() < 11)
            continue;
        const double latitude = coordenada(l, 0, 2, 2, 4, 6, QLatin1Char('S'));
        const double longitude = coordenada(l, 11, 3, 14, 16, 18, QLatin1Char('W'));
        double la = 0, lo = 0;
        converter(latitude, longitude, la, lo);
        latitudes->append(la);
        longitudes->append(lo);
    }
}

QList<rota> lerVariasRotas(const QStringList& linhas, const conversorDatum& converter, uint32_t raio, int* semPontos)
{
    QList<rota> rotas;
    rota atual;
    int deixadas = 0;
    // Ends the route being built, keeping it, counting it as left out, or ignoring it when it has
    // no name. Only the points are cleared; the loop sets the next name itself.
    auto fechar = [&rotas, &atual, &deixadas] {
        // A route without a point can be neither drawn nor edited: it is not sent.
        if (!atual.nome.isEmpty() && !atual.pontos.isEmpty())
            rotas << atual;
        else if (!atual.nome.isEmpty())
            ++deixadas;
        atual.pontos.clear();
    };
    for (const QString& l : linhas) {
        const QString nome = l.left(20).trimmed();
        if (atual.nome.isEmpty()) {
            atual.nome = nome;
        } else if (nome != atual.nome) {
            // Only neighbouring lines are joined: names A, A, B, A give three routes, two of them
            // called A, provided each has a point.
            fechar();
            atual.nome = nome;
        }
        if (l.size() >= 57) {
            const double latitude = coordenada(l, 50, 2, 52, 54, 56, QLatin1Char('S'));
            const double longitude = coordenada(l, 57, 3, 60, 62, 64, QLatin1Char('W'));
            ponto p;
            converter(latitude, longitude, p.latitude, p.longitude);
            p.raio = raio;
            atual.pontos << p;
        }
    }
    // The last route of a file without a final line break.
    fechar();
    if (semPontos)
        *semPontos = deixadas;
    return rotas;
}

} // namespace importacaoRotas
