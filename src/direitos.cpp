/*
 * Ties each right of a login to a bit, a check box name and a text, and converts between a rights
 * mask and a list of box states. estados() turns a mask into one state per table row and mascara()
 * turns such a list back, both taking the bit from the row through valor(). A list therefore has
 * meaning only together with the table it was made from, in the same row order. The texts are
 * stored untranslated, and whoever shows them translates them with the matching context constant.
 * Nothing here changes at run time, so the tables can be read from anywhere without ordering
 * calls.
 */
#include "direitos.h"

#include <QtGlobal>

namespace direitos
{

// Must stay equal to the context written in the QT_TRANSLATE_NOOP marks of the window and command
// tables, since a translation is found by context and source text together. The marks need
// literals, so they cannot use this constant. A namespace-level const is local to its source file
// by default; the extern declarations in the header are what make this and the tables visible
// elsewhere.
const char* const kContextoCaixas = "dlgCadLoginDetalhe";
// Serves both the box texts and the group titles of the special rights, which are marked with this
// same context.
const char* const kContextoEspeciais = "direitos";

// clang-format off
const direito kDireitosJanela[32] = {
    {0, "chkVisJanCadLogin", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de login"), nullptr},
    {1, "chkVisJanCadEvento", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de alerta"), nullptr},
    {2, "chkVisJanCadLayoutRb64", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de layout RB64"), nullptr},
    {3, "chkVisJanCadGrupoPontos", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de grupo de pontos"), nullptr},
    {4, "chkVisJanCadAcaoEmbarcada", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de ação embarcada"), nullptr},
    {5, "chkVisJanEvento", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Janela de alerta"), nullptr},
    {6, "chkVisJanCadPontoReferencia", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de pontos de referência"), nullptr},
    {7, "chkVisJanCadArea", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de áreas"), nullptr},
    {8, "chkVisJanCadRota", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de rotas"), nullptr},
    {9, "chkVisJanCadLayoutMacro", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de layout QLTR"), nullptr},
    {10, "chkVisJanCadLayoutAvl", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de layout AVL"), nullptr},
    {11, "chkVisJanCadGrupoComando", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de grupo de comandos"), nullptr},
    {12, "chkVisJanCadMacroRb72", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de macros RB72"), nullptr},
    {13, "chkVisJanCadLayoutMacroRb72", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de layout RB72"), nullptr},
    {14, "chkVisJanCadEmbarqueMotorista", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de embarque de motorista"), nullptr},
    {15, "chkVisJanCadAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de ação embarcada ZPT"), nullptr},
    {16, "chkVisJanCadLayoutAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de layout ação embarcada ZPT"), nullptr},
    {17, "chkVisJanCadAreaZpt", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de área ZPT"), nullptr},
    {18, "chkVisJanCadGrupoAreasZpt", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de grupo de áreas ZPT"), nullptr},
    {19, "chkVisJanCadConfigGrupoPontos", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Configuração de grupo de pontos"), nullptr},
    {20, "chkVisJanCadLayoutGrupoPontos", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de layout de grupo de pontos"), nullptr},
    {21, "chkVisJanCadMotorista", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de motorista"), nullptr},
    {22, "chkVisJanCadConfigGrupoAreasZpt", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Configuração de grupo de áreas ZPT"), nullptr},
    {23, "chkVisJanCadLayoutGrupoAreasZpt", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de Layout de grupo de áreas ZPT"), nullptr},
    {24, "chkVisJanCadDirecionamentoVeiculo", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Direcionamento de veículos"), nullptr},
    {25, "chkVisJanCadSequenciaPontosRef", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de sequência de pontos"), nullptr},
    {26, "chkVisJanCadSequenciaMacroRb72", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de sequência macro RB72"), nullptr},
    {27, "chkVisJanCadAddSequenciaMacroRb72", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Adicionar Sequenciamento de Macros"), nullptr},
    {28, "chkVisJanCadRemSequenciaMacroRb72", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Excluir Sequenciamento de Macros"), nullptr},
    {29, "chkVisJanCadGrupoVeiculos", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de Grupos de Veículos"), nullptr},
    {30, "chkVisJanCadRotogramaFalado", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de Rotograma Falado"), nullptr},
    {31, "chkVisJanCadAreasOnline", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cadastro de Áreas Online"), nullptr},
};

// The size here must agree with the header. A row too many fails to compile, but a row too few
// leaves a zero-filled entry: null names and bit 0, which would then stand for the first right a
// second time. When adding a right, raise both sizes and give the row an unused bit below 64, the
// width of the mask. Row 21, for example, has the mask value 0x200000. The group title is null in
// this table, so code that shows titles must not expect one.
const direito kDireitosComando[24] = {
    {0, "chkComBloqueio", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Ativar/Desativar bloqueio"), nullptr},
    {1, "chkComOperacao", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Iniciar/Finalizar operação"), nullptr},
    {2, "chkComInserirNota", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Inserir nota"), nullptr},
    {3, "chkComCancelarComando", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Cancelar comando"), nullptr},
    {4, "chkComAtuador", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Ativar/Desativar atuador"), nullptr},
    {5, "chkComTextoLivre", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Texto livre para teclado"), nullptr},
    {6, "chkComTempoEnvioPosicoes", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Tempo de envio de posições"), nullptr},
    {7, "chkComRequisitarPosicao", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Requisitar posição"), nullptr},
    {8, "chkComTempoParado", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Alterar tempo parado"), nullptr},
    {9, "chkComVelocidadeMaxima", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Alterar velocidade máxima"), nullptr},
    {10, "chkComAnaliseReferencia", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Ativar/Desativar análise de referência"), nullptr},
    {11, "chkComSetSensorInibicao", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Inibir/Desinibir sensores"), nullptr},
    {12, "chkComSetTempoAnaliseSatelital", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Tempo de análise para transmissão satelital"), nullptr},
    {13, "chkComSetTempoReportSatelital", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Intervalo de posições satelital"), nullptr},
    {14, "chkComSetHorimetro", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Ajustar horímetro"), nullptr},
    {15, "chkComModoSeguro", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Modo seguro"), nullptr},
    {16, "chkComSetOdometro", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Ajustar odômetro"), nullptr},
    {17, "chkComVelocidadeMinima", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Alterar velocidade mínima"), nullptr},
    {18, "chkComTempoAnaliseVelocidadeMaxima", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Tempo de análise de velocidade máxima"), nullptr},
    {19, "chkComTempoAnaliseVelocidadeMinima", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Tempo de análise de velocidade mínima"), nullptr},
    {20, "chkComDisparoAudio", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Disparo de áudio ZPT"), nullptr},
    {21, "chkComSetarSenhaCoacao", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Setar senha de coação"), nullptr},
    {22, "chkComResetAlarmeLimpandoPerfilSegunranca", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Reset alarme limpando o perfil de segurança"), nullptr},
    {23, "chkComResetAlarmeMantendoPerfilSegunranca", QT_TRANSLATE_NOOP("dlgCadLoginDetalhe", "Reset alarme mantendo perfil de segurança"), nullptr},
};

// The box texts repeat, so a text alone does not identify a right: "Item condição" belongs to bits
// 0 and 2, and only the group title or the box name separates them. A mask of 5 (binary 0101) thus
// grants the condition item in both groups and neither action item.
const direito kDireitosEspeciais[4] = {
    {0, "chkAnalisarAlertaItemCondicao", QT_TRANSLATE_NOOP("direitos", "Item condição"), QT_TRANSLATE_NOOP("direitos", "Liberação de análise dispositivos alerta ZPT/Carga/YRQ")},
    {1, "chkAnalisarAlertaItemAcao", QT_TRANSLATE_NOOP("direitos", "Item ação"), QT_TRANSLATE_NOOP("direitos", "Liberação de análise dispositivos alerta ZPT/Carga/YRQ")},
    {2, "chkAnalisarAcaoItemCondicao", QT_TRANSLATE_NOOP("direitos", "Item condição"), QT_TRANSLATE_NOOP("direitos", "Liberação de análise dispositivos ação embarcada ZPT")},
    {3, "chkAnalisarAcaoItemAcao", QT_TRANSLATE_NOOP("direitos", "Item ação"), QT_TRANSLATE_NOOP("direitos", "Liberação de análise dispositivos ação embarcada ZPT")},
};
// clang-format on

QVector<bool> estados(const direito* tabela, int n, quint64 m)
{
    // Starting with n false states gives the result its full length even for a mask of zero. The
    // caller must keep n within the table; the array overload in the header takes it from the
    // array's type.
    QVector<bool> e(n, false);
    // The mask 0x0A over the four special rights gives {false, true, false, true}. A mask bit that
    // no row names leaves no trace in the list.
    for (int i = 0; i < n; ++i)
        e[i] = (m & valor(tabela[i])) != 0;
    // The list follows the rows, not the bits. The two coincide while the tables stay in bit
    // order, but callers should pair state i with tabela[i].
    return e;
}

quint64 mascara(const direito* tabela, int n, const QVector<bool>& e)
{
    // Because the mask starts from zero, a trip through estados() and back drops bits without a
    // row: 0x13 over the special rights comes back as 0x03. A caller that must preserve such bits
    // has to merge them in from the old mask.
    quint64 m = 0;
    // Stops at the shorter of table and list. Rows without a state count as unchecked, and surplus
    // states are ignored: the list {true} over the 24 commands gives a mask of 1.
    for (int i = 0; i < n && i < e.size(); ++i)
        if (e.at(i))
            m |= valor(tabela[i]);
    // The highest bit in the tables is 31, so the result currently fits in 32 unsigned bits; a row
    // with a higher bit would need the full 64 wherever the mask is kept.
    return m;
}

} // namespace direitos
