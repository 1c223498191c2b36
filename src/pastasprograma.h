#ifndef PASTASPROGRAMA_H
#define PASTASPROGRAMA_H

#include <QString>
#include <QStringList>

// Where the programs find the files they ship and where they write the user's files, wherever
// they are installed (orvan and qtv both use it).
//
// Read-only data (the alert sounds in "som", the route sheet's recordings in "audios") is looked up
// in the user's own data folder first (XDG_DATA_HOME/orvan, ~/.local/share/orvan), then in the
// site's (/usr/local/share/orvan, then the other data folders of the desktop, XDG_DATA_DIRS, under
// "orvan"), then in the package's: beside the program (a build tree, or a copy unpacked in a folder
// of its own) and the installed data folder (share/orvan next to the program's bin/).
//
// Configuration files (qtv.ini) are looked up in the user's configuration folder first
// (XDG_CONFIG_HOME/orvan, ~/.config/orvan), then in the desktop's (XDG_CONFIG_DIRS, /etc/xdg/orvan),
// then in the site's (sysconfdir/orvan beside the installed tree: /etc/orvan for a program in
// /usr/bin, where the package ships its defaults as conffiles), then in the package's data folders.
//
// What a program writes by itself (the Google Earth files, the disconnection log) goes to the
// user's data folder; file dialogs for the user's own files start in the documents folder. Never
// the program's folder nor the folder it was started from.
class pastasPrograma
{
public:
    // The folder of the running program's binary.
    static QString programa();
    // The installed data folder: share/orvan beside the binary's bin/ (it may not exist).
    static QString dadosInstalados();
    // The site's configuration folder: sysconfdir/orvan relative to the binary (it may not exist).
    static QString configuracaoSistema();
    // The folders read-only data is looked up in, in order (whether they exist or not).
    static QStringList buscaDados();
    // The folders configuration files are looked up in, in order (whether they exist or not).
    static QStringList buscaConfiguracao();
    // The first of buscaDados() that holds 'nome' (a file or a folder, a path relative to the data
    // folder), as an absolute path; empty when none holds it.
    static QString localizar(const QString& nome);
    // The same over buscaConfiguracao().
    static QString localizarConfiguracao(const QString& nome);
    // The user's own data folder for files the program writes by itself ("orvan" in the desktop's
    // data folder, ~/.local/share/orvan), created when missing.
    static QString dadosUsuario();
    // Where file dialogs for the user's own files start: the documents folder, or the home folder
    // when the desktop has no documents folder.
    static QString documentos();
};

#endif // PASTASPROGRAMA_H
