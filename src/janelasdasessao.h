#ifndef JANELASDASESSAO_H
#define JANELASDASESSAO_H

class QWidget;

// The windows a login shows outside the registry's rows: those made for one reply or one report
// (a report viewer, the boarded drivers of a vehicle, its point groups) and the dialogs a reply
// runs modally. None of them outlives the login that made it: one that stays in memory when it
// is closed (the report viewer) ends with the session that made it, and the logout closes
// whatever else of the session is still on screen (frmMain::fecharJanelasDaSessao).
class janelasDaSessao
{
public:
    // The window, made now for the session under way, closes when that session ends and is
    // destroyed once no prompt is open (one may have been opened from it, its handler going on when
    // it returns). Made while logged out, it belongs to no session and is left as it is.
    static void fecharComASessao(QWidget* janela);

    // Takes a window of an ended session off the screen (one that is hidden is left as it is): a
    // dialog is rejected, so that an exec() running beneath the logout returns (and the code after
    // it sees a rejected dialog), any other window is closed; one that refuses to close is hidden.
    // It is not destroyed here: its owner destroys it, as after any other closing.
    static void encerrar(QWidget* janela);
};

#endif // JANELASDASESSAO_H
