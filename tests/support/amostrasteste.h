#ifndef AMOSTRASTESTE_H
#define AMOSTRASTESTE_H

#include "estruturas.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Sample answers of the central that the development server's sample and the window captures
// both script: the same record layouts, each filled with the caller's rows.
namespace amostrasTeste {

// A driver's photo: a bust on a light background, as JPEG.
QByteArray fotoMotorista();
// A driver's details (the block, then the photo's bytes): the driver named, the rest a fixed record.
QByteArray detalheMotorista(const QString& nome, const QByteArray& foto);

// The driver groups, each of a client, excluded or not.
struct grupoMotoristas
{
    quint32 id;
    const char* nome;
    quint32 cliente;
    quint32 excluido;
};
QByteArray blocoGruposMotoristas(const QList<grupoMotoristas>& grupos);

// Rows of id and name, numbered from the first id given.
QByteArray blocoNomes(const QStringList& nomes, quint32 primeiro = 1);

// The holidays of the holiday tables.
struct feriado
{
    quint32 id;
    quint32 grupo;
    const char* nome;
    const char* data;
};
QByteArray blocoFeriados(const QList<feriado>& feriados);

// A monthly driving-time job over the days given, processed on the fifth with holiday table 4,
// with the consolidated and the event reports in PDF.
stRotinaAgendada rotina(quint32 id, const char* nome, qint32 grupo, qint32 inicio, qint32 fim);

// The driving-time reports generated, each linked as <endereco><id>.pdf.
struct relatorioGerado
{
    quint32 id;
    const char* nome;
    quint32 grupo;
    char status;
    const char* inicio;
    const char* fim;
    const char* processamento;
};
QByteArray blocoRelatoriosGerados(const QList<relatorioGerado>& relatorios, const QString& endereco);

// A driving-time rule with the usual limits; its working day grows by half an hour an id.
stTempoDirecaoRegra regra(quint32 id, const char* nome);

// The driving-time types of the RB72 macros: driving, waiting and meal.
QByteArray blocoTiposMacro();

// The commands pending for a vehicle.
struct pendente
{
    quint64 comoid;
    const char* login;
    const char* comando;
    const char* parametros;
    const char* envio;
};
QByteArray blocoPendentes(const QList<pendente>& pendentes);

} // namespace amostrasTeste

#endif // AMOSTRASTESTE_H
