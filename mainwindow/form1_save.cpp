// Form1: the save panel and the export file.
#include <QDir>
#include <system_error>

#include "mainwindow/exportfile.h"
#include "mainwindow/form1.h"
#include "mainwindow/toolkit/folders.h"
#include "mainwindow/toolkit/seams.h"

namespace {

// Why a save failed, in Portuguese.
QString failureReason(const WriteError& e)
{
    return e.code ? QString::fromUtf8(reasonText(e.code)) : QString::fromLocal8Bit(e.what());
}

// The replace question, naming what stands at the export file's name where
// that is not a file.
QString replaceQuestion(tk::fs::Kind at, bool listed)
{
    using tk::fs::Kind;
    if (listed || at == Kind::file) return QString::fromUtf8("O arquivo já existe. Quer substituí-lo?");
    const char* what = at == Kind::link         ? "um link simbólico"
                       : at == Kind::brokenLink ? "um link simbólico quebrado"
                       : at == Kind::fifo       ? "um pipe nomeado (FIFO)"
                       : at == Kind::socket     ? "um socket"
                                                : "um arquivo de dispositivo";
    return QString::fromUtf8("Já existe %1 com esse nome.\rQuer substituí-lo?").arg(QString::fromUtf8(what));
}

QString folderAtTheName() { return QString::fromUtf8(reasonText(std::make_error_code(std::errc::is_a_directory))); }

}  // namespace

void Form1::SaveUF_Click()
{
    Drive1->refresh();  // a drive mounted since the panel was last shown
    File1->setPath(Dir1->path());
    Grava();
}

void Form1::Grava()
{
    if (s.UFGrava == 0) {
        Msg[1] = " Indique qual Unidade da Federação quer gravar.";
        NMsg = 1;
        Ajuda();
        return;
    }
    nameExport();
    Picture12->setLeft(kPanelShown);
}

void Form1::nameExport()
{
    NomeArq = QString::fromStdString(exportFileName(s.SiglaUF[s.UFGrava]));
    CaminhoArq = Pasta + NomeArq;
    Label8[1]->setCaption(" " + tk::fs::shown(CaminhoArq));
}

void Form1::InfoSave()
{
    Msg[1] = " Cada Unidade da Federação (UF) corresponde a um arquivo,";
    Msg[2] = " contendo a relação dos municípios, latitude, longitude, altitude";
    Msg[3] = " e a respectiva Zona Bioclimática (ZB).";
    Msg[4] = " ";
    Msg[5] = " Os arquivos são gravados em formato texto e podem ser lidos";
    Msg[6] = " ou importados por diversos aplicativos (Word, Excel, etc.).";
    Msg[7] = " ";
    Msg[8] = " O nome de cada arquivo é composto por 'ZB-' e pela sigla da";
    Msg[9] = " Unidade da Federação. Exemplos: ZB-SP.TXT, ZB-GO.TXT, etc.";
    NMsg = 9;
    Ajuda();
}

void Form1::Dir1_Change()
{
    File1->setPath(Dir1->path());
    Pasta = QDir::toNativeSeparators(Dir1->path()) + QDir::separator();
    if (s.UF != 0) Grava();
}

void Form1::Drive1_Change()
{
    // A drive that cannot be opened: back, silently, to the folder's drive.
    if (!Dir1->setPath(Drive1->folderOn(Drive1->drive()))) Drive1->setDriveOf(Dir1->path());
}

void Form1::Command2_Click()
{
    // The file is named after the unit whose entries the table holds now.
    if (s.UFGrava == 0) return;
    nameExport();
    File1->setPath(Dir1->path());
    // Nothing that stands at the name is replaced unasked; a folder never is.
    const tk::fs::Kind at = tk::fs::kindAt(CaminhoArq);
    // A file that the list shows: by its name exactly, or under another letter
    // case where the file system finds it by that name too.
    bool listed = false;
    for (int i = 0; i < File1->count(); ++i) {
        const QString name = File1->name(i);
        if (name == NomeArq || (name.compare(NomeArq, Qt::CaseInsensitive) == 0 && at != tk::fs::Kind::nothing))
            listed = true;
    }
    if (at == tk::fs::Kind::folder) {
        Picture12->setLeft(kOutOfSight);
        return tellSave(" O arquivo não foi gravado:", folderAtTheName());
    }
    const bool replace = listed || at != tk::fs::Kind::nothing;
    if (replace && !askReplace(replaceQuestion(at, listed))) return;
    Picture12->setLeft(kOutOfSight);
    writeExport(replace);
}

bool Form1::askReplace(const QString& question)
{
    return tk::askYesNo(this, tk::fs::shown(CaminhoArq) + "\r" + question, "Confirmação");
}

void Form1::writeExport(bool replace)
{
    // The new file takes the name only once it is whole. Any failure to build
    // or write the file is told, never fatal.
    QString reason;
    try {
        writeWhole(tk::fs::systemPath(CaminhoArq), exportText(s), replace);
        return;
    } catch (const WriteError& e) {
        if (e.nameTaken()) return nameTaken();
        if (e.written())
            return tellSave(" O arquivo foi gravado, mas o disco acusou erro ao confirmá-lo:",
                            failureReason(e), " Uma queda de energia ainda pode desfazer a gravação.");
        reason = failureReason(e);
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = "erro desconhecido";
    }
    tellSave(" O arquivo não foi gravado:", reason);
}

void Form1::nameTaken()
{
    // Something took the name during the save: asked about as a file that the
    // list showed; No keeps it and brings the panel back, the list read again.
    const tk::fs::Kind at = tk::fs::kindAt(CaminhoArq);
    if (at == tk::fs::Kind::folder) return tellSave(" O arquivo não foi gravado:", folderAtTheName());
    if (at != tk::fs::Kind::nothing && !askReplace(replaceQuestion(at, false))) {
        File1->setPath(Dir1->path());
        Picture12->setLeft(kPanelShown);
        return;
    }
    writeExport(at != tk::fs::Kind::nothing);
}

void Form1::tellSave(const char* what, const QString& reason, const char* after)
{
    Msg[1] = QString::fromUtf8(what);
    Msg[2] = " " + tk::fs::shown(CaminhoArq);
    Msg[3] = " " + reason;
    NMsg = 3;
    if (after) Msg[++NMsg] = QString::fromUtf8(after);
    Ajuda();
}

void Form1::Command3_Click() { Picture12->setLeft(kOutOfSight); }
