// Form1: the save panel and the export file.
#include <QDir>
#include <cerrno>
#include <system_error>

#include "mainwindow/exportfile.h"
#include "mainwindow/form1.h"
#include "mainwindow/toolkit/folders.h"
#include "mainwindow/toolkit/seams.h"

QString failureReason(const WriteError& e)
{
    struct Reason {
        std::error_condition code;
        const char* text;
    };
    using std::errc;
    static const Reason reasons[] = {
        {errc::permission_denied, "sem permissão para gravar"},
        {errc::operation_not_permitted, "sem permissão para gravar"},
        {errc::no_space_on_device, "não há espaço livre no disco"},
#ifdef EDQUOT
        {std::error_condition(EDQUOT, std::generic_category()), "a cota de espaço do usuário no disco se esgotou"},
#endif
        {errc::no_such_file_or_directory, "a pasta não existe"},
        {errc::not_a_directory, "a pasta não existe"},
        {errc::is_a_directory, "já existe uma pasta com o nome do arquivo"},
        {errc::file_exists, "já existe um arquivo ou pasta com esse nome"},
        {errc::read_only_file_system, "o disco só permite leitura"},
        {errc::device_or_resource_busy, "o arquivo está em uso por outro programa"},
        {errc::text_file_busy, "o arquivo está em uso por outro programa"},
        {errc::too_many_files_open, "há arquivos abertos demais"},
        {errc::too_many_files_open_in_system, "há arquivos abertos demais"},
        {errc::cross_device_link, "o arquivo pertence a outro disco"},
        {errc::filename_too_long, "o nome do arquivo é longo demais"},
        {errc::file_too_large, "o arquivo passa do tamanho permitido"},
        {errc::io_error, "erro de leitura ou gravação no disco"},
    };
    for (const Reason& r : reasons)
        if (e.code == r.code) return QString::fromUtf8(r.text);
    return QString::fromLocal8Bit(e.code ? e.code.message() : std::string(e.what()));
}

void Form1::SaveUF_Click()
{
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
    // Only a file that the list shows is asked about: by its name exactly, or
    // under another letter case where the file system finds it by that name
    // too, so that a save never lands over an earlier file unasked.
    bool listed = false;
    for (int i = 0; i < File1->count(); ++i) {
        const QString name = File1->name(i);
        if (name == NomeArq || (name.compare(NomeArq, Qt::CaseInsensitive) == 0 && tk::fs::exists(CaminhoArq)))
            listed = true;
    }
    if (listed) {
        if (!tk::askYesNo(this, tk::fs::shown(CaminhoArq) + "\rO arquivo já existe. Quer substituí-lo?", "Confirmação")) return;
    }
    Picture12->setLeft(kOutOfSight);
    // The new file replaces the earlier one only once it is whole.
    // Any failure to build or write the file is told, never fatal.
    QString reason;
    try {
        writeWhole(tk::fs::systemPath(CaminhoArq), exportText(s));
        return;
    } catch (const WriteError& e) {
        reason = failureReason(e);
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = "erro desconhecido";
    }
    Msg[1] = " O arquivo não foi gravado:";
    Msg[2] = " " + tk::fs::shown(CaminhoArq);
    Msg[3] = " " + reason;
    NMsg = 3;
    Ajuda();
}

void Form1::Command3_Click() { Picture12->setLeft(kOutOfSight); }
