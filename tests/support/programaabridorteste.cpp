/*
 * Puts a shell script in a temporary folder and installs it as the program that opens addresses.
 * Test and script talk through files in that folder: one holds the exit status, one makes calls
 * wait while it exists, and one collects the arguments.
 */
#include "programaabridorteste.h"

#include "enderecoexterno.h"
#include "testsupport.h"

#include <QFile>

namespace {

bool gravar(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size();
}

} // namespace

// The script notes its call first, then waits while held, and reads the status last, so a status
// set during the hold applies to the calls being held. Arguments a and b are noted as "a", a tab,
// "b"; a status of -9 makes the script kill itself with signal 9.
programaAbridorTeste::programaAbridorTeste(int saida)
{
    // The folder is the script's own ($0's); the arguments are noted one line per call.
    const QByteArray script = "#!/bin/sh\n"
                              "d=$(dirname \"$0\")\n"
                              "{ printf '%s' \"$1\"; [ $# -lt 2 ] || { shift; printf '\\t%s' \"$@\"; }; printf '\\n'; }"
                              " >> \"$d/chamadas\"\n"
                              "while [ -e \"$d/segurar\" ]; do sleep 0.01; done\n"
                              "s=$(cat \"$d/saida\")\n"
                              "[ \"$s\" -ge 0 ] || kill -$((-s)) $$\n"
                              "exit \"$s\"\n";
    gravar(programa(), script);
    QFile::setPermissions(programa(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The script reads this file on each call, so it must exist before the program is installed.
    definirSaida(saida);
    enderecoExterno::instalarPrograma(programa());
}

programaAbridorTeste::~programaAbridorTeste()
{
    // Held scripts would otherwise loop on and the wait below could not succeed. The wait comes
    // before the folder is removed with its member, as running scripts still use its files.
    soltar();
    testsupport::esperarAte([] { return enderecoExterno::aberturasEmCurso() == 0; });
    enderecoExterno::instalarPrograma(QString());
}

void programaAbridorTeste::definirSaida(int saida)
{
    gravar(arquivo("saida"), QByteArray::number(saida) + '\n');
}

void programaAbridorTeste::segurar()
{
    gravar(arquivo("segurar"), QByteArray());
}

void programaAbridorTeste::soltar()
{
    QFile::remove(arquivo("segurar"));
}

// No file means no call yet, hence an empty list. An argument holding a line feed would be split
// over two entries.
QStringList programaAbridorTeste::chamadas() const
{
    QFile f(arquivo("chamadas"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    linhas.removeLast(); // after the last line feed
    return linhas;
}

// It does not let held calls go: call soltar() first.
QStringList programaAbridorTeste::aoFim() const
{
    testsupport::esperarAte([] { return enderecoExterno::aberturasEmCurso() == 0; });
    return chamadas();
}

void programaAbridorTeste::limpar()
{
    // Without this wait, a call already started could note itself after the removal and turn up
    // among the next ones.
    aoFim();
    QFile::remove(arquivo("chamadas"));
}

QString programaAbridorTeste::programa() const
{
    return arquivo("abrir");
}

QString programaAbridorTeste::arquivo(const char* nome) const
{
    return m_pasta.filePath(QLatin1String(nome));
}
