// The item texts of KRX600 embedded actions without a window: reading a text into rows and form
// values, writing rows and form values into a text, and write(load(write(S))) == write(S) over
// seeded form states.
#include "itensacaoembarcada.h"

#include <QRandomGenerator>
#include <QtTest>

namespace I = itensAcaoEmbarcada;
using F = I::formulario;

// QTest::addColumn<F> and QFETCH carry a form through QVariant, which needs the type declared as a
// metatype at global scope and before its first use below.
Q_DECLARE_METATYPE(I::formulario)

namespace {

// Key of the data behind a control's chosen entry. A form keeps it apart from the position, which
// sits under the control's plain name: {"cmbItemMacro", 1} with {d("cmbItemMacro"), 12} is a combo
// at position 1 whose entry has data 12.
QString d(const char* controle)
{
    return I::chaveDado(controle);
}

// What the form holds after a text's values are put back: what the editor does with each kind
// of row (a run-time combo put on the entry with the data shows a position past 0; the name
// field shows the picked record's name).
F formularioDe(const I::leitura& l, const QList<I::linha>& tabela)
{
    F f;
    const F& v = l.valores;
    for (const I::linha& r : tabela) {
        const QString c = QString::fromLatin1(r.controle);
        switch (r.v) {
        case I::valor::DADO:
            // Looks for the data key, not the control's name, because reading a text yields the
            // data alone. Position 1 then stands for any entry past 0, since writing puts out the
            // data and not the position.
            if (v.contains(d(r.controle))) {
                f[c] = 1;
                f[d(r.controle)] = v[d(r.controle)];
            }
            break;
        case I::valor::LAYOUT_MACRO:
        case I::valor::ESCOLHIDO:
            if (v.contains(d(r.controle))) {
                f[c] = 1;
                f[d(r.controle)] = v[d(r.controle)];
                f[QString::fromLatin1(r.segundo)] = 1;
                f[d(r.segundo)] = v[d(r.segundo)];
                // The group comes only from a fourth field with a comma: "555 r 2 7,3" gives 7,
                // while "555 r 2 3" leaves the key out of the form.
                if (r.prefixo && v.contains(QString::fromLatin1(I::kLayoutGrupo)))
                    f[QString::fromLatin1(I::kLayoutGrupo)] = v[QString::fromLatin1(I::kLayoutGrupo)];
            }
            break;
        case I::valor::IMAGEM:
            // Both values of an image row are plain positions, so they go back under the control
            // names and no data key takes part.
            if (v.contains(c)) {
                f[c] = v[c];
                f[QString::fromLatin1(r.segundo)] = v.value(QString::fromLatin1(r.segundo));
            }
            break;
        default:
            if (v.contains(c))
                f[c] = v[c];
            break;
        }
    }
    return f;
}

// A row item read back and written again the way the row widget shows it: a G/H/J/R value
// above 0 shows the entry before it.
QStringList linhasDe(const QStringList& linhas, bool modulo)
{
    QStringList r;
    for (const QString& l : linhas) {
        const QStringList p = l.split(QLatin1Char(' '));
        const int v = p.at(2).toInt();
        // Takes 1 off for the letters that count from 1, because itemModulo adds it again: "300 G
        // 2 1" shows position 1 and comes back as value 2. Without the v > 0 test a value of 0
        // would become position -1. itemAtuacao takes no fourth field and writes 1 there.
        r << (modulo ? I::itemModulo(p.at(0).toUInt(), p.at(1), I::contaDeUm(p.at(1)) && v > 0 ? v - 1 : v, p.at(3).toInt())
                     : I::itemAtuacao(p.at(0).toUInt(), v));
    }
    return r;
}

// A random form state over a table's controls.
F sortear(QRandomGenerator& g, const QList<I::linha>& tabela)
{
    F f;
    // One draw in three gives 0, so that unset fields turn up among the filled ones.
    auto talvez = [&g](qint64 v) { return g.bounded(3) == 0 ? qint64(0) : v; };
    for (const I::linha& r : tabela) {
        const QString c = QString::fromLatin1(r.controle);
        switch (r.v) {
        case I::valor::POSICAO: f[c] = g.bounded(4); break;
        case I::valor::DADO:
            // Position and data are drawn apart, so position 0 can still have data behind it, a
            // state that formularioDe never builds. Upper bounds are exclusive: the data runs from
            // 1 to 99999.
            f[c] = g.bounded(3);
            f[d(r.controle)] = g.bounded(1, 100000);
            break;
        case I::valor::MARCADO: f[c] = g.bounded(2); break;
        case I::valor::NUMERO: f[c] = talvez(g.bounded(1, 65536)); break;
        case I::valor::DECIMOS: f[c] = talvez(g.bounded(1, 10001)); break;
        case I::valor::MINUTOS: f[c] = talvez(g.bounded(1, 1440)); break;
        case I::valor::LAYOUT_MACRO:
        case I::valor::ESCOLHIDO:
            // Two controls feed one item, and either position can be 0 on its own, which gives
            // half-filled pairs like "macro sem layout" in escrita_data. The second control's data
            // may be 0, as in the fourth field "7,0".
            f[c] = g.bounded(3);
            f[d(r.controle)] = g.bounded(1, 4);
            f[QString::fromLatin1(r.segundo)] = g.bounded(2);
            f[d(r.segundo)] = g.bounded(0, 1 << 30);
            break;
        case I::valor::IMAGEM:
            f[c] = g.bounded(3);
            f[QString::fromLatin1(r.segundo)] = g.bounded(6);
            break;
        }
    }
    // The group has a single key for the whole form, so it is drawn once after the loop and not
    // per row.
    f[QString::fromLatin1(I::kLayoutGrupo)] = g.bounded(0, 1000);
    return f;
}

} // namespace

// leitura and escrita check each direction against fixed texts, linhas checks the item builders,
// and idaEVolta joins both directions over drawn states. The fixed cases are needed beside the
// round trip, which would not notice a mistake made the same way in reading and in writing.
class tst_itensAcaoEmbarcada : public QObject
{
    Q_OBJECT

private slots:
    void leitura_data();
    void leitura();
    void escrita_data();
    void escrita();
    void linhas();
    void idaEVolta();
};

// A text read into its rows and form values, in both tables.
void tst_itensAcaoEmbarcada::leitura_data()
{
    QTest::addColumn<bool>("acao");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<F>("valores");
    const QString grupo = QString::fromLatin1(I::kLayoutGrupo);
    // An item is four fields: code, letter, value and a fourth. Code and letter lead to the
    // control, so "556 @ 2 0" puts 2 in cmbItemOperacao.
    QTest::newRow("operação e horário") << false << "556 @ 2 0 567 U 495 0" << QStringList()
                                         << F{{"cmbItemOperacao", 2}, {"tedtItemHorarioInicial", 495}};
    QTest::newRow("odômetro") << false << "566 U 124 0" << QStringList() << F{{"dspntemOdometro", 124}};
    // The fourth field holds the group before the comma and the second control's data after it,
    // here 7 and 3; the value 2 is the first control's data.
    QTest::newRow("555 com vírgula") << false << "555 r 2 7,3" << QStringList()
                                     << F{{d("cmbItemGrupoPontos"), 2}, {d("ledtItemGrupoPontos"), 3}, {grupo, 7}};
    QTest::newRow("555 sem vírgula") << false << "555 r 2 3" << QStringList()
                                     << F{{d("cmbItemGrupoPontos"), 2}, {d("ledtItemGrupoPontos"), 3}};
    // The 618 items share code and letter, and the fourth field tells their controls apart: 3 is
    // spnAcaoMaximaUrbanaChuva, while 5 belongs to none and the item is dropped.
    QTest::newRow("618 subíndice 5") << true << "618 v 80 5" << QStringList() << F{};
    QTest::newRow("618 e 619") << true << "618 v 80 3 619 # 300 4" << QStringList()
                               << F{{"spnAcaoMaximaUrbanaChuva", 80}, {"spnAcaoIgnicaoDesligadaSatelital", 300}};
    QTest::newRow("537") << false << "537 m 12 4" << QStringList() << F{{d("cmbItemMacro"), 12}, {d("cmbItemLayout"), 4}};
    QTest::newRow("605") << true << "605 m 13 6" << QStringList() << F{{d("cmbAcaoMacro"), 13}, {d("cmbAcaoLayout"), 6}};
    QTest::newRow("617 câmeras") << true << "617 f 2 5" << QStringList()
                                 << F{{"cmbAcaoControleImagem", 2}, {"cmbAcaoCameras", 5}};
    // A 0 in the text is kept as a 0 in the form, unlike an absent item, which leaves no key at
    // all.
    QTest::newRow("marcados") << false << "558 K 1 0 655 K 0 0" << QStringList()
                              << F{{"rbtnItemLogin", 1}, {"rbtnItemLogado", 0}};
    QTest::newRow("linhas de módulo") << false << "300 G 1 1 301 O 0 0 302 S 2 1" << QStringList{"300 G 1 1", "301 O 0 0", "302 S 2 1"}
                                      << F{};
    QTest::newRow("K e U não fazem linha") << false << "558 K 1 0 565 U 5 0" << QStringList()
                                           << F{{"rbtnItemLogin", 1}, {"spnItemHorimetro", 5}};
    // The row letters depend on the table: O makes a row among the conditions, but here "641 O 1
    // 1" is neither row nor field and disappears.
    QTest::newRow("só S é atuação") << true << "640 S 1 1 641 O 1 1 621 K 1 0" << QStringList{"640 S 1 1"}
                                    << F{{"chkAcaoLogoff", 1}};
    // The code alone does not decide: 640 with S is an actuation row, 640 with Z is cmbAcaoBuzzer.
    QTest::newRow("código de linha e de campo") << true << "640 S 1 1 640 Z 2 0" << QStringList{"640 S 1 1"}
                                                << F{{"cmbAcaoBuzzer", 2}};
    QTest::newRow("letra de outro campo") << false << "556 K 2 0 558 @ 1 0" << QStringList() << F{};
    // A field count that is not a multiple of four voids the whole text, so even the complete "556
    // @ 2 0" in front of the stray field is not read.
    QTest::newRow("5 campos") << false << "556 @ 2 0 1" << QStringList() << F{};
    QTest::newRow("6 campos") << false << "300 G 1 1 556 @" << QStringList() << F{};
    QTest::newRow("7 campos") << true << "640 S 1 1 621 K 1" << QStringList() << F{};
    // A code or value that is no number reads as 0, and the row is built again from the numbers,
    // hence "0 G 0 1".
    QTest::newRow("não números") << false << "abc G x 1" << QStringList{"0 G 0 1"} << F{};
    QTest::newRow("brancos a mais") << false << "  556  @ 1   0 " << QStringList() << F{{"cmbItemOperacao", 1}};
    QTest::newRow("vazio") << false << "" << QStringList() << F{};
}

void tst_itensAcaoEmbarcada::leitura()
{
    QFETCH(bool, acao);
    QFETCH(QString, texto);
    QFETCH(QStringList, linhas);
    QFETCH(F, valores);
    // Table, row letters and last argument go together; idaEVolta passes the same two sets.
    const I::leitura l = acao ? I::carregar(texto, I::tabelaAcao(), QLatin1String(I::kLetrasAtuacao), false)
                              : I::carregar(texto, I::tabelaCondicao(), QLatin1String(I::kLetrasModulo), true);
    QCOMPARE(l.linhas, linhas);
    // Whole forms are compared, so a key too many fails just as a wrong value does.
    QCOMPARE(l.valores, valores);
}

// Form values written as their items (only where their condition holds), in table order.
void tst_itensAcaoEmbarcada::escrita_data()
{
    QTest::addColumn<bool>("acao");
    QTest::addColumn<F>("formulario");
    QTest::addColumn<QString>("texto");
    QTest::newRow("vazio, itens") << false << F{} << QString();
    QTest::newRow("vazio, ações") << true << F{} << QString();
    QTest::newRow("operação e horário") << false << F{{"cmbItemOperacao", 2}, {"tedtItemHorarioInicial", 495}}
                                        << "556 @ 2 0 567 U 495 0";
    QTest::newRow("odômetro") << false << F{{"dspntemOdometro", 35}} << "566 U 35 0";
    // The second control's data 0 is still written because its position is 1; the position decides
    // whether the item goes out, the data what it says.
    QTest::newRow("555 com layout") << false
                                    << F{{"cmbItemGrupoPontos", 1}, {d("cmbItemGrupoPontos"), 2}, {"ledtItemGrupoPontos", 1},
                                         {d("ledtItemGrupoPontos"), 0}, {QString::fromLatin1(I::kLayoutGrupo), 7}}
                                    << "555 r 2 7,0";
    // The data 9 is there but ledtItemArea has no position, so the pair is incomplete and the item
    // stays out.
    QTest::newRow("área sem nome") << false << F{{"cmbItemArea", 1}, {d("cmbItemArea"), 1}, {d("ledtItemArea"), 9}}
                                   << QString();
    QTest::newRow("macro sem layout") << false << F{{"cmbItemMacro", 1}, {d("cmbItemMacro"), 12}, {d("cmbItemLayout"), 4}}
                                      << QString();
    QTest::newRow("macro e layout") << false
                                    << F{{"cmbItemMacro", 2}, {d("cmbItemMacro"), 12}, {"cmbItemLayout", 1}, {d("cmbItemLayout"), 4}}
                                    << "537 m 12 4";
    // 60 comes before 90 because the items follow the table and not the order in which the form is
    // filled.
    QTest::newRow("velocidades") << true
                                 << F{{"spnAcaoMaximaRodoviariaChuva", 90}, {"spnAcaoMaximaUrbana", 60}, {"cmbAcaoDesengate", 2}}
                                 << "618 v 60 1 618 v 90 4 630 Z 2 0";
    QTest::newRow("câmeras") << true << F{{"cmbAcaoControleImagem", 1}, {"cmbAcaoCameras", 5}, {"spnAcaoQuantidadeImagens", 3}}
                             << "617 f 1 5 650 U 3 0";
    // A chosen entry with data -1 counts as having no data.
    QTest::newRow("negativos não saem") << true << F{{"cmbAcaoPosicao", 1}, {d("cmbAcaoPosicao"), -1}} << QString();
}

void tst_itensAcaoEmbarcada::escrita()
{
    QFETCH(bool, acao);
    QFETCH(F, formulario);
    QFETCH(QString, texto);
    QCOMPARE(I::escrever({}, acao ? I::tabelaAcao() : I::tabelaCondicao(), formulario), texto);
}

void tst_itensAcaoEmbarcada::linhas()
{
    // Row items: G, H, J and R count from 1; the others, and actuations, from 0.
    QCOMPARE(I::itemModulo(300, QStringLiteral("G"), 0, 1), QStringLiteral("300 G 1 1"));
    // The same position 0 that G writes as 1 stays 0 for O.
    QCOMPARE(I::itemModulo(300, QStringLiteral("O"), 0, 1), QStringLiteral("300 O 0 1"));
    for (const char* l : {"H", "J", "R"})
        QCOMPARE(I::itemModulo(7, QLatin1String(l), 2, 0), QStringLiteral("7 %1 3 0").arg(QLatin1String(l)));
    for (const char* l : {"E", "S", "O"})
        QCOMPARE(I::itemModulo(7, QLatin1String(l), 2, 0), QStringLiteral("7 %1 2 0").arg(QLatin1String(l)));
    QCOMPARE(I::itemAtuacao(640, 2), QStringLiteral("640 S 2 1"));
    // The optional last argument goes in front of the comma. The blank at the end separates this
    // item from the next one; the text from escrever ends without it.
    QCOMPARE(I::montarItem(555, QStringLiteral("r"), 1, 3, 9), QStringLiteral("555 r 1 9,3 "));
    QCOMPARE(I::montarItem(556, QStringLiteral("@"), 1, 0), QStringLiteral("556 @ 1 0 "));
    // Rows first, then the form, simplified.
    QCOMPARE(I::escrever({QStringLiteral("300 G 1 1"), QStringLiteral("301 O 0 0")}, I::tabelaCondicao(),
                         F{{"cmbItemSirene", 3}}),
             QStringLiteral("300 G 1 1 301 O 0 0 585 Z 3 0"));
    // The activation time kept to 16 bits.
    QCOMPARE(I::tempoAtivacao(QStringLiteral("65537")), quint16(1));
    // Values that fit pass unchanged, while 65537 above wraps to 65537 - 65536 = 1.
    QCOMPARE(I::tempoAtivacao(QStringLiteral("300")), quint16(300));
    QCOMPARE(I::tempoAtivacao(QStringLiteral("x")), quint16(0));
}

void tst_itensAcaoEmbarcada::idaEVolta()
{
    // A fixed seed repeats the same states on each run, so a failing text can be reproduced.
    QRandomGenerator g(20261216);
    const QString letras = QStringLiteral("EGHJORS");
    for (int n = 0; n < 400; ++n) {
        // Even passes take the condition table and odd ones the action table, 200 each.
        const bool acao = n % 2;
        const QList<I::linha>& tabela = acao ? I::tabelaAcao() : I::tabelaCondicao();
        QStringList linhas;
        for (int k = g.bounded(4); k > 0; --k)
            linhas << (acao ? I::itemAtuacao(600 + g.bounded(50), g.bounded(3))
                            : I::itemModulo(300 + g.bounded(50), letras.at(g.bounded(letras.size())), g.bounded(3),
                                            g.bounded(2)));
        const F s = sortear(g, tabela);
        const QString texto = I::escrever(linhas, tabela, s);
        const I::leitura l = acao ? I::carregar(texto, tabela, QLatin1String(I::kLetrasAtuacao), false)
                                  : I::carregar(texto, tabela, QLatin1String(I::kLetrasModulo), true);
        // The texts are compared and not the forms: a form may hold data at position 0 or a
        // position other than 1, which formularioDe cannot give back.
        const QString denovo = I::escrever(linhasDe(l.linhas, !acao), tabela, formularioDe(l, tabela));
        QVERIFY2(denovo == texto, qPrintable(QStringLiteral("%1\n%2").arg(texto, denovo)));
        // carregar gives nothing for a text whose fields do not come in fours. An empty text has 0
        // parts and passes.
        QVERIFY(texto.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() % 4 == 0);
    }
}

// No application object is created, so nothing tested here may build a widget.
QTEST_APPLESS_MAIN(tst_itensAcaoEmbarcada)
#include "tst_itens_acao_embarcada.moc"
