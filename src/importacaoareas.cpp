/*
 * Reads an area import file into rows and records what is wrong with each as bits in its erros.
 * ler splits the bytes into lines and fields and marks a line of unknown shape with LAYOUT.
 * validar passes over those rows and works out the mask of the others, then compares the names of
 * faultless rows with the registered ones. The quotes around names and descriptions stay in the
 * rows between the two steps, because validar counts them.
 */
#include "importacaoareas.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace importacaoAreas {

const QList<bitErro>& tabelaErros()
{
    // QT_TRANSLATE_NOOP only marks a text for extraction and returns it untranslated, so the code
    // that shows it has to translate it under the same context.
    static const QList<bitErro> t = {
        {NOME_LONGO, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias",
                                       "Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.")},
        {NOME_PADRAO, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias", "Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].")},
        {ZPT_CONTAGEM, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias",
                                         "Área ZPT deve conter duas latitude/longitude. Favor corrigir.")},
        {RAIO, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias", "Área com o raio fora do range [1m a 65km]. Favor corrigir.")},
        {POLIGONO_CONTAGEM,
         QT_TRANSLATE_NOOP("frmImpAreaInconsistencias",
                           "Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.")},
        {VAZIO, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias", "Erro na descrição ou nome da área. Favor corrigir.")},
        {LAYOUT, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias", "Área fora do padrão. Favor corrigir.")},
        {SEM_ASPAS, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias", "Texto(s) sem aspas. Favor corrigir.")},
        {ASPAS_DEMAIS, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias", "Texto(s) com aspas no conteúdo. Favor corrigir.")},
        {DECIMAIS, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias",
                                     "Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.")},
        {ZPT_IGUAIS, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias", "Latitude/Longitude idênticas. Favor corrigir.")},
        {POLIGONO_IGUAIS, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias", "Latitude/Longitude idênticas. Favor corrigir.")},
        {LATITUDE, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias",
                                     "Latitude de área fora do range de -85 a +85. Favor corrigir.")},
        {LONGITUDE, QT_TRANSLATE_NOOP("frmImpAreaInconsistencias",
                                      "Longitude da área fora do range de -180  a +180. Favor corrigir.")},
    };
    return t;
}

namespace {

// A radius as written: digits only, 1 to 65000; anything else reads as 0, which the check refuses.
quint16 raioDe(const QString& texto)
{
    // At most nine digits are read, leading zeros included: "000000500" gives 500, while the same
    // number with one more zero in front gives 0.
    if (texto.isEmpty() || texto.size() > 9)
        return 0;
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    const qint64 valor = texto.toLongLong();
    return valor >= 1 && valor <= 65000 ? quint16(valor) : 0;
}

// A vertex compared as numbers: -0 equals 0, and a value that is not a number equals nothing.
struct vertice
{
    double latitude;
    double longitude;
    bool operator==(const vertice& o) const { return latitude == o.latitude && longitude == o.longitude; }
};

// QSet finds this overload by argument-dependent lookup, so it has to stay in the same namespace
// as vertice.
uint qHash(const vertice& v, uint semente = 0)
{
    // Zero of either sign hashes alike, as it compares.
    const double lat = v.latitude == 0 ? 0.0 : v.latitude;
    const double lon = v.longitude == 0 ? 0.0 : v.longitude;
    return ::qHash(qMakePair(lat, lon), semente);
}

} // namespace

QList<stAreaImportacao> ler(const QByteArray& conteudo)
{
    QList<stAreaImportacao> r;
    quint32 linha = 0;
    int inicio = 0;
    const int tamanho = conteudo.size();
    const QString tagCir = QStringLiteral("\"CIR\"");
    const QString tagZpt = QStringLiteral("\"ZPT\"");
    const QString tagPol = QStringLiteral("\"POL\"");
    // A last line without a line feed is read too: in "ab\ncd", of size 5, the second search
    // fails, fim becomes 5 and inicio 6, which ends the loop.
    while (inicio <= tamanho) {
        int fim = conteudo.indexOf('\n', inicio);
        if (fim < 0)
            fim = tamanho;
        QByteArray bytes = conteudo.mid(inicio, fim - inicio);
        inicio = fim + 1;
        // These bytes must become plain quotes before the tags are compared, or a line whose kind
        // was typed with them would end as a layout error.
        for (char& c : bytes)
            if (c == '\x93' || c == '\x94')
                c = '"';
        bytes.replace('\r', QByteArray());
        if (bytes.isEmpty())
            continue;
        const QStringList campos = QString::fromLatin1(bytes).split(QLatin1Char(';'));
        stAreaImportacao a;
        // The number starts at 0 and advances only for lines that give a row, so it equals the
        // row's index in the list and not the line's place in the file.
        a.linha = linha++;
        const QString& tag = campos.first();
        // Four fields are the least that make at(1), at(2) and mid(3) below meaningful for a kind.
        if (campos.size() < 4) {
            a.erros = LAYOUT;
        } else if (tag == tagCir) {
            a.tipo = 0;
            // The count must be exact, so a ";" inside a quoted name makes six fields and the line
            // is refused.
            if (campos.size() == 5) {
                a.nome = campos.at(1);
                a.descricao = campos.at(2);
                a.raio = raioDe(campos.at(3));
                a.coordenadas << campos.at(4);
            } else {
                a.erros = LAYOUT;
            }
        } else if (tag == tagZpt || tag == tagPol) {
            a.tipo = tag == tagZpt ? 1 : 2;
            a.nome = campos.at(1);
            a.descricao = campos.at(2);
            // Takes whatever number of coordinates follows and leaves the count to validar. A ";"
            // at the end of the line adds an empty coordinate, which validar reports as DECIMAIS.
            a.coordenadas = campos.mid(3);
        } else {
            a.erros = LAYOUT;
        }
        r << a;
    }
    return r;
}

// The double quote is admitted because the name still carries its enclosing pair; validar counts
// the quotes separately. An empty name passes here and is caught there as VAZIO.
bool nomeValido(const QString& nome)
{
    for (QChar c : nome) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' '
                        || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r' || u == '!' || u == '?'
                        || u == '"' || u == '*' || u == '.' || u == '(' || u == ')' || u == '-' || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

QString semAspas(const QString& texto)
{
    QString r = texto;
    r.remove(QLatin1Char('"'));
    return r;
}

// With a wrong number of commas the outputs stay untouched. Otherwise both are written even if the
// result is false, and a part that could not be read is then 0.
bool coordenada(const QString& texto, double* latitude, double* longitude)
{
    if (texto.count(QLatin1Char(',')) != 1)
        return false;
    const int virgula = texto.indexOf(QLatin1Char(','));
    bool okLat = false;
    bool okLon = false;
    const QLocale c = QLocale::c();
    *latitude = c.toDouble(texto.leftRef(virgula), &okLat);
    *longitude = c.toDouble(texto.midRef(virgula + 1), &okLon);
    return okLat && okLon;
}

bool validar(QList<stAreaImportacao>& lista, const nomesDoTipo& registrados)
{
    bool resultado = false;
    // Names are fetched for a kind when its first faultless row needs them, and then reused; if
    // every row has an error, registrados is not called at all.
    QSet<QString> nomes[3];
    bool lidos[3] = {false, false, false};
    for (stAreaImportacao& a : lista) {
        // ler sets LAYOUT alone, so equality is enough to recognise it. Such a row keeps its mask;
        // the mask of any other row is built again from zero, so bits of an earlier run do not
        // linger.
        if (a.erros == LAYOUT) {
            resultado = true;
            continue;
        }
        quint16 e = 0;
        // The limit is the 255 characters of the message plus the two enclosing quotes.
        if (a.nome.size() > 257)
            e |= NOME_LONGO;
        if (!nomeValido(a.nome))
            e |= NOME_PADRAO;
        if (a.tipo == 1) {
            if (a.coordenadas.size() != 2)
                e |= ZPT_CONTAGEM;
            if (a.coordenadas.size() >= 2) {
                const QString& c0 = a.coordenadas.at(0);
                const QString& c1 = a.coordenadas.at(1);
                const int v0 = c0.indexOf(QLatin1Char(','));
                const int v1 = c1.indexOf(QLatin1Char(','));
                // Compares the texts, not the numbers, and one shared part is enough:
                // "-10.0,-50.0" and "-10.0,-51.0" set the bit, while "-10.0" and "-10.00" count as
                // different latitudes.
                if (v0 >= 0 && v1 >= 0
                    && (c0.leftRef(v0) == c1.leftRef(v1) || c0.midRef(v0 + 1) == c1.midRef(v1 + 1)))
                    e |= ZPT_IGUAIS;
            }
        } else if (a.tipo == 0) {
            if (a.raio < 1 || a.raio > 65000)
                e |= RAIO;
        } else if (a.tipo == 2) {
            if (a.coordenadas.size() < 3)
                e |= POLIGONO_CONTAGEM;
        }
        if (a.descricao.isEmpty())
            e |= VAZIO;
        if (a.nome.isEmpty() || a.nome == QLatin1String("\"\""))
            e |= VAZIO;
        const int aspasNome = a.nome.count(QLatin1Char('"'));
        const int aspasDescricao = a.descricao.count(QLatin1Char('"'));
        // Name and description share these two bits, so one row can get both: a name with one
        // quote and a description with three.
        if (aspasNome < 2 || aspasDescricao < 2)
            e |= SEM_ASPAS;
        if (aspasNome > 2 || aspasDescricao > 2)
            e |= ASPAS_DEMAIS;
        // A long description is cut without setting a bit, unlike a long name.
        if (a.descricao.size() > 257)
            a.descricao.truncate(257);

        QList<double> lats;
        QList<double> lons;
        // The vertices read so far, to find a repeated one without comparing it with each of them.
        QSet<vertice> vistos;
        bool repete = false;
        for (const QString& c : a.coordenadas) {
            // Decimal commas end up here: "-10,5,-50,5" has three commas. The loop stops at the
            // first such coordinate, so the later ones are neither checked nor added to the lists.
            if (c.count(QLatin1Char(',')) != 1) {
                e |= DECIMAIS;
                break;
            }
            const int virgula = c.indexOf(QLatin1Char(','));
            const QStringRef textoLat = c.leftRef(virgula);
            const QStringRef textoLon = c.midRef(virgula + 1);
            bool okLat = false;
            bool okLon = false;
            const double lat = QLocale::c().toDouble(textoLat, &okLat);
            const double lon = QLocale::c().toDouble(textoLon, &okLon);
            // Written so that a value that is not a number fails.
            if (!(lat >= -85 && lat <= 85))
                e |= LATITUDE;
            if (!(lon >= -180 && lon <= 180))
                e |= LONGITUDE;
            // Not a number in the C locale (a text that would read as 0, 0), or not one ".".
            if (!okLat || !okLon || textoLat.count(QLatin1Char('.')) != 1 || textoLon.count(QLatin1Char('.')) != 1)
                e |= DECIMAIS;
            if (a.tipo == 2 && !repete) {
                const vertice v{lat, lon};
                if (vistos.contains(v))
                    repete = true;
                else
                    vistos.insert(v);
            }
            lats << lat;
            lons << lon;
        }
        // True when each value equals the one before it. Applied to latitudes and longitudes
        // apart, it finds a polygon flattened into a line though its vertices differ, as with
        // latitudes -10, -10, -10. Fewer than two values prove nothing and give false.
        auto iguais = [](const QList<double>& v) {
            if (v.size() < 2)
                return false;
            for (int i = 1; i < v.size(); ++i)
                if (!(v.at(i) == v.at(i - 1)))
                    return false;
            return true;
        };
        // A repeated vertex counts wherever it stands, so a polygon that closes itself by giving
        // its first vertex again at the end is refused too.
        if (a.tipo == 2 && (repete || iguais(lats) || iguais(lons)))
            e |= POLIGONO_IGUAIS;
        a.erros = e;
        if (e != 0) {
            resultado = true;
            continue;
        }
        if (a.tipo >= 0 && a.tipo <= 2) {
            if (!lidos[a.tipo]) {
                nomes[a.tipo] = registrados ? registrados(a.tipo) : QSet<QString>();
                lidos[a.tipo] = true;
            }
            // Registered names are looked up without quotes. A match makes the result true but
            // leaves the row's mask at 0.
            if (nomes[a.tipo].contains(semAspas(a.nome)))
                resultado = true;
        }
    }
    return resultado;
}

} // namespace importacaoAreas
