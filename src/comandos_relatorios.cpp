// comandos: the report replies, the compressed report download (viewer, files, positions)
// and the replies that carry images and map data.

#include "comandos.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "janelasdasessao.h"
#include "pastasprograma.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "tcpclient.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

#include <cstring>
#include <memory>

#include <zlib.h>

namespace {

// Report types of a report definition, one bit each.
enum tipoRelatorio : quint8 { HTML = 1, PDF = 2, CSV = 4, KML = 8, POS = 16 };

// Holds the factory of the report viewer and the viewer open now. A child of the dispatcher,
// so that the viewer goes with it.
class visorRelatorio : public QObject
{
public:
    explicit visorRelatorio(QObject* pai) : QObject(pai) { setObjectName(QStringLiteral("visorRelatorio")); }
    // The pointer is null when the viewer was already destroyed elsewhere, for instance with its
    // parent window, and deleting null does nothing. A viewer is thus not deleted twice.
    ~visorRelatorio() override { delete aberto.data(); }

    static visorRelatorio* de(const QObject* cmd)
    {
        return cmd->findChild<visorRelatorio*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Called with the page bytes, the parent window and the configuration. It may return null, and
    // then no viewer is shown.
    comandos::fabricaRelatorio fabrica;
    // Clears itself when the widget is destroyed, so relatorioAberto() does not hand out a
    // dangling pointer after the viewer has gone.
    QPointer<QWidget> aberto;
};

// "x.pdf" in the pop-up that announces a saved report: the address of the file (a blank
// becomes "%20") and its name, both safe inside the link.
QString linkArquivo(const QString& nome)
{
    const QString endereco = QString::fromLatin1(QUrl::fromLocalFile(nome).toEncoded()).toHtmlEscaped();
    // Both values go into a single arg() call, which fills the two places in one pass. With
    // chained calls, the percent codes of the address could be taken for places to fill. The
    // visible text is the full path, not just the last part of it.
    return QStringLiteral("<a href=\"%1\">%2</a>.").arg(endereco, nome.toHtmlEscaped());
}

// Inflates the 'comprimido' bytes of the connection's payload buffer into its second one,
// which grows with the output up to the announced size; a stream that says more than that
// is caught without holding more. Z_OK when the stream ended within the input (*produzidos
// tells how much it gave), Z_MEM_ERROR when the room could not be had, else zlib's error.
int descompactar(tcpClient* conexao, quint32 comprimido, quint32 anunciado, quint32* produzidos)
{
    *produzidos = 0;
    z_stream z;
    // inflateInit() reads the allocator and input fields of the structure. Zero there selects
    // zlib's own allocator and says that no input has been given yet.
    std::memset(&z, 0, sizeof z);
    if (inflateInit(&z) != Z_OK)
        return Z_MEM_ERROR;
    // The whole input is handed over once and not refilled. When it runs out early, inflate() can
    // make no more progress, and that ends the loop.
    z.next_in = conexao->payload();
    z.avail_in = comprimido;
    int r = Z_OK;
    // Each round makes room if the second buffer is full, inflates into the free part and adds
    // what came out to *produzidos. inflate() keeps its place in the input between rounds, so the
    // output pointer is what has to be set again.
    while (r == Z_OK) {
        const bool cheio = *produzidos == anunciado;
        // Grows just when every byte of the buffer is used, so the memory held follows the bytes
        // really produced. The announced size alone does not cause a full allocation.
        if (!cheio && *produzidos == conexao->getTamanhoPayload2()
            && !conexao->crescerPayload2(comandos::passoCrescimento(*produzidos, anunciado))) {
            // Leaves through break, not return, so that inflateEnd() below still frees zlib's
            // state.
            r = Z_MEM_ERROR;
            break;
        }
        // Once the announced size is there, one byte more would be too many.
        quint8 excesso = 0;
        // The stream may still have its end mark and checksum to read when the last byte is out.
        // With 1000 bytes announced and 1000 produced, a one-byte room is offered: a correct
        // stream ends without using it, a longer one writes into it and is refused.
        z.next_out = cheio ? &excesso : conexao->payload2() + *produzidos;
        z.avail_out = cheio ? 1u : conexao->getTamanhoPayload2() - *produzidos;
        const uInt antes = z.avail_out;
        r = inflate(&z, Z_NO_FLUSH);
        // What this round wrote: the room before the call less the room left after it.
        const quint32 saida = antes - z.avail_out;
        if (cheio && saida > 0) {
            r = Z_DATA_ERROR;
            break;
        }
        *produzidos += saida;
        // Going on is right just when the room was used up. A truncated stream also gives
        // Z_BUF_ERROR, but with room left; that error stays and ends the loop.
        if (r == Z_BUF_ERROR && z.avail_out == 0)
            r = Z_OK; // only the room ran out
    }
    inflateEnd(&z);
    // Z_STREAM_END means zlib reached the end of the stream and its checksum matched. Output of
    // the right length without it is not accepted.
    if (r == Z_STREAM_END)
        return Z_OK;
    return r == Z_OK ? Z_DATA_ERROR : r;
}

} // namespace

void comandos::setFabricaRelatorio(fabricaRelatorio fabrica)
{
    visorRelatorio* v = visorRelatorio::de(this);
    if (!v)
        v = new visorRelatorio(this);
    v->fabrica = std::move(fabrica);
}

QWidget* comandos::relatorioAberto() const
{
    const visorRelatorio* v = visorRelatorio::de(this);
    return v ? v->aberto.data() : nullptr;
}

// ---------------------------------------------------------------------------
// Report replies

int comandos::ack_relatorioPosicoes(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    // Ids 18, 19 and 22 are read and dropped.
    static const campo kPosicao[] = {
        campoTexto("data"),         campoU8("velocidade"),      campoU8("ignicao"),       campoU8("bloqueio"),
        campoU8("bateria"),         campoReal("latitude"),      campoReal("longitude"),   campoTexto("estado"),
        campoTexto("municipio"),    campoTexto("rua"),          campoTexto("bairro"),     campoU16("numero"),
        campoU8("satelite"),        campoU8("memoria"),         campoU8("gps"),           campoU16("rpm"),
        campoTexto("ponto_referencia"), campoU32("hodometro"),  campoTexto("naoUsado"),   campoTexto("naoUsado"),
        campoTexto("bateria2"),     campoTexto("gps2"),         campoTexto("naoUsado"),   campoTexto("temperatura1"),
        campoTexto("temperatura2"), campoTexto("temperatura3"),
    };
    SLOG("comandos::ack_relatorioPosicoes", SDebug::REDE, " %s\n", "> ack_relatorioPosicoes()");
    layout r(kPosicao);
    passosArray passos;
    passos.registro = [&] {
        // The last arguments do not follow the order of the ids: temperatura1 and temperatura2
        // (23, 24) come first, then bateria2 and gps2 (20, 21), then temperatura3 (25). They are
        // all texts, so the compiler would not notice a swap.
        m_conf->insRelatorioPosicoes(dadosRelatorioPosicoes(
            r.texto(0), r.u8(1), r.u8(2), r.u8(3), r.u8(4), r.real(5), r.real(6), r.texto(7), r.texto(8), r.texto(9),
            r.texto(10), r.u16(11), r.u8(12), r.u8(13), r.u8(14), r.u16(15), r.texto(16), r.u32(17), r.texto(23),
            r.texto(24), r.texto(20), r.texto(21), r.texto(25)));
    };
    if (lerArrays(conexao, "comandos::ack_relatorioPosicoes", r, passos) != 0)
        return 1;
    // The signal carries no positions: they are already in m_conf. This handler does not clear
    // earlier ones, while carregarPosicoesRelatorio() does so before it inserts.
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_relatorioMensagens(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kMensagem[] = {campoTexto("datasenvio"), campoTexto("mensagem"), campoTexto("origem")};
    SLOG("comandos::ack_relatorioMensagens", SDebug::REDE, " %s\n", "> ack_relatorioMensagens()");
    // Gathers the reply by column, one list per field, instead of one row per record. The numbers
    // given to textos() and u32() are positions in the table.
    listas l(kMensagem);
    if (lerListas(conexao, "comandos::ack_relatorioMensagens", l) != 0)
        return 1;
    emit relatorioMensagensOk(ticket, l.textos(0), l.textos(1), l.textos(2));
    return 0;
}

int comandos::ack_getNotas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kNota[] = {campoTexto("nota"), campoTexto("data"), campoTexto("login")};
    SLOG("comandos::ack_getNotas", SDebug::REDE, " %s\n", "> ack_getNotas()");
    listas l(kNota);
    if (lerListas(conexao, "comandos::ack_getNotas", l) != 0)
        return 1;
    emit getNotasOk(ticket, l.textos(0), l.textos(1), l.textos(2));
    return 0;
}

int comandos::ack_relatorioOperacao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kOperacao[] = {
        campoU32("veioid"),     campoTexto("loginini"), campoTexto("dataini"), campoTexto("loginfim"),
        campoTexto("datafim"),  campoU32("rotaoid"),    campoTexto("rotanome"),
    };
    SLOG("comandos::ack_relatorioOperacao", SDebug::REDE, " %s\n", "> ack_relatorioOperacao()");
    listas l(kOperacao);
    // The signal goes out after the reading has succeeded, so receivers do not get lists from a
    // reply that broke off.
    if (lerListas(conexao, "comandos::ack_relatorioOperacao", l) != 0)
        return 1;
    emit relatorioOperacaoOk(ticket, l.u32(0), l.textos(1), l.textos(2), l.textos(3), l.textos(4), l.u32(5),
                             l.textos(6));
    return 0;
}

int comandos::ack_relatorioLoginOnline(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kLogin[] = {
        campoU32("logoid"), campoTexto("loglogin"), campoTexto("ip_login"), campoTexto("ip_conexao"),
        campoTexto("dataconexao"),
    };
    SLOG("comandos::ack_relatorioLoginOnline", SDebug::REDE, " %s\n", "> ack_relatorioLoginOnline()");
    listas l(kLogin);
    if (lerListas(conexao, "comandos::ack_relatorioLoginOnline", l) != 0)
        return 1;
    emit relatorioLoginOnlineOk(ticket, l.u32(0), l.textos(1), l.textos(2), l.textos(3), l.textos(4));
    return 0;
}

int comandos::ack_panicoTeste(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kPanico[] = {campoU32("naoUsado")};
    SLOG("comandos::ack_panicoTeste", SDebug::REDE, " %s\n", "> ack_panicoTeste()");
    layout l(kPanico);
    // The value is not used, but a block without it counts as a failed reply and comandoAceito is
    // not sent.
    if (l.lerBloco(conexao) < 1)
        return -1;
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_atuPanicoTeste(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    // A missing parameter reads as 0; only a block with none of them fails.
    static const campo kEstado[] = {campoU32("veioid"), campoU8("estado")};
    SLOG("comandos::ack_atuPanicoTeste", SDebug::REDE, " %s\n", "> ack_atuPanicoTeste()");
    layout l(kEstado);
    if (l.lerBloco(conexao) < 1)
        return -1;
    // The signal has no ticket, so a receiver knows the vehicle and its state but not the request
    // that led to it.
    emit sig_estadoVeiculoPanicoTeste(l.u32(0), l.u8(1));
    return 0;
}

int comandos::ack_listVeiculosPanicoTeste(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kVeiculo[] = {campoU32("veioid"), campoU8("listar")};
    SLOG("comandos::ack_listVeiculosPanicoTeste", SDebug::REDE, " %s\n", "> ack_listVeiculosPanicoTeste()");
    layout r(kVeiculo);
    QString veiculos;
    passosArray passos;
    // Builds one text of ids. With records (12, 1), (7, 0) and (30, 1) it becomes "12,30," because
    // vehicle 7 is not to be listed.
    passos.registro = [&] {
        if (r.u8(1) != 0)
            veiculos += QString::number(r.u32(0)) + QLatin1Char(',');
    };
    if (lerArrays(conexao, "comandos::ack_listVeiculosPanicoTeste", r, passos) != 0)
        return 1;
    // Drops the last comma: "12,30," becomes "12,30". With no vehicle listed the text is empty,
    // chop() leaves it so, and the signal carries an empty text.
    veiculos.chop(1);
    emit sig_relatorioVeiculosPanicoTeste(ticket, veiculos);
    return 0;
}

// ---------------------------------------------------------------------------
// Report download

int comandos::ack_getRelatorio2(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    // Position 0 is the size after inflating and position 1 the number of compressed bytes that
    // follow the block.
    static const campo kTamanhos[] = {campoU32("uitamDescomp"), campoU32("bytesLivres")};
    SLOG("comandos::ack_getRelatorio2", SDebug::REDE, " %s\n", "> ack_getRelatorio2()");
    layout l(kTamanhos);
    const int r = l.lerBloco(conexao);
    // Once the size of the compressed bytes is known they are read on every way out.
    quint32 comprimido = 0;
    if (!contagemPayload(conexao, "comandos::ack_getRelatorio2", l, r, 1, &comprimido))
        return -1;
    const quint32 descomprimido = l.u32(0);
    // For the exits before lerPayload(). Once the compressed bytes have been read, discarding as
    // many again would swallow the data that comes after this reply.
    auto falhar = [&](const char* motivo) {
        SLOG("comandos::ack_getRelatorio2", SDebug::ERRO | SDebug::REDE, " %s\n", motivo);
        descartar(conexao, comprimido);
        return -1;
    };
    if (r < 2 || !l.presente(0)) {
        SLOG("comandos::ack_getRelatorio2", SDebug::ERRO | SDebug::REDE, " erro ret = %d %s\n", r,
             qPrintable(l.motivo()));
        return falhar("tamanhos ausentes");
    }
    QVariantList pedido;
    // The kind of report is not in the reply: it comes from the request kept for this ticket and
    // command. Five stored values are asked for because the kind is the fifth, read with at(4).
    if (!pedidoGuardado(ticket, codigo, 5, &pedido))
        return falhar("pedido guardado inválido");
    const quint8 tipo = quint8(pedido.at(4).toUInt());
    SLOG("comandos::ack_getRelatorio2", SDebug::REDE, " client->bytesLivres=%u client->uitamDescomp = %u\n",
         comprimido, descomprimido);
    // Checked before any buffer is filled. Zero is refused here as well, and abrirRelatorio()
    // depends on that when it writes to the last byte.
    if (descomprimido == 0 || descomprimido > LIMITE_RELATORIO)
        return falhar("tamanho descompactado fora do limite");

    SLOG("comandos::ack_getRelatorio2", SDebug::REDE, " alocando memória para ler %u\n", comprimido);
    // Both buffers are released on every way out.
    struct liberacao
    {
        // Tied to this scope, so every return from here on releases both buffers without having to
        // say so.
        tcpClient* c;
        ~liberacao()
        {
            c->liberarPayload();
            c->liberarPayload2();
        }
    } liberar{conexao};
    if (lerPayload(conexao, comprimido, LIMITE_RELATORIO) != 0)
        return -1;
    SLOG("comandos::ack_getRelatorio2", SDebug::REDE, " %s\n", "descompactando");
    quint32 produzidos = 0;
    const int z = descompactar(conexao, comprimido, descomprimido, &produzidos);
    SLOG("comandos::ack_getRelatorio2", SDebug::REDE, " descompactando em %u bytes. client->uitamDescomp = %u\n",
         produzidos, descomprimido);
    // Lack of memory is the one inflating failure shown to the user, with the size that was
    // wanted; the others just go to the log. The box waits until the readers are done.
    if (z == Z_MEM_ERROR) {
        InterfaceUsuario::depoisDasLeituras({}, this, [this, descomprimido] {
            InterfaceUsuario::critica(
                qobject_cast<QWidget*>(parent()), tr("Erro grave"),
                tr("Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.").arg(descomprimido));
        });
        return -1;
    }
    // A stream that ends properly but short is refused too: 1000 bytes announced and 990 produced
    // gives Z_OK, and the sizes still differ.
    if (z != Z_OK || produzidos != descomprimido) {
        SLOG("comandos::ack_getRelatorio2", SDebug::ERRO | SDebug::REDE, " %s%d\n", "falha na descompressão: ", z);
        return -1;
    }
    // A real copy, because the second buffer is released when this method returns, while the
    // saving of a file runs later from its own lambda.
    const QByteArray bytes(reinterpret_cast<const char*>(conexao->payload2()), int(produzidos));
    // The values are one bit each, but the switch compares the whole number. A combination such as
    // 3, HTML with PDF, matches no case and ends in the default one.
    switch (tipo) {
    case HTML:
        abrirRelatorio(bytes);
        break;
    case PDF:
    case CSV:
    case KML:
        // The dialog and its boxes wait until the reply has been read: the connection goes on.
        sessaoLogin::depoisDasLeituras(this, [this, tipo, bytes] { salvarRelatorio(tipo, bytes); });
        break;
    case POS:
        carregarPosicoesRelatorio(bytes);
        break;
    // The reply was read in full, so the result is still 0 and just the log tells that nothing was
    // opened.
    default:
        SLOG("comandos::ack_getRelatorio2", SDebug::ERRO | SDebug::REDE, " %s%u\n", "tipo de relatório desconhecido: ",
             unsigned(tipo));
        break;
    }
    return 0;
}

// The array is taken by value: writing the closing zero changes this copy and leaves the caller's
// bytes alone. It must not be empty, since the last byte is addressed by size minus one.
void comandos::abrirRelatorio(QByteArray paginas)
{
    SLOG("comandos::abrirRelatorio", SDebug::REDE, " %s\n", "HTML");
    // Pages end with a zero byte, the last one too.
    paginas[paginas.size() - 1] = '\0';
    visorRelatorio* v = visorRelatorio::de(this);
    if (!v || !v->fabrica) {
        SLOG("comandos::abrirRelatorio", SDebug::ERRO | SDebug::REDE, " %s\n", "sem visualizador de relatórios");
        return;
    }
    // The former viewer goes before the new one is made, so there is at most one at a time.
    // Deleting it also sets the pointer to null, which covers the case of a factory that returns
    // nothing.
    delete v->aberto.data();
    QWidget* visor = v->fabrica(paginas, qobject_cast<QWidget*>(parent()), m_conf);
    v->aberto = visor;
    if (!visor)
        return;
    // The report is the session's: it goes when the session ends.
    janelasDaSessao::fecharComASessao(visor);
    // The size is applied before the window is shown, also when it opens maximized. An invalid
    // stored size leaves the viewer with the one it chose itself.
    const QSize tamanho = m_conf->getTamanhoJanRelatorio();
    if (tamanho.isValid())
        visor->resize(tamanho);
    if (m_conf->getMaximizadoJanRelatorio())
        visor->showMaximized();
    else
        visor->show();
}

void comandos::salvarRelatorio(quint8 tipo, const QByteArray& bytes)
{
    QWidget* pai = qobject_cast<QWidget*>(parent());
    const QString extensao = tipo == KML   ? QStringLiteral("kml")
                             : tipo == PDF ? QStringLiteral("pdf")
                                           : QStringLiteral("csv");
    // The same place appears twice and one arg() call fills both: "pdf (*.pdf)".
    const QString filtro = QStringLiteral("%1 (*.%1)").arg(extensao);
    const QString titulo = tr("Salvar o relatório no arquivo");
    if (tipo == PDF || tipo == CSV)
        SLOG("comandos::salvarRelatorio", SDebug::REDE, " %s\n", tipo == PDF ? "PDF" : "CSV");
    // Runs again in one case: a PDF or CSV file could not be opened and the user chose to retry.
    // Every other path returns.
    for (;;) {
        // Each kind remembers its own last name, so the dialog opens where the last report of that
        // kind was saved.
        QString inicio = tipo == KML ? m_fileNameKml : tipo == PDF ? m_fileNamePdf : m_fileNameCsv;
        // The first report of a kind starts in the user's documents, not where the program started.
        if (inicio.isEmpty())
            inicio = pastasPrograma::documentos();
        QString nome = InterfaceUsuario::atual().arquivoParaSalvar(pai, titulo, inicio, filtro);
        if (tipo == KML) {
            // Giving up keeps the remembered KML name. PDF and CSV behave differently: there the
            // empty name is stored too, and the next dialog starts again in the documents folder.
            if (nome.isEmpty())
                return;
            // The comparison respects case: "rota" becomes "rota.kml", and "rota.KML" becomes
            // "rota.KML.kml". PDF and CSV names are used as the dialog returned them.
            if (!nome.endsWith(QLatin1String(".kml")))
                nome += QLatin1String(".kml");
            m_fileNameKml = nome;
        } else {
            (tipo == PDF ? m_fileNamePdf : m_fileNameCsv) = nome;
            if (nome.isEmpty()) {
                SLOG("comandos::salvarRelatorio", SDebug::REDE, " %s\n", "desistiu de salvar");
                return;
            }
        }
        // Written whole or not at all: a file already there is kept when the write fails.
        QSaveFile arquivo(nome);
        // The name is already remembered at this point, so a retry opens the dialog on the name
        // that has just failed. For KML there is no retry, just the message.
        if (!arquivo.open(QIODevice::WriteOnly)) {
            if (tipo == KML) {
                InterfaceUsuario::critica(pai, tr("Erro"), tr("Não foi possível salvar o arquivo!"));
                return;
            }
            const QMessageBox::StandardButton resposta = InterfaceUsuario::pergunta(
                pai, tr("Erro"), tr("Não foi possível salvar o arquivo! Deseja tentar novamente?"));
            if (resposta == QMessageBox::Yes)
                continue;
            return;
        }
        // A short write and a failed commit are treated alike. commit() is what puts the temporary
        // file in the place of the target, so the saved file does not exist under its name before
        // it succeeds.
        if (arquivo.write(bytes) != bytes.size() || !arquivo.commit()) {
            // Taken before cancelWriting(), so the message shows the error of the write or commit
            // itself.
            const QString erro = arquivo.errorString();
            arquivo.cancelWriting();
            InterfaceUsuario::critica(pai, tr("Erro"), tr("Ocorreu um erro ao gravar o arquivo:") + erro);
            return;
        }
        const QString separador = tipo == KML ? QString() : QStringLiteral(" ");
        // Our own text, its link built here (the file name escaped): the pop-up shows it as a link.
        emit novoEvento(8, QVariantList{titulo, tr("Arquivo salvo em ") + separador + linkArquivo(nome), true});
        return;
    }
}

void comandos::carregarPosicoesRelatorio(const QByteArray& bytes)
{
    static const QString kFormato = QStringLiteral("yyyy/MM/dd hh:mm:ss");
    SLOG("comandos::carregarPosicoesRelatorio", SDebug::REDE, " %s\n", "POS");
    const QStringList linhas = QString::fromLatin1(bytes).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    // The new positions replace the former ones. This happens even when the report has a header
    // and nothing else, which leaves the list empty.
    m_conf->limparRelatorioPosicoes();
    // The first line is a header; a line without latitude, longitude and time is skipped.
    for (int i = 1; i < linhas.size(); ++i) {
        // Catches the empty piece after the final line break, and lines that hold just blanks or a
        // carriage return.
        if (linhas.at(i).simplified().isEmpty())
            continue;
        const QStringList campos = linhas.at(i).split(QLatin1Char(';'));
        if (campos.size() < 3)
            continue;
        m_conf->insRelatorioPosicoes(dadosRelatorioPosicoes(
            m_conf->horaServidorParaUsuario(campos.at(2), kFormato), 0, 0, 0, 0, campos.at(0).toDouble(),
            campos.at(1).toDouble(), QString(), QString(), QString(), QString(), 0, 0, 0, 0, 0, QString(), 0,
            QString(), QString(), QString(), QString(), QString()));
    }
    // Carries no data: receivers take the positions from m_conf, which is why it comes after the
    // loop.
    emit carregarRelatorioPosicoes();
}

// ---------------------------------------------------------------------------
// Images and map data

// Images from the server: PNG, JPEG or GIF only, and no side over 4096 pixels. The header's
// size is checked before any pixel is read, so a small file declaring a huge picture is
// refused without allocating it.
bool comandos::decodificarImagem(const quint8* dados, quint32 tamanho, QPixmap* imagem)
{
    constexpr int kLadoMaximo = 4096;
    // Wraps the caller's bytes without copying them, so they must stay valid until this method
    // returns. The resulting pixmap owns its pixels, and callers may release the buffer straight
    // afterwards.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(dados), int(tamanho));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer);
    // The format is found from the bytes themselves. Data that no reader recognises gives an empty
    // format and is refused by the test below.
    leitor.setDecideFormatFromContent(true);
    const QByteArray formato = leitor.format();
    if (formato != "png" && formato != "jpeg" && formato != "gif")
        return false;
    const QSize lado = leitor.size();
    // A size the reader cannot tell is refused like one that is too large. 4096 by 4096 passes,
    // 4097 by 10 does not.
    if (!lado.isValid() || lado.width() > kLadoMaximo || lado.height() > kLadoMaximo)
        return false;
    // For a GIF, a single read() gives the first frame, so an animated picture is kept as a still
    // one.
    const QImage lida = leitor.read();
    if (lida.isNull())
        return false;
    *imagem = QPixmap::fromImage(lida);
    return !imagem->isNull();
}

int comandos::ack_getMapaImagem(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kMapa[] = {campoTexto("cidade"), campoTexto("uf"), campoU32("bytesLivres")};
    SLOG("comandos::ack_getMapaImagem", SDebug::REDE, " %s\n", "> ack_getMapaImagem()");
    layout l(kMapa);
    const int r = l.lerBloco(conexao);
    quint32 n = 0;
    if (!contagemPayload(conexao, "comandos::ack_getMapaImagem", l, r, 2, &n))
        return -1;
    // Covers both a broken block and one with a field missing. The image bytes are discarded all
    // the same, to leave the connection at the start of the next reply.
    if (r < 3) {
        SLOG("comandos::ack_getMapaImagem", SDebug::ERRO | SDebug::REDE, " erro ret = %d %s\n", r,
             qPrintable(l.motivo()));
        descartar(conexao, n);
        return -1;
    }
    if (lerPayload(conexao, n, LIMITE_IMAGEM) != 0)
        return -1;
    QPixmap imagem;
    // Decoding has to come before the payload is released, since decodificarImagem() works on the
    // buffer directly.
    const bool carregada = decodificarImagem(conexao->payload(), n, &imagem);
    conexao->liberarPayload();
    if (carregada) {
        emit getMapaImagemOk(ticket, l.texto(0), l.texto(1), imagem);
    } else {
        sessaoLogin::depoisDasLeituras(this, [this] {
            InterfaceUsuario::critica(qobject_cast<QWidget*>(parent()), tr("Imagem do mapa"),
                                      tr("Erro ao obter imagem do mapa."));
        });
    }
    // An image that could not be decoded also ends as 0: its bytes were read and the connection
    // can go on. The user learns of it from the message, and getMapaImagemOk is not sent.
    return 0;
}

int comandos::ack_getUltimaImagem(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kImagem[] = {campoTexto("data"), campoU32("bytesLivres")};
    SLOG("comandos::ack_getUltimaImagem", SDebug::REDE, " %s\n", "ack_getUltimaImagem()");
    layout l(kImagem);
    const int r = l.lerBloco(conexao);
    quint32 n = 0;
    if (!contagemPayload(conexao, "comandos::ack_getUltimaImagem", l, r, 1, &n))
        return -1;
    if (r < 0) {
        descartar(conexao, n);
        return -1;
    }
    // Missing fields are a normal answer here, unlike in ack_getMapaImagem(). The receiver gets an
    // empty date and a null pixmap, and so still hears back for its ticket.
    if (r < 2) {
        // The vehicle has no image; a count without the date is still read.
        if (!descartar(conexao, n))
            return -1;
        emit getUltimaImagemOk(ticket, QString(), QPixmap());
        return 0;
    }
    SLOG("comandos::ack_getUltimaImagem", SDebug::REDE, " client->bytesLivres=%u data=%s\n", n,
         qPrintable(l.texto(0)));
    if (lerPayload(conexao, n, LIMITE_IMAGEM) != 0)
        return -1;
    QPixmap imagem;
    const bool carregada = decodificarImagem(conexao->payload(), n, &imagem);
    conexao->liberarPayload();
    if (carregada) {
        emit getUltimaImagemOk(ticket, l.texto(0), imagem);
    } else {
        sessaoLogin::depoisDasLeituras(this, [this] {
            InterfaceUsuario::critica(qobject_cast<QWidget*>(parent()), tr("última imagem"),
                                      tr("Erro ao obter a última imagem."));
        });
    }
    return 0;
}

int comandos::ack_RequisitarImagem(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kResposta[] = {campoU8("resposta"), campoU32("idImagem")};
    SLOG("comandos::ack_RequisitarImagem", SDebug::REDE, " %s\n", "ack_RequisitarImagem()");
    // The answer and the image id are both needed, so a block with one of them sends no signal.
    layout l(kResposta, layout::TODOS);
    if (l.lerBloco(conexao) < 2) {
        SLOG("comandos::ack_RequisitarImagem", SDebug::ERRO | SDebug::REDE, " %s\n", "Erro ao obter a resposta.");
        return 1;
    }
    emit requisistarImagemOk(ticket, l.u8(0), l.u32(1));
    return 0;
}

int comandos::ack_listaPosImagem(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kTamanho[] = {campoU32("tamanho")};
    SLOG("comandos::ack_listaPosImagem", SDebug::REDE, " %s\n", "ack_listaPosImagem()");
    layout l(kTamanho);
    const int r = l.lerBloco(conexao);
    quint32 n = 0;
    if (!contagemPayload(conexao, "comandos::ack_listaPosImagem", l, r, 0, &n))
        return -1;
    if (r < 0)
        return -1;
    // A reply without the size is accepted quietly: nothing follows it to be read, and no signal
    // is sent.
    if (r < 1)
        return 0;
    // This text goes into the connection's work buffer, not into the payload, so there is nothing
    // to release afterwards.
    if (lerPayloadPequeno(conexao, n) != 0)
        return -1;
    const char* xml = reinterpret_cast<const char*>(conexao->bufferTrabalho());
    // The length stops at the first zero byte, or at n when there is none: with n of 10 and a zero
    // at position 6, six characters are used. The text thus need not end with a zero.
    emit getListaPosImagemOk(ticket, QString::fromLatin1(xml, int(qstrnlen(xml, n))));
    return 0;
}

int comandos::ack_getMapaEndereco(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The three texts are read as UTF-8 here, while the other tables of these replies use
    // campoTexto. Longitude also comes before latitude, the reverse of ack_relatorioPosicoes(),
    // and the signal keeps that order.
    static const campo kEndereco[] = {
        campoUtf8("uf"), campoUtf8("cidade"), campoUtf8("rua"), campoU32("cep"), campoReal("longitude"),
        campoReal("latitude"),
    };
    SLOG("comandos::ack_getMapaEndereco", SDebug::REDE, " %s\n", "> ack_getMapaEndereco()");
    listas l(kEndereco);
    if (lerListas(conexao, "comandos::ack_getMapaEndereco", l) != 0)
        return 1;
    emit getMapaEnderecoOk(ticket, l.textos(0), l.textos(1), l.textos(2), l.u32(3), l.reais(4), l.reais(5));
    return 0;
}
