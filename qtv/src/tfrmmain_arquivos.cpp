// The main window's group files: saving, appending and loading.
#include "tfrmmain.h"

#include "arquivogrupo.h"
#include "erroqtv.h"
#include "interfaceqtv.h"
#include "nomacro.h"
#include "rotuloclicavel.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>

#include <functional>
#include <memory>

namespace {

// Returns the error instead of throwing it, so each caller's throw stays visible where it fails.
ErroQtv falhaGravacao(const QString& caminho, const QString& motivo)
{
    // The two-argument arg() fills both places in one pass, so a path that itself contains "%2" is
    // shown as it is and does not swallow the reason.
    return ErroQtv(TfrmMain::tr("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, motivo));
}

// Puts a replaced file back as it was (or removes it when there was none); gives what went
// wrong, or an empty text.
QString restaurar(const QString& caminho, bool existia, const QByteArray& antigo)
{
    // With no earlier file, going back means deleting the one just put there; there are no old
    // bytes to write.
    if (!existia)
        return QFile::remove(caminho) ? QString()
                                      : TfrmMain::tr("O arquivo \"%1\" não pôde ser removido.").arg(caminho);
    QSaveFile arquivo(caminho);
    // The chain stops at the first failure: commit() runs only when every old byte was written, so
    // a short write never replaces the file.
    if (arquivo.open(QIODevice::WriteOnly) && arquivo.write(antigo) == antigo.size() && arquivo.commit())
        return QString();
    return TfrmMain::tr("O arquivo \"%1\" não pôde voltar ao que era: %2").arg(caminho, arquivo.errorString());
}

// Both files or neither: each is written in full to a temporary file first, and only when both
// are written do they replace the old ones. Should the device file then fail to replace its
// old one, the group file already replaced is put back as it was.
void gravarArquivos(const ArquivoGrupo::Nomes& nomes, const ArquivoGrupo::Arquivos& arquivos,
                    const std::function<void(const QString&)>& antesDeSubstituir)
{
    // Both paths are checked before anything is opened, so a folder in the way of the second file
    // is found while the first is still untouched.
    for (const QString& caminho : {nomes.mcr, nomes.bin})
        if (QFileInfo(caminho).isDir())
            throw falhaGravacao(caminho, TfrmMain::tr("existe uma pasta com este nome"));
    // Until commit() a QSaveFile leaves its target alone, and its destructor discards the
    // temporary file. Any throw before the commits therefore needs no clean-up.
    QSaveFile mcr(nomes.mcr), bin(nomes.bin);
    const std::pair<QSaveFile*, const QByteArray*> pares[] = {{&mcr, &arquivos.mcr}, {&bin, &arquivos.bin}};
    for (const auto& par : pares) {
        QSaveFile& arquivo = *par.first;
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(*par.second) != par.second->size())
            throw falhaGravacao(arquivo.fileName(), arquivo.errorString());
    }
    // The old group file has to be read now: after its commit these bytes are gone, and
    // restaurar() needs them if the device file fails.
    const bool mcrExistia = QFileInfo::exists(nomes.mcr);
    QByteArray mcrAntigo;
    if (mcrExistia) {
        QFile antigo(nomes.mcr);
        if (!antigo.open(QIODevice::ReadOnly))
            throw falhaGravacao(nomes.mcr, antigo.errorString());
        mcrAntigo = antigo.readAll();
    }
    // The hook runs right before each commit, so an ErroQtv raised from it takes the same path as
    // a failed commit: nothing replaced for the first file, a restore for the second.
    const auto substituir = [&](QSaveFile& arquivo) {
        if (antesDeSubstituir)
            antesDeSubstituir(arquivo.fileName());
        if (!arquivo.commit())
            throw falhaGravacao(arquivo.fileName(), arquivo.errorString());
    };
    // Kept outside the try: if this one fails, neither file has changed and there is nothing to
    // undo.
    substituir(mcr);
    try {
        substituir(bin);
    } catch (const ErroQtv& erro) {
        const QString desfeito = restaurar(nomes.mcr, mcrExistia, mcrAntigo);
        // After a clean restore the first error goes on as it was; otherwise both messages are
        // joined, since the user must know that the group file differs from before.
        if (desfeito.isEmpty())
            throw;
        throw ErroQtv(erro.mensagem() + QStringLiteral("\n") + desfeito);
    }
}


// Reads and checks a group file; one that cannot be opened raises ErroQtv.
ArquivoGrupo::Leitura lerArquivoGrupo(const QString& nome)
{
    // Only a failure to open raises here. Bad content comes back in the resultado of the Leitura,
    // which callers must check before using the header or the records.
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroQtv(TfrmMain::tr("O arquivo \"%1\" não pode ser aberto: %2").arg(nome, arquivo.errorString()));
    return ArquivoGrupo::ler(arquivo.readAll());
}

// Why a group file that was read is refused.
QString textoRecusa(const ArquivoGrupo::Leitura& leitura, const QString& nome)
{
    // Expects a result other than Ok. A wrong version gets a fixed text without the file name; the
    // other refusals name the file and give the reader's own reason.
    if (leitura.resultado == ArquivoGrupo::Leitura::Resultado::VersaoInvalida)
        return TfrmMain::tr("Este Arquivo não pode ser aberto, provavelmente esteja") + QLatin1Char('\n')
               + TfrmMain::tr("corrompido ou não esteja no formato especificado para leitura.");
    return TfrmMain::tr("O arquivo \"%1\" não pode ser aberto: %2").arg(nome, leitura.falha);
}

} // namespace

void TfrmMain::GravarGrupo(const QString& caminho)
{
    const ArquivoGrupo::Nomes nomes = ArquivoGrupo::nomes(caminho);
    TCabecalhoGrupo cabecalho;
    cabecalho.setVersao(TCabecalhoGrupo::VersaoAtual);
    cabecalho.setData(QDateTime::currentDateTime());
    // The placeholder name is used only when name and description are both empty.
    const QString nome = nomeGrupo.isEmpty() && descricaoGrupo.isEmpty() ? semGrupo() : nomeGrupo;
    const QString descricao = descricaoGrupo.isEmpty() ? semDescricao() : descricaoGrupo;
    cabecalho.setNome(nome);
    cabecalho.setDescricao(descricao);

    // Works on copies of the nodes' records, so that a throw from gravarArquivos leaves the open
    // group unchanged.
    std::vector<TRegistroMacro> registros;
    registros.reserve(sgrpMain->nos().size());
    const QRect areaCliente = sgrpMain->areaCliente();
    for (NoMacro* no : sgrpMain->nos()) {
        registros.push_back(no->registro());
        // Every record carries the same canvas area; LerGrupo later takes it from the last one.
        registros.back().setAreaCliente(areaCliente);
        registros.back().setPosicao(no->limites());
    }
    gravarArquivos(nomes, ArquivoGrupo::montar(cabecalho, registros), antesDeSubstituir);

    // Written: the group holds what the files hold.
    nomeGrupo = nome;
    descricaoGrupo = descricao;
    // registros was filled in the order of nos(), so index i is the same macro in both.
    for (size_t i = 0; i < registros.size(); ++i)
        sgrpMain->nos()[i]->registro() = registros[i];
    dataGrupo = TCabecalhoGrupo::dataDiaMesAno(cabecalho.data());
    lblData->setText(tr("Data de Criação: ") + dataGrupo);
    sgrpMain->setModificado(false);
}

QStringList TfrmMain::arquivosDe(const QString& caminho)
{
    // absoluteFilePath() works from the text of the path, so it also serves files that do not
    // exist yet.
    const ArquivoGrupo::Nomes nomes = ArquivoGrupo::nomes(caminho);
    return {QFileInfo(nomes.mcr).absoluteFilePath(), QFileInfo(nomes.bin).absoluteFilePath()};
}

void TfrmMain::AnexarArquivo(QByteArray& destino, const QByteArray& origem)
{
    ArquivoGrupo::anexar(destino, origem);
}

bool TfrmMain::VersaoValida(qint32 versao)
{
    return ArquivoGrupo::versaoValida(versao);
}

bool TfrmMain::LerGrupo(const QString& caminho)
{
    // Whichever path is given, only the mcr file is read; the bin file plays no part in loading.
    const QString nome = ArquivoGrupo::nomes(caminho).mcr;
    // A file that cannot be opened leaves here as ErroQtv, while refused content shows the box and
    // returns false. Both happen before the canvas is cleared.
    const ArquivoGrupo::Leitura leitura = lerArquivoGrupo(nome);
    if (leitura.resultado != ArquivoGrupo::Leitura::Resultado::Ok) {
        InterfaceQtv::caixa(InterfaceQtv::Tipo::Erro, this, tituloAplicacao(), textoRecusa(leitura, nome));
        return false;
    }

    // The file is whole and sound: only now does the open group give way.
    sgrpMain->limpar();
    // The window counts as having no file from here on, and this method does not enter the new
    // path in m_arquivoAtual or m_arquivosProprios, even on success.
    m_arquivoAtual = semGrupo();
    m_arquivosProprios.clear();
    setWindowTitle(tituloAplicacao());
    nomeGrupo = leitura.cabecalho.nome();
    dataGrupo = TCabecalhoGrupo::dataDiaMesAno(leitura.cabecalho.data());
    descricaoGrupo = leitura.cabecalho.descricao();
    lblNome->setText(tr("Grupo de Macros: ") + nomeGrupo);
    lblData->setText(tr("Data de Criação: ") + dataGrupo);
    lblDescricao->setText(tr("Descrição: ") + descricaoGrupo);

    {
        // The braces end the batch before the view is fitted. Links are built inside it, once all
        // the macros are on the canvas.
        const CanvasGrafo::Lote lote(*sgrpMain);
        for (const TRegistroMacro& registro : leitura.registros)
            sgrpMain->inserirNo(std::make_unique<TRegistroMacro>(registro), registro.posicao());
        MontarLigacoes();
    }
    if (!leitura.registros.empty())
        sgrpMain->ajustarA(leitura.registros.back().areaCliente());
    // Comes last so that the loading steps themselves cannot leave the fresh group marked as
    // modified.
    sgrpMain->setModificado(false);
    return true;
}

void TfrmMain::GerarRelatorio(const QString& caminho)
{
    const QString nome = ArquivoGrupo::nomes(caminho).mcr;
    const ArquivoGrupo::Leitura leitura = lerArquivoGrupo(nome);
    // Uses the same texts as LerGrupo, but raises them instead of showing a box, and does so
    // before the report is touched.
    if (leitura.resultado != ArquivoGrupo::Leitura::Resultado::Ok)
        throw ErroQtv(textoRecusa(leitura, nome));

    if (relatorio.aberto())
        relatorio.fechar();
    relatorio.SetParam(QStringLiteral("data"), dataGrupo);
    relatorio.SetParam(QStringLiteral("grupo"), leitura.cabecalho.nome());
    relatorio.SetParam(QStringLiteral("descricao"), leitura.cabecalho.descricao());
    // The same four names are set again for each record, in file order: three macros make twelve
    // calls.
    for (const TRegistroMacro& r : leitura.registros) {
        relatorio.SetParam(QStringLiteral("numero"), QString::number(r.numero()));
        relatorio.SetParam(QStringLiteral("macro"), r.nome());
        relatorio.SetParam(QStringLiteral("atalho"), QString::number(r.atalho()));
        relatorio.SetParam(QStringLiteral("sigla"), r.sigla());
    }
    relatorio.executar(RelatorioMacros::nomeRelatorio(), this);
}
