// Replies about users, vehicle groups, drivers, terminal passwords, driving time and spoken
// route sheets, served by the scripted test server over 127.0.0.1 and handed to the
// dispatcher: the cache rows and every signal, in order with every argument, against tables
// written from the protocol; malformed replies; secrets kept out of the log.
#include "ambientecomandos.h"
#include "cliconf.h"
#include "comandos.h"
#include "estruturas.h"
#include "gravadorcomandos.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAssociativeIterable>
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QSequentialIterable>
#include <QtTest>

#include <climits>
#include <functional>
#include <vector>

using P = protocoloTeste;
using ambiente = ambienteComandos;
using respostasTeste::ack;
using respostasTeste::blocoArrays;

namespace {

// --- values as the signals carry them ---------------------------------------------------

QVariant u8v(quint8 v) { return QVariant::fromValue<uint8_t>(v); }
// These helpers fix the metatype that a QVariant carries. descrever() puts the type name in its
// text, so the number 4 made here reads "ushort:4", while a bare int reads "int:4" and would not
// match a signal that declares uint16_t.
QVariant u16v(quint16 v) { return QVariant::fromValue<uint16_t>(v); }
QVariant i16v(qint16 v) { return QVariant::fromValue<int16_t>(v); }
QVariant u32v(quint32 v) { return QVariant::fromValue<uint32_t>(v); }
QVariant u64v(quint64 v) { return QVariant::fromValue<uint64_t>(v); }
QVariant dv(double v) { return QVariant::fromValue<double>(v); }
QVariant sv(const QString& v) { return QVariant::fromValue<QString>(v); }
QVariant cv(char v) { return QVariant::fromValue<char>(v); }
QVariant bv(bool v) { return QVariant::fromValue<bool>(v); }
// The type of this argument is the list itself, so fromValue keeps QList<QStringList> as one
// argument. descrever() then walks it twice, once over the rows and once over the columns of a
// row.
QVariant linhasv(const QList<QStringList>& v) { return QVariant::fromValue(v); }
QVariant idsv(const QList<uint32_t>& v) { return QVariant::fromValue(v); }
QVariant vetorv(const QVector<int32_t>& v) { return QVariant::fromValue(v); }

// Gives the fields one bracketed text, such as "{4,Férias}" for an id and a name. The position in
// the list is what tells the fields apart, so the order must stay the same for a given structure.
QString lista(const QStringList& partes) { return QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}'); }
template <typename T>
QString n(T v) { return QString::number(v); }

// One text per argument, the type included: two readings of a value compare through it.
QString descrever(const QVariant& v)
{
    // An invalid variant has no type name to print, so it is settled before any of the lookups by
    // type.
    if (!v.isValid())
        return QStringLiteral("<invalido>");
    const int t = v.userType();
    // The structures have no text conversion of their own, so without these branches two different
    // rules would both end as a type name with nothing after it and compare equal. A field left
    // out of one of these lists is a field the tests do not compare, so a new member has to be
    // added here as well.
    if (t == qMetaTypeId<stTempoDirecaoRegra>()) {
        const auto r = v.value<stTempoDirecaoRegra>();
        return QStringLiteral("regra") + lista({n(r.id), r.nome, n(r.jornada), n(r.conducaoDiaria), n(r.conducaoContinua),
                                               n(r.descansoAnterior), n(r.paradas), n(r.jornadasSemana),
                                               n(r.descansoSemana), n(r.trocaJornada), n(r.almoco), n(r.hrsTrabSemana),
                                               n(r.hrsDirSemana), n(r.limJornada), n(r.trocaTurno),
                                               n(r.motoristasVinculados), n(r.hrExPermTbt), n(r.ativa)});
    }
    if (t == qMetaTypeId<stRotinaAgendada>()) {
        const auto r = v.value<stRotinaAgendada>();
        QStringList jornada, colunas;
        // Both arrays are written out item by item, so a shifted weekday or report column shows as
        // a difference. The weekday numbers are signed because a rest day is carried as -1.
        for (qint32 j : r.jornada)
            jornada << n(j);
        for (quint8 c : r.colunas)
            colunas << n(c);
        return QStringLiteral("rotina") + lista({n(r.grupoMotoristas), n(r.diaInicial), n(r.diaFinal), n(r.id),
                                                n(r.tabelaFeriados), n(r.analiticoCsv), n(r.analiticoPdf),
                                                n(r.consolidadoCsv), n(r.consolidadoPdf), n(r.eventoCsv), n(r.eventoPdf),
                                                n(r.eventoPorMotorista), n(r.detalhadoCsv), n(r.detalhadoPdf),
                                                n(r.diaProcessamento), r.nome, lista(jornada), n(r.gerarAjustes),
                                                n(r.analiticoColunasCsv), n(r.analiticoColunasPdf), n(r.valorExtra),
                                                lista(colunas)});
    }
    if (t == qMetaTypeId<stRelatoriosGerados>()) {
        const auto r = v.value<stRelatoriosGerados>();
        // The status byte is shown as its character, 'G' or 'E' in the table. A date that could
        // not be read is an invalid QDate, whose ISO text is empty, and that is how the second
        // record of reply 350 is told from the first.
        return QStringLiteral("relatorio") + lista({n(r.tdroid), r.arquivo, r.link, n(r.grupoMotoristas),
                                                   QString(QLatin1Char(r.status)), r.inicioPeriodo.toString(Qt::ISODate),
                                                   r.fimPeriodo.toString(Qt::ISODate),
                                                   r.dataProcessamento.toString(Qt::ISODate)});
    }
    if (t == qMetaTypeId<stJustificativa>()) {
        const auto r = v.value<stJustificativa>();
        return QStringLiteral("justificativa") + lista({n(r.id), r.nome});
    }
    if (t == qMetaTypeId<stMacroAjustes>()) {
        const auto r = v.value<stMacroAjustes>();
        // The ISO form keeps the time to the second, so 2024-02-29 23:59:59 reads
        // "2024-02-29T23:59:59" and a lost time of day would show.
        return QStringLiteral("macro") + lista({n(r.origem), n(r.idMacro), r.texto, n(r.tipo),
                                               r.dataMacro.toString(Qt::ISODate), n(r.valor), n(r.justificativa)});
    }
    if (t == qMetaTypeId<stAusencia>()) {
        const auto r = v.value<stAusencia>();
        return QStringLiteral("ausencia") + lista({n(r.id), r.justificativa, r.dtInicial.toString(Qt::ISODate),
                                                  r.dtFinal.toString(Qt::ISODate)});
    }
    if (t == qMetaTypeId<stFrase>()) {
        const auto r = v.value<stFrase>();
        return QStringLiteral("frase") + lista({n(r.id), r.status, r.titulo, r.frase});
    }
    if (t == qMetaTypeId<grupoRotograma>()) {
        const auto r = v.value<grupoRotograma>();
        const acoesEmbarcadas& a = r.acoes;
        // The exit speeds are listed rain first and the entry speeds dry first, which does not
        // matter as both sides of a comparison pass through here. Points and areas appear by their
        // number alone, so their contents are not compared.
        return QStringLiteral("grupo") + lista({r.nome, n(r.idLayout), n(r.id), n(a.velEntradaSeco), n(a.velEntradaChuva),
                                               n(a.velSaidaChuva), n(a.velSaidaSeco), n(a.restaurarConfPadrao),
                                               n(a.tempoAtivar), n(a.audioEntrar), n(a.audioSair),
                                               n(a.limiteVelocidadeEntrada), n(a.limiteVelocidadeSaida),
                                               n(a.regra), n(r.pontos.size()), n(r.areas.size())});
    }
    if (t == qMetaTypeId<RelacaoGrupoPontoArea>()) {
        const auto r = v.value<RelacaoGrupoPontoArea>();
        return QStringLiteral("membro") + lista({n(r.idGrupo), QString(QLatin1Char(r.tipo)), r.tipoArea, n(r.idItem)});
    }
    // The four trailing values and the angle go through QString::number, which prints six
    // significant digits for a double. The values in the table, such as 45.5, fit well within
    // that.
    if (t == qMetaTypeId<areaSeta>()) {
        const auto r = v.value<areaSeta>();
        return QStringLiteral("seta") + lista({n(r.id), r.tipo, n(r.numero), n(r.angulo), n(r.velocidadeSeco),
                                              n(r.velocidadeChuva), n(r.espera), n(r.audio), n(r.valor), n(r.flag),
                                              n(r.valor1), n(r.valor2), n(r.valor3), n(r.valor4)});
    }
    if (t == qMetaTypeId<rotogramaEmbarque>()) {
        const auto r = v.value<rotogramaEmbarque>();
        return QStringLiteral("embarque") + lista({r.texto1, r.texto2, n(r.valor1), n(r.valor2), n(r.valor3), n(r.valor4)});
    }
    // QVariant turns an unsigned char into the character with that code, not into its number, so
    // 200 would come out as a letter. The branch prints the number: u8v(200) reads "uchar:200".
    if (t == QMetaType::UChar)
        return QStringLiteral("uchar:") + n(v.value<uchar>());
    // The quotes keep the text "5" apart from the number 5 and make an empty text visible. A null
    // QString and an empty one give the same result, so an expected QString() matches either.
    if (t == QMetaType::QString)
        return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    if (t == QMetaType::QPixmap) {
        // A picture is reduced to its size and the colour of its top left pixel in hexadecimal.
        // That is enough for the one-colour pictures made by imagem(), but would not tell apart
        // two pictures that differ elsewhere.
        const QPixmap p = v.value<QPixmap>();
        return p.isNull() ? QStringLiteral("pixmap(nulo)")
                          : QStringLiteral("pixmap(%1x%2 %3)").arg(p.width()).arg(p.height()).arg(p.toImage().pixel(0, 0), 0, 16);
    }
    // Maps are found by their registered converter instead of by type, which covers the different
    // maps the signals carry. Keys and values go through descrever() again, so the entry 3 of
    // reply 454 reads "uint:3=>embarque{...}" with its fields.
    if (QMetaType::hasRegisteredConverterFunction(t, qMetaTypeId<QtMetaTypePrivate::QAssociativeIterableImpl>())) {
        QStringList itens;
        const QAssociativeIterable it = v.value<QAssociativeIterable>();
        for (auto i = it.begin(); i != it.end(); ++i)
            itens << descrever(i.key()) + QStringLiteral("=>") + descrever(i.value());
        return QString::fromLatin1(v.typeName()) + lista(itens);
    }
    // Lists are walked item by item, and the type name in front keeps an empty QStringList apart
    // from an empty list of ids. Byte arrays are excluded and fall to the last return, where they
    // are shown whole.
    if (t != QMetaType::QByteArray && v.canConvert<QVariantList>()) {
        QStringList itens;
        for (const QVariant& item : v.value<QSequentialIterable>())
            itens << descrever(item);
        return QString::fromLatin1(v.typeName()) + lista(itens);
    }
    // Plain values end here as type and text. A type with neither a branch above nor a conversion
    // to text would leave just its name, so a new structure used in a signal needs its own branch.
    return QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString();
}

// What one emission must look like. The arguments are compared as text made by descrever(), so
// both the C++ type given by the helpers and the order matter.
struct sinalEsperado
{
    QByteArray nome;
    QVariantList argumentos;
};

QString descrever(const QByteArray& nome, const QVariantList& argumentos)
{
    // Produces one line for an emission, for instance getLoginsOk(ushort:4). A failed comparison
    // then shows the whole signal instead of a bare inequality.
    QStringList a;
    for (const QVariant& v : argumentos)
        a << descrever(v);
    return QString::fromLatin1(nome) + QLatin1Char('(') + a.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Rows of a query, each as its columns joined by '|'.
QStringList linhasSql(const QSqlDatabase& bd, const QString& sql)
{
    // Rows keep the order in which the database gives them, so a query that can return several
    // needs an ORDER BY to compare reliably.
    QStringList saida;
    for (const QVariantMap& l : respostasTeste::linhas(bd, sql)) {
        // QVariantMap orders by column name; the query names its columns c0, c1...
        QStringList colunas;
        // Columns are fetched by number, so a query must name them c0, c1 and so on without a gap;
        // a column with another name would come out empty. A NULL and an empty text look the same:
        // "6|bia|Bia|||0|0|0" has both texts of the login blank.
        for (int i = 0; i < l.size(); ++i)
            colunas << l.value(QStringLiteral("c%1").arg(i)).toString();
        saida << colunas.join(QLatin1Char('|'));
    }
    return saida;
}

// --- structures as the Parts fill them ---------------------------------------------------

stTempoDirecaoRegra regra(quint32 id, const QString& nome, std::initializer_list<qint32> numeros, quint8 ativa)
{
    stTempoDirecaoRegra r;
    r.id = id;
    r.nome = nome;
    // The members stand in the order of the wire positions 2 to 17, leaving out 11, which is ativa
    // and is passed apart. So the first number goes to jornada, the ninth (position 10) to almoco
    // and the tenth (position 12) to hrsTrabSemana.
    qint32 stTempoDirecaoRegra::* const campos[] = {
        &stTempoDirecaoRegra::jornada,       &stTempoDirecaoRegra::conducaoDiaria, &stTempoDirecaoRegra::conducaoContinua,
        &stTempoDirecaoRegra::descansoAnterior, &stTempoDirecaoRegra::paradas,     &stTempoDirecaoRegra::jornadasSemana,
        &stTempoDirecaoRegra::descansoSemana, &stTempoDirecaoRegra::trocaJornada,  &stTempoDirecaoRegra::almoco,
        &stTempoDirecaoRegra::hrsTrabSemana, &stTempoDirecaoRegra::hrsDirSemana,   &stTempoDirecaoRegra::limJornada,
        &stTempoDirecaoRegra::trocaTurno,    &stTempoDirecaoRegra::motoristasVinculados,
        &stTempoDirecaoRegra::hrExPermTbt,
    };
    int i = 0;
    // The caller gives at most fifteen numbers, one for each entry of the array. With fewer, the
    // remaining members keep the value the structure starts with.
    for (qint32 v : numeros)
        r.*campos[i++] = v;
    r.ativa = ativa;
    return r;
}

// A rule record on the wire: id, name, then the numbers of positions 2 to 'ate' (11 is ativa).
QByteArray registroRegra(quint32 id, const QString& nome, int base, int ate, QList<int> faltando = {})
{
    // Each number is base plus position, so a value in the result tells where it came from: with
    // base 100, position 5 is 105. A different base for each record also tells which record
    // supplied the value.
    QList<parametroTeste> ps{P::u32(0, id), P::latin1(1, nome)};
    for (int i = 2; i <= ate; ++i) {
        // A position listed here is left out of the block altogether, while the later ones keep
        // their own numbers. This gives a record with a hole in the middle, not merely a short
        // one.
        if (faltando.contains(i))
            continue;
        ps << (i == 11 ? P::u8(i, 1) : P::u32(i, quint32(base + i)));
    }
    return P::bloco(ps);
}

QByteArray imagem(int largura, int altura, QRgb cor, const char* formato)
{
    // Encodes a picture of a single colour into memory. The format is named by the caller because
    // the photo tests need the same picture both as JPEG and as PNG.
    QImage img(largura, altura, QImage::Format_ARGB32);
    img.fill(cor);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    return bytes;
}

// The detail of a driver: positions 0 to 13, the photo count, the flag, the country and,
// when 'comData', the invalidation date.
QList<parametroTeste> detalheMotorista(quint32 tamanhoFoto, bool comData = true)
{
    // The list index of a parameter equals its position, and the tests rely on it when they
    // replace entry 9 or 14 or remove the last one. The result has 18 parameters with the date and
    // 17 without it. The photo itself is not in it: the caller appends exactly tamanhoFoto bytes
    // after the block.
    QList<parametroTeste> ps;
    for (int i = 0; i < 9; ++i)
        ps << P::latin1(i, QStringLiteral("t%1").arg(i));
    // Position 11 needs more than 32 bits, so a reading through a narrower type would change it.
    // The number 987654321 at position 13 is also one of the texts that segredosForaDoLog() looks
    // for in the log, so the two must be changed together.
    ps << P::u32(9, 90) << P::u32(10, 100) << P::u64(11, 0x1122334455667788ULL) << P::u32(12, 120)
       << P::u32(13, 987654321) << P::u32(14, tamanhoFoto) << P::u8(15, 1) << P::u32(16, 55);
    if (comData)
        ps << P::latin1(17, QStringLiteral("31/12/2030"));
    return ps;
}

QVariantList argumentosDetalhe(const QPixmap& foto, const QString& data = QStringLiteral("31/12/2030"))
{
    // Mirrors detalheMotorista() as the signal carries it: the ticket comes first, the picture
    // takes the place of the photo size, and the flag byte becomes a bool. That makes 1 + 9 + 5 +
    // 4 = 19 arguments. The ticket is fixed at 0, so the replies compared with it are sent with
    // ticket 0.
    QVariantList a{u16v(0)};
    for (int i = 0; i < 9; ++i)
        a << sv(QStringLiteral("t%1").arg(i));
    a << u32v(90) << u32v(100) << u64v(0x1122334455667788ULL) << u32v(120) << u32v(987654321)
      << QVariant::fromValue(foto) << bv(true) << u32v(55) << sv(data);
    return a;
}

// The monthly job record: every position i carries a value of its own.
QByteArray registroRotina(int quantidade)
{
    // The type on the wire depends on the position: a text at 1, single bytes at 7 to 10, 18 to 25
    // and from 27 on, and four-byte numbers elsewhere. The four-byte numbers are 1000 plus the
    // position and the bytes are the position itself, so a value read from the wrong place is
    // recognised at once.
    QList<parametroTeste> ps;
    for (int i = 0; i < quantidade; ++i) {
        if (i == 1)
            ps << P::latin1(1, QStringLiteral("Rotina mensal"));
        else if ((i >= 7 && i <= 10) || (i >= 18 && i <= 25) || i >= 27)
            ps << P::u8(i, quint8(i));
        else if (i == 17)
            ps << P::i32(i, -1); // Sunday: weekly rest day
        else
            ps << P::u32(i, quint32(1000 + i));
    }
    return P::bloco(ps);
}

stRotinaAgendada rotinaEsperada()
{
    // The counterpart of registroRotina(97), written member by member and not computed, so that it
    // states which position feeds which member.
    stRotinaAgendada r;
    r.id = 1000;
    r.nome = QStringLiteral("Rotina mensal");
    r.grupoMotoristas = 1002;
    r.tabelaFeriados = 1003;
    r.diaProcessamento = 1004;
    r.diaInicial = 1005;
    r.diaFinal = 1006;
    r.analiticoCsv = 7;
    r.analiticoPdf = 8;
    r.consolidadoCsv = 9;
    r.consolidadoPdf = 10;
    // Positions 11 to 16 hold the first six weekdays, giving 1011 to 1016. The seventh, at
    // position 17, is sent as a signed -1 and has to arrive with its sign.
    for (int i = 0; i < 6; ++i)
        r.jornada[i] = 1011 + i;
    r.jornada[6] = -1;
    r.eventoCsv = 18;
    r.eventoPdf = 19;
    r.eventoPorMotorista = 20;
    r.detalhadoCsv = 21;
    r.detalhadoPdf = 22;
    r.gerarAjustes = 23;
    // This pair comes with the PDF before the CSV, the reverse of the other pairs in the record,
    // such as 7 and 8 or 18 and 19. Swapping the two lines to look like the rest would expect the
    // wrong values.
    r.analiticoColunasPdf = 24;
    r.analiticoColunasCsv = 25;
    r.valorExtra = 1026;
    // Seventy column bytes, from position 27 to position 96, close the record. This is why a full
    // record has 97 parameters.
    for (int i = 0; i < 70; ++i)
        r.colunas[i] = quint8(27 + i);
    return r;
}

QByteArray registroGrupo(quint32 id, const QString& nome, int base, int quantidade = 14)
{
    // The name is sent in UTF-8 and position 12 is a single byte; the other numbers are base plus
    // position. With quantidade at 13 the last position, 13, is missing and the record is short by
    // one.
    QList<parametroTeste> ps{P::u32(0, id), P::u32(1, 40), P::utf8(2, nome)};
    for (int i = 3; i < quantidade; ++i)
        ps << (i == 12 ? P::u8(12, 1) : P::u32(i, quint32(base + i)));
    return P::bloco(ps);
}

grupoRotograma grupoEsperado(quint32 id, const QString& nome, int base)
{
    // Maps positions to members for the records of registroGrupo(): entry values come from 3 to 7,
    // exit values from 8 to 11, and the rule from 13. With base 100 the dry entry speed is 103 and
    // the dry exit speed 108. The lists of points and areas stay empty.
    grupoRotograma g;
    g.id = id;
    g.idLayout = 40;
    g.nome = nome;
    acoesEmbarcadas& a = g.acoes;
    a.velEntradaSeco = base + 3;
    a.velEntradaChuva = base + 4;
    a.tempoAtivar = base + 5;
    a.audioEntrar = base + 6;
    a.limiteVelocidadeEntrada = base + 7;
    a.velSaidaSeco = base + 8;
    a.velSaidaChuva = base + 9;
    a.audioSair = base + 10;
    a.limiteVelocidadeSaida = base + 11;
    a.restaurarConfPadrao = 1;
    a.regra = base + 13;
    return g;
}

// A Latin-1 reading of UTF-8 bytes: one character per byte.
QString latin1DeUtf8(const QString& texto) { return QString::fromLatin1(texto.toUtf8()); }

// --- the table ---------------------------------------------------------------------------

struct consultaEsperada
{
    QString sql; // columns named c0, c1, ...
    // Rows as linhasSql() writes them, in the order of the query. An empty list is a real
    // expectation: the table must hold no row.
    QStringList linhas;
};

// One reply, or several sent in one write, with what must be seen afterwards. The two functions
// are run by respostas() for the row being tested, so listing the names in respostas_data() builds
// no frames and no pictures.
struct caso
{
    // Becomes the name of the test row, so it should tell one case from the next when a failure is
    // printed.
    const char* nome;
    // Prepares the client state (kept requests, rows already cached) and gives the bytes.
    std::function<QByteArray(ambiente&)> quadros;
    // One result for each frame sent, in order. Its size also tells respostas() how many replies
    // to wait for, so a case with two frames needs two entries.
    QList<int> resultados;
    std::function<QList<sinalEsperado>()> sinais;
    // Left empty where the reply is not expected to touch the cache; in that case no table is
    // looked at.
    QList<consultaEsperada> cache;
    QStringList caixas; // titles of the boxes, shown once the handler has returned
};

// The column order here is the order of the fields in the expected rows, from the id to the three
// permission masks.
const QString kLogins = QStringLiteral(
    "SELECT logoid c0, loglogin c1, lognome c2, logemail c3, logsenha c4, logpermissao_visualizacao c5, "
    "logpermissao_comando c6, logpermissao_especial c7 FROM login ORDER BY logoid");
const QString kLoginVeiculo = QStringLiteral("SELECT logvlogoid c0, logvveioid c1 FROM login_veiculo ORDER BY 1, 2");

// The data kept with a login request. The first item is the login text for command 59 and the
// numeric id for command 66; the password is at index 3, which segredosForaDoLog() overwrites. The
// first mask has its top bit set, so it must appear as 9223372036854775809 and would turn negative
// if it went through a signed number.
QVariantList pedidoLogin(const QVariant& chave, const QString& nome)
{
    return {chave, nome, QStringLiteral("jo\u00e3o@exemplo.com"), QStringLiteral("s3nh@"), quint64(0x8000000000000001ULL),
            quint64(2), quint64(3)};
}

// A reply with a recognisable code and ticket, placed after a difficult frame. Seeing
// comandoAceito(2, 77) shows that the frame before it was consumed to its exact end; one byte too
// many or too few would spoil the reading of this one.
const QByteArray kGenerico = ack(2, 77, P::bloco({}));

// Builds the whole table anew at each call. respostas_data() gives QtTest the index of a row and
// respostas() looks the same index up in a second table, so the order must not depend on anything
// that changes between calls.
std::vector<caso> casos()
{
    const QString acentuado = QStringLiteral("Jos\u00e9 A\u00e7\u00e3o");
    const QString sao = QStringLiteral("Grupo S\u00e3o");
    std::vector<caso> c;

    // ---- logins ----
    c.push_back({"62 segundo registro sem email",
                 [](ambiente& a) {
                     // The old row 3 must be gone afterwards, because the list replaces the table.
                     // The second record stops after the name, and its missing email, password and
                     // masks must come out blank and zero instead of repeating those of the first
                     // record.
                     a.conf.insLogin(3, QStringLiteral("velho"), QString(), QString(), QString(), 0, 0, 0);
                     return ack(62, 4, blocoArrays({P::array({
                                           P::bloco({P::u32(0, 5), P::latin1(1, QStringLiteral("ana")),
                                                     P::latin1(2, QStringLiteral("Ana")), P::latin1(3, QStringLiteral("a@x")),
                                                     P::latin1(4, QStringLiteral("pw")), P::u64(5, 1), P::u64(6, 2),
                                                     P::u64(7, 3)}),
                                           P::bloco({P::u32(0, 6), P::latin1(1, QStringLiteral("bia")),
                                                     P::latin1(2, QStringLiteral("Bia"))}),
                                       })}));
                 },
                 {0},
                 [] { return QList<sinalEsperado>{{"getLoginsOk", {u16v(4)}}}; },
                 {{kLogins, {"5|ana|Ana|a@x|pw|1|2|3", "6|bia|Bia|||0|0|0"}}},
                 {}});
    c.push_back({"62 sem registros esvazia a tabela",
                 [](ambiente& a) {
                     a.conf.insLogin(3, QStringLiteral("velho"), QString(), QString(), QString(), 0, 0, 0);
                     // No array at all still counts as a list, an empty one. The row put in above
                     // has to disappear and the signal is emitted as usual.
                     return ack(62, 4, P::bloco({}));
                 },
                 {0},
                 [] { return QList<sinalEsperado>{{"getLoginsOk", {u16v(4)}}}; },
                 {{kLogins, {}}},
                 {}});
    c.push_back({"59 com nome acentuado grava os textos do pedido",
                 [acentuado](ambiente& a) {
                     // The reply brings nothing but the new id, 77. The login, name, email,
                     // password and masks are taken from the request kept under this ticket, which
                     // is why the request must be registered before the frame is made.
                     const quint16 t = a.conf.novoComando(59, pedidoLogin(QStringLiteral("jose"), acentuado), nullptr);
                     return ack(59, t, P::bloco({P::u32(0, 77)}));
                 },
                 {0},
                 [] { return QList<sinalEsperado>{{"getLoginsOk", {u16v(0)}}, {"comandoAceito", {u16v(59), u16v(0)}}}; },
                 {{kLogins, {QStringLiteral("77|jose|%1|jo\u00e3o@exemplo.com|s3nh@|9223372036854775809|2|3").arg(acentuado)}}},
                 {}});
    c.push_back({"59 sem o id: uma caixa, nada gravado",
                 [acentuado](ambiente& a) {
                     // Without the id there is nothing to store the row under. The result is still
                     // 0, the user sees one box, and neither getLoginsOk nor comandoAceito is
                     // emitted.
                     const quint16 t = a.conf.novoComando(59, pedidoLogin(QStringLiteral("jose"), acentuado), nullptr);
                     return ack(59, t, P::bloco({}));
                 },
                 {0},
                 [] { return QList<sinalEsperado>{}; },
                 {{kLogins, {}}},
                 {QStringLiteral("Inserir login")}});
    c.push_back({"61 apaga o login do pedido",
                 [](ambiente& a) {
                     a.conf.insLogin(5, QStringLiteral("ana"), QString(), QString(), QString(), 0, 0, 0);
                     a.conf.insLogin(6, QStringLiteral("bia"), QString(), QString(), QString(), 0, 0, 0);
                     // The id of the login to delete is in the kept request, not in the reply,
                     // whose lone parameter sits at position 3. Of the two rows only 5 may go.
                     const quint16 t = a.conf.novoComando(61, QVariantList{quint32(5)}, nullptr);
                     return ack(61, t, P::bloco({P::u8(3, 1)}));
                 },
                 {0},
                 [] { return QList<sinalEsperado>{{"getLoginsOk", {u16v(0)}}, {"comandoAceito", {u16v(61), u16v(0)}}}; },
                 {{QStringLiteral("SELECT logoid c0 FROM login"), {"6"}}},
                 {}});
    c.push_back({"66 muda tudo menos o nome do login",
                 [](ambiente& a) {
                     // The request identifies the login by id and carries no login text, so "ana"
                     // has to survive while the name, email, password and masks are overwritten.
                     a.conf.insLogin(5, QStringLiteral("ana"), QStringLiteral("Ana"), QString(), QStringLiteral("x"), 9, 9, 9);
                     const quint16 t = a.conf.novoComando(66, pedidoLogin(quint32(5), QStringLiteral("Ana Maria")), nullptr);
                     return ack(66, t, P::bloco({}));
                 },
                 {0},
                 [] { return QList<sinalEsperado>{{"getLoginsOk", {u16v(0)}}, {"comandoAceito", {u16v(66), u16v(0)}}}; },
                 {{kLogins, {QStringLiteral("5|ana|Ana Maria|jo\u00e3o@exemplo.com|s3nh@|9223372036854775809|2|3")}}},
                 {}});
    c.push_back({"68 do login 5 substitui os vinculos do login 9",
                 [](ambiente& a) {
                     // The earlier link belongs to another login and must vanish all the same,
                     // since the reply refills the whole table. The vehicles come in two arrays,
                     // and both are tied to login 5, which is known from the request alone.
                     a.conf.insLogin_veiculo(9, 100);
                     const quint16 t = a.conf.novoComando(68, QVariantList{quint32(5)}, nullptr);
                     return ack(68, t, blocoArrays({P::array({P::bloco({P::u32(0, 200)})}),
                                                    P::array({P::bloco({P::u32(0, 201)})})}));
                 },
                 {0},
                 [] { return QList<sinalEsperado>{{"getAssociacaoLoginVeiculoOk", {u16v(0), u32v(5)}}}; },
                 {{kLoginVeiculo, {"5|200", "5|201"}}},
                 {}});
    c.push_back({"371 logins do perfil, ticket com sinal",
                 [](ambiente&) {
                     // Ticket 0x8001 is 32769 unsigned. The signal declares a signed 16-bit
                     // ticket, so it arrives as 32769 - 65536 = -32767. The second record ends
                     // after the login, which gives an empty name and the text "0" for the number.
                     return ack(371, 0x8001, blocoArrays({P::array({
                                                P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("ana")),
                                                          P::latin1(2, QStringLiteral("Ana")), P::u32(3, 3)}),
                                                P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("bia"))}),
                                            })}));
                 },
                 {0},
                 [] {
                     return QList<sinalEsperado>{
                         {"getLoginsRestricaoOk",
                          {i16v(-32767), linhasv({{"1", "ana", "Ana", "3"}, {"2", "bia", "", "0"}})}}};
                 },
                 {},
                 {}});
    c.push_back({"372 perfis",
                 [](ambiente&) {
                     // The second record has no id, and its first column must read "0" and not the
                     // "1" of the record before it.
                     return ack(372, 8, blocoArrays({P::array({P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Matriz"))}),
                                                              P::bloco({P::latin1(1, QStringLiteral("Filial"))})})}));
                 },
                 {0},
                 [] { return QList<sinalEsperado>{{"getPerfilRestricaoOk", {i16v(8), linhasv({{"1", "Matriz"}, {"0", "Filial"}})}}}; },
                 {},
                 {}});
    c.push_back({"373 enderecos",
                 [](ambiente&) {
                     return ack(373, 9, blocoArrays({P::array({P::bloco({P::u32(0, 7), P::latin1(1, QStringLiteral("10.0.0.1"))})})}));
                 },
                 {0},
                 [] { return QList<sinalEsperado>{{"getIpsRestricaoOk", {i16v(9), linhasv({{"7", "10.0.0.1"}})}}}; },
                 {},
                 {}});

    // ---- vehicle groups ----
    const auto grupos = [](quint16 codigo, quint16 ticket, const QString& nome, bool utf8) {
        // One frame serves five codes whose replies have the same shape. The flag chooses the
        // bytes of the name: "ã" is two bytes in UTF-8 and one in Latin-1, which shows how a
        // handler reads them.
        return ack(codigo, ticket, blocoArrays({P::array({P::bloco({P::u32(0, 4), utf8 ? P::utf8(1, nome) : P::latin1(1, nome)})})}));
    };
    const auto veiculos = [](quint16 codigo) {
        return ack(codigo, 12, blocoArrays({P::array({P::bloco({P::u32(0, 10), P::utf8(1, QStringLiteral("ABC1234")),
                                                                 P::utf8(2, QStringLiteral("Sc\u00e2nia"))})})}));
    };
    c.push_back({"388 guarda os acentos UTF-8", [=](ambiente&) { return grupos(388, 11, sao, true); }, {0},
                 [=] { return QList<sinalEsperado>{{"carregarGrupoVeiculosOk", {u16v(11), linhasv({{"4", sao}})}}}; }, {}, {}});
    c.push_back({"401", [=](ambiente&) { return grupos(401, 11, sao, true); }, {0},
                 [=] { return QList<sinalEsperado>{{"carregarGrupoVeiculosLoginOk", {u16v(11), linhasv({{"4", sao}})}}}; }, {}, {}});
    c.push_back({"402", [=](ambiente&) { return grupos(402, 11, sao, true); }, {0},
                 [=] {
                     return QList<sinalEsperado>{{"carregarGrupoVeiculosSelecionadosLoginOk", {u16v(11), linhasv({{"4", sao}})}}};
                 },
                 {}, {}});
    // The same UTF-8 bytes as for 388 are sent, but this reply is read one byte at a time as
    // Latin-1. "São" therefore arrives as four characters, "SÃ£o", and the expected text is built
    // by the same reinterpretation.
    c.push_back({"443 le um caractere Latin-1 por byte", [=](ambiente&) { return grupos(443, 11, sao, true); }, {0},
                 [=] {
                     return QList<sinalEsperado>{{"carregarGrupoVeiculosRegra1Ok", {u16v(11), linhasv({{"4", latin1DeUtf8(sao)}})}}};
                 },
                 {}, {}});
    // Here the name is sent in Latin-1 and must come back unchanged, so the accent survives
    // because sender and reader use the same encoding.
    c.push_back({"444", [=](ambiente&) { return grupos(444, 11, sao, false); }, {0},
                 [=] { return QList<sinalEsperado>{{"carregarGrupoVeiculosRegra2Ok", {u16v(11), linhasv({{"4", sao}})}}}; }, {}, {}});
    c.push_back({"389", [=](ambiente&) { return veiculos(389); }, {0},
                 [] {
                     return QList<sinalEsperado>{
                         {"carregarVeiculosGruposVeiculosOk", {u16v(12), linhasv({{"10", "ABC1234", QStringLiteral("Sc\u00e2nia")}})}}};
                 },
                 {}, {}});
    c.push_back({"391", [=](ambiente&) { return veiculos(391); }, {0},
                 [] {
                     return QList<sinalEsperado>{{"carregarVeiculosGruposVeiculosSelecionadosOk",
                                                  {u16v(12), linhasv({{"10", "ABC1234", QStringLiteral("Sc\u00e2nia")}})}}};
                 },
                 {}, {}});
    c.push_back({"404 com registros",
                 [](ambiente&) {
                     // Positions 3 and 4 are seen twice in the result: as texts in the row and as
                     // two numeric arguments after the list.
                     return ack(404, 13, blocoArrays({P::array({P::bloco({P::u32(0, 10), P::utf8(1, QStringLiteral("a")),
                                                                          P::utf8(2, QStringLiteral("b")), P::u32(3, 3), P::u32(4, 4)})})}));
                 },
                 {0},
                 [] {
                     return QList<sinalEsperado>{
                         {"carregarFilhosGruposVeiculosOk", {u16v(13), linhasv({{"10", "a", "b", "3", "4"}}), u32v(3), u32v(4)}}};
                 },
                 {}, {}});
    // An array with no records gives an empty list, and the two totals, which would have come from
    // a record, are 0.
    c.push_back({"404 sem registros", [](ambiente&) { return ack(404, 13, blocoArrays({P::array({})})); }, {0},
                 [] { return QList<sinalEsperado>{{"carregarFilhosGruposVeiculosOk", {u16v(13), linhasv({}), u32v(0), u32v(0)}}}; },
                 {}, {}});
    c.push_back({"390 com o valor", [](ambiente&) { return ack(390, 14, P::bloco({P::u32(0, 1)})); }, {0},
                 [] { return QList<sinalEsperado>{}; }, {}, {}});
    // An empty block is a refusal: the result is 1 and a box is shown as well. With the parameter
    // present, as in the row above, the result is 0 and nothing is displayed.
    c.push_back({"390 vazio: a caixa, depois o pop-up", [](ambiente&) { return ack(390, 14, P::bloco({})); }, {1},
                 [] { return QList<sinalEsperado>{}; }, {}, {QStringLiteral("Associar Veiculos com o Grupo")}});
    c.push_back({"403 vazio", [](ambiente&) { return ack(403, 14, P::bloco({})); }, {1},
                 [] { return QList<sinalEsperado>{}; }, {}, {QStringLiteral("Associar Grupos de Veiculos com o Login")}});
    // The value sent is 0, and the reply still succeeds. What decides is that the parameter is
    // there, not what it holds.
    c.push_back({"403 com o valor", [](ambiente&) { return ack(403, 14, P::bloco({P::u32(0, 0)})); }, {0},
                 [] { return QList<sinalEsperado>{}; }, {}, {}});
    c.push_back({"393 com 2", [](ambiente&) { return ack(393, 15, P::bloco({P::u32(0, 2)})); }, {0},
                 [] { return QList<sinalEsperado>{{"checkloginsOk", {u32v(2)}}}; }, {}, {}});

    // ---- drivers ----
    c.push_back({"178 separa em $|$",
                 [](ambiente&) {
                     // The separator is the three characters $|$, so "A$|$$|$B" splits into "A",
                     // an empty text and "B". The empty part is kept, or the later entries would
                     // move up by one.
                     return ack(178, 16, P::bloco({P::latin1(0, QStringLiteral("A$|$$|$B")), P::latin1(1, QStringLiteral("X"))}));
                 },
                 {0},
                 [] {
                     return QList<sinalEsperado>{
                         {"getFiltrosMotoristaOk", {u16v(16), QVariant(QStringList{"A", "", "B"}), QVariant(QStringList{"X"})}}};
                 },
                 {}, {}});
    // With one of the two texts missing, the signal is still emitted, with both lists empty,
    // although the reply counts as failed. The text that did arrive is not passed on.
    c.push_back({"178 curto emite listas vazias e falha",
                 [](ambiente&) { return ack(178, 16, P::bloco({P::latin1(0, QStringLiteral("A"))})); }, {1},
                 [] {
                     return QList<sinalEsperado>{{"getFiltrosMotoristaOk", {u16v(16), QVariant(QStringList()), QVariant(QStringList())}}};
                 },
                 {}, {}});
    c.push_back({"317 registro so com 0 e 1 tem 0 nas colunas 7 a 9",
                 [](ambiente&) {
                     // A full record has 13 parameters, with numbers at 7 and 8, a byte at 9 and
                     // texts in the other places after the id. The next record stops at position 1
                     // to show what fills the rest.
                     QList<parametroTeste> completo{P::u32(0, 1)};
                     for (int i = 1; i <= 6; ++i)
                         completo << P::latin1(i, QStringLiteral("m%1").arg(i));
                     completo << P::u32(7, 70) << P::u32(8, 80) << P::u8(9, 1);
                     for (int i = 10; i <= 12; ++i)
                         completo << P::latin1(i, QStringLiteral("m%1").arg(i));
                     return ack(317, 17, blocoArrays({P::array({P::bloco(completo),
                                                               P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("Z\u00e9"))})})}));
                 },
                 {0},
                 [] {
                     // Missing texts are empty and missing numbers read "0". The table is then
                     // checked through the connection made in preparar(), which passes this list
                     // to the client state: column 8 lands in motologin and column 7 in
                     // motoclioid, so the row ends in "80|70".
                     return QList<sinalEsperado>{
                         {"getMotoristasOk",
                          {u16v(17), linhasv({{"1", "m1", "m2", "m3", "m4", "m5", "m6", "70", "80", "1", "m10", "m11", "m12"},
                                              {"2", QStringLiteral("Z\u00e9"), "", "", "", "", "", "0", "0", "0", "", "", ""}})}}};
                 },
                 {{QStringLiteral("SELECT motoid c0, motnome c1, motogenerico c2, tipodoc c3, numdoc c4, motologin c5, "
                                  "motoclioid c6 FROM motorista ORDER BY motoid"),
                   {"1|m1|1|m11|m12|80|70", QStringLiteral("2|Z\u00e9|0|||0|0")}}},
                 {}});
    c.push_back({"440",
                 [](ambiente&) {
                     return ack(440, 18, blocoArrays({P::array({P::bloco({P::u32(0, 1), P::u32(1, 2)}), P::bloco({P::u32(0, 3)})})}));
                 },
                 {0}, [] { return QList<sinalEsperado>{{"getDadosMotoristasOk", {u16v(18), linhasv({{"1", "2"}, {"3", "0"}})}}}; },
                 {}, {}});
    c.push_back({"441", [](ambiente&) { return ack(441, 19, P::bloco({P::u32(0, 5), P::u32(1, 6)})); }, {0},
                 [] { return QList<sinalEsperado>{{"setGrupoMotoristaOk", {u16v(19), u32v(5), u32v(6)}}}; }, {}, {}});
    // One parameter short: the reply fails and, unlike reply 178, emits nothing.
    c.push_back({"441 curto", [](ambiente&) { return ack(441, 19, P::bloco({P::u32(0, 5)})); }, {1},
                 [] { return QList<sinalEsperado>{}; }, {}, {}});
    c.push_back({"316 ticket por ultimo",
                 [](ambiente&) {
                     // This signal has its ticket after the list, the other way round from most
                     // signals here. The second record has no id and no number, and both read "0".
                     return ack(316, 20, blocoArrays({P::array({P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Ana")),
                                                                          P::latin1(2, QStringLiteral("x")), P::u32(3, 1)}),
                                                                P::bloco({P::latin1(1, QStringLiteral("Bia"))})})}));
                 },
                 {0},
                 [] {
                     return QList<sinalEsperado>{
                         {"getListaMotoristasOk", {linhasv({{"1", "Ana", "x", "1"}, {"0", "Bia", "", "0"}}), u16v(20)}}};
                 },
                 {}, {}});
    c.push_back({"315 sem foto", [](ambiente&) { return ack(315, 0, P::bloco(detalheMotorista(0))); }, {0},
                 [] { return QList<sinalEsperado>{{"getDetalheMotoristaOk", argumentosDetalhe(QPixmap())}}; }, {}, {}});
    // Without position 17 the reply is still complete enough to be announced. The date is then an
    // empty text, and the other arguments are the same as before.
    c.push_back({"315 com 17 parametros: data vazia",
                 [](ambiente&) { return ack(315, 0, P::bloco(detalheMotorista(0, false))); }, {0},
                 [] { return QList<sinalEsperado>{{"getDetalheMotoristaOk", argumentosDetalhe(QPixmap(), QString())}}; }, {}, {}});
    c.push_back({"315 com JPEG: os 19 argumentos em ordem",
                 [](ambiente&) {
                     // The photo follows the block as raw bytes, outside any parameter, and its
                     // length is known from position 14 alone. The announced size is therefore
                     // taken from the encoded picture itself.
                     const QByteArray foto = imagem(3, 2, 0xff336699, "JPEG");
                     return ack(315, 0, P::bloco(detalheMotorista(quint32(foto.size()))) + foto);
                 },
                 {0},
                 [] {
                     // JPEG is lossy, so the colour asked for may not be the colour that comes
                     // back. The expected picture is made by encoding and decoding the same way,
                     // not by filling an image with 0xff336699.
                     const QImage img = QImage::fromData(imagem(3, 2, 0xff336699, "JPEG"), "JPEG");
                     return QList<sinalEsperado>{{"getDetalheMotoristaOk", argumentosDetalhe(QPixmap::fromImage(img))}};
                 },
                 {}, {}});
    // The photo is read as JPEG only: a PNG is refused like bytes that are no picture.
    c.push_back({"315 com PNG: a caixa, e o quadro seguinte e lido",
                 [](ambiente&) {
                     const QByteArray foto = imagem(3, 2, 0xff336699, "PNG");
                     // The refused photo must still be taken off the stream. The result of the
                     // first frame is 0, the driver detail is not announced, and the reply after
                     // it is read normally.
                     return ack(315, 0, P::bloco(detalheMotorista(quint32(foto.size()))) + foto) + kGenerico;
                 },
                 {0, 0}, [] { return QList<sinalEsperado>{{"comandoAceito", {u16v(2), u16v(77)}}}; }, {},
                 {QStringLiteral("Imagem Motorista")}});
    // Five bytes are announced and five are sent, so the size is right and the content alone is
    // wrong. The outcome is that of the PNG case.
    c.push_back({"315 com bytes que nao sao imagem: a caixa, e o quadro seguinte e lido",
                 [](ambiente&) { return ack(315, 0, P::bloco(detalheMotorista(5)) + QByteArray("abcde")) + kGenerico; }, {0, 0},
                 [] { return QList<sinalEsperado>{{"comandoAceito", {u16v(2), u16v(77)}}}; }, {},
                 {QStringLiteral("Imagem Motorista")}});
    // The byte at position 1 decides whether the driver is announced before the general
    // acceptance. The id comes before the ticket in the first signal, the reverse of the second
    // one.
    c.push_back({"314 anunciado", [](ambiente&) { return ack(314, 21, P::bloco({P::u32(0, 77), P::u8(1, 1)})); }, {0},
                 [] {
                     return QList<sinalEsperado>{{"inserirAtualizarMotoristaOk", {u32v(77), u16v(21)}},
                                                 {"comandoAceito", {u16v(314), u16v(21)}}};
                 },
                 {}, {}});
    c.push_back({"314 com 0 so aceita", [](ambiente&) { return ack(314, 21, P::bloco({P::u32(0, 77), P::u8(1, 0)})); }, {0},
                 [] { return QList<sinalEsperado>{{"comandoAceito", {u16v(314), u16v(21)}}}; }, {}, {}});
    c.push_back({"206 filiais",
                 [](ambiente& a) {
                     // Branch 9 must be gone after the list is stored. The second record has no
                     // client number and takes over the 3 of the record before it, which gives
                     // "2|Sul|3".
                     a.conf.insFilial(9, QStringLiteral("velha"), 1);
                     return ack(206, 22, blocoArrays({P::array({P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Sede")), P::u32(2, 3)}),
                                                                P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("Sul"))})})}));
                 },
                 {0}, [] { return QList<sinalEsperado>{{"comandoAceito", {u16v(206), u16v(22)}}}; },
                 {{QStringLiteral("SELECT filioid c0, filinome c1, filiclioid c2 FROM filial ORDER BY 1"), {"1|Sede|3", "2|Sul|3"}}},
                 {}});
    c.push_back({"207 refaz grupoMotorista, excluido como veio",
                 [](ambiente& a) {
                     // The old group is removed before the list is stored. The value 7 for the
                     // excluded mark checks that the number is written as received and not reduced
                     // to 0 or 1.
                     a.conf.insGrupoMotorista(9, QStringLiteral("velho"), 1, 0);
                     return ack(207, 23, blocoArrays({P::array({P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Noite")),
                                                                          P::u32(2, 3), P::u32(3, 7)})})}));
                 },
                 {0},
                 [] {
                     return QList<sinalEsperado>{{"comandoAceito", {u16v(207), u16v(23)}}, {"grupoMotoristaOk", {u16v(207), u16v(23)}}};
                 },
                 {{QStringLiteral("SELECT mogroid c0, mogrnome c1, mogrclioid c2, mogrexcluido c3 FROM grupoMotorista"), {"1|Noite|3|7"}}},
                 {}});
    c.push_back({"217", [](ambiente&) { return ack(217, 24, P::bloco({P::latin1(0, QStringLiteral("Z\u00e9"))})); }, {0},
                 [] { return QList<sinalEsperado>{{"getMotoristaOk", {u16v(24), sv(QStringLiteral("Z\u00e9"))}}}; }, {}, {}});
    c.push_back({"222 sem arrays", [](ambiente&) { return ack(222, 25, P::bloco({})); }, {0},
                 [] {
                     // With no drivers the five lists are empty, the character is 'N' and the date
                     // is an empty text. The signal is still emitted, so a listener can clear what
                     // it shows.
                     return QList<sinalEsperado>{{"getMotoristasEmbarcadosOk",
                                                  {u16v(25), idsv({}), QVariant(QStringList()), idsv({}), QVariant(QStringList()),
                                                   QVariant(QStringList()), cv('N'), sv(QString())}}};
                 },
                 {}, {}});
    c.push_back({"222 segundo array so traz motoristas",
                 [](ambiente&) {
                     // Each text carries the number of its driver behind a letter for its column:
                     // n1, c1 and g1 belong to driver 1. A value placed under the wrong driver or
                     // in the wrong list is then visible.
                     const auto motorista = [](quint32 id, quint32 login, const char* s) {
                         return P::bloco({P::u32(0, id), P::u32(1, login), P::latin1(2, QStringLiteral("n%1").arg(s)),
                                          P::latin1(3, QStringLiteral("c%1").arg(s)), P::latin1(4, QStringLiteral("g%1").arg(s))});
                     };
                     // The first array opens with a record of another shape, a character and a
                     // date, before its drivers. The second array has no such record, so its first
                     // entry is already driver 2 and must not be taken for a header.
                     return ack(222, 25, blocoArrays({P::array({P::bloco({P::u8(0, 'E'), P::latin1(1, QStringLiteral("01/02/2024"))}),
                                                                motorista(1, 11, "1")}),
                                                      P::array({motorista(2, 22, "2"), motorista(3, 33, "3")})}));
                 },
                 {0},
                 [] {
                     // The drivers of both arrays are joined, in order, into parallel lists: index
                     // 1 of each list belongs to driver 2.
                     return QList<sinalEsperado>{{"getMotoristasEmbarcadosOk",
                                                  {u16v(25), idsv({1, 2, 3}), QVariant(QStringList{"n1", "n2", "n3"}),
                                                   idsv({11, 22, 33}), QVariant(QStringList{"c1", "c2", "c3"}),
                                                   QVariant(QStringList{"g1", "g2", "g3"}), cv('E'), sv(QStringLiteral("01/02/2024"))}}};
                 },
                 {}, {}});
    c.push_back({"180 e 181",
                 [](ambiente&) { return ack(180, 26, P::bloco({P::u32(0, 3)})) + ack(181, 27, P::bloco({P::u32(0, 4)})); }, {0, 0},
                 [] {
                     // Both codes report through the same signal, and its first argument is what
                     // tells them apart.
                     return QList<sinalEsperado>{{"comandoAceitoEmbarqueMotoristaMultiplo", {u16v(180), u16v(26), u32v(3)}},
                                                 {"comandoAceitoEmbarqueMotoristaMultiplo", {u16v(181), u16v(27), u32v(4)}}};
                 },
                 {}, {}});

    // ---- terminal passwords ----
    const QString longa = QString(40, QLatin1Char('k'));
    c.push_back({"146 senha offline longa", [](ambiente&) { return ack(146, 28, P::bloco({P::latin1(0, QString(600, QLatin1Char('o')))})); },
                 {0}, [] { return QList<sinalEsperado>{{"senhaOfflineOk", {u16v(28), sv(QString(600, QLatin1Char('o')))}}}; }, {}, {}});
    // The result for this code is -1, whereas the empty reply 432 gives 1. The table keeps the two
    // values distinct, so a change in either is noticed.
    c.push_back({"146 sem parametro", [](ambiente&) { return ack(146, 28, P::bloco({})); }, {-1},
                 [] { return QList<sinalEsperado>{}; }, {}, {}});
    c.push_back({"200 contra-senha de mais de 31 bytes chega inteira",
                 [=](ambiente&) { return ack(200, 29, P::bloco({P::latin1(0, longa)})); }, {0},
                 [=] { return QList<sinalEsperado>{{"contraSenhaOk", {u16v(29), sv(longa)}}}; }, {}, {}});
    c.push_back({"370", [](ambiente&) { return ack(370, 30, P::bloco({P::latin1(0, QStringLiteral("T1"))})); }, {0},
                 [] { return QList<sinalEsperado>{{"gerarContraSenhaTOVLINOk", {u16v(30), sv(QStringLiteral("T1"))}}}; }, {}, {}});
    c.push_back({"432", [](ambiente&) { return ack(432, 31, P::bloco({P::latin1(0, QStringLiteral("V1"))})); }, {0},
                 [] { return QList<sinalEsperado>{{"gerarContraSenhaVNP830Ok", {u16v(31), sv(QStringLiteral("V1"))}}}; }, {}, {}});
    c.push_back({"432 vazio", [](ambiente&) { return ack(432, 31, P::bloco({})); }, {1},
                 [] { return QList<sinalEsperado>{}; }, {}, {}});
    c.push_back({"201",
                 [](ambiente&) {
                     // The coordinates, -23.5 and -46.625, are exact in binary, so they pass
                     // through the frame and the text comparison without rounding.
                     return ack(201, 32, P::bloco({P::real(0, -23.5), P::real(1, -46.625), P::u8(2, 15), P::latin1(3, QStringLiteral("12:34")),
                                                   P::u8(4, 1), P::u8(5, 0), P::u8(6, 7)}));
                 },
                 {0},
                 [] {
                     return QList<sinalEsperado>{{"decodificaSenhaOk", {u16v(32), dv(-23.5), dv(-46.625), u8v(15), sv(QStringLiteral("12:34")),
                                                                        u8v(1), u8v(0), u8v(7)}}};
                 },
                 {}, {}});
    c.push_back({"360 com os bytes alargados",
                 [](ambiente&) {
                     // The two bytes are above 127. The signal carries them as 32-bit numbers, and
                     // they must arrive as 200 and 255, not as the result of extending a sign. The
                     // ticket is 32 bits wide here as well.
                     return ack(360, 33, P::bloco({P::latin1(0, QStringLiteral("CS")), P::u8(1, 200), P::latin1(2, QStringLiteral("10:00")),
                                                   P::real(3, 1.5), P::real(4, 2.5), P::u8(5, 255)}));
                 },
                 {0},
                 [] {
                     return QList<sinalEsperado>{{"decodificaSenhaPRV8Ok", {u32v(33), sv(QStringLiteral("CS")), u32v(200),
                                                                            sv(QStringLiteral("10:00")), dv(1.5), dv(2.5), u32v(255)}}};
                 },
                 {}, {}});
    const auto decodificada = [](quint16 codigo, int quantidade) {
        QList<parametroTeste> ps{P::u8(0, 9), P::latin1(1, QStringLiteral("08:15")), P::real(2, -1.25), P::real(3, 2.75), P::u8(4, 1)};
        const qint32 valores[] = {1, 0, 0, 0, 0, 0, 0, 1, -1, 2, 3, 4, 5};
        // Positions 5 to 12 are the eight inputs and 13 to 17 the five further values, which makes
        // 18 parameters. The array has 13 entries, so quantidade may not go beyond 18.
        for (int i = 5; i < quantidade; ++i)
            ps << P::i32(i, valores[i - 5]);
        return ack(codigo, 34, P::bloco(ps));
    };
    const auto decodificadaEsperada = [](const char* sinal) {
        // The signal has a different order from the frame: the two groups of numbers come as
        // vectors, and the byte from position 4 moves to the end. The first and last inputs are 1,
        // which exposes a reversed vector only together with the second group, -1 to 5.
        return QList<sinalEsperado>{{sinal, {u16v(34), u8v(9), sv(QStringLiteral("08:15")), dv(-1.25), dv(2.75),
                                             vetorv({1, 0, 0, 0, 0, 0, 0, 1}), vetorv({-1, 2, 3, 4, 5}), u8v(1)}}};
    };
    // With 17 parameters the last value is missing. No partly filled vector is announced: the
    // reply fails without a signal.
    c.push_back({"369 com 17 parametros falha", [=](ambiente&) { return decodificada(369, 17); }, {1},
                 [] { return QList<sinalEsperado>{}; }, {}, {}});
    c.push_back({"369", [=](ambiente&) { return decodificada(369, 18); }, {0},
                 [=] { return decodificadaEsperada("decodificaSenhaTOVLINOk"); }, {}, {}});
    c.push_back({"431 entradas em ordem", [=](ambiente&) { return decodificada(431, 18); }, {0},
                 [=] { return decodificadaEsperada("decodificaSenhaVNP830Ok"); }, {}, {}});
    c.push_back({"319",
                 [](ambiente&) {
                     // A record pairs an id with its password, and the signal splits them into two
                     // lists of the same length. Equal indexes must go on meaning the same driver.
                     return ack(319, 35, blocoArrays({P::array({P::bloco({P::u32(0, 11), P::u32(1, 1234)}),
                                                                P::bloco({P::u32(0, 12), P::u32(1, 5678)})})}));
                 },
                 {0}, [] { return QList<sinalEsperado>{{"getSenhaMotoristaPadraoOk", {u16v(35), idsv({11, 12}), idsv({1234, 5678})}}}; },
                 {}, {}});
    c.push_back({"319 sem arrays", [](ambiente&) { return ack(319, 35, P::bloco({})); }, {0},
                 [] { return QList<sinalEsperado>{{"getSenhaMotoristaPadraoOk", {u16v(35), idsv({}), idsv({})}}}; }, {}, {}});

    // ---- driving time ----
    c.push_back({"362 tipos de macro",
                 [](ambiente&) {
                     // The ids of the macro types travel as text in this reply, unlike those of
                     // most other lists. They reach the table as 3 and 4.
                     return ack(362, 36, blocoArrays({P::array({P::bloco({P::latin1(0, QStringLiteral("3")), P::latin1(1, QStringLiteral("Jornada"))}),
                                                                P::bloco({P::latin1(0, QStringLiteral("4")), P::latin1(1, QStringLiteral("Espera"))})})}));
                 },
                 {0}, [] { return QList<sinalEsperado>{{"getTiposTempoDirecaoOk", {u16v(36)}}}; },
                 {{QStringLiteral("SELECT tmttoid c0, tmttdescricao c1 FROM tipo_macro_tempo_direcao ORDER BY 1"), {"3|Jornada", "4|Espera"}}},
                 {}});
    c.push_back({"366 349 418 445 436 e um generico num so envio",
                 [](ambiente&) {
                     // Six frames leave in a single write, five of them with no data after the
                     // header. A handler that tried to read a parameter block would eat into the
                     // next frame, and the results and signals after it would go wrong.
                     return ack(366, 40, QByteArray()) + ack(349, 41, QByteArray()) + ack(418, 42, QByteArray()) +
                            ack(445, 43, QByteArray()) + ack(436, 44, QByteArray()) + kGenerico;
                 },
                 {0, 0, 0, 0, 0, 0},
                 [] {
                     return QList<sinalEsperado>{{"inserirAtualizarRotinaAgendadaOK", {u16v(40)}}, {"insereAtualizaGrupoFeriadoOK", {u16v(41)}},
                                                 {"inserirAtualizarRegraTempoDirecaoOK", {u16v(42)}}, {"insertGrupoRegraOk", {u16v(43)}},
                                                 {"atualizarRegraTempoDirecaoOK", {u16v(44)}}, {"comandoAceito", {u16v(2), u16v(77)}}};
                 },
                 {}, {}});
    c.push_back({"367 com 98 parametros descarta o ultimo e guarda o -1 do domingo",
                 [](ambiente&) {
                     // The first byte of a block is its number of parameters. The record is made
                     // with 97, and that count is then raised to 98.
                     QByteArray r = registroRotina(97);
                     // Position 97 on top: one more parameter in the block.
                     r[0] = char(98);
                     // The extra parameter is made as a block of its own and loses its count byte,
                     // so just the parameter is appended. The expected record is the same as for
                     // 97 parameters.
                     r += P::bloco({P::u8(97, 9)}).mid(1);
                     return ack(367, 45, blocoArrays({P::array({r})}));
                 },
                 {0}, [] { return QList<sinalEsperado>{{"getRotinasAgendadasOK", {u16v(45), QVariant::fromValue(QList<stRotinaAgendada>{rotinaEsperada()})}}}; },
                 {}, {}});
    c.push_back({"350 datas dd/MM/yyyy e numeros mantidos",
                 [](ambiente&) {
                     // The first record has one parameter more than is used, which must be
                     // dropped. The second brings just a status and a date in ISO form, which does
                     // not fit dd/MM/yyyy and so counts as unreadable.
                     return ack(350, 46, blocoArrays({P::array({
                         P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("rel.pdf")), P::u32(2, 5), P::u8(3, 'G'),
                                   P::latin1(4, QStringLiteral("31/12/2023")), P::latin1(5, QStringLiteral("01/01/2024")),
                                   P::latin1(6, QStringLiteral("02/01/2024")), P::latin1(7, QStringLiteral("https://x/rel.pdf")),
                                   P::latin1(8, QStringLiteral("descartado"))}),
                         P::bloco({P::u8(3, 'E'), P::latin1(4, QStringLiteral("2023-12-31"))}),
                     })}));
                 },
                 {0},
                 [] {
                     stRelatoriosGerados a;
                     a.tdroid = 1;
                     a.arquivo = QStringLiteral("rel.pdf");
                     a.grupoMotoristas = 5;
                     a.status = 'G';
                     a.inicioPeriodo = QDate(2023, 12, 31);
                     a.fimPeriodo = QDate(2024, 1, 1);
                     a.dataProcessamento = QDate(2024, 1, 2);
                     a.link = QStringLiteral("https://x/rel.pdf");
                     // The second report inherits the id 1 and the driver group 5 from the first,
                     // since its record lacks both. Its file name and link are blank, and its
                     // three dates are invalid, not copies of the first record's.
                     stRelatoriosGerados b;
                     b.tdroid = 1;
                     b.grupoMotoristas = 5;
                     b.status = 'E';
                     return QList<sinalEsperado>{{"getRelatoriosTDgeradosOK", {u16v(46), QVariant::fromValue(QList<stRelatoriosGerados>{a, b})}}};
                 },
                 {}, {}});
    c.push_back({"348 sem registros esvazia e emite",
                 [](ambiente& a) {
                     // The cached holiday must go even though the reply has no records, and the
                     // signal is still emitted.
                     a.conf.insFeriado(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("velho"), QStringLiteral("2023-01-01"));
                     return ack(348, 47, P::bloco({}));
                 },
                 {0}, [] { return QList<sinalEsperado>{{"getFeriadosOk", {u16v(47)}}}; },
                 {{QStringLiteral("SELECT feroid c0 FROM feriado"), {}}}, {}});
    c.push_back({"348 feriados",
                 [](ambiente&) {
                     // The id is negative to check that it is read and stored as a signed number.
                     // The date is stored as the text that was sent.
                     return ack(348, 47, blocoArrays({P::array({P::bloco({P::i32(0, -3), P::latin1(1, QStringLiteral("Natal")), P::i32(2, 2),
                                                                          P::latin1(3, QStringLiteral("2024-12-25"))})})}));
                 },
                 {0}, [] { return QList<sinalEsperado>{{"getFeriadosOk", {u16v(47)}}}; },
                 {{QStringLiteral("SELECT feroid c0, ferfegoid c1, fernome c2, ferdt_feriado c3 FROM feriado"), {"-3|2|Natal|2024-12-25"}}},
                 {}});
    c.push_back({"347 tabelas de feriados",
                 [](ambiente&) {
                     return ack(347, 48, blocoArrays({P::array({P::bloco({P::i32(0, 2), P::latin1(1, QStringLiteral("Nacionais"))})})}));
                 },
                 {0}, [] { return QList<sinalEsperado>{{"getGrupoFeriadosOk", {u16v(48)}}}; },
                 {{QStringLiteral("SELECT fegoid c0, fegdescricao c1 FROM feriado_grupo"), {"2|Nacionais"}}}, {}});
    c.push_back({"420 registro sem a posicao 5 guarda o valor anterior",
                 [](ambiente&) {
                     // The second record has no position 5. Since the bases are 100 and 200, a
                     // kept value reads 105, and a shifted reading would give 206.
                     return ack(420, 49, blocoArrays({P::array({registroRegra(1, QStringLiteral("R1"), 100, 17),
                                                                registroRegra(2, QStringLiteral("R2"), 200, 17, {5})})}));
                 },
                 {0},
                 [] {
                     const auto r1 = regra(1, QStringLiteral("R1"), {102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 113, 114, 115, 116, 117}, 1);
                     // The fourth number, 105, comes from the first rule; the others are the
                     // record's own. The handler carries this value from one record to the next,
                     // so the order of the records matters.
                     const auto r2 = regra(2, QStringLiteral("R2"), {202, 203, 204, 105, 206, 207, 208, 209, 210, 212, 213, 214, 215, 216, 217}, 1);
                     return QList<sinalEsperado>{{"getRegrasTempoDirecaoOk", {u16v(49), QVariant::fromValue(QList<stTempoDirecaoRegra>{r1, r2})}}};
                 },
                 {}, {}});
    c.push_back({"442 deixa trocaTurno e motoristasVinculados em 0",
                 [](ambiente&) { return ack(442, 50, blocoArrays({P::array({registroRegra(3, QStringLiteral("R3"), 300, 15)})})); }, {0},
                 [] {
                     // This reply ends at position 15, and there position 15 is hrExPermTbt, not
                     // trocaTurno as in reply 420. The two members in between are therefore
                     // expected as 0 and the last one as 315.
                     const auto r = regra(3, QStringLiteral("R3"), {302, 303, 304, 305, 306, 307, 308, 309, 310, 312, 313, 314, 0, 0, 315}, 1);
                     return QList<sinalEsperado>{{"getRegrasTDOk", {u16v(50), QVariant::fromValue(QList<stTempoDirecaoRegra>{r})}}};
                 },
                 {}, {}});
    const auto justificativas = [](quint16 codigo) {
        // The second record has no id. It must come out as 0, not as the 4 of the record before
        // it, in contrast with the replies that keep earlier values.
        return ack(codigo, 51, blocoArrays({P::array({P::bloco({P::i32(0, 4), P::latin1(1, QStringLiteral("F\u00e9rias"))}),
                                                      P::bloco({P::latin1(1, QStringLiteral("Outra"))})})}));
    };
    const auto listaJustificativas = [] {
        stJustificativa a{4, QStringLiteral("F\u00e9rias")};
        stJustificativa b{0, QStringLiteral("Outra")};
        return QVariant::fromValue(QList<stJustificativa>{a, b});
    };
    c.push_back({"425", [=](ambiente&) { return justificativas(425); }, {0},
                 [=] {
                     // Code 425 is followed by the general acceptance, and code 433, with the same
                     // records, is not.
                     return QList<sinalEsperado>{{"getJustificativaTempoDirecaoOk", {u16v(51), listaJustificativas()}},
                                                 {"comandoAceito", {u16v(425), u16v(51)}}};
                 },
                 {}, {}});
    c.push_back({"433", [=](ambiente&) { return justificativas(433); }, {0},
                 [=] { return QList<sinalEsperado>{{"getJustificativasAusenciaOk", {u16v(51), listaJustificativas()}}}; }, {}, {}});
    c.push_back({"428 le 2024-02-29 23:59:59",
                 [](ambiente&) {
                     // The first date is a leap day one second before midnight, which checks both
                     // the calendar and the time. The second has another format and cannot be
                     // read.
                     return ack(428, 52, blocoArrays({P::array({P::bloco({P::i32(0, 1), P::i32(1, 2), P::latin1(2, QStringLiteral("Refei\u00e7\u00e3o")),
                                                                          P::i32(3, 7), P::latin1(4, QStringLiteral("2024-02-29 23:59:59")),
                                                                          P::i32(5, -5), P::i32(6, 3)}),
                                                                P::bloco({P::latin1(4, QStringLiteral("29/02/2024"))})})}));
                 },
                 {0},
                 [] {
                     stMacroAjustes a;
                     a.origem = 1;
                     a.idMacro = 2;
                     a.texto = QStringLiteral("Refei\u00e7\u00e3o");
                     a.tipo = 7;
                     a.dataMacro = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59));
                     a.valor = -5;
                     a.justificativa = 3;
                     // The second record yields a structure equal to a fresh one: nothing is taken
                     // over from the first, and the unreadable date stays invalid.
                     return QList<sinalEsperado>{{"getMacrosAjusteOk", {u16v(52), QVariant::fromValue(QList<stMacroAjustes>{a, stMacroAjustes()})}},
                                                 {"comandoAceito", {u16v(428), u16v(52)}}};
                 },
                 {}, {}});
    c.push_back({"435 datas guardadas entre registros",
                 [](ambiente&) {
                     return ack(435, 53, blocoArrays({P::array({P::bloco({P::i32(0, 1), P::latin1(1, QStringLiteral("Atestado")),
                                                                          P::latin1(2, QStringLiteral("2024-03-01")),
                                                                          P::latin1(3, QStringLiteral("2024-03-05"))}),
                                                                P::bloco({P::latin1(1, QStringLiteral("Folga"))})})}));
                 },
                 {0},
                 [] {
                     stAusencia a{1, QStringLiteral("Atestado"), QDate(2024, 3, 1), QDate(2024, 3, 5)};
                     // The id falls back to 0 while both dates are those of the previous record.
                     // The two kinds of missing field behave differently within the same reply.
                     stAusencia b{0, QStringLiteral("Folga"), QDate(2024, 3, 1), QDate(2024, 3, 5)};
                     return QList<sinalEsperado>{{"getAusenciaOk", {u16v(53), QVariant::fromValue(QList<stAusencia>{a, b})}}};
                 },
                 {}, {}});

    // ---- spoken route sheets ----
    const QString acao = QStringLiteral("A\u00e7\u00e3o");
    c.push_back({"394 nome acentuado chega inteiro",
                 [=](ambiente&) {
                     // The second id is negative and must be kept as a key with its sign. The
                     // signal for this reply has no ticket argument.
                     return ack(394, 60, blocoArrays({P::array({P::bloco({P::i32(0, 5), P::utf8(1, acao)}),
                                                                P::bloco({P::i32(0, -2), P::utf8(1, QStringLiteral("Outro"))})})}));
                 },
                 {0},
                 [=] {
                     MapIntStr m;
                     m.insert(5, acao);
                     m.insert(-2, QStringLiteral("Outro"));
                     return QList<sinalEsperado>{{"getRotogramasOk", {QVariant::fromValue(m)}}};
                 },
                 {}, {}});
    c.push_back({"399 C nos dois mapas, X em nenhum, texto Latin-1",
                 [=](ambiente&) {
                     // The letter decides the map: 'R' goes to the first one, 'r' to the second,
                     // 'C' to both, and 'X' to neither, without making the reply fail. The
                     // comparison is therefore sensitive to case.
                     return ack(399, 61, blocoArrays({P::array({P::bloco({P::i32(0, 1), P::u8(1, 'R'), P::utf8(2, acao)}),
                                                                P::bloco({P::i32(0, 2), P::u8(1, 'r'), P::latin1(2, QStringLiteral("sai"))}),
                                                                P::bloco({P::i32(0, 3), P::u8(1, 'C'), P::latin1(2, QStringLiteral("ambos"))}),
                                                                P::bloco({P::i32(0, 4), P::u8(1, 'X'), P::latin1(2, QStringLiteral("nenhum"))})})}));
                 },
                 {0},
                 [=] {
                     MapIntStr entrada, saida;
                     // The text was sent in UTF-8 but is read byte by byte, so each accented
                     // letter is expected as two characters.
                     entrada.insert(1, latin1DeUtf8(acao));
                     entrada.insert(3, QStringLiteral("ambos"));
                     saida.insert(2, QStringLiteral("sai"));
                     saida.insert(3, QStringLiteral("ambos"));
                     return QList<sinalEsperado>{{"getMensagensRotogramasOk", {QVariant::fromValue(entrada), QVariant::fromValue(saida)}}};
                 },
                 {}, {}});
    c.push_back({"395 id repetido guarda o grupo posterior",
                 [=](ambiente&) {
                     // Group 7 appears in both arrays. The later one replaces the earlier as a
                     // whole, which gives a dry entry speed of 303 and not 103.
                     return ack(395, 62, blocoArrays({P::array({registroGrupo(7, QStringLiteral("Primeiro"), 100),
                                                                registroGrupo(8, acao, 200)}),
                                                      P::array({registroGrupo(7, QStringLiteral("Segundo"), 300)})}));
                 },
                 {0},
                 [=] {
                     GruposRotograma g;
                     g.insert(7, grupoEsperado(7, QStringLiteral("Segundo"), 300));
                     g.insert(8, grupoEsperado(8, acao, 200));
                     return QList<sinalEsperado>{{"getGruposRotogramaOk", {QVariant::fromValue(g)}}};
                 },
                 {}, {}});
    c.push_back({"378 com dois registros emite uma vez",
                 [=](ambiente&) {
                     // Of the two records only the first is announced; the second is ignored
                     // without a failure.
                     return ack(378, 63, blocoArrays({P::array({registroGrupo(7, acao, 100), registroGrupo(8, QStringLiteral("x"), 200)})}));
                 },
                 {0}, [=] { return QList<sinalEsperado>{{"iuGrupoRotogramaOk", {QVariant::fromValue(grupoEsperado(7, acao, 100))}}}; },
                 {}, {}});
    c.push_back({"379 primeiro registro curto: nada, resultado 0",
                 [](ambiente&) {
                     // The first record has 13 parameters instead of 14. The complete record after
                     // it is not used in its place, so no signal is expected.
                     return ack(379, 64, blocoArrays({P::array({registroGrupo(7, QStringLiteral("curto"), 100, 13),
                                                                registroGrupo(8, QStringLiteral("x"), 200)})}));
                 },
                 {0}, [] { return QList<sinalEsperado>{}; }, {}, {}});
    c.push_back({"397", [=](ambiente&) { return ack(397, 65, P::bloco({P::u32(0, 9), P::utf8(1, acao)})); }, {0},
                 [=] { return QList<sinalEsperado>{{"iuLayoutRotogramaOk", {u32v(9), sv(acao)}}}; }, {}, {}});
    // One parameter is missing and the result is still 0, with no signal. Reply 441, short in the
    // same way, gives 1.
    c.push_back({"397 curto nunca falha", [](ambiente&) { return ack(397, 65, P::bloco({P::u32(0, 9)})); }, {0},
                 [] { return QList<sinalEsperado>{}; }, {}, {}});
    c.push_back({"414 CIRCULAR inteiro",
                 [](ambiente&) {
                     // The wire gives the group, the item, the kind and then the shape. The second
                     // record has no shape, which is normal for a point and gives an empty text.
                     return ack(414, 66, blocoArrays({P::array({P::bloco({P::u32(0, 7), P::u32(1, 70), P::u8(2, 'A'),
                                                                          P::utf8(3, QStringLiteral("CIRCULAR"))}),
                                                                P::bloco({P::u32(0, 8), P::u32(1, 80), P::u8(2, 'P')})})}));
                 },
                 {0},
                 [] {
                     // The members are initialised in the order of the structure, where the item
                     // number comes last. So 70, sent second, is written at the end.
                     RelacaoGrupoPontoArea a{7, 'A', QStringLiteral("CIRCULAR"), 70};
                     RelacaoGrupoPontoArea b{8, 'P', QString(), 80};
                     return QList<sinalEsperado>{{"getPontosAreasRotogramaOk", {QVariant::fromValue(QList<RelacaoGrupoPontoArea>{a, b})}}};
                 },
                 {}, {}});
    c.push_back({"446",
                 [](ambiente&) {
                     return ack(446, 67, blocoArrays({P::array({P::bloco({P::i32(0, 3), P::latin1(1, QStringLiteral("A")),
                                                                          P::latin1(2, QStringLiteral("T\u00edtulo")), P::latin1(3, QStringLiteral("Frase"))}),
                                                                P::bloco({P::latin1(1, QStringLiteral("P"))})})}));
                 },
                 {0},
                 [] {
                     // The second phrase has neither id nor texts after its status: the id becomes
                     // 0 and the texts are blank, with nothing kept from the first.
                     stFrase a{3, QStringLiteral("A"), QStringLiteral("T\u00edtulo"), QStringLiteral("Frase")};
                     stFrase b{0, QStringLiteral("P"), QString(), QString()};
                     return QList<sinalEsperado>{{"getFraseOk", {u16v(67), QVariant::fromValue(QList<stFrase>{a, b})}},
                                                 {"comandoAceito", {u16v(446), u16v(67)}}};
                 },
                 {}, {}});
    c.push_back({"452 tipo em Latin-1",
                 [](ambiente&) {
                     QList<parametroTeste> ps{P::u32(0, 5), P::latin1(1, QStringLiteral("E\u00e9")), P::u32(2, 2), P::real(3, 45.5)};
                     // Positions 4 to 8 hold ten times their number, so the two speeds, the wait,
                     // the audio and the value are expected as 40, 50, 60, 70 and 80.
                     for (int i = 4; i <= 8; ++i)
                         ps << P::u32(i, quint32(10 * i));
                     ps << P::u8(9, 1) << P::real(10, 1.5) << P::real(11, 2.5) << P::real(12, 3.5) << P::real(13, 4.5);
                     return ack(452, 68, blocoArrays({P::array({P::bloco(ps)})}));
                 },
                 {0},
                 [] {
                     areaSeta s;
                     s.id = 5;
                     s.tipo = QStringLiteral("E\u00e9");
                     s.numero = 2;
                     s.angulo = 45.5;
                     s.velocidadeSeco = 40;
                     s.velocidadeChuva = 50;
                     s.espera = 60;
                     s.audio = 70;
                     s.valor = 80;
                     s.flag = 1;
                     s.valor1 = 1.5;
                     s.valor2 = 2.5;
                     s.valor3 = 3.5;
                     s.valor4 = 4.5;
                     return QList<sinalEsperado>{{"getAreaSetasOK", {QVariant::fromValue(QList<areaSeta>{s})}}};
                 },
                 {}, {}});
    // An empty reply is announced as an empty list, so a listener is told that there are no arrows
    // instead of hearing nothing.
    c.push_back({"452 sem arrays", [](ambiente&) { return ack(452, 68, P::bloco({})); }, {0},
                 [] { return QList<sinalEsperado>{{"getAreaSetasOK", {QVariant::fromValue(QList<areaSeta>())}}}; }, {}, {}});
    c.push_back({"454",
                 [=](ambiente&) {
                     return ack(454, 69, blocoArrays({P::array({P::bloco({P::u32(0, 3), P::utf8(1, acao), P::utf8(2, QStringLiteral("b")),
                                                                          P::u32(3, 1), P::u32(4, 2), P::u32(5, 3), P::u32(6, 4)})})}));
                 },
                 {0},
                 [=] {
                     // The id at position 0 becomes the key and is not part of the structure,
                     // which holds the two texts and the four numbers.
                     QMap<uint32_t, rotogramaEmbarque> m;
                     m.insert(3, rotogramaEmbarque{acao, QStringLiteral("b"), 1, 2, 3, 4});
                     return QList<sinalEsperado>{{"getRotogramaEmbarqueOk", {QVariant::fromValue(m)}}};
                 },
                 {}, {}});
    c.push_back({"455",
                 [](ambiente&) {
                     return ack(455, 70, P::bloco({P::u32(0, 7), P::latin1(1, QStringLiteral("chave")),
                                                   P::latin1(2, QStringLiteral("https://setas.exemplo/x"))}));
                 },
                 {0},
                 [] {
                     return QList<sinalEsperado>{{"autenticacaoAreaSetasOk", {u16v(70), u32v(7), sv(QStringLiteral("chave")),
                                                                              sv(QStringLiteral("https://setas.exemplo/x"))}}};
                 },
                 {}, {}});
    c.push_back({"455 so com o login falha", [](ambiente&) { return ack(455, 70, P::bloco({P::u32(0, 7)})); }, {1},
                 [] { return QList<sinalEsperado>{}; }, {}, {}});
    return c;
}

void registrarTipos()
{
    // Qt finds the type of a signal argument by the name written in the signal, so uint16_t has to
    // be registered under that spelling too. This has to happen before a recorder is attached to
    // the signals.
    registrarEstruturas();
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<int16_t>("int16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
    qRegisterMetaType<QVector<int32_t>>("QVector<int32_t>");
    qRegisterMetaType<notificacaoMovira>("notificacaoMovira");
    qRegisterMetaType<tcpClient*>("tcpClient*");
    // These three signals pass a pointer to a list, while the table describes the list itself. The
    // recorder is told the type behind the pointer so that the contents, and not an address, are
    // compared.
    GravadorComandos::registrarPonteiro<QList<stRotinaAgendada>>("QList<stRotinaAgendada>*");
    GravadorComandos::registrarPonteiro<QList<stRelatoriosGerados>>("QList<stRelatoriosGerados>*");
    GravadorComandos::registrarPonteiro<QList<stTempoDirecaoRegra>>("QList<stTempoDirecaoRegra>*");
}

// The fixture as the main window wires it: the full driver list goes to the client state.
bool preparar(ambiente& a)
{
    // Returns the failure to the caller, because QVERIFY leaves the function with a bare return
    // and so can only be used in one that returns void.
    if (!a.iniciar())
        return false;
    // Without this connection getMotoristasOk would be recorded but the motorista table of case
    // 317 would stay empty.
    QObject::connect(a.cmd.get(), &comandos::getMotoristasOk, &a.conf, &cliConf::getMotoristasOk);
    return true;
}

QStringList descreverGravados(const GravadorComandos& g)
{
    // One text for each recorded signal, in the order of emission, so that a swapped pair of
    // signals fails as surely as a missing one.
    QStringList s;
    for (const GravadorComandos::sinal& x : g.sinais)
        s << descrever(x.nome, x.argumentos);
    return s;
}

} // namespace

// QtTest runs initTestCase() first and then the other slots in the order of declaration. A slot
// ending in _data supplies the rows for the slot with the same name, which runs once per row.
class tst_respostas_usuarios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabelas();
    void respostas_data();
    void respostas();
    void malformadas_data();
    void malformadas();
    void segredosForaDoLog();
    void fotoConsumida_data();
    void fotoConsumida();
};

void tst_respostas_usuarios::initTestCase()
{
    registrarTipos();
}

void tst_respostas_usuarios::tabelas()
{
    cliConf conf;
    // No connection is given, because looking up a handler by name needs no traffic.
    comandos cmd(nullptr, &conf);
    const struct
    {
        quint16 codigo;
        const char* nome;
    } esperados[] = {
        {59, "ack_inserirLogin"}, {61, "ack_excluirLogin"}, {62, "ack_getLogins"}, {66, "ack_atualizarLogin"},
        {68, "ack_getAssociacaoLoginVeiculo"}, {371, "ack_getLoginsRestricao"}, {372, "ack_getPerfilRestricao"},
        {373, "ack_getIpsRestricao"}, {388, "ack_carregarGrupoVeiculos"}, {389, "ack_carregarVeiculosGruposVeiculos"},
        {390, "ack_associarVeiculosGruposVeiculos"}, {391, "ack_carregarVeiculosGruposVeiculosSelecionados"},
        {393, "ack_checkLoginsAssociadosAGrupo"}, {401, "ack_carregarGrupoVeiculosLogin"},
        {402, "ack_carregarGrupoVeiculosSelecionadosLogin"}, {403, "ack_associarGruposVeiculosLogin"},
        {404, "ack_carregarFilhosGruposVeiculos"}, {443, "ack_carregarGrupoVeiculosRegra1"},
        {444, "ack_carregarGrupoVeiculosRegra2"}, {178, "ack_getFiltrosMotorista"}, {317, "ack_getMotoristas"},
        {440, "ack_getDadosMotoristas"}, {441, "ack_setGrupoMotorista"}, {316, "ack_getListaMotoristas"},
        {315, "ack_getDetalheMotorista"}, {314, "ack_inserirAtualizarMotorista"}, {206, "ack_getFiliais"},
        {207, "ack_getGrupoMotoristas"}, {217, "ack_getMotorista"}, {222, "ack_getMotoristasEmbarcados"},
        {180, "ack_embarquemot_multiplo"}, {181, "ack_embarquemot_multiplo"}, {146, "ack_senhaOffline"},
        {200, "ack_getContraSenha"}, {201, "ack_decodificaSenha"}, {360, "ack_decodificaSenhaPRV8"},
        {369, "ack_decodificaSenhaTOVLIN"}, {370, "ack_gerarContraSenhaTOVLIN"}, {431, "ack_decodificaSenhaVNP830"},
        {432, "ack_gerarContraSenhaVNP830"}, {319, "ack_getSenhaMotoristaPadrao"}, {362, "ack_getTiposTempoDirecao"},
        {366, "ack_inserirAtualizarRotinaAgendada"}, {367, "ack_getRotinasAgendadas"},
        {350, "ack_getRelatoriosTDgerados"}, {348, "ack_getFeriados"}, {347, "ack_getGrupoFeriados"},
        {349, "ack_insereAtualizaGrupoFeriado"}, {420, "ack_getRegrasTempoDirecao"}, {442, "ack_getRegrasTD"},
        {418, "ack_inserirAtualizarRegraTempoDirecao"}, {445, "ack_insertGrupoRegraOk"},
        {436, "ack_atualizarRegraTempoDirecao"}, {425, "ack_getJustificativaTempoDirecao"},
        {428, "ack_getMacrosAjuste"}, {433, "ack_getJustificativasAusencia"}, {435, "ack_getAusencias"},
        {394, "ack_getRotogramas"}, {395, "ack_getGruposRotograma"}, {397, "ack_iuLayoutRotograma"},
        {378, "ack_iuGrupoRotograma"}, {379, "ack_iuGrupoRotograma"}, {414, "ack_getPontosAreasRotograma"},
        {399, "ack_getMensagensRotogramas"}, {446, "ack_getFrase"}, {452, "ack_getAreaSetas"},
        {454, "ack_getLayoutRotogramaEmbarcado"}, {455, "ack_autenticacaoAreaSetas"},
    };
    // Guards the table itself: a line lost or added by accident changes the number. Two handlers
    // appear twice, since 180 and 181 share one, as do 378 and 379.
    QCOMPARE(int(sizeof esperados / sizeof esperados[0]), 68);
    for (const auto& e : esperados) {
        // The name ties a code to the intended handler, which catches two codes swapped in the
        // registration. The check after it asks that the handler can really be called.
        QCOMPARE(cmd.nomeTratador('A', e.codigo), QString::fromLatin1(e.nome));
        QVERIFY2(cmd.tratadorDisponivel('A', e.codigo), e.nome);
    }
}

void tst_respostas_usuarios::respostas_data()
{
    // Only the index travels as test data. An int needs no registration, while the case structure
    // with its functions would.
    QTest::addColumn<int>("indice");
    const std::vector<caso> c = casos();
    for (int i = 0; i < int(c.size()); ++i)
        QTest::newRow(c[size_t(i)].nome) << i;
}

void tst_respostas_usuarios::respostas()
{
    QFETCH(int, indice);
    const caso k = casos().at(size_t(indice));
    // A new fixture for each row, so that neither cached rows nor kept tickets pass from one case
    // to the next.
    ambiente a;
    QVERIFY(preparar(a));
    // Runs on the same fixture that will read the reply, as the ticket in the frame must be known
    // to this client state. It comes before the recorder, so the rows put in beforehand cannot add
    // signals to the result.
    const QByteArray bytes = k.quadros(a);
    GravadorComandos g(a.cmd.get());

    a.servidor.enviar(bytes);
    QList<int> resultados{a.proximo()};
    // Boxes open only once the handler has returned.
    QVERIFY(a.ui.mensagens.isEmpty());
    // Waits for as many replies as the case has results. The first was read above, alone, so that
    // the check for boxes falls directly after its handler.
    while (resultados.size() < k.resultados.size())
        resultados << a.proximo();
    QCOMPARE(resultados, k.resultados);
    // Lets the event loop run what the handlers left pending. The boxes are compared after this,
    // as they are expected to open at this point and not during the reading.
    QCoreApplication::processEvents();

    QStringList esperados;
    for (const sinalEsperado& s : k.sinais())
        esperados << descrever(s.nome, s.argumentos);
    QCOMPARE(descreverGravados(g), esperados);
    // The recorder lists the signals it could not capture. If there were any, the comparison above
    // would have missed arguments or emissions, so the list must be empty.
    QVERIFY2(g.naoGravados().isEmpty(), g.naoGravados().join(' ').constData());
    for (const consultaEsperada& q : k.cache)
        QCOMPARE(linhasSql(a.bd(), q.sql), q.linhas);
    QCOMPARE(a.ui.titulos(), k.caixas);
    // The box titles were compared above; here every box shown must also be of the critical kind.
    for (const InterfaceUsuario::Mensagem& m : a.ui.mensagens)
        QCOMPARE(m.tipo, InterfaceUsuario::Tipo::Critico);
    // The handlers that refill tables use a bulk load. It must be closed again when the reply is
    // done, also in the cases that fail.
    QVERIFY(!a.conf.emCargaEmMassa());
}

void tst_respostas_usuarios::malformadas_data()
{
    QTest::addColumn<int>("caso");
    QTest::newRow("61 num ticket guardado para 62") << 0;
    QTest::newRow("68 num ticket nunca dado") << 1;
    QTest::newRow("207 com registro sem mogroid") << 2;
    QTest::newRow("316 com registro cortado") << 3;
    QTest::newRow("315 com 32 MiB + 1") << 4;
    QTest::newRow("315 com 16 parametros e foto") << 5;
    QTest::newRow("206 com registro sem filioid") << 6;
    QTest::newRow("348 com registro sem feroid") << 7;
}

// Each malformed reply, followed in the same write by a generic reply: one failure (the
// connection's one pop-up), no signal, nothing written from the bad part, and the generic
// reply is handled.
void tst_respostas_usuarios::malformadas()
{
    // Within this function the name is the row number and hides the structure of the same name
    // declared above.
    QFETCH(int, caso);
    ambiente a;
    QVERIFY(preparar(a));
    // Puts one row in each of four tables before the bad reply. A reply that must change nothing
    // can then be seen to have left the row, and one that empties its table can be seen to have
    // done so.
    a.conf.insLogin(5, QStringLiteral("ana"), QString(), QString(), QString(), 0, 0, 0);
    a.conf.insLogin_veiculo(5, 100);
    a.conf.insGrupoMotorista(9, QStringLiteral("velho"), 1, 0);
    a.conf.insFeriado(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("velho"), QStringLiteral("2023-01-01"));
    QByteArray quadro;
    QList<consultaEsperada> cache;
    const QByteArray grupoBom = P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Noite"))});
    switch (caso) {
    case 0: {
        // The ticket is real but belongs to command 62, which has no login id in its data. The
        // reply to 61 must not act on it, so login 5 stays.
        const quint16 t = a.conf.novoComando(62, QVariant(), nullptr);
        quadro = ack(61, t, P::bloco({}));
        cache = {{QStringLiteral("SELECT logoid c0 FROM login"), {"5"}}};
        break;
    }
    case 1:
        // No request was made under ticket 999, so there is no login to tie vehicle 200 to. The
        // link that was already cached has to remain.
        quadro = ack(68, 999, blocoArrays({P::array({P::bloco({P::u32(0, 200)})})}));
        cache = {{kLoginVeiculo, {"5|100"}}};
        break;
    case 2:
        quadro = ack(207, 3, blocoArrays({P::array({grupoBom, P::bloco({P::latin1(1, QStringLiteral("sem id"))}), grupoBom})}));
        // The table was emptied before the count; the row before the bad one stays.
        cache = {{QStringLiteral("SELECT mogroid c0, mogrnome c1 FROM grupoMotorista"), {"1|Noite"}}};
        break;
    case 3:
        // Two records announced; the second says three parameters and ends inside the first.
        quadro = ack(316, 3, blocoArrays({QByteArray::fromHex("010002000200") + P::bloco({P::u32(0, 1)}) +
                                          QByteArray::fromHex("0300040001")}));
        break;
    case 4:
        // The photo is announced and really sent at one byte over the limit. The reply after it
        // can be read only if all those bytes are taken off the stream, even though the picture is
        // refused.
        quadro = ack(315, 3, P::bloco(detalheMotorista(comandos::LIMITE_IMAGEM + 1)) +
                                 QByteArray(int(comandos::LIMITE_IMAGEM + 1), 'x'));
        break;
    case 5: {
        // Without the date there are 17 parameters, and removing the last leaves positions 0 to
        // 15. The photo size at 14 is still there, so the five bytes that follow can be skipped
        // although the detail is rejected.
        QList<parametroTeste> ps = detalheMotorista(5, false);
        ps.removeLast(); // no country: 16 parameters
        quadro = ack(315, 3, P::bloco(ps) + QByteArray("\x89PNG\r", 5));
        break;
    }
    case 6:
        quadro = ack(206, 3, blocoArrays({P::array({P::bloco({P::latin1(1, QStringLiteral("sem id"))})})}));
        // No branch was cached beforehand, so an empty table shows that the record without an id
        // was not stored.
        cache = {{QStringLiteral("SELECT filioid c0 FROM filial"), {}}};
        break;
    case 7:
        quadro = ack(348, 3, blocoArrays({P::array({P::bloco({P::latin1(1, QStringLiteral("sem id"))})})}));
        // The cached holiday is expected to be gone: the table is emptied for the new list, and
        // the bad record adds nothing.
        cache = {{QStringLiteral("SELECT feroid c0 FROM feriado"), {}}};
        break;
    }
    GravadorComandos g(a.cmd.get());
    // Both frames go out in one write and two results are collected, so the second reply is
    // already waiting while the first one fails.
    const QList<int> r = a.servir(quadro + kGenerico, 2);
    QCOMPARE(r.size(), 2);
    // The exact failure value is left open, as it differs between handlers. INT_MIN and
    // DESPACHO_INVALIDO are ruled out, so those two outcomes cannot pass for a rejected reply.
    QVERIFY2(r.at(0) != 0 && r.at(0) != INT_MIN && r.at(0) != comandos::DESPACHO_INVALIDO, qPrintable(QString::number(r.at(0))));
    QCOMPARE(r.at(1), 0);
    QCoreApplication::processEvents();
    QCOMPARE(descreverGravados(g), QStringList{descrever("comandoAceito", {u16v(2), u16v(77)})});
    for (const consultaEsperada& q : cache)
        QCOMPARE(linhasSql(a.bd(), q.sql), q.linhas);
    // A malformed reply opens no message box of its own, in contrast with the empty replies 390
    // and 403 in the table.
    QVERIFY(a.ui.mensagens.isEmpty());
}

// With every log level on and the log captured, no password, counter-password or key of
// these replies reaches the file.
void tst_respostas_usuarios::segredosForaDoLog()
{
    const QString arquivo = testsupport::caminhoTemporario(QStringLiteral("respostas_usuarios.log"));
    // Removed first, so that what is read at the end was written by this run.
    QFile::remove(arquivo);
    // Turns on the eight low level bits except TELA, so the file receives as much as possible
    // while that output stays off.
    SDebug::instancia().iniciaDebug(0xFF & ~SDebug::TELA, arquivo);
    {
        ambiente a;
        QVERIFY(preparar(a));
        GravadorComandos g(a.cmd.get());
        QVariantList insercao = pedidoLogin(QStringLiteral("jose"), QStringLiteral("Jose"));
        // Index 3 is the password in the list made by pedidoLogin(). Each secret carries the
        // number of its command, so a failure names the reply that leaked it.
        insercao[3] = QStringLiteral("SegredoIns59");
        QVariantList atualizacao = pedidoLogin(quint32(77), QStringLiteral("Jose"));
        atualizacao[3] = QStringLiteral("SegredoAtu66");
        const quint16 t59 = a.conf.novoComando(59, insercao, nullptr);
        const quint16 t66 = a.conf.novoComando(66, atualizacao, nullptr);
        QByteArray bytes = ack(59, t59, P::bloco({P::u32(0, 77)})) + ack(66, t66, P::bloco({}));
        bytes += ack(62, 1, blocoArrays({P::array({P::bloco({P::u32(0, 8), P::latin1(1, QStringLiteral("bia")),
                                                             P::latin1(4, QStringLiteral("SegredoLista62"))})})}));
        bytes += ack(146, 2, P::bloco({P::latin1(0, QStringLiteral("SegredoOff146"))}));
        bytes += ack(200, 3, P::bloco({P::latin1(0, QStringLiteral("SegredoCS200"))}));
        // Adds no marker of its own; the number to look for here is the 987654321 that
        // detalheMotorista() puts at position 13.
        bytes += ack(315, 4, P::bloco(detalheMotorista(0)));
        bytes += ack(319, 5, blocoArrays({P::array({P::bloco({P::u32(0, 11), P::u32(1, 918273645)})})}));
        bytes += ack(360, 6, P::bloco({P::latin1(0, QStringLiteral("SegredoPRV360")), P::u8(1, 2), P::latin1(2, QStringLiteral("10:00")),
                                       P::real(3, 1), P::real(4, 2), P::u8(5, 1)}));
        bytes += ack(370, 7, P::bloco({P::latin1(0, QStringLiteral("SegredoTov370"))}));
        bytes += ack(432, 8, P::bloco({P::latin1(0, QStringLiteral("SegredoVnp432"))}));
        bytes += ack(455, 9, P::bloco({P::u32(0, 7), P::latin1(1, QStringLiteral("SegredoChave455")),
                                       P::latin1(2, QStringLiteral("https://x"))}));
        // The parentheses keep the commas of the list from being taken as separate macro
        // arguments. Eleven replies were sent and eleven must succeed, or a secret could be absent
        // just because its reply was not handled.
        QCOMPARE(a.servir(bytes, 11), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // Every reply was read and announced.
        QCOMPARE(g.sinais.size(), 13);
    }
    // The fixture is destroyed at the end of the inner block, while logging is still on, so what
    // it writes on the way out is examined too. Logging is switched off before the file is opened
    // for reading.
    SDebug::instancia().iniciaDebug(0, QString());
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    // An empty log would pass the search below without proving anything. Finding a handler name
    // shows that the replies were being logged.
    QVERIFY(log.contains("ack_getLogins"));
    for (const char* segredo : {"SegredoIns59", "SegredoAtu66", "SegredoLista62", "SegredoOff146", "SegredoCS200", "987654321",
                                "918273645", "SegredoPRV360", "SegredoTov370", "SegredoVnp432", "SegredoChave455"})
        QVERIFY2(!log.contains(segredo), segredo);
}

// Through the connection's own receive loop: a driver detail made malformed by another
// parameter still has its photo consumed (the next reply is handled, the connection stays); a
// photo size that cannot be read ends the connection, once, without the pop-up.
void tst_respostas_usuarios::fotoConsumida_data()
{
    // The one flag chooses which parameter is spoiled: a field the photo does not depend on, or
    // the photo size itself.
    QTest::addColumn<bool>("tamanhoLargo");
    QTest::newRow("315 com o id da filial largo") << false;
    QTest::newRow("315 com o tamanho da foto largo") << true;
}

void tst_respostas_usuarios::fotoConsumida()
{
    QFETCH(bool, tamanhoLargo);
    const QByteArray foto = QByteArray("\x78\x9c") + QByteArray(300, 'f');
    // The true photo size, 302 bytes, is put in the block first and survives in the row that
    // spoils the other parameter.
    QList<parametroTeste> ps = detalheMotorista(quint32(foto.size()));
    // Five bytes where a 32-bit number has four. The length is given explicitly because the text
    // contains zeros, at which the plain constructor would stop.
    const QByteArray largo("\x01\0\0\0\0", 5);
    // Works because the list index equals the position. Position 9 normally holds the branch id
    // and position 14 the photo size.
    ps[tamanhoLargo ? 14 : 9] = P::bytes(tamanhoLargo ? 14 : 9, largo);
    ambiente a;
    // Unlike preparar(), this lets the connection read the replies by itself, which is what the
    // test is about: the code that decides whether to go on or to close.
    QVERIFY(a.iniciarLeitura());
    GravadorComandos g(a.cmd.get());
    QSignalSpy popups(a.c.get(), &tcpClient::novoEvento);
    QSignalSpy perdas(a.c.get(), &tcpClient::conexaoPerdida);
    // The request is registered so that the ticket is known, and the three parts leave in one
    // write. The generic reply is therefore already in the stream when the bad detail is dealt
    // with.
    a.servidor.enviar(ack(315, a.conf.novoComando(315, QVariant(), nullptr), P::bloco(ps)) + foto + kGenerico);
    if (tamanhoLargo) {
        // With an unreadable size there is no telling where the photo ends and the next frame
        // begins, so the connection cannot go on reading.
        ESPERAR_IGUAL(perdas.count(), 1);
        // Looks from the server's side too: its socket is either gone or no longer connected.
        ESPERAR_VERDADE(!a.servidor.cliente() || a.servidor.cliente()->state() != QAbstractSocket::ConnectedState);
        // Gives a second loss signal the chance to arrive before the count is checked again.
        QCoreApplication::processEvents();
        QCOMPARE(perdas.count(), 1);
        QCOMPARE(popups.count(), 0);
        // The generic reply was sent but must not be handled, since its start can no longer be
        // found.
        QCOMPARE(descreverGravados(g), QStringList());
    } else {
        // The spoiled branch id rejects the detail, yet the size is known, so the 302 bytes are
        // skipped and the next reply is the one signal seen. The user gets one pop-up and the
        // connection stays.
        ESPERAR_IGUAL(descreverGravados(g), QStringList{descrever("comandoAceito", {u16v(2), u16v(77)})});
        QCOMPARE(popups.count(), 1);
        QCOMPARE(perdas.count(), 0);
    }
}

// Creates the application object before the tests run; QPixmap, used by the photo cases, needs a
// graphical one.
QTEST_MAIN(tst_respostas_usuarios)
#include "tst_respostas_usuarios.moc"
