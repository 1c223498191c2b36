// Logins of the client company, the vehicles each login may see, the risk manager's vehicles,
// and the drivers, branches and driver groups.
//
// The login rows hold the passwords as the server sends them: nothing here logs a row's values,
// only the failure messages (which never carry bound values).

#include "dados.h"
#include "dadoslogin.h"

#include "sdebug.h"

namespace {

// Masks travel as the decimal text of their unsigned value, so the top bit never turns into a sign.
QString textoMascara(quint64 mascara)
{
    // A mask with just bit 63 set becomes "9223372036854775808"; stored as a signed 64-bit integer
    // the same bits would read -9223372036854775808. mascaraDoTexto turns the text back into the
    // number, so the two must keep the same base.
    return QString::number(mascara);
}

// Inverse of textoMascara, used by getLogin. "5" comes back as 5, which is bits 0 and 2. A null
// column, an empty text or a text that is not a number gives 0, a mask with no bit set.
quint64 mascaraDoTexto(const QVariant& valor)
{
    bool ok = false;
    // A value above 18446744073709551615 does not fit 64 bits: the conversion then clears ok
    // instead of wrapping round to some other mask. Base 10 also makes "0x10" fail rather than be
    // read as hexadecimal.
    const quint64 mascara = valor.toString().toULongLong(&ok, 10);
    return ok ? mascara : 0;
}


} // namespace

// ---------------------------------------------------------------------------
// Creators

void dados::criarTabelaLogin()
{
    // The three permission columns are TEXT because SQLite integers are signed 64-bit and a mask
    // may use the top bit. Nothing makes logoid unique here, so storing an id again adds a second
    // row; remLogin or limparLogins has to come first when a login is loaded anew.
    criarTabela("dados::criarTabelaLogin",
                QStringLiteral("create table login(logoid INTEGER, loglogin TEXT, lognome TEXT, logemail TEXT, "
                               "logsenha TEXT, logpermissao_visualizacao TEXT, logpermissao_comando TEXT, "
                               "logpermissao_especial TEXT)"),
                QStringLiteral("login"), tr("Erro ao criar tabela login"));
}

// The unique index has to follow the table it is built on. insLogin_veiculo relies on it: "insert
// or ignore" skips a row when it breaks a uniqueness rule, so without the index a repeated pair
// would be stored twice.
void dados::criarTabelaLogin_veiculo()
{
    criarTabela("dados::criarTabelaLogin_veiculo",
                QStringLiteral("create table login_veiculo(logvlogoid INTEGER, logvveioid INTEGER)"),
                QStringLiteral("login_veiculo"), tr("Erro ao criar tabela login_veiculo"));
    // One row per link: a list that repeats a vehicle keeps it once, and the join with the managed
    // vehicles gives each vehicle once.
    QSqlQuery(m_bd).exec(
        QStringLiteral("create unique index login_veiculo_par on login_veiculo(logvlogoid, logvveioid)"));
}

// The index on veigoid is what gives "insert or replace" in insVeiculoGerenciadora a conflict to
// resolve. Without it the statement would behave as a plain insert and the vehicle would show up
// twice in getLoginVeiculosFora and getLoginVeiculosDentro.
void dados::criarTabelaVeiculoGerenciadora()
{
    criarTabela("dados::criarTabelaVeiculoGerenciadora",
                QStringLiteral("create table veiculo_gerenciadora(veigoid INTEGER, veigplaca TEXT, veigclinome TEXT)"),
                QStringLiteral("veiculo_gerenciadora"), tr("Erro ao criar tabela veiculo_gerenciadora"));
    // One row per vehicle: a repeated id replaces the row stored for it.
    QSqlQuery(m_bd).exec(
        QStringLiteral("create unique index veiculo_gerenciadora_veigoid on veiculo_gerenciadora(veigoid)"));
}

// motoclioid holds the client company, not the branch. validaMotorista starts from a branch id and
// compares this column with the filiclioid found for it.
void dados::criarTabelaMotorista()
{
    criarTabela("dados::criarTabelaMotorista",
                QStringLiteral("create table motorista(motoid INTEGER, motnome TEXT, motogenerico INTEGER, "
                               "tipodoc TEXT, numdoc TEXT, motologin INTEGER, motoclioid INTEGER)"),
                QStringLiteral("motorista"), tr("Erro ao criar tabela motorista"));
}

void dados::criarTabelaFilial()
{
    criarTabela("dados::criarTabelaFilial",
                QStringLiteral("create table filial(filioid INTEGER, filinome TEXT, filiclioid INTEGER)"),
                QStringLiteral("filial"), tr("Erro ao criar tabela filial"));
}

// mogrexcluido is 0 for a group in use and non-zero for an excluded one. Excluded groups may stay
// in the table so that getNomeGrupoMotorista can still name them, while the listing queries filter
// them out.
void dados::criarTabelaGrupoMotorista()
{
    criarTabela("dados::criarTabelaGrupoMotorista",
                QStringLiteral("create table grupoMotorista(mogroid INTEGER, mogrnome TEXT, mogrclioid INTEGER, "
                               "mogrexcluido INTEGER)"),
                QStringLiteral("grupoMotorista"), tr("Erro ao criar tabela grupoMotorista"));
}

// ---------------------------------------------------------------------------
// Logins: writers

void dados::insLogin(const dadosLogin& login)
{
    // Ids are widened to qint64 before binding: a quint32 such as 4294967295 would turn into -1 in
    // a signed 32-bit integer, and later lookups bind the same widened value, so both sides agree.
    executar(QStringLiteral("insert into login(logoid, loglogin, lognome, logemail, logsenha, "
                            "logpermissao_visualizacao, logpermissao_comando, logpermissao_especial) "
                            "values(:logoid, :loglogin, :lognome, :logemail, :logsenha, :permvis, :permcom, "
                            ":permesp)"),
             {{":logoid", qint64(login.getLogoid())},
              {":loglogin", login.getLogin()},
              {":lognome", login.getNome()},
              {":logemail", login.getEmail()},
              {":logsenha", login.getSenha()},
              {":permvis", textoMascara(login.getPermVisualizacao())},
              {":permcom", textoMascara(login.getPermComandos())},
              {":permesp", textoMascara(login.getPermEspecial())}},
             QT_TR_NOOP("Erro ao inserir dados na tabela login.\nDetalhes: "));
}

// Overwrites the row of logoid with the values given, all except loglogin, which keeps what
// insLogin stored. An id without a row changes nothing, and SQL does not count that as an error.
void dados::atuLogin(quint32 logoid, const QString& nome, const QString& email, const QString& senha,
                     quint64 permVisualizacao, quint64 permComandos, quint64 permEspecial)
{
    // Every listed column is written, so a caller that changes one field must pass the current
    // values of the others; an empty senha or a zero mask replaces the stored one.
    executar(QStringLiteral("update login set lognome = :lognome, logemail = :logemail, logsenha = :logsenha, "
                            "logpermissao_visualizacao = :permvis, logpermissao_comando = :permcom, "
                            "logpermissao_especial = :permesp where logoid = :logoid"),
             {{":lognome", nome},
              {":logemail", email},
              {":logsenha", senha},
              {":permvis", textoMascara(permVisualizacao)},
              {":permcom", textoMascara(permComandos)},
              {":permesp", textoMascara(permEspecial)},
              {":logoid", qint64(logoid)}},
             QT_TR_NOOP("Não foi possível atualizar o login em memória.\nDetalhes: "), "dados::atuLogin");
}

// Deletes from login alone. The vehicle links of the same id sit in login_veiculo and are deleted
// by a separate call to remLogin_veiculo.
void dados::remLogin(quint32 logoid)
{
    executar(QStringLiteral("delete from login where logoid = :logoid"), {{":logoid", qint64(logoid)}},
             QT_TR_NOOP("Não foi possível excluir o login.\nDetalhes: "), "dados::remLogin");
}

void dados::limparLogins()
{
    executar(QStringLiteral("delete from login"), {}, QT_TR_NOOP("Erro ao limpar a tabela login.\nDetalhes: "),
             "dados::limparLogins");
}

// The order of calls matters: getLogin_veiculo returns the vehicles by rowid, so links inserted as
// 30, 10, 20 come back as 30, 10, 20. A repeated 30 keeps its first place.
void dados::insLogin_veiculo(quint32 logoid, quint32 veioid)
{
    // A link already stored stays as it is.
    executar(QStringLiteral("insert or ignore into login_veiculo(logvlogoid, logvveioid) values(:logoid, :veioid)"),
             {{":logoid", qint64(logoid)}, {":veioid", qint64(veioid)}},
             QT_TR_NOOP("Erro ao inserir dados na tabela login_veiculo.\nDetalhes: "));
}

// Drops the login's whole set of links. To replace the set, call this first and then
// insLogin_veiculo for the new vehicles; inserting without it merges the new ones into the old.
void dados::remLogin_veiculo(quint32 logoid)
{
    executar(QStringLiteral("delete from login_veiculo where logvlogoid = :logoid"), {{":logoid", qint64(logoid)}},
             QT_TR_NOOP("Não foi possível excluir de login_veiculo.\nDetalhes: "), "dados::remLogin_veiculo");
}

void dados::limparLogin_veiculo()
{
    executar(QStringLiteral("delete from login_veiculo"), {},
             QT_TR_NOOP("Erro ao limpar a tabela login_veiculo.\nDetalhes: "), "dados::limparLogin_veiculo");
}

// On a conflict SQLite deletes the old row and inserts a new one, so a column left out of the
// statement would end up null instead of keeping its value. A column added to the table has to be
// added here too.
void dados::insVeiculoGerenciadora(quint32 veioid, const QString& placa, const QString& clinome)
{
    // The later record of a repeated vehicle wins.
    executar(QStringLiteral("insert or replace into veiculo_gerenciadora(veigoid, veigplaca, veigclinome) "
                            "values(:veioid, :placa, :clinome)"),
             {{":veioid", qint64(veioid)}, {":placa", placa}, {":clinome", clinome}},
             QT_TR_NOOP("Erro ao inserir dados na tabela veiculo_gerenciadora.\nDetalhes: "));
}

void dados::limparVeiculoGerenciadora()
{
    // Unlike the other clearing calls for logins, this one passes no method name to executar and
    // writes its own log line from m_erro when the result tests false.
    if (!executar(QStringLiteral("delete from veiculo_gerenciadora"), {},
                  QT_TR_NOOP("Erro ao limpar a tabela veiculo_gerenciadora.\nDetalhes: ")))
        SLOG("dados::limparVeiculoGerenciadora", 4, "erro = %s", m_erro.toLatin1().constData());
}

// ---------------------------------------------------------------------------
// Logins: queries

QList<QStringList> dados::getLogins()
{
    // The first row holds the column names, so data starts at index 1. The header is added before
    // the query runs: a list of one row means either an empty table or a failed query.
    QList<QStringList> linhas;
    linhas.append({QStringLiteral("logoid"), QStringLiteral("loglogin"), QStringLiteral("lognome"),
                   QStringLiteral("logemail"), QStringLiteral("logsenha"),
                   QStringLiteral("logpermissao_visualizacao"), QStringLiteral("logpermissao_comando"),
                   QStringLiteral("logpermissao_especial")});
    // upper makes the order ignore case; SQLite's default comparison would put "Zeca" before
    // "ana". The built-in upper converts ASCII letters only, so accented letters are compared as
    // they are.
    Resultado r = executar(QStringLiteral("select logoid, loglogin, lognome, logemail, logsenha, "
                                          "logpermissao_visualizacao, logpermissao_comando, "
                                          "logpermissao_especial from login order by upper(loglogin)"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela logins.\nDetalhes: "), "dados::getLogins");
    // The names are given in the same order as the header row above. A column added to one list
    // must be added to the other and to the select, or the values would no longer line up with
    // their titles.
    if (r)
        linhas += r.linhasDeTexto({"logoid", "loglogin", "lognome", "logemail", "logsenha",
                                    "logpermissao_visualizacao", "logpermissao_comando",
                                    "logpermissao_especial"});
    return linhas;
}

// Looks up one login and rebuilds it as an object, turning the mask texts back into numbers. A
// failed query and an unknown id both give a default-built dadosLogin, so the return value alone
// does not tell them apart.
dadosLogin dados::getLogin(quint32 logoid)
{
    Resultado r = executar(QStringLiteral("select logoid, loglogin, lognome, logemail, logsenha, "
                                          "logpermissao_visualizacao, logpermissao_comando, "
                                          "logpermissao_especial from login where logoid = :logoid"),
                           {{":logoid", qint64(logoid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela login.\nDetalhes: "), "dados::getLogin");
    // next() has to run before values are read, as it moves to the first row. The order of the
    // test matters too: a failed result is not advanced.
    if (!r || !r.next())
        return dadosLogin();
    // logoid is taken from the argument because the where clause already ties the row to it.
    return dadosLogin(logoid, r.valor(r.coluna("loglogin")).toString(), r.valor(r.coluna("lognome")).toString(),
                      r.valor(r.coluna("logemail")).toString(), r.valor(r.coluna("logsenha")).toString(),
                      mascaraDoTexto(r.valor(r.coluna("logpermissao_visualizacao"))),
                      mascaraDoTexto(r.valor(r.coluna("logpermissao_comando"))),
                      mascaraDoTexto(r.valor(r.coluna("logpermissao_especial"))));
}

// Gives the vehicle ids as text, including ids that have no row in veiculo_gerenciadora, as there
// is no join here. An empty list means no links or a failed query.
QStringList dados::getLogin_veiculo(quint32 logoid)
{
    QStringList ids;
    // In the order the links came (the pair's index would otherwise give them by vehicle id).
    Resultado r = executar(QStringLiteral("select logvveioid from login_veiculo where logvlogoid = :logoid "
                                          "order by rowid"),
                           {{":logoid", qint64(logoid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela login_veiculo.\nDetalhes: "),
                           "dados::getLogin_veiculo");
    if (r) {
        // The column position is the same for all rows, so it is looked up once before the loop.
        const int cVeioid = r.coluna("logvveioid");
        while (r.next())
            ids.append(r.valor(cVeioid).toString());
    }
    return ids;
}

// The managed vehicles not linked to the login. With vehicles 1, 2, 3 in veiculo_gerenciadora and
// links to 2 and 9, this gives 1 and 3, and getLoginVeiculosDentro gives 2. Vehicle 9 is in
// neither list because both read from the managed vehicles. There is no header row.
QList<QStringList> dados::getLoginVeiculosFora(quint32 logoid)
{
    // "not in" selects nothing as soon as the subquery yields a null, so the links must hold real
    // ids; insLogin_veiculo binds an integer for both columns and keeps to that.
    Resultado r = executar(QStringLiteral("select veigoid, veigclinome, veigplaca from veiculo_gerenciadora "
                                          "where veigoid not in (select logvveioid from login_veiculo "
                                          "where logvlogoid = :logoid) "
                                          "order by upper(veigclinome), veigplaca"),
                           {{":logoid", qint64(logoid)}},
                           QT_TR_NOOP("Erro ao obter dados na consulta login_veiculo.\nDetalhes: "),
                           "dados::getLoginVeiculosFora");
    if (!r)
        return {};
    return r.linhasDeTexto({"veigoid", "veigclinome", "veigplaca"});
}

// The counterpart of getLoginVeiculosFora: together they split the managed vehicles in two, with
// the same columns and the same order, so a row can move from one list to the other unchanged.
QList<QStringList> dados::getLoginVeiculosDentro(quint32 logoid)
{
    Resultado r = executar(QStringLiteral("select veigoid, veigclinome, veigplaca from login_veiculo "
                                          "inner join veiculo_gerenciadora on logvveioid = veigoid "
                                          "where logvlogoid = :logoid order by upper(veigclinome), veigplaca"),
                           {{":logoid", qint64(logoid)}},
                           QT_TR_NOOP("Erro ao obter dados na consulta login_veiculos.\nDetalhes: "),
                           "dados::getLoginVeiculosDentro");
    if (!r)
        return {};
    return r.linhasDeTexto({"veigoid", "veigclinome", "veigplaca"});
}

// ---------------------------------------------------------------------------
// Drivers, branches and driver groups: writers

void dados::insMotorista(quint32 motoid, const QString& nome, quint32 generico, const QString& tipoDoc,
                         const QString& numDoc, quint32 login, quint32 clioid)
{
    // A plain insert on a table created without a unique index. Changing a stored driver therefore
    // takes remMotorista followed by this call; inserting alone leaves two rows with the same
    // motoid.
    executar(QStringLiteral("insert into motorista(motoid, motnome, motogenerico, tipodoc, numdoc, motologin, "
                            "motoclioid) values(:motoid, :motnome, :generico, :tipodoc, :numdoc, :login, "
                            ":clioid)"),
             {{":motoid", qint64(motoid)},
              {":motnome", nome},
              {":generico", qint64(generico)},
              {":tipodoc", tipoDoc},
              {":numdoc", numDoc},
              {":login", qint64(login)},
              {":clioid", qint64(clioid)}},
             QT_TR_NOOP("Erro ao inserir dados na tabela motorista.\nDetalhes: "));
}

void dados::remMotorista(quint32 motoid)
{
    // Removes all rows that carry the id. An id that is not there deletes nothing and is not an
    // error in SQL.
    executar(QStringLiteral("delete from motorista where motoid = :motoid"), {{":motoid", qint64(motoid)}},
             QT_TR_NOOP("Erro ao deletar motorista da tabela motorista.\nDetalhes: "));
}

void dados::limparMotoristas()
{
    executar(QStringLiteral("delete from motorista"), {},
             QT_TR_NOOP("Erro ao deletar motoristas da tabela motorista.\nDetalhes: "));
}

void dados::limparTabelaMotorista()
{
    // The same statement as in limparMotoristas; the two differ in the failure text alone, so a
    // change to what gets cleared belongs in both.
    executar(QStringLiteral("delete from motorista"), {},
             QT_TR_NOOP("Erro ao excluir dados na tabela motorista.\nDetalhes: "));
}

// The branch rows must be loaded before validaMotorista, getGrupoMotoristaClioid or a filtered
// getFiliais is called, since those derive the company from them. The lookup uses a single value
// per filioid, so a branch should be stored once.
void dados::insFilial(quint32 filioid, const QString& nome, quint32 clioid)
{
    executar(QStringLiteral("insert into filial(filioid, filinome, filiclioid) values(:filioid, :filinome, :clioid)"),
             {{":filioid", qint64(filioid)}, {":filinome", nome}, {":clioid", qint64(clioid)}},
             QT_TR_NOOP("Erro ao inserir dados na tabela filial.\nDetalhes: "));
}

// Until the table is filled again, validaMotorista finds no conflict and getGrupoMotoristaClioid
// returns just its header, because no branch leads to a company.
void dados::limparFiliais()
{
    executar(QStringLiteral("delete from filial"), {}, QT_TR_NOOP("Erro ao limpar a tabela filial.\nDetalhes: "),
             "dados::limparFiliais");
}

// Pass 0 in excluido for a group in use; with another value the group disappears from both
// listings but can still be named by getNomeGrupoMotorista.
void dados::insGrupoMotorista(quint32 mogroid, const QString& nome, quint32 clioid, quint32 excluido)
{
    executar(QStringLiteral("insert into grupoMotorista(mogroid, mogrnome, mogrclioid, mogrexcluido) "
                            "values(:mogroid, :mogrnome, :clioid, :excluido)"),
             {{":mogroid", qint64(mogroid)},
              {":mogrnome", nome},
              {":clioid", qint64(clioid)},
              {":excluido", qint64(excluido)}},
             QT_TR_NOOP("Erro ao inserir dados na tabela grupoMotorista.\nDetalhes: "));
}

void dados::limparGrupoMotorista()
{
    executar(QStringLiteral("delete from grupoMotorista"), {},
             QT_TR_NOOP("Erro ao limpar a tabela grupoMotorista.\nDetalhes: "), "dados::limparGrupoMotorista");
}

// ---------------------------------------------------------------------------
// Drivers, branches and driver groups: queries
//
// The client company of a branch is the filiclioid of its filial row; a branch missing from
// filial has none, so every condition on it selects nothing.

QList<QStringList> dados::getMotoristas()
{
    // No order is requested, so callers must not count on one. The result has no header row,
    // unlike getFiliais and getGrupoMotorista, and is empty on failure.
    Resultado r = executar(QStringLiteral("select motoid, motnome, motogenerico from motorista"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela motorista.\nDetalhes: "),
                           "dados::getMotoristas");
    if (!r)
        return {};
    return r.linhasDeTexto({"motoid", "motnome", "motogenerico"});
}

// Looks in the branch's company for another driver with the same document or login. The answer is
// empty, or the other driver's name followed by "LOGIN", "DOCUMENTO" or both. If Ana has login 50
// and document RG 123, checking RG 123 with login 60 gives Ana, DOCUMENTO. The type and number
// must match together: CPF 123 is no conflict. Other conflicting drivers beyond the first row are
// not reported.
QStringList dados::validaMotorista(const QString& numDoc, const QString& tipoDoc, quint32 login, quint32 motoid,
                                   quint32 filioid)
{
    // A new driver (id 0) excludes no row; otherwise the driver is never reported against itself.
    Resultado r = executar(QStringLiteral("select motnome, tipodoc, numdoc, motologin from motorista "
                                          "where ((tipodoc = :tipodoc and numdoc = :numdoc) or motologin = :login) "
                                          "and (:motoid_novo = 0 or motoid <> :motoid) "
                                          "and motoclioid = (select filiclioid from filial where filioid = :filioid)"),
                           {{":tipodoc", tipoDoc},
                            {":numdoc", numDoc},
                            {":login", qint64(login)},
                            {":motoid_novo", qint64(motoid)},
                            {":motoid", qint64(motoid)},
                            {":filioid", qint64(filioid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela.\nDetalhes: "), "dados::validaMotorista");
    // An empty list stands for "no conflict" as well as for a failed query or an unknown branch.
    if (!r || !r.next())
        return {};

    QStringList conflito;
    conflito.append(r.valor(r.coluna("motnome")).toString());
    // The query joins the two conditions with "or" and does not tell which one matched, so both
    // are tested again on the row. They are independent tests, not an else chain, because one
    // driver can clash on both.
    if (dadosInteiro<quint32>(r.valor(r.coluna("motologin"))) == login)
        conflito.append(QStringLiteral("LOGIN"));
    // QString comparison is exact and case-sensitive, like SQLite's default comparison of text.
    // Adding case folding to the query alone could return a driver with no reason after the name.
    if (r.valor(r.coluna("tipodoc")).toString() == tipoDoc && r.valor(r.coluna("numdoc")).toString() == numDoc)
        conflito.append(QStringLiteral("DOCUMENTO"));
    return conflito;
}

// Zero or a negative id lists all branches; a positive id lists the branches of the same company,
// itself included. With branches 1 and 2 of company 10 and branch 3 of company 20, getFiliais(1)
// gives 1 and 2, and getFiliais(0) gives all three.
QList<QStringList> dados::getFiliais(qint32 filioid)
{
    QList<QStringList> linhas;
    linhas.append({QStringLiteral("filioid"), QStringLiteral("filinome")});
    Resultado r;
    if (filioid <= 0)
        r = executar(QStringLiteral("select filioid, filinome from filial order by upper(filinome)"), {},
                     QT_TR_NOOP("Erro ao obter dados da tabela filial.\nDetalhes: "), "dados::getFiliais");
    else
        r = executar(QStringLiteral("select filioid, filinome from filial where filiclioid = "
                                    "(select filiclioid from filial where filioid = :filioid) "
                                    "order by upper(filinome)"),
                     {{":filioid", qint64(filioid)}},
                     QT_TR_NOOP("Erro ao obter dados da tabela filial.\nDetalhes: "), "dados::getFiliais");
    // On failure, or for a branch that is not stored, the caller still receives the header row.
    if (r)
        linhas += r.linhasDeTexto({"filioid", "filinome"});
    return linhas;
}

// Lists the groups in use of all companies, after a header row. getGrupoMotoristaClioid is the
// variant limited to one company.
QList<QStringList> dados::getGrupoMotorista()
{
    QList<QStringList> linhas;
    linhas.append({QStringLiteral("mogroid"), QStringLiteral("mogrnome")});
    Resultado r = executar(QStringLiteral("select mogroid, mogrnome from grupoMotorista where mogrexcluido = 0 "
                                          "order by upper(mogrnome)"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "),
                           "dados::getGrupoMotorista");
    if (r)
        linhas += r.linhasDeTexto({"mogroid", "mogrnome"});
    return linhas;
}

// The argument is a branch id, not a company id: the subquery finds the company. For an unknown
// branch it yields null, a comparison with null is not true, and the result is the header alone.
QList<QStringList> dados::getGrupoMotoristaClioid(quint32 filioid)
{
    QList<QStringList> linhas;
    linhas.append({QStringLiteral("mogroid"), QStringLiteral("mogrnome")});
    Resultado r = executar(QStringLiteral("select mogroid, mogrnome from grupoMotorista where mogrexcluido = 0 "
                                          "and mogrclioid = (select filiclioid from filial where filioid = :filioid) "
                                          "order by upper(mogrnome)"),
                           {{":filioid", qint64(filioid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "),
                           "dados::getGrupoMotoristaClioid");
    if (r)
        linhas += r.linhasDeTexto({"mogroid", "mogrnome"});
    return linhas;
}

// Returns the company of the group, excluded groups included, as there is no filter on
// mogrexcluido. 0 means the group was not found or the query failed, so callers must not treat it
// as a company id.
quint32 dados::getClienteGrupoMotorista(quint32 mogroid)
{
    Resultado r = executar(QStringLiteral("select mogrclioid from grupoMotorista where mogroid = :mogroid"),
                           {{":mogroid", qint64(mogroid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "),
                           "dados::getClienteGrupoMotorista");
    if (!r || !r.next())
        return 0;
    return dadosInteiro<quint32>(r.valor(r.coluna("mogrclioid")));
}

// For an excluded group named "Norte", comExcluidos true gives "Norte - Grupo Excluído" and false
// gives an empty string. A group in use gives its plain name either way. An unknown id or a failed
// query gives an empty string.
QString dados::getNomeGrupoMotorista(qint32 mogroid, bool comExcluidos)
{
    if (comExcluidos) {
        Resultado r = executar(QStringLiteral("select mogrnome, mogrexcluido from grupoMotorista "
                                              "where mogroid = :mogroid"),
                               {{":mogroid", qint64(mogroid)}},
                               QT_TR_NOOP("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "),
                               "dados::getNomeGrupoMotorista");
        if (!r || !r.next())
            return QString();
        const QString nome = r.valor(r.coluna("mogrnome")).toString();
        // Tests for non-zero, the exact opposite of the "= 0" used in the queries, so a group is
        // marked here precisely when the listings hide it. The suffix is for display: the text is
        // then no longer the stored name.
        if (dadosInteiro<quint32>(r.valor(r.coluna("mogrexcluido"))) != 0)
            return nome + QStringLiteral(" - Grupo Excluído");
        return nome;
    }
    // Here the filter sits in the query, so an excluded group yields no row and takes the same
    // exit as an unknown one.
    Resultado r = executar(QStringLiteral("select mogrnome from grupoMotorista "
                                          "where mogroid = :mogroid and mogrexcluido = 0"),
                           {{":mogroid", qint64(mogroid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "),
                           "dados::getNomeGrupoMotorista");
    if (!r || !r.next())
        return QString();
    return r.valor(r.coluna("mogrnome")).toString();
}
