/*
 * Turns a type letter and code into the choices an event row offers, and rebuilds a row from its
 * stored text. regra builds a fresh rule per call and changes no state; cboEventoAtivado clears
 * the editors, looks up the letter and code of the chosen type and hands that rule to aplicar.
 * carregar parses the stored tokens, picks the type and runs cboEventoAtivado first, and only then
 * selects the operator position and the obligation, because the clearing would come after them
 * otherwise.
 */
#include "sframeeventoitemacaozpt.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
enum : quint16 { kTeclado541 = 541, kMensagemRb64 = 508, kMensagemQltr = 531, kMensagemRb72 = 537 };

// Letters whose stored value counts from 1.
bool contaDeUm(const QString& tipo)
{
    // The test is case-sensitive and reads only the first character of the type; an empty type
    // matches none.
    return tipo.startsWith(QLatin1Char('G')) || tipo.startsWith(QLatin1Char('H'))
           || tipo.startsWith(QLatin1Char('J')) || tipo.startsWith(QLatin1Char('R'));
}
} // namespace

sFrameEventoItemAcaoZpt::sFrameEventoItemAcaoZpt(QWidget* parent, cliConf* conf, int tipo, char valor)
    : sFrameEventoItemAbstract(parent, conf, tipo, valor, QStringLiteral("sFrameEventoItem"))
{
    m_cboObrigatorio = new QComboBox(this);
    m_cboObrigatorio->addItems({tr("Não obrigatório"), tr("Obrigatório")});
    // A new row starts as mandatory; carregar replaces this with the stored value.
    m_cboObrigatorio->setCurrentIndex(1);
    montarLinha({m_cboObrigatorio});
    if (tipo != 7) {
        m_edtValor->hide();
        m_cboValor2->hide();
    }
    SLOG("sFrameEventoItemAcaoZpt::sFrameEventoItemAcaoZpt", 1, "%s", "> Criando objeto");
}

regraTipo sFrameEventoItemAcaoZpt::regra(char letra, quint16 codigo) const
{
    // The three blanks stay when the row is neither condition nor action. A condition gets three
    // words, an action two and a blank third.
    QStringList palavras{QString(), QString(), QString()};
    if (ehCondicao())
        palavras = QStringList{tr("Ativar"), tr("Desativar"), tr("Inverter estado")};
    else if (ehAcao() && letra == 'E')
        palavras = QStringList{tr("Desinibir"), tr("Inibir"), QString()};
    else if (ehAcao())
        palavras = QStringList{tr("Desligado"), tr("Ligado"), QString()};

    regraTipo r;
    // The entries of one call share the same data letter, so "Desligado" and "Ligado" differ only
    // by position. Reordering a list therefore changes what an already stored position selects.
    auto lista = [&](const QStringList& textos, const char* dado, regraTipo::restauro restaura) {
        for (const QString& t : textos)
            r.entradas.append({t, QLatin1String(dado)});
        r.restaura = restaura;
    };
    // The third word only where it is not blank.
    const QStringList duasOuTres =
        palavras.at(2).trimmed().isEmpty() ? palavras.mid(0, 2) : palavras;
    switch (letra) {
    case 'E':
        if (codigo == kTeclado541)
            lista({tr("Não verificar"), tr("Verificar")}, "E", regraTipo::naoRestaura);
        else
            lista(palavras, "E", regraTipo::naoRestaura);
        break;
    case 'L':
        lista(duasOuTres, "E", regraTipo::porIndice);
        break;
    case 'S':
        lista(duasOuTres, "S", regraTipo::naoRestaura);
        break;
    case 'O':
        lista(palavras, "O", regraTipo::porIndice);
        break;
    case 'n':
        lista(palavras, "n", regraTipo::porIndice);
        break;
    case 'N':
        lista(palavras, "N", regraTipo::porIndice);
        break;
    case 'c':
        lista({tr("Fora"), tr("Dentro")}, "c", regraTipo::porIndice);
        break;
    case 'G':
        lista({tr("Válido"), tr("Inválido"), tr("Violação")}, "G", regraTipo::naoRestaura);
        break;
    case 'H':
        lista({tr("Modo satelital"), tr("Falha de comunicação")}, "H", regraTipo::naoRestaura);
        break;
    case 'J':
        lista({tr("Conectado"), tr("Desconectou")}, "J", regraTipo::naoRestaura);
        break;
    case 'R':
        lista({tr("Abaixo da temp. mínima"), tr("Entre o mínimo e o máximo"), tr("Acima da temp. máxima")}, "R",
              regraTipo::naoRestaura);
        break;
    case '<':
        lista({QStringLiteral(">"), QStringLiteral("<")}, "<", regraTipo::porOperador);
        r.validacao = regraTipo::livre;
        break;
    case 'A':
    case 'I':
        lista({QStringLiteral("=")}, "I", regraTipo::noCampo);
        r.validacao = regraTipo::livre;
        break;
    case 'M':
        // Codes 508, 531 and 537 give message types 0, 1 and 2. With another code the rule stays
        // as default-constructed, just as for an unlisted letter.
        if (codigo == kMensagemRb64 || codigo == kMensagemQltr || codigo == kMensagemRb72) {
            r.origem = regraTipo::mensagens;
            r.tipoMensagem = codigo == kMensagemRb64 ? 0 : codigo == kMensagemQltr ? 1 : 2;
            r.dadoMensagem = int('M');
            r.restaura = regraTipo::porTextoValor;
        }
        break;
    case 'T':
        r.entradas = {{tr("Desembarcar"), 0}};
        r.origem = regraTipo::acoesEmbarcadas;
        r.restaura = regraTipo::porDado;
        break;
    case 'y':
        r.origem = regraTipo::grupos;
        r.restaura = regraTipo::porDado;
        break;
    case 'p':
        r.origem = regraTipo::pontosZpt;
        // Case carries the choice: lower-case "p" is outside, upper-case "P" inside. The 'r' case
        // follows the same scheme.
        r.valores = {{tr("Fora"), QStringLiteral("p")}, {tr("Dentro"), QStringLiteral("P")}};
        r.restaura = regraTipo::soDentro;
        break;
    case 'r':
        r.origem = regraTipo::areas;
        r.valores = {{tr("Fora"), QStringLiteral("r")}, {tr("Dentro"), QStringLiteral("R")}};
        r.restaura = regraTipo::soDentro;
        break;
    default: // letter 0 ("Nenhuma" or a code missing from the cache), K and the rest
        break;
    }
    return r;
}

void sFrameEventoItemAcaoZpt::cboEventoAtivado(int index, QString operador, QString valor)
{
    SLOG("sFrameEventoItemAcaoZpt::cboEventoAtivado", 1, "%s", "cboEventoAtivado()");
    limparEditores();
    // Shown for kinds 2, 4 and 6 only. Hiding the box does not change its selection, and carregar
    // sets it either way.
    m_cboObrigatorio->setVisible(m_tipo == 2 || m_tipo == 4 || m_tipo == 6);
    quint16 codigo = 0;
    const char letra = letraDoTipo(index, &codigo);
    aplicar(regra(letra, codigo), operador, valor);
}

void sFrameEventoItemAcaoZpt::carregar(QString streve)
{
    const QStringList p = streve.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    // split returns at least one part even for an empty text, so a multiple of four means that
    // p.at(0) to p.at(3) exist. A doubled space adds an empty part: four tokens become five and
    // are refused.
    bool ok = p.size() % 4 == 0;
    quint16 codigo = 0;
    int valor = 0, obrigatorio = 0;
    if (ok)
        codigo = p.at(0).toUShort(&ok);
    if (ok)
        valor = p.at(2).toInt(&ok);
    if (ok)
        obrigatorio = p.at(3).toInt(&ok);
    // Reached on a wrong count, a token that is no number or a code above 65535, before any
    // control of the row is touched.
    if (!ok) {
        registrarMalFormado(streve);
        return;
    }
    const int posicao = posicaoDoCodigo(codigo);
    if (posicao < 0) {
        registrarSemEntrada(streve);
        return;
    }
    const QString tipo = p.at(1);
    m_cboTipo->setCurrentIndex(posicao);
    // The value goes in as stored, before the adjustment below. With type G a stored 2 then
    // becomes index 1, "Inválido", while a stored 0 stays 0.
    cboEventoAtivado(posicao, tipo, QString::number(valor));
    if (valor > 0 && contaDeUm(tipo))
        --valor;
    // A position the list lacks leaves it without a current entry.
    m_cboOperador->setCurrentIndex(valor < m_cboOperador->count() ? valor : -1);
    selecionar(m_cboObrigatorio, obrigatorio);
}

void sFrameEventoItemAcaoZpt::btnRemClicked()
{
    emitirRemocao();
}
