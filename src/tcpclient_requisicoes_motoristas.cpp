// Request slots of the drivers and driver groups.
#include "tcpclient.h"
#include "tcpclient_requisicoes_apoio.h"

using namespace requisicoes;

namespace {

using R = tcpClient::requisicao;

// name, code, format[, command-rights bit[, entry message of the log line ("": none)]]
constexpr R rGetFiltrosMotorista{"getFiltrosMotorista", 178, "0"};
// The empty fifth field means no entry message; the 0 before it fills the rights bit.
constexpr R rGetFiliais{"getFiliais", 206, "0", 0, ""};
constexpr R rGetListaMotoristas{"getListaMotoristas", 316, "0", 0, ""};
constexpr R rGetDetalheMotorista{"getDetalheMotorista", 315, "U", 0, ""};
// Twenty letters for the parameters 0 to 19. L at position 12 is the one 64-bit value, and x at
// position 16 is the photo, whose length is also sent as a number in position 15. Adding a field
// in the middle shifts the indexes of all that follow in the slot.
constexpr R rInserirAtualizarMotorista{"inserirAtualizarMotorista", 314, "UsususssssUULUUUxuUU", 0, ""};
constexpr R rExcluirCadastroMotorista{"excluirCadastroMotorista", 205, "U", 0, ""};
constexpr R rExibirSenhaMotorista{"exibirSenhaMotorista", 216, "U", 0, ""};
constexpr R rGetMotorista{"getMotorista", 217, "UU", 0, ""};
constexpr R rGetMotoristasEmbarcados{"getMotoristasEmbarcados", 222, "U", 0, ""};
constexpr R rAssociarMotoristasVeiculo{"associarMotoristasVeiculo", 180, "Ux"};
constexpr R rDesassociarMotoristasVeiculo{"desassociarMotoristasVeiculo", 181, "U"};
constexpr R rGetGrupoMotoristas{"getGrupoMotoristas", 207, "0", 0, ""};
constexpr R rGetMotoristaGrupo{"getMotoristaGrupo", 439, "UU", 0, ""};
// Both ids are declared as U although the slots of the driver groups receive them as signed 32-bit
// numbers. The last s is a date sent as text.
constexpr R rSalvarEditarGrupoMotorista{"salvarEditarGrupoMotorista", 437, "UUss", 0, ""};
constexpr R rExcluirGrupoMotorista{"excluirGrupoMotorista", 438, "UUs", 0, ""};
constexpr R rGetDadosMotoristas{"getDadosMotoristas", 440, "0"};
constexpr R rSetGrupoMotorista{"setGrupoMotorista", 441, "UUU"};

// The photo's length travels in a 16-bit parameter length.
constexpr int MAXIMO_FOTO = 65535;
// The driver-group dates: seconds always 00, copied into a 256-byte buffer.
QByteArray dataGrupo(const QDateTime& data) { return latin1Cortado(QString::fromLatin1(dataMinuto(data, "00")), 256); }

} // namespace

// --- drivers ----------------------------------------------------------------------------------

void tcpClient::getFiltrosMotorista(QObject* solicitante) { enviar(rGetFiltrosMotorista, solicitante, QVariant()); }

void tcpClient::getFiliais(QObject* solicitante) { enviar(rGetFiliais, solicitante, QVariant()); }

void tcpClient::getListaMotoristas(QObject* solicitante) { enviar(rGetListaMotoristas, solicitante, QVariant()); }

// id32() stores the id as an unsigned integer, the type in which the reply side reads it back.
void tcpClient::getDetalheMotorista(QObject* solicitante, uint32_t motooid)
{
    enviar(rGetDetalheMotorista, solicitante, id32(motooid), {{motooid, 0}});
}

// Two checks on the photo come first, and a request that fails either is refused before enviar()
// is reached. The remaining values are passed on without a check: dates and phone numbers go as
// the texts received, so their form is up to the caller. The ticket keeps the driver id as it was
// given.
void tcpClient::inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, QString motonome,
                                          uint8_t mototp_mot, QString motodt_contratacao, uint8_t mototp_chave,
                                          QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
                                          QString motofone, QString motocel, uint32_t motofilioid,
                                          uint32_t motomogroid, uint64_t motochaveirooid, uint32_t motologin,
                                          uint32_t motosenha, uint32_t tam_motofoto, QByteArray motofoto,
                                          uint8_t motoGenerico, uint32_t motopaisid, uint32_t inativacao)
{
    // Parameter 16 carries the first tam_motofoto bytes of the photo: a length beyond the
    // photo, or a photo that a 16-bit length cannot carry, forms no request.
    if (motofoto.size() > MAXIMO_FOTO) {
        // At least the header, the count byte and the photo's parameter.
        recusarEnvio(rInserirAtualizarMotorista, solicitante, codecParametros::TAMANHO_CABECALHO + 4 + motofoto.size());
        // A photo of 65535 bytes passes and one of 65536 is refused, even if tam_motofoto asks for
        // just a small part of it.
        return;
    }
    // The cast is exact because the previous check has already limited the photo to 65535 bytes.
    // Without this test the send below would read past the end of the photo. With 1000 bytes, a
    // length of 1200 is refused, while 800 is accepted and sends the first 800. An empty photo
    // with length 0 passes.
    if (tam_motofoto > quint32(motofoto.size())) {
        // The length asked for does not exist in the photo, so no frame size can be given: -1
        // stands in for it.
        recusarEnvio(rInserirAtualizarMotorista, solicitante, -1);
        return;
    }
    // No log line: the frame carries the driver's keypad password.
    enviar(rInserirAtualizarMotorista, solicitante, id32(motooid),
           {{motooid, 0},
            {latin1(motonome), 1},
            {mototp_mot, 2},
            {latin1(motodt_contratacao), 3},
            {mototp_chave, 4},
            {latin1(motochave), 5},
            {latin1(mototp_cnh), 6},
            {latin1(motodt_cnhvenc), 7},
            {latin1(motofone), 8},
            {latin1(motocel), 9},
            {motofilioid, 10},
            {motomogroid, 11},
            {motochaveirooid, 12},
            {motologin, 13},
            {motosenha, 14},
            {tam_motofoto, 15},
            {motofoto.constData(), 16, int(tam_motofoto)},
            {motoGenerico, 17},
            {motopaisid, 18},
            {inativacao, 19}});
}

// The id goes both to the server and with the ticket, which lets the reply be matched to the
// driver removed.
void tcpClient::excluirCadastroMotorista(QObject* solicitante, uint32_t motooid)
{
    enviar(rExcluirCadastroMotorista, solicitante, id32(motooid), {{motooid, 0}});
}

void tcpClient::exibirSenhaMotorista(QObject* solicitante, uint32_t motooid)
{
    // The driver goes with the ticket: the password is shown only to its requester, for that driver.
    enviar(rExibirSenhaMotorista, solicitante, id32(motooid), {{motooid, 0}});
}

void tcpClient::getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin)
{
    // The vehicle goes with the ticket: a driver's name is shown only for the vehicle it was asked for.
    enviar(rGetMotorista, solicitante, id32(veioid), {{veioid, 0}, {motologin, 1}});
}

void tcpClient::getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetMotoristasEmbarcados, solicitante, id32(veioid), {{veioid, 0}});
}

// The driver ids become a nested array, which has to be complete before enviar() because its
// length is passed along with bufferArray(). The vehicle is kept with the ticket, the list of
// drivers is not.
void tcpClient::associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, QList<uint32_t> lstIds)
{
    const int tamanho = montarArrayIds(lstIds);
    enviar(rAssociarMotoristasVeiculo, solicitante, id32(veioid), {{veioid, 0}, {bufferArray(), 1, tamanho}});
}

// Takes no driver list: the vehicle id is all that is sent.
void tcpClient::desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesassociarMotoristasVeiculo, solicitante, id32(veioid), {{veioid, 0}});
}

// --- driver groups ----------------------------------------------------------------------------

void tcpClient::getGrupoMotoristas(QObject* solicitante) { enviar(rGetGrupoMotoristas, solicitante, QVariant()); }

// The group is parameter 0 and the customer parameter 1. The save and delete requests below use
// the opposite order, and as both values have the same type a swap would compile.
void tcpClient::getMotoristaGrupo(QObject* solicitante, int32_t idgrupo, int32_t idcliente)
{
    enviar(rGetMotoristaGrupo, solicitante, QVariant(), {{idgrupo, 0}, {idcliente, 1}});
}

// The customer comes first, then the group. dataGrupo() drops the seconds, so 14:07:38 is sent as
// 14:07:00. An invalid QDateTime formats as an empty text and would leave just "00" as the date.
void tcpClient::salvarEditarGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t idgrupo,
                                           QString descricao, QDateTime data)
{
    enviar(rSalvarEditarGrupoMotorista, solicitante, QVariant(),
           {{idcliente, 0}, {idgrupo, 1}, {latin1(descricao), 2}, {dataGrupo(data), 3}});
}

// The date takes the same path as in the save request, with its seconds forced to 00, and becomes
// parameter 2 because no description is sent.
void tcpClient::excluirGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t grupo, QDateTime data)
{
    enviar(rExcluirGrupoMotorista, solicitante, QVariant(), {{idcliente, 0}, {grupo, 1}, {dataGrupo(data), 2}});
}

void tcpClient::getDadosMotoristas(QObject* solicitante) { enviar(rGetDadosMotoristas, solicitante, QVariant()); }

// The old group goes before the new one. All three values are U, so the order of the list is the
// one thing that tells them apart. Nothing stays with the ticket, neither the driver nor the
// groups.
void tcpClient::setGrupoMotorista(QObject* solicitante, uint32_t motooid, uint32_t idGrupoOLD, uint32_t idGrupoNEW)
{
    enviar(rSetGrupoMotorista, solicitante, QVariant(), {{motooid, 0}, {idGrupoOLD, 1}, {idGrupoNEW, 2}});
}
