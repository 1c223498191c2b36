// Clients, vehicles, actuators and positions in the cache.
#include "dados.h"
#include "dadosatuador.h"
#include "dadoscliente.h"
#include "dadosrelatorioposicoes.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "veiculokml.h"
#include "frotamapa.h"
#include "veiculomapa.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include "testsupport.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A vehicle whose fields are distinct from one another, with the codes the terminal filters look at.
dadosVeiculo veiculo(quint32 id, quint32 clioid, const QString& placa, quint8 serial0 = 0, quint8 serial1 = 0,
                     quint8 classe = 0, quint8 satelital = 0, quint8 modelo = 0)
{
    // The helper takes classe, satelital, modelo, but the constructor wants satelital as argument
    // 31, modelo as 40 and classe as 42. They are all bytes, so the compiler would accept a swap.
    // The fixed numbers equal their argument's place, as 7 for the panic port and 44 for the icon
    // colour.
    return dadosVeiculo(id, clioid, placa, QStringLiteral("modelo"), QStringLiteral("cor"), QStringLiteral("descricao"),
                        7, 8, serial0, serial1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                        29, 30, satelital, 32, QStringLiteral("rota"), QStringLiteral("nota1"),
                        QStringLiteral("nota2"), QStringLiteral("descr1"), QStringLiteral("descr2"),
                        QStringLiteral("frota"), QStringLiteral("grupo"), modelo, 41, classe, 43, 44);
}

// The fields of a position that the tests vary; the others stay fixed.
struct Posicao
{
    // With these defaults both write paths store what they are given: the hour meter is not zero,
    // and the odometer, engine speed and temperatures are numbers. A case therefore sets only the
    // field it is about, and often writes the same object again to turn an insert into an update.
    quint32 veioid = 1;
    QString data = QStringLiteral("2024-03-05 14:07:09");
    quint8 velocidade = 60;
    // Seven decimals tell the two write paths apart: an insert keeps -23.5505199, while an update
    // rounds to six decimals and stores -23.55052.
    double latitude = -23.5505199;
    double longitude = -46.6333094;
    qint16 sensor1 = -1;
    // The odometer text counts tenths of a kilometre, so this one is read back as "123456.7".
    QString hodometro = QStringLiteral("1234567");
    qint32 horimetro = 55;
    QString rpm = QStringLiteral("1800");
    QString temperatura1 = QStringLiteral("21");
    QString temperatura2 = QStringLiteral("22");
    QString temperatura3 = QStringLiteral("23");

    dadosVeiculo_posicao registro() const
    {
        // The order is that of campos for a position. The run of 19 zeros after sensor1 fills
        // sensors 2 to 12 and the eight actuators, and the 1 that follows is the gps flag.
        return dadosVeiculo_posicao(veioid, data, velocidade, 1, 0, 1, latitude, longitude, QStringLiteral("BR"),
                                    QStringLiteral("SP"), QStringLiteral("S\u00e3o Paulo"), QStringLiteral("Rua A"),
                                    QStringLiteral("Centro"), 100, 0, 0, QStringLiteral("Base"), sensor1, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, hodometro, horimetro, rpm,
                                    temperatura1, temperatura2, temperatura3, 9, 150, 90, 0, QStringLiteral("g2"),
                                    QStringLiteral("b2"));
    }
};

dadosRelatorioPosicoes linhaRelatorio(const QString& data, const QString& temperatura1)
{
    // The second temperature is fixed at "-125", which the report shows as an empty cell. The
    // coordinates -23.5 and -46.25 are exact in binary, so their text in the report has no stray
    // digits. Battery 3, gps 6, engine speed 2500 and odometer 4321 are the same in every row made
    // here.
    return dadosRelatorioPosicoes(data, 80, 1, 2, 3, -23.5, -46.25, QStringLiteral("SP"), QStringLiteral("Campinas"),
                                  QStringLiteral("Rua B"), QStringLiteral("Bairro"), 12, 4, 5, 6, 2500,
                                  QStringLiteral("Ponto"), 4321, temperatura1, QStringLiteral("-125"),
                                  QStringLiteral("bat2"), QStringLiteral("gps2"), QStringLiteral("7"));
}

// Every member of a row, in constructor order, for comparisons that catch two swapped arguments.
QVariantList campos(const dadosVeiculo& v)
{
    // The place in this list is the argument's number less one, and conferirDistintos relies on
    // it. A member added to the class belongs here at its constructor place, and the counts the
    // cases pass must grow with it. Small integers enter QVariant as int, so a byte prints as a
    // number and not as a character.
    return {v.getVeioid(), v.getClioid(), v.getPlaca(), v.getModeloMarca(), v.getCor(), v.getDescricao(),
            v.getPortaPanico(), v.getPortaBloqueio(), v.getSerial0(), v.getSerial1(), v.getSensor1(), v.getSensor2(),
            v.getSensor3(), v.getSensor4(), v.getSensor5(), v.getSensor6(), v.getSensor7(), v.getSensor8(),
            v.getSensor9(), v.getSensor10(), v.getSensor11(), v.getSensor12(), v.getAtuador1(), v.getAtuador2(),
            v.getAtuador3(), v.getAtuador4(), v.getAtuador5(), v.getAtuador6(), v.getAtuador7(), v.getAtuador8(),
            v.getSatelital(), v.getOperacao(), v.getRota(), v.getNota1(), v.getNota2(), v.getDescr1(), v.getDescr2(),
            v.getFrota(), v.getGrupo(), v.getEquipModelo(), v.getCameras(), v.getEquipClasse(), v.getMpba(),
            v.getCorIcone()};
}

QVariantList campos(const dadosVeiculo_posicao& p)
{
    // Index 38 is the odometer, which the cache rewrites in kilometres. Cases that compare whole
    // positions treat that index apart, so inserting a member before it shifts the number they
    // use.
    return {p.getVeioid(), p.getData(), p.getVelocidade(), p.getIgnicao(), p.getBloqueio(), p.getBateria(),
            p.getLatitude(), p.getLongitude(), p.getPais(), p.getEstado(), p.getMunicipio(), p.getRua(),
            p.getBairro(), p.getNumero(), p.getSatelite(), p.getMemoria(), p.getPorenome(), p.getSensor1(),
            p.getSensor2(), p.getSensor3(), p.getSensor4(), p.getSensor5(), p.getSensor6(), p.getSensor7(),
            p.getSensor8(), p.getSensor9(), p.getSensor10(), p.getSensor11(), p.getSensor12(), p.getAtuador1(),
            p.getAtuador2(), p.getAtuador3(), p.getAtuador4(), p.getAtuador5(), p.getAtuador6(), p.getAtuador7(),
            p.getAtuador8(), p.getGps(), p.getHodometro(), p.getHorimetro(), p.getRpm(), p.getTemperatura1(),
            p.getTemperatura2(), p.getTemperatura3(), p.getPontoReferenciaCod(), p.getPontoReferenciaDist(),
            p.getPontoReferenciaGraus(), p.getMotoristaLogin(), p.getGps2(), p.getBateria2()};
}

QVariantList campos(const dadosRelatorioPosicoes& r)
{
    // The third temperature comes last, after the second battery and gps texts, and not beside the
    // other two. That is the constructor's order, which this list has to follow.
    return {r.getData(), r.getVelocidade(), r.getIgnicao(), r.getBloqueio(), r.getBateria(), r.getLatitude(),
            r.getLongitude(), r.getEstado(), r.getMunicipio(), r.getRua(), r.getBairro(), r.getNumero(),
            r.getSatelite(), r.getMemoria(), r.getGps(), r.getRpm(), r.getPontoReferencia(), r.getHodometro(),
            r.getTemperatura1(), r.getTemperatura2(), r.getBateria2(), r.getGps2(), r.getTemperatura3()};
}

// Argument i (from 1) holds "ti" when it is a text and i (i + 0.5 for a double) otherwise.
void conferirDistintos(const QVariantList& lidos, int quantos)
{
    // A failed check in here leaves only this helper: the case is marked as failed but its next
    // lines still run. The expected count catches a member missing from campos, which the loop
    // alone would pass over.
    QCOMPARE(lidos.size(), quantos);
    for (int i = 0; i < lidos.size(); ++i) {
        const QVariant& v = lidos.at(i);
        // The value's type picks the expected text. Index 1 holding a text must be "t2", index 6
        // holding a double must be 6 + 1.5 = "7.5", and index 0 holding an integer must be "1".
        // Two swapped arguments of one type therefore both fail.
        const QString esperado = v.type() == QVariant::String   ? QStringLiteral("t%1").arg(i + 1)
                                 : v.type() == QVariant::Double ? QString::number(i + 1.5)
                                                                : QString::number(i + 1);
        QVERIFY2(v.toString() == esperado,
                 qPrintable(QStringLiteral("argument %1: %2").arg(i + 1).arg(v.toString())));
    }
}

// Rows with a distinct value in every argument.
dadosVeiculo veiculoDistinto()
{
    // The numbers stay below 256, so they fit the byte members without wrapping and a narrowed
    // value cannot pass for another argument's.
    return dadosVeiculo(1, 2, "t3", "t4", "t5", "t6", 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                        24, 25, 26, 27, 28, 29, 30, 31, 32, "t33", "t34", "t35", "t36", "t37", "t38", "t39", 40, 41, 42,
                        43, 44);
}
dadosVeiculo_posicao posicaoDistinta()
{
    // The texts for the odometer, engine speed and temperatures (39 and 41 to 44) are not numbers.
    // An insert stores the last four as they are and turns the odometer into 0.0, while an update
    // with such texts would keep what the row already had. This record therefore suits a first
    // write.
    return dadosVeiculo_posicao(1, "t2", 3, 4, 5, 6, 7.5, 8.5, "t9", "t10", "t11", "t12", "t13", 14, 15, 16, "t17", 18,
                                19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, "t39",
                                40, "t41", "t42", "t43", "t44", 45, 46, 47, 48, "t49", "t50");
}
dadosRelatorioPosicoes relatorioDistinto()
{
    // Latitude and longitude are arguments 6 and 7, hence 6.5 and 7.5: the half marks a double, so
    // a coordinate swapped with an integer is noticed as well.
    return dadosRelatorioPosicoes("t1", 2, 3, 4, 5, 6.5, 7.5, "t8", "t9", "t10", "t11", 12, 13, 14, 15, 16, "t17", 18,
                                  "t19", "t20", "t21", "t22", "t23");
}

QList<quint32> ids(const QList<dadosVeiculo>& lista)
{
    // Order and repeats are kept, so a comparison with a literal list also checks the sort of the
    // read and that no row came twice.
    QList<quint32> r;
    for (const dadosVeiculo& v : lista)
        r << v.getVeioid();
    return r;
}

QList<quint32> ids(const QList<QStringList>& lista)
{
    // For reads that return rows of text, the id is the first column. A row with no columns, or
    // with a first column that is not a number, counts as id 0, which the expected lists do not
    // contain.
    QList<quint32> r;
    for (const QStringList& l : lista)
        r << l.value(0).toUInt();
    return r;
}

} // namespace

// Drives the vehicle side of the cache from both ends. Cases write with the ins, atu and rem calls
// and read back with the get calls, while sql, valor and contar look at or alter the tables
// directly over the same connection, to set up NULLs and odd widths the record classes cannot
// hold. init gives each case a new cache and cleanup closes it. ultimoErro is checked after each
// group of calls, so a message is tied to the calls just made.
class tst_dados_veiculos : public QObject
{
    Q_OBJECT

    std::unique_ptr<dados> cache;

    // The connection is looked up by name on each use, so the class keeps no handle that would
    // outlive the cache.
    QSqlDatabase bd() const { return QSqlDatabase::database(cache->nomeConexao()); }
    // The statement runs on the cache's own connection, so a "rollback" or "commit" given here
    // ends the transaction the cache has open. A failure is recorded, but returns only from this
    // helper and not from the case.
    void sql(const QString& texto)
    {
        QSqlQuery q(bd());
        QVERIFY2(q.exec(texto), qPrintable(texto));
    }
    QVariant valor(const QString& texto)
    {
        // A statement that fails and one that finds no row give the same invalid value.
        QSqlQuery q(bd());
        if (!q.exec(texto) || !q.next())
            return QVariant();
        return q.value(0);
    }
    // The condition goes into the statement as it is, so a text value in it must bring its own
    // quotes. Through valor, a statement that fails counts as 0, just like an empty table.
    int contar(const QString& tabela, const QString& condicao = QString())
    {
        return valor(QStringLiteral("select count(*) from ") + tabela
                     + (condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao))
            .toInt();
    }

    // The three vehicles of the map's reads, then the case's statements.
    void frotaDoMapa(const QStringList& comandos)
    {
        // The plates are "t3", "Z2" and "C3" for ids 1, 2 and 3. In byte order they read 3, 2, 1,
        // the reverse of the order of insertion, so a read that forgot to sort would show.
        cache->insVeiculo(veiculoDistinto(), false);
        cache->insVeiculo(veiculo(2, 1, "Z2", 0, 0, 0, 1), false);
        cache->insVeiculo(veiculo(3, 1, "C3"), false);
        for (const QString& c : comandos)
            sql(c);
    }

private slots:
    void init()
    {
        // A message left from building the tables is caught here, where it belongs, and not in the
        // first check of some case.
        cache = std::make_unique<dados>(nullptr);
        QCOMPARE(cache->ultimoErro(), QString());
        // The occurrence table belongs to another group of the cache; make sure it exists here.
        sql(QStringLiteral("create table if not exists ocorrencia(ocooid INTEGER, ocoveioid INTEGER)"));
    }
    // Qt Test runs this after a failed case too, so the cache is closed whichever way the case
    // ended.
    void cleanup()
    {
        testsupport::fecharCache(cache);
    }

    // ---- row classes

    void classesDeLinhaGuardamCadaArgumento()
    {
        // This comes before any use of the cache: if a class mixed up its own members, the round
        // trips below would blame the cache for it.
        conferirDistintos(campos(veiculoDistinto()), 44);
        conferirDistintos(campos(posicaoDistinta()), 50);
        conferirDistintos(campos(relatorioDistinto()), 23);
        // Assignment over an already built object is checked apart from construction, since it is
        // another path by which a member could be missed.
        const dadosVeiculo copia = veiculoDistinto();
        dadosVeiculo atribuido;
        atribuido = copia;
        QCOMPARE(campos(atribuido), campos(veiculoDistinto()));

        // A default record has empty texts and zeros throughout. Reads that find nothing return
        // such a record, and callers here recognise it by an id of 0.
        for (const QVariant& v : campos(dadosVeiculo()) + campos(dadosVeiculo_posicao()) + campos(dadosRelatorioPosicoes()))
            QVERIFY(v.type() == QVariant::String ? v.toString().isEmpty() : v.toDouble() == 0);
        QCOMPARE(dadosCliente().getClioid(), 0u);
        QCOMPARE(dadosAtuador().getDescricao(), QString());
    }

    // ---- vehicles

    void idaEVoltaPeloCache()
    {
        // Every member of a vehicle and of a first position comes back from the cache unswapped.
        cache->insVeiculo(veiculoDistinto(), false);
        // The single read and the list read are checked separately, as each has to match columns
        // to members. value(0) gives a default record when the list is empty, so that ends in a
        // failed comparison and not in an access out of range.
        conferirDistintos(campos(cache->getVeiculo(1)), 44);
        conferirDistintos(campos(cache->getVeiculos().value(0)), 44);

        QVariantList posicao = campos(posicaoDistinta());
        cache->insVeiculo_posicao(posicaoDistinta());
        QVariantList lida = campos(cache->getVeiculo_posicao(1));
        // The odometer is stored in km: the text "t39" is not a number, so 0.
        QCOMPARE(lida.at(38).toString(), QStringLiteral("0.0"));
        // The given text is put back in place of the converted odometer, so that one call can
        // check the other 49 members by their place.
        lida[38] = posicao.at(38);
        conferirDistintos(lida, 50);

        // The update path assigns every column from its own member too.
        const dadosVeiculo_posicao segunda(1, "u2", 103, 104, 105, 106, 107.5, 108.5, "u9", "u10", "u11", "u12", "u13",
                                           114, 115, 116, "u17", 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128,
                                           129, 130, 131, 132, 133, 134, 135, 136, 137, 138, "1390", 140, "141", "142",
                                           "143", "144", 145, 146, 147, 148, "u49", "u50");
        // The same id again, so this write takes the update path. Each number is 100 above its
        // place, and the engine speed and temperatures are now numeric texts, because an update
        // keeps the old value for texts that are not. The .5 coordinates pass the rounding to six
        // decimals unchanged.
        cache->insVeiculo_posicao(segunda);
        lida = campos(cache->getVeiculo_posicao(1));
        QCOMPARE(lida.at(38).toString(), QStringLiteral("139.0"));
        // "1390" was stored as 139.0. Written as "139" it equals 38 + 101, so the rule of the loop
        // covers this column too.
        lida[38] = QStringLiteral("139");
        for (int i = 0; i < lida.size(); ++i) {
            const QString t = lida.at(i).toString();
            // Index 6, a double, must be 107.5; index 1, a text, "u2"; index 40, the engine speed
            // text, "141", by the integer rule because it does not start with u.
            const QString esperado = lida.at(i).type() == QVariant::Double ? QString::number(i + 101.5)
                                     : t.startsWith(QLatin1Char('u'))      ? QStringLiteral("u%1").arg(i + 1)
                                                                           : QString::number(i + 101);
            // Column 1 is the vehicle id, the key the update looks for. It stays 1 and has no +100
            // form, so it is left out of the rule.
            QVERIFY2(t == esperado || i == 0, qPrintable(QStringLiteral("column %1: %2").arg(i + 1).arg(t)));
        }
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // What a position write announces is what the cache then holds, field by field: a first
    // write, an update with every value usable, and updates that keep the stored odometer, hour
    // meter, engine speed and temperatures (values that are not numbers, an hour meter of 0).
    void posicaoAnunciadaComoGuardada()
    {
        // The order matters, as all three go to vehicle 1: the first is inserted, the others
        // update what came before. In the last, "n/d", 0, "x", "" and "t" leave stored values
        // alone, so the record announced has to mix given and kept fields. "-125" is a number, and
        // is not among those that keep the old value.
        const dadosVeiculo_posicao escritas[] = {
            posicaoDistinta(),
            dadosVeiculo_posicao(1, "u2", 103, 104, 105, 106, -23.123456789, -46.987654321, "u9", "u10", "u11", "u12",
                                 "u13", 114, 115, 116, "u17", 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128,
                                 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, "1390", 140, "141", "14.5", "-3",
                                 "144", 145, 146, 147, 148, "u49", "u50"),
            dadosVeiculo_posicao(1, "v2", 3, 4, 5, 6, 1.0000005, 2.0000004, "v9", "v10", "v11", "v12", "v13", 14, 15, 16,
                                 "v17", 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                 38, "n/d", 0, "x", "", "-125", "t", 45, 46, 47, 48, "v49", "v50"),
        };
        for (const dadosVeiculo_posicao& p : escritas) {
            dadosVeiculo_posicao anunciada;
            cache->insVeiculo_posicao(p, &anunciada);
            QCOMPARE(campos(anunciada), campos(cache->getVeiculo_posicao(1)));
        }
        // The value of the second write (1390 tenths) outlives the third, whose odometer was
        // "n/d".
        QCOMPARE(cache->getVeiculo_posicao(1).getHodometro(), QStringLiteral("139.0"));
        // A vehicle's first position after others were updated, and one more update after it:
        // the first is inserted (coordinates in full), the update replaces its row.
        const dadosVeiculo_posicao d = escritas[1];
        // Same values as the second write but for vehicle 2, which has no position yet. Vehicle 1
        // got this latitude rounded to -23.123457; getting -23.123456789 back here shows that this
        // write was an insert.
        const dadosVeiculo_posicao outro(
            2, d.getData(), d.getVelocidade(), d.getIgnicao(), d.getBloqueio(), d.getBateria(), d.getLatitude(),
            d.getLongitude(), d.getPais(), d.getEstado(), d.getMunicipio(), d.getRua(), d.getBairro(), d.getNumero(),
            d.getSatelite(), d.getMemoria(), d.getPorenome(), d.getSensor1(), d.getSensor2(), d.getSensor3(),
            d.getSensor4(), d.getSensor5(), d.getSensor6(), d.getSensor7(), d.getSensor8(), d.getSensor9(),
            d.getSensor10(), d.getSensor11(), d.getSensor12(), d.getAtuador1(), d.getAtuador2(), d.getAtuador3(),
            d.getAtuador4(), d.getAtuador5(), d.getAtuador6(), d.getAtuador7(), d.getAtuador8(), d.getGps(),
            d.getHodometro(), d.getHorimetro(), d.getRpm(), d.getTemperatura1(), d.getTemperatura2(),
            d.getTemperatura3(), d.getPontoReferenciaCod(), d.getPontoReferenciaDist(), d.getPontoReferenciaGraus(),
            d.getMotoristaLogin(), d.getGps2(), d.getBateria2());
        dadosVeiculo_posicao anunciada;
        cache->insVeiculo_posicao(outro, &anunciada);
        QCOMPARE(campos(anunciada), campos(cache->getVeiculo_posicao(2)));
        QCOMPARE(anunciada.getLatitude(), -23.123456789);
        // anunciada still holds vehicle 2's record, so a field the call did not fill would show up
        // as a difference.
        cache->insVeiculo_posicao(escritas[2], &anunciada);
        QCOMPARE(campos(anunciada), campos(cache->getVeiculo_posicao(1)));
        // 1.0000005 rounds up in the sixth decimal, so the record announced carries the rounded
        // coordinate and not the one passed in.
        QCOMPARE(anunciada.getLatitude(), 1.000001);
        QCOMPARE(contar("veiculo_posicao"), 2);
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void veiculoLarguraDosCampos()
    {
        // Both ids are above 2147483647, the largest signed 32-bit number. Read as signed,
        // 4000000000 would become -294967296, and the vehicle would not be found under its own id.
        dadosVeiculo v(4000000000u, 3000000000u, "P", "", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                       0, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", "", "", "", 0, 0, 0, 0, 200);
        cache->insVeiculo(v, false);
        const dadosVeiculo lido = cache->getVeiculo(4000000000u);
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(lido.getVeioid(), 4000000000u);
        QCOMPARE(lido.getClioid(), 3000000000u);
        // A byte of 200 is stored as 200, not as a negative number.
        QCOMPARE(lido.getCorIcone(), quint8(200));
        QCOMPARE(valor(QStringLiteral("select veiCorIcone from veiculo")).toInt(), 200);

        // The icon comes first and the vehicle second. A swapped call would compile, since 5 and 6
        // are valid as either.
        cache->atuCorIconeVeiculo(5, 4000000000u);
        cache->atuCorIconeVeiculo(6, 12345); // no such vehicle: nothing changes, nothing is reported
        QCOMPARE(cache->getVeiculo(4000000000u).getCorIcone(), quint8(5));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void insVeiculoComESemExclusao()
    {
        // The id of a vehicle is not unique in the table. With false the row is simply added, so
        // two writes leave two rows; with true the rows of that id are removed first, both of them
        // here, and one remains.
        cache->insVeiculo(veiculo(1, 1, "AAA"), false);
        cache->insVeiculo(veiculo(1, 1, "BBB"), false);
        QCOMPARE(contar("veiculo"), 2);
        cache->insVeiculo(veiculo(1, 2, "CCC"), true);
        QCOMPARE(contar("veiculo"), 1);
        QCOMPARE(cache->getVeiculo(1).getPlaca(), QStringLiteral("CCC"));
        QCOMPARE(cache->getVeiculo(1).getClioid(), 2u);
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void colunasForaDaLarguraENulas()
    {
        cache->insVeiculo(veiculo(1, 1, "AAA"), false);
        // SQLite keeps such values whatever the column was declared as. On reading, a number is
        // cut to the member's byte, 300 - 256 = 44 and 256 - 256 = 0, while NULL and a text that
        // is not a number give 0 or an empty text.
        sql(QStringLiteral("update veiculo set veiserial0 = 300, veiserial1 = 256, veisensor1 = NULL, "
                           "veinota1 = NULL, veiclioid = 'abc'"));
        const dadosVeiculo v = cache->getVeiculo(1);
        QCOMPARE(v.getSerial0(), quint8(44));
        QCOMPARE(v.getSerial1(), quint8(0));
        QCOMPARE(v.getSensor1(), quint8(0));
        QCOMPARE(v.getNota1(), QString());
        QCOMPARE(v.getClioid(), 0u);

        // An id without a vehicle gives the default record and no message, so a caller tells it by
        // the id of 0.
        const dadosVeiculo ausente = cache->getVeiculo(99);
        QCOMPARE(ausente.getVeioid(), 0u);
        QCOMPARE(ausente.getPlaca(), QString());
        QCOMPARE(ausente.getSerial0(), quint8(0));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void filtrosDeTerminais()
    {
        // id, placa, serial0, serial1, classe, satelital, modelo
        cache->insVeiculo(veiculo(1, 1, "XYZ1", 235, 0, 5, 1, 1), false);
        cache->insVeiculo(veiculo(2, 1, "ABC2", 0, 235, 5, 0, 15), false);
        cache->insVeiculo(veiculo(3, 1, "abc3", 235, 235, 5, 1, 8), false);
        cache->insVeiculo(veiculo(4, 1, "D4", 235, 0, 106, 1, 13), false);
        cache->insVeiculo(veiculo(5, 1, "E5", 235, 238, 24, 1, 18), false);
        cache->insVeiculo(veiculo(6, 1, "F6", 235, 0, 0, 1, 22), false); // class set to NULL below
        cache->insVeiculo(veiculo(7, 1, "G7", 238, 0, 106, 0, 2), false);
        cache->insVeiculo(veiculo(8, 1, "H8", 0, 238, 24, 0, 0), false);
        cache->insVeiculo(veiculo(9, 1, "I9", 0, 238, 5, 0, 0), false);  // serial0 set to NULL below
        cache->insVeiculo(veiculo(10, 1, "J10", 203, 0, 5, 0, 0), false);
        cache->insVeiculo(veiculo(11, 1, "K11", 0, 203, 24, 0, 0), false);
        cache->insVeiculo(veiculo(12, 1, "L12", 0, 203, 0, 0, 0), false); // class set to NULL below
        cache->insVeiculo(veiculo(13, 1, "M13", 0, 235, 5, 0, 0), false); // satelital set to NULL below
        // NULL has to be set by SQL, as the byte arguments of the record cannot hold it. In SQL a
        // comparison with NULL is neither true nor false, so a row can drop out of "equal" and
        // "different" conditions alike. These rows pin down which filters that affects.
        sql(QStringLiteral("update veiculo set veiEquipClasse = NULL where veioid in (6, 12)"));
        sql(QStringLiteral("update veiculo set veiserial0 = NULL where veioid = 9"));
        sql(QStringLiteral("update veiculo set veisatelital = NULL where veioid = 13"));

        // Each of these has 235 on one of its two serial ports and class 5. Vehicles 4, 5 and 6
        // have the port too, but class 106, 24 and NULL, and stay out. Vehicle 13 is in although
        // its satellite field is NULL. The order is by plate: ABC2, M13, XYZ1, abc3.
        QCOMPARE(ids(cache->getVeiculosRB64()), (QList<quint32>{2, 13, 1, 3}));
        // Here the port value is 238. Class 106 is accepted (7) and class 24 is not (5 and 8).
        // Vehicle 9 matches on its second port although the first is NULL.
        QCOMPARE(ids(cache->getVeiculosQLTR()), (QList<quint32>{7, 9}));
        QCOMPARE(ids(cache->getPlacasVeiculosQLTR()), (QList<quint32>{7, 9}));
        // The shorter read gives two columns, id and plate, for the same vehicles in the same
        // order as the full one.
        QCOMPARE(cache->getPlacasVeiculosQLTR().at(1), (QStringList{"9", "I9"}));
        // All of 10, 11 and 12 have 203 on a port. Class 24 and a NULL class keep the last two
        // out.
        QCOMPARE(ids(cache->getVeiculosPRV8()), (QList<quint32>{10}));
        // These are the rows whose satellite field is 1; 0 and NULL are left out. They come in id
        // order: by plate the list would begin with 4, 5, 6.
        QCOMPARE(ids(cache->getVeiculosLayoutAvl()), (QList<quint32>{1, 3, 4, 5, 6}));
        // The model separates this list from the next one: 13, 22, 1 and 8 appear here, 15 and 18
        // there. Class plays no part for these rows, as vehicle 4 has 106 and vehicle 6 has NULL.
        // Vehicle 13, with port 235 but model 0, is in neither.
        QCOMPARE(ids(cache->getVeiculosRb72()), (QList<quint32>{4, 6, 1, 3}));
        QCOMPARE(ids(cache->getVeiculosTovlin()), (QList<quint32>{2, 5}));
        // Upper case sorts before lower case: byte order.
        QCOMPARE(ids(cache->getVeiculos()).mid(0, 3), (QList<quint32>{2, 4, 5}));
        QCOMPARE(ids(cache->getVeiculos()).last(), 3u);

        const QStringList linha = cache->getVeiculosQLTR().at(1);
        // The 31 columns follow the record's constructor, from the id at 0, through the serial
        // ports at 8 and 9, to the satellite field at 30.
        QCOMPARE(linha.size(), 31);
        QCOMPARE(linha.at(0), QStringLiteral("9"));
        QCOMPARE(linha.at(1), QStringLiteral("1"));
        QCOMPARE(linha.at(2), QStringLiteral("I9"));
        // In the rows of text a NULL stays an empty text. The record of the same vehicle would
        // give 0, so the two kinds of read differ here.
        QCOMPARE(linha.at(8), QString()); // NULL serial port
        QCOMPARE(linha.at(9), QStringLiteral("238"));
        QCOMPARE(linha.at(30), QStringLiteral("0"));
        QCOMPARE(cache->ultimoErro(), QString());

        // An empty table is an ordinary result: empty lists and no message.
        sql(QStringLiteral("delete from veiculo"));
        QVERIFY(cache->getVeiculosRB64().isEmpty());
        QVERIFY(cache->getVeiculosLayoutAvl().isEmpty());
        QVERIFY(cache->getVeiculos().isEmpty());
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // The map's read gives, for every vehicle and in the same order as the full read, the fields the
    // map shows; the others keep the default record's values.
    void veiculosDoMapa_data()
    {
        // Each row changes the three vehicles of frotaDoMapa by SQL. The expected values come from
        // the full read, so the cases need not say what 300 in a byte column or a number in a text
        // column becomes, only that both reads agree on it. The last case adds ids 10 to 140, that
        // is 131 vehicles, with most columns left NULL.
        QTest::addColumn<QStringList>("comandos");
        QTest::newRow("campos distintos") << QStringList();
        QTest::newRow("nulos e fora da largura")
            << QStringList{"update veiculo set veiplaca = NULL, veinota1 = NULL, veisatelital = 300, "
                           "veioperacao = NULL, veiCorIcone = -1 where veioid = 1",
                           "update veiculo set veimodelo_marca = 12, veicor = 2.5, veidescricao = NULL, "
                           "veiCorIcone = 'x', veioid = NULL where veioid = 3"};
        // The map takes the last row of an id: the order of the rows is the full read's.
        QTest::newRow("id repetido") << QStringList{"update veiculo set veioid = 1, veiplaca = 'a' where veioid = 2",
                                                    "update veiculo set veiplaca = 'B' where veioid = 3"};
        QTest::newRow("sem veiculos") << QStringList{"delete from veiculo"};
        // More vehicles than one group of the read by ids.
        QTest::newRow("muitos veiculos")
            << QStringList{"insert into veiculo(veioid, veiplaca, veinota1, veiCorIcone) with recursive n(i) as "
                           "(select 10 union all select i + 1 from n where i < 140) select i, 'P' || i, 'n' || i, "
                           "i % 5 from n"};
    }
    void veiculosDoMapa()
    {
        QFETCH(QStringList, comandos);
        frotaDoMapa(comandos);
        // The full read is the reference, so its order, repeats and conversions are what the map's
        // read has to reproduce.
        const QList<dadosVeiculo> completos = cache->getVeiculos();
        const QList<dadosVeiculo> mapa = cache->getVeiculosMapa();
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(mapa.size(), completos.size());
        // Reduces a full record to the nine members the map's read fills: id, plate, model,
        // colour, description, satellite, operation, first note and icon. A column added to that
        // read has to be added here, and one read without need shows up as a value where a zero is
        // expected.
        auto soMapa = [](const dadosVeiculo& v) {
            return dadosVeiculo(v.getVeioid(), 0, v.getPlaca(), v.getModeloMarca(), v.getCor(), v.getDescricao(), 0, 0,
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, v.getSatelital(),
                                v.getOperacao(), QString(), v.getNota1(), QString(), QString(), QString(), QString(),
                                QString(), 0, 0, 0, 0, v.getCorIcone());
        };
        // Starts with an id no vehicle has. The ids found are put in front, each once, so the
        // request is in reverse order of the read and its result cannot depend on plate order.
        QList<quint32> ids{987654};
        for (int i = 0; i < mapa.size(); ++i) {
            QCOMPARE(campos(mapa.at(i)), campos(soMapa(completos.at(i))));
            if (!ids.contains(completos.at(i).getVeioid()))
                ids.prepend(completos.at(i).getVeioid());
        }
        // The read by ids gives each vehicle as getVeiculo reads it alone, filled in the same way;
        // an id without a vehicle is left out.
        const dados::VeiculoPorId porId = cache->getVeiculosMapaPorId(ids);
        QCOMPARE(cache->ultimoErro(), QString());
        for (quint32 id : qAsConst(ids)) {
            // The count is made in the table and not from the lists above. A vehicle whose id is
            // NULL reads as id 0, but "veioid = 0" does not match it, so the read by ids must
            // leave 0 out.
            QCOMPARE(porId.contains(id), contar("veiculo", QStringLiteral("veioid = %1").arg(id)) > 0);
            if (porId.contains(id))
                QCOMPARE(campos(porId.value(id)), campos(soMapa(cache->getVeiculo(id))));
        }
        // Asking for no ids gives no vehicles and no message.
        QVERIFY(cache->getVeiculosMapaPorId({}).isEmpty());
        QCOMPARE(cache->ultimoErro(), QString());
    }
    // The whole fleet by id, read without the sort by plate, holds for each id the row the map's
    // read by plate gives last (an id repeated in the cases above, the rows in another order).
    void frotaPorId_data() { veiculosDoMapa_data(); }
    void frotaPorId()
    {
        QFETCH(QStringList, comandos);
        frotaDoMapa(comandos);
        // insert overwrites, so the last row by plate wins for a repeated id. In "id repetido" id
        // 1 has the plates "t3" and "a"; byte order puts "a" first, so "t3" stays, although its
        // row was stored earlier.
        QHash<quint32, veiculoMapa> esperada;
        for (const dadosVeiculo& v : cache->getVeiculosMapa())
            esperada.insert(v.getVeioid(), veiculoMapa::de(v));
        // The row with a NULL id counts under key 0 in both, so the lookup of 0 as a missing id is
        // left out for that case. Equal sizes rule out extra entries, which the loop over the
        // expected ids would not see.
        const dados::FrotaDoMapa frota = cache->getFrotaDoMapa();
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(frota.size(), esperada.size());
        for (auto i = esperada.cbegin(); i != esperada.cend(); ++i)
            QVERIFY2(frota.value(i.key()) == i.value(), qPrintable(QString::number(i.key())));
        // An id the fleet lacks, below, between and above its ids, is not found.
        for (quint32 id : {0u, 1000000u, 0xFFFFFFFFu})
            if (!esperada.contains(id))
                QVERIFY2(!frota.procurar(id), qPrintable(QString::number(id)));
    }

    // ---- clients

    void clientes()
    {
        cache->insCliente(dadosCliente(2, QStringLiteral("D'\u00c1vila"), QStringLiteral("11 '9'"),
                                       QStringLiteral("Rua d'Ouro")));
        cache->insCliente(dadosCliente(1, QStringLiteral("Zeta"), QStringLiteral("1"), QStringLiteral("a")));
        cache->insCliente(dadosCliente(3, QStringLiteral("\u00c9rica"), QStringLiteral("3"), QStringLiteral("c")));
        // Unlike insVeiculo with false, a second insert with the same client id replaces the
        // first: one row remains, with the name "Beta".
        cache->insCliente(dadosCliente(1, QStringLiteral("Beta"), QStringLiteral("2"), QStringLiteral("b")));
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(contar("cliente", "clioid = 1"), 1);

        // The names sort by their bytes. In UTF-8 the accented initial of client 3 begins with
        // 0xC3, above "Z" at 0x5A, so it comes after any name with a plain initial.
        const QList<dadosCliente> lista = cache->getClientes();
        QCOMPARE(lista.size(), 3);
        QCOMPARE(lista.at(0).getNome(), QStringLiteral("Beta"));
        QCOMPARE(lista.at(1).getNome(), QStringLiteral("D \u00c1vila"));
        QCOMPARE(lista.at(2).getClioid(), 3u); // an accented initial sorts after Z

        const dadosCliente d = cache->getCliente(2);
        QCOMPARE(d.getClioid(), 2u);
        QCOMPARE(d.getNome(), QStringLiteral("D \u00c1vila"));
        QCOMPARE(d.getTelefone(), QStringLiteral("11 '9'"));
        QCOMPARE(d.getEndereco(), QStringLiteral("Rua d'Ouro"));
        const dadosCliente ausente = cache->getCliente(77);
        QCOMPARE(ausente.getClioid(), 0u);
        QCOMPARE(ausente.getNome(), QString());

        // Two vehicles for client 2 and one for client 1. The read gives ids as texts, and a
        // client with no vehicles gives an empty list without a message.
        cache->insVeiculo(veiculo(10, 2, "A"), false);
        cache->insVeiculo(veiculo(11, 2, "B"), false);
        cache->insVeiculo(veiculo(12, 1, "C"), false);
        QCOMPARE(cache->getVeiculosCliente(2), (QStringList{"10", "11"}));
        QVERIFY(cache->getVeiculosCliente(3).isEmpty());
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void remocaoEmCascata()
    {
        cache->insCliente(dadosCliente(1, "Um", "", ""));
        cache->insCliente(dadosCliente(2, "Dois", "", ""));
        // Vehicles 10 and 11 belong to client 1 and 20 to client 2. Each gets one position and two
        // occurrences, numbered 100 and 101 for vehicle 10, which makes three positions and six
        // occurrences before the first removal.
        for (quint32 v : {10u, 11u, 20u}) {
            cache->insVeiculo(veiculo(v, v < 20 ? 1 : 2, QStringLiteral("P%1").arg(v)), false);
            Posicao p;
            p.veioid = v;
            cache->insVeiculo_posicao(p.registro());
            sql(QStringLiteral("insert into ocorrencia(ocooid, ocoveioid) values (%1, %2), (%3, %2)")
                    .arg(v * 10).arg(v).arg(v * 10 + 1));
        }
        QCOMPARE(cache->ultimoErro(), QString());

        // Removing a client takes its vehicles, and with them their positions and occurrences.
        // What is left is vehicle 20 with one position and two occurrences, so the other client's
        // rows are not touched.
        cache->remCliente(1);
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(contar("cliente"), 1);
        QCOMPARE(ids(cache->getVeiculos()), (QList<quint32>{20}));
        QCOMPARE(contar("veiculo_posicao"), 1);
        QCOMPARE(contar("ocorrencia"), 2);
        QCOMPARE(contar("ocorrencia", "ocoveioid = 20"), 2);
        QCOMPARE(cache->getVeiculo_posicao(10).getVeioid(), 0u);

        cache->remVeiculo(99); // no such vehicle: nothing changes, nothing is reported
        cache->remCliente(99);
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(contar("veiculo"), 1);

        cache->remVeiculo(20);
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(contar("veiculo"), 0);
        QCOMPARE(contar("veiculo_posicao"), 0);
        QCOMPARE(contar("ocorrencia"), 0);
        QCOMPARE(contar("cliente"), 1); // the client of a removed vehicle stays
        QVERIFY(cache->getVeiculosProximos().isEmpty());

        // The removal of all vehicles is given a row in each of the three tables, so a sum of 0
        // afterwards means that every one was emptied.
        cache->insVeiculo(veiculo(30, 2, "X"), false);
        Posicao p;
        p.veioid = 30;
        cache->insVeiculo_posicao(p.registro());
        sql(QStringLiteral("insert into ocorrencia(ocooid, ocoveioid) values (1, 30)"));
        cache->remTodosVeiculos();
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(contar("veiculo") + contar("veiculo_posicao") + contar("ocorrencia"), 0);
    }

    // ---- actuators

    void atuadores_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("familias");
        QTest::addColumn<QList<quint32>>("esperados");
        QTest::newRow("todos os tipos, por tipo e nome") << 0 << 255 << QList<quint32>{2, 1, 5, 6, 3};
        QTest::newRow("tipo E") << 69 << 255 << QList<quint32>{2, 1, 5, 6};
        QTest::newRow("tipo S") << 83 << 255 << QList<quint32>{3};
        QTest::newRow("familia 1") << 0 << 1 << QList<quint32>{1, 5, 6};
        QTest::newRow("familia 2") << 0 << 2 << QList<quint32>{2, 5, 6, 3};
        QTest::newRow("familias 1 e 2") << 0 << 3 << QList<quint32>{2, 1, 5, 6, 3};
        QTest::newRow("familia 4") << 0 << 4 << QList<quint32>{6, 3};
        QTest::newRow("tipo E, familia 4") << 69 << 4 << QList<quint32>{6};
        QTest::newRow("nenhuma familia") << 0 << 0 << QList<quint32>{};
        QTest::newRow("tipo sem atuadores") << 70 << 255 << QList<quint32>{};
    }
    void atuadores()
    {
        QFETCH(int, tipo);
        QFETCH(int, familias);
        QFETCH(QList<quint32>, esperados);
        cache->insAtuador(dadosAtuador(1, QStringLiteral("beta"), 69, 1));
        cache->insAtuador(dadosAtuador(2, QStringLiteral("Alfa"), 69, 2));
        cache->insAtuador(dadosAtuador(3, QStringLiteral("gama"), 83, 6));
        cache->insAtuador(dadosAtuador(5, QStringLiteral("delta"), 69, 3));
        cache->insAtuador(dadosAtuador(6, QStringLiteral("\u00c9psilon"), 69, 0));
        // 256 has no bit in common with any family mask.
        sql(QStringLiteral("insert into atuador values (4, 'zeta', 69, 256)"));
        // Actuator 6 gets every bit of the byte, so it is expected for each mask but 0.
        sql(QStringLiteral("update atuador set atutpequipamento = 255 where atuoid = 6"));
        const QList<QStringList> lista = cache->getAtuadores(quint8(tipo), quint8(familias));
        QCOMPARE(ids(lista), esperados);
        QCOMPARE(cache->ultimoErro(), QString());
        // The first row is checked against the single read of the same actuator, which fixes the
        // columns as id, description, type and equipment.
        if (!lista.isEmpty()) {
            const QStringList primeiro = lista.at(0);
            QCOMPARE(primeiro.size(), 4);
            const dadosAtuador a = cache->getAtuador(quint16(primeiro.at(0).toUInt()));
            QCOMPARE(a.getDescricao(), primeiro.at(1));
            QCOMPARE(QString::number(a.getTipo()), primeiro.at(2));
            QCOMPARE(QString::number(a.getTpEquipamento()), primeiro.at(3));
        }
    }

    void atuadorPorCodigo()
    {
        // The largest id a 16-bit member can hold must not turn into -1 or be cut on its way
        // through the database.
        cache->insAtuador(dadosAtuador(65535, QStringLiteral("m\u00e1ximo"), 83, 7));
        const dadosAtuador a = cache->getAtuador(65535);
        QCOMPARE(a.getId(), quint16(65535));
        QCOMPARE(a.getDescricao(), QStringLiteral("m\u00e1ximo"));
        QCOMPARE(a.getTipo(), quint8(83));
        QCOMPARE(a.getTpEquipamento(), quint8(7));
        // SQL bypasses the record's widths: 300 is read as 300 - 256 = 44 and NULL as 0.
        sql(QStringLiteral("insert into atuador values (9, 'x', 300, NULL)"));
        QCOMPARE(cache->getAtuador(9).getTipo(), quint8(44));
        QCOMPARE(cache->getAtuador(9).getTpEquipamento(), quint8(0));
        const dadosAtuador ausente = cache->getAtuador(8);
        QCOMPARE(ausente.getId(), quint16(0));
        QCOMPARE(ausente.getDescricao(), QString());
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // ---- positions

    void posicaoInseridaEAtualizada()
    {
        // The first write sets two values with a special meaning: "-125" as a temperature reads
        // back empty, and an hour meter of 0 is stored by an insert although an update would skip
        // it.
        Posicao p;
        p.temperatura2 = QStringLiteral("-125");
        p.horimetro = 0;
        cache->insVeiculo_posicao(p.registro());
        dadosVeiculo_posicao lida = cache->getVeiculo_posicao(1);
        QCOMPARE(cache->ultimoErro(), QString());
        // Insert: full coordinates, every column stored.
        QCOMPARE(lida.getVeioid(), 1u);
        QCOMPARE(lida.getLatitude(), -23.5505199);
        QCOMPARE(lida.getLongitude(), -46.6333094);
        QCOMPARE(lida.getVelocidade(), quint8(60));
        QCOMPARE(lida.getSensor1(), qint16(-1));
        // 1234567 tenths of a kilometre.
        QCOMPARE(lida.getHodometro(), QStringLiteral("123456.7"));
        QCOMPARE(lida.getHorimetro(), 0);
        QCOMPARE(lida.getRpm(), QStringLiteral("1800"));
        QCOMPARE(lida.getTemperatura1(), QStringLiteral("21"));
        QCOMPARE(lida.getTemperatura2(), QString());
        QCOMPARE(lida.getPais(), QStringLiteral("BR"));
        QCOMPARE(lida.getMunicipio(), QStringLiteral("S\u00e3o Paulo"));
        QCOMPARE(lida.getNumero(), quint16(100));
        QCOMPARE(lida.getPorenome(), QStringLiteral("Base"));
        QCOMPARE(lida.getGps(), quint8(1));
        QCOMPARE(lida.getPontoReferenciaCod(), 9);
        QCOMPARE(lida.getPontoReferenciaDist(), 150u);
        QCOMPARE(lida.getPontoReferenciaGraus(), quint16(90));
        QCOMPARE(lida.getGps2(), QStringLiteral("g2"));
        QCOMPARE(lida.getBateria2(), QStringLiteral("b2"));
        QCOMPARE(contar("veiculo_posicao", "veipveioid = 1"), 1);

        // Update: coordinates rounded to six decimals; unusable values keep the stored ones.
        p.data = QStringLiteral("2020-01-01 00:00:00"); // older dates still replace
        // These fields take any value, even the edge of their range: speed 255 and sensor -32768
        // must come back unwrapped. The odometer "abc" and the null engine speed are the unusable
        // ones, so 123456.7 and 1800 stay.
        p.velocidade = 255;
        p.sensor1 = -32768;
        p.hodometro = QStringLiteral("abc");
        p.horimetro = 0;
        p.rpm = QString();
        p.temperatura1 = QStringLiteral("25.5");
        p.temperatura2 = QStringLiteral("30");
        // "-125" replaces the stored "23" and is read back as empty. That sets it apart from a
        // text that is not a number, which would leave "23" in place.
        p.temperatura3 = QStringLiteral("-125");
        cache->insVeiculo_posicao(p.registro());
        lida = cache->getVeiculo_posicao(1);
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(lida.getData(), QStringLiteral("2020-01-01 00:00:00"));
        // -23.5505199 becomes -23.55052 and -46.6333094 becomes -46.633309, although the values
        // passed are the same as in the insert.
        QCOMPARE(lida.getLatitude(), -23.55052);
        QCOMPARE(lida.getLongitude(), -46.633309);
        QCOMPARE(lida.getVelocidade(), quint8(255));
        QCOMPARE(lida.getSensor1(), qint16(-32768));
        QCOMPARE(lida.getHodometro(), QStringLiteral("123456.7"));
        QCOMPARE(lida.getHorimetro(), 0);
        QCOMPARE(lida.getRpm(), QStringLiteral("1800"));
        QCOMPARE(lida.getTemperatura1(), QStringLiteral("25.5"));
        QCOMPARE(lida.getTemperatura2(), QStringLiteral("30"));
        QCOMPARE(lida.getTemperatura3(), QString());
        QCOMPARE(contar("veiculo_posicao", "veipveioid = 1"), 1);

        // The stored hour meter is 0 up to here, which cannot tell "kept" from "replaced by 0".
        // Storing 77 first makes the next write, with 0, a real check that an update skips it.
        p.horimetro = 77;
        p.rpm = QStringLiteral("2100");
        p.temperatura1 = QStringLiteral("x");
        cache->insVeiculo_posicao(p.registro());
        lida = cache->getVeiculo_posicao(1);
        QCOMPARE(lida.getHorimetro(), 77);
        QCOMPARE(lida.getRpm(), QStringLiteral("2100"));
        QCOMPARE(lida.getTemperatura1(), QStringLiteral("25.5"));
        p.horimetro = 0; // zero is skipped by the update
        cache->insVeiculo_posicao(p.registro());
        QCOMPARE(cache->getVeiculo_posicao(1).getHorimetro(), 77);
        QCOMPARE(contar("veiculo_posicao"), 1);

        // A vehicle without a position gives the default record, without a message.
        QCOMPARE(cache->getVeiculo_posicao(2).getVeioid(), 0u);
        QCOMPARE(cache->getVeiculo_posicao(2).getData(), QString());
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void hodometro_data()
    {
        // The text is divided by ten and written with one to six decimals: "9" gives 0.9, "0"
        // still gives 0.0, and 0.100000004 is cut back to 0.1. "100000000" must give 10000000.0
        // and not a form with an exponent.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("0.9 km") << "9" << "0.9";
        QTest::newRow("123456.7 km") << "1234567" << "123456.7";
        QTest::newRow("10 000 000 km") << "100000000" << "10000000.0";
        QTest::newRow("decimais do quociente") << "26000.6" << "2600.06";
        QTest::newRow("decimais") << "12.3" << "1.23";
        QTest::newRow("no maximo seis decimais") << "1.00000004" << "0.1";
        QTest::newRow("zero") << "0" << "0.0";
    }
    void hodometro()
    {
        QFETCH(QString, texto);
        QFETCH(QString, guardado);
        // Insert path.
        Posicao p;
        // Insert and update each convert the odometer, so each text goes through both and has to
        // give the same result.
        p.hodometro = texto;
        cache->insVeiculo_posicao(p.registro());
        QCOMPARE(cache->getVeiculo_posicao(1).getHodometro(), guardado);
        // Update path, over another stored value.
        p.veioid = 2;
        // The value 0.5 is stored first. If the update took the text for unusable, 0.5 would
        // remain and the comparison would fail.
        p.hodometro = QStringLiteral("5");
        cache->insVeiculo_posicao(p.registro());
        p.hodometro = texto;
        cache->insVeiculo_posicao(p.registro());
        QCOMPARE(cache->getVeiculo_posicao(2).getHodometro(), guardado);
        QCOMPARE(contar("veiculo_posicao", "veipveioid = 2"), 1);
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void hodometroInvalidoNaInsercao()
    {
        // On a first write there is no earlier value to keep, so a null text becomes 0.0.
        Posicao p;
        p.hodometro = QString();
        cache->insVeiculo_posicao(p.registro());
        QCOMPARE(cache->getVeiculo_posicao(1).getHodometro(), QStringLiteral("0.0"));
    }

    void velocidadeESensoresNaLargura()
    {
        // The speed column is REAL; a value in range comes back whole in the byte member.
        for (quint8 v : {quint8(0), quint8(60), quint8(255)}) {
            // All rounds write to vehicle 1, so 0 goes through the insert and 60 and 255 through
            // the update. One row is left for the typeof query below.
            Posicao p;
            p.velocidade = v;
            p.sensor1 = qint16(32767);
            cache->insVeiculo_posicao(p.registro());
            QCOMPARE(cache->getVeiculo_posicao(1).getVelocidade(), v);
            QCOMPARE(cache->getVeiculo_posicao(1).getSensor1(), qint16(32767));
        }
        QCOMPARE(valor(QStringLiteral("select typeof(veipvelocidade) from veiculo_posicao")).toString(),
                 QStringLiteral("real"));
    }

    void relatorioDePosicoes()
    {
        // The title row is there even for an empty report, so the size of the result is one more
        // than the number of stored rows.
        QList<QStringList> lista = cache->getRelatorioPosicoes();
        QCOMPARE(lista.size(), 1);
        const QStringList titulo = lista.at(0);
        QCOMPARE(titulo.size(), 19);
        QCOMPARE(titulo.at(4), QStringLiteral("Bateria"));
        QCOMPARE(titulo.at(8), QStringLiteral("Munic\u00ed\u00adpio"));
        QCOMPARE(titulo.at(18), QStringLiteral("Temp. 3"));

        // Four rows for four dates: one with a space, a null one, one with a T, and a text that is
        // no date. The first and third are turned round to day-month-year, and the other two give
        // an empty cell while the rest of the row is kept.
        cache->insRelatorioPosicoes(linhaRelatorio(QStringLiteral("2024-03-05 14:07:09"), QStringLiteral("-125")));
        cache->insRelatorioPosicoes(linhaRelatorio(QString(), QStringLiteral("25.5")));
        cache->insRelatorioPosicoes(linhaRelatorio(QStringLiteral("2024-12-31T23:59:58"), QStringLiteral("3")));
        cache->insRelatorioPosicoes(linhaRelatorio(QStringLiteral("ontem"), QStringLiteral("3")));
        QCOMPARE(cache->ultimoErro(), QString());
        lista = cache->getRelatorioPosicoes();
        QCOMPARE(lista.size(), 5);
        const QStringList linha = lista.at(1);
        // The "Bateria" column shows the second battery text, "bat2", and not the number 3;
        // likewise "gps2" stands in place of 6. Both temperatures of -125 are empty cells.
        QCOMPARE(linha, (QStringList{"05-03-2024 14:07:09", "80", "1", "2", "bat2", "-23.5", "-46.25", "SP",
                                     "Campinas", "Rua B", "Bairro", "12", "4", "5", "gps2", "Ponto", "", "", "7"}));
        QCOMPARE(lista.at(2).at(0), QString());
        QCOMPARE(lista.at(2).at(16), QStringLiteral("25.5"));
        QCOMPARE(lista.at(3).at(0), QStringLiteral("31-12-2024 23:59:58"));
        QCOMPARE(lista.at(4).at(0), QString());
        // The columns the report does not show are stored too.
        QCOMPARE(valor(QStringLiteral("select bateria || ',' || gps || ',' || rpm || ',' || hodometro "
                                      "from relatorio_posicoes")).toString(),
                 QStringLiteral("3,6,2500,4321"));

        // The second call finds the table already empty, which is not an error. The one row left
        // in the result is the title.
        cache->limparRelatorioPosicoes();
        cache->limparRelatorioPosicoes();
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(cache->getRelatorioPosicoes().size(), 1);
    }

    void veiculosProximos()
    {
        // Only a vehicle and a position that match are listed: "SEM" has no position and position
        // 3 has no vehicle. The coordinates come as text with all seven decimals, since they were
        // inserted and never updated.
        cache->insVeiculo(veiculo(1, 1, "COM"), false);
        cache->insVeiculo(veiculo(2, 1, "SEM"), false);
        Posicao p;
        cache->insVeiculo_posicao(p.registro());
        p.veioid = 3; // a position without a vehicle
        cache->insVeiculo_posicao(p.registro());
        QCOMPARE(cache->getVeiculosProximos(),
                 (QList<QStringList>{{"COM", "-23.5505199", "-46.6333094"}}));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void posicoesVeiculos_data()
    {
        // Spaces round the numbers are allowed, and an empty or blank list is no error. One bad
        // item refuses the whole list, so "1,,2" gives no rows even for the good ids. The limit is
        // that of 32 bits: 4294967295 is accepted and merely not found, 4294967296 is refused.
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QList<quint32>>("esperados");
        QTest::addColumn<bool>("falha");
        // Vehicles 1 to 3 complete; 4 has no client row; 5 has no position.
        QTest::newRow("com espacos") << " 1, 2 ,3" << QList<quint32>{2, 3, 1} << false;
        QTest::newRow("todos") << "5,4,3,2,1" << QList<quint32>{2, 3, 1} << false;
        QTest::newRow("repetido") << "1,1" << QList<quint32>{1} << false;
        QTest::newRow("ausente") << "99" << QList<quint32>{} << false;
        QTest::newRow("vazio") << "" << QList<quint32>{} << false;
        QTest::newRow("brancos") << "  " << QList<quint32>{} << false;
        QTest::newRow("injecao") << "1;DROP" << QList<quint32>{} << true;
        QTest::newRow("injecao apos virgula") << "1, 2) or (1=1" << QList<quint32>{} << true;
        QTest::newRow("item vazio") << "1,,2" << QList<quint32>{} << true;
        QTest::newRow("negativo") << "-1" << QList<quint32>{} << true;
        QTest::newRow("acima de 32 bits") << "4294967296" << QList<quint32>{} << true;
        QTest::newRow("maior de 32 bits") << "4294967295" << QList<quint32>{} << false;
    }
    void posicoesVeiculos()
    {
        QFETCH(QString, lista);
        QFETCH(QList<quint32>, esperados);
        QFETCH(bool, falha);
        cache->insCliente(dadosCliente(1, "Cliente", "", ""));
        // The index is the vehicle's id, with an unused entry at 0, so a plate in the result can
        // be turned back into an id. By plate the complete vehicles are AAA, MMM, ZZZ, which is
        // the 2, 3, 1 expected above.
        const char* placas[] = {"", "ZZZ", "AAA", "MMM", "BBB", "CCC"};
        for (quint32 v = 1; v <= 5; ++v) {
            // Client 9 is never stored, so vehicle 4 has a position but no client and must not be
            // listed.
            cache->insVeiculo(veiculo(v, v == 4 ? 9 : 1, QLatin1String(placas[v])), false);
            if (v != 5) {
                Posicao p;
                p.veioid = v;
                cache->insVeiculo_posicao(p.registro());
            }
        }
        QCOMPARE(cache->ultimoErro(), QString());

        const QList<QStringList> linhas = cache->getPosicoesVeiculos(lista);
        QList<quint32> achados;
        for (const QStringList& l : linhas) {
            QCOMPARE(l.size(), 8);
            achados << QList<QString>(std::begin(placas), std::end(placas)).indexOf(l.at(1));
        }
        QCOMPARE(achados, esperados);
        const QString erro = cache->ultimoErro();
        // A refused list must leave a message and an accepted one none, even when nothing was
        // found: the caller can tell the two empty results apart only by this.
        QCOMPARE(!erro.isEmpty(), falha);
        if (falha)
            QVERIFY2(erro.startsWith(QStringLiteral("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: ")),
                     qPrintable(erro));
        // The tables are counted after each list, so a statement smuggled in by the text would be
        // noticed by the rows it removed.
        QCOMPARE(contar("veiculo"), 5);
        QCOMPARE(contar("veiculo_posicao"), 4);
        if (!linhas.isEmpty() && esperados.first() == 2)
            QCOMPARE(linhas.first(), (QStringList{"Cliente", "AAA", "2024-03-05 14:07:09", "60", "1", "SP",
                                                   "S\u00e3o Paulo", "Rua A"}));
    }

    void posicoesDeMuitosVeiculos()
    {
        // Long lists are read in groups; the rows still come in plate order.
        cache->insCliente(dadosCliente(1, "Cliente", "", ""));
        QStringList lista;
        for (quint32 v = 1; v <= 1200; ++v) {
            lista << QString::number(v);
            // Of 1200 ids only 400, 800 and 1200 exist, with plates P1600, P1200 and P800. Spread
            // that far apart, they show that the whole list is read and that missing ids do no
            // harm.
            if (v % 400 == 0) {
                cache->insVeiculo(veiculo(v, 1, QStringLiteral("P%1").arg(2000 - v)), false);
                Posicao p;
                p.veioid = v;
                cache->insVeiculo_posicao(p.registro());
            }
        }
        const QList<QStringList> linhas = cache->getPosicoesVeiculos(lista.join(QLatin1Char(',')));
        QCOMPARE(linhas.size(), 3);
        // Byte order of the plates, not the order of the groups (P1600 is found first).
        QCOMPARE(linhas.at(0).at(1), QStringLiteral("P1200"));
        QCOMPARE(linhas.at(1).at(1), QStringLiteral("P1600"));
        QCOMPARE(linhas.at(2).at(1), QStringLiteral("P800"));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void veiculosKmlEmFatias_data()
    {
        QTest::addColumn<int>("porFatia");
        // 600 vehicles meet these sizes in different ways: 2000 gives one short slice, 100 and 1
        // divide evenly and end with an empty slice, and 7 leaves 5 vehicles after 85 full ones.
        QTest::newRow("uma fatia maior que a frota") << 2000;
        QTest::newRow("fatias de 100") << 100;
        QTest::newRow("fatias de 7") << 7;
        QTest::newRow("um a um") << 1;
    }
    void veiculosKmlEmFatias()
    {
        // The feed's fleet read in slices: every vehicle once, in plate order, also where a run of
        // equal plates, a vehicle without a plate and the empty plates meet the slices' edges.
        QFETCH(int, porFatia);
        // Every third vehicle has the plate "IGUAL", 200 in all, so with the smaller slices an
        // edge falls inside that run. The latitude is set to the vehicle's number, as it serves
        // below to tell which vehicle was read.
        cache->insCliente(dadosCliente(1, "Cliente", "", ""));
        for (quint32 v = 1; v <= 600; ++v) {
            const QString placa = v % 3 == 0 ? QStringLiteral("IGUAL") : QStringLiteral("P%1").arg(1000 - v);
            cache->insVeiculo(veiculo(v, 1, placa), false);
            Posicao p;
            p.veioid = v;
            p.latitude = v;
            cache->insVeiculo_posicao(p.registro());
        }
        sql(QStringLiteral("update veiculo set veiplaca = null where veioid = 400"));
        // Empty plates are plates: after the vehicle without one, before every other.
        sql(QStringLiteral("update veiculo set veiplaca = '' where veioid in (7, 500)"));
        QList<double> esperados;
        QSqlQuery q(bd());
        // SQLite sorts NULL before any text and the empty text before other texts, hence 400, 7,
        // 500. Equal plates are put in rowid order, without which the expected order of the run
        // would be undefined.
        QVERIFY(q.exec(QStringLiteral("select p.veiplatitude from veiculo v join veiculo_posicao p on p.veipveioid = v.veioid"
                                      " order by v.veiplaca, v.rowid")));
        while (q.next())
            esperados << q.value(0).toDouble();
        QCOMPARE(esperados.size(), 600);
        QCOMPARE(esperados.mid(0, 3), (QList<double>{400, 7, 500}));

        QList<double> lidos;
        // The cursor carries the place reached from one call to the next, so the same object has
        // to be passed throughout. A new one starts at the beginning of the fleet.
        cursorVeiculoKml cursor;
        // Reading one by one needs 600 full slices and an empty one, 601 calls, which is what the
        // loop allows. A cursor that did not advance would end here and fail the comparison
        // instead of looping for ever.
        for (int vezes = 0; vezes <= 600; ++vezes) {
            const QVector<veiculoKml> fatia = cache->getVeiculosKml(cursor, porFatia);
            QVERIFY(fatia.size() <= porFatia);
            for (const veiculoKml& v : fatia)
                lidos << v.latitude;
            // A slice shorter than asked for is the sign of the end.
            if (fatia.size() < porFatia)
                break;
        }
        QCOMPARE(lidos, esperados);
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // ---- failures

    // The positions of a reader's slice go in one transaction (the lot): however it ends, every
    // position written in it is in the cache afterwards, with no transaction left open. Another
    // writer's rollback stands for SQLite's own after a failed write or a refused commit.
    void loteDaFatia_data()
    {
        // The text is read in two parts: how it starts decides which statement ends the
        // transaction from outside, and "posicao" at its end adds a position of vehicle 3
        // afterwards.
        QTest::addColumn<QString>("fim");
        QTest::newRow("committed") << "";
        QTest::newRow("rolled back, then closed") << "rollback";
        QTest::newRow("rolled back, then another position") << "rollback+posicao";
        QTest::newRow("committed by another writer") << "commit+posicao";
        QTest::newRow("a load begun and undone") << "carga";
    }
    void loteDaFatia()
    {
        QFETCH(QString, fim);
        Posicao p;
        // Vehicle 1 gets its position before the lot is armed, so the write to it inside the lot
        // is an update.
        cache->insVeiculo_posicao(p.registro());
        QCOMPARE(cache->ultimoErro(), QString());

        cache->armarLote();
        // An update of a row that exists (the plain one: every column it may keep is set), one
        // that keeps columns, and an insert.
        p.data = QStringLiteral("2024-03-06 10:00:00");
        p.velocidade = 70;
        const dadosVeiculo_posicao primeira = p.registro();
        dadosVeiculo_posicao anunciada;
        cache->insVeiculo_posicao(primeira, &anunciada);
        Posicao q;
        q.veioid = 2;
        cache->insVeiculo_posicao(q.registro());
        // An hour meter of 0 keeps the stored 55, which exists only through the insert just above.
        // After a rollback both writes have to be restored, and in this order, for vehicle 2 to
        // end with 55 and speed 33.
        q.horimetro = 0;
        q.velocidade = 33;
        cache->insVeiculo_posicao(q.registro());
        Posicao r;
        r.veioid = 3;
        // SQLite refuses both statements when no transaction is open, so their success also shows
        // that the lot had opened one. The cache is not told: it has to find out by itself that
        // the transaction is gone.
        if (fim.startsWith(QLatin1String("rollback")))
            sql(QStringLiteral("rollback"));
        else if (fim.startsWith(QLatin1String("commit")))
            sql(QStringLiteral("commit"));
        if (fim.endsWith(QLatin1String("posicao")))
            cache->insVeiculo_posicao(r.registro());
        // Vehicle 3 is written inside a load that is then undone, so it must not appear, while the
        // positions written in the lot before the load must still be there.
        if (fim == QLatin1String("carga")) {
            cache->iniciarTransacao();
            cache->insVeiculo_posicao(r.registro());
            sql(QStringLiteral("rollback"));
        }
        // The lot is closed before any check, and closing it must report nothing, even where its
        // transaction has already been ended from outside.
        cache->desarmarLote();
        QCOMPARE(cache->ultimoErro(), QString());

        // Nothing left open.
        QVERIFY(bd().transaction());
        // SQLite does not begin a transaction inside another, so the begin just above fails if the
        // lot left one open. It is closed at once to keep the reads below out of it.
        QVERIFY(bd().commit());
        QCOMPARE(campos(cache->getVeiculo_posicao(1)), campos(anunciada));
        QCOMPARE(cache->getVeiculo_posicao(1).getData(), QStringLiteral("2024-03-06 10:00:00"));
        QCOMPARE(cache->getVeiculo_posicao(2).getVelocidade(), quint8(33));
        QCOMPARE(cache->getVeiculo_posicao(2).getHorimetro(), 55);
        // Only the cases that write vehicle 3 outside a load keep it.
        QCOMPARE(contar("veiculo_posicao", "veipveioid = 3"), fim.endsWith(QLatin1String("posicao")) ? 1 : 0);
    }

    void falhaComTabelaRemovida_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::newRow("veiculo_posicao") << "veiculo_posicao";
        QTest::newRow("relatorio_posicoes") << "relatorio_posicoes";
        QTest::newRow("veiculo") << "veiculo";
        QTest::newRow("cliente") << "cliente";
        QTest::newRow("atuador") << "atuador";
    }
    void falhaComTabelaRemovida()
    {
        QFETCH(QString, tabela);
        // One row in each table, all belonging together, so an empty result below is due to the
        // missing table and not to a lack of data.
        cache->insCliente(dadosCliente(1, "C", "", ""));
        cache->insVeiculo(veiculo(1, 1, "P"), false);
        cache->insVeiculo_posicao(Posicao().registro());
        cache->insAtuador(dadosAtuador(1, "a", 69, 1));
        cache->insRelatorioPosicoes(linhaRelatorio("2024-03-05 14:07:09", "1"));
        // Warm the reused statements up, so that the failure comes from the dropped table.
        cache->getVeiculo_posicao(1);
        // A statement prepared earlier must cope with its table disappearing, which is another
        // path than preparing it after the drop.
        cache->getVeiculos();
        QCOMPARE(cache->ultimoErro(), QString());
        sql(QStringLiteral("drop table ") + tabela);

        const QString semTabela = QStringLiteral("no such table: ") + tabela;
        // Called right after each operation, so the message found is that operation's. The start
        // has to match exactly and SQLite's own text has to name the table; the first argument
        // only labels a failure.
        auto espera = [&](const char* operacao, const QString& mensagem) {
            const QString erro = cache->ultimoErro();
            QVERIFY2(erro.startsWith(mensagem) && erro.contains(semTabela),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(operacao), erro)));
        };

        if (tabela == QLatin1String("veiculo_posicao")) {
            // A failed read gives the same default record as a missing position, but with a
            // message. ultimoErro is what separates the two.
            QCOMPARE(cache->getVeiculo_posicao(1).getVeioid(), 0u);
            espera("getVeiculo_posicao", QStringLiteral("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "));
            // The failed update is not reported; the insert's failure is.
            cache->insVeiculo_posicao(Posicao().registro());
            const QString erro = cache->ultimoErro();
            QVERIFY2(erro.startsWith(QStringLiteral("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: "))
                         && erro.count(QStringLiteral("Detalhes")) == 1,
                     qPrintable(erro));
            QVERIFY(cache->getVeiculosProximos().isEmpty());
            espera("getVeiculosProximos", QStringLiteral("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "));
            QVERIFY(cache->getPosicoesVeiculos(QStringLiteral("1")).isEmpty());
            // This read stays silent about the missing table, although it does report a list it
            // cannot parse.
            QCOMPARE(cache->ultimoErro(), QString());
            cache->remVeiculo(1);
            espera("remVeiculo", QStringLiteral("N\u00e3o foi poss\u00edvel excluir o ve\u00edculo.\nDetalhes: "));
            QCOMPARE(contar("veiculo"), 0); // the vehicle itself is still removed
        } else if (tabela == QLatin1String("relatorio_posicoes")) {
            // The title row is returned even when the query fails, so a size of 1 does not tell
            // failure from an empty report.
            QCOMPARE(cache->getRelatorioPosicoes().size(), 1);
            espera("getRelatorioPosicoes",
                   QStringLiteral("Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "));
            // This message has no full stop before the line break, and the text expected here
            // follows it.
            cache->insRelatorioPosicoes(linhaRelatorio("x", "1"));
            espera("insRelatorioPosicoes", QStringLiteral("Erro ao inserir dados na tabela relatorio_posicoes\nDetalhes: "));
            cache->limparRelatorioPosicoes();
            espera("limparRelatorioPosicoes", QStringLiteral("Erro ao limpar a tabela relatorio_posicoes.\nDetalhes: "));
        } else if (tabela == QLatin1String("veiculo")) {
            const QString obter = QStringLiteral("Erro ao obter dados da tabela veiculo.\nDetalhes: ");
            QVERIFY(cache->getVeiculos().isEmpty());
            espera("getVeiculos", obter);
            QVERIFY(cache->getVeiculosMapa().isEmpty());
            espera("getVeiculosMapa", obter);
            QCOMPARE(cache->getVeiculo(1).getVeioid(), 0u);
            espera("getVeiculo", obter);
            // The list holds an id because an empty one gives an empty result without a message,
            // which would tell nothing about the table.
            QVERIFY(cache->getVeiculosMapaPorId({1}).isEmpty());
            espera("getVeiculosMapaPorId", obter);
            QVERIFY(cache->getVeiculosRb72().isEmpty());
            espera("getVeiculosRb72", obter);
            QVERIFY(cache->getVeiculosTovlin().isEmpty());
            espera("getVeiculosTovlin", obter);
            QVERIFY(cache->getVeiculosRB64().isEmpty());
            espera("getVeiculosRB64", obter);
            QVERIFY(cache->getVeiculosQLTR().isEmpty());
            espera("getVeiculosQLTR", obter);
            QVERIFY(cache->getVeiculosPRV8().isEmpty());
            espera("getVeiculosPRV8", obter);
            QVERIFY(cache->getVeiculosLayoutAvl().isEmpty());
            espera("getVeiculosLayoutAvl", obter);
            QVERIFY(cache->getVeiculosCliente(1).isEmpty());
            espera("getVeiculosCliente", obter);
            // With true the old rows are to be removed first, which meets the missing table as
            // well. The message found must nevertheless start with that of the insert.
            cache->insVeiculo(veiculo(2, 1, "Q"), true);
            espera("insVeiculo", QStringLiteral("Erro ao inserir dados na tabela veiculo.\nDetalhes: "));
            cache->atuCorIconeVeiculo(1, 1);
            espera("atuCorIconeVeiculo", QStringLiteral("Erro ao atualizar dados na tabela veiculo.\nDetalhes: "));
            cache->remTodosVeiculos();
            espera("remTodosVeiculos", QStringLiteral("N\u00e3o foi poss\u00edvel excluir o ve\u00edculo.\nDetalhes: "));
            QCOMPARE(contar("veiculo_posicao"), 0); // the rest of the removal still runs
        } else if (tabela == QLatin1String("cliente")) {
            const QString obter = QStringLiteral("Erro ao obter dados da tabela cliente.\nDetalhes: ");
            QVERIFY(cache->getClientes().isEmpty());
            espera("getClientes", obter);
            QCOMPARE(cache->getCliente(1).getClioid(), 0u);
            espera("getCliente", obter);
            cache->insCliente(dadosCliente(2, "D", "", ""));
            espera("insCliente", QStringLiteral("Erro ao inserir dados na tabela cliente.\nDetalhes: "));
            // The client's row cannot be removed without its table, and the message is the one for
            // clients, not the one remVeiculo gives.
            cache->remCliente(1);
            espera("remCliente", QStringLiteral("N\u00e3o foi poss\u00edvel excluir o cliente.\nDetalhes: "));
        } else if (tabela == QLatin1String("atuador")) {
            const QString obter = QStringLiteral("Erro ao obter dados da tabela atuador.\nDetalhes: ");
            // Any type and one given type are tried separately, so both forms of the read are
            // shown to report the failure.
            QVERIFY(cache->getAtuadores(0, 255).isEmpty());
            espera("getAtuadores", obter);
            QVERIFY(cache->getAtuadores(69, 255).isEmpty());
            espera("getAtuadores por tipo", obter);
            QCOMPARE(cache->getAtuador(1).getId(), quint16(0));
            espera("getAtuador", obter);
            cache->insAtuador(dadosAtuador(2, "b", 69, 1));
            espera("insAtuador", QStringLiteral("Erro ao inserir dados na tabela atuador.\nDetalhes: "));
        }
    }
};

QTEST_GUILESS_MAIN(tst_dados_veiculos)
#include "tst_dados_veiculos.moc"
