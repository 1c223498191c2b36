/*
 * Supplies the test data: single macros and headers, a table of groups covering the special cases
 * of the format, damaged files, and path examples. The damaged files start from one valid group
 * and change a few bytes or the length, so each has a single known fault. The tests compare
 * written bytes with literals, so a change to a group here usually needs a matching change there.
 */
#include "gruposteste.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace gruposteste {

TRegistroMacro macro(quint16 numero, const QString& sigla, const QString& nome, quint8 tipo, bool seguranca,
                     const QRect& posicao)
{
    // Starts from a zero-filled record, so fields not set below, such as screens, slots and
    // shortcut, are zero.
    TRegistroMacro r;
    r.setNumero(numero);
    r.setSigla(sigla);
    r.setNome(nome);
    r.setTipo(tipo);
    r.setSeguranca(seguranca ? 1 : 0);
    r.setPosicao(posicao);
    r.setAreaCliente(QRect(0, 0, 800, 600));
    return r;
}

TCabecalhoGrupo cabecalho(const QString& nome, const QString& descricao)
{
    TCabecalhoGrupo c;
    c.setVersao(TCabecalhoGrupo::VersaoAtual);
    // A fixed date keeps the files built from this header identical from run to run.
    c.setData(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    c.setNome(nome);
    c.setDescricao(descricao);
    return c;
}

std::vector<Grupo> tabela()
{
    std::vector<Grupo> t;
    t.push_back({QStringLiteral("vazio"), cabecalho(), {}});
    t.push_back({QStringLiteral("informacao"), cabecalho(), {macro(1, QStringLiteral("INF"), QStringLiteral("AB"), 2, false)}});
    {
        // A security macro with a slot and a different character on each screen, so a test can
        // tell which device record received what. The normal macro behind it shows that the
        // confirmation is inserted between the two.
        TRegistroMacro m7 = macro(7, QStringLiteral("SEG"), QStringLiteral("SEGURA"), 1, true);
        m7.setProximaNumero(0, 12);
        m7.setProximaSigla(0, QByteArrayLiteral("DOZ"));
        m7.setCelulaConfirmacao(0, 0, 'K');
        m7.setCelulaFormulario(0, 0, 'F');
        TRegistroMacro m12 = macro(12, QStringLiteral("DOZ"), QStringLiteral("DOZE"), 1, false, QRect(400, 370, 100, 80));
        t.push_back({QStringLiteral("seguranca7"), cabecalho(), {m7, m12}});
    }
    {
        TRegistroMacro m = macro(3, QStringLiteral("REA"), QStringLiteral("REACAO"), 0, true);
        m.bytes()[TRegistroMacro::OffViolacoes] = 1;
        // Two low bits set: the device record must hold 0x01 after the shift.
        m.bytes()[TRegistroMacro::OffReacoes] = 0x03;
        t.push_back({QStringLiteral("reacao"), cabecalho(), {m}});
    }
    {
        TRegistroMacro m = macro(4, QStringLiteral("TEL"), QStringLiteral("TELA"), 0, false);
        m.setCelulaFormulario(0, 0, 'A');
        m.setCelulaFormulario(0, 1, 'B');
        // Row 1, column 5 is cell 1 * 40 + 5 = 45, which leaves a gap of 43 empty cells after
        // "AB".
        m.setCelulaFormulario(1, 5, 'C');
        t.push_back({QStringLiteral("tela"), cabecalho(), {m}});
    }
    {
        // Name and acronym fill their 40 and 3 bytes completely, with accented letters at both
        // ends of the name.
        TRegistroMacro cheio = macro(999, QString::fromUtf8("ÇÃO"),
                                     QString::fromUtf8("ÇÃO456789012345678901234567890123456789Ã"), 3, false);
        TRegistroMacro curto = macro(5, QStringLiteral("XYZ"), QStringLiteral("NOME ANTIGO E LONGO"), 4, false);
        curto.setNome(QStringLiteral("AB")); // the old characters stay behind the length byte
        curto.setSigla(QStringLiteral("Q"));
        // Bytes the editor does not interpret; they must survive a load and a save.
        curto.bytes()[TRegistroMacro::OffReservado] = 0x5A;
        curto.bytes()[TRegistroMacro::OffCampos] = 1;
        // The group name has 52 characters, more than the 50 that the tests read back.
        t.push_back({QStringLiteral("textos"),
                     cabecalho(QString::fromUtf8("GRUPO AÇÃO 45678901234567890123456789012345678901234"),
                               QString(296, QLatin1Char('d'))),
                     {cheio, curto}});
    }
    {
        std::vector<TRegistroMacro> trinta;
        // Types cycle through 0-6 and even indexes are security macros, giving 15 confirmations.
        // Nodes sit in a grid with one column per seven macros: i = 8 has type 1 and lands at
        // (400, 370).
        for (int i = 0; i < 30; ++i) {
            const quint8 tipo = quint8(i % 7);
            TRegistroMacro m = macro(quint16(100 + i), QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("MACRO %1").arg(i), tipo, i % 2 == 0,
                                     QRect(200 * (i / 7 + 1), 160 * (tipo + 1) + 50, 100, 80));
            // The links wrap around: macro 129 leads to 100 and 101.
            m.setProximaNumero(0, quint16(100 + (i + 1) % 30));
            m.setProximaNumero(1, quint16(100 + (i + 2) % 30));
            trinta.push_back(m);
        }
        t.push_back({QStringLiteral("trinta"), cabecalho(), trinta});
    }
    return t;
}

std::vector<ArquivoRuim> arquivosRuins()
{
    // A valid file of 369 + 2036 = 2405 bytes, the base of the cases below.
    const QByteArray um = ArquivoGrupo::montar(cabecalho(), {macro(1, "A", "B", 0, false)}).mcr;
    // Overwrites bytes at a record offset; 369 skips the header. The length stays the same, so the
    // size check cannot be what refuses the file.
    auto alterado = [&](int pos, const QByteArray& bytes) {
        QByteArray d = um;
        d.replace(369 + pos, bytes.size(), bytes);
        return d;
    };
    QByteArray versao = um;
    versao[0] = char(0xEA); // 1002
    // Numbers are little-endian: A1 86 01 00 is 0x000186A1 = 100001. The explicit length 4 keeps
    // the final zero byte in the array. Position holds left, top, width and height in 4 bytes
    // each, hence + 8 and + 12.
    return {
        {"versao 1002", versao, true, QString()},
        {"0 bytes", QByteArray(), false, "0 bytes"},
        {"371 bytes", um.left(371), false, "371 bytes"},
        {"372 + 1000", um.left(372) + QByteArray(1000, '\0'), false, "1372 bytes"},
        {"369 + 2036 + 5", um + QByteArray(5, '\0'), false, "2410 bytes"},
        {"nome 41", alterado(TRegistroMacro::OffNome, "\x29"), false, "nome 41"},
        {"sigla 4", alterado(TRegistroMacro::OffSigla, "\x04"), false, "sigla 4"},
        {"tipo 7", alterado(TRegistroMacro::OffTipo, "\x07"), false, "tipo 7"},
        {"largura 0", alterado(TRegistroMacro::OffPosicao + 8, QByteArray(4, '\0')), false, "0 x 80"},
        {"altura 100001", alterado(TRegistroMacro::OffPosicao + 12, QByteArray("\xA1\x86\x01\x00", 4)), false,
         "100 x 100001"},
        {"esquerda -10000001", alterado(TRegistroMacro::OffPosicao, QByteArray("\x7F\x69\x67\xFF", 4)), false,
         "(-10000001, 210)"},
    };
}

std::vector<NomeArquivo> nomesDeArquivo()
{
    // The .mcr ending is added when it is missing, while the .bin name is cut at the first dot of
    // the file name. Dots in folder names do not count.
    return {
        {"grupo", "grupo.mcr", "grupo.bin"},
        {"grupo.mcr", "grupo.mcr", "grupo.bin"},
        {"a.b.mcr", "a.b.mcr", "a.bin"},
        {"p.v2/g", "p.v2/g.mcr", "p.v2/g.bin"},
        {"q.mcr/g", "q.mcr/g.mcr", "q.mcr/g.bin"},
        {"g.sgp", "g.sgp.mcr", "g.bin"},
    };
}

bool iguaisForaData(const QByteArray& a, const QByteArray& b)
{
    // Files shorter than 23 bytes end inside the date and count as different, even when identical.
    if (a.size() != b.size() || a.size() < 23)
        return false;
    return a.left(4) == b.left(4) && a.mid(23) == b.mid(23);
}

QString pastaTemporaria()
{
    // One root folder per process, created on first use and removed with its contents at exit. The
    // counter gives t1, t2 and so on, so two calls never share a folder.
    static std::unique_ptr<QTemporaryDir> raiz;
    static int contador = 0;
    if (!raiz)
        raiz = std::make_unique<QTemporaryDir>();
    const QString pasta = raiz->path() + QStringLiteral("/t%1").arg(++contador);
    QDir().mkpath(pasta);
    return pasta;
}

} // namespace gruposteste
