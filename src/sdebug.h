#ifndef SDEBUG_H
#define SDEBUG_H

#include <QObject>
#include <QString>
#include <QFile>
#include <QTextStream>

// The one log object of the program. Every class logs through it:
//
//     SLOG("dados::getRotas", 4, " %s%s\n", "erro=", qPrintable(texto));
//
// The first argument is the "Class::method" text, the second the level bit
// (1 entry/exit and object life, 2 errors, 4 database, 8 tests, 16 network);
// the rest is a printf format checked by the compiler, with its arguments.
// Outside text (server texts, SQL errors) always goes in as a "%s" argument.
class SDebug : public QObject
{
    Q_OBJECT
public:
    enum Nivel : quint8 {
        ENTRADA = 1, ERRO = 2, BANCO = 4, TESTE = 8, REDE = 16, ARQUIVO = 32, TELA = 64
    };

    explicit SDebug(QObject* parent = nullptr);
    ~SDebug() override;

    // The program-wide instance; exists before main runs and lasts until exit.
    static SDebug& instancia();

    void iniciaDebug(quint8 mascara, const QString& arquivo);
    void escreverLinha(const QString& fonte, const QString& funcao, int linha, quint8 nivel,
                       const char* formato, ...) __attribute__((format(printf, 6, 7)));
    void escreverArquivo(quint8 nivel, const QString& texto);
    SDebug& operator<<(const QString& texto);
    SDebug& operator<<(int numero);
    static void imprimirConsole(const QString& texto);

    quint8 mascara() const { return m_mascara; }
    QString arquivo() const { return m_arquivo; }
    // True when a line could go anywhere (screen or file); callers skip formatting otherwise.
    bool ativo() const { return (m_mascara & (ARQUIVO | TELA)) != 0; }

    // "src/dados" from a compiler file path such as "/home/x/orvan/src/dados.cpp".
    static QString caminhoFonte(const char* arquivoFonte);

private:
    QString m_classe;
    quint8 m_mascara;
    QString m_arquivo;
    bool m_arquivoEmUso;
    QString m_fonteAnterior;
};

#define SLOG(funcao, nivel, ...)                                                                  \
    do {                                                                                          \
        SDebug& sdebug_ = SDebug::instancia();                                                    \
        if (sdebug_.ativo())                                                                      \
            sdebug_.escreverLinha(SDebug::caminhoFonte(__FILE__), QStringLiteral(funcao), __LINE__, \
                                  (nivel), __VA_ARGS__);                                          \
    } while (0)

// The same, under a function name known only at run time (a shared reader serving a handler).
#define SLOG_EM(funcao, nivel, ...)                                                                      \
    do {                                                                                                 \
        SDebug& sdebug_ = SDebug::instancia();                                                           \
        if (sdebug_.ativo())                                                                             \
            sdebug_.escreverLinha(SDebug::caminhoFonte(__FILE__), QString::fromLatin1(funcao), __LINE__, \
                                  (nivel), __VA_ARGS__);                                                 \
    } while (0)

#endif // SDEBUG_H
