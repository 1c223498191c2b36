#ifndef SEQUENCIACODEC_H
#define SEQUENCIACODEC_H

#include "leitorarray.h"
#include "protocoloteste.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A fixed run of server frames of every shape (scalar reply with every kind of value,
// record-array reply with two outer parameters, payload reply, refusal, event, keep-alive
// byte, empty reply), built with the test encoder, with the description that a correct
// reader gives of them. Used to read the same frames through memory and through a socket,
// whole, in pieces and coalesced.
namespace sequenciaCodec {

QList<QByteArray> quadros();
QStringList esperado();

// Reads frames with any reader that has the connection's reading interface (tcpClient,
// leitorQuadro) until `quantidade` frames were read or one fails; describes each.
template <typename Leitor>
QStringList ler(Leitor& leitor, int quantidade)
{
    QStringList saida;
    for (int i = 0; i < quantidade; ++i) {
        quint8 tipo = 0;
        quint16 codigo = 0;
        quint16 ticket = 0;
        if (!leitor.lerCabecalho(&tipo, &codigo, &ticket)) {
            saida << QStringLiteral("falha no cabecalho");
            break;
        }
        QString linha = QStringLiteral("%1 %2 %3").arg(QChar::fromLatin1(char(tipo))).arg(codigo).arg(ticket);
        if (tipo == 'A' && codigo == 10) {
            quint32 veioid = 0;
            QString nome;
            quint16 tempo = 0;
            double lat = 0;
            QByteArray bruto;
            const int n = leitor.parser({&veioid, &nome, &tempo, &lat, destinoParametro::bytes(&bruto)});
            linha += QStringLiteral(" n=%1 veioid=%2 nome=%3 tempo=%4 lat=%5 bruto=%6")
                         .arg(n).arg(veioid).arg(nome).arg(tempo).arg(lat).arg(QString::fromLatin1(bruto.toHex()));
        } else if (tipo == 'A' && codigo == 20) {
            quint8 externos = 0;
            if (leitor.leia(&externos, 1) != 1) {
                saida << linha + QStringLiteral(" falha");
                break;
            }
            QByteArray buffer(65536, '\0');
            for (int e = 0; e < externos; ++e) {
                quint16 tamanho = 0;
                if (leitor.parser_array(reinterpret_cast<quint8*>(buffer.data()), buffer.size(), &tamanho) < 0) {
                    linha += QStringLiteral(" falha");
                    break;
                }
                leitorArray array;
                linha += QStringLiteral(" {%1}").arg(array.abrir(reinterpret_cast<const quint8*>(buffer.constData()), tamanho));
                quint32 id = 0;
                QString texto;
                double v = 0;
                int r;
                while ((r = array.lerRegistro({&id, &texto, &v})) >= 0) {
                    linha += QStringLiteral("[%1:%2:%3]").arg(id).arg(texto).arg(v);
                    texto.clear();
                }
                if (r != leitorArray::FIM)
                    linha += QStringLiteral("erro");
            }
        } else if (tipo == 'A' && codigo == 30) {
            quint32 tamanho = 0;
            leitor.parser({&tamanho});
            QByteArray payload(int(tamanho), '\0');
            const qint64 lidos = leitor.leia(payload.data(), tamanho);
            linha += QStringLiteral(" payload=%1 lidos=%2").arg(QString::fromLatin1(payload)).arg(lidos);
        } else if (tipo == 'A') {
            linha += QStringLiteral(" n=%1").arg(leitor.parser({}));
        } else if (tipo == 'N') {
            QString texto;
            const int n = leitor.parser({&texto});
            linha += QStringLiteral(" n=%1 %2").arg(n).arg(texto);
        } else if (tipo == 'E') {
            quint64 ocooid = 0;
            quint32 veioid = 0;
            QString texto;
            const int n = leitor.parser({&ocooid, &veioid, &texto});
            linha += QStringLiteral(" n=%1 ocooid=%2 veioid=%3 %4").arg(n).arg(ocooid).arg(veioid).arg(texto);
        } else if (tipo == 'K') {
            quint8 descarte = 0;
            linha += QStringLiteral(" lidos=%1").arg(leitor.leia(&descarte, 1));
        } else {
            saida << linha + QStringLiteral(" desconhecido");
            break;
        }
        saida << linha;
    }
    return saida;
}

} // namespace sequenciaCodec

#endif // SEQUENCIACODEC_H
