#ifndef PASTASPROGRAMA_H
#define PASTASPROGRAMA_H

#include <QString>
#include <QStringList>

// Where the programs find the files they ship and where they write the user's files, wherever
// they are installed (orvan and qtv both use it).
//
// Read-only data (the alert sounds in "som", the route sheet's recordings in "audios", qtv.ini) is
// looked up beside the program first (a build tree, or a copy unpacked in a folder of its own),
// then in the installed data folder (share/orvan next to the program's bin/), then in the data
// folders of the desktop (XDG_DATA_HOME and XDG_DATA_DIRS, under "orvan"), where a user may add
// what the package does not ship.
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
    // The folders read-only data is looked up in, in order (whether they exist or not).
    static QStringList buscaDados();
    // The first of buscaDados() that holds 'nome' (a file or a folder, a path relative to the data
    // folder), as an absolute path; empty when none holds it.
    static QString localizar(const QString& nome);
    // The user's own data folder for files the program writes by itself ("orvan" in the desktop's
    // data folder, ~/.local/share/orvan), created when missing.
    static QString dadosUsuario();
    // Where file dialogs for the user's own files start: the documents folder, or the home folder
    // when the desktop has no documents folder.
    static QString documentos();
};

#endif // PASTASPROGRAMA_H
