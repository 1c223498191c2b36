#ifndef SESSAODEMONSTRACAO_H
#define SESSAODEMONSTRACAO_H

#include <QString>

#include <memory>

class Traducao;
class centralDemonstracao;
class sessaoTeste;
class QWidget;

// A session of the real main window against the sample central, in the language that
// ORVAN_TESTE_IDIOMA names (pt_BR unless given): the program's translation of that language is
// installed, the session's store names it and the central keeps the same language for the user,
// so the login offers no restart.
class sessaoDemonstracao
{
public:
    sessaoDemonstracao();
    ~sessaoDemonstracao();

    const QString& idioma() const { return m_idioma; }
    // Installs the translation and builds the session over a fleet of 'veiculos' vehicles (not
    // logged in yet); false when the translation does not load.
    bool preparar(int veiculos = 15);
    sessaoTeste* sessao() const { return m_sessao.get(); }
    centralDemonstracao* demo() const { return m_demo.get(); }
    // Ends the session, then the central.
    void encerrar();

    // The top-level window of this class once it shows, enabled (under the shared bound), or null.
    static QWidget* janelaAberta(const char* classe);

private:
    QString m_idioma;
    std::unique_ptr<Traducao> m_traducao;
    std::unique_ptr<centralDemonstracao> m_demo;
    std::unique_ptr<sessaoTeste> m_sessao;
};

#endif // SESSAODEMONSTRACAO_H
